// Editing the subject and resources of a course card and of the courses it
// holds. For a card being prepared (course creation and extraction screens,
// the course card): picking a resource adds, replaces or removes entries,
// taking into account the weeks in which a resource is already there and,
// for multi-place rooms, the places left. For existing courses: the
// resources picked are added to or replace one in the selected courses, or
// a resource is taken away from them, after the refusals and the user's
// consent (ServicesEdite); the courses themselves change through
// RemplacerRessourceListeCours.
#pragma once

#include <string>
#include <vector>

#include "data/courses/FicheCours.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// The course screen modes that choose the card being edited.
enum TModeEcranCours : Integer { MEC_Fiche = 0, MEC_Creation = 1, MEC_Extraction = 3 };

struct TServicesEdite {
  // The screen mode and the card of the creation and extraction screens.
  // Defaults: the course card's mode; no card (the current course card).
  THook<Integer()> ModeEcran;
  THook<DonneesFicheCours*(Integer mode)> FicheDuMode;
  // A yes/no question; the answer. Default: no.
  THook<bool(const std::string& texte)> Question;
  // The resource pick list of a kind: the resources picked, each repeated
  // by its count of occurrences. Default: none.
  THook<std::vector<Cardinal>(Byte genre)> ChoisirRessources;
  // The subject pick dialog (0: cancelled), and the course card screen's
  // option that resources join a placed course where they are free in some
  // weeks only. Defaults: cancelled; clear.
  THook<Cardinal()> ChoisirMatiere;
  THook<bool()> OptionVariableCoursPlace;
  // Recomputing the screen of the mode after a change. Default: nothing.
  THook<void()> RafraichirEcran;
  // An information message with its caption. Default: nothing.
  THook<void(const std::string& texte, const std::string& titre)> Information;
  // Opens the course card again for its courses. Default: nothing.
  THook<void()> RouvrirFicheCours;
};
extern TServicesEdite ServicesEdite;

// What is being edited.
struct TEditionFiche {
  Byte Rubrique = 0;
  Byte Genre = 0;                   // the resource kind of the heading
  Cardinal RessourceRemplacee = 0;  // 0 when adding
  Cardinal MatiereRemplacee = 0;
  bool ModeAjout = false;
  bool Changement = false;
};
TEditionFiche& EditionFiche();
// The card the screen mode edits.
DonneesFicheCours* FicheEditee();
// Starts editing a heading: the entry being replaced is the (ligne + 1)-th
// of the heading unless adding.
void CommencerEditionRubrique(Byte rubrique, Integer ligne, bool ajout);

// --- the card being prepared ----------------------------------------------------------------

// The weeks in which the current resource (or a resource tied to it) already
// has an entry; multi-place rooms and groups do not count.
TypeDomaineHebdomadaire SemainesRessourceDansFicheEditee();
// The weeks of W in which the current resource can still be added.
TypeDomaineHebdomadaire SemainesLibresFicheEditee(const TypeDomaineHebdomadaire& semaines);
// W less the weeks in which the current multi-place room has no place left.
TypeDomaineHebdomadaire RetirerSemainesSalleComplete(const TypeDomaineHebdomadaire& semaines);
// Adds resource R over W (spread over its entries when it already has its
// count of them); the entry to show, or nullptr.
EntreeFicheCours* AjouterRessourceFicheEditee(Cardinal ressource, const TypeDomaineHebdomadaire& semaines);
// Adds the current resource where it is missing and free.
EntreeFicheCours* AjouterRessourceCouranteFicheEditee(const TypeDomaineHebdomadaire& semaines);
void RetirerEntreeFicheEditee(EntreeFicheCours* entree);
// Removes an entry and what goes with it (a group's members, the classes
// that carry a part), then adds the new resource (a group with its members).
void RemplacerEntreeFicheEditee(EntreeFicheCours* entree, Cardinal nouvelle);
// False when the current resource is not of the edited kind; a group
// without members is refused with a message.
bool RemplacerEntreeParRessourceCourante(EntreeFicheCours* entree);
// Puts the current subject into the card.
void ChoisirMatiereFicheEditee();
bool RessourceCouranteAcceptablePourEntree(EntreeFicheCours* entree);
// Edits a heading of the card (a resource heading: the resources picked
// replace the line's entry, or are added on the heading's own line), then
// recomputes the occupations (not in the extraction screen).
void EditerRubriqueFicheEditee(Byte rubrique, Integer ligne, bool ajout);
// Removes an entry (a subject entry of the extraction screen is lowered).
void SupprimerEntreeFicheEditee(EntreeFicheCours* entree);
// The room entries of the room (or of rooms of its group) holding a week of W.
Integer NombreEntreesSalleDansSemaines(Cardinal salle, const TypeDomaineHebdomadaire& semaines);

// --- existing courses ---------------------------------------------------------------------

// R: 1 refused before asking, 0 no change (no, or no course), 2 new links
// appeared, 1 otherwise. Answers whether the refusals were passed.
bool ModifierRessourcesCoursSelectionnes(const std::vector<Cardinal>& choisies, bool variable, bool ajout, Integer& r);
bool AppliquerRessourcesAuxCoursSelectionnes(const std::vector<Cardinal>& choisies, bool variable);
// Takes the resource of the entry at the position away from the card's
// courses. Refused in consultation mode and without the right to modify
// courses, like the other changes of existing courses.
void RetirerRessourceDesCoursSelectionnes(Integer position);
// A heading list of the course card screen: its rows (one per card entry,
// in the card's order, a heading's own empty entry included) and the
// selected row (-1: none).
struct TListeRubriquesFiche {
  Integer Lignes = 0;
  Integer Selection = -1;
};
// The card position of the row selected in list n: the rows of the lists
// before it, plus the selected row (0: none selected, or no such list).
Integer PositionListeRubriquesFiche(Integer liste, const std::vector<TListeRubriquesFiche>& listes);
// The course card screen's edit of the line selected in list n (a list may
// show several headings): a heading's own empty entry adds, another entry
// is replaced. The subject picked replaces the line's subject (asked first
// when the card holds several courses); the resources picked, of the
// line's heading, are added or replace the line's. On the subject
// heading's empty entry, nothing when the subject list holds more than two
// rows; otherwise the card is opened again and its subject line edited.
void EditerRubriqueFicheCours(Integer liste, const std::vector<TListeRubriquesFiche>& listes);
// Gives the current subject to the card's courses that have the replaced subject.
void ChangerMatiereCoursSelectionnes(Cardinal matiere);
