// The extraction of courses: the working subset of the base that the course
// lists and grids show (the extraction flag of each course, set family by
// family: a parent and its children always carry the same flag). It is set
// from criteria, from a list of courses, from the four memorised
// extractions (family bits 1 to 4 of the courses) and by special searches.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "data/courses/TypeCours.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

struct DonneesFicheCours;

// How a command changes the extraction.
enum TModeExtraction : Byte {
  ME_Remplacer = 0,
  ME_Ajouter = 1,
  ME_Enlever = 2,
};

// A resource named by the criteria: a resource of the kind, or (0) the
// unnamed resource of the kind, which asks for courses lacking one.
struct TRessourceCritere {
  Byte Genre = 0;
  Cardinal Ressource = 0;
};

// The criteria of the course extraction dialog. The defaults admit every
// course.
struct TCriteresExtractionCours {
  TypeEnsembleEtats Etats = 0x3F;           // bit s for state s
  bool Peres = true, Simples = true;        // "Fractionnés", "Non fractionnés"
  // "Place fixe": not mobile, mobile; "Place variable": neither mobile nor
  // cumulable, mobile, cumulable.
  bool FixeNonMobile = true, FixeMobile = true;
  bool VariableSimple = true, VariableMobile = true, VariableCumulable = true;
  bool SansPropriete = true;                // no property box ticked
  Cardinal Duree = 0;                       // 0: none chosen
  Cardinal Ponderation = 0;
  std::string Proprietaire;                 // empty: none chosen
  std::string Acces;
  std::set<Cardinal> Typologies, Regroupements;
  TypeDomaineHebdomadaire Semaines;
  std::set<Cardinal> Places;                // places of the week grid
  bool EntierementDansPlage = true;
  std::set<Cardinal> Matieres;
  std::vector<TRessourceCritere> Ressources;
  bool ToutesLesRessources = true;          // else at least one of them
  Integer MinimumProfesseurs = 0, MinimumClasses = 0;
  std::set<Cardinal> Sites;                 // 0: courses without site
  bool SitesIncoherents = false;
};

// The criteria card of the extraction dialog: its subject entries become
// the subjects asked for, its resource entries the resources (an entry of
// a resource without a name asks for the courses lacking one of its kind).
// The card's empty heading entries ask for nothing.
void CriteresDepuisFiche(DonneesFicheCours& fiche, TCriteresExtractionCours& criteres);

// Sets the extraction flag of the current course's family (nothing when
// the flag already has the value, unless forced); written without signal.
void ChangerExtractionFamilleCours(bool valeur, bool forcer);
bool CoursSatisfaitCriteresExtraction(const TCriteresExtractionCours& criteres);
// Every course that is not a child; with `limite` in replace mode only the
// courses already extracted are looked at.
void ExtraireCoursSelonCriteres(const TCriteresExtractionCours& criteres, TModeExtraction mode, bool limite);
// The listed courses (those that exist) become exactly the extraction.
void ExtraireCoursTableIndices(const TypeTableIndices& cours);
// Takes the listed courses' families out of the extraction (a child only
// with its parent, or when it is alone of its family in the list); tells
// the user what was not treated; the list keeps the courses not treated.
void RetirerCoursListeDeLExtraction(TypeTableIndices& cours);
void ToutExtraire();
// The courses of memorised extraction n (1 to 4; 5 the courses the
// placement took off the grid) become the extraction.
void ChoisirFamilleExtraction(Integer n);
// Memorises the shown courses as extraction n (1 to 4), after the user's
// confirmation; whether it was done.
bool NommerFamilleExtraction(Integer n);
// Special searches: the courses found become the extraction.
void ExtraireCoursSansRessource();
void ExtraireSeancesSansRessource();
void ExtraireCoursComplexes();
void ExtraireCoursAvecProblemeCapacite();
// Every course's in-period flag computed again and written when it
// changed, parents and single courses before children (which may follow
// their parent).
void RecalculerCoursDansPeriode();

// Whether a command over the courses is to be refused because no course it
// concerns may be changed by the user (protected, or with `inaccessibles`
// holding a resource the user may not change over the modifiable weeks);
// every course, or only the shown ones with `extraits`. The user is told.
// A command that concerns no course is not refused here.
bool OperationInterditeCoursProteges(bool extraits, bool inaccessibles);
// The same for the course card's courses, from its counts.
bool OperationInterditeCoursProtegesFiche(Integer proteges, Integer nombreCours);
// The courses of the subjects listed: replace, add or remove.
void ExtraireCoursDesMatieres(const std::vector<Cardinal>& matieres, TModeExtraction mode);

// --- commands of the extraction menu -----------------------------------------------------

// What the commands ask of the screens, besides the selection and the
// lists the card commands reach (ServicesFicheCommandes). Defaults: no grid
// shown, a question answered no, nothing done.
struct TServicesExtractionCours {
  // A yes/no question; the answer.
  THook<bool(const std::string& texte)> Question;
  // A progress window over a number of steps: shown (maximum), advanced,
  // hidden. The application's pending messages are let through at each step.
  THook<void(Integer maximum)> MontrerProgression;
  THook<void()> AvancerProgression;
  THook<void()> CacherProgression;
  // The course card window hidden before a walk, shown after a command.
  THook<void()> CacherFicheCours;
  THook<void()> MontrerFicheCours;
  // The views of the courses walked brought up to date.
  THook<void(const std::vector<Cardinal>& cours)> ActualiserVuesCours;
  // Whether the weekly planning or the zoomable grid display is shown (the
  // card then keeps its courses after a period change); the lists and the
  // presence display brought up to date after it.
  THook<bool()> PlanningOuGrilleAffiche;
  THook<void()> RafraichirApresPeriode;
};
extern TServicesExtractionCours ServicesExtractionCours;

// The courses, each parent replaced by its children, sorted, each once;
// with `dansPeriode`, only those in the user's period (flag recomputed).
std::vector<Cardinal> CoursPeresRemplacesParFils(const std::vector<Cardinal>& cours, bool dansPeriode);

// What TraiterCours walks: the course selection, the courses shown, or
// every course.
enum TCoursATraiter : Byte { CT_Tous = 0, CT_Selection = 1, CT_Extraits = 2 };
// Options of TraiterCours.
struct TOptionsTraiterCours {
  TCoursATraiter Cours = CT_Selection;
  bool SelectionnerTraites = false;  // the courses treated become the selection
  bool Progression = false;          // a progress window
  bool CompterVues = false;          // the selection's views told the counts
  bool RafraichirVues = false;       // the views of the courses walked
  bool RefuserProteges = false;      // refused when no course may be changed
  bool AvecRessourcesInaccessibles = false;  // with the above: a resource the user may not change counts
};
// Runs the routine on each course concerned (parents replaced by their
// children in the selection and the shown courses, those out of the user's
// period left out; every course in record order otherwise); the routine
// answers whether it treated the current course. Then `apres`, when given.
// The selection is put back (or the courses treated selected) and the
// course card's weeks and values computed again. Answers the courses
// treated, sorted; nothing when the command was refused.
std::vector<Cardinal> TraiterCours(const std::function<bool()>& routine, const TOptionsTraiterCours& options,
                                   const std::function<void()>& apres = nullptr);

// The menu commands on a course display: 0 every course extracted, 1 the
// selection (parents by their children) made the extraction, 2 the
// selection taken out (with its report), 3 the selection added.
void ExtraireCoursAffichageCours(Integer tag);
// The courses linked to the resources (a class with its parts unless
// `sansParties`): replace, add or remove.
void ExtraireCoursDesRessources(const std::vector<Cardinal>& ressources, TModeExtraction mode, bool sansParties);
// The courses of the selected teaching services: after the user's yes,
// exactly these courses extracted (a child through its parent); or these
// courses taken out. Whether it was done.
bool ExtraireCoursDesServices(const std::vector<Cardinal>& cours);
bool EnleverCoursDesServices(const std::vector<Cardinal>& cours);
// Placed courses, not parents, with a session on a public holiday within
// the user's working weeks become the extraction.
void ExtraireCoursSurFeries();
// Whether the current course has a session on a public holiday in the weeks.
bool CoursSurJourFerie(const TypeDomaineHebdomadaire& semaines);

// The parked extraction: the best-place display keeps the extraction in
// family bit 6 of each course while it shows its own; the special searches
// and the extraction from resources put it back first.
void ParquerExtraction();
void RestaurerExtractionParquee();
bool ExtractionParquee();

// The resources (those that exist) made present in the card's courses
// over every week: links created where missing and the resource free.
void RendrePresentesRessourcesFicheCours(const std::vector<Cardinal>& ressources, DonneesFicheCours& fiche);
// After the user's working weeks changed: every course's in-period flag,
// the course card without the courses out of the period (unless a grid
// shows them), the selection kept, the views. Nothing without courses.
void RafraichirApresChangementPeriode();

// Fills the extraction and in-period members of the course services.
void InstallerExtractionCours();
