/*
 * Draws with one canvas operation at a time on a small white bitmap and counts the pixels of each
 * colour, so that a missing or extra pixel shows up as well as a misplaced one. The expected
 * counts follow the Windows GDI conventions: right and bottom edges and line ends are left out,
 * and XOR drawing undoes itself. The text tests check boxes, metrics and minimum amounts of ink
 * instead of exact glyph pixels, because those depend on the font rendering.
 */
#include "platform/qt/Canvas.h"

#include <gtest/gtest.h>

#include "platform/qt/Bitmaps.h"
#include "platform/qt/WinApi.h"
#include "QtTestSupport.h"

using qttest::Count;
using qttest::CountColor;
using qttest::WhiteBitmap;

TEST(Canvas, LinesLeaveOutTheirEndPoint) {
  struct Case {
    TPoint a, b;
    // The number of pixels is the longer of the two distances: the diagonal from (1,1) to (6,6)
    // takes 5, not 6.
    int pixels;
    TPoint first, excluded;
  } cases[] = {
      {{2, 2}, {12, 2}, 10, {2, 2}, {12, 2}},    // right
      {{12, 4}, {2, 4}, 10, {12, 4}, {2, 4}},    // left: the start is drawn, the end is not
      {{3, 1}, {3, 9}, 8, {3, 1}, {3, 9}},       // down
      {{1, 1}, {6, 6}, 5, {1, 1}, {6, 6}},       // diagonal
      {{6, 6}, {6, 6}, 0, {6, 6}, {6, 6}},       // a zero-length line draws nothing
  };
  for (const Case& c : cases) {
    auto b = WhiteBitmap(16, 16);
    TCanvas* cv = b->Canvas();
    cv->MoveTo(c.a.X, c.a.Y);
    cv->LineTo(c.b.X, c.b.Y);
    EXPECT_EQ(CountColor(*b, clBlack), c.pixels) << c.a.X << "," << c.a.Y;
    // The zero-length line has no first pixel to look at; its only point must stay white, which
    // the next check covers.
    if (c.pixels) {
      EXPECT_EQ(cv->Pixel(c.first.X, c.first.Y), clBlack);
    }
    EXPECT_EQ(cv->Pixel(c.excluded.X, c.excluded.Y), clWhite);
    // The pen moves to the end point even though that pixel is not drawn, so a following LineTo
    // would start by drawing it.
    EXPECT_EQ(cv->PenPos(), c.b);
  }
}

TEST(Canvas, RectangleOutlineFillAndTheClearPenQuirk) {
  auto b = WhiteBitmap(20, 20);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(clRed);
  c->Rectangle(2, 3, 12, 10);
  EXPECT_EQ(c->Pixel(2, 3), clBlack);
  EXPECT_EQ(c->Pixel(11, 9), clBlack);
  EXPECT_EQ(c->Pixel(12, 9), clWhite);
  EXPECT_EQ(c->Pixel(11, 10), clWhite);
  EXPECT_EQ(c->Pixel(3, 4), clRed);
  // The outline covers columns 2 to 11 and rows 3 to 9, which is 10 by 7: two rows of 10 and two
  // sides of 5 between them. The inside is 8 by 5.
  EXPECT_EQ(CountColor(*b, clBlack), 2 * 10 + 2 * 5);
  EXPECT_EQ(CountColor(*b, clRed), 8 * 5);

  auto b2 = WhiteBitmap(20, 20);
  TCanvas* c2 = b2->Canvas();
  c2->Pen()->SetStyle(psClear);
  c2->Brush()->SetColor(clBlue);
  c2->Rectangle(0, 0, 10, 10);
  EXPECT_EQ(CountColor(*b2, clBlue), 81);  // one pixel less each way without a pen
}

TEST(Canvas, FillAndFrameUseTheBrush) {
  auto b = WhiteBitmap(12, 12);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(clLime);
  c->FrameRect({1, 1, 11, 11});
  // The frame is one pixel thick around a 10 x 10 area: 4 * 10 less the 4 corners counted twice.
  EXPECT_EQ(CountColor(*b, clLime), 36);
  c->Brush()->SetStyle(bsClear);
  c->FillRect({0, 0, 12, 12});  // a clear brush fills nothing
  EXPECT_EQ(CountColor(*b, clLime), 36);
  c->Brush()->SetColor(clNavy);  // setting a colour makes the brush solid again
  EXPECT_EQ(c->Brush()->Style(), bsSolid);
  c->FillRect({0, 0, 12, 12});
  EXPECT_EQ(CountColor(*b, clNavy), 144);
}

TEST(Canvas, XorPenDrawnTwiceRestores) {
  auto b = WhiteBitmap(10, 10);
  TCanvas* c = b->Canvas();
  c->Pen()->SetMode(pmXor);
  c->Pen()->SetColor(clWhite);
  c->MoveTo(0, 5);
  // The end point 10 lies just off the bitmap, so all ten pixels of the row are inverted and the
  // second pass can restore all of them.
  c->LineTo(10, 5);
  EXPECT_EQ(c->Pixel(3, 5), clBlack);
  c->MoveTo(0, 5);
  c->LineTo(10, 5);
  EXPECT_EQ(CountColor(*b, clWhite), 100);
}

TEST(Canvas, DottedPenGapsTakeTheBrushColourWhenOpaque) {
  auto b = WhiteBitmap(12, 3);
  TCanvas* c = b->Canvas();
  c->Pen()->SetStyle(psDot);
  c->Brush()->SetColor(clRed);  // solid brush: opaque background
  c->MoveTo(0, 1);
  c->LineTo(12, 1);
  EXPECT_EQ(c->Pixel(0, 1), clBlack);
  EXPECT_EQ(c->Pixel(3, 1), clRed);
  // Dots and gaps are equally long, so half of the twelve pixels are black and the brush colour
  // takes the other half.
  EXPECT_EQ(CountColor(*b, clBlack), 6);
  c->Brush()->SetStyle(bsClear);
  // Row 0 has not been drawn on yet, so a white gap here shows that a clear brush leaves the
  // background alone.
  c->MoveTo(0, 0);
  c->LineTo(12, 0);
  EXPECT_EQ(c->Pixel(3, 0), clWhite);
}

TEST(Canvas, HatchBrushDrawsDiagonalsEveryEightPixels) {
  auto b = WhiteBitmap(16, 16);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(clBlue);
  c->Brush()->SetStyle(bsBDiagonal);
  c->FillRect({0, 0, 16, 16});
  // The diagonals run where x + y leaves 7 when divided by 8, which gives two pixels in each of
  // the 16 rows.
  EXPECT_EQ(CountColor(*b, clBlue), 32);
  EXPECT_EQ(c->Pixel(7, 0), clBlue);
  EXPECT_EQ(c->Pixel(0, 7), clBlue);
  EXPECT_EQ(c->Pixel(0, 0), clWhite);  // the background stays
}

TEST(Canvas, PolygonFillsThePixelsOfItsRegion) {
  auto b = WhiteBitmap(20, 20);
  TCanvas* c = b->Canvas();
  c->Pen()->SetStyle(psClear);
  c->Brush()->SetColor(clGreen);
  c->Polygon({{0, 0}, {10, 0}, {0, 10}});
  // The rows hold 10, 9, down to 1 pixels, and 10 + 9 + ... + 1 = 55; the slanted edge itself is
  // left out.
  EXPECT_EQ(CountColor(*b, clGreen), 55);
}

TEST(Canvas, Frame3DColoursItsSides) {
  auto b = WhiteBitmap(10, 10);
  TCanvas* c = b->Canvas();
  TRect r{0, 0, 10, 10};
  // The rectangle is passed by reference and comes back shrunk by the frame width, ready for a
  // further frame or for filling the inside.
  Frame3D(c, r, clWhite, clBlack, 1);
  EXPECT_EQ(r, TRect(1, 1, 9, 9));
  // The assignment resets the rectangle and passes that same variable on. A width of 2 covers the
  // ring left by the first frame.
  Frame3D(c, r = {0, 0, 10, 10}, clRed, clBlue, 2);
  EXPECT_EQ(c->Pixel(0, 0), clRed);
  EXPECT_EQ(c->Pixel(9, 0), clBlue);  // top-right corner
  EXPECT_EQ(c->Pixel(0, 9), clBlue);  // bottom-left corner
  EXPECT_EQ(c->Pixel(1, 5), clRed);
  EXPECT_EQ(c->Pixel(8, 5), clBlue);
  EXPECT_EQ(c->Pixel(5, 5), clWhite);
}

TEST(Canvas, FocusRectangleDrawnTwiceDisappears) {
  auto b = WhiteBitmap(10, 10);
  TCanvas* c = b->Canvas();
  c->DrawFocusRect({0, 0, 10, 10});
  // The dots invert what is below them, which is why the second call brings back all 100 white
  // pixels.
  EXPECT_EQ(CountColor(*b, clBlack), 18);  // every other pixel of a 36-pixel border
  c->DrawFocusRect({0, 0, 10, 10});
  EXPECT_EQ(CountColor(*b, clWhite), 100);
}

TEST(Canvas, ViewportOriginAndClip) {
  auto b = WhiteBitmap(20, 20);
  TCanvas* c = b->Canvas();
  c->SaveDC();
  c->SetViewportOrg(5, 5);
  // The clip is given in the shifted coordinates, so it covers device pixels 5 to 8 each way. The
  // fill is larger on every side, and only these 16 pixels turn red.
  c->IntersectClipRect({0, 0, 4, 4});
  c->Brush()->SetColor(clRed);
  c->FillRect({-5, -5, 10, 10});
  EXPECT_EQ(c->ClipRect(), TRect(0, 0, 4, 4));
  // A negative number counts back from the latest save, so -1 undoes the SaveDC above, clip and
  // origin included.
  c->RestoreDC(-1);
  EXPECT_EQ(c->ViewportOrg(), TPoint(0, 0));
  EXPECT_EQ(CountColor(*b, clRed), 16);
  EXPECT_EQ(c->Pixel(5, 5), clRed);
  EXPECT_EQ(c->Pixel(9, 9), clWhite);
}

TEST(Canvas, FloodFillSurfaceAndBorder) {
  auto b = WhiteBitmap(10, 10);
  TCanvas* c = b->Canvas();
  c->Brush()->SetStyle(bsClear);
  c->Rectangle(2, 2, 8, 8);
  c->Brush()->SetColor(clYellow);
  // The surface mode spreads over connected pixels of the given colour. The outline covers 2 to 7,
  // so the inside is 4 x 4.
  c->FloodFill(4, 4, clWhite, fsSurface);
  EXPECT_EQ(CountColor(*b, clYellow), 16);
  c->Brush()->SetColor(clAqua);
  // The border mode spreads over anything until it meets the given colour. Starting outside, it
  // stops at the black outline and leaves its 36 pixels, yellow ones included.
  c->FloodFill(0, 0, clBlack, fsBorder);
  EXPECT_EQ(CountColor(*b, clAqua), 100 - 36);
}

TEST(Canvas, CopyRectWithXor) {
  auto src = WhiteBitmap(4, 4);
  src->Canvas()->Brush()->SetColor(clRed);
  src->Canvas()->FillRect({0, 0, 4, 4});
  auto dst = WhiteBitmap(4, 4);
  dst->Canvas()->SetCopyMode(cmSrcInvert);
  dst->Canvas()->CopyRect({0, 0, 4, 4}, src->Canvas(), {0, 0, 4, 4});
  EXPECT_EQ(dst->Canvas()->Pixel(1, 1), clAqua);  // white xor red
}

TEST(Canvas, TextOutStaysInItsBoxAndPaintsTheBrushBehind) {
  auto b = WhiteBitmap(80, 30);
  TCanvas* c = b->Canvas();
  c->Font()->SetName("Arial");
  c->Font()->SetHeight(-11);
  c->Brush()->SetColor(clYellow);
  c->TextOut(5, 6, "Quillon");
  Integer w = c->TextWidth("Quillon"), h = c->TextHeight("Quillon");
  EXPECT_GT(w, 20);
  EXPECT_GE(h, 12);
  // TextOut advances the pen by the width of the text and leaves its height unchanged.
  EXPECT_EQ(c->PenPos(), TPoint(5 + w, 6));
  int outside = Count(*b, [&](Integer x, Integer y, TColor p) {
    bool in = x >= 5 && x < 5 + w && y >= 6 && y < 6 + h;
    return !in && p != clWhite;
  });
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(c->Pixel(5, 6), clYellow);
  // Counts any other colour as ink, so smoothed glyph edges are included.
  EXPECT_GT(Count(*b, [](Integer, Integer, TColor p) { return p != clWhite && p != clYellow; }), 20);
  qttest::DumpPng(*b, "canvas_textout");
}

TEST(Canvas, DrawTextCalcRectAgreesWithTheFontMetrics) {
  auto b = WhiteBitmap(10, 10);
  TCanvas* c = b->Canvas();
  c->Font()->SetName("Arial");
  c->Font()->SetSize(8);
  // A size of 8 points at 96 dots per inch is 8 * 96 / 72 = 10.67 pixels, rounded to 11; the minus
  // sign marks a character height.
  EXPECT_EQ(c->Font()->Height(), -11);
  TRect r{0, 0, 300, 0};
  c->DrawText("Une ligne\r\net une autre", r, DT_CALCRECT);
  // The rectangle goes in 300 wide and comes out as wide as the longer of the two lines.
  EXPECT_EQ(r.Width(), c->TextWidth("et une autre"));
  EXPECT_EQ(r.Height(), 2 * c->TextHeight("x"));
}

TEST(Canvas, FontSizeAndHeightStayInStep) {
  TFont f;
  struct Case {
    Integer size, height;
  } cases[] = {{8, -11}, {9, -12}, {10, -13}, {12, -16}, {7, -9}};
  for (const Case& k : cases) {
    f.SetSize(k.size);
    EXPECT_EQ(f.Height(), k.height);
    EXPECT_EQ(f.Size(), k.size);
  }
  int changes = 0;
  f.OnChange = [&](TObject*) { ++changes; };
  f.SetName("Arial");
  f.SetName("Arial");
  // The second call sets the name already held, so it must not report a change.
  EXPECT_EQ(changes, 1);
}
