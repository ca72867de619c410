/*
 * Checks a group box with a rounded border: its least border width, how disabling reaches its
 * children, the frame and caption it paints, and what a skin changes. The painting test renders
 * the frame through Cadre, then looks for the border grey at chosen pixels.
 */
#include "ui/skin/QSGroupBox.h"

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/Forms.h"

TEST(QSGroupBox, BorderWidthNeverUnderTheRoundedBorder) {
  // The results agree with a floor of the border plus 0.3 of the radius, rounded: 1 + 2 = 3 for
  // radius 8. A larger width is kept, and without rounding there is no floor.
  EXPECT_EQ(LargeurBordureGroupe(1, true, 1, 8), 3);
  EXPECT_EQ(LargeurBordureGroupe(10, true, 1, 8), 10);
  EXPECT_EQ(LargeurBordureGroupe(1, false, 1, 8), 1);
  EXPECT_EQ(LargeurBordureGroupe(0, true, 2, 5), 4);  // 1.5 rounds to even: 2
  TForm f;
  auto* g = new TQSGroupBox(&f);
  g->SetParent(&f);
  EXPECT_EQ(g->BorderWidth(), 10);
  g->SetBorderWidth(1);
  EXPECT_EQ(g->BorderWidth(), 3);
}

TEST(QSGroupBox, DisablingPassesDownWithGestionActivation) {
  TForm f;
  auto* g = new TQSGroupBox(&f);
  g->SetParent(&f);
  // Owned by the form but parented to the box: the state passes down along the parent link.
  auto* a = new TEdit(&f);
  a->SetParent(g);
  g->SetEnabled(false);
  EXPECT_FALSE(a->Enabled());
  g->SetEnabled(true);
  EXPECT_TRUE(a->Enabled());
  g->GestionActivation = false;
  g->SetEnabled(false);
  EXPECT_TRUE(a->Enabled());
  EXPECT_FALSE(g->Enabled());
}

namespace {

// The box's frame and caption painted on a bitmap of its size.
std::unique_ptr<TBitmap> Cadre(TQSCustomGroupBox* g) {
  auto b = qttest::WhiteBitmap(g->Width(), g->Height());
  // WPARAM carries a canvas pointer here, where Windows itself would pass a region handle.
  g->Perform(WM_NCPAINT, reinterpret_cast<WPARAM>(b->Canvas()), 0);
  return b;
}

}  // namespace

TEST(QSGroupBox, CaptionColourAndUnbrokenBorder) {
  TForm f;
  f.SetBounds(0, 0, 300, 200);
  f.SetColor(clWhite);
  auto* g = new TQSGroupBox(&f);
  g->SetParent(&f);
  g->SetBounds(10, 10, 200, 120);
  f.Show();
  const Integer h = g->HauteurLibelle();
  EXPECT_EQ(g->ClientRect().Height(), 120 - 2 * 10 - h);
  g->SetCaption("Horaires");
  TCanvas mesure;
  mesure.Font()->Assign(*g->Font());
  const Integer largeur = mesure.TextWidth("Horaires");
  // Grey pixels in the caption's box, where the border line is covered.
  auto gris = [&](TBitmap& b) {
    return qttest::Count(b, [&](Integer x, Integer y, TColor c) { return y < h && x < largeur && c == TColor(0xB3B3B3); });
  };
  auto actif = Cadre(g);
  // The enabled border is this same grey, so a count of 0 proves that the caption hides the line.
  // Once disabled, the caption brings grey in.
  EXPECT_EQ(gris(*actif), 0);
  g->SetEnabled(false);
  auto inactif = Cadre(g);
  EXPECT_GT(gris(*inactif), 0);
  g->SetEnabled(true);
  // Without a caption the top line runs whole through the caption's middle.
  g->SetCaption("");
  auto vide = Cadre(g);
  const Integer y = h / 2 + 3;
  // 12 to 179 of a width of 200 stays clear of the rounded corners.
  for (Integer x = 12; x < 180; ++x) EXPECT_EQ(vide->Canvas()->Pixel(x, y), TColor(0xB3B3B3)) << x;
  g->SetCaption("Horaires");
  auto plein = Cadre(g);
  EXPECT_NE(plein->Canvas()->Pixel(12, y), TColor(0xB3B3B3));
  f.Hide();
}

TEST(QSGroupBox, TheSkinChangesOnlyTheActiveBorderColour) {
  TQSbsSkinData donnees;
  donnees.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  TForm f;
  auto* g = new TQSSkinGroupBox(&f);
  g->SetParent(&f);
  g->SetQSSkinData(&donnees);
  EXPECT_EQ(g->Arrondi()->CouleurBordure()->Couleur(true), donnees.SkinJeuxCouleurs().Couleurs[3]);
  EXPECT_EQ(g->Arrondi()->CouleurBordure()->Couleur(false), TColor(0xB3B3B3));
  EXPECT_EQ(g->Font()->Name(), donnees.Police(4)->Name());
}
