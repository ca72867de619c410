/*
 * Gives the duration parameter its trace text and registers its class and type name from a static
 * initialiser.
 */
#include "framework/ParametreDuree.h"

std::string TMethodesParametreDuree::Texte(const Valeur& v) {
  std::string texte;
  TFormateurDureePourDebogage().DureeEnTexte(v, texte);
  return texte;
}

void InscrireParametreDuree() {
  InscrireClasse(TParametreDuree::StaticClass());
  InscrireTypeParametre(TParametreDuree::StaticClass(), "TypeDureeStockee");
}

namespace {
[[maybe_unused]] const bool dureeInscrite = (InscrireParametreDuree(), true);
}
