// The pick lists of resources for courses: the selection dialog prepared
// for one kind of resource over the card in use (the extraction dialogs',
// the creation dialog's, else the course card's), its caption, its columns
// (the name; for rooms the number of occurrences chosen, entered in place,
// out of those the card's courses may still use), placed over an anchor or
// the main window; and the simpler pick list of the planning frame.
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"
#include "platform/WinTypes.h"
#include "viewmodel/courses/SupDialoguesCours.h"

// The caption's key for a resource kind (0 teachers to 5 rooms).
std::string CleTitreChoixRessources(Byte genre);
// For a room of several occurrences, how many of them the courses of the
// card in use may still use (0 for another resource; -1 when none).
Integer OccurrencesDisponibles(Cardinal salle);
// What the name column shows of a row of the pick list of a resource kind
// (0 teachers to 5 rooms): the text and how it is written.
struct TNomLigneChoix {
  enum TCouleur : Byte { Normale = 0, Rouge, Grisee, Partie };
  std::string Texte;
  std::string Code;          // a TD or option part's code, before its name
  bool Gras = false, Italique = false;
  TCouleur Couleur = Normale;
  bool CapaciteInsuffisante = false;  // a red "<" after a room's name
  bool EstPartie = false;  // a TD or option part: its partition's square first
  // A protected room: the name leaves 38 pixels at the right for a dot, red
  // when the user may not change the room, green when he may, and the
  // owner's initials.
  bool AvecProprietaire = false, SalleModifiable = false;
  std::string Proprietaire;
};
struct TypeLigneSelection;
TNomLigneChoix NomLigneChoixRessources(const TypeLigneSelection& ligne, Byte genre);

// The subject-hours column of a class or part: the minutes of the courses
// of the resource (parents excepted) whose subject bears the name of
// `matiere`, each counting its duration over its weeks (a placed course
// only within the user's working weeks unless `annuel`); and the minutes of
// a course over the modifiable weeks.
Integer MinutesMatiereRessource(Cardinal ressource, Cardinal matiere, bool annuel);
Integer MinutesCoursSurSemainesModifiables(Cardinal cours);

// The heading of the second column: whether it has the toggle button (the
// volume heading; the occupation heading without the apprentice-centre
// counters), its bold text after the user's mode, and the toggle's click:
// the user's annual volumes (resp. annual occupation) switched; false when
// the heading has no toggle or there are no user parameters.
bool BasculeEnteteChoix(TypeEnteteChoix entete);
std::string TexteEnteteChoix(TypeEnteteChoix entete);
bool BasculerModeEnteteChoix(TypeEnteteChoix entete);

// The resources picked, each repeated by its number of occurrences; none
// when cancelled.
std::vector<Cardinal> ChoisirRessourcesCours(Byte genre, const std::string& titre, bool multiple, const TRect& ancre);
// The planning frame's add-resource pick list: the resources of a kind
// under its caption (the kind's when `titre` is empty), the name column
// and, for rooms, the capacity, over the whole main window and over no
// course card; the resources picked (each once), none when cancelled.
std::vector<Cardinal> ChoisirRessourcesPlanning(Byte genre, const std::string& titre, bool multiple);
// The subject picked in the subjects' pick list (one at a time), placed over
// an anchor or the main window; 0 when cancelled.
Cardinal ChoisirMatiereCours(const TRect& ancre);

// Fills the card editing's pick lists (ServicesEdite.ChoisirRessources and
// ChoisirMatiere).
void InstallerChoixRessourcesCours();
void DesinstallerChoixRessourcesCours();
