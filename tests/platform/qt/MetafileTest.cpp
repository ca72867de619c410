/*
 * Records drawing on a TMetafileCanvas as a list of operations, then replays it on bitmaps or
 * inside another page. It also checks the standard font widths that text measuring relies on.
 * Operations are kept in page coordinates, with the origin already added and the clip stored
 * beside each one. Every canvas lives in a block of its own, so it is destroyed before its page is
 * read or replayed.
 */
#include "platform/qt/Metafile.h"

#include <gtest/gtest.h>

#include "platform/qt/AfmMetrics.h"
#include "platform/qt/Bitmaps.h"
#include "QtTestSupport.h"

namespace metafile_test {

// Sizes the page to 210 x 297 mm at the given resolution; 254 tenths of a millimetre make an inch.
// Multiplying before dividing keeps the precision: 300 * 210 * 10 / 254 gives 2480, the fraction
// being cut.
TMetafile& PageA4(TMetafile& page, Integer dpi) {
  page.SetResolution(dpi, dpi);
  page.SetSize(dpi * 210 * 10 / 254, dpi * 297 * 10 / 254);
  return page;
}

}  // namespace metafile_test

TEST(AfmMetrics, StandardWidthsAndFamilies) {
  struct Case {
    const char* name;
    TFontStyles style;
    const char* standard;
    const char* text;
    Integer em, width;
  } cases[] = {
      {"Arial", {}, "Helvetica", "Page 1", 1000, 3169},  // P 667, a g e 556, space 278, 1 556
      {"Arial", {fsBold}, "Helvetica-Bold", "W", 100, 94},
      {"Times New Roman", {fsItalic}, "Times-Italic", "", 20, 0},
      {"Courier New", {}, "Courier", "abc", 10, 18},  // 600 each
      {"Liberation Mono", {fsBold, fsItalic}, "Courier-BoldOblique", "x", 10, 6},
  };
  for (const Case& c : cases) {
    TFont f;
    f.SetName(c.name);
    f.SetStyle(c.style);
    // A negative height sets the em size itself, not the height of the line.
    f.SetHeight(-c.em);
    TAfmTextMeasurer m(f);
    EXPECT_EQ(NomPoliceStandard(FamilleStandardDe(c.name), c.style.Contains(fsBold), c.style.Contains(fsItalic)),
              c.standard);
    // Widths are in thousandths of the em: "abc" in Courier is 1800 x 10 / 1000 = 18.
    EXPECT_EQ(m.TextWidth(c.text), c.width) << c.name << " " << c.text;
  }
  TFont f;
  f.SetName("Arial");
  f.SetHeight(-100);
  TAfmTextMeasurer m(f);
  EXPECT_EQ(m.Ascent(), 91);  // 905 / 1000 rounded up
  EXPECT_EQ(m.LineHeight(), 91 + 22);
  EXPECT_EQ(m.TextWidth("\xE9"), m.TextWidth("e"));  // é as wide as e
}

TEST(Metafile, RecordsWhatIsDrawnWithOriginClipPenAndFont) {
  TMetafile page;
  metafile_test::PageA4(page, 300);
  EXPECT_EQ(page.Width(), 2480);
  // Computed back from the whole pixels, 2480 x 2540 / 300, hence slightly under 21000.
  EXPECT_EQ(page.MMWidth(), 20997);  // hundredths of a millimetre
  {
    TMetafileCanvas c(&page);
    EXPECT_EQ(c.Extent(), TSize(2480, 3507));
    c.Pen()->SetColor(clRed);
    c.Pen()->SetWidth(3);
    c.MoveTo(10, 20);
    c.LineTo(110, 20);
    // Set after the line was drawn, so only the rectangle and the text are shifted.
    c.SetViewportOrg(100, 200);
    // Given relative to the new origin, so it is recorded as 100, 200, 150, 260.
    c.IntersectClipRect({0, 0, 50, 60});
    c.Brush()->SetColor(clBlue);
    c.FillRect({1, 2, 3, 4});
    c.Font()->SetName("Arial");
    c.Font()->SetHeight(-40);
    c.Brush()->SetStyle(bsClear);
    c.TextOut(5, 6, "Page 1");
    EXPECT_EQ(c.TextWidth("Page 1"), 127);  // the standard widths: 3169 x 40 / 1000, rounded
  }
  const auto& ops = page.Operations();
  // MoveTo and the changes of pen, brush and font record nothing by themselves; only the line, the
  // rectangle and the text do.
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[0].Genre, TMetafileOp::Trait);
  EXPECT_EQ(ops[0].Points[1], TPoint(110, 20));
  EXPECT_EQ(ops[0].PenColor, RGB(255, 0, 0));
  EXPECT_EQ(ops[0].PenWidth, 3);
  EXPECT_FALSE(ops[0].HasClip);
  EXPECT_EQ(ops[1].Genre, TMetafileOp::Rectangle);
  EXPECT_EQ(ops[1].Box, TRect(101, 202, 103, 204));
  EXPECT_TRUE(ops[1].HasClip);
  EXPECT_EQ(ops[1].Clip, TRect(100, 200, 150, 260));
  EXPECT_EQ(ops[2].Genre, TMetafileOp::Texte);
  EXPECT_EQ(ops[2].Points[0], TPoint(105, 206));
  EXPECT_EQ(ops[2].FontEm, 40);
  EXPECT_EQ(ops[2].TextWidth, 127);
}

TEST(Metafile, ReplaysStretchedAndNestsPages) {
  TMetafile page;
  page.SetResolution(96, 96);
  page.SetSize(100, 100);
  {
    TMetafileCanvas c(&page);
    c.Brush()->SetColor(clRed);
    c.FillRect({0, 0, 50, 50});
  }
  auto b = qttest::WhiteBitmap(200, 200);
  page.StretchDraw(b->Canvas(), {0, 0, 200, 200});
  // The page is stretched to twice its size, so the 50 x 50 square covers 100 x 100.
  EXPECT_EQ(qttest::CountColor(*b, clRed), 100 * 100);

  // A sheet of four copies: the page drawn into a cell of another page.
  TMetafile feuille;
  feuille.SetResolution(96, 96);
  feuille.SetSize(200, 200);
  {
    TMetafileCanvas c(&feuille);
    for (TPoint p : {TPoint(0, 0), TPoint(100, 0), TPoint(0, 100), TPoint(100, 100)}) page.Draw(&c, p.X, p.Y);
  }
  page.Clear();  // the sheet keeps what it drew
  // Each copy is one nested operation, whatever the page contains.
  ASSERT_EQ(feuille.Operations().size(), 4u);
  EXPECT_EQ(feuille.Operations()[3].Genre, TMetafileOp::Page);
  auto b2 = qttest::WhiteBitmap(200, 200);
  feuille.Draw(b2->Canvas(), 0, 0);
  EXPECT_EQ(qttest::CountColor(*b2, clRed), 4 * 50 * 50);
  // The fourth copy starts at 100, 100 and its red square ends at 149, so 120 is inside it and 160
  // is not.
  EXPECT_EQ(b2->Canvas()->Pixel(120, 120), clRed);
  EXPECT_EQ(b2->Canvas()->Pixel(160, 160), clWhite);
}

TEST(Metafile, KeepsPicturesAndClipsTheirReplay) {
  auto image = qttest::WhiteBitmap(4, 4);
  image->Canvas()->Brush()->SetColor(clLime);
  image->Canvas()->FillRect({0, 0, 4, 4});
  TMetafile page;
  page.SetSize(40, 40);
  {
    TMetafileCanvas c(&page);
    c.IntersectClipRect({0, 0, 20, 40});
    c.StretchDraw({0, 0, 40, 40}, image.get());
  }
  ASSERT_EQ(page.Operations().size(), 1u);
  ASSERT_TRUE(page.Operations()[0].Picture);
  // The picture is kept at its own size; stretching to 40 x 40 happens at replay.
  EXPECT_EQ(page.Operations()[0].Picture->Width, 4);
  auto b = qttest::WhiteBitmap(40, 40);
  page.Draw(b->Canvas(), 0, 0);
  // The clip recorded with the picture cuts the stretched image to its left half.
  EXPECT_EQ(qttest::CountColor(*b, clLime), 20 * 40);
}
