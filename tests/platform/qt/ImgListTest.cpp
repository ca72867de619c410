/*
 * Cuts a strip into pictures by masked colour and checks drawing, deletion and resizing of the
 * list.
 */
#include "platform/qt/ImgList.h"

#include <gtest/gtest.h>

#include "QtTestSupport.h"

TEST(ImgList, StripsAreCutAndTheMaskColourIsTransparent) {
  TImageList list;
  list.SetWidth(4);
  list.SetHeight(4);
  TBitmap strip;
  strip.SetSize(12, 4);
  strip.Canvas()->Brush()->SetColor(clFuchsia);
  strip.Canvas()->FillRect({0, 0, 12, 4});
  // Column 5 is column 1 of picture 1, which covers columns 4 to 7.
  strip.Canvas()->SetPixel(5, 1, clBlue);  // in the second picture
  EXPECT_EQ(list.AddMasked(&strip, clFuchsia), 0);
  EXPECT_EQ(list.Count(), 3);
  auto bg = qttest::WhiteBitmap(4, 4);
  list.Draw(bg->Canvas(), 0, 0, 1);
  EXPECT_EQ(bg->Canvas()->Pixel(1, 1), clBlue);
  // 16 pixels less the blue one: the fuchsia left the white untouched.
  EXPECT_EQ(qttest::CountColor(*bg, clWhite), 15);
  list.Draw(bg->Canvas(), 0, 0, 1, false);  // greyed
  TColor grey = bg->Canvas()->Pixel(1, 1);
  EXPECT_EQ(GetRValue(grey), GetGValue(grey));
  EXPECT_EQ(GetGValue(grey), GetBValue(grey));
  list.Delete(0);
  EXPECT_EQ(list.Count(), 2);
  TBitmap one;
  // Picture 1 has moved down to index 0.
  EXPECT_TRUE(list.GetBitmap(0, &one));
  EXPECT_EQ(one.Canvas()->Pixel(1, 1), clBlue);
  // Transparent pixels come out in the button face colour.
  EXPECT_EQ(one.Canvas()->Pixel(0, 0), ColorToRGB(clBtnFace));
  list.SetWidth(8);  // a new size empties the list
  EXPECT_EQ(list.Count(), 0);
}
