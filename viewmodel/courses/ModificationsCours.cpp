/*
 * Answers two separate needs of the course commands: which state changes to offer, as a set of
 * bits computed from the arguments alone, and how to end a question, which depends on the current
 * treatment parameters and course card.
 */
#include "viewmodel/courses/ModificationsCours.h"

#include <exception>

#include "data/resources/ParametresTraitement.h"
#include "framework/Traduction.h"
#include "viewmodel/courses/DonneesFichesCours.h"

TypeEnsembleModificationsEtat ActionsEtatAutorisees(Byte etat, TypeEnsembleEtats fixes) {
  const auto M = ModificationEtat;
  switch (etat) {
    case EC_EnEchec: return M(MEC_Depositionner);
    case EC_Verrouille:
      // A state held in the fixed set loses only the Depositionner bit; unlocking stays offered. A
      // locked course gives 1 + 4 + 32 = 37, or 36 when its state is fixed.
      return Byte((EtatDansEnsemble(etat, fixes) ? 0 : M(MEC_Depositionner)) | M(MEC_Deverrouiller) |
                  M(MEC_VerrouillerSouple));
    case EC_Place: return Byte(M(MEC_Depositionner) | M(MEC_Verrouiller) | M(MEC_VerrouillerSouple));
    case EC_NonPlace: return M(MEC_RendreNonPlacable);
    case EC_NonPlacable: return M(MEC_RendrePlacable);
    case EC_VerrouilleSouple:
      return Byte((EtatDansEnsemble(etat, fixes) ? 0 : M(MEC_Depositionner)) | M(MEC_Verrouiller) |
                  M(MEC_Deverrouiller));
    default: return 0;
  }
}

void CompleterQuestionSemainesActives(std::string& question) {
  // Without treatment parameters, weeks 1 to 52 count as modifiable.
  const TypeDomaineHebdomadaire modifiables = ParametresTraitement() ? ParametresTraitement()->DomaineModifiable(true)
                                                                     : TypeDomaineHebdomadaire::Intervalle(1, 52);
  const DonneesFicheCours* k = DonneesFicheCoursCourante();
  if (!k || k->SemainesCours.InclusDans(modifiables)) {
    question += " ?";
    return;
  }
  // A translated text that does not take the number gives the question mark alone.
  try {
    // The number shown counts the modifiable weeks, not the weeks of the card's courses.
    question += " " + TraduireCleFormat("SupAffCoursSurLesSemainesActives", {TMethodesDomaine::NombreSemaines(modifiables)});
  } catch (const std::exception&) {
    question += " ?";
  }
}
