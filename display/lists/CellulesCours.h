// What the cells of the course list show, apart from how they are drawn:
// the durations over the period and the year, the rule by which a family
// shows a value once (on the parent when its children agree, on each child
// otherwise), the row's text colour, the texts of the duration, headcount,
// date and failure cells, the row counts of the title, and who may delete
// which courses. Every routine reads the current course (the row the list
// made current) and keeps the course table where it was. Qt-free.
//
//   if (ValeurMontree(TableCours()->Genre, ValeurPartageeCours(colonne_cours::Duree)))
//     texte = TexteDureeCours();
#pragma once

#include <array>
#include <string>

#include "containers/TableIndices.h"
#include "platform/Types.h"

// A set of course record numbers released at the end of its scope.
struct TSelectionCoursLocale : TypeTableIndices {
  TSelectionCoursLocale() = default;
  ~TSelectionCoursLocale() { TableIndLiberer(*this); }
  TSelectionCoursLocale(const TSelectionCoursLocale&) = delete;
  TSelectionCoursLocale& operator=(const TSelectionCoursLocale&) = delete;
};

// The list frame gives the course list its row count (defined with the
// frame; nothing when the course list is not shown).
void DonnerNombreLignesListeCours(Integer nombre);

// In half-places (the unit TexteHeure reads): twice the duration times the
// placed weeks within the user's working weeks (a parent: the sum over its
// children; 0 when the course's weeks miss the working weeks or it is not
// placed), and twice the duration times the number of weeks (a parent:
// the sum over its children).
Int64 DureePlaceeSurPeriodeCours();
Int64 DureeAnnuelleCours();

// The text colour of a row by placement state: failed red, not placed
// blue, not placeable grey, the placed states black.
extern const std::array<Integer, 6> CouleursEtatCours;
Integer CouleurEtatCours(Byte etat);

// Whether the family shares the value of a column (the course key table's
// number: duration, typology, memo, weightings, headcount, computed
// headcount, site): every child of the parent has the parent's value, or
// the parent's family flags say they cannot differ.
bool ValeurPartageeCours(Byte colonne);
// The shared rule: a parent shows the value only when shared, a child only
// when not, a simple course always.
bool ValeurMontree(Byte genre, bool partagee);

// Cell texts of the current course.
std::string TexteDureeCours();
std::string TexteEffectifListeCours();           // "-" for 0
std::string TexteEffectifCalculeListeCours();    // "-" for 0
// Nothing before 1995-01-01; the time alone for a change made today,
// else the date and the time.
std::string TexteDateModificationCours();
// The first line of the memo, and whether more lines follow.
std::string PremiereLigneMemoCours(bool& suite);
// Why the placement failed (the state column's hint): empty unless the
// course failed with a reason.
std::string TexteRaisonEchecCours();

// Counts of the title: courses with the display flag (A), with the display
// and period flags (B), with all three (C, the rows).
struct TypeComptesListeCours {
  Integer Affiches = 0, DansPeriode = 0, Lignes = 0;
};
TypeComptesListeCours CompterListeCours();
// The title and the extraction caption of those counts.
std::string TitreListeCours(const TypeComptesListeCours& comptes);
std::string LibelleExtractionListeCours(const TypeComptesListeCours& comptes);
// The courses of a set that are not children.
Integer NombreCoursNonFils(const TypeTableIndices& cours);

// Whether the connected user may delete this course: the right to delete
// courses, or the course (a child: its parent) is the user's own. Asked of
// each course when the deletion runs, never of the course that happens to
// be current.
bool CoursSupprimableParConnecte(Cardinal cours);
// Splits a selection into the courses the user may delete and the others
// (both emptied first; the caller releases them).
void TrierCoursSupprimables(const TypeTableIndices& selection, TypeTableIndices& permis, TypeTableIndices& refuses);
// The deletion of the list: the courses the user may not delete are left
// out (and told about); the others become the course selection and go to
// the deletion of the course screens. Answers how many were handed on.
Integer SupprimerCoursListe(const TypeTableIndices& selection);

// The editing checks of the cells, in the order the routines use them;
// each tells its refusal only with `signaler`. True: the edit may go on.
bool VerifierCoursFils(bool signaler);
bool VerifierCoursVerrouille(bool signaler);
bool VerifierCoursProtege(bool signaler);
