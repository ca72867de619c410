/*
 * Checks a title control made of a bullet, a caption and a line. The skin tests compare the
 * default bullet with one cut from a picture, the layout test calls the placement and height
 * calculations directly, and the last test paints a real control to see its height corrected.
 */
#include "ui/skin/QSPuceTitre.h"

#include <gtest/gtest.h>

#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"

TEST(QSPuceTitre, WithoutSkinDataTheBulletIsAGreyDisc) {
  TForm f;
  auto* t = new TQSSkinPuceTitre(&f);
  t->SetParent(&f);
  EXPECT_EQ(t->LargeurImage(), 8);
  EXPECT_EQ(t->HauteurImage(), 8);
  auto* b = dynamic_cast<TBitmap*>(t->Image());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Width(), 8);
  EXPECT_EQ(b->Canvas()->Pixel(4, 4), TColor(0xB3B3B3));
  EXPECT_EQ(b->Canvas()->Pixel(0, 0), clFuchsia);
  // No element was found, so the bullet is the drawn disc: grey at its centre, fuchsia left in the
  // corner.
  EXPECT_EQ(t->IndexElement(), -1);
}

TEST(QSPuceTitre, AnElementGivesTheBullet) {
  TQSbsSkinData donnees;
  auto* image = new TBitmap;
  image->SetPixelFormat(pf32bit);
  image->SetSize(20, 20);
  image->Canvas()->Brush()->SetColor(clRed);
  image->Canvas()->FillRect({0, 0, 20, 20});
  Integer indice = donnees.AddPicture(image, "puces");
  auto* e = new TbsDataSkinControl("puce");
  e->PictureIndex = indice;
  // The bullet is cut from this rectangle, 2 to 18, hence the width of 16 below rather than the
  // picture's 20.
  e->SkinRect = {2, 2, 18, 18};
  donnees.AddElement(e);
  donnees.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  TForm f;
  auto* t = new TQSSkinPuceTitre(&f);
  t->SetParent(&f);
  t->SetQSSkinData(&donnees);
  EXPECT_EQ(t->LargeurImage(), 16);
  EXPECT_EQ(dynamic_cast<TBitmap*>(t->Image())->Canvas()->Pixel(5, 5), clRed);
  EXPECT_EQ(t->CouleurTrait(), donnees.SkinJeuxCouleurs().Couleurs[3]);
  EXPECT_EQ(t->Color(), donnees.SkinJeuxCouleurs().Couleurs[0]);
}

TEST(QSPuceTitre, LayoutAndHeight) {
  // A 16-pixel bullet makes the control 19 high whatever the font.
  EXPECT_EQ(HauteurPuceTitre(16, 13), 19);
  EXPECT_EQ(HauteurPuceTitre(16, 11), 19);
  // The height is the taller of bullet and text plus 3: 14 + 3 here, 16 + 3 above.
  EXPECT_EQ(HauteurPuceTitre(8, 14), 17);
  TDispositionPuce g = TDispositionPuce::Calculer(200, 19, 14, 40, 16, 16, 1, false);
  EXPECT_EQ(g.Puce.Left, 0);
  // The 40 x 14 text sits at the bottom of the 19 pixels, and the line starts 2 pixels after it,
  // at 64.
  EXPECT_EQ(g.Texte, TRect(22, 5, 62, 19));
  EXPECT_EQ(g.Trait, TRect(64, 15, 200, 16));
  // With the last argument true the order is reversed: bullet at the right, text ending where it
  // begins, line from the left edge.
  TDispositionPuce d = TDispositionPuce::Calculer(200, 19, 14, 40, 16, 16, 1, true);
  EXPECT_EQ(d.Puce.Right, 199);
  EXPECT_EQ(d.Puce.Left, 178);
  EXPECT_EQ(d.Texte, TRect(138, 5, 178, 19));
  EXPECT_EQ(d.Trait.Left, 0);
  EXPECT_EQ(d.Trait.Right, 133);
}

TEST(QSPuceTitre, VertAutoSizeSetsTheHeightAtPainting) {
  TForm f;
  f.SetBounds(0, 0, 300, 100);
  auto* t = new TQSPuceTitre(&f);
  t->SetParent(&f);
  t->SetBounds(0, 0, 200, 40);
  TBitmap image;
  image.SetSize(16, 16);
  TPicture p;
  p.SetGraphic(&image);
  t->SetPicture(&p);
  t->SetCaption("Statut");
  f.Show();
  TBitmap ecran;
  // The height is corrected during painting, so it is still 40 until this call.
  ASSERT_TRUE(HandleFromWnd(f.Handle())->PaintTo(ecran));
  EXPECT_EQ(t->Height(), 19);
}
