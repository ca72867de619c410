/*
 * Draws pies, chords, arcs, gradients, saved states and translucent bitmaps on small in-memory
 * bitmaps, then reads pixels back to check them. The shape tests start from the surface made by
 * Surface(), whose red brush and black pen let a colour count tell filling from outline. The other
 * tests take a plain white bitmap and set up the canvas themselves. Exact pixel values are
 * compared where the arithmetic is fixed, and tolerances are used where curves or blending may
 * round differently.
 */
#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/WinApi.h"

using qttest::WhiteBitmap;

namespace {

// A 101 x 101 white bitmap with a red brush and a black pen.
std::unique_ptr<TBitmap> Surface() {
  auto b = WhiteBitmap(101, 101);
  b->Canvas()->Brush()->SetColor(clRed);
  b->Canvas()->Pen()->SetColor(clBlack);
  return b;
}

}  // namespace

TEST(CanvasArcs, PieChordAndArcTakeTheirPartOfTheEllipse) {
  // From 3 o'clock counter-clockwise to 12 o'clock: the upper right quarter.
  struct Probe {
    Integer x, y;
    bool pie, chord;
  } probes[] = {
      {75, 25, true, true},   // near the curve, inside both
      {60, 40, true, false},  // on the centre's side of the chord
      {25, 25, false, false}, {25, 75, false, false}, {75, 75, false, false},
  };
  // Each shape gets its own surface, so the red and black pixels of one cannot count for another.
  auto pie = Surface(), chord = Surface(), arc = Surface();
  pie->Canvas()->Pie(0, 0, 100, 100, 100, 50, 50, 0);
  chord->Canvas()->Chord(0, 0, 100, 100, 100, 50, 50, 0);
  arc->Canvas()->Arc(0, 0, 100, 100, 100, 50, 50, 0);
  qttest::DumpPng(*pie, "pie");
  for (const Probe& p : probes) {
    EXPECT_EQ(pie->Canvas()->Pixel(p.x, p.y) == clRed, p.pie) << p.x << "," << p.y;
    EXPECT_EQ(chord->Canvas()->Pixel(p.x, p.y) == clRed, p.chord) << p.x << "," << p.y;
  }
  // The arc draws only the curve, and only in its quarter.
  EXPECT_EQ(qttest::CountColor(*arc, clRed), 0);
  // The curve belongs in x 50 to 100 and y 0 to 50; the limits 49 and 51 leave a pixel of slack
  // for rounding at its two ends.
  Integer outside = qttest::Count(*arc, [](Integer x, Integer y, TColor c) { return c == clBlack && (x < 49 || y > 51); });
  EXPECT_EQ(outside, 0);
  // A quarter circle of radius 50 takes about 71 pixels when drawn one pixel wide, so 60 proves a
  // continuous curve without fixing its exact rounding.
  EXPECT_GT(qttest::CountColor(*arc, clBlack), 60);
}

TEST(CanvasArcs, TheSameEndTwiceDrawsTheWholeEllipse) {
  auto b = Surface();
  b->Canvas()->Pie(0, 0, 100, 100, 100, 50, 100, 50);
  auto e = Surface();
  e->Canvas()->Ellipse(0, 0, 100, 100);
  Integer pie = qttest::CountColor(*b, clRed), ellipse = qttest::CountColor(*e, clRed);
  EXPECT_NEAR(pie, ellipse, 200);  // the pie draws its radius, and its curve rounds its own way
  // The lower left is outside the quarter that the earlier pie filled, so red here shows the full
  // turn was taken.
  EXPECT_EQ(b->Canvas()->Pixel(25, 75), clRed);
}

TEST(CanvasArcs, GradientStepsPerColumnOrRow) {
  auto b = WhiteBitmap(256, 10);
  b->Canvas()->GradientFillRect({0, 0, 256, 10}, clBlack, clWhite, false);
  // The step divides by the width, not by the width less one: column 128 gives 255 * 128 / 256 =
  // 127, and the last column gives 254, just short of white.
  for (Integer x : {0, 1, 128, 255}) EXPECT_EQ(b->Canvas()->Pixel(x, 5), RGB(255 * x / 256, 255 * x / 256, 255 * x / 256)) << x;
  auto v = WhiteBitmap(4, 100);
  v->Canvas()->GradientFillRect({0, 0, 4, 100}, RGB(0, 0, 200), RGB(100, 0, 0), true);
  EXPECT_EQ(v->Canvas()->Pixel(2, 0), RGB(0, 0, 200));
  // Halfway down, red has risen to 100 * 50 / 100 = 50 and blue has fallen from 200 to 100.
  EXPECT_EQ(v->Canvas()->Pixel(2, 50), RGB(50, 0, 100));
  EXPECT_EQ(v->Canvas()->Pixel(2, 99), RGB(99, 0, 2));
}

TEST(CanvasArcs, SaveAndRestoreBringBackFontPenAndBrush) {
  auto b = WhiteBitmap(10, 10);
  TCanvas* c = b->Canvas();
  c->Font()->SetName("Arial");
  c->Font()->SetSize(10);
  c->Pen()->SetColor(clBlue);
  c->Brush()->SetStyle(bsClear);
  c->MoveTo(3, 4);
  Integer saved = c->SaveDC();
  c->Font()->SetSize(20);
  c->Font()->SetStyle({fsBold});
  c->Pen()->SetColor(clRed);
  c->Pen()->SetWidth(3);
  // Setting a colour also turns the clear brush solid, so the restore has both a style and a
  // colour to undo.
  c->Brush()->SetColor(clGreen);
  c->MoveTo(9, 9);
  Integer width20 = c->TextWidth("Mesure");
  ASSERT_TRUE(c->RestoreDC(saved));
  EXPECT_EQ(c->Font()->Size(), 10);
  EXPECT_TRUE(c->Font()->Style().Empty());
  EXPECT_LT(c->TextWidth("Mesure"), width20);  // the measurer follows the font back
  EXPECT_EQ(c->Pen()->Color(), clBlue);
  EXPECT_EQ(c->Pen()->Width(), 1);
  EXPECT_EQ(c->Brush()->Style(), bsClear);
  EXPECT_FALSE(c->BkOpaque());
  EXPECT_EQ(c->PenPos(), TPoint(3, 4));
  EXPECT_FALSE(c->RestoreDC(saved));  // used up
}

TEST(CanvasArcs, DrawWithOpacityBlendsOverWhatIsThere) {
  auto b = WhiteBitmap(20, 20);
  TBitmap red;
  red.SetSize(10, 10);
  red.Canvas()->Brush()->SetColor(clRed);
  red.Canvas()->FillRect({0, 0, 10, 10});
  b->Canvas()->Draw(5, 5, &red, 128);
  TColor c = b->Canvas()->Pixel(8, 8);
  EXPECT_EQ(GetRValue(c), 255);
  // Red over white keeps the red channel at 255, while green drops to 255 - 128 = 127.
  EXPECT_NEAR(GetGValue(c), 127, 2);
  EXPECT_EQ(b->Canvas()->Pixel(2, 2), clWhite);
  b->Canvas()->Draw(5, 5, &red, 255);
  EXPECT_EQ(b->Canvas()->Pixel(8, 8), clRed);
}
