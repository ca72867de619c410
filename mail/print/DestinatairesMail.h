// Who receives a free mail, gathered from the base without a window: the
// teachers and students of the course card's entries (the alert message),
// and the students of classes, parts and groupings (the e-mail window of
// the main window). Each person is held once by the lists, so a student of
// two classes, or of a part and its class, gets one message.
#pragma once

#include <vector>

#include "data/courses/FicheCours.h"
#include "mail/print/EnvoiMail.h"

// Both lists emptied, then: each teacher entry with a resource and not
// drawn greyed (out of the card's weeks) into the teachers; when the
// establishment manages students, the students of each class, TD part and
// option part entry likewise into the students. Groupings and rooms add
// nobody.
void RemplirDestinatairesCours(DonneesFicheCours& fiche, TListeDestinataireMail& professeurs,
                               TListeDestinataireMail& eleves);
// The alert can be offered: someone to mail among the lists the
// establishment uses.
bool AlerteActivable(const TListeDestinataireMail& professeurs, const TListeDestinataireMail& eleves);
// Someone of either list has an address.
bool DestinataireValideDisponible(const TListeDestinataireMail& professeurs, const TListeDestinataireMail& eleves);

// The e-mail window's recipients of a list (the list's kind and source):
// kinds DestinatairesProfesseurs (teachers' list), or the students of the
// classes' list (GenreClasse) or of the groups' list (GenreGroupe); sources
// 0 the selection (the list's relation record numbers), 1 the extracted
// relations, 2 all the listed ones; the students those the students list
// shows. The tables' positions are kept.
void AjouterDestinatairesDeListe(Byte genreListe, Integer source, const std::vector<Cardinal>& selection,
                                 TListeDestinataireMail& liste);

// The e-mail window's counters of a source of the classes' or groups' list:
// groupings, classes, TD parts, option parts.
struct TCompteursSource {
  Integer Regroupements = 0, Diplomes = 0, TD = 0, Options = 0;
  // The caption's total: all four when the list shows its parts, else the
  // groupings (groups' list) or the classes (classes' list).
  Integer Total(bool groupes, bool avecParties) const {
    return avecParties ? Regroupements + Diplomes + TD + Options : groupes ? Regroupements : Diplomes;
  }
};
TCompteursSource CompterSource(Byte genreListe, Integer source, const std::vector<Cardinal>& selection);
// "2 regroupements, 1 classe (3 étudiants)": each counter above 0 with its
// word while the list shows its parts, then the students ("aucun étudiant"
// for none) between brackets.
std::string DescriptionSource(const TCompteursSource& c, Integer eleves, bool avecParties);

// The teaching team of a resource: the teachers of its courses (and of the
// courses of the groups that hold it), over all weeks, sorted, each once.
void EquipePedagogiqueDeRessource(Cardinal ressource, TTableauIndices& professeurs);

// The students of a class, TD part or option part (another kind: nobody);
// with `visibles`, only those the students list shows (its filter 1).
void AjouterElevesDeRessource(Cardinal ressource, TListeDestinataireMail& eleves, bool visibles = false);
// The students of the members of a grouping; a class or part given instead
// adds its own students.
void AjouterElevesDeRegroupement(Cardinal groupe, TListeDestinataireMail& eleves, bool visibles = false);
// The students the students list shows (source 2), and those it shows and
// marks (source 1, its extraction).
void AjouterElevesDeLaListe(Integer source, TListeDestinataireMail& eleves);
