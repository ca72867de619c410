// Deleting a course whole: the checks that keep a user from deleting a
// course that is not theirs to delete, and the deletion of the course with
// every record of the course tables that points to it.
#include <vector>

#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupMemoCours.h"
#include "data/courses/SupProtectionCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/courses/SupResea.h"
#include "data/resources/PileTraitements.h"
#include "netlib/Droits.h"

namespace {

constexpr CodeCommandeModification CodeSuppressionCours = 0x80190300u;

TypeCours* C() { return TableCours(); }

// Judges the current course alone, so the caller must first make it current;
// CoursSupprimableParUtilisateur applies it to a parent and then to its sons.
bool CoursSupprimableSeul(TypeEnsembleEtats verrous) {
  if (EtatDansEnsemble(C()->Etat, verrous)) return false;
  if (!CoursModifiableParUtilisateur()) return false;
  return !AccesAuCoursProtege();
}

bool SupprimerSeul() {
  // Both numbers are taken first, because the steps below may leave another course in the buffer.
  const Cardinal cours = CoursCourant();
  const Cardinal memo = C()->Memo;
  if (EtatPlace(C()->Etat)) ActualiserCoursSurGrilles(cours, false);
  RetirerRelationsDuCoursCourant(false);
  SupprimerRelationsParenteDuCoursCourant();
  SupprimerRelationsDuCours(cours, TableIntervallesCours);
  SupprimerProtectionsCours(cours);
  SupprimerMemo(memo);
  // The course goes last, after its links, and is read again because the final call deletes
  // whatever course is current.
  return LireCours(cours) && SupprimerCoursCourantSansLiens();
}

}  // namespace

bool SupprimerCoursCourantSansLiens() { return C() && CoursCourant() != 0 && UniteCours.Supprimer(); }

bool CoursSupprimableParUtilisateur(TypeEnsembleEtats verrous) {
  if (!C() || CoursCourant() == 0) return false;
  if (ModeTravail == ModeConsultation || !DroitModifierCours()) return false;
  if (!CoursSupprimableSeul(verrous)) return false;
  if (C()->Genre != GC_Pere) return true;
  // The lambda answers true for a son that may not be deleted and the walk's answer is turned
  // round, so one such son refuses the whole parent.
  return !ParcourirCoursFils([verrous] { return !CoursSupprimableSeul(verrous); }, false);
}

bool SupprimerCoursCourantEntier(TypeEnsembleEtats verrous) {
  if (!CoursSupprimableParUtilisateur(verrous)) return false;
  TEmpilementTraitement traitement(CodeSuppressionCours);
  const Cardinal cours = CoursCourant();
  if (C()->Genre == GC_Pere) {
    // Sons go before the parent. Their list is made once, before the first deletion, and the
    // parent is read again because the loop may have moved the current course.
    for (Cardinal fils : CoursFils())
      if (!LireCours(fils) || !SupprimerSeul()) return false;
    if (!LireCours(cours)) return false;
  }
  return SupprimerSeul();
}
