#include "platform/Colors.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"

TEST(Colors, SystemColoursResolveThroughTheTable) {
  ResetSysColors();
  EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0);
  EXPECT_EQ(ColorToRGB(clWindow), 0xFFFFFF);
  EXPECT_EQ(ColorToRGB(clHighlight), RGB(51, 153, 255));
  EXPECT_EQ(ColorToRGB(clInfoBk), RGB(255, 255, 225));
  EXPECT_EQ(ColorToRGB(clNavy), clNavy);
  EXPECT_EQ(ColorToRGB(clNone), clNone);  // not a system colour
  SetSysColor(COLOR_BTNFACE, 0x123456);
  EXPECT_EQ(ColorToRGB(clBtnFace), 0x123456);
  ResetSysColors();
  EXPECT_EQ(GetSysColor(99), 0);
}

TEST(Colors, ComponentsAreBlueGreenRed) {
  EXPECT_EQ(RGB(0x11, 0x22, 0x33), 0x332211);
  EXPECT_EQ(GetRValue(0x332211), 0x11);
  EXPECT_EQ(GetGValue(0x332211), 0x22);
  EXPECT_EQ(GetBValue(0x332211), 0x33);
  EXPECT_LT(clBtnFace, 0);
}

TEST(Colors, NamesRoundTrip) {
  struct Case {
    TColor c;
    const char* text;
  } cases[] = {{clFuchsia, "clFuchsia"}, {clBtnFace, "clBtnFace"}, {clNone, "clNone"}, {0x00E1E1E1, "$00E1E1E1"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ColorToString(c.c), c.text);
    EXPECT_EQ(StringToColor(c.text), c.c);
  }
  EXPECT_EQ(StringToColor("CLRED"), clRed);
  EXPECT_EQ(StringToColor("255"), clRed);
  EXPECT_THROW(StringToColor("rouge"), EConvertError);
  EXPECT_THROW(StringToColor(""), EConvertError);
}

// Contrast as the accessibility guidelines count it, and the text colour
// chosen for a background: the preferred one when it reads (4.5:1), else
// black or white.
TEST(Colors, ContrastAndReadableText) {
  EXPECT_NEAR(ContrastRatio(clBlack, clWhite), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(clRed, clRed), 1.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(clWhite, RGB(0x33, 0x99, 0xFF)), 3.0, 0.1);
  struct {
    TColor fond, prefere, attendu;
  } cas[] = {
      {clWhite, clBlack, clBlack},
      {RGB(0x40, 0x60, 0x90), clBlack, clWhite},           // a dark blue strip: black does not read
      {RGB(0x33, 0x99, 0xFF), clHighlightText, clBlack},   // white on the selection blue does not read
      {clNavy, clHighlightText, clHighlightText},          // white on navy reads
      {RGB(0x99, 0xCC, 0x99), clBlack, clBlack},
  };
  for (const auto& c : cas) EXPECT_EQ(ReadableTextColor(c.fond, c.prefere), c.attendu) << std::hex << c.fond;
}
