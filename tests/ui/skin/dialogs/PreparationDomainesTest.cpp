// The common look of the period editors: fonts, alignment, colours, the
// row count and heights of a panel, a row shown or hidden.
#include "ui/skin/dialogs/PreparationDomaines.h"

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "framework/JeuxCouleurs.h"
#include "platform/qt/Forms.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/SkinData.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"

namespace preparationdomainestest {

struct PreparationDomaines : ::testing::Test {
  TForm fiche;
  TQSSkinObjetDomaine* p = nullptr;
  void SetUp() override {
    fiche.SetBounds(0, 0, 700, 200);
    p = new TQSSkinObjetDomaine(&fiche);
    p->SetParent(&fiche);
    p->SetBounds(4, 4, 680, 150);
  }
};

TEST_F(PreparationDomaines, LesPolicesEtLesCouleurs) {
  AjusterParametresObjetDomaine(2, p, 20, "", TColor(0x90FB90));
  ASSERT_EQ(p->NombreDomaines(), 2);
  for (Integer i = 1; i <= 2; ++i) {
    TQSSkinCustomDomaine* d = p->Domaine(i);
    EXPECT_EQ(d->AlignementLibelle(), taLeftJustify);
    EXPECT_EQ(d->FontLibelle()->Size(), 8);
    EXPECT_EQ(d->FontNombres()->Size(), 7);
    EXPECT_EQ(d->FontValeur()->Size(), 8);
    EXPECT_TRUE(d->FontValeur()->Style().Empty());
    EXPECT_EQ(d->CouleurSelection(), TColor(0x90FB90));
    EXPECT_EQ(d->CouleurMoisSelection, TColor(0x90FB90));
  }
  EXPECT_TRUE(p->AvecTraitSeparation);
}

TEST_F(PreparationDomaines, UneLigneMontreeOuCachee) {
  PreparerObjetDomaineEtEditeurs(2, p, 18);
  const Integer haut = p->Domaine(1)->Top();
  // The same height again: the rows stay where they are.
  PreparerObjetDomaine(2, p, 18);
  EXPECT_EQ(p->Domaine(1)->Top(), haut);
  AjusterLigneDomaine(p, 2, false, "", TColor(0xFFB793));
  EXPECT_FALSE(p->Domaine(2)->Visible());
  EXPECT_EQ(p->Domaine(2)->CouleurSelection(), TColor(0xFFB793));
  AjusterLigneDomaine(p, 2, true, "", TColor(0xFFB793));
  EXPECT_TRUE(p->Domaine(2)->Visible());
  // No such row, no panel: nothing.
  AjusterLigneDomaine(p, 5, true, "", clRed);
  AjusterLigneDomaine(nullptr, 1, true, "", clRed);
}

// The panel itself: no bevels, its months band in 8 points without style,
// and its second calendar button enabled only when a handler answers it.
TEST_F(PreparationDomaines, ThePanelsBevelsMonthsFontAndSecondCalendarButton) {
  p->SetBevelInner(bvRaised);
  p->SetBevelOuter(bvRaised);
  p->FontInfosMois()->SetSize(11);
  p->FontInfosMois()->SetStyle(TFontStyles{fsBold});
  PreparerObjetDomaine(2, p, 18);
  EXPECT_EQ(p->BevelInner(), bvNone);
  EXPECT_EQ(p->BevelOuter(), bvNone);
  EXPECT_EQ(p->FontInfosMois()->Size(), 8);
  EXPECT_TRUE(p->FontInfosMois()->Style().Empty());
  EXPECT_EQ(p->Domaine(1)->FontInfosMois()->Size(), 8);
  ASSERT_NE(p->BoutonCalendrier2(), nullptr);
  EXPECT_FALSE(p->BoutonCalendrier2()->Enabled());
  p->SurClickBoutonCalendrier2 = [](TObject*) {};
  PreparerObjetDomaineEtEditeurs(2, p, 18);
  EXPECT_TRUE(p->BoutonCalendrier2()->Enabled());
}

}  // namespace preparationdomainestest

namespace preparationdomainestest {

TEST(PreparationDomainesCouleur, TheSelectionColourIsTheSkinsSixth) {
  struct Garde {
    TDonneesSkinHook ancien = DonneesSkinHook;
    ~Garde() { DonneesSkinHook = ancien; }
  } garde;
  DonneesSkinHook = nullptr;
  EXPECT_EQ(CouleurSelectionSkin(), TColor(0x90FB90));  // no skin data
  TQSbsSkinData donnees;
  donnees.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  DonneesSkinHook = [&](Integer n) { return n == 1 ? &donnees : nullptr; };
  EXPECT_EQ(CouleurSelectionSkin(), TColor(JeuCouleurs(JeuCouleursAzur).Couleurs[5]));
}

}  // namespace preparationdomainestest
