// Laying out children: Align and Anchors, computed by the layer itself in the
// original's order, because the interface code's pixel arithmetic relies on
// it:
//  1. the client rectangle, less what AdjustClientRect takes (bevels...);
//  2. controls aligned top, then bottom, left, right, client, custom; each
//     takes its band off the remaining rectangle. Within one alignment the
//     controls go in the order of their position (top to bottom for alTop,
//     bottom to top for alBottom...), the control that asked for the layout
//     first among equals;
//  3. last, controls with anchors other than left-top keep the distances
//     recorded when they were last placed by hand.
#include <algorithm>

#include "platform/qt/Controls.h"
#include "platform/qt/WinApi.h"

void TControl::RequestAlign() {
  if (parent_ && !parent_->Destroying()) parent_->AlignControl(this);
}

void TControl::UpdateAnchorRules() {
  if (anchorMove_ || Loading()) return;
  if (anchors_ == TAnchors{akLeft, akTop}) {
    originalParentSize_ = {0, 0};
    return;
  }
  if (anchors_.Contains(akRight))
    anchorRules_.X = anchors_.Contains(akLeft) ? width_ : left_;
  else
    anchorRules_.X = left_ + width_ / 2;
  if (anchors_.Contains(akBottom))
    anchorRules_.Y = anchors_.Contains(akTop) ? height_ : top_;
  else
    anchorRules_.Y = top_ + height_ / 2;
  // The parent's client size, whether or not it has a window yet (the
  // original took the parent's outer size before its window existed, which
  // anchored controls to the wrong distances; the client size is right).
  if (parent_) originalParentSize_ = parent_->ClientRect().BottomRight();
}

void TWinControl::AdjustClientRect(TRect&) {}

void TWinControl::DisableAlign() { ++alignLevel_; }

void TWinControl::EnableAlign() {
  if (alignLevel_ > 0) --alignLevel_;
  if (alignLevel_ == 0 && alignPending_) Realign();
}

void TWinControl::Realign() { AlignControl(nullptr); }

void TWinControl::AlignControl(TControl* control) {
  if (Destroying()) return;
  if (alignLevel_ != 0) {
    alignPending_ = true;
    return;
  }
  DisableAlign();
  TRect r = ClientRect();
  AlignControls(control, r);
  // Requests made while laying out are answered by this layout.
  alignPending_ = false;
  EnableAlign();
}

namespace {

bool InsertBefore(TControl* c1, TControl* c2, TAlign a) {
  switch (a) {
    case alTop: return c1->Top() < c2->Top();
    case alBottom: return c1->Top() + c1->Height() >= c2->Top() + c2->Height();
    case alLeft: return c1->Left() < c2->Left();
    case alRight: return c1->Left() + c1->Width() >= c2->Left() + c2->Width();
    default: return false;
  }
}

}  // namespace

void TWinControl::AlignControls(TControl* control, TRect& rect) {
  bool work = false;
  for (Integer i = 0; i < ControlCount() && !work; ++i) {
    TControl* c = Controls(i);
    work = c->Align() != alNone || c->Anchors() != TAnchors{akLeft, akTop};
  }
  if (work) {
    AdjustClientRect(rect);
    for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient, alCustom, alNone}) DoAlign(control, a, rect);
    ControlsAligned();
  }
  if (Showing()) AdjustSize();
}

void TWinControl::DoAlign(TControl* control, TAlign a, TRect& rect) {
  std::vector<TControl*> list;
  if (control && control->parent_ == this && (a == alNone || control->Visible()) && control->Align() == a)
    list.push_back(control);
  for (Integer i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (c == control || c->Align() != a) continue;
    // Invisible containers that still accept controls keep their place.
    bool placed = a == alNone || c->Visible() ||
                  (c->ControlStyle().Contains(csAcceptsControls) && c->ControlStyle().Contains(csNoDesignVisible));
    if (!placed) continue;
    std::size_t j = 0;
    if (a == alCustom) {
      while (j < list.size() && !CustomAlignInsertBefore(c, list[j])) ++j;
    } else {
      while (j < list.size() && !InsertBefore(c, list[j], a)) ++j;
    }
    list.insert(list.begin() + j, c);
  }
  for (TControl* c : list) DoPosition(c, a, rect);
}

void TWinControl::DoPosition(TControl* c, TAlign a, TRect& rect) {
  if (a == alNone || c->Anchors() != AnchorAlign(a)) {
    if (c->originalParentSize_.X != 0 && c->originalParentSize_.Y != 0) {
      Integer nl = c->Left(), nt = c->Top(), nw = c->Width(), nh = c->Height();
      TPoint ps = ClientRect().BottomRight();
      TPoint os = c->originalParentSize_, rules = c->anchorRules_;
      TAnchors an = c->Anchors();
      if (an.Contains(akRight)) {
        if (an.Contains(akLeft))
          nw = ps.X - (os.X - rules.X);
        else
          nl = ps.X - (os.X - rules.X);
      } else if (!an.Contains(akLeft)) {
        nl = MulDiv(rules.X, ps.X, os.X) - nw / 2;
      }
      if (an.Contains(akBottom)) {
        if (an.Contains(akTop))
          nh = ps.Y - (os.Y - rules.Y);
        else
          nt = ps.Y - (os.Y - rules.Y);
      } else if (!an.Contains(akTop)) {
        nt = MulDiv(rules.Y, ps.Y, os.Y) - nh / 2;
      }
      c->anchorMove_ = true;
      c->SetBounds(nl, nt, nw, nh);
      c->anchorMove_ = false;
    }
    if (a == alNone) return;
  }

  Integer nw = rect.Right - rect.Left;
  if (nw < 0 || a == alLeft || a == alRight || a == alCustom) nw = c->Width();
  Integer nh = rect.Bottom - rect.Top;
  if (nh < 0 || a == alTop || a == alBottom || a == alCustom) nh = c->Height();
  Integer nl = rect.Left, nt = rect.Top;
  switch (a) {
    case alTop: rect.Top += nh; break;
    case alBottom:
      rect.Bottom -= nh;
      nt = rect.Bottom;
      break;
    case alLeft: rect.Left += nw; break;
    case alRight:
      rect.Right -= nw;
      nl = rect.Right;
      break;
    case alCustom:
      nl = c->Left();
      nt = c->Top();
      CustomAlignPosition(c, nl, nt, nw, nh, rect);
      break;
    default: break;
  }
  c->anchorMove_ = true;
  c->SetBounds(nl, nt, nw, nh);
  c->anchorMove_ = false;
  // A control that did not take the size it was given moves the rest.
  if (c->Width() != nw || c->Height() != nh) {
    switch (a) {
      case alTop: rect.Top -= nh - c->Height(); break;
      case alBottom: rect.Bottom += nh - c->Height(); break;
      case alLeft: rect.Left -= nw - c->Width(); break;
      case alRight: rect.Right += nw - c->Width(); break;
      case alClient:
        rect.Right += nw - c->Width();
        rect.Bottom += nh - c->Height();
        break;
      default: break;
    }
  }
}
