/*
 * Drives page controls and plain tab controls through their public calls and through mouse
 * messages handed straight to the control, then compares the active page, the tab geometry and the
 * events fired. The helper builds the pages, and the first one added becomes the active one.
 * Clicks are aimed with TabRect, so the tests hold whatever width a caption gives its tab.
 * Controls are owned by the form made at the start of a test, and freeing that form ends the test.
 */
#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"

namespace {

// The sheet gets the page control's owner, the form, as its own owner, so it goes with the form
// unless a test frees it sooner. Pages take their index from the order of these calls.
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
  // Four pixels are left free on either side: 300 - 2 * 4 = 292.
  EXPECT_EQ(c->Width(), 300 - 8);
  // TabIndex counts only the tabs that show, so hiding b moves c from 2 to 1. The search for the
  // next page skips b as well, and wraps from c round to a.
  b->SetTabVisible(false);
  EXPECT_EQ(c->TabIndex(), 1);
  EXPECT_EQ(pc->FindNextPage(a, true, true), c);
  EXPECT_EQ(pc->FindNextPage(c, true, true), a);
  c->Free();  // the active page goes: the next one shows
  // The hidden b still counts as a page, but the activation passes over it to a.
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
  // The handler answers through its reference parameter and reads allow at the time of the click,
  // so changing the variable later is enough to let the second click through.
  pc->OnChanging = [&](TObject*, bool& a) { a = allow; };
  pc->OnChange = [&](TObject*) { ++changes; };
  TRect tab = pc->TabRect(1);
  EXPECT_EQ(pc->IndexOfTabAt(tab.Left + 2, tab.Top + 2), 1);
  pc->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(tab.Left + 2, tab.Top + 2));
  EXPECT_NE(pc->ActivePage(), two);
  allow = true;
  pc->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(tab.Left + 2, tab.Top + 2));
  EXPECT_EQ(pc->ActivePage(), two);
  // Two clicks but one change: a refused click must not fire OnChange.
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

TEST(PageControls, TabsOnEachSideLeaveTheRestToTheDisplayArea) {
  TForm* f = NewForm<TForm>();
  auto* tc = new TTabControl(f);
  tc->SetParent(f);
  tc->SetBounds(0, 0, 300, 200);
  tc->SetTabHeight(20);
  tc->TabWidth = 60;
  tc->SetTabs({"Lundi", "Mardi"});
  auto* inside = new TPanel(f);
  inside->SetParent(tc);
  inside->SetAlign(alClient);
  struct Case {
    TTabPosition position;
    TRect tab1, display, inner;
  };
  // Tab 1 follows tab 0 (60 long from 2); the band is 22 deep.
  const Case cases[] = {
      {tpTop, {62, 2, 122, 22}, {0, 22, 300, 200}, {4, 24, 296, 196}},
      {tpBottom, {62, 178, 122, 198}, {0, 0, 300, 178}, {4, 4, 296, 176}},
      {tpLeft, {2, 62, 22, 122}, {22, 0, 300, 200}, {24, 4, 296, 196}},
      {tpRight, {278, 62, 298, 122}, {0, 0, 278, 200}, {4, 4, 276, 196}},
  };
  for (const Case& c : cases) {
    tc->SetTabPosition(c.position);
    EXPECT_EQ(tc->TabRect(1), c.tab1) << c.position;
    EXPECT_EQ(tc->DisplayRect(), c.display) << c.position;
    // The aligned panel must follow with no call of its own. It keeps 4 pixels from the display
    // area on three sides and 2 on the tabs' side: with tabs at the bottom, 178 - 2 = 176.
    EXPECT_EQ(inside->BoundsRect(), c.inner) << c.position;
    EXPECT_EQ(tc->IndexOfTabAt(c.tab1.Left + 3, c.tab1.Top + 3), 1) << c.position;
  }
  // There are two tabs, 0 and 1, so index 2 gives an empty rectangle.
  EXPECT_EQ(tc->TabRect(2), TRect{});
  f->Free();
}

TEST(PageControls, TabControlSelectsTheClickedTabUnlessRefused) {
  TForm* f = NewForm<TForm>();
  auto* tc = new TTabControl(f);
  tc->SetParent(f);
  tc->SetBounds(0, 0, 300, 200);
  tc->SetTabs({"Un", "Deux", "Trois"});
  EXPECT_EQ(tc->TabIndex(), 0);
  bool allow = false;
  int changes = 0;
  tc->OnChanging = [&](TObject*, bool& a) { a = allow; };
  tc->OnChange = [&](TObject*) { ++changes; };
  const TRect r = tc->TabRect(2);
  tc->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(r.Left + 2, r.Top + 2));
  EXPECT_EQ(tc->TabIndex(), 0);
  allow = true;
  tc->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(r.Left + 2, r.Top + 2));
  EXPECT_EQ(tc->TabIndex(), 2);
  EXPECT_EQ(changes, 1);
  // Fewer tabs: the selection beyond them goes.
  tc->SetTabs({"Un"});
  EXPECT_EQ(tc->TabIndex(), 0);
  // An index set past the last tab clears the selection to -1, whereas shortening the list brought
  // it back to 0.
  tc->SetTabIndex(5);
  EXPECT_EQ(tc->TabIndex(), -1);
  f->Free();
}
