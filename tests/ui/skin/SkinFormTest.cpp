/*
 * Checks how skinned forms take their colour and outline from the skin, and how the translucent
 * overlay behaves above other controls. Card outlines are tested twice, first as computed region
 * data and then as the region the shown window really carries. The overlay is tested for
 * hit-testing, then by painting the form into a bitmap.
 */
#include "ui/skin/SkinForm.h"

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "ui/skin/FlatBoutonImage.h"

TEST(SkinForm, PlainAndCardFormsTakeColoursZeroAndOne) {
  TQSbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursSouris));
  auto* f = NewForm<TQSSkinForm>();
  int appels = 0;
  // Hooked up before the skin is assigned, since that assignment is what triggers the single call
  // counted below.
  f->SurSkinApplique = [&](TQSbsSkinData*) { ++appels; };
  f->SetQSSkinData(&skin);
  EXPECT_EQ(f->Color(), TColor(0xF2F2F2));
  EXPECT_EQ(appels, 1);
  auto* carte = NewForm<TQSSkinFormRubrique>();
  carte->SetQSSkinData(&skin);
  EXPECT_EQ(carte->Color(), TColor(0xD9D9D9));
  // The forms are freed while the skin, a local they were given by address, still exists.
  f->Free();
  carte->Free();
}

TEST(SkinForm, CardRegionPoints) {
  TRegionData r = RegionRubrique(400, 300, 14, 3, 60);
  const struct {
    Integer x, y;
    bool dedans;
  } cas[] = {
      {10, 100, false},  // beside the body
      {200, 100, true},  // the body
      {4, 58, false},    // in the left notch
      {1, 30, true},     // header
      {20, 50, true},    // header
      {398, 30, true},   // header, right
      {395, 58, false},  // in the right notch
      {17, 100, true},   // the body starts 17 pixels in
      {16, 100, false},
      {382, 100, true},
      {383, 100, false},
      {17, 298, false},  // rounded bottom corner
      {200, 298, true},
      {200, 299, false},  // GDI leaves the bottom row out
  };
  for (const auto& c : cas) EXPECT_EQ(r.Contains(c.x, c.y), c.dedans) << c.x << "," << c.y;
  // The header is 46 pixels over the full width.
  EXPECT_TRUE(r.Contains(0, 45));
  // The body starts at x = 14 + 3 = 17 and ends before 400 - 17 = 383, so below the header the
  // left edge column is outside the card.
  EXPECT_FALSE(r.Contains(0, 46));
}

TEST(SkinForm, TheCardRegionBecomesTheWindowsOutline) {
  auto* carte = NewForm<TQSSkinFormRubrique>();
  carte->SetBorderStyle(bsNone);
  carte->SetBounds(0, 0, 400, 300);
  carte->Show();
  // Called once the window is shown at its final size, because the outline is worked out from 400
  // x 300 and set on the window itself.
  carte->CalculerRegion();
  const TRegionData* r = RegionDataOf(carte->WSHandle()->WindowRegion());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(*r, RegionRubrique(400, 300, 14, 3, 60));
  carte->Free();
}

TEST(SkinForm, TheBlendOverlayLetsClicksThroughAndPaintsAtItsOpacity) {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 200, 100);
  auto* b = new TQSFlatBoutonImage(f);
  b->SetParent(f);
  b->SetBounds(10, 10, 80, 30);
  auto* voile = new TQSBlendControl(f);
  voile->SetParent(f);
  voile->SetBounds(0, 0, 200, 100);
  voile->SetCouleur(TColor(0xB5B5B5));
  EXPECT_TRUE(voile->MouseThrough());
  EXPECT_EQ(voile->Perform(CM_HITTEST, 0, MakeLParam(20, 20)), HTNOWHERE);
  // HTTRANSPARENT makes the system offer the click to the window beneath, while HTNOWHERE above
  // answers the form's own search among its controls.
  EXPECT_EQ(voile->Perform(WM_NCHITTEST, 0, MakeLParam(20, 20)), HTTRANSPARENT);
  // The form finds the button under the overlay, which lies above it.
  EXPECT_EQ(f->ControlAtPos({20, 20}, false), b);
  // The overlay covers this point too, yet is not returned: it stays invisible to the search even
  // with no control below it.
  EXPECT_EQ(f->ControlAtPos({150, 80}, false), nullptr);
  f->SetColor(clWhite);
  f->Show();
  auto shot = qttest::WhiteBitmap(200, 100);
  voile->SetOpacite(0);
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(*shot));
  EXPECT_EQ(shot->Canvas()->Pixel(150, 80), clWhite);
  voile->SetOpacite(255);
  voile->Invalidate();
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(*shot));
  EXPECT_EQ(shot->Canvas()->Pixel(150, 80), TColor(0xB5B5B5));
  voile->SetOpacite(141);
  voile->Invalidate();
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(*shot));
  TColor mi = shot->Canvas()->Pixel(150, 80);
  // At 141 of 255, white moves a little over half way to 0xB5: 255 - 74 * 141 / 255 is about 214.
  // Only the open interval is checked, which leaves room for rounding in the blend.
  EXPECT_GT(GetRValue(mi), 0xB5);
  EXPECT_LT(GetRValue(mi), 0xFF);
  // Frees the button and the overlay as well, since the form was given as their owner.
  f->Free();
}
