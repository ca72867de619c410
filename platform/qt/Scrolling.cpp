// Scrolling windows: their two scroll bars, the ranges that follow the
// children, and the scroll box.
#include <algorithm>
#include <cstdlib>

#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"

// --- TControlScrollBar ---------------------------------------------------------------------

Integer TControlScrollBar::ControlSize() const {
  return kind_ == sbHorizontal ? control_->ClientWidth() : control_->ClientHeight();
}

bool TControlScrollBar::IsScrollBarVisible() const {
  // Two conditions: the bar is allowed (visible_) and the window really shows it at the moment.
  // ScrollByWheel picks its bar by this answer.
  return visible_ && control_->ScrollBarVisible(kind_ == sbHorizontal ? SB_HORZ : SB_VERT);
}

// Out-of-range requests are clamped, so the callers in ScrollMessage can step past either end
// freely. Going from 10 to 30 moves the children by -20. position_ is stored before ScrollBy so
// that code reached from there already reads the new offset.
void TControlScrollBar::SetPosition(Integer v) {
  v = std::clamp(v, 0, MaxPosition());
  if (v == position_) return;
  Integer old = position_;
  position_ = v;
  // The content moves the other way.
  if (kind_ == sbHorizontal)
    control_->ScrollBy(old - v, 0);
  else
    control_->ScrollBy(0, old - v);
  TScrollInfo info;
  // Position only: the range and page set by UpdateScrollBars stay as they are.
  info.fMask = SIF_POS;
  info.nPos = position_;
  control_->SetScrollInfo(kind_ == sbHorizontal ? SB_HORZ : SB_VERT, info);
}

void TControlScrollBar::SetRange(Integer v) {
  range_ = std::max(0, v);
  control_->UpdateScrollBars();
}

void TControlScrollBar::SetVisible(bool v) {
  visible_ = v;
  control_->UpdateScrollBars();
}

void TControlScrollBar::ScrollMessage(Integer code, Integer pos) {
  switch (code) {
    case SB_LINEUP: SetPosition(position_ - Increment); break;
    case SB_LINEDOWN: SetPosition(position_ + Increment); break;
    case SB_PAGEUP: SetPosition(position_ - PageIncrement()); break;
    case SB_PAGEDOWN: SetPosition(position_ + PageIncrement()); break;
    case SB_THUMBPOSITION: SetPosition(pos); break;
    case SB_THUMBTRACK:
      // Without Tracking the content stays put during the drag and jumps on SB_THUMBPOSITION.
      if (Tracking) SetPosition(pos);
      break;
    case SB_TOP: SetPosition(0); break;
    case SB_BOTTOM: SetPosition(MaxPosition()); break;
    default: break;
  }
}

// --- TScrollingWinControl ----------------------------------------------------------------------

TScrollingWinControl::TScrollingWinControl(TComponent* owner)
    : TWinControl(owner),
      horz_(std::make_unique<TControlScrollBar>(this, sbHorizontal)),
      vert_(std::make_unique<TControlScrollBar>(this, sbVertical)) {}

TScrollingWinControl::~TScrollingWinControl() = default;

void TScrollingWinControl::SetAutoScroll(bool v) {
  if (v == autoScroll_) return;
  autoScroll_ = v;
  if (!v) {
    // Written straight into the fields, since SetRange would update the bars once for each of
    // them.
    horz_->range_ = 0;
    vert_->range_ = 0;
  }
  Realign();
}

// Measures the content from the visible children. Their Left and Top are already scrolled, so the
// position is added back: a child at Left 150, 80 wide, with the bar at 100 ends at 330. Right and
// bottom aligned children count by their size alone, because their place follows the range.
void TScrollingWinControl::CalcAutoRange() {
  if (!autoScroll_) return;
  Integer hRange = 0, hMargin = 0, vRange = 0, vMargin = 0;
  for (Integer i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (!c->Visible()) continue;
    TAnchors a = c->Anchors();
    // Only children held to the left and not to the right count here. One anchored to both sides
    // gets its width from the window and says nothing about the room the content needs.
    if (c->Align() == alLeft || (c->Align() == alNone && (a * TAnchors{akLeft, akRight}) == TAnchors{akLeft}))
      hRange = std::max(hRange, horz_->position_ + c->Left() + c->Width());
    else if (c->Align() == alRight)
      hMargin += c->Width();
    if (c->Align() == alTop || (c->Align() == alNone && (a * TAnchors{akTop, akBottom}) == TAnchors{akTop}))
      vRange = std::max(vRange, vert_->position_ + c->Top() + c->Height());
    else if (c->Align() == alBottom)
      vMargin += c->Height();
  }
  horz_->range_ = hRange + hMargin + horz_->Margin;
  vert_->range_ = vRange + vMargin + vert_->Margin;
}

void TScrollingWinControl::UpdateScrollBars() {
  // Setting a bar or scrolling can lead back here; updating_ turns such a nested call into a
  // no-op.
  if (updating_ || Destroying()) return;
  updating_ = true;
  // Which bars are needed: each one takes room from the other direction.
  TRect in = NonClientInsets(), bars = ScrollBarInsets();
  // The client size as if no bar were shown, so the decision does not depend on the bars present
  // now. Width 200 with insets 2 and 19, of which 17 is the bar, gives 196.
  Integer w = width_ - in.Left - in.Right + bars.Right, h = height_ - in.Top - in.Bottom + bars.Bottom;
  Integer sbw = GetSystemMetrics(SM_CXVSCROLL), sbh = GetSystemMetrics(SM_CYHSCROLL);
  bool hNeed = horz_->visible_ && horz_->range_ > w;
  bool vNeed = vert_->visible_ && vert_->range_ > h - (hNeed ? sbh : 0);
  // The vertical bar may be what makes the horizontal one necessary. With w = h = 100, bars of 17
  // and ranges 90 across and 150 down, 90 fits in 100 but not in the 83 left.
  if (vNeed && !hNeed) hNeed = horz_->visible_ && horz_->range_ > w - sbw;
  for (TControlScrollBar* b : {horz_.get(), vert_.get()}) {
    bool need = b == horz_.get() ? hNeed : vNeed;
    Integer bar = b == horz_.get() ? SB_HORZ : SB_VERT;
    Integer size = b == horz_.get() ? w - (vNeed ? sbw : 0) : h - (hNeed ? sbh : 0);
    TScrollInfo info;
    info.fMask = SIF_ALL;
    if (need) {
      info.nMax = b->range_;
      // The largest position a bar reaches is nMax - nPage + 1. Range 300 and size 100 give a page
      // of 101 and a last position of 200, which is range - size.
      info.nPage = Cardinal(size + 1);
      info.nPos = std::min(b->position_, std::max(0, b->range_ - size));
    }
    SetScrollInfo(bar, info);
    // A content that shrank, or a bar that went away, brings the position back.
    Integer target = need ? info.nPos : 0;
    // The bar already has its new position, so just the field and the content follow. At position
    // 200, a range that shrinks to 150 with size 100 gives target 50 and moves the content by
    // +150.
    if (target != b->position_) {
      Integer old = b->position_;
      b->position_ = target;
      if (b == horz_.get())
        ScrollBy(old - target, 0);
      else
        ScrollBy(0, old - target);
    }
  }
  updating_ = false;
}

void TScrollingWinControl::AdjustClientRect(TRect& r) {
  // Children are laid out over the whole content, scrolled.
  r = Bounds(-horz_->position_, -vert_->position_, std::max(horz_->range_, ClientWidth()),
             std::max(ClientHeight(), vert_->range_));
  TWinControl::AdjustClientRect(r);
}

void TScrollingWinControl::AlignControls(TControl* c, TRect& r) {
  // The order matters: the bars depend on the ranges, and the client area depends on the bars.
  // That is why the rectangle passed in is replaced by a fresh ClientRect.
  CalcAutoRange();
  UpdateScrollBars();
  r = ClientRect();
  TWinControl::AlignControls(c, r);
}

// Scrolls just far enough to show the control. With a client width of 200, a control at 250 that
// is 100 wide scrolls by 150. The std::min keeps the left or top edge in view when the control is
// larger than the window: at 50 and 300 wide it scrolls by 50, not 150.
void TScrollingWinControl::ScrollInView(TControl* c) {
  if (!c || !ContainsControl(c)) return;
  TPoint p = c->ClientToParent({0, 0}, this);
  if (p.X < 0)
    horz_->SetPosition(horz_->position_ + p.X);
  else if (p.X + c->Width() > ClientWidth())
    horz_->SetPosition(horz_->position_ + std::min(p.X, p.X + c->Width() - ClientWidth()));
  if (p.Y < 0)
    vert_->SetPosition(vert_->position_ + p.Y);
  else if (p.Y + c->Height() > ClientHeight())
    vert_->SetPosition(vert_->position_ + std::min(p.Y, p.Y + c->Height() - ClientHeight()));
}

void TScrollingWinControl::Dispatch(TMessage& m) {
  // LParam is zero for the window's own bars. A separate scroll bar control puts its handle there,
  // and its messages go on to the base class.
  if ((m.Msg == WM_HSCROLL || m.Msg == WM_VSCROLL) && m.LParam == 0) {
    TControlScrollBar* b = m.Msg == WM_HSCROLL ? horz_.get() : vert_.get();
    b->ScrollMessage(LoWord(Cardinal(m.WParam)), SmallInt(HiWord(Cardinal(m.WParam))));
    return;
  }
  TWinControl::Dispatch(m);
}

bool TScrollingWinControl::ScrollByWheel(Integer delta) {
  // The vertical bar comes first; the horizontal one takes the wheel only when the vertical is not
  // shown. A delta of -240 at 3 lines a notch becomes six SB_LINEDOWN steps.
  for (TControlScrollBar* b : {vert_.get(), horz_.get()}) {
    if (!b->IsScrollBarVisible()) continue;
    const Integer lignes = delta / 120 * (Mouse ? Mouse->WheelScrollLines : 3);
    for (Integer i = 0; i < std::abs(lignes); ++i) b->ScrollMessage(lignes > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    return true;
  }
  return TWinControl::ScrollByWheel(delta);
}

TScrollBox::TScrollBox(TComponent* owner) : TScrollingWinControl(owner) {
  controlStyle_ = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  width_ = 185;
  height_ = 41;
}
