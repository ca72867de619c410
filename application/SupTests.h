// The verification of a base: the consistency of its timetable data
// (courses and families, course-resource links, resources and their
// relations, availability intervals, course protections, subject
// relations, overlapping courses) and, when asked, its repair. Every
// defect found is an anomaly with a code 0 to 39; the codes found in a run
// make its outcome and the repair report that goes to the debug log
// (SupDebug.h). The checks of one course are SupTestsCours.cpp.
//
//   TypeTableIndices repares{};
//   if (VerifierBase(ModeVerificationRapide, true, nullptr) &&
//       VerifierBase(ModeReparation, true, &repares))
//     EcrireRapportReparation();
//
// Repairs delete and rewrite records: they are made only for a user who
// administers the base. A repair asked by anyone else runs as a full check
// (findings recorded, nothing repaired that records an anomaly).
//
// The checks work on the current records of the tables they look at and
// leave every table position they move as they found it.
#pragma once

#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include "application/OuvertureBase.h"
#include "containers/TableIndices.h"
#include "platform/Hook.h"
#include "platform/SysUtils.h"
#include "platform/Types.h"

// --- anomalies ---------------------------------------------------------------------------

enum TCodeAnomalie : Integer {
  AN_ParenteInvalide = 0,
  AN_PlaceInvalide = 1,
  AN_PlacePereInvalide = 2,
  AN_DureeInvalide = 3,
  AN_EtatInvalide = 4,
  AN_EtatPereInvalide = 5,
  AN_CompactageInvalide = 6,
  AN_CompactabiliteInvalide = 7,
  AN_DomaineHorsPlein = 8,
  AN_DomaineCoursInvalide = 9,
  AN_DomainePotentielInvalide = 10,
  AN_MobiliteInvalide = 11,
  AN_FractionnementInvalide = 12,
  AN_NombreSeancesInvalide = 13,
  AN_MatiereCoursInvalide = 14,
  AN_ProtectionInvalide = 15,
  AN_CoursSansRessource = 16,
  AN_CoursPereMonoFils = 17,
  AN_Superposition = 18,
  AN_DomaineRelationInvalide = 19,
  AN_DomaineRelationFilsInvalide = 20,
  AN_RelationFilsManquante = 21,
  AN_RelationRessourceInvalide = 22,
  AN_RelationParenteInvalide = 23,
  AN_DoublonRelationCours = 24,
  AN_NumeroPartitionInvalide = 25,
  AN_NomRessourceVide = 26,
  AN_PrenomRessource = 27,
  AN_RelationCoursInvalide = 28,
  AN_NumeroCoursPereNul = 29,
  AN_NumeroCoursPereInvalide = 30,
  AN_PartitionClasseManquante = 31,
  AN_GenreInvalide = 32,
  AN_LienPartiesInvalide = 33,
  AN_ChevauchementIntervalles = 34,
  AN_ProtectionCoursFils = 35,
  AN_ProtectionCoursManquant = 36,
  // Records of a table file that the opening left out, unreadable
  // (OuvertureBase.h): the repair has the next save write the files
  // without them.
  AN_EnregistrementsIllisibles = 37,
  // A course value that its field cannot hold and that no other code
  // names (a headcount below 0, a stamp date that is no date).
  AN_ValeurCoursInvalide = 38,
};
constexpr Integer NombreCodesAnomalies = 40;
constexpr Integer DernierCodeRapporte = 38;
using TEnsembleAnomalies = std::bitset<NombreCodesAnomalies>;

// The report's label of a code ("" for the codes that have none).
const char* LibelleAnomalie(Integer code);

// Whom an anomaly is recorded against.
enum TCibleAnomalie : Integer { CibleCours = 0, CibleRessource = 1, CibleAucune = 2 };

// Records an anomaly (a code above 39 is counted but adds nothing to the
// sets): into the run's set, and into the current course's or the current
// resource's working set. With `replacer`, in a run that goes on after its
// first anomaly and keeps a list of repaired courses, the course (a
// child's parent) goes into that list, except for the codes that do not
// call for placing it again.
void SignalerAnomalie(Integer code, TCibleAnomalie cible, bool replacer);

// The codes found by the last run, and its three counters.
const TEnsembleAnomalies& AnomaliesTrouvees();
Word NombreAnomaliesCours();
Word NombreAnomaliesRessources();
Word NombreAutresAnomalies();
// A resource's working set from the last run (by record number).
TEnsembleAnomalies AnomaliesRessource(Cardinal ressource);
// A course's working set (the course record's own).
TEnsembleAnomalies AnomaliesCours(Cardinal cours);

// --- the base ----------------------------------------------------------------------------

enum TModeVerification : Integer {
  ModeReparation = 0,         // every check, every repair
  ModeVerificationComplete = 1,  // every check, no repair that records an anomaly
  ModeVerificationRapide = 2,    // stops after the first anomaly
};

// Whether the connected user may have a base repaired.
bool ReparationAutorisee();

// Verifies the open base; true when at least one anomaly was found. With
// `attente` the run goes on inside the wait window; `repares` (or nil)
// receives the courses to place again (sorted, without duplicates).
bool VerifierBase(Integer mode, bool attente, TypeTableIndices* repares);

// The report of the last run: a title naming the base, its version, the
// program and the moment, a rule of "-" as long, then a tab and the label
// of each code found (0 to 36, ascending), then CR LF.
std::string TexteRapportReparation();
// Appends that report to the debug log, the plain report first: the title
// and its rule, then `rapportClair` (what the repair changed, in the user's
// words: TexteApresReparation), then, under the support's heading, the
// labels of the codes and what the record store's own verification found
// (and corrected) during the runs since the last report on that log.
void EcrireRapportReparation(const std::string& rapportClair = "");

// The records the opening left out (EnregistrementsEcartes) that the last
// repairing run removed from the base; empty after any other run.
const std::vector<TEnregistrementsEcartes>& EnregistrementsRetires();

// The verification status kept in the base preferences block: zeroed (a
// new base).
void EffacerEtatVerification();

// What the verification asks of the interface; defaults show nothing and
// keep nothing.
struct TServicesVerification {
  // Runs the routine inside a wait window with the text. Default: runs it.
  THook<void(const std::string& texte, const std::function<void()>& routine)> FairePatienter{
      [](const std::string&, const std::function<void()>& routine) { routine(); }};
  // The course selection of the lists, kept over a repair and given back.
  THook<void(TypeTableIndices& selection)> LireSelectionCours;
  THook<void(const TypeTableIndices& selection)> SelectionnerCours;
  // The moment of a run and of its report. Default: now.
  THook<TDateTime()> Maintenant{[] { return Now(); }};
};
extern TServicesVerification ServicesVerification;

// --- one course (SupTestsCours.cpp) --------------------------------------------------------

// Checks the current course and its family (and with the repair flag of
// the run repairs them); the course may be deleted by a repair.
void VerifierCoursCourant();
// The links of the current course.
void VerifierLiensCours();
// The overlaps of the current course (not a parent) with the other courses
// of its resources; the overlapping course goes into `cours`, the link
// into `liens`.
void VerifierSuperpositions(bool reparation, TypeTableIndices& cours, TypeTableIndices& liens);
// Checks (and with `reparation` repairs) one course and its family; true
// when the course cannot be read, when a verification is already running,
// or when nothing was found.
bool VerifierCoursEtFamille(Cardinal cours, bool reparation);

// The base opening's step for bases older than 6.0.7 (a repair, and its
// report when something was found), into ServicesApresLecture.
void InstallerVerificationBase();
