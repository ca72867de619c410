// Splitters: the bar the user drags to resize the aligned control beside it.
#include <algorithm>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/WinApi.h"

// Resizes a neighbouring aligned control by mouse drag, in three stages that share the sizing
// fields. The press finds the control next to the bar and works out how large it may grow. Each
// move turns the distance from the press point into a clamped size, which is applied at once under
// rsUpdate and otherwise waits for the release. The release applies what is pending and drops the
// reference to the control. The alignment decides the axis and which side counts as the neighbour,
// so other alignments find nothing to resize.
TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner) {
  align_ = alLeft;
  width_ = 3;
  height_ = 100;
  cursor_ = crHSplit;
  parentColor_ = true;
}

// The thickness lies across the new axis, so a length left over from the other orientation (under
// 1 or over 10) is reset to 3, while a plausible thickness is kept.
void TSplitter::SetAlignment(TAlign a) {
  SetAlign(a);
  SetCursor(a == alTop || a == alBottom ? crVSplit : crHSplit);
  if (a == alTop || a == alBottom) {
    if (height_ > 10 || height_ < 1) SetHeight(3);
  } else if (width_ > 10 || width_ < 1) {
    SetWidth(3);
  }
}

TControl* TSplitter::FindControl() const {
  if (!parent_) return nullptr;
  TPoint p{left_, top_};
  // The probe is one pixel outside the bar, on the resized control's side: a left-aligned bar at
  // 100 looks at 99, a right-aligned one at 300 and 3 wide looks at 303.
  switch (align_) {
    case alLeft: --p.X; break;
    case alRight: p.X += width_; break;
    case alTop: --p.Y; break;
    case alBottom: p.Y += height_; break;
    default: return nullptr;
  }
  bool before = align_ == alLeft || align_ == alTop;
  for (Integer i = 0; i < parent_->ControlCount(); ++i) {
    TControl* c = parent_->Controls(i);
    if (c == this || !c->Visible() || !c->Enabled()) continue;
    TRect r = c->BoundsRect();
    // A control shrunk to nothing still counts when it touches the splitter.
    if (r.Width() == 0) (before ? r.Left : r.Right) += before ? -1 : 1;
    if (r.Height() == 0) (before ? r.Top : r.Bottom) += before ? -1 : 1;
    if (PtInRect(r, p)) return c;
  }
  return nullptr;
}

void TSplitter::MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) {
  TGraphicControl::MouseDown(b, s, x, y);
  if (b != mbLeft || !parent_) return;
  TControl* c = FindControl();
  control_ = c ? c->Ref() : TComponentRef();
  downPos_ = {x, y};
  if (!c) return;
  bool horizontal = align_ == alLeft || align_ == alRight;
  // The room: the parent's client size less the other controls aligned the
  // same way (this splitter included) and the minimum left to the rest.
  maxSize_ = (horizontal ? parent_->ClientWidth() : parent_->ClientHeight()) - MinSize;
  for (Integer i = 0; i < parent_->ControlCount(); ++i) {
    TControl* o = parent_->Controls(i);
    if (!o->Visible()) continue;
    if (horizontal && (o->Align() == alLeft || o->Align() == alRight)) maxSize_ -= o->Width();
    if (!horizontal && (o->Align() == alTop || o->Align() == alBottom)) maxSize_ -= o->Height();
  }
  // The loop also took off the dragged control's own size, so it is given back. With 400 of client
  // width, MinSize 30, a bar of 3 and a control of 100: 400 - 30 - 103 + 100 = 367.
  maxSize_ += horizontal ? c->Width() : c->Height();
  oldSize_ = horizontal ? c->Width() : c->Height();
  newSize_ = oldSize_;
  sizing_ = true;
}

void TSplitter::UpdateSize(Integer x, Integer y) {
  auto* c = static_cast<TControl*>(control_.Get());
  if (!c) return;
  Integer s = 0;
  switch (align_) {
    case alLeft: s = c->Width() + x - downPos_.X; break;
    case alRight: s = c->Width() - (x - downPos_.X); break;
    case alTop: s = c->Height() + y - downPos_.Y; break;
    case alBottom: s = c->Height() - (y - downPos_.Y); break;
    default: return;
  }
  // MinSize is applied last, so it wins when the parent is too small and maxSize_ falls below it.
  s = std::max(MinSize, std::min(s, maxSize_));
  bool accept = true;
  if (OnCanResize) OnCanResize(this, s, accept);
  if (!accept) return;
  if (s <= MinSize && AutoSnap) s = 0;
  newSize_ = s;
}

void TSplitter::UpdateControlSize() {
  auto* c = static_cast<TControl*>(control_.Get());
  if (!c || newSize_ == oldSize_) return;
  switch (align_) {
    case alLeft: c->SetWidth(newSize_); break;
    case alTop: c->SetHeight(newSize_); break;
    case alRight:
      // The far edge stays put, so position and size change together: left 300 and width 100
      // become left 280 for a new width of 120. Alignment is held off until both are set.
      parent_->DisableAlign();
      c->SetBounds(c->Left() + c->Width() - newSize_, c->Top(), newSize_, c->Height());
      parent_->EnableAlign();
      break;
    case alBottom:
      parent_->DisableAlign();
      c->SetBounds(c->Left(), c->Top() + c->Height() - newSize_, c->Width(), newSize_);
      parent_->EnableAlign();
      break;
    default: break;
  }
  oldSize_ = newSize_;
  // The OnMoved handler may free the splitter, so the reference is tested before Update.
  TComponentRef self = Ref();
  if (OnMoved) OnMoved(this);
  if (self) Update();
}

void TSplitter::MouseMove(TShiftState s, Integer x, Integer y) {
  TGraphicControl::MouseMove(s, x, y);
  if (!sizing_) return;
  UpdateSize(x, y);
  // With rsUpdate the splitter follows the control, and so do the local
  // coordinates of the next mouse events: the press point stays valid.
  if (ResizeStyle == rsUpdate) UpdateControlSize();
}

void TSplitter::MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) {
  TComponentRef self = Ref();
  TGraphicControl::MouseUp(b, s, x, y);
  if (!self || !sizing_ || b != mbLeft) return;
  sizing_ = false;
  UpdateControlSize();
  control_ = TComponentRef();
}

void TSplitter::Paint() {
  TCanvas* c = &canvas_;
  TRect r{0, 0, width_, height_};
  c->Brush()->SetColor(color_);
  c->FillRect(r);
  if (Beveled) {
    // The frame is stretched by two pixels along the bar, which pushes its short ends out of view
    // and leaves the long edges.
    if (align_ == alLeft || align_ == alRight)
      InflateRect(r, -1, 2);
    else
      InflateRect(r, 2, -1);
    Frame3D(c, r, clBtnHighlight, clBtnShadow, 1);
  }
  if (OnPaint) OnPaint(this);
}
