// What placing and moving a course on a timetable grid reads and changes of
// the data: the selected course, the weeks a change may touch, the
// valuation of its places, the trial of a place and duration while the
// move block is resized, the manual placement, the duration change and the
// place-and-arrange command, the course card's checks. Qt-free, in a unit
// of its own for the same reason as viewmodel/grid/DonneesGrilleZoom.h.
//
// What belongs to screens not built here, or to the rating of places and
// the placement test of the manual creation, goes through the hooks of
// ServicesDeplacement, each with a harmless default.
//
//   const TCoursDeplacement c = LireCoursDeplacement(cours);
//   EvaluerPlacesCoursGrille(cours, SemainesModifiablesPropres());
//   if (PlacerCoursManuellement(cours, place, semaines, force)) ...
#pragma once

#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

class TGrilleZoom;

// A course as the move and best-place blocks read it.
struct TCoursDeplacement {
  bool Existe = false;
  Byte Genre = 2, Etat = 3;               // 0 parent, 1 child, 2 simple; placement state
  Cardinal Place = 0, Duree = 0;          // a place at PlacesSemaineGrille() or beyond: none
  Cardinal MeilleurePlace = 0;            // the last valuation's best place
  TypeDomaineHebdomadaire Semaines;       // where its sessions are (placed weeks)
  TypeDomaineHebdomadaire Potentielles;   // the weeks it may take
  TypeDomaineHebdomadaire MeilleuresSemaines;
  bool Variable = false;                  // a number of sessions to place among its weeks
  bool Protege = false;                   // protected against the connected user
  Integer NombreSemaines = 0;
  bool EstPlace() const { return Etat == 1 || Etat == 2 || Etat == 5; }
};
TCoursDeplacement LireCoursDeplacement(Cardinal cours);

// The weeks a change may touch: the user's working weeks minus the base's
// locked weeks; the same from the treatment's own weeks when they are set
// ("own"); the base's locked weeks.
TypeDomaineHebdomadaire SemainesModifiables();
TypeDomaineHebdomadaire SemainesModifiablesPropres();
TypeDomaineHebdomadaire SemainesVerrouilleesBase();
TypeDomaineHebdomadaire DomaineTraitement();
void ViderDomaineTraitement();
// The user's soft-locking set for a single selection (bit s for state s)
// and the state a course placed by hand takes.
Byte VerrouillageSoupleMono();
Byte EtatPlacementManuel();
// The user's confirmation parameter and public-holiday parameter.
bool ConfirmationsAffichees();
bool JoursFeriesSignales();
// The connected user may change courses, outside consultation mode.
bool ModificationCoursPermise();
bool DroitModificationCours();

// The place values' mark of a place after the last valuation (0 or 1: the
// last choice found enough weeks there).
Byte MarquePlace(Cardinal place);
// Values the places of the course over the weeks with the user's placement
// settings (ServicesDeplacement.EvaluerPlaces).
void EvaluerPlacesCoursGrille(Cardinal cours, const TypeDomaineHebdomadaire& semaines);

// While a resize is dragged: the course takes the place and duration for
// its valuation over the weeks, then gets its place, duration and placed
// weeks back. The record is written without being signalled and put back
// on every path, an exception of the valuation included.
void EssayerPlaceEtDuree(Cardinal cours, Cardinal place, Cardinal duree, const TypeDomaineHebdomadaire& semaines);

// The durations the course may take over the weeks: the longest when it
// grows towards the start of its day, towards its end, and the shortest.
struct TDureesPossibles {
  Integer VersDebut = 1, VersFin = 1, Minimum = 1;
};
TDureesPossibles DureesPossiblesCours(Cardinal cours, const TypeDomaineHebdomadaire& semaines);

// The manual placement: the course at the place in `etat` over the weeks.
// Refused (false, nothing changed) in consultation mode, without the right
// to modify courses, and unless forced when no week of the action is left
// at the place; marks the session modified when done. `placeCours`
// receives the course that now carries the placed weeks (another record
// when the course was split).
bool PlacerCoursManuellement(Cardinal cours, Cardinal place, Byte etat, const TypeDomaineHebdomadaire& semaines,
                             bool force, Cardinal* placeCours = nullptr);
// The duration of the course over the weeks (with `garderFin` the course
// keeps its end); the course commands' own checks apply.
bool ModifierDureeCoursGrille(Cardinal cours, Cardinal duree, bool garderFin, const TypeDomaineHebdomadaire& semaines);
// The placement engine puts the course at the place and places again the
// courses it takes off. Refused in consultation mode and without the right
// to modify courses.
bool PlacerEtAmenagerCours(Cardinal cours, Cardinal place);
// The engine resets the family of the moved courses at its next placing.
void DemanderReinitialisationDeplaces(bool demander);
// The engine was stopped by the user during its last run.
bool CalculInterrompu();

// --- the course card ---
std::vector<Cardinal> CoursDeFiche();
Integer CoursProtegesFiche();
bool FicheContientRessourcesProtegees();
// Empties the card over the weeks, then loads the course over the weeks.
void ReinitialiserFiche(const TypeDomaineHebdomadaire& semaines);
void ChargerCoursFiche(Cardinal cours, const TypeDomaineHebdomadaire& semaines);
void RetirerCoursFiche(Cardinal cours, const TypeDomaineHebdomadaire& semaines);
// Whether some class or part entry of the card holds a locked or protected
// course in one of the places place .. place + longueur - 1.
bool PlaceBloqueeParFicheCours(Cardinal place, Integer longueur);
// Whether the course concerns the resource (a student: through one of the
// student's classes) over the weeks.
bool CoursConcerneJournee(Cardinal cours, Byte genre, Cardinal ressource, const TypeDomaineHebdomadaire& semaines);

// The resources of the kind of `ressource` linked to the course over every
// week (sorted, without repeats).
std::vector<Cardinal> RessourcesDuCoursDeGenre(Cardinal cours, Cardinal ressource);

// --- what the placement test answers ---
struct TResultatTestPlacement {
  Integer Code = 0;                  // 0 accepted; 1 locked or protected courses there; 2 rooms; 3 period; 4 locked weeks
  TypeDomaineHebdomadaire Semaines;  // the weeks the placement will change
  bool Deposition = false;           // other courses will be taken off their places
};
// How the weeks to change lie at a place, from the last valuation's diagnostics.
struct TSemainesDePlace {
  bool Tolerees = false, Feriees = false, Bloquantes = false;
};

// The move block shown on a grid, as the course card and the main
// window's period selector read it (viewmodel/grid/DiagnosticsDeplacement.h
// fills it from the last valuation).
struct TBlocDeplaceFiche {
  Cardinal Cours = 0;                         // the block's first course
  Cardinal Place = 0;                         // its place in the week
  Integer ValeurPlace = 0;                    // the place's sum in the last valuation
  TypeDomaineHebdomadaire SemainesPlace;      // the weeks the valuation chose at the place
  TypeDomaineHebdomadaire SemainesConcernees; // the weeks the block concerns
  Cardinal Remplacee = 0, Cible = 0;          // a resource replacement under way (else both 0)
  bool operator==(const TBlocDeplaceFiche&) const = default;
};

// The defaults of the hooks below.
void EvaluerPlacesParDefaut(Cardinal cours, const TypeDomaineHebdomadaire& semaines);
TResultatTestPlacement TesterPlacementParDefaut(Cardinal cours, Cardinal place, Cardinal duree,
                                                const TypeDomaineHebdomadaire& semainesAction,
                                                const TypeDomaineHebdomadaire& modifiables, bool evaluer);
bool JourFerieParDefaut(Cardinal place, const TypeDomaineHebdomadaire& semaines);

struct TServicesDeplacement {
  // Values the course's places over the weeks. Default: the placement
  // engine with diagnostics and the user's settings.
  THook<void(Cardinal cours, const TypeDomaineHebdomadaire& semaines)> EvaluerPlaces{EvaluerPlacesParDefaut};
  // The placement test of a course at a place for a duration over the
  // action's weeks (with a fresh valuation when asked). Filled by the
  // manual creation's course handling. Default: TesterPlacementParDefaut.
  THook<TResultatTestPlacement(Cardinal cours, Cardinal place, Cardinal duree,
                               const TypeDomaineHebdomadaire& semainesAction,
                               const TypeDomaineHebdomadaire& modifiables, bool evaluer)>
      TesterPlacement{TesterPlacementParDefaut};
  // Whether the weeks lie wholly in the place's tolerated, holiday or
  // blocking weeks. Filled by the rating of places. Default: none.
  THook<TSemainesDePlace(Cardinal place, const TypeDomaineHebdomadaire& semaines)> SemainesDePlace;
  // The weekday of the place is a public holiday in some of the weeks.
  // Default: the base's holidays.
  THook<bool(Cardinal place, const TypeDomaineHebdomadaire& semaines)> JourFerieDansSemaines{JourFerieParDefaut};
  // The exchange search for the course, and the search of courses for a
  // place of a grid (Alt-clicks). Filled by the rating of places. Default: nothing.
  THook<void(Cardinal cours)> RechercherPermutations;
  THook<void(TGrilleZoom* grille, Integer colonne, Integer ligne)> RechercherCoursPourPlace;
  // The two sets of the last search emptied. Default: nothing.
  THook<void()> ViderResultatsRecherche;
  // The course card's check of a resource replacement at a place: bit 1
  // when the target is blocked there, bit 2 when it already takes part in
  // the course, each only when no week of the replacement is left.
  // Default: 0 (nothing against it; the replacement's own check decides).
  THook<Integer(Cardinal cours, Cardinal remplacee, Cardinal cible, Cardinal place)> VerifierRemplacement;
  // The move block shown (its place, the place's value and weeks, the
  // weeks it concerns), or none when it is hidden: the course card shows
  // why each resource is blocked there. Default: nothing.
  THook<void(const TBlocDeplaceFiche* bloc)> BlocDeplacementFiche;
  // The main window's period selector follows the card. Default: nothing.
  THook<void()> SelectionnerCalendrierFicheCours;
  // The current list refreshed (kept or not), the planning frame's
  // unplaced-courses button, the course window's resource lists refilled
  // from the card, the selection dialog hidden. Defaults: nothing.
  THook<void()> RafraichirListeCourante;
  THook<void()> ActualiserBoutonNonPlaces;
  THook<void()> RemplirListesFicheCours;
  // The resource lists of the other displays follow the course card just
  // filled from a block (the grid's own-courses flags of parts, classes and
  // groups switch off those ties). Default: nothing.
  THook<void(bool parties, bool classes, bool groupes)> SuivreFicheDansListes;
  THook<void()> MasquerSelection;
};
extern TServicesDeplacement ServicesDeplacement;

// The confirmation box (with one check box, unchecked at first, whose state
// the caller reads after); without a check box it answers yes at once when
// the user does not want confirmations.
bool DemanderConfirmationGrille(const std::string& texte, const std::string& caseACocher, bool avecCase, bool& coche);

// The program-wide state of placing with the mouse: a search under way
// (an Alt-click then does nothing), a duration change under way, a grid
// pressed, the engine's switch asked by the last confirmation.
struct TEtatDeplacement {
  bool RechercheEnCours = false;
  bool ChangementEnCours = false;
  bool GrillePressee = false;
  bool EvaluationPeres = false;  // parents are not shown a best place nor a move block
};
extern TEtatDeplacement EtatDeplacement;
