// The course selection: the courses of the course card (DonneesFicheCoursCourante)
// and, for the course list, its entry of InfosListes (the rows selected and
// the kept selection). Every screen reads it with LireSelectionCours and
// sets it with SelectionnerCours; every course command ends through
// TerminerTraitementCours, which reports partial results and makes the
// treated courses the new selection. Course sets are sorted TypeTableIndices.
// Messages go through AfficherMessageHook (kind 8 information, 3 yes/no
// question, ID_Oui yes). Qt-free.
//
//   TEnsembleNumeros s;
//   LireSelectionCours(s);                      // a family stands as its parent
//   SelectionnerCours(s, true);                 // the card loaded again
#pragma once

#include <string>

#include "containers/TableIndices.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// What the selection reads of the displays that are not this layer's.
struct TServicesSelectionCours {
  // Whether the courses-of-a-resource frame and the services frame are
  // shown. Defaults: no.
  THook<bool()> CoursDeRessourceAffiche;
  THook<bool()> AffichageServicesAffiche;
};
extern TServicesSelectionCours ServicesSelectionCours;

// The keep-selection option: courses selected but hidden from the course
// list are remembered in its kept selection. On at start.
extern bool ConserverSelectionCours;

// Treatments above this many courses ask before selecting them again.
constexpr Integer MaximumCoursReselectionnes = 500;

// The card's courses, a child left out when its parent is there too.
void LireSelectionCours(TypeTableIndices& selection);
// The courses in the working period, visible and extracted; a child only
// when its parent is not one of them.
void LireCoursExtraits(TypeTableIndices& cours);
// Adds the children of each parent; whether the set grew.
bool CompleterCoursFils(TypeTableIndices& cours);
void AjouterCoursFils(const TypeTableIndices& cours, TypeTableIndices& resultat);
// Each parent replaced by its children; with `rafraichir`, the in-period
// flags recomputed and the courses out of the working period removed.
void RemplacerCoursPeresParFils(TypeTableIndices& cours, bool rafraichir);
// Makes the courses the selection (the course list's rows selected when it
// is shown); with `charger` the card is made again over the weeks (the
// user's working weeks when none are given) from them. An empty set with
// `charger` hides the card.
void SelectionnerCours(const TypeTableIndices& cours, bool charger);
void SelectionnerCours(const TypeTableIndices& cours, bool charger, const TypeDomaineHebdomadaire& semaines);
// The course card made again over the user's working weeks from the
// courses kept as the course list's selection (its kept selection while
// ConserverSelectionCours is on, else its selection), loaded
// as SelectionnerCours loads them (a child stands for itself only when its
// family's children differ or its parent is not kept); the lists'
// selection is left as it is.
void RechargerSelectionDansFiche();
// Every course the course list shows (LireCoursExtraits) becomes the
// selection, the card loaded; with `sansPeres` each parent is replaced by
// its children (the simple and child courses only).
void SelectionnerTousCours(bool sansPeres);
// The end of a treatment of `total` courses of which `traites` were
// changed: partial results reported; above 500 courses the user chooses
// between selecting them again and an empty selection; `rafraichir`
// refreshes the current display.
void TerminerTraitementCours(const TypeTableIndices& traites, Integer n, Integer total, bool rafraichir,
                             bool suppression);
// The end of a course command run from a menu or the card (a command the
// course list drives refreshes itself): the refresh after a command over
// the courses it treated (ActualiserApresModificationCours: the card's lone
// course valued and shown on the day planning, the grids and the current
// display; the treatment's end has rebuilt the list already), then the card
// opened again unless that refresh did.
void TerminerCommandeCours(const TypeTableIndices& cours);
// The information that n courses were protected (nothing for 0), with an
// extra text on a line of its own.
void SignalerCoursProteges(Integer n, const std::string& supplement = "");
// The messages of the commands: an information, and a yes/no question
// (true for yes).
void InformerCours(const std::string& texte);
bool DemanderCours(const std::string& texte, const std::string& titre = "");

// Fills the hooks through which the lower layers read and set the selection.
void InstallerSelectionCours();
void DesinstallerSelectionCours();
