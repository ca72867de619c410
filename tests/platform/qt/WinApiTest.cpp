/*
 * Covers the Windows-style helper calls: rounding arithmetic, rectangles, word packing, region
 * handles, the tick count and system settings. Rectangle calls write their answer into a variable
 * reused from check to check, and region calls write into an existing handle, so the order of the
 * lines within a test matters. The clock source and the animation settings outlive a single call,
 * and the tests that change them put them back at the end.
 */
#include "platform/qt/WinApi.h"

#include <gtest/gtest.h>

TEST(WinApi, MulDivRoundsHalfAwayFromZero) {
  struct Case {
    // Halves move away from zero: 6 / 4 = 1.5 gives 2 and -1.5 gives -2, while 5 / 4 = 1.25 gives
    // 1. A zero divisor and a result too large for Integer both give -1, which is also a valid
    // answer, as for -2 * 1 / 3, so callers cannot tell an error from the value alone.
    Integer a, b, c, expected;
  } cases[] = {
      {3, 1, 2, 2},       {-3, 1, 2, -2},    {5, 1, 4, 1},     {6, 1, 4, 2},   {-6, 1, 4, -2},
      {1, 1, 3, 0},       {2, 1, 3, 1},      {-2, 1, 3, -1},   {3, -1, -2, 2}, {3, 1, -2, -2},
      {8, 96, 72, 11},    {-11, 72, 96, -8}, {100000, 100000, 100000, 100000},  // 64-bit product
      {1, 1, 0, -1},      {2147483647, 2, 1, -1},                               // overflow
  };
  for (const Case& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(WinApi, RectangleCalls) {
  TRect r;
  EXPECT_TRUE(IntersectRect(r, {0, 0, 10, 10}, {5, 5, 20, 20}));
  EXPECT_EQ(r, TRect(5, 5, 10, 10));
  EXPECT_FALSE(IntersectRect(r, {0, 0, 10, 10}, {10, 0, 20, 10}));  // touching is not meeting
  // A failed intersection empties r instead of leaving the earlier result in it.
  EXPECT_EQ(r, TRect());
  EXPECT_TRUE(UnionRect(r, {0, 0, 10, 10}, {20, 5, 30, 8}));
  EXPECT_EQ(r, TRect(0, 0, 30, 10));
  EXPECT_TRUE(UnionRect(r, {}, {20, 5, 30, 8}));  // an empty one does not count
  EXPECT_EQ(r, TRect(20, 5, 30, 8));
  // Left and top edges belong to the rectangle, right and bottom do not: x = 0 and y = 9 are in, x
  // = 10 is out.
  EXPECT_TRUE(PtInRect({0, 0, 10, 10}, {0, 9}));
  EXPECT_FALSE(PtInRect({0, 0, 10, 10}, {10, 5}));
  r = {0, 0, 10, 10};
  // Each amount applies to both sides: the width goes from 10 to 6 and the height from 10 to 16.
  InflateRect(r, -2, 3);
  EXPECT_EQ(r, TRect(2, -3, 8, 13));
  OffsetRect(r, 1, 1);
  EXPECT_EQ(r, TRect(3, -2, 9, 14));
  EXPECT_TRUE(IsRectEmpty({5, 0, 5, 10}));
  // Takes a width and a height, not a right and bottom edge.
  EXPECT_EQ(Bounds(3, 4, 10, 20), TRect(3, 4, 13, 24));
}

TEST(WinApi, SubtractRectOnlyCutsWholeSides) {
  TRect r;
  EXPECT_TRUE(SubtractRect(r, {0, 0, 10, 10}, {0, 0, 10, 4}));
  EXPECT_EQ(r, TRect(0, 4, 10, 10));
  // The cut spans the full height, from -5 to 20, so everything from x = 6 rightwards goes and a
  // rectangle remains.
  EXPECT_TRUE(SubtractRect(r, {0, 0, 10, 10}, {6, -5, 20, 20}));
  EXPECT_EQ(r, TRect(0, 0, 6, 10));
  EXPECT_TRUE(SubtractRect(r, {0, 0, 10, 10}, {2, 2, 4, 4}));  // a hole: unchanged
  EXPECT_EQ(r, TRect(0, 0, 10, 10));
  EXPECT_FALSE(SubtractRect(r, {0, 0, 10, 10}, {-1, -1, 11, 11}));
}

TEST(WinApi, WordPacking) {
  LPARAM l = MakeLParam(-5, 300);
  // The low word must be read as signed; LoWord would give 65531 here.
  EXPECT_EQ(GetXLParam(l), -5);
  EXPECT_EQ(GetYLParam(l), 300);
  EXPECT_EQ(LoWord(0x12345678), 0x5678);
  EXPECT_EQ(HiWord(0x12345678), 0x1234);
  EXPECT_EQ(MakeLong(0x5678, 0x1234), 0x12345678u);
}

TEST(WinApi, RegionHandlesCombineAndAnswer) {
  HRGN a = CreateRoundRectRgn(0, 0, 101, 51, 21, 21);
  HRGN b = CreateRectRgn(50, 0, 120, 50);
  // CombineRgn writes into an existing region, so an empty one is made to receive the results.
  // Each call below replaces what d held before.
  HRGN d = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(CombineRgn(d, a, b, RGN_OR), COMPLEXREGION);
  EXPECT_TRUE(PtInRegion(d, 119, 0));
  EXPECT_FALSE(PtInRegion(d, 0, 0));
  EXPECT_EQ(CombineRgn(d, a, b, RGN_DIFF), COMPLEXREGION);
  EXPECT_FALSE(PtInRegion(d, 60, 25));
  EXPECT_TRUE(PtInRegion(d, 10, 25));
  EXPECT_EQ(CombineRgn(d, b, b, RGN_AND), SIMPLEREGION);
  EXPECT_EQ(CombineRgn(d, b, b, RGN_XOR), NULLREGION);
  // RGN_COPY takes only the first source, so the second may be null.
  EXPECT_EQ(CombineRgn(d, a, nullptr, RGN_COPY), COMPLEXREGION);
  EXPECT_TRUE(EqualRgn(d, a));
  TRect box;
  EXPECT_EQ(GetRgnBox(a, box), COMPLEXREGION);
  // The rounded region's box ends one short of the 101 and 51 passed at creation.
  EXPECT_EQ(box, TRect(0, 0, 100, 50));
  EXPECT_EQ(OffsetRgn(b, 10, 10), SIMPLEREGION);
  GetRgnBox(b, box);
  EXPECT_EQ(box, TRect(60, 10, 130, 60));
  // After the move, b starts at (60, 10). This rectangle covers just that pixel, and the next one,
  // one smaller each way, only touches it.
  EXPECT_TRUE(RectInRegion(b, {0, 0, 61, 11}));
  EXPECT_FALSE(RectInRegion(b, {0, 0, 60, 10}));
  EXPECT_TRUE(DeleteObject(a));
  EXPECT_TRUE(DeleteObject(b));
  EXPECT_TRUE(DeleteObject(d));
}

TEST(WinApi, StaleRegionHandlesAreRefused) {
  HRGN a = CreateRectRgn(0, 0, 10, 10);
  HRGN d = CreateRectRgn(0, 0, 0, 0);
  ASSERT_TRUE(DeleteObject(a));
  // The handle is used on purpose after its deletion: every call must recognise it as dead and
  // report failure.
  EXPECT_FALSE(DeleteObject(a));
  EXPECT_FALSE(PtInRegion(a, 1, 1));
  EXPECT_EQ(CombineRgn(d, a, d, RGN_OR), ERROR_REGION);
  EXPECT_EQ(RegionDataOf(a), nullptr);
  TRect box;
  EXPECT_EQ(GetRgnBox(nullptr, box), ERROR_REGION);
  EXPECT_FALSE(DeleteObject(nullptr));
  DeleteObject(d);
}

TEST(WinApi, PolygonRegionFillModes) {
  // Each edge skips to the next point but one, so the outline crosses itself and circles the
  // centre twice. WINDING fills that centre; ALTERNATE, counting an even number of crossings,
  // leaves it as a hole.
  const TPoint star[] = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
  HRGN w = CreatePolygonRgn(star, 5, WINDING);
  HRGN a = CreatePolygonRgn(star, 5, ALTERNATE);
  EXPECT_TRUE(PtInRegion(w, 50, 50));
  EXPECT_FALSE(PtInRegion(a, 50, 50));
  EXPECT_EQ(CreatePolygonRgn(star, 1, WINDING), nullptr);
  DeleteObject(w);
  DeleteObject(a);
}

TEST(WinApi, TickCountMoves) {
  Cardinal t0 = GetTickCount();
  EXPECT_GE(GetTickCount(), t0);
  // A test's own clock, then the process clock again.
  Cardinal now = 0xFFFFFFF0u;
  // The lambda holds a reference to a local, so the source must be reset before the test ends, as
  // done below.
  SetTickCountSource([&now] { return now; });
  EXPECT_EQ(GetTickCount(), 0xFFFFFFF0u);
  now += 0x20;  // wraps like the original's
  EXPECT_EQ(GetTickCount(), 0x10u);
  SetTickCountSource(nullptr);
  EXPECT_GE(GetTickCount(), t0);
}

TEST(WinApi, MenuAndTooltipAnimationSettings) {
  bool on = false;
  ASSERT_TRUE(SystemParametersInfo(SPI_GETMENUANIMATION, 0, &on, 0));
  EXPECT_TRUE(on);  // as the system has it when the program starts
  // To set, the pointer argument itself carries the value: null turns the animation off and any
  // other value turns it on. To get, it points to the bool that receives the answer.
  ASSERT_TRUE(SystemParametersInfo(SPI_SETMENUANIMATION, 0, nullptr, 0));
  ASSERT_TRUE(SystemParametersInfo(SPI_GETMENUANIMATION, 0, &on, 0));
  EXPECT_FALSE(on);
  bool tip = false;
  ASSERT_TRUE(SystemParametersInfo(SPI_GETTOOLTIPANIMATION, 0, &tip, 0));
  EXPECT_TRUE(tip);  // the two settings are apart
  // Turns the setting back on, so that later tests find it as it was at the start.
  SystemParametersInfo(SPI_SETMENUANIMATION, 0, reinterpret_cast<void*>(1), 0);
  ASSERT_TRUE(SystemParametersInfo(SPI_GETMENUANIMATION, 0, &on, 0));
  EXPECT_TRUE(on);
  EXPECT_FALSE(SystemParametersInfo(SPI_GETMENUANIMATION, 0, nullptr, 0));
  EXPECT_FALSE(SystemParametersInfo(0x0001, 0, &on, 0));  // not offered
}
