#include "viewmodel/grid/DefilementGrille.h"

#include <gtest/gtest.h>

TEST(DefilementGrille, BarMovesSnapToWholeCells) {
  // Column width and small step 40, content scrolled to 80.
  struct Cas {
    Integer ancienne, position;
    TChangementBarre attendu;
  } cas[] = {
      {80, 100, {false, -1}},  // the same cell: the content stays
      {80, 130, {true, 120}},  // the bar corrected to 120
      {80, 160, {true, -1}},   // already on a cell
      {80, 79, {true, 40}},
      {80, 0, {true, -1}},
  };
  for (const Cas& c : cas) EXPECT_EQ(ChangementBarreGrille(c.ancienne, c.position, 40), c.attendu) << c.position;
  // 130 shows column 3 first.
  EXPECT_EQ(120 / 40, 3);
}

TEST(DefilementGrille, EndOfMoveReturnsToTheCellStart) {
  EXPECT_EQ(FinDeplacementBarre(100, 40), 80);
  EXPECT_EQ(FinDeplacementBarre(120, 40), 120);
  EXPECT_EQ(FinDeplacementBarre(39, 40), 0);
  EXPECT_EQ(FinDeplacementBarre(55, 0), 55);
}
