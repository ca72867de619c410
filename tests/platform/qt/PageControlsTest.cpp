#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"

namespace {

TTabSheet* AddPage(TPageControl* pc, const std::string& caption) {
  auto* s = new TTabSheet(pc->Owner());
  s->SetCaption(caption);
  s->SetPageControl(pc);
  return s;
}

}  // namespace

TEST(PageControls, OnePageShowsAtATime) {
  TForm* f = NewForm<TForm>();
  auto* pc = new TPageControl(f);
  pc->SetParent(f);
  pc->SetBounds(0, 0, 300, 200);
  TTabSheet* a = AddPage(pc, "Identité");
  TTabSheet* b = AddPage(pc, "Scolarité");
  TTabSheet* c = AddPage(pc, "Options");
  EXPECT_EQ(pc->ActivePage(), a);
  EXPECT_TRUE(a->Visible());
  EXPECT_FALSE(b->Visible());
  pc->SetActivePageIndex(2);
  EXPECT_EQ(pc->ActivePage(), c);
  EXPECT_FALSE(a->Visible());
  // The page fills the area under the tabs.
  EXPECT_EQ(c->Left(), 4);
  EXPECT_EQ(c->Top(), pc->TabHeight() + 4);
  EXPECT_EQ(c->Width(), 300 - 8);
  b->SetTabVisible(false);
  EXPECT_EQ(c->TabIndex(), 1);
  EXPECT_EQ(pc->FindNextPage(a, true, true), c);
  EXPECT_EQ(pc->FindNextPage(c, true, true), a);
  c->Free();  // the active page goes: the next one shows
  EXPECT_EQ(pc->PageCount(), 2);
  EXPECT_EQ(pc->ActivePage(), a);
  f->Free();
}

TEST(PageControls, ClickingATabAsksOnChanging) {
  TForm* f = NewForm<TForm>();
  auto* pc = new TPageControl(f);
  pc->SetParent(f);
  pc->SetBounds(0, 0, 300, 200);
  AddPage(pc, "Un");
  TTabSheet* two = AddPage(pc, "Deux");
  bool allow = false;
  int changes = 0;
  pc->OnChanging = [&](TObject*, bool& a) { a = allow; };
  pc->OnChange = [&](TObject*) { ++changes; };
  TRect tab = pc->TabRect(1);
  EXPECT_EQ(pc->IndexOfTabAt(tab.Left + 2, tab.Top + 2), 1);
  pc->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(tab.Left + 2, tab.Top + 2));
  EXPECT_NE(pc->ActivePage(), two);
  allow = true;
  pc->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(tab.Left + 2, tab.Top + 2));
  EXPECT_EQ(pc->ActivePage(), two);
  EXPECT_EQ(changes, 1);
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 300, 200);
  auto* l = new TLabel(f);
  l->SetParent(two);
  l->SetBounds(10, 10, 0, 0);
  l->SetCaption("Sur la page deux");
  f->Show();
  TBitmap shot;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(shot));
  qttest::DumpPng(shot, "pagecontrol");
  f->Free();
}
