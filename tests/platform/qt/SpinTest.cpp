/*
 * Steps a spin edit through its methods, arrow keys and button, and checks that the value obeys
 * the limits and the read-only state.
 */
#include "platform/qt/Spin.h"

#include <gtest/gtest.h>

TEST(SpinEdit, ValueStaysWithinTheLimits) {
  TSpinEdit e;
  EXPECT_EQ(e.Value(), 0);
  e.SetMinValue(1);
  e.SetMaxValue(10);
  e.SetValue(25);
  EXPECT_EQ(e.Text(), "10");
  e.SetValue(-3);
  EXPECT_EQ(e.Value(), 1);
  e.SetText("abc");  // not a number: the minimum
  EXPECT_EQ(e.Value(), 1);
  e.SetText("7");
  e.Increment = 5;
  // 7 + 5 = 12 is cut to the maximum, 10; the step down then starts from 10, not 12.
  e.UpClick();
  EXPECT_EQ(e.Value(), 10);
  e.DownClick();
  EXPECT_EQ(e.Value(), 5);
  TSpinEdit free;  // equal limits: none
  free.SetValue(-2147483647);
  free.Increment = 10;
  // Ten below this value does not fit in 32 bits: the result stops at the smallest integer instead
  // of wrapping round.
  free.DownClick();
  EXPECT_EQ(free.Value(), -2147483647 - 1);
}

TEST(SpinEdit, ArrowsAndButtonsStepTheValue) {
  TSpinEdit e;
  int changes = 0;
  e.OnChange = [&](TObject*) { ++changes; };
  e.Perform(WM_KEYDOWN, VK_UP);
  e.Perform(WM_KEYDOWN, VK_UP);
  e.Perform(WM_KEYDOWN, VK_DOWN);
  EXPECT_EQ(e.Value(), 1);
  EXPECT_GE(changes, 3);
  TSpinButton* b = e.Button();
  EXPECT_EQ(b->Parent(), &e);
  EXPECT_EQ(b->HalfAt(3, 2), 1);
  EXPECT_EQ(b->HalfAt(3, b->Height() - 2), -1);
  // A press in the lower half steps down, from 1 to 0.
  b->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(3, b->Height() - 2));
  b->Perform(WM_LBUTTONUP, 0, MakeLParam(3, b->Height() - 2));
  EXPECT_EQ(e.Value(), 0);
  e.SetReadOnly(true);
  e.UpClick();
  EXPECT_EQ(e.Value(), 0);
}
