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
//
// What the course list's cells show, without Qt: the durations over the period
// and the year, the shared rule of a family's values, the title's counts, and
// the deletion: each selected course is judged when the deletion runs (the
// right to delete courses, or the user's own course; a child by its parent),
// never the course that happens to be current. What an edit of a cell does is
// in EditionCellulesCours.h.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "containers/TableIndices.h"
#include "platform/Types.h"

// The course list's control gets its row count (through
// ServicesListesGrille; nothing when the course list is not shown).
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
// A weighting record's coefficient as a short number ("1", "1,5"); "" for
// none.
std::string TexteCoefficientPonderation(Cardinal ponderation);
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

// --- rows and cells -----------------------------------------------------------------------

// Row n (from 1) is the course at position n of the course index 3: it
// becomes current (false past the end); the next row is the next position.
bool AccederLigneCours(Integer ligne);
bool LigneCoursSuivante();
// The course of a row, 0 past the end; the row of a course, 0 when it is
// not shown (the current course kept).
Cardinal CoursDeLigne(Integer ligne);
Integer LigneDeCours(Cardinal cours);
Integer NombreLignesListeCours();
// The list saves and restores the course table's position around painting.
void SauverPointeursListeCours();
void RestaurerPointeursListeCours();
Cardinal CoursCourantListe();
bool CoursCourantEstPere();
bool CoursCourantEstFils();

// How a data cell of the current course is drawn: the list's painter
// reads this and paints it (selected rows keep the list's colours).
enum class AlignementCellule : Byte { Gauche, Centre, Droite };
struct TypeCelluleCours {
  std::string Texte;
  // The text in fewer letters, drawn when Texte does not fit the cell (empty:
  // none); a text that still does not fit ends with "...".
  std::string TexteCourt;
  AlignementCellule Alignement = AlignementCellule::Gauche;
  Integer CouleurTexte = 0;   // by placement state
  bool Italique = false, Gras = false, Souligne = false;
  bool FondLigne = false;     // the list's line colour behind (unless selected)
  bool Gris = false;          // a child outside the working weeks
  Integer Retrait = 0;        // pixels before the text (a child's indent)
  Integer MargeH = 3, MargeV = 2;
  Integer Fond = -1;          // a fill of its own (-1: none)
  Integer FondRaccourci = 0;  // pixels the fill stops above the bottom
  Integer Bande = -1;         // the grouping band's colour (-1: none)
  Integer Carre = -1;         // the colour of the square before the text (-1: none)
  std::string Image;          // a named picture, centred (or at the left with Texte)
  std::string ImageDessus;    // drawn over Image
  bool MarqueCapacite = false;     // a red "<" at the left: headcount above the rooms
  bool SalleInaccessible = false;  // a red point at the right edge
};
// `triRegroupement`: the list is sorted on its grouping column first.
TypeCelluleCours CelluleCours(Byte colonne, bool triRegroupement);
// The hint of a cell: the memo, the failure reason, the dates.
std::string BulleCelluleCours(Byte colonne);
// The pointer over a place cell is the hand when the course is placed and
// not a parent.
bool MainSurCellulePlace();

// What the frame reads of the rights, the base and the user: deletion is
// offered outside consultation to a user who may delete or change courses
// (the check of each course comes when the deletion runs); the teachers
// column needs the right to consult courses.
bool SuppressionOfferteListeCours();
bool ModificationOfferteListeCours();
bool ProfesseursVisiblesListeCours();
bool SitesUtilisesListeCours();
bool GestionCFAListeCours();
bool ElevesGeresListeCours();
Byte ModeCouleurListeCours();
// The set becomes the course selection (the working weeks).
void SelectionnerCoursListe(const TypeTableIndices& cours);
// A course's kind (0 parent, 1 child, 2 simple), its parent (a child's)
// and its children (a parent's), the current course kept.
struct TypeFamilleCours {
  Byte Genre = 2;
  Cardinal Pere = 0;
  std::vector<Cardinal> Fils;
};
TypeFamilleCours FamilleDeCours(Cardinal cours);
// The first course of the set becomes current, or its parent when it is a
// child whose parent is in the set.
void RendreCourantPremierCours(const TypeTableIndices& cours);
