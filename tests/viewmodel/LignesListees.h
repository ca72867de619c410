// The sort tests read a resource list back as its screen reads it: the
// listed relation lines of a kind in the order of their keys.
#pragma once

#include <string>
#include <vector>

#include "data/resources/SupRelationsRessources.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/SupTriListes.h"

namespace testsupport {

// The name of each listed line's resource 2, in the lists' order.
inline std::vector<std::string> LignesListees(Byte genre) {
  std::vector<std::string> noms;
  TFicheRelationRessource cle{};
  cle.Listee = 1;
  cle.Genre1 = genre;
  cle.CleA = cle.CleB = cle.CleC = CleTriDebut - 1;
  TypeParcoursXi parcours;
  XiDebutParcours(parcours, RelationsRessources(), IndexRelationsRessources::ListeeCles, &cle);
  TFicheRelationRessource ligne{};
  while (XiParcoursSuivant(parcours, &ligne) && ligne.Listee == 1 && ligne.Genre1 == genre)
    noms.push_back(LireChaineCourte(ligne.Nom2, 30));
  return noms;
}

}  // namespace testsupport
