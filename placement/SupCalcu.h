// Valuing and placing courses: the full evaluation of the current course
// (its best place and weeks and its placement value, which orders the
// courses the automatic placement takes next), the one operation through
// which a course changes its placement (PoserCoursCourant), and the state
// the engine keeps while it runs.
//
// The engine runs headless: what it needs of the windows (letting pending
// messages run, the interruption question, the progress of long loops, the
// calculation window's counters) goes through ServicesCalcul, whose
// defaults show nothing and never interrupt.
#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>

#include "data/courses/TypeCours.h"
#include "data/resources/PoidsPlacement.h"
#include "framework/Semaines.h"
#include "placement/EnsembleCours.h"
#include "placement/SupContrain.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// The settings of the user that the placement reads.
struct TReglagesPlacement {
  std::array<Integer, NombrePoidsPlacement> Poids = PoidsPlacementDefaut;
  bool SansDeplacementParSemaines = false;  // fixed courses only over the working weeks
  TypeEnsembleEtats EtatsProteges = 0;      // locked states that may not be changed
  bool JoursFeriesAutorises = false;        // the calculator may place on public holidays
  bool ArreterAuPremierEchec = false;
};
// The connected user's (defaults when there are no user settings).
TReglagesPlacement ReglagesUtilisateurPlacement();
// The default weights.
const std::array<Integer, 9>& PoidsParDefaut();

// The engine's state while a base is open.
struct TEtatCalcul {
  bool ModeManuel = true;             // false while the automatic placement runs
  bool InterruptionDemandee = false;  // the window's stop button; cleared when looked at
  bool Arret = false;                 // every loop of a run ends when set
  bool FenetreCalculActive = false;   // the calculation window follows the run
  Cardinal DernierCoursEvalue = 0;    // the course whose valuation the main table holds
  bool ReinitialisationDeplacesDemandee = false;
  bool EvaluationSuspendue = false;   // set by the grid during a drag
  bool PereSansSemaines = false;      // the last full evaluation of a parent found no week to place
  bool CollecteAmeliorations = false;
  TEnsembleCours CoursAReclasser;  // placement values to compute again
  TEnsembleCours Ameliorations;    // courses that could move to a better place
  Integer FusionsSuspendues = 0;       // merging of child courses held while > 0
};
extern TEtatCalcul EtatCalcul;

// What the engine asks of the windows. Defaults: nothing shown, no message
// processed, the interruption confirmed, no time limit.
enum class TEtapeCalcul { Preparation, Reclassement, Placement, Optimisation, Resolution };
struct TServicesCalcul {
  // Lets pending window messages run (a stop button may set a flag).
  THook<void()> TraiterMessages;
  // The interruption question (the text of CleQuestionInterruption); true
  // to stop.
  THook<bool()> ConfirmerInterruption{[] { return true; }};
  // Progress of a long loop: done out of total.
  THook<void(TEtapeCalcul etape, Integer fait, Integer total)> Progression;
  // The calculation window's counters: a course left state `ancien` over
  // `anciennes` weeks (the working weeks given).
  THook<void(Byte ancien, const TypeDomaineHebdomadaire& anciennes, const TypeDomaineHebdomadaire& travail)>
      NoterChangementEtat;
  // The calculation window records the first failure of a run.
  THook<void(Cardinal cours)> NoterPremierEchec;
  // Whether the time given to the resolution of one failure is over.
  THook<bool()> TempsResolutionEcoule;
  // After an automatic placement: the current display and the zoomed grids
  // refreshed (the course list's selection emptied before it).
  THook<void()> ViderSelectionListeCours;
  THook<void()> RafraichirAffichages;
  // The place-and-arrange search of one course: its progress window shown
  // when the search starts (true) and taken away when it ends (false), and
  // each level of the search as it starts (1 for the first).
  THook<void(bool enCours)> RecherchePlacerEtAmenager;
  THook<void(Integer niveau)> NiveauRecherche;
};
extern TServicesCalcul ServicesCalcul;
// The translation key of the interruption question.
extern const char* const CleQuestionInterruption;

// --- evaluation ------------------------------------------------------------------------------

// Values the places of the current course over W and, with
// `evaluationParRessource`, chooses its best place and weeks and computes
// its placement value (written to the course). Nothing while the
// evaluation is suspended.
void EvaluerPlacesCoursCourant(bool diagnostiquer, bool evaluationParRessource, bool filsRestreints,
                               const TypeDomaineHebdomadaire& semaines, const ParametresEvaluation& parametres,
                               TypeEnsembleEtats etatsFils, bool sansJoursFeries);
void EvaluerPlacesCours(bool diagnostiquer, bool evaluationParRessource, bool filsRestreints, bool sansJoursFeries,
                        TypeEnsembleEtats etatsFils, bool sansDeplacementParSemaines,
                        const std::array<Integer, 9>& poids, const TypeDomaineHebdomadaire& semaines);
// The full evaluation without diagnostics over W1 (a parent: each child
// after it).
void ReevaluerCoursCourant(const TReglagesPlacement& reglages, const TypeDomaineHebdomadaire& semainesEvaluation);
// The place values of the current course's last full evaluation without
// diagnostics as they stood before its choice of a best place (and the
// links it counted); nullptr when the last one was another course's.
std::unique_ptr<TValPlaces> CopieValeursAvantChoix(Integer& liens);
// The valuation of ReevaluerCoursCourant for a course that is neither a
// parent nor a child, from values kept by CopieValeursAvantChoix instead
// of valuing its places again: the best place, weeks and placement value
// chosen as the course now stands (its place and state), into the main
// table and the course. The same as ReevaluerCoursCourant only while the
// other courses, the links and the resources are as they were when the
// values were made (a course's own place, weeks and state never count in
// its values). False, nothing done, for a parent, a child or another size.
bool RechoisirCoursCourant(const TValPlaces& valeurs, Integer liens, const TReglagesPlacement& reglages,
                           const TypeDomaineHebdomadaire& semainesEvaluation);

// While one lives (a search of the failure resolution, or of place and
// arrange), ReevaluerCoursCourant keeps the valuations it makes of courses
// that are neither parents nor children, with what they read of the other
// courses and tables, and gives one back instead of valuing the course
// again while all of that is as it was (the same values, the choice made
// again as the course now stands). Sets the course table apart from the
// common generation of the record store.
class TGardeValeursEvaluees {
 public:
  TGardeValeursEvaluees();
  ~TGardeValeursEvaluees();
  TGardeValeursEvaluees(const TGardeValeursEvaluees&) = delete;
  TGardeValeursEvaluees& operator=(const TGardeValeursEvaluees&) = delete;
  // The valuations given back since it was made.
  Integer Reprises() const;

 private:
  Integer reprises_;
};

// --- placing ---------------------------------------------------------------------------------

// The courses a placement split: the one that carries the placed weeks and
// the one that carries the rest (0 when none).
struct TResultPoserCoursCourant {
  Cardinal CoursPlace = 0;
  Cardinal CoursReste = 0;
};

struct TOptionsPose {
  bool Extraction = true;  // the extraction flag the course takes
  bool Force = false;      // accept the place without looking at the place values
  TResultPoserCoursCourant* Resultat = nullptr;
  TypeDomaineHebdomadaire SemainesEvaluation = TypeDomaineHebdomadaire::Intervalle(1, 52);
  TReglagesPlacement Reglages;
};

// Puts the current course in state `etat` over the weeks at the place
// (PlaceIndefinie() to take it out), moving out of its way the courses that
// may be moved when the place is refused only because of them (always when
// forced); a parent works through its children. True when its placement
// changed; false with the course unchanged otherwise.
// The place values are looked at as the last evaluation left them when it
// was this course's (EtatCalcul.DernierCoursEvalue), else the course is
// evaluated first: a caller that changed courses or links since its own
// evaluation clears DernierCoursEvalue (every placement change does).
bool PoserCoursCourant(Byte etat, const TypeDomaineHebdomadaire& semaines, Cardinal place, const TOptionsPose& options);

// Every course forgets its moves: family bit 5 cleared, reference place := place.
void ReinitialiserMarquesDeplacement();

// --- automatic placement (SupPlacementAutomatique.cpp) -----------------------------------------

// The calculation window's entry: the automatic placement out of manual
// mode, then the family cumulated values and the displays refreshed.
void LancerPlacementAutomatique(Integer passesResolution);
void PlacementAutomatique(bool depuisFenetre, Integer passesResolution);
// Every failed course becomes unplaced, every solver byte 0.
void MarquerCoursATraiter();
TypeDomaineHebdomadaire SemainesEvaluationCours(const TypeDomaineHebdomadaire& travail);
bool MeilleurePlaceAcceptable();
Integer TailleCycleReclassement();
void ReclasserCours(TEnsembleCours& liste, bool progression);
void AmeliorerPlacements(const TypeDomaineHebdomadaire& travail);
void OptimiserPlacements(const TypeDomaineHebdomadaire& travail);
// Inserts the current course unless it is a child course.
void AjouterCoursAReclasser(TEnsembleCours& liste);

// Fills the course commands' placing seam and the solver's displacement
// test; called by InstallerPlacement.
void InstallerCalcul();
