#include <gtest/gtest.h>

#include <QScrollBar>

#include <vector>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"

namespace {

class TSizeCounter : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  int Sizes = 0;

 protected:
  void Resize() override { ++Sizes; }
};

}  // namespace

TEST(Scrolling, WindowScrollBarsFollowTheSystemRules) {
  TSizeCounter w;
  w.SetBounds(0, 0, 200, 100);
  int before = w.Sizes;
  TScrollInfo info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  info.nMax = 99;
  info.nPage = 20;
  info.nPos = 95;
  EXPECT_EQ(w.SetScrollInfo(SB_VERT, info), 80);  // clamped to max - page + 1
  EXPECT_TRUE(w.ScrollBarVisible(SB_VERT));
  EXPECT_EQ(w.ClientWidth(), 200 - GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(w.Sizes, before + 1);  // the client area changed: WM_SIZE
  info.fMask = SIF_PAGE;
  info.nPage = 200;  // the page covers the range: the bar goes
  w.SetScrollInfo(SB_VERT, info);
  EXPECT_FALSE(w.ScrollBarVisible(SB_VERT));
  EXPECT_EQ(w.ScrollInfo(SB_VERT).nPage, 100u);  // at most the range
  EXPECT_EQ(w.ClientWidth(), 200);
  info.fMask = SIF_PAGE | SIF_DISABLENOSCROLL;
  w.SetScrollInfo(SB_VERT, info);
  EXPECT_TRUE(w.ScrollBarVisible(SB_VERT));
}

TEST(Scrolling, ScrollBoxRangesFollowItsChildren) {
  TScrollBox box;
  box.BorderStyle = bsNone;
  box.SetBounds(0, 0, 100, 100);
  auto* child = new TSizeCounter(&box);
  child->SetBounds(0, 0, 300, 200);
  child->SetParent(&box);
  EXPECT_EQ(box.HorzScrollBar()->Range(), 300);
  EXPECT_EQ(box.VertScrollBar()->Range(), 200);
  EXPECT_TRUE(box.HorzScrollBar()->IsScrollBarVisible());
  EXPECT_TRUE(box.VertScrollBar()->IsScrollBarVisible());
  Integer clientH = 100 - GetSystemMetrics(SM_CYHSCROLL);
  EXPECT_EQ(box.ClientHeight(), clientH);
  box.VertScrollBar()->SetPosition(50);
  EXPECT_EQ(child->Top(), -50);
  box.Perform(WM_VSCROLL, SB_LINEDOWN);
  EXPECT_EQ(child->Top(), -58);
  box.Perform(WM_VSCROLL, SB_BOTTOM);
  EXPECT_EQ(box.VertScrollBar()->Position(), 200 - clientH);
  EXPECT_EQ(child->Top(), -(200 - clientH));
  box.Perform(WM_VSCROLL, MakeLong(SB_THUMBTRACK, 10));  // not tracking: the thumb alone moves
  EXPECT_EQ(box.VertScrollBar()->Position(), 200 - clientH);
  box.Perform(WM_VSCROLL, MakeLong(SB_THUMBPOSITION, 10));
  EXPECT_EQ(child->Top(), -10);
  // Room enough: the bars go and the content comes back.
  box.SetBounds(0, 0, 400, 300);
  EXPECT_FALSE(box.VertScrollBar()->IsScrollBarVisible());
  EXPECT_EQ(box.VertScrollBar()->Position(), 0);
  EXPECT_EQ(child->Top(), 0);
}

TEST(Scrolling, AlignedChildrenCoverTheScrolledContent) {
  TScrollBox box;
  box.BorderStyle = bsNone;
  box.SetBounds(0, 0, 100, 100);
  auto* big = new TSizeCounter(&box);
  big->SetBounds(0, 0, 50, 300);
  big->SetParent(&box);
  auto* top = new TSizeCounter(&box);
  top->SetHeight(20);
  top->SetParent(&box);
  top->SetAlign(alTop);
  box.VertScrollBar()->SetPosition(30);
  EXPECT_EQ(top->Top(), -30);  // the band scrolls with the content
  EXPECT_EQ(top->Width(), box.ClientWidth());
}

TEST(Scrolling, TheQtScrollBarSendsScrollMessages) {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 200, 150);
  auto* box = new TScrollBox(f);
  box->SetParent(f);
  box->SetBounds(0, 0, 120, 100);
  auto* child = new TSizeCounter(f);
  child->SetBounds(0, 0, 80, 400);
  child->SetParent(box);
  f->Show();
  auto* h = dynamic_cast<QtHandleBase*>(box->WSHandle());
  ASSERT_NE(h, nullptr);
  QScrollBar* bar = nullptr;
  for (QScrollBar* b : h->Widget()->findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly))
    if (b->orientation() == Qt::Vertical && b->isVisible()) bar = b;
  ASSERT_NE(bar, nullptr);
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(box->VertScrollBar()->Position(), 8);
  EXPECT_EQ(child->Top(), -8);
  EXPECT_EQ(bar->value(), 8);
  TScrollInfo info;
  info.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(box->Handle(), SB_VERT, info));
  EXPECT_EQ(info.nMax, 400);
  EXPECT_EQ(info.nPos, 8);
  f->Free();
}

namespace {

LRESULT Roue(TControl* c, Integer delta) {
  return c->Perform(WM_MOUSEWHEEL, MakeLong(0, Word(SmallInt(delta))), 0);
}

}  // namespace

// The wheel that no handler takes scrolls what the control shows: a scroll
// box its own bar, a control the vertical bar beside it (a child of the
// same parent, as the skinned lists and trees place theirs), the desktop's
// three lines a notch; a bar that cannot move lets the wheel go on up.
TEST(Scrolling, TheWheelScrollsTheBarOfWhatItShows) {
  TScrollBox box;
  box.BorderStyle = bsNone;
  box.SetBounds(0, 0, 100, 100);
  auto* contenu = new TSizeCounter(&box);
  contenu->SetBounds(0, 0, 80, 400);
  contenu->SetParent(&box);
  EXPECT_NE(Roue(contenu, -120), 0);
  EXPECT_EQ(box.VertScrollBar()->Position(), 3 * box.VertScrollBar()->Increment);
  EXPECT_EQ(contenu->Top(), -3 * box.VertScrollBar()->Increment);
  Roue(contenu, 240);
  EXPECT_EQ(box.VertScrollBar()->Position(), 0);

  TPanel panneau;
  panneau.SetBounds(0, 0, 200, 100);
  auto* arbre = new TSizeCounter(&panneau);
  arbre->SetBounds(0, 0, 180, 100);
  arbre->SetParent(&panneau);
  auto* horizontale = new TScrollBar(&panneau);
  horizontale->SetParent(&panneau);
  horizontale->SetMax(10);
  auto* barre = new TScrollBar(&panneau);
  barre->SetParent(&panneau);
  barre->SetKind(sbVertical);
  barre->SetMax(20);
  std::vector<TScrollCode> codes;
  barre->OnScroll = [&](TObject*, TScrollCode code, Integer&) { codes.push_back(code); };
  EXPECT_NE(Roue(arbre, -120), 0);
  EXPECT_EQ(barre->Position(), 3);
  EXPECT_EQ(horizontale->Position(), 0);
  EXPECT_EQ(codes, (std::vector<TScrollCode>{scLineDown, scLineDown, scLineDown, scEndScroll}));
  Roue(arbre, -60);  // half a notch: not yet
  EXPECT_EQ(barre->Position(), 3);
  Roue(arbre, -60);
  EXPECT_EQ(barre->Position(), 6);
  Roue(barre, 120);  // on the bar itself
  EXPECT_EQ(barre->Position(), 3);
  Roue(arbre, -1200);
  EXPECT_EQ(barre->Position(), 20);
  // Without a vertical bar that can move, the horizontal one; with neither
  // the wheel goes on (to no parent here: not taken).
  barre->SetEnabled(false);
  Roue(arbre, -120);
  EXPECT_EQ(horizontale->Position(), 3);
  horizontale->SetVisible(false);
  EXPECT_EQ(Roue(arbre, -120), 0);
  EXPECT_EQ(barre->Position(), 20);
}
