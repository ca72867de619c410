#include "viewmodel/grid/LignesAffichage.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/resources/Sites.h"

namespace {

class LignesAffichageTest : public ::testing::Test {
 protected:
  void SetUp() override { LignesAffichageParDefaut(); }
  void TearDown() override { LibererTableLignesAffichage(); }

  // The kind's line types in order, as a block walks them.
  static std::vector<Integer> Parcours(Byte genre) {
    std::vector<Integer> types;
    if (!AllerPremiereLigneAffichage(genre)) return types;
    do {
      const TypeLigneAffichage* l = LigneAffichageCourante();
      if (!l || l->Genre != genre) break;
      types.push_back(l->TypeLigne);
    } while (LigneAffichageSuivante());
    return types;
  }
};

TEST_F(LignesAffichageTest, DefaultLinesPerKind) {
  struct Cas {
    Byte genre;
    std::vector<Byte> types;
  };
  const Cas cas[] = {{0, {0, 2, 3, 7, 4, 5, 6}},
                     {1, {2, 0, 1, 3, 7, 4, 5, 6}},
                     {2, {2, 0, 1, 3, 7, 4, 5, 6}},
                     {5, {0, 1, 2, 7, 4, 5, 6}}};
  Integer total = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.genre);
    for (std::size_t i = 0; i < c.types.size(); ++i) {
      ASSERT_TRUE(ChercherLigneAffichage(c.genre, Integer(i) + 1));
      EXPECT_EQ(LigneAffichageCourante()->TypeLigne, c.types[i]);
      EXPECT_TRUE(LigneAffichageCourante()->Affichee);
    }
    total += Integer(c.types.size());
  }
  EXPECT_EQ(TableLignesAffichage()->Nombre(), total);
  // No teachers line on a teacher grid, no rooms line on a room grid, no lines for parts.
  EXPECT_EQ(TableLignesAffichage()->Ligne(0, LA_Professeurs), nullptr);
  EXPECT_EQ(TableLignesAffichage()->Ligne(5, LA_Salles), nullptr);
  EXPECT_FALSE(ChercherLigneAffichage(3, 1));
}

TEST_F(LignesAffichageTest, WalkSkipsTheSiteLineWithoutSites) {
  ASSERT_FALSE(SitesInstance()->SitesUtilises());
  EXPECT_EQ(Parcours(0), (std::vector<Integer>{0, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Parcours(5), (std::vector<Integer>{0, 1, 2, 4, 5, 6}));
  // A kind with no line positions on the next kind's first line.
  ASSERT_TRUE(AllerPremiereLigneAffichage(3));
  EXPECT_EQ(LigneAffichageCourante()->Genre, 5);
  // A hidden site line first in its kind is skipped at once.
  CreerTableLignesAffichage();
  ASSERT_TRUE(TableLignesAffichage()->Inserer({1, LA_Site, true, 1}));
  ASSERT_TRUE(TableLignesAffichage()->Inserer({1, LA_Matiere, true, 2}));
  EXPECT_EQ(Parcours(1), (std::vector<Integer>{0}));
}

TEST_F(LignesAffichageTest, KeyOneIsUnique) {
  EXPECT_FALSE(TableLignesAffichage()->Inserer({0, LA_Matiere, false, 9}));
  EXPECT_TRUE(TableLignesAffichage()->Ligne(0, LA_Matiere)->Affichee);
}

TEST_F(LignesAffichageTest, EightByteRecords) {
  Byte octets[TailleLigneAffichage];
  EncoderLigneAffichage({2, LA_Typologie, true, 0x01020304}, octets);
  EXPECT_EQ(std::vector<Byte>(octets, octets + 8), (std::vector<Byte>{2, 6, 1, 0, 4, 3, 2, 1}));
  const TypeLigneAffichage l = DecoderLigneAffichage(octets);
  EXPECT_EQ(l, (TypeLigneAffichage{2, LA_Typologie, true, 0x01020304}));
  octets[2] = 7;  // any non-zero byte is shown
  EXPECT_TRUE(DecoderLigneAffichage(octets).Affichee);
}

}  // namespace
