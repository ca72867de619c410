// Resources and partitions written straight into the tables for the lists'
// tests: a resource with its listed line (a part's line under its class).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/courses/SupPartition.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"

namespace testsupport {

inline Cardinal CreerRessourceEssai(TGenreRessource genre, const std::string& nom, Integer effectif = 0,
                                    Integer partition = 0, Cardinal classe = 0) {
  InitialiserRessource(genre, effectif);
  EcrireChaineCourte(Ressources()->Nom, 30, nom);
  Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
  Ressources()->Partition = partition;
  EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
  const Cardinal numero = XiNumeroCourant(Ressources());
  EXPECT_TRUE(CreerRelation(classe != 0 ? classe : numero, numero)) << nom;
  return numero;
}

// A partition of the class; answers its number.
inline Integer PartitionEssai(const std::string& nom, Cardinal classe) {
  EXPECT_TRUE(CreerPartition(nom, classe)) << nom;
  return TablePartitions()->Numero;
}

}  // namespace testsupport
