/*
 * Checks AlphaBlend and GradientFill by drawing into small white bitmaps and reading single pixels
 * back. Expected colours are worked out by hand, including the truncation, and the pixels are
 * picked at the edges of the drawn area, where an off-by-one would show. Each call's refusal of
 * bad arguments is tested beside its drawing.
 */
#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/WinApi.h"

using qttest::WhiteBitmap;

TEST(WinApiBlend, AlphaBlendWithAConstantAlpha) {
  auto dest = WhiteBitmap(20, 20);
  auto src = WhiteBitmap(4, 4);
  src->Canvas()->Brush()->SetColor(clBlue);
  src->Canvas()->FillRect({0, 0, 4, 4});
  BLENDFUNCTION bf;
  bf.SourceConstantAlpha = 64;
  // Stretched from 4 x 4 to 8 x 8 at (2, 2).
  ASSERT_TRUE(AlphaBlend(dest->Canvas()->Handle(), 2, 2, 8, 8, src->Canvas()->Handle(), 0, 0, 4, 4, bf));
  // The last pixel covered, since 2 + 8 - 1 = 9; the next one must stay white.
  EXPECT_EQ(dest->Canvas()->Pixel(9, 9), RGB(191, 191, 255));  // 255 * 191 / 255 + 0, and 64 + 191 for blue
  EXPECT_EQ(dest->Canvas()->Pixel(10, 10), clWhite);
  // A source rectangle beyond the source fails, as GDI does.
  EXPECT_FALSE(AlphaBlend(dest->Canvas()->Handle(), 0, 0, 4, 4, src->Canvas()->Handle(), 2, 2, 4, 4, bf));
}

TEST(WinApiBlend, AlphaBlendWithTheSourcesOwnAlpha) {
  auto dest = WhiteBitmap(4, 1);
  auto src = WhiteBitmap(4, 1);
  // Premultiplied blue pixels with alpha 0, 128, 255 and 255.
  Byte* row = src->ScanLine(0);
  // Bytes run blue, green, red, alpha. Premultiplied means that the half-transparent pixel stores
  // 128 for blue, not 255.
  const Byte px[4][4] = {{0, 0, 0, 0}, {128, 0, 0, 128}, {255, 0, 0, 255}, {255, 0, 0, 255}};
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 4; ++k) row[i * 4 + k] = px[i][k];
  BLENDFUNCTION bf;
  bf.AlphaFormat = AC_SRC_ALPHA;
  // Full constant alpha leaves the pixels' own alpha to decide alone. At alpha 128, white keeps
  // 127 in each channel and blue adds 128, giving 255.
  bf.SourceConstantAlpha = 255;
  ASSERT_TRUE(AlphaBlend(dest->Canvas()->Handle(), 0, 0, 4, 1, src->Canvas()->Handle(), 0, 0, 4, 1, bf));
  EXPECT_EQ(dest->Canvas()->Pixel(0, 0), clWhite);
  EXPECT_EQ(dest->Canvas()->Pixel(1, 0), RGB(127, 127, 255));
  EXPECT_EQ(dest->Canvas()->Pixel(2, 0), clBlue);
}

TEST(WinApiBlend, GradientFillRectanglesFromTheirVertices) {
  auto b = WhiteBitmap(100, 10);
  // Two meshes: black to red over 0..50, red to black over 50..100.
  TRIVERTEX v[3];
  v[0] = {0, 0, 0, 0, 0, 0};
  // Colour channels are 16 bits wide, and the high byte is what shows: 0xFF00 reads back as 255.
  v[1] = {50, 10, 0xFF00, 0, 0, 0};
  v[2] = {100, 0, 0, 0, 0, 0};
  // The second mesh names its right-hand vertex first, so the corners may come in either order and
  // each colour must stay with its own side.
  GRADIENT_RECT m[2] = {{0, 1}, {2, 1}};
  ASSERT_TRUE(GradientFill(b->Canvas()->Handle(), v, 3, m, 2, GRADIENT_FILL_RECT_H));
  EXPECT_EQ(b->Canvas()->Pixel(0, 5), clBlack);
  // Halfway along the first mesh: 255 * 25 / 50 = 127.5, cut to 127.
  EXPECT_EQ(b->Canvas()->Pixel(25, 5), RGB(127, 0, 0));
  EXPECT_EQ(b->Canvas()->Pixel(50, 5), clRed);
  EXPECT_EQ(b->Canvas()->Pixel(99, 5), RGB(6, 0, 0));  // 255 - 255 * 49 / 50, the step truncated
  // Index 3 is one past the last of the three vertices.
  GRADIENT_RECT bad{0, 3};
  EXPECT_FALSE(GradientFill(b->Canvas()->Handle(), v, 3, &bad, 1, GRADIENT_FILL_RECT_V));
  EXPECT_FALSE(GradientFill(b->Canvas()->Handle(), v, 3, m, 1, 2));  // triangles: not offered
}
