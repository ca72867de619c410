// The placement-preference page's criteria weights.
#include "viewmodel/settings/PoidsPlacement.h"

#include <gtest/gtest.h>

namespace poidsplacementtest {

TEST(PoidsPlacement, GapCriteriaAreStoredAsTheirOpposite) {
  TPoidsPlacement p = TParametresUtilisateur::PoidsPlacementParDefaut();
  EXPECT_EQ(PoidsAffiche(p, 1), 30);
  EXPECT_EQ(PoidsAffiche(p, 2), 10);   // stored -10
  ASSERT_TRUE(SaisirPoids(p, 2, "25"));
  EXPECT_EQ(p[2], -25);
  EXPECT_EQ(PoidsAffiche(p, 2), 25);
  // 9999 is taken although the range text says less; a word changes nothing.
  ASSERT_TRUE(SaisirPoids(p, 4, "9999 "));
  EXPECT_EQ(p[4], 9999);
  const TPoidsPlacement avant = p;
  EXPECT_FALSE(SaisirPoids(p, 1, "abc"));
  EXPECT_FALSE(SaisirPoids(p, 1, ""));
  EXPECT_EQ(p, avant);
}

}  // namespace poidsplacementtest
