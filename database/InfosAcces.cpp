#include "database/InfosAcces.h"

#include <vector>

#include "database/ListeArticles.h"

TInfosAcces::~TInfosAcces() {
  std::vector<TCustomFiltreArticle*> filtres;
  for (Integer i = 0; i < NombreElements(); ++i) filtres.push_back(GetElementDuNieme(i).Filtre);
  Vider();
  for (TCustomFiltreArticle* f : filtres) delete f;
}
