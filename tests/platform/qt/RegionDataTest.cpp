/*
 * Checks regions as sets of pixels: how rectangles, polygons, round rectangles and ellipses are
 * turned into pixels, and how unions, differences and the like combine them. Expected values are
 * areas, bounds and single pixels worked out by hand. Right and bottom edges are exclusive
 * throughout, and round shapes lose one further row and column. Many tests also run the region's
 * own check of its invariants, since a region may cover the right pixels and still be badly
 * stored.
 */
#include "platform/qt/RegionData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TRegionData Poly(std::vector<TPoint> pts, Integer mode = WINDING) {
  return TRegionData::FromPolygon(pts.data(), Integer(pts.size()), mode);
}

// CheckInvariants answers with text, so a failing test prints what it found.
void ExpectSound(const TRegionData& r) { EXPECT_STREQ(r.CheckInvariants(), ""); }

}  // namespace

TEST(RegionData, RectangleCoversLeftTopButNotRightBottom) {
  TRegionData r = TRegionData::FromRect({2, 3, 12, 8});
  EXPECT_TRUE(r.Contains(2, 3));
  EXPECT_TRUE(r.Contains(11, 7));
  EXPECT_FALSE(r.Contains(12, 7));
  EXPECT_FALSE(r.Contains(11, 8));
  // (12 - 2) * (8 - 3) = 50 pixels, the last of them being (11, 7).
  EXPECT_EQ(r.Area(), 50);
  EXPECT_EQ(r.Bounds(), TRect(2, 3, 12, 8));
  EXPECT_TRUE(TRegionData::FromRect({5, 5, 5, 9}).IsEmpty());
  // Swapped corners are put in order, as GDI does.
  EXPECT_EQ(TRegionData::FromRect({12, 8, 2, 3}), r);
}

TEST(RegionData, PolygonOfARectangleIsTheRectangle) {
  EXPECT_EQ(Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), TRegionData::FromRect({0, 0, 10, 10}));
  // The corners run the other way round here and the fill mode differs; neither matters for an
  // outline that does not cross itself.
  EXPECT_EQ(Poly({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, ALTERNATE), TRegionData::FromRect({0, 0, 10, 10}));
}

TEST(RegionData, TriangleTakesPixelsWhoseCentreIsInside) {
  // Row y keeps the pixels with x + 0.5 left of the hypotenuse: 10 - y of them.
  TRegionData t = Poly({{0, 0}, {10, 0}, {0, 10}});
  ExpectSound(t);
  // The rows hold 10, 9, ... 1 pixels, 55 in all.
  EXPECT_EQ(t.Area(), 55);
  // The centre of this pixel, (9.5, 0.5), lies on the hypotenuse x + y = 10 itself and counts as
  // inside; one row down it is past the line.
  EXPECT_TRUE(t.Contains(9, 0));
  EXPECT_FALSE(t.Contains(9, 1));
  EXPECT_TRUE(t.Contains(0, 9));
  EXPECT_FALSE(t.Contains(0, 10));
}

TEST(RegionData, WindingAndAlternateDifferOnlyWhereEdgesCross) {
  // A five-pointed star drawn in one stroke: its centre has winding number 2.
  std::vector<TPoint> star = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
  TRegionData w = Poly(star, WINDING), a = Poly(star, ALTERNATE);
  ExpectSound(w);
  ExpectSound(a);
  EXPECT_TRUE(w.Contains(50, 50));
  // ALTERNATE keeps odd crossing counts only, so the centre, wound twice, is a hole; WINDING keeps
  // whatever is not zero.
  EXPECT_FALSE(a.Contains(50, 50));
  // One point in each of four arms, where the outline winds once and both modes agree.
  for (TPoint p : {TPoint{50, 10}, TPoint{10, 37}, TPoint{90, 37}, TPoint{25, 85}}) {
    EXPECT_TRUE(w.Contains(p.X, p.Y)) << p.X << "," << p.Y;
    EXPECT_TRUE(a.Contains(p.X, p.Y)) << p.X << "," << p.Y;
  }
  EXPECT_TRUE(a.Subtracted(w).IsEmpty());
}

TEST(RegionData, RoundRectangleLosesOnePixelRightAndBottom) {
  TRegionData r = TRegionData::FromRoundRect({0, 0, 100, 50}, 20, 20);
  ExpectSound(r);
  EXPECT_EQ(r.Bounds(), TRect(0, 0, 99, 49));
  // The corner arcs have a radius of about 10 around (10, 10): the centre of pixel (2, 2) is some
  // 10.6 away and falls outside, that of (5, 5) some 6.4 away and falls inside.
  struct Case {
    Integer x, y;
    bool in;
  } cases[] = {
      {0, 0, false},  {98, 0, false}, {0, 48, false}, {98, 48, false},  // corners cut
      {49, 0, true},  {0, 24, true},  {98, 24, true}, {49, 48, true},   // middles of the sides
      {2, 2, false},  {5, 5, true},   {99, 24, false}, {49, 49, false},
  };
  for (const Case& c : cases) EXPECT_EQ(r.Contains(c.x, c.y), c.in) << c.x << "," << c.y;
}

TEST(RegionData, RoundRectangleIsSymmetric) {
  // Odd and even ellipse sizes are both tried, as they place the middle of the arc differently on
  // the pixel grid.
  for (Integer ew : {5, 8, 17, 21, 28}) {
    TRegionData r = TRegionData::FromRoundRect({0, 0, 60, 40}, ew, ew);
    TRect b = r.Bounds();
    for (Integer y = b.Top; y < b.Bottom; ++y)
      for (Integer x = b.Left; x < b.Right; ++x) {
        bool in = r.Contains(x, y);
        // Mirrored within the region's own bounds, which are a pixel smaller than the box given:
        // they end at 59, so column 0 answers to column 58.
        ASSERT_EQ(in, r.Contains(b.Right - 1 - (x - b.Left), y)) << ew << ": " << x << "," << y;
        ASSERT_EQ(in, r.Contains(x, b.Bottom - 1 - (y - b.Top))) << ew << ": " << x << "," << y;
      }
  }
}

TEST(RegionData, SmallEllipseGivesTheShrunkRectangle) {
  // Below 2 pixels of ellipse the shape is the rectangle less its last row and column.
  EXPECT_EQ(TRegionData::FromRoundRect({0, 0, 10, 10}, 1, 1), TRegionData::FromRect({0, 0, 9, 9}));
  // The ellipse is clamped to the rectangle: a 10 x 40 box with a 21 x 21
  // ellipse has fully round short sides.
  TRegionData r = TRegionData::FromRoundRect({0, 0, 11, 41}, 21, 21);
  EXPECT_EQ(r.Bounds(), TRect(0, 0, 10, 40));
  EXPECT_FALSE(r.Contains(0, 0));
  EXPECT_FALSE(r.Contains(9, 39));
  // Half-way down, the shape has its full width, from column 0 to column 9.
  EXPECT_TRUE(r.Contains(0, 20));
  EXPECT_TRUE(r.Contains(9, 20));
}

TEST(RegionData, EllipseIsTheRoundRectangleOfItsBox) {
  TRegionData e = TRegionData::FromEllipse({10, 10, 30, 20});
  EXPECT_EQ(e, TRegionData::FromRoundRect({10, 10, 30, 20}, 20, 10));
  // The ellipse covers columns 10 to 28 and rows 10 to 18, so this is its middle pixel.
  EXPECT_TRUE(e.Contains(19, 14));
  EXPECT_FALSE(e.Contains(10, 10));
}

TEST(RegionData, CardShapeAnswersAsTheDesignSays) {
  // A 400 x 300 card: notch radius 14, margin 3, header 60.
  const Integer W = 400, H = 300, r = 14, m = 3, e = 60;
  // The outline is the header at full width down to 46, then a strip set in by 3 down to 60, then
  // the body from 17 to 383, which stops at 286 to leave room for the rounded bottom.
  TRegionData card = Poly({{0, 0}, {0, e - r}, {m, e - r}, {m, e}, {r + m, e}, {r + m, H - r},
                           {W - r - m, H - r}, {W - r - m, e}, {W - m, e}, {W - m, e - r}, {W, e - r}, {W, 0}});
  // The notches are circles of radius 14 centred on (3, 60) and (397, 60). The round rectangle
  // runs from 272 to 300: its upper half lies over the body, so only its lower corners show as
  // round.
  card = card.Subtracted(TRegionData::FromEllipse({m - r, e - r, m + r, e + r}))
             .Subtracted(TRegionData::FromEllipse({m - r + W - 2 * m, e - r, m + r + W - 2 * m, e + r}))
             .United(TRegionData::FromRoundRect({r + m, H - 2 * r, W - r - m, H}, 2 * r, 2 * r));
  ExpectSound(card);
  struct Case {
    Integer x, y;
    bool in;
  } cases[] = {{10, 100, false}, {200, 100, true}, {4, 58, false}, {1, 30, true}, {20, 50, true}, {395, 58, false}};
  // (4, 58) is about 2 from the centre of the left notch and so cut away; (20, 50) is almost 20
  // from it and stays.
  for (const Case& c : cases) EXPECT_EQ(card.Contains(c.x, c.y), c.in) << c.x << "," << c.y;
}

TEST(RegionData, BeveledButtonCorners) {
  // The control's rectangle minus ten small rectangles at its corners.
  const Integer W = 10, H = 10;
  TRegionData r = TRegionData::FromRect({0, 0, W, H});
  const TRect cuts[] = {{0, 0, 2, 1},          {0, 1, 1, 2},         {0, H - 2, 1, H - 1},
                        {0, H - 1, 2, H},      {W - 3, 0, W, 1},     {W - 2, 0, W, 2},
                        {W - 1, 0, W, 3},      {W - 1, H - 3, W, H - 2}, {W - 2, H - 2, W, H - 1},
                        {W - 3, H - 1, W, H}};
  for (const TRect& c : cuts) r = r.Subtracted(TRegionData::FromRect(c));
  ExpectSound(r);
  // The left corners lose 2 + 1 pixels each and the right ones 3 + 2 + 1. The cuts at the top
  // right overlap (3 + 4 + 3 pixels), but a pixel can be taken away only once.
  EXPECT_EQ(r.Area(), 100 - 3 - 3 - 6 - 6);
}

TEST(RegionData, SetOperationsTable) {
  TRegionData a = TRegionData::FromRect({0, 0, 10, 10});
  TRegionData b = TRegionData::FromRect({5, 5, 15, 15});
  // The squares share the 5 x 5 pixels from (5, 5) to (9, 9): the union is 100 + 100 - 25, and the
  // xor drops that part from both, 200 - 50.
  struct Case {
    const char* name;
    TRegionData result;
    Int64 area;
  } cases[] = {
      {"union", a.United(b), 175},
      {"intersection", a.Intersected(b), 25},
      {"difference", a.Subtracted(b), 75},
      {"xor", a.Xored(b), 150},
      {"self difference", a.Subtracted(a), 0},
      {"union with empty", a.United(TRegionData()), 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.result.Area(), c.area) << c.name;
    EXPECT_STREQ(c.result.CheckInvariants(), "") << c.name;
  }
  // Unions that touch merge back into one rectangle.
  TRegionData halves = TRegionData::FromRect({0, 0, 5, 10}).United(TRegionData::FromRect({5, 0, 10, 10}));
  EXPECT_EQ(halves, a);
  TRegionData stacked = TRegionData::FromRect({0, 0, 10, 4}).United(TRegionData::FromRect({0, 4, 10, 10}));
  EXPECT_EQ(stacked, a);
  // One rectangle must be stored, with no trace left of the seam at y = 4.
  EXPECT_EQ(stacked.Rects().size(), 1u);
}

TEST(RegionData, FrameIsTheInnerBorder) {
  TRegionData f = TRegionData::FromRect({0, 0, 10, 10}).Frame(2, 1);
  ExpectSound(f);
  // The frame is 2 wide at the left and right and 1 high at the top and bottom, which leaves a
  // hole of 6 x 8.
  EXPECT_EQ(f.Area(), 100 - 6 * 8);
  EXPECT_TRUE(f.Contains(1, 5));
  EXPECT_FALSE(f.Contains(2, 5));
  EXPECT_TRUE(f.Contains(5, 0));
  EXPECT_FALSE(f.Contains(5, 1));
  EXPECT_TRUE(TRegionData().Frame(1, 1).IsEmpty());
}

TEST(RegionData, IntersectsAndTranslated) {
  TRegionData r = TRegionData::FromEllipse({0, 0, 21, 21}).Translated(100, 50);
  EXPECT_TRUE(r.Intersects({105, 55, 115, 65}));
  EXPECT_FALSE(r.Intersects({100, 50, 101, 51}));  // the cut corner
  EXPECT_FALSE(r.Intersects({110, 60, 110, 70}));  // empty rectangle
  // The 21 x 21 box gives a shape of 20 x 20, moved by (100, 50).
  EXPECT_EQ(r.Bounds(), TRect(100, 50, 120, 70));
}
