/*
 * Checks that a radio group keeps one button per item, lays the buttons out in columns, and holds
 * the item index and the checked button in step, whether the change comes from code or from a
 * click.
 */
#include <gtest/gtest.h>

#include "platform/qt/ExtCtrls.h"

TEST(RadioGroup, ItemsMakeButtonsInColumns) {
  TRadioGroup g;
  g.SetBounds(0, 0, 210, 105);
  g.SetColumns(2);
  for (const char* s : {"Un", "Deux", "Trois"}) g.Items()->Add(s);
  ASSERT_EQ(g.ControlCount(), 3);
  EXPECT_EQ(g.Buttons(1)->Caption(), "Deux");
  // Two per column, each column (210 - 10) / 2 wide, starting 8 in.
  EXPECT_EQ(g.Buttons(0)->Left(), 8);
  EXPECT_EQ(g.Buttons(2)->Left(), 108);
  // Rows follow each other with no gap.
  EXPECT_EQ(g.Buttons(1)->Top() - g.Buttons(0)->Top(), g.Buttons(0)->Height());
  EXPECT_EQ(g.Buttons(0)->Width(), 100);
  g.Items()->Delete(2);
  EXPECT_EQ(g.ControlCount(), 2);
}

TEST(RadioGroup, IndexByCodeOrByButtonClicksOnce) {
  TRadioGroup g;
  for (const char* s : {"A", "B", "C"}) g.Items()->Add(s);
  int clicks = 0;
  g.OnClick = [&](TObject*) { ++clicks; };
  // A change made from code fires OnClick just as the user's does.
  g.SetItemIndex(1);
  EXPECT_EQ(g.ItemIndex(), 1);
  EXPECT_TRUE(g.Buttons(1)->Checked());
  EXPECT_EQ(clicks, 1);
  g.Buttons(2)->WSClicked();  // the user
  EXPECT_EQ(g.ItemIndex(), 2);
  EXPECT_FALSE(g.Buttons(1)->Checked());
  EXPECT_EQ(clicks, 2);
  g.SetItemIndex(2);  // unchanged: no click
  EXPECT_EQ(clicks, 2);
  // -1 leaves no button checked.
  g.SetItemIndex(-1);
  EXPECT_EQ(g.ItemIndex(), -1);
  EXPECT_FALSE(g.Buttons(2)->Checked());
  g.SetItemIndex(7);  // beyond the items: the last one
  EXPECT_EQ(g.ItemIndex(), 2);
}
