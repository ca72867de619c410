#include "viewmodel/courses/ModificationsCours.h"

TypeEnsembleModificationsEtat ActionsEtatAutorisees(Byte etat, TypeEnsembleEtats fixes) {
  const auto M = ModificationEtat;
  switch (etat) {
    case EC_EnEchec: return M(MEC_Depositionner);
    case EC_Verrouille:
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
