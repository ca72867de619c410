/*
 * Checks bitmaps, PNG images and the picture holder by drawing a few known pixels and reading them
 * back. Pixels are written through the canvas or directly in a scan line, and both views must
 * agree. Later tests send the same pixels through transparent and stretched drawing, streams and
 * files, where the format decides which graphic class is used.
 */
#include "platform/qt/Bitmaps.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/Streams.h"
#include "QtTestSupport.h"
#include "support/TestSupport.h"

using qttest::CountColor;
using qttest::WhiteBitmap;

TEST(Bitmaps, NewPixelsAreWhiteAndResizingKeepsContent) {
  TBitmap b;
  EXPECT_TRUE(b.Empty());
  b.SetSize(4, 3);
  EXPECT_EQ(b.Canvas()->Pixel(3, 2), clWhite);
  b.Canvas()->SetPixel(1, 1, clRed);
  b.SetSize(8, 8);
  EXPECT_EQ(b.Canvas()->Pixel(1, 1), clRed);
  EXPECT_EQ(b.Canvas()->Pixel(7, 7), clWhite);
}

TEST(Bitmaps, ScanLinesAreBlueGreenRedRowsFromTheTop) {
  for (TPixelFormat f : {pf24bit, pf32bit}) {
    TBitmap b;
    b.SetPixelFormat(f);
    b.SetSize(3, 2);
    // Pixel 1 of the row starts at byte 3 or 4 depending on the format, and its bytes are 30, 20,
    // 10: blue first.
    b.Canvas()->SetPixel(1, 1, RGB(10, 20, 30));
    Byte* row = b.ScanLine(1);
    ASSERT_NE(row, nullptr);
    int bpp = f == pf24bit ? 3 : 4;
    EXPECT_EQ(row[bpp + 0], 30);
    EXPECT_EQ(row[bpp + 1], 20);
    EXPECT_EQ(row[bpp + 2], 10);
    // Rows are padded to a multiple of four bytes: three 24-bit pixels take 9, so the row needs at
    // least 12.
    EXPECT_EQ(b.BytesPerLine() % 4, 0);
    row[0] = 0xFF;  // blue, written directly
    row[1] = 0;
    row[2] = 0;
    EXPECT_EQ(b.Canvas()->Pixel(0, 1), clBlue);
    // The height is 2, so row 2 is one past the last and gives null instead of a pointer.
    EXPECT_EQ(b.ScanLine(2), nullptr);
  }
}

TEST(Bitmaps, TransparentBitmapLetsItsKeyColourThrough) {
  TBitmap sprite;
  sprite.SetSize(4, 4);
  sprite.Canvas()->Brush()->SetColor(clFuchsia);
  sprite.Canvas()->FillRect({0, 0, 4, 4});
  sprite.Canvas()->SetPixel(1, 1, clBlack);
  EXPECT_EQ(sprite.TransparentColor(), clFuchsia);  // the bottom-left pixel
  sprite.SetTransparent(true);
  auto bg = WhiteBitmap(4, 4);
  bg->Canvas()->Brush()->SetColor(clRed);
  bg->Canvas()->FillRect({0, 0, 4, 4});
  bg->Canvas()->Draw(0, 0, &sprite);
  // Only the black pixel is drawn, leaving 16 - 1 = 15 red ones.
  EXPECT_EQ(CountColor(*bg, clRed), 15);
  EXPECT_EQ(bg->Canvas()->Pixel(1, 1), clBlack);
  // Choosing a colour fixes it, so the corner pixel no longer decides. Black is now skipped and
  // the 15 magenta pixels are painted.
  sprite.SetTransparentColor(clBlack);
  EXPECT_EQ(sprite.TransparentMode(), tmFixed);
  bg->Canvas()->Draw(0, 0, &sprite);
  EXPECT_EQ(CountColor(*bg, clFuchsia), 15);
}

TEST(Bitmaps, StretchDrawCopiesPixels) {
  TBitmap small;
  small.SetSize(2, 1);
  small.Canvas()->SetPixel(0, 0, clBlack);
  auto big = WhiteBitmap(4, 2);
  big->Canvas()->StretchDraw({0, 0, 4, 2}, &small);
  // Each source pixel becomes a 2 x 2 block of the same colour; blending would leave fewer than
  // four pure black pixels.
  EXPECT_EQ(CountColor(*big, clBlack), 4);
}

TEST(Bitmaps, SaveAndLoadThroughStreams) {
  for (int kind = 0; kind < 2; ++kind) {
    std::unique_ptr<TGraphic> g;
    TBitmap src;
    src.SetSize(5, 4);
    // The marked pixel is in the bottom row, so an image reread upside down would fail.
    src.Canvas()->SetPixel(2, 3, clNavy);
    TMemoryStream s;
    if (kind == 0) {
      src.SaveToStream(s);
      g = std::make_unique<TBitmap>();
    } else {
      TPngImage png;
      png.Assign(&src);
      png.SaveToStream(s);
      g = std::make_unique<TPngImage>();
    }
    // Loading starts at the current position, which saving has left at the end.
    s.SetPosition(0);
    g->LoadFromStream(s);
    EXPECT_EQ(g->Width(), 5);
    EXPECT_EQ(g->Height(), 4);
    TBitmap back;
    back.Assign(g.get());
    EXPECT_EQ(back.Canvas()->Pixel(2, 3), clNavy);
  }
}

TEST(Bitmaps, DamagedDataIsRefused) {
  TMemoryStream s;
  // The BM signature is right but the rest is no header, so the signature alone must not be
  // enough.
  const char junk[] = "BM not really a bitmap";
  s.WriteBuffer(junk, sizeof junk);
  s.SetPosition(0);
  TBitmap b;
  EXPECT_THROW(b.LoadFromStream(s), EInvalidGraphic);
  TMemoryStream empty;
  EXPECT_THROW(b.LoadFromStream(empty), EInvalidGraphic);
}

TEST(Bitmaps, PictureChoosesItsClassByExtension) {
  testsupport::TempDir dir;
  TBitmap src;
  src.SetSize(3, 3);
  src.SaveToFile(dir.File("a.bmp"));
  TPngImage png;
  png.Assign(&src);
  png.SaveToFile(dir.File("b.png"));
  TPicture p;
  int changes = 0;
  p.OnChange = [&](TObject*) { ++changes; };
  p.LoadFromFile(dir.File("a.bmp"));
  EXPECT_TRUE(p.Graphic()->Is<TBitmap>());
  p.LoadFromFile(dir.File("b.png"));
  EXPECT_TRUE(p.Graphic()->Is<TPngImage>());
  EXPECT_EQ(p.Width(), 3);
  EXPECT_EQ(changes, 2);
  // No such file is written: the expected error is about the extension, not about opening the
  // file.
  EXPECT_THROW(p.LoadFromFile(dir.File("c.xyz")), EInvalidGraphic);
  TPicture q;
  q.Assign(&p);
  EXPECT_TRUE(q.Graphic()->Is<TPngImage>());
  // Assign gives the second picture a graphic of its own, so replacing it below leaves the first
  // picture's PNG alone.
  EXPECT_NE(q.Graphic(), p.Graphic());
  EXPECT_TRUE(q.Bitmap()->Is<TBitmap>());  // asking for a bitmap replaces the PNG
}
