/*
 * Changes the check states of a list box from code, through the toggle that a user's action goes
 * through, and with mouse and key messages sent to a shown form. Only the toggle path reports to
 * OnClickCheck. States belong to items and go away with them.
 */
#include "platform/qt/CheckLst.h"

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/Forms.h"

TEST(CheckListBox, StatesByCodeAndByTheUser) {
  TCheckListBox l;
  for (const char* s : {"Lundi", "Mardi", "Mercredi"}) l.Items()->Add(s);
  int clicks = 0;
  l.OnClickCheck = [&](TObject*) { ++clicks; };
  l.SetChecked(1, true);
  EXPECT_TRUE(l.Checked(1));
  EXPECT_EQ(clicks, 0);  // code does not report
  l.ToggleClickCheck(0);
  EXPECT_EQ(l.State(0), cbChecked);
  l.AllowGrayed = true;
  // With AllowGrayed the cycle runs unchecked, grayed, checked, unchecked.
  l.ToggleClickCheck(2);
  EXPECT_EQ(l.State(2), cbGrayed);
  l.ToggleClickCheck(2);
  EXPECT_EQ(l.State(2), cbChecked);
  l.ToggleClickCheck(2);
  EXPECT_EQ(l.State(2), cbUnchecked);
  // One report came from item 0 and three from item 2.
  EXPECT_EQ(clicks, 4);
  l.SetItemEnabled(0, false);
  l.ToggleClickCheck(0);  // a disabled item stays as it is
  EXPECT_EQ(l.State(0), cbChecked);
  EXPECT_THROW(l.SetChecked(3, true), EListError);
  l.Items()->Clear();
  l.Items()->Add("Jeudi");
  // Item 0 was checked before the list was cleared, so the new item at that index must not inherit
  // its state.
  EXPECT_FALSE(l.Checked(0));
}

TEST(CheckListBox, ClickOnTheBoxTogglesAndSpaceToo) {
  TForm* f = NewForm<TForm>();
  auto* l = new TCheckListBox(f);
  l->SetParent(f);
  l->SetBounds(0, 0, 150, 100);
  for (const char* s : {"A", "B", "C"}) l->Items()->Add(s);
  f->Show();
  TRect r = l->ItemRect(1);
  l->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(r.Left + 5, r.Top + 3));
  EXPECT_TRUE(l->Checked(1));
  l->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(r.Left + 60, r.Top + 3));  // on the text
  EXPECT_TRUE(l->Checked(1));
  l->SetItemIndex(2);
  l->Perform(WM_CHAR, ' ');
  EXPECT_TRUE(l->Checked(2));
  TBitmap shot;
  ASSERT_TRUE(HandleFromWnd(l->Handle())->PaintTo(shot));
  qttest::DumpPng(shot, "checklistbox");
  f->Free();
}
