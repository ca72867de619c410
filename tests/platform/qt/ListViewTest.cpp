/*
 * Exercises a report-style list view: geometry, scrolling, selection, sorting, check boxes and
 * painting. Each test builds a View, then acts on the list view by method calls or by mouse and
 * key messages sent through Perform. Row positions are worked out from HeaderHeight and RowHeight,
 * so the expectations hold whatever the font. Only the painting test shows the form.
 */
#include "platform/qt/ListView.h"

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"

namespace {

// A report view 300 x 200 with three columns and `n` items "Item k".
struct View {
  // Must be declared before lv, whose initialiser takes the form as owner.
  TForm* form = NewForm<TForm>();
  TListView* lv = new TListView(form);
  explicit View(Integer n, bool show = false) {
    // With no border on the form or the view, the tests can reckon with the full 300 x 200.
    form->SetBorderStyle(bsNone);
    form->SetBounds(0, 0, 300, 200);
    lv->SetParent(form);
    lv->BorderStyle = bsNone;
    lv->SetBounds(0, 0, 300, 200);
    lv->SetViewStyle(vsReport);
    lv->Columns()->Add()->SetCaption("Nom");
    lv->Columns()->Items(0)->SetWidth(100);
    lv->Columns()->Add()->SetCaption("Salle");
    lv->Columns()->Items(1)->SetWidth(80);
    TListColumn* last = lv->Columns()->Add();
    last->SetCaption("Notes");
    // Takes the width left over by the fixed columns of 100 and 80.
    last->SetAutoSize(true);
    for (Integer k = 0; k < n; ++k) {
      TListItem* it = lv->Items()->Add();
      it->SetCaption("Item " + std::to_string(k));
      it->SubItems()->Add("S" + std::to_string(k));
    }
    if (show) form->Show();
  }
  // Freeing the owner form is the only cleanup; lv is not freed separately.
  ~View() { form->Free(); }
};

}  // namespace

TEST(ListView, ItemsColumnsAndGeometry) {
  View v(30);
  TListView* lv = v.lv;
  EXPECT_EQ(lv->Items()->Count(), 30);
  // What the fixed columns leave of the client area (the vertical bar is shown).
  EXPECT_EQ(lv->ClientWidth(), 300 - GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(lv->Columns()->Items(2)->Width(), lv->ClientWidth() - 180);
  Integer h = lv->RowHeight(), top = lv->HeaderHeight();
  ASSERT_GT(h, 0);
  // Only whole rows count, hence the integer division.
  EXPECT_EQ(lv->VisibleRowCount(), (200 - top) / h);
  EXPECT_EQ(lv->GetItemAt(10, top + 2 * h + 1), lv->Items()->Item(2));
  EXPECT_EQ(lv->GetItemAt(10, top - 1), nullptr);  // the header
  EXPECT_EQ(lv->GetItemAt(150, top + 1), nullptr);  // beside the caption, without RowSelect
  lv->RowSelect = true;
  EXPECT_EQ(lv->GetItemAt(150, top + 1), lv->Items()->Item(0));
  EXPECT_EQ(lv->ColumnAt(150), 1);
  EXPECT_EQ(lv->Items()->Item(3)->DisplayRect(drBounds), TRect(0, top + 3 * h, lv->ClientWidth(), top + 4 * h));
  // Scrolling by rows, and bringing an item into view.
  lv->Items()->Item(25)->MakeVisible();
  // Item 25 becomes the last whole row and no further. With 10 visible rows the top would be 16,
  // showing items 16 to 25.
  EXPECT_EQ(lv->TopIndex(), 26 - lv->VisibleRowCount());
  lv->Scroll(0, -1);  // part of a row is a whole row
  EXPECT_EQ(lv->TopIndex(), 25 - lv->VisibleRowCount());
  // A scroll far beyond the start stops at the first row.
  lv->Scroll(0, -100000);
  EXPECT_EQ(lv->TopItem(), lv->Items()->Item(0));
  lv->Items()->Item(4)->Delete();
  EXPECT_EQ(lv->Items()->Item(4)->Caption(), "Item 5");
  // 29 items remain, so the last valid index is 28.
  EXPECT_THROW(lv->Items()->Item(29), EListError);
}

TEST(ListView, SelectionEventsByCodeAndMouse) {
  View v(5);
  TListView* lv = v.lv;
  std::vector<std::string> log;
  lv->OnSelectItem = [&](TObject*, TListItem* it, bool sel) { log.push_back(it->Caption() + (sel ? "+" : "-")); };
  lv->Items()->Item(1)->SetSelected(true);
  // Without MultiSelect this deselects Item 1 first, and each of the two changes raises its own
  // event.
  lv->SetSelected(lv->Items()->Item(3));
  EXPECT_EQ(log, (std::vector<std::string>{"Item 1+", "Item 1-", "Item 3+"}));
  EXPECT_EQ(lv->ItemIndex(), 3);
  // Without MultiSelect one item at a time, even by code.
  lv->Items()->Item(0)->SetSelected(true);
  EXPECT_EQ(lv->SelCount(), 1);
  lv->MultiSelect = true;
  Integer h = lv->RowHeight(), top = lv->HeaderHeight();
  // Presses and releases the left button 2 pixels into the given row, near the left edge. Ctrl and
  // Shift travel in the flags of the button-down message, so the keyboard state plays no part.
  auto click = [&](Integer row, TShiftState s) {
    WPARAM flags = WPARAM(MK_LBUTTON) | (s.Contains(ssCtrl) ? WPARAM(MK_CONTROL) : 0) | (s.Contains(ssShift) ? WPARAM(MK_SHIFT) : 0);
    lv->Perform(WM_LBUTTONDOWN, flags, MakeLParam(5, top + row * h + 2));
    lv->Perform(WM_LBUTTONUP, 0, MakeLParam(5, top + row * h + 2));
  };
  click(1, {});
  click(3, {ssShift});
  // Shift extends the selection from the row clicked before: rows 1, 2 and 3.
  EXPECT_EQ(lv->SelCount(), 3);
  click(2, {ssCtrl});
  EXPECT_FALSE(lv->Items()->Item(2)->Selected());
  // Ctrl+click takes row 2 out of the selection but still moves the focus there.
  EXPECT_EQ(lv->ItemFocused(), lv->Items()->Item(2));
  // The search starts after the given item and skips row 2, which is no longer selected.
  EXPECT_EQ(lv->GetNextSelected(lv->Items()->Item(1)), lv->Items()->Item(3));
  // Moves from the focused row 2 to row 3, and a plain arrow key drops the rest of the selection.
  lv->Perform(WM_KEYDOWN, VK_DOWN);
  EXPECT_EQ(lv->SelCount(), 1);
  EXPECT_TRUE(lv->Items()->Item(3)->Selected());
  lv->Perform(WM_KEYDOWN, VK_END);
  EXPECT_EQ(lv->ItemIndex(), 4);
}

TEST(ListView, SortingByCaptionOrCompare) {
  View v(0);
  TListView* lv = v.lv;
  for (const char* s : {"éte", "Ete", "abc", "Zèbre", "ete"}) lv->Items()->Add()->SetCaption(s);
  lv->SetSortType(stText);
  std::vector<std::string> order;
  for (Integer i = 0; i < lv->Items()->Count(); ++i) order.push_back(lv->Items()->Item(i)->Caption());
  // Not byte order, which would put the capitals of "Ete" and "Zèbre" before "abc". The three
  // spellings of the same word stay together.
  EXPECT_EQ(order, (std::vector<std::string>{"abc", "Ete", "ete", "éte", "Zèbre"}));
  lv->Items()->Add()->SetCaption("b");  // new items take their sorted place
  EXPECT_EQ(lv->Items()->Item(1)->Caption(), "b");
  lv->SetSortType(stNone);
  lv->OnCompare = [](TObject*, TListItem* a, TListItem* b, Integer, Integer& r) {
    // A positive r puts a after b. For a = "b" and b = "abc" it is 3 - 1 = 2, so the shorter
    // caption goes later.
    r = Integer(b->Caption().size()) - Integer(a->Caption().size());  // longest first
  };
  lv->AlphaSort();
  EXPECT_EQ(lv->Items()->Item(0)->Caption(), "Zèbre");
  EXPECT_EQ(lv->Items()->Item(5)->Caption(), "b");
}

TEST(ListView, CheckBoxesDeletionAndColumnClicks) {
  View v(3);
  TListView* lv = v.lv;
  lv->SetCheckboxes(true);
  Integer top = lv->HeaderHeight();
  // x = 4 falls on the check box, so the click ticks the item and does not select it.
  lv->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(4, top + 2));
  EXPECT_TRUE(lv->Items()->Item(0)->Checked());
  EXPECT_FALSE(lv->Items()->Item(0)->Selected());
  TListColumn* clicked = nullptr;
  lv->OnColumnClick = [&](TObject*, TListColumn* c) { clicked = c; };
  // y = 3 is in the header, and x = 120 is in column 1, which covers 100 to 179.
  lv->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(120, 3));
  EXPECT_EQ(clicked, lv->Columns()->Items(1));
  std::vector<std::string> gone;
  // The item is still readable when the event comes, so its caption can be noted.
  lv->OnDeletion = [&](TObject*, TListItem* it) { gone.push_back(it->Caption()); };
  // The focused item is among those about to be deleted; the view must not keep a pointer to it.
  lv->SetItemFocused(lv->Items()->Item(1));
  lv->Items()->Clear();
  EXPECT_EQ(gone.size(), 3u);
  EXPECT_EQ(lv->ItemFocused(), nullptr);
}

TEST(ListView, PaintsTheHeaderAndTheSelectedRow) {
  View v(4, true);
  TListView* lv = v.lv;
  lv->RowSelect = true;
  // Keeps the selected row marked even when the view has no focus.
  lv->HideSelection = false;
  lv->SetGridLines(true);
  lv->Items()->Item(1)->SetSelected(true);
  TBitmap shot;
  ASSERT_TRUE(HandleFromWnd(lv->Handle())->PaintTo(shot));
  qttest::DumpPng(shot, "listview");
  Integer h = lv->RowHeight(), top = lv->HeaderHeight();
  EXPECT_EQ(shot.Canvas()->Pixel(150, 3), ColorToRGB(clBtnFace));  // header
  // Across the row, in the button face when the view has no focus.
  TColor sel = ColorToRGB(lv->Focused() ? clHighlight : clBtnFace);
  // x = 250 lies in the third column, well past the caption, so the colour there shows that the
  // whole row is marked. The half row height keeps the sample away from the grid lines.
  EXPECT_EQ(shot.Canvas()->Pixel(250, top + h + h / 2), sel);
  EXPECT_EQ(shot.Canvas()->Pixel(250, top + 2 * h + h / 2), ColorToRGB(clWindow));
}
