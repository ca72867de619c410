#include "ui/skin/DefilementListe.h"

#include <gtest/gtest.h>

namespace {
// One fixed column of 30, then 50, 60, 70, lines of 1.
const std::vector<Integer> largeurs{30, 50, 60, 70};
}  // namespace

TEST(DefilementListe, ExtentsSkipFixedCellsAndTheLastLine) {
  EXPECT_EQ(LongueurDefilable(largeurs, 1, 1), 50 + 1 + 60 + 1 + 70);
  EXPECT_EQ(LongueurDefilable(largeurs, 4, 1), 0);
  EXPECT_EQ(LongueurVisible(300, largeurs, 1, 1), 269);
  EXPECT_EQ(LongueurVisible(20, largeurs, 1, 1), 0);
}

TEST(DefilementListe, AllColumnsFitDisablesTheBarAndSendNothing) {
  TPlageBarre p = PlageBarre(LongueurDefilable(largeurs, 1, 1), LongueurVisible(300, largeurs, 1, 1));
  EXPECT_EQ(p, (TPlageBarre{182, 182, false}));
  for (Integer code = 0; code <= 3; ++code) {
    Integer envoyee = -1;
    EXPECT_FALSE(PositionAEnvoyer(p, 1, code, false, envoyee)) << code;
  }
  // An empty list still has a range of 1.
  EXPECT_EQ(PlageBarre(0, 0), (TPlageBarre{1, 1, false}));
}

TEST(DefilementListe, ClicksTable) {
  const TPlageBarre p = PlageBarre(182, 100);
  ASSERT_TRUE(p.Active);
  struct Cas {
    Integer position, code;
    bool parPixels;
    bool envoie;
    Integer envoyee;
  } cas[] = {
      {1, 1, false, true, 400},
      {41, 3, false, true, 16384},
      // Thumb at the end (83 = 182 - 100 + 1): only a line up is sent.
      {83, 1, false, false, 0},
      {83, 3, false, false, 0},
      {83, 2, false, false, 0},
      {83, 0, false, true, 32767},
      // Scrolling by pixels sends the raw position.
      {40, 1, true, true, 40},
  };
  for (const Cas& c : cas) {
    Integer envoyee = -1;
    EXPECT_EQ(PositionAEnvoyer(p, c.position, c.code, c.parPixels, envoyee), c.envoie) << c.position << " " << c.code;
    EXPECT_EQ(envoyee, c.envoyee) << c.position << " " << c.code;
  }
}

TEST(DefilementListe, ThumbPositionToFirstColumnAndBack) {
  const TPlageBarre p = PlageBarre(182, 100);
  struct Cas {
    Integer position, colonne;
  } cas[] = {{1, 1}, {52, 1}, {53, 2}, {113, 2}, {82, 2},
             // At the end the walk keeps the column it stopped after.
             {83, 3}};
  for (const Cas& c : cas) EXPECT_EQ(CelluleDePosition(largeurs, 1, 1, p, c.position), c.colonne) << c.position;
  EXPECT_EQ(PositionDeCellule(largeurs, 1, 1, 1), 1);
  EXPECT_EQ(PositionDeCellule(largeurs, 1, 1, 2), 52);
  EXPECT_EQ(PositionDeCellule(largeurs, 1, 1, 3), 113);
}
