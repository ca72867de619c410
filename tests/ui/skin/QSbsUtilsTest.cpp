/*
 * Pins the arithmetic behind skinned buttons: glyph and caption placement, the pressed offset, the
 * dotted focus outline and the button's window shape. Layout, outline and shape are plain values
 * compared with hand-computed ones; only the pressed offset is checked by drawing into bitmaps.
 */
#include "ui/skin/QSbsUtils.h"

#include <gtest/gtest.h>

TEST(QSbsUtils, GlyphAndCaptionLayoutTable) {
  const TRect bouton{0, 0, 75, 26};
  struct Cas {
    TButtonLayout disposition;
    Integer marge;
    TPoint glyphe, libelle;
  } cas[] = {
      // The block glyph + 4 + caption (60) centred: 37 - 30 = 7, caption at 37 + 30 - 40 = 27.
      {blGlyphLeft, -1, {7, 5}, {27, 7}},
      {blGlyphRight, -1, {51, 5}, {7, 7}},
      {blGlyphLeft, 3, {3, 5}, {23, 7}},
      {blGlyphRight, 3, {56, 5}, {12, 7}},
      // Vertical: the block 16 + 4 + 13 = 33, half 16.
      {blGlyphTop, -1, {29, -3}, {17, 16}},
      {blGlyphBottom, -1, {29, 13}, {17, -3}},
      {blGlyphTop, 2, {29, 2}, {17, 22}},
      {blGlyphBottom, 2, {29, 8}, {17, -9}},
  };
  for (const Cas& c : cas) {
    TDispositionGlyphe d = CalculerDisposition(c.disposition, bouton, 16, 16, 40, 13, c.marge, 4);
    // With a margin of 0 or more, the block is measured from the glyph's edge instead of being
    // centred: right with 3 gives 75 - 3 - 16 = 56, then the caption at 56 - 4 - 40 = 12. Nothing
    // is clamped, so a block too tall for the button gets negative coordinates, such as 8 - 4 - 13
    // = -9.
    EXPECT_EQ(d.Glyphe, c.glyphe) << c.disposition << " " << c.marge;
    EXPECT_EQ(d.Libelle, c.libelle) << c.disposition << " " << c.marge;
  }
}

TEST(QSbsUtils, PressedButtonsDrawOnePixelLowerAndRight) {
  TBitmap haut, bas;
  for (TBitmap* b : {&haut, &bas}) {
    b->SetPixelFormat(pf32bit);
    b->SetSize(75, 26);
    b->Canvas()->Brush()->SetColor(clWhite);
    b->Canvas()->FillRect({0, 0, 75, 26});
    b->Canvas()->Font()->SetColor(clBlack);
  }
  TBitmap glyphe;
  glyphe.SetPixelFormat(pf32bit);
  glyphe.SetSize(16, 16);
  glyphe.Canvas()->Brush()->SetColor(clRed);
  glyphe.Canvas()->FillRect({0, 0, 16, 16});
  DessinerGlypheEtLibelle(haut.Canvas(), {0, 0, 75, 26}, -1, 4, blGlyphLeft, "Ok", &glyphe, 1, 1, false);
  DessinerGlypheEtLibelle(bas.Canvas(), {0, 0, 75, 26}, -1, 4, blGlyphLeft, "Ok", &glyphe, 1, 1, true);
  // The loops stop one short of 75 x 26 because each pixel is compared with its neighbour at +1,
  // +1.
  for (Integer y = 0; y < 25; ++y)
    for (Integer x = 0; x < 74; ++x) ASSERT_EQ(haut.Canvas()->Pixel(x, y), bas.Canvas()->Pixel(x + 1, y + 1)) << x << "," << y;
}

TEST(QSbsUtils, DottedFrameVisitsTheBorderClockwise) {
  std::vector<TPoint> tous = PointsCadrePointille({0, 0, 4, 2}, true);
  std::vector<TPoint> autres = PointsCadrePointille({0, 0, 4, 2}, false);
  // Right and bottom belong to the outline here, so it has 2 * (4 + 2) = 12 points, and the two
  // phases share them without overlap.
  EXPECT_EQ(tous.size() + autres.size(), 12u);
  ASSERT_EQ(tous.size(), 6u);
  EXPECT_EQ(tous[0], TPoint(0, 0));
  EXPECT_EQ(tous[1], TPoint(2, 0));
  EXPECT_EQ(tous[2], TPoint(4, 0));
  EXPECT_EQ(autres[0], TPoint(1, 0));
  EXPECT_EQ(PointSuivantCadre({0, 0, 4, 2}, {4, 0}), TPoint(4, 1));
  EXPECT_EQ(PointSuivantCadre({0, 0, 4, 2}, {4, 2}), TPoint(3, 2));
  EXPECT_EQ(PointSuivantCadre({0, 0, 4, 2}, {0, 2}), TPoint(0, 1));
  EXPECT_TRUE(PointsCadrePointille({0, 0, 0, 5}, true).empty());
}

TEST(QSbsUtils, ButtonRegions) {
  TRegionData biseaute = RegionBoutonDonnees(10, 10, 1);
  // The corners are cut unevenly: two lose 2 + 1 = 3 pixels, two lose 3 + 2 + 1 = 6, leaving 82.
  EXPECT_EQ(biseaute.Area(), 100 - 2 * 3 - 2 * 6);
  EXPECT_FALSE(biseaute.Contains(1, 0));
  EXPECT_TRUE(biseaute.Contains(2, 0));
  EXPECT_FALSE(biseaute.Contains(9, 2));
  EXPECT_TRUE(biseaute.Contains(9, 3));
  EXPECT_EQ(biseaute.CheckInvariants(), std::string());
  EXPECT_EQ(RegionBoutonDonnees(10, 10, 0), TRegionData::FromRoundRect({0, 0, 11, 11}, 5, 5));
  // A shape number without its own outline falls back to the full rectangle.
  EXPECT_EQ(RegionBoutonDonnees(10, 10, 7), TRegionData::FromRect({0, 0, 10, 10}));
}
