#include "platform/qt/Buttons.h"

#include <gtest/gtest.h>

TEST(Buttons, GlyphAndCaptionLayoutTable) {
  // A 75 x 26 button, a 16 x 16 glyph and a 40 x 13 caption.
  struct Case {
    TButtonLayout layout;
    Integer margin, spacing;
    TPoint glyph, text;
  } cases[] = {
      {blGlyphLeft, -1, 4, {8, 5}, {28, 7}},     // the block (60 wide) centred
      {blGlyphLeft, 2, 4, {2, 5}, {22, 7}},
      {blGlyphRight, 2, 4, {57, 5}, {13, 7}},
      {blGlyphTop, 2, 1, {30, 2}, {18, 19}},
      {blGlyphLeft, -1, -1, {6, 5}, {28, 7}},    // margin and spacing a third each
  };
  for (const Case& c : cases) {
    TPoint g, t;
    CalcButtonLayout({0, 0, 75, 26}, {16, 16}, {40, 13}, c.layout, c.margin, c.spacing, g, t);
    EXPECT_EQ(g, c.glyph) << c.layout << " " << c.margin << " " << c.spacing;
    EXPECT_EQ(t, c.text) << c.layout << " " << c.margin << " " << c.spacing;
  }
}

TEST(Buttons, GroupedButtonsStayDownOneAtATime) {
  TCustomControl parent;
  TSpeedButton* b[3];
  int clicks = 0;
  for (auto*& x : b) {
    x = new TSpeedButton(&parent);
    x->SetParent(&parent);
    x->GroupIndex = 1;
    x->OnClick = [&](TObject*) { ++clicks; };
  }
  b[0]->SetDown(true);
  b[1]->SetDown(true);
  EXPECT_FALSE(b[0]->Down());
  EXPECT_TRUE(b[1]->Down());
  b[1]->SetDown(false);  // without AllowAllUp one stays down
  EXPECT_TRUE(b[1]->Down());
  b[2]->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(3, 3));
  b[2]->Perform(WM_LBUTTONUP, 0, MakeLParam(3, 3));
  EXPECT_TRUE(b[2]->Down());
  EXPECT_FALSE(b[1]->Down());
  EXPECT_EQ(clicks, 1);
  b[2]->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(3, 3));
  b[2]->Perform(WM_LBUTTONUP, 0, MakeLParam(80, 3));  // released outside: nothing
  EXPECT_EQ(clicks, 1);
  TSpeedButton lone;
  lone.SetDown(true);  // no group: never down
  EXPECT_FALSE(lone.Down());
}
