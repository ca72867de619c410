// Status bars: panels side by side, or one simple text.
#include <algorithm>

#include "platform/Exceptions.h"
#include "platform/SysConst.h"
#include "platform/SysUtils.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"

// --- panels ------------------------------------------------------------------------------

void TStatusPanel::Changed() {
  if (bar_) bar_->Invalidate();
}

void TStatusPanel::SetText(const std::string& s) {
  if (s == text_) return;
  text_ = s;
  Changed();
}

void TStatusPanel::SetWidth(Integer w) {
  if (w == width_) return;
  // A negative width is stored as 0, so PanelRect can sum the widths without moving backwards.
  width_ = std::max(0, w);
  Changed();
}

void TStatusPanel::SetAlignment(TAlignment a) {
  alignment_ = a;
  Changed();
}

void TStatusPanel::SetBevel(TStatusPanelBevel b) {
  bevel_ = b;
  Changed();
}

void TStatusPanel::SetStyle(TStatusPanelStyle s) {
  style_ = s;
  Changed();
}

// Found by comparing addresses in the bar's list, so the result shifts when an earlier panel is
// deleted; -1 when the panel has no bar or isn't in the list.
Integer TStatusPanel::Index() const {
  if (!bar_) return -1;
  const TStatusPanels& ps = *bar_->Panels();
  for (Integer i = 0; i < ps.Count(); ++i)
    if (ps.Items(i) == this) return i;
  return -1;
}

TStatusPanels::~TStatusPanels() = default;

TStatusPanel* TStatusPanels::Items(Integer i) const {
  if (i < 0 || i >= Count()) throw EListError(Format(LoadResString(SListIndexError), {i}));
  return panels_[std::size_t(i)].get();
}

TStatusPanel* TStatusPanels::Add() {
  panels_.push_back(std::make_unique<TStatusPanel>());
  // Until this link is set, the panel's setters store their value without repainting anything.
  panels_.back()->bar_ = bar_;
  bar_->Invalidate();
  return panels_.back().get();
}

void TStatusPanels::Delete(Integer i) {
  // Called for its range check alone: a bad index throws EListError before erase could run on an
  // invalid iterator.
  Items(i);
  // The list owns its panels, so erasing destroys the panel and pointers obtained from Items or
  // Add for it become invalid.
  panels_.erase(panels_.begin() + i);
  bar_->Invalidate();
}

void TStatusPanels::Clear() {
  panels_.clear();
  bar_->Invalidate();
}

// --- the bar -----------------------------------------------------------------------------

TStatusBar::TStatusBar(TComponent* owner) : TCustomControl(owner) {
  controlStyle_ = {csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque};
  color_ = clBtnFace;
  // Keeps the button face colour set above instead of taking the parent's.
  parentColor_ = false;
  width_ = 200;
  height_ = 19;
  SetAlign(alBottom);
}

void TStatusBar::SetSimplePanel(bool v) {
  if (v == simplePanel_) return;
  simplePanel_ = v;
  Invalidate();
}

void TStatusBar::SetSimpleText(const std::string& s) {
  if (s == simpleText_) return;
  simpleText_ = s;
  Invalidate();
}

void TStatusBar::SetSizeGrip(bool v) {
  if (v == sizeGrip_) return;
  sizeGrip_ = v;
  Invalidate();
}

TRect TStatusBar::PanelRect(Integer i) const {
  TRect c = ClientRect();
  // Two pixels above the parts and between them, as the common control does.
  Integer x = 0;
  Integer n = panels_.Count();
  if (i < 0 || i >= n) return {};
  for (Integer k = 0; k < i; ++k) x += panels_.Items(k)->Width();
  // The last panel reaches the right edge of the bar unless its own width goes further. With
  // widths 50 and 100 in a bar of 200, the first spans 0 to 48 and the second 50 to 200.
  Integer right = i == n - 1 ? std::max(x + panels_.Items(i)->Width(), c.Right) : x + panels_.Items(i)->Width();
  return {x, c.Top + 2, right - (i == n - 1 ? 0 : 2), c.Bottom};
}

Integer TStatusBar::PanelAtPos(TPoint p) const {
  if (simplePanel_) return -1;
  // The two-pixel gaps belong to no panel: with a first panel of width 50, a point at x = 49 gives
  // -1.
  for (Integer i = 0; i < panels_.Count(); ++i)
    if (PtInRect(PanelRect(i), p)) return i;
  return -1;
}

void TStatusBar::Paint() {
  TCanvas* c = &canvas_;
  TRect all = ClientRect();
  c->Brush()->SetColor(color_);
  c->FillRect(all);
  c->Font()->Assign(font_);
  // Takes the rectangle by value, so the inset doesn't reach the caller's copy. DT_NOPREFIX keeps
  // an ampersand in the text as a plain character, and the clear brush leaves the background
  // already painted.
  auto text = [&](TRect r, const std::string& s, TAlignment a) {
    InflateRect(r, -2, 0);
    Cardinal flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    if (a == taCenter) flags |= DT_CENTER;
    if (a == taRightJustify) flags |= DT_RIGHT;
    c->Brush()->SetStyle(bsClear);
    c->DrawText(s, r, flags);
  };
  if (simplePanel_) {
    TRect r{all.Left, all.Top + 2, all.Right, all.Bottom};
    text(r, simpleText_, taLeftJustify);
  } else {
    for (Integer i = 0; i < panels_.Count(); ++i) {
      TStatusPanel* p = panels_.Items(i);
      TRect r = PanelRect(i);
      if (p->Bevel() != pbNone) {
        // Frame3D shrinks the rectangle it is given, so it works on a copy and the content area is
        // derived from r the same way with or without a bevel.
        TRect f = r;
        if (p->Bevel() == pbLowered)
          Frame3D(c, f, clBtnShadow, clBtnHighlight, 1);
        else
          Frame3D(c, f, clBtnHighlight, clBtnShadow, 1);
      }
      TRect in = r;
      InflateRect(in, -1, -1);
      c->Brush()->SetColor(color_);
      if (p->Style() == psOwnerDraw) {
        if (OnDrawPanel) OnDrawPanel(this, p, in);
      } else {
        text(in, p->Text(), p->Alignment());
      }
    }
  }
  TCustomForm* f = GetParentForm(this);
  // A grip is drawn just where the form's border can be dragged; a bar without a parent form gets
  // none.
  if (sizeGrip_ && f && (f->BorderStyle() == bsSizeable || f->BorderStyle() == bsSizeToolWin)) {
    // The grip: three pairs of diagonal lines in the bottom-right corner.
    Integer x = all.Right, y = all.Bottom;
    for (Integer k = 0; k < 3; ++k) {
      // The distances from the corner are 3, 7 and 11. Each step draws one highlight line and,
      // inside it, two adjoining shadow lines.
      Integer d = 4 * k + 3;
      c->Pen()->SetColor(clBtnHighlight);
      c->MoveTo(x - d - 1, y - 1);
      c->LineTo(x, y - d - 2);
      c->Pen()->SetColor(clBtnShadow);
      c->MoveTo(x - d, y - 1);
      c->LineTo(x, y - d - 1);
      c->MoveTo(x - d + 1, y - 1);
      c->LineTo(x, y - d);
    }
  }
}

void TStatusBar::Dispatch(TMessage& m) {
  TCustomControl::Dispatch(m);
  // The last panel and the grip depend on the right edge, so a new size needs a whole repaint, not
  // just the uncovered strip.
  if (m.Msg == WM_SIZE) Invalidate();
}
