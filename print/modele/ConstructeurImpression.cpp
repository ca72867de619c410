/*
 * Does the page arithmetic for a builder that appends rows: pages follow from the row count and
 * LignesParPage, where 0 means no paging.
 */
#include "print/modele/ConstructeurImpression.h"

#include <memory>

Cardinal TConstructeurImpression::LigneDansPage() const {
  return LignesParPage == 0 ? 0 : NombreLignes() % LignesParPage;
}

void TConstructeurImpression::CompleterPage() {
  while (LigneDansPage() != 0) AjouterLignesVides(1);
}

Cardinal TConstructeurImpression::NumeroPage(Cardinal ligne) const {
  if (ligne == 0 || LignesParPage == 0) return 0;
  return (ligne - 1) / LignesParPage + 1;
}

// With 40 rows per page and 37 used, n = 3 stays and n = 4 moves to the next page. At the start of
// a page it returns true without adding rows.
bool TConstructeurImpression::GarderEnsemble(Cardinal n) {
  if (n > LignesParPage) return false;
  const Cardinal d = LigneDansPage();
  if (d != 0 && n + d <= LignesParPage) return false;
  CompleterPage();
  return true;
}

void TConstructeurImpression::NoterPagesRessource(Cardinal ressource, Cardinal pageAvant) {
  const Cardinal derniere = NumeroPage(NombreLignes());
  if (derniere <= pageAvant) return;
  auto pages = std::make_unique<std::vector<Cardinal>>();
  // With pageAvant 2 and the last row on page 4, pages 3 and 4 are recorded.
  for (Cardinal p = pageAvant + 1; p <= derniere; ++p) pages->push_back(p);
  PagesParRessource.Definir(ressource, std::move(pages));
}
