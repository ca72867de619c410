#include "containers/AssociationCardinalCardinal.h"

#include <gtest/gtest.h>

#include <vector>

TEST(AssociationCardinalCardinal, AffecterValeurContient) {
  TAssociationCardinalCardinal a;
  EXPECT_EQ(a.Valeur(7), 0u);  // absent: the default
  EXPECT_FALSE(a.Contient(7));
  a.Affecter(7, 70);
  a.Affecter(0xFFFFFFF0u, 1);  // keys compare unsigned
  a.Affecter(3, 30);
  a.Affecter(7, 71);           // replaced
  EXPECT_EQ(a.Valeur(7), 71u);
  EXPECT_TRUE(a.Contient(3));
  EXPECT_EQ(a.Nombre(), 3);
  a.Affecter(3, 0);  // the default value removes the key
  EXPECT_FALSE(a.Contient(3));
  EXPECT_EQ(a.Nombre(), 2);
  // Keys walked in ascending order, false at the end.
  std::vector<Cardinal> cles;
  Cardinal c;
  for (bool ok = a.PremiereCle(c); ok; ok = a.CleSuivante(c)) cles.push_back(c);
  EXPECT_EQ(cles, (std::vector<Cardinal>{7, 0xFFFFFFF0u}));
  EXPECT_TRUE(a.InvariantsRespectes());
}
