/*
 * Puts client sizes on a fake main window and checks what CalculerTaillesEcran derives from them:
 * width and height steps, column index, usable sizes and the call that lays the display out again.
 * These results are globals, so the fixture resets them before each case and takes its window and
 * hook away afterwards. The look-ups behind the steps are also called directly, with no window
 * involved.
 */
#include "ui/skin/EcrTaill.h"

#include <gtest/gtest.h>

namespace {
class TEcranFactice : public IEcranPrincipal {
 public:
  Integer Largeur = 1024, Hauteur = 900, Domaine = 60, Outils = 0;
  Integer LargeurClient() const override { return Largeur; }
  Integer HauteurClient() const override { return Hauteur; }
  Integer HauteurObjetDomaine() const override { return Domaine; }
  Integer HauteurPanneauOutils() const override { return Outils; }
};

class EcrTaill : public ::testing::Test {
 protected:
  void SetUp() override {
    PasEcran = {1, 1};
    IndexPasLargeur = 0;
    DimensionsEcran = {0, 0};
    ZoneAffichage = {0, 0};
    // A counter stands in for the real layout. The hook captures the fixture and the window is one
    // of its members, so TearDown must drop both before they die.
    ReorganiserAffichageHook = [this] { ++reorganisations; };
    SetEcranPrincipal(&ecran);
  }
  void TearDown() override {
    SetEcranPrincipal(nullptr);
    ReorganiserAffichageHook = nullptr;
  }
  TEcranFactice ecran;
  int reorganisations = 0;
};
}  // namespace

TEST_F(EcrTaill, WidthAndHeightStepsTable) {
  struct Cas {
    Integer taille;
    Integer pasLargeur, pasHauteur;
  } cas[] = {
      {0, 0, 0}, {1, 1, 1}, {639, 1, 3}, {640, 2, 3}, {767, 2, 3}, {768, 2, 4}, {1023, 3, 5},
      {1024, 4, 6}, {1152, 5, 6}, {1280, 6, 7}, {1600, 7, 7}, {2000, 7, 7},
  };
  // Both sides of a threshold are listed: 639 stays in width step 1 and 640 opens step 2.
  for (const Cas& c : cas) {
    EXPECT_EQ(ClasserTaille(c.taille, SeuilsLargeur), c.pasLargeur) << c.taille;
    EXPECT_EQ(ClasserTaille(c.taille, SeuilsHauteur), c.pasHauteur) << c.taille;
  }
}

TEST_F(EcrTaill, ClientWidthGivesStepAndColumnIndex) {
  struct Cas {
    Integer largeur;
    Integer pas;
    Byte index;
  } cas[] = {{1024, 4, 3}, {1023, 3, 2}, {2000, 7, 6}, {640, 2, 1}};
  for (const Cas& c : cas) {
    ecran.Largeur = c.largeur;
    CalculerTaillesEcran(false);
    EXPECT_EQ(PasEcran[0], c.pas) << c.largeur;
    // The index is the step less one, so 1024 gives 4 and 3.
    EXPECT_EQ(IndexPasLargeur, c.index) << c.largeur;
    EXPECT_EQ(DimensionsEcran[0], c.largeur);
  }
}

TEST_F(EcrTaill, UsableHeightLessToolPanelDomainAnd32) {
  // 767 usable: 767 + 32 + 60 (domain) + 40 (tools shown) = 899.
  ecran.Hauteur = 899;
  ecran.Outils = 40;
  CalculerTaillesEcran(false);
  EXPECT_EQ(DimensionsEcran[1], 767);
  EXPECT_EQ(PasEcran[1], 3);
  // The display zone is 10 less than the usable height: 767 - 10.
  EXPECT_EQ(ZoneAffichage[1], 757);
}

TEST_F(EcrTaill, LaysOutOnlyWhenChangedOrForced) {
  CalculerTaillesEcran(false);
  EXPECT_EQ(reorganisations, 1);
  CalculerTaillesEcran(false);
  EXPECT_EQ(reorganisations, 1);
  CalculerTaillesEcran(true);
  EXPECT_EQ(reorganisations, 2);
}

TEST_F(EcrTaill, WidthBelowFirstThresholdKeepsTheStep) {
  ecran.Largeur = 1280;
  CalculerTaillesEcran(false);
  // No width step exists for 0, so step 6 from 1280 stays while the recorded width becomes 0; step
  // and width then disagree.
  ecran.Largeur = 0;
  CalculerTaillesEcran(false);
  EXPECT_EQ(PasEcran[0], 6);
  EXPECT_EQ(IndexPasLargeur, 5);
  EXPECT_EQ(DimensionsEcran[0], 0);
}

TEST_F(EcrTaill, WithoutMainWindowNothingHappens) {
  SetEcranPrincipal(nullptr);
  CalculerTaillesEcran(true);
  EXPECT_EQ(reorganisations, 0);
  EXPECT_EQ(PasEcran[0], 1);
}

// The composition's steps: the largest threshold not above the size, and
// step 8 (the closing 0) for a size of 0.
TEST(IndicePas, ClassesASizeAgainstTheThresholds) {
  struct Cas {
    Integer valeur, largeur, hauteur;
  };
  for (const Cas& c : {Cas{1000, 3, 5}, Cas{700, 2, 3}, Cas{1024, 4, 6}, Cas{768, 2, 4}, Cas{1, 1, 1},
                       Cas{1600, 7, 7}, Cas{5000, 7, 7}, Cas{0, 8, 8}}) {
    EXPECT_EQ(IndicePas(SeuilsLargeur, c.valeur), c.largeur) << c.valeur;
    EXPECT_EQ(IndicePas(SeuilsHauteur, c.valeur), c.hauteur) << c.valeur;
  }
}

TEST(IndicePas, TheSizeRecordOfAPanel) {
  TypeTailleAffichage t = TailleAffichagePour(1000, 700);
  EXPECT_EQ(t.PasLargeur, 3);
  EXPECT_EQ(t.PasHauteur, 3);
  EXPECT_EQ(t.IndiceLargeur, 2);
  EXPECT_EQ(t.HauteurLigne, 19);
  EXPECT_EQ(t.TaillePolice, 9);
  t = TailleAffichagePour(1024, 768);
  EXPECT_EQ(t.PasLargeur, 4);
  EXPECT_EQ(t.PasHauteur, 4);
  // An empty panel falls on step 8, where line height and font size are 0, so a division by the
  // line height needs a check first.
  t = TailleAffichagePour(0, 0);
  EXPECT_EQ(t.HauteurLigne, 0);
  EXPECT_EQ(t.TaillePolice, 0);
}
