/*
 * Checks how dragging a splitter resizes the pane beside it. Layout builds a 400 x 300 host
 * holding a pane, a splitter and a panel that fills the rest, for whichever side a test asks. The
 * drags are mouse messages in the splitter's own coordinates, and the tests then read the sizes
 * and positions that result.
 */
#include <gtest/gtest.h>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"

namespace {

// The panels and the splitter are created with host as their owner, so nothing here deletes them.
struct Layout {
  TPanel host;
  TPanel* pane;
  TSplitter* split;
  TPanel* rest;
  explicit Layout(TAlign a) {
    host.SetBounds(0, 0, 400, 300);
    host.SetBevelOuter(bvNone);
    pane = new TPanel(&host);
    pane->SetParent(&host);
    pane->SetAlign(a);
    // Only the size along the splitter's axis remains 100; the alignment sets the position and
    // stretches the other side over the host.
    pane->SetBounds(0, 0, 100, 100);
    split = new TSplitter(&host);
    split->SetParent(&host);
    split->SetAlignment(a);
    // Placed beyond the pane so the alignment puts it right after it.
    if (a == alLeft) split->SetLeft(200);
    if (a == alTop) split->SetTop(200);
    if (a == alRight) split->SetLeft(100);
    if (a == alBottom) split->SetTop(100);
    rest = new TPanel(&host);
    rest->SetParent(&host);
    rest->SetAlign(alClient);
  }
  Integer PaneSize(TAlign a) const { return a == alLeft || a == alRight ? pane->Width() : pane->Height(); }
  // Drags the splitter by d pixels along its axis, the press at (1, 1).
  void Drag(TAlign a, Integer d, bool live = false) {
    // With rsPattern the splitter stays put until the release, so the move and the release can use
    // the same coordinates.
    split->ResizeStyle = live ? rsUpdate : rsPattern;
    bool h = a == alLeft || a == alRight;
    split->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(1, 1));
    split->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(h ? 1 + d : 1, h ? 1 : 1 + d));
    split->Perform(WM_LBUTTONUP, 0, MakeLParam(h ? 1 + d : 1, h ? 1 : 1 + d));
  }
};

}  // namespace

TEST(Splitter, FindsThePaneItTouches) {
  Layout l(alLeft);
  EXPECT_EQ(l.split->BoundsRect(), TRect(100, 0, 103, 300));
  EXPECT_EQ(l.split->FindControl(), l.pane);
  EXPECT_EQ(l.split->Cursor(), crHSplit);
  Layout t(alTop);
  EXPECT_EQ(t.split->FindControl(), t.pane);
  EXPECT_EQ(t.split->Cursor(), crVSplit);
}

TEST(Splitter, DragTableWithLimitsAndSnap) {
  struct Case {
    TAlign align;
    Integer drag;
    Integer size;
  } cases[] = {
      {alLeft, 50, 150},   {alLeft, -40, 60},   {alRight, -50, 150}, {alRight, 40, 60},
      {alTop, 30, 130},    {alBottom, -30, 130},
      {alLeft, -80, 0},    // below MinSize (30): snaps shut
      {alLeft, 1000, 367}, // at most the room less MinSize: 400 - 30 - (100 + 3) + 100
      {alTop, 1000, 267},  // 300 - 30 - (100 + 3) + 100
  };
  // A fresh layout for each case, since a drag leaves the pane resized. Right and bottom panes
  // grow on negative drags: -50 turns 100 into 150.
  for (const Case& c : cases) {
    Layout l(c.align);
    l.Drag(c.align, c.drag);
    EXPECT_EQ(l.PaneSize(c.align), c.size) << c.align << " " << c.drag;
  }
}

TEST(Splitter, RightPaneKeepsItsRightEdgeAndMovedRuns) {
  Layout l(alRight);
  int moved = 0;
  l.split->OnMoved = [&](TObject*) { ++moved; };
  l.Drag(alRight, -50);
  EXPECT_EQ(l.pane->BoundsRect(), TRect(250, 0, 400, 300));
  EXPECT_EQ(l.split->Left(), 247);
  EXPECT_EQ(moved, 1);
}

TEST(Splitter, CanResizeMayChangeOrRefuse) {
  Layout l(alLeft);
  l.split->OnCanResize = [](TObject*, Integer& size, bool& accept) {
    if (size > 200) accept = false;
    size -= size % 10;  // whole tens
  };
  // 100 + 37 = 137, which the handler rounds down to 130; the next drag starts from there.
  l.Drag(alLeft, 37);
  EXPECT_EQ(l.pane->Width(), 130);
  l.Drag(alLeft, 150);  // 280 refused: nothing changes
  EXPECT_EQ(l.pane->Width(), 130);
}

TEST(Splitter, LiveResizingFollowsTheMouse) {
  Layout l(alLeft);
  l.split->ResizeStyle = rsUpdate;
  l.split->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(1, 1));
  l.split->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(21, 1));
  EXPECT_EQ(l.pane->Width(), 120);
  EXPECT_EQ(l.split->Left(), 120);
  // The next move is in the moved splitter's coordinates.
  l.split->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(11, 1));
  EXPECT_EQ(l.pane->Width(), 130);
  // The release at 11 adds no further 10 pixels: the move has already applied them.
  l.split->Perform(WM_LBUTTONUP, 0, MakeLParam(11, 1));
  EXPECT_EQ(l.pane->Width(), 130);
}
