// Week sets gathered per key: each addition unites.
#include "containers/AssociationCardinalDomaine.h"

#include <gtest/gtest.h>

namespace association_cardinal_domaine_test {

// Weeks 1 to 2 and 2 to 4 share week 2, so key 9 must read as the single interval 1 to 4; a
// replacement would have left 2 to 4.
TEST(AssociationCardinalDomaine, AdditionsUniteAndKeysWalkInOrder) {
  TAssociationCardinalDomaine a;
  a.Ajouter(9, TypeDomaineHebdomadaire::Intervalle(1, 2));
  a.Ajouter(3, TypeDomaineHebdomadaire::Intervalle(5, 5));
  a.Ajouter(9, TypeDomaineHebdomadaire::Intervalle(2, 4));
  a.Ajouter(4, TypeDomaineHebdomadaire{});  // no week: no key
  EXPECT_EQ(a.Semaines(9), TypeDomaineHebdomadaire::Intervalle(1, 4));
  EXPECT_TRUE(a.Semaines(4).EstVide());
  EXPECT_FALSE(a.Existe(4));
  // Key 9 went in before key 3, so meeting 3 first shows that the walk follows key order.
  Cardinal cle = 0;
  ASSERT_TRUE(a.PremiereCle(cle));
  EXPECT_EQ(cle, 3u);
  ASSERT_TRUE(a.CleSuivante(cle));
  EXPECT_EQ(cle, 9u);
  EXPECT_FALSE(a.CleSuivante(cle));
}

}  // namespace association_cardinal_domaine_test
