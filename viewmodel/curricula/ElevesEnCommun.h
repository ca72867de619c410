// The parts that share students without being linked. Unlinked parts are
// taken to have disjoint students, so their courses may run at the same
// time; when the students of classes are managed (or checked again), some
// pairs may turn out to share students. The check finds them (the work
// tables of data/resources/SupAppartenances.h), lets the user settle each
// pair in a dialog (link the two parts again, or take the shared students
// out of one of them), applies the choice, and reports which courses and
// groups it changed. Also the links computed from the students. Qt-free:
// the dialog reads and edits the tables through these.
//
//   TBilanElevesEnCommun bilan;
//   if (VerifierPartiesElevesEnCommun(classes, true, bilan)) SignalerConsequencesElevesEnCommun(bilan);
//   if (bilan.Annule) return;  // the management stays as it was
#pragma once

#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "platform/Hook.h"
#include "platform/Types.h"

struct TBilanElevesEnCommun {
  bool Annule = false;  // the dialog was closed without validation
  Integer NbCoursDepositionnes = 0;
  Integer NbGroupesModifies = 0;
  Integer NbCoursModifies = 0;
  std::vector<Cardinal> Groupes;  // sorted, each once
  std::vector<Cardinal> Cours;
};

// What the check asks of the screens. Defaults: the dialog is cancelled;
// the report is not shown and its option stays unticked.
struct TServicesElevesEnCommun {
  // Shows the dialog over the work tables (its first pair selected); true
  // when the user validated it (ValiderElevesEnCommun has then run, into
  // the record).
  THook<bool(TBilanElevesEnCommun& bilan)> Dialogue;
  // An information with one check box, unticked at first.
  THook<void(const std::string& texte, const std::string& option, bool& coche)> InformerAvecCase;
};
extern TServicesElevesEnCommun ServicesElevesEnCommun;

// --- the check --------------------------------------------------------------------------

// Fills the work tables: for each listed class (skipped: the nameless one,
// another kind, a class without students, and, unless `activation`, a
// class whose students do not drive its links) the pairs of its TD parts
// without a part link that share students; with the base option of links
// across classes, the pairs of TD parts and classes of different classes.
// True when a pair was found (the tables are then left for the dialog);
// otherwise the tables are freed.
bool ChercherPartiesElevesEnCommun(const TypeTableIndices& classes, bool activation);
// The scan, then the dialog when a pair was found (its tables freed
// afterwards). True when the dialog was shown; `bilan.Annule` when it was
// not validated.
bool VerifierPartiesElevesEnCommun(const TypeTableIndices& classes, bool activation, TBilanElevesEnCommun& bilan);

// --- the dialog's rows --------------------------------------------------------------------

// The pair records in the list's order, headings included (row 1 first).
std::vector<Cardinal> LignesPairesElevesEnCommun();
bool EstEnTetePaire(Cardinal paire);
// The student records of a pair in the list's order.
std::vector<Cardinal> ElevesDeLaPaire(Cardinal paire);
// The pair's students still in both parts (as the user edits them).
Integer NombreElevesEncorePartages(Cardinal paire);
// "<title> : shared/students".
std::string TitreElevesDeLaPaire(Cardinal paire);

// --- the user's edits ---------------------------------------------------------------------

// Ticks or unticks a shared student (a student record of the pair) in the
// first or the second part, and the same student in every pair of the same
// class group that has that part; the pairs' states follow. False for a
// student of one part only.
bool BasculerAppartenanceEleve(Cardinal enregistrement, bool premierePartie);
// Asks for the pair's link or gives it up; refused with a message for two
// classes that would be linked without shared students or unlinked when
// they have none.
bool BasculerLienPaire(Cardinal paire);
// No pair left unsettled.
bool ValidationElevesEnCommunPossible();
// Applies the choices: the students taken out of the parts, then, for each
// linked pair, the second part withdrawn from the groups of the first, from
// the first part's courses that have it (or those courses unplaced when a
// placed course of the second part overlaps them), and the link made.
void ValiderElevesEnCommun(TBilanElevesEnCommun& bilan);

// --- the report ---------------------------------------------------------------------------

// The report's text and its option's text; "" when nothing changed.
std::string TexteConsequencesElevesEnCommun(const TBilanElevesEnCommun& bilan, std::string& option);
// Shows the report; with its option ticked, the courses of the record are
// extracted and the groups of the record become the only extracted groups.
void SignalerConsequencesElevesEnCommun(const TBilanElevesEnCommun& bilan);

// --- the links that follow the students ----------------------------------------------------

// Marks as having students in common each linked pair of parts (of every
// class whose links follow its students, then across classes when the
// base option is on) that shares students.
void MettreAJourLiensSelonEleves();
// Links (with the students mark) each pair of the class's parts that share
// students.
void CalculerLiensSelonElevesClasse(Cardinal classe);
// The same for the TD parts and classes of different classes.
void CalculerLiensSelonElevesEntreClasses();
// Fills ServicesLiensEleves with the two computations above.
void InstallerLiensSelonEleves();
