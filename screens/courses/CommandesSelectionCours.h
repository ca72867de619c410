// The course commands over the selection or the extracted courses: each
// reads the courses to treat, leaves out those that may not be treated
// (protected courses, states that refuse the change: the checks of
// data/courses/CommandesCours.h, whose operations refuse again in
// consultation mode and without the right to modify courses), runs the data
// operation, reports, sorts the course list again when it is sorted on the
// changed column, and ends through TerminerTraitementCours. A silent command
// (driven by the course list) asks nothing and reopens no card. Each
// answers whether something changed. Qt-free.
//
//   DeverrouillerSelectionOuExtraits(true, false, EnsembleEtats({EC_Verrouille}));
#pragma once

#include <string>

#include "containers/TableIndices.h"
#include "data/courses/TypeCours.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"
#include "viewmodel/courses/ModificationsCours.h"

// Sorts the course list again on its keys of `aFaire` (TriCoursCle1,
// TriCoursCle2). Default: TrierListeCours (viewmodel/lists/TriCours.h).
extern THook<void(Byte aFaire)> TrierListeCoursHook;
// The keys of the course list sorted on one of the columns (the first key
// only when both are, unless `chaqueCle`).
Byte ClesTriSurColonnes(std::initializer_list<Byte> colonnes, bool chaqueCle);

// --- state changes ------------------------------------------------------------------------

// Over a set (a parent stands for its children); `etats` limits lock,
// soft-lock and unlock to courses in those states (0: any).
bool ModifierEtatCours(TypeModificationEtatCours m, bool silencieux, const TypeTableIndices& cours,
                       TypeEnsembleEtats etats = 0);
// The same over the selection (true) or the extracted courses, after the
// confirmation unless silent; the card reopened and the display refreshed.
bool ModifierEtatSelectionOuExtraits(TypeModificationEtatCours m, bool selection, bool silencieux,
                                     TypeEnsembleEtats etats = 0);
inline bool DepositionnerSelectionOuExtraits(bool selection, bool silencieux) {
  return ModifierEtatSelectionOuExtraits(MEC_Depositionner, selection, silencieux);
}
inline bool VerrouillerSelectionOuExtraits(bool selection, bool silencieux, TypeEnsembleEtats etats) {
  return ModifierEtatSelectionOuExtraits(MEC_Verrouiller, selection, silencieux, etats);
}
inline bool VerrouillerSoupleSelectionOuExtraits(bool selection, bool silencieux, TypeEnsembleEtats etats) {
  return ModifierEtatSelectionOuExtraits(MEC_VerrouillerSouple, selection, silencieux, etats);
}
inline bool DeverrouillerSelectionOuExtraits(bool selection, bool silencieux, TypeEnsembleEtats etats) {
  return ModifierEtatSelectionOuExtraits(MEC_Deverrouiller, selection, silencieux, etats);
}
inline bool RendreNonPlacableSelectionOuExtraits(bool selection, bool silencieux) {
  return ModifierEtatSelectionOuExtraits(MEC_RendreNonPlacable, selection, silencieux);
}
inline bool RendrePlacableSelectionOuExtraits(bool selection, bool silencieux) {
  return ModifierEtatSelectionOuExtraits(MEC_RendrePlacable, selection, silencieux);
}
// The unplace question for the courses: the locked ones counted.
std::string QuestionDepositionnement(const TypeTableIndices& cours, const std::string& cible);

// --- deletion -----------------------------------------------------------------------------

// A single locked course is refused before any question; otherwise, after
// the question unless silent, the courses are deleted over weeks 1 to 52
// less the base's locked weeks.
bool SupprimerCoursSelectionnesOuExtraits(bool selection, bool silencieux);
bool SupprimerEnsembleCours(bool silencieux, const TypeTableIndices& cours, const TypeDomaineHebdomadaire& semaines);

// --- properties ---------------------------------------------------------------------------

// Gives the value (a record number) or the memo text to the courses of the
// set not protected against the user, over the modifiable weeks.
bool ModifierProprieteCours(TypeProprieteCours p, const TypeTableIndices& cours, Cardinal valeur,
                            const std::string& texte = "");
inline bool ModifierPonderationCours(const TypeTableIndices& cours, Cardinal ponderation) {
  return ModifierProprieteCours(PC_Ponderation, cours, ponderation);
}
// The headcount of each course not protected against the user.
bool ModifierEffectifCours(const TypeTableIndices& cours, Integer effectif);
// The grouping (0: none) of the selection's courses; protected courses are
// reported and left out.
bool ModifierGroupementCours(const TypeTableIndices& cours, Cardinal regroupement);

// --- duration -----------------------------------------------------------------------------

// The duration (in places) of the courses of the set (a parent: its
// children) with a modifiable week, each accepted by its check (whole, or
// for part of its weeks); in grid mode (a block resized on a grid) the
// selection is not ended through TerminerTraitementCours.
bool ModifierDureeCours(bool silencieux, bool modeGrille, const TypeTableIndices& cours, bool limite, Cardinal duree);

// --- duplication --------------------------------------------------------------------------

// The courses of the set that may be copied (some of their weeks, placed
// weeks for a placed course, modifiable, and the right to create courses),
// after the question; the copies, extracted, become the selection.
bool DupliquerEnsembleCours(const TypeTableIndices& cours);
bool DupliquerSelectionCours();

// Fills the hooks through which the lists and grids run the deletion, and
// those through which the course list's cells and selection commands run
// the commands over the selection (ServicesCommandesListeCours).
void InstallerCommandesSelectionCours();
void DesinstallerCommandesSelectionCours();
