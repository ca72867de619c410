// What an in-place edit of a course list cell does, apart from the dialogs
// it opens: the checks of each column in their order (a child course, a
// soft-locked course, a protected course: each refusal told with its
// message), the values the entries start from, the values given to the
// edited course or to the selection, the questions of the selection
// commands and what follows a change (the base marked modified, the list
// sorted again when the column changed is one of its two criteria, the
// selection selected again). Every routine reads the current course (the
// row the list made current) and keeps the course table where it was.
// Qt-free: the dialogs are the widget side's (display/lists/FicheListeCours.h)
// and the course commands the course screens'.
//
//   if (!VerifierEditionCours(colonne_cours::Duree)) return;   // refused, told
//   ... the duration pick list and the command on the selection ...
//   ApresEditionListeCours(colonne_cours::Duree);
#pragma once

#include <string>

#include "containers/TableIndices.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"

// --- checks -------------------------------------------------------------------------------

// The checks of the cells, each telling its refusal only with `signaler`
// (an information message). True: the edit may go on. A child course is
// edited through its parent; a course in one of the user's soft-locked
// states must be unlocked first; a protected course names its owner.
bool VerifierCoursFils(bool signaler);
bool VerifierCoursVerrouille(bool signaler);
bool VerifierCoursProtege(bool signaler);

// The checks the in-place edit of a column runs on the current course, in
// the column's order (the refusals told); true: the edit may go on. A
// column without editing answers false. In consultation mode only the
// place column goes on (its dialog only shows); its cell opens nothing for
// a simple or child course that is not placed.
bool VerifierEditionCours(Byte colonne);

// --- the selection ------------------------------------------------------------------------

// The courses a cell or a command gives its value to: the course
// selection (with `sinonCourant`, the edited course alone when it is
// empty); with `filsAuLieuDesPeres` each parent replaced by its children.
// The set is emptied first.
void CoursDeLaSelection(TypeTableIndices& cours, bool filsAuLieuDesPeres, bool sinonCourant);
// The course selection selected again (the course card loaded with it).
void ReselectionnerCoursListe();
// After a change made from a cell or a selection command: the base marked
// modified, the list sorted first when the column is one of its two screen
// criteria (that criterion pending), then with `reselectionner` the
// selection selected again.
void ApresEditionListeCours(Byte colonne, bool reselectionner = false);

// --- cells --------------------------------------------------------------------------------

// The grouping: the current course's grouping name (empty for none); the
// question (with a name, the grouping given; else taken off), asked while
// the user keeps the confirmation messages; the grouping of that name
// (found, else created) given to the current course's family, none for an
// empty name. Whether the family changed.
std::string NomRegroupementCoursListe();
bool ConfirmerRegroupementCours(const std::string& nom);
bool TrouverOuCreerRegroupement(const std::string& nom, Cardinal& regroupement);
bool ModifierRegroupementListeCours(const std::string& nom);

// The headcount: the current course's entered headcount, and a new one
// given to it (a parent: with its children).
Integer EffectifCoursListe();
bool ModifierEffectifListeCours(Integer effectif);

// The subject: where its pick list opens for a list on the screen (200 x
// 500 pixels, 50 below the list's top, centred on it); the subject chosen
// in it (0: none); the subject given to the parent courses of a set over
// the modifiable weeks (nothing in consultation, without the right to
// modify courses or for a subject that does not exist), and how many
// changed.
TRect PlaceChoixMatiereListeCours(const TRect& liste);
Cardinal ChoisirMatiereCoursListe(const TRect& place);
Integer ModifierMatiereCoursPeresListe(const TypeTableIndices& cours, Cardinal matiere);

// The owner: the protection dialog is read-only unless the connected user
// administers the base or owns the current course.
bool ProtectionModifiableCoursListe();

// The memo entry's start text and caption: empty when the family's
// children may differ in memo and all of them are selected, the caption
// telling when their memos differ.
void PreparerMemoListeCours(const TypeTableIndices& selection, std::string& texte, std::string& libelle);

// --- pick lists and the values given to the selection --------------------------------------

// The rows of the typology and weighting pick lists: the records in their
// index 1 order (row from 1), their count and each row's text and colour.
Integer NombreChoixColonneCours(Byte colonne);
std::string TexteChoixColonneCours(Byte colonne, Integer ligne, Integer* couleur = nullptr);
Cardinal ValeurChoixColonneCours(Byte colonne, Integer ligne);
// The value given to the courses of a set not protected against the user
// (a parent stands for its children) over the weeks that may be modified:
// a typology, a weighting, a T2 weighting or a site (0: none); whether a
// course changed.
bool AppliquerValeurSelectionCours(Byte colonne, const TypeTableIndices& selection, Cardinal valeur);
// The headcount given to each course of a set not protected against the user.
bool AppliquerEffectifSelectionCours(const TypeTableIndices& selection, Integer effectif);
// The memo (trimmed) given to the courses of a set not protected against
// the user (parents stand for their children) over the weeks that may be
// modified; whether something changed.
bool ModifierMemoSelectionCours(const TypeTableIndices& selection, const std::string& texte);
// The yes/no question of a selection command: the key's text followed,
// with `semaines`, by the weeks remark of the course commands; true on yes.
bool ConfirmerCommandeSelectionCours(const std::string& cle, bool semaines);
