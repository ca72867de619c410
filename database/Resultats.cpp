#include "database/Resultats.h"

TRattacherErreurHook RattacherErreurHook;
TResultatEnObjetHook ResultatEnObjetHook;

void RattacherErreur(TResultat* erreur, TResultat*& parent, const std::string& message) {
  if (!erreur) return;
  if (RattacherErreurHook) {
    RattacherErreurHook(erreur, parent, message);
    return;
  }
  if (!parent) parent = erreur;
}

TObject* ResultatEnObjet(TResultat* resultat) {
  if (!resultat || !ResultatEnObjetHook) return nullptr;
  return ResultatEnObjetHook(resultat);
}
