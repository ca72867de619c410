#include "ui/skin/OngletsGeometrie.h"

#include <gtest/gtest.h>

TEST(OngletsGeometrie, NoTabNarrowerThan40) {
  EXPECT_EQ(LargeurOnglet(0, 10, 13), 40);
  EXPECT_EQ(LargeurOnglet(17, 10, 13), 40);
  EXPECT_EQ(LargeurOnglet(18, 10, 13), 41);
  EXPECT_EQ(LargeurOnglet(52, 10, 13), 75);
}

TEST(OngletsGeometrie, CaptionModeTable) {
  // 8 + 100 + 95 + 95 = 298 with an overlap of 5.
  const std::vector<Integer> longs{100, 100, 100}, courts{40, 40, 40};
  EXPECT_EQ(ChoisirModeLibelle(longs, courts, 5, 299), 0);
  EXPECT_EQ(ChoisirModeLibelle(longs, courts, 5, 298), 1);
  // Short captions are used even when they do not fit either.
  EXPECT_EQ(ChoisirModeLibelle(longs, courts, 5, 50), 1);
}

TEST(OngletsGeometrie, TabsReadInCollectionOrderEachOverlappingItsNeighbour) {
  // List order: index 0 is the last object's tab.
  const std::vector<Integer> l{60, 50, 40};
  EXPECT_EQ(PositionsOnglets(l, 5, false, 400), (std::vector<Integer>{88, 43, 8}));
  EXPECT_EQ(PositionsOnglets(l, 5, true, 400), (std::vector<Integer>{332, 287, 252}));
}

TEST(OngletsGeometrie, TransparentCornerIsOutsideTheTab) {
  // 80 x 20, radius 13: the rounded right edge.
  EXPECT_TRUE(PointDansOngletArrondi(5, 5, 80, 20, 13));
  EXPECT_TRUE(PointDansOngletArrondi(66, 19, 80, 20, 13));
  EXPECT_FALSE(PointDansOngletArrondi(79, 0, 80, 20, 13));
  EXPECT_FALSE(PointDansOngletArrondi(80, 10, 80, 20, 13));
  // Work-group tabs: only the top right corner is rounded.
  EXPECT_FALSE(PointDansOngletCoin(79, 0, 80, 21, 5));
  EXPECT_TRUE(PointDansOngletCoin(79, 15, 80, 21, 5));
  EXPECT_TRUE(PointDansOngletCoin(0, 0, 80, 21, 5));
}

TEST(OngletsGeometrie, HoverMenuDropsOnTheSixteenthTick) {
  TSurvolOnglet s;
  s.Entrer();
  Cardinal t = 10000;
  for (int i = 1; i <= 15; ++i) EXPECT_FALSE(s.Tic(t += 100)) << i;
  EXPECT_TRUE(s.Tic(t += 100));
}

TEST(OngletsGeometrie, HoverMenuDropsAtOnceSoonAfterAnotherClosed) {
  TSurvolOnglet s;
  s.Fermeture(20000);
  s.Entrer();
  EXPECT_TRUE(s.Tic(20100));
  EXPECT_TRUE(s.Tic(21499));
  // 1.5 s after the close the hover must last again.
  s.Entrer();
  EXPECT_FALSE(s.Tic(21500));
}

TEST(OngletsGeometrie, WorkGroupTabWidths) {
  // Active enabled with 2 displays: room for the buttons.
  EXPECT_EQ(LargeurOngletGroupe(60, true, 2, 5, 6), 60 + 36 + 30);
  EXPECT_EQ(LargeurOngletGroupe(60, true, 0, 5, 6), 60);
  // Others: at least radius + 2 margins + 7 per display - 2.
  EXPECT_EQ(LargeurOngletGroupe(40, false, 6, 5, 6), 57);
  EXPECT_EQ(LargeurOngletGroupe(60, false, 2, 5, 6), 60);
}

TEST(OngletsGeometrie, DisplayButtonsFollowTheCaption) {
  EXPECT_EQ(PositionsBoutonsAffichage(100, 50, {16, 16, 20}), (std::vector<Integer>{160, 186, 212}));
}
