/*
 * Registers the identifier parameter class by running the registration function from the
 * initialiser of a file-local constant.
 */
#include "database/Ident.h"

#include "framework/GestionnaireNomsDeClasse.h"

void InscrireParametreIdent() {
  InscrireClasse(TParametreIdent::StaticClass());
  InscrireTypeParametre(TParametreIdent::StaticClass(), "TypeIdent");
}

namespace {
const bool parametreIdentInscrit = [] {
  InscrireParametreIdent();
  return true;
}();
}  // namespace
