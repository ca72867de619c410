/*
 * Checks a check box: its size from the caption, the order of its states, which calls notify, the
 * keys it answers and the pixels it paints. The Fiche fixture holds one box on a form and counts
 * its OnClick calls in clics, so many tests act on the box and then compare its state and that
 * counter. Text sizes are measured with the box's own font, since they vary with the fonts
 * present. The last test covers the skinned box.
 */
#include "ui/skin/QSCheckBox.h"

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "framework/JeuxCouleurs.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "ui/skin/SkinData.h"

namespace {

struct Fiche : ::testing::Test {
  TForm fiche;
  TQSCheckBox* c = nullptr;
  int clics = 0;
  void SetUp() override {
    fiche.SetBounds(0, 0, 300, 200);
    c = new TQSCheckBox(&fiche);
    c->SetParent(&fiche);
    c->OnClick = [this](TObject*) { ++clics; };
  }
  Integer LargeurTexte(const std::string& s) {
    TCanvas mesure;
    mesure.Font()->Assign(*c->Font());
    return mesure.TextWidth(s);
  }
  Integer HauteurW() {
    TCanvas mesure;
    mesure.Font()->Assign(*c->Font());
    return mesure.TextHeight("W");
  }
  // The form is shown first so that the box has a window to paint. EXPECT is needed here: a
  // failing ASSERT returns without a value, which a function returning a bitmap cannot do.
  std::unique_ptr<TBitmap> Peindre() {
    fiche.Show();
    auto b = qttest::WhiteBitmap(c->Width(), c->Height());
    EXPECT_TRUE(c->WSHandle()->PaintTo(*b));
    return b;
  }
  void Cliquer() {
    c->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 5));
    c->Perform(WM_LBUTTONUP, 0, MakeLParam(5, 5));
  }
};

}  // namespace

TEST_F(Fiche, SizeNewThenFromTheCaption) {
  EXPECT_EQ(c->Width(), 93);
  EXPECT_EQ(c->Height(), 17);
  EXPECT_EQ(c->Font()->Name(), "Arial");
  EXPECT_EQ(c->Font()->Size(), 8);
  c->SetCaption("Afficher les cours");
  EXPECT_EQ(c->Width(), LargeurTexte("Afficher les cours") + 25);
  // The text line has a floor of 11. A text height of 14 gives max(11, 16) + 4 = 20; a tiny font
  // would stop at 15.
  EXPECT_EQ(c->Height(), std::max<Integer>(11, HauteurW() + 2) + 4);
  // An empty caption: the box alone, and a focus frame from 0 to 14.
  c->SetCaption("");
  EXPECT_EQ(c->Width(), 13);
  fiche.Show();
  c->SetFocus();
  ASSERT_TRUE(c->Focused());
  // Painted for its effect alone: the bitmap is dropped and the focus rectangle is read
  // afterwards.
  Peindre();
  EXPECT_EQ(c->RectangleFocus().Left, 0);
  EXPECT_EQ(c->RectangleFocus().Right, 14);
  // Without AutoSize nothing moves.
  c->SetAutoSizeCase(false);
  c->SetCaption("Un texte bien plus long que la case");
  EXPECT_EQ(c->Width(), 13);
}

TEST_F(Fiche, ClicksCycleTheStates) {
  // Each row starts and ends on unchecked, so the second needs no reset. With grey allowed the
  // round goes grey, checked, unchecked.
  struct Cas {
    bool grise;
    std::vector<TCheckBoxState> etats;
  } cas[] = {{true, {cbGrayed, cbChecked, cbUnchecked}}, {false, {cbChecked, cbUnchecked}}};
  for (const Cas& k : cas) {
    c->SetAllowGrayed(k.grise);
    clics = 0;
    for (TCheckBoxState e : k.etats) {
      Cliquer();
      EXPECT_EQ(c->State(), e) << k.grise;
      EXPECT_EQ(c->Checked(), e == cbChecked);
    }
    EXPECT_EQ(clics, int(k.etats.size()));
  }
  // A quick double click is two clicks.
  clics = 0;
  c->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 5));
  c->Perform(WM_LBUTTONUP, 0, MakeLParam(5, 5));
  // Windows sends the second press of a quick pair as WM_LBUTTONDBLCLK, not as another
  // WM_LBUTTONDOWN. A box deaf to it would lose the click.
  c->Perform(WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(5, 5));
  c->Perform(WM_LBUTTONUP, 0, MakeLParam(5, 5));
  EXPECT_EQ(clics, 2);
  // Disabled: no change.
  c->SetEnabled(false);
  c->Click();
  EXPECT_EQ(clics, 2);
}

TEST_F(Fiche, WhatRunsOnClick) {
  c->SetChecked(false);  // already unchecked
  EXPECT_EQ(clics, 0);
  c->SetChecked(true);
  EXPECT_EQ(clics, 1);
  c->SetChecked(true);
  EXPECT_EQ(clics, 1);
  c->SetState(cbChecked);  // the same state still notifies
  EXPECT_EQ(clics, 2);
  c->SetState(cbGrayed);
  EXPECT_EQ(clics, 3);
  // Checked() is already false while the box is grey, so a setter that compared against it would
  // drop this call. The state is what has to be compared.
  c->SetChecked(false);  // from grey, even to unchecked
  EXPECT_EQ(clics, 4);
  c->SetChecked(true);
  EXPECT_EQ(clics, 5);
  c->SetCheckedSansNotification(false);
  EXPECT_FALSE(c->Checked());
  EXPECT_EQ(clics, 5);
  // While loading, the value is stored but the counter stays at 5.
  c->BeginLoading();
  c->SetChecked(true);
  c->EndLoading();
  EXPECT_TRUE(c->Checked());
  EXPECT_EQ(clics, 5);
}

// Pressed and released on the focused box; the release of a key pressed
// in the window closed before (Enter in a file dialog) changes nothing.
TEST_F(Fiche, SpaceAndEnterClickAFocusedBox) {
  fiche.Show();
  c->SetFocus();
  c->Perform(WM_KEYDOWN, VK_SPACE, 0);
  c->Perform(WM_KEYUP, VK_SPACE, 0);
  EXPECT_TRUE(c->Checked());
  c->Perform(WM_KEYDOWN, VK_RETURN, 0);
  c->Perform(WM_KEYUP, VK_RETURN, 0);
  EXPECT_FALSE(c->Checked());
  c->Perform(WM_KEYDOWN, 'A', 0);
  c->Perform(WM_KEYUP, 'A', 0);
  EXPECT_EQ(clics, 2);
  // This release has no press before it. The next pair fails as well, because the key released is
  // not the one pressed.
  c->Perform(WM_KEYUP, VK_RETURN, 0);
  c->Perform(WM_KEYDOWN, VK_SPACE, 0);
  c->Perform(WM_KEYUP, VK_RETURN, 0);
  EXPECT_FALSE(c->Checked());
  EXPECT_EQ(clics, 2);
  c->SetCaption("&Tout");
  // The & makes T the access key. The answer 1 says the character was taken, 0 that it was left
  // for other controls.
  EXPECT_EQ(c->Perform(CM_DIALOGCHAR, 'T', 0), 1);
  EXPECT_TRUE(c->Checked());
  EXPECT_EQ(c->Perform(CM_DIALOGCHAR, 'X', 0), 0);
}

TEST_F(Fiche, Painting) {
  c->SetColor(clWhite);
  c->SetCaption("Cours");
  c->SetChecked(true);
  auto actif = Peindre();
  qttest::DumpPng(*actif, "case_cochee");
  const TColor coche(0x737373), cadre(0xB3B3B3);
  EXPECT_EQ(qttest::CountColor(*actif, coche), 7 * 7);
  // Top row of the box, 11 high and centred in a control of text height + 6. A text height of 14
  // gives (20 - 11) / 2 = 4.
  Integer haut = (HauteurW() + 6 - 11) / 2;
  EXPECT_EQ(actif->Canvas()->Pixel(1, haut), cadre);
  c->SetState(cbGrayed);
  auto grise = Peindre();
  EXPECT_GT(qttest::CountColor(*grise, coche), 0);
  // The grey state draws its mark with fewer tick-coloured pixels than the full 49.
  EXPECT_LT(qttest::CountColor(*grise, coche), 7 * 7);
  // Disabled: frame and tick in the inactive colour, no white inside.
  c->SetColor(TColor(0x00FF00));
  c->SetChecked(true);
  c->SetEnabled(false);
  auto inactif = Peindre();
  EXPECT_EQ(qttest::CountColor(*inactif, coche), 0);
  EXPECT_EQ(qttest::CountColor(*inactif, clWhite), 0);
  EXPECT_EQ(inactif->Canvas()->Pixel(4, haut + 3), cadre);   // tick
  EXPECT_EQ(inactif->Canvas()->Pixel(2, haut + 1), TColor(0x00FF00));  // no inside fill
}

TEST(QSSkinCheckBox, SkinColoursKeepTheParentColour) {
  TForm fiche;
  fiche.SetColor(TColor(0x123456));
  TQSbsSkinData donnees;
  donnees.SetSkinJeuxCouleurs(JeuCouleurs(IndiceJeuCouleurs("Azur")));
  auto* c = new TQSSkinCheckBox(&fiche);
  c->SetParent(&fiche);
  c->SetQSSkinData(&donnees);
  const TJeuxCouleurs& jeu = donnees.SkinJeuxCouleurs();
  EXPECT_EQ(c->CouleurCoche(), jeu.Couleurs[5]);
  EXPECT_EQ(c->CouleurClick(), jeu.Couleurs[3]);
  EXPECT_EQ(c->Color(), TColor(0x123456));
  EXPECT_EQ(c->CouleurCadre(), TColor(0xB3B3B3));
  c->SetParentColor(false);
  // Taking the skin off and putting it back applies its colours again, now with ParentColor off,
  // so the background becomes colour 0.
  c->SetQSSkinData(nullptr);
  c->SetQSSkinData(&donnees);
  EXPECT_EQ(c->Color(), jeu.Couleurs[0]);
}
