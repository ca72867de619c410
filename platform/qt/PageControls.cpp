// Page controls: tabs drawn by the control, one tab sheet shown at a time.
#include <algorithm>

#include "platform/qt/ComCtrls.h"
#include "platform/qt/ImgList.h"
#include "platform/qt/WinApi.h"

// --- TTabSheet --------------------------------------------------------------------------------

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
  controlStyle_ = {csAcceptsControls, csClickEvents, csSetCaption, csDoubleClicks};
  visible_ = false;
  SetColor(clBtnFace);
}

TTabSheet::~TTabSheet() {
  if (pageControl_) pageControl_->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* pc) {
  if (pc == pageControl_) return;
  if (pageControl_) pageControl_->RemovePage(this);
  SetParent(pc);
  if (pc) pc->InsertPage(this);
}

Integer TTabSheet::PageIndex() const {
  if (!pageControl_) return -1;
  auto& p = pageControl_->pages_;
  return Integer(std::find(p.begin(), p.end(), this) - p.begin());
}

void TTabSheet::SetPageIndex(Integer i) {
  if (!pageControl_) return;
  auto& p = pageControl_->pages_;
  p.erase(std::find(p.begin(), p.end(), this));
  p.insert(p.begin() + std::clamp(i, 0, Integer(p.size())), this);
  pageControl_->Invalidate();
}

Integer TTabSheet::TabIndex() const {
  if (!pageControl_ || !tabVisible_) return -1;
  Integer n = 0;
  for (TTabSheet* s : pageControl_->pages_) {
    if (s == this) return n;
    if (s->tabVisible_) ++n;
  }
  return -1;
}

void TTabSheet::SetTabVisible(bool v) {
  if (v == tabVisible_) return;
  tabVisible_ = v;
  if (pageControl_) {
    if (!v && pageControl_->active_ == this)
      pageControl_->SetActivePage(pageControl_->FindNextPage(this, true, true));
    pageControl_->Invalidate();
  }
}

// --- TPageControl ---------------------------------------------------------------------------------

TPageControl::TPageControl(TComponent* owner) : TCustomControl(owner) {
  controlStyle_ = {csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque};
  width_ = 289;
  height_ = 193;
  SetTabStop(true);
  SetColor(clBtnFace);
}

TPageControl::~TPageControl() {
  for (TTabSheet* s : pages_) s->pageControl_ = nullptr;
}

void TPageControl::InsertPage(TTabSheet* p) {
  pages_.push_back(p);
  p->pageControl_ = this;
  p->SetAlign(alClient);
  if (!active_) SetActivePage(p);
  Invalidate();
}

void TPageControl::RemovePage(TTabSheet* p) {
  auto it = std::find(pages_.begin(), pages_.end(), p);
  if (it == pages_.end()) return;
  TTabSheet* next = active_ == p ? FindNextPage(p, true, true) : active_;
  pages_.erase(it);
  p->pageControl_ = nullptr;
  if (active_ == p) {
    active_ = nullptr;
    SetActivePage(next != p ? next : nullptr);
  }
  Invalidate();
}

void TPageControl::ShowPages() {
  for (TTabSheet* s : pages_) s->SetVisible(s == active_);
  if (active_) active_->BringToFront();
}

void TPageControl::SetActivePage(TTabSheet* p) {
  if (p && p->pageControl_ != this) return;
  active_ = p;
  ShowPages();
  Invalidate();
}

Integer TPageControl::ActivePageIndex() const { return active_ ? active_->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(Integer i) {
  SetActivePage(i >= 0 && i < PageCount() ? pages_[std::size_t(i)] : nullptr);
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool forward, bool checkTabVisible) const {
  Integer n = PageCount();
  if (n == 0) return nullptr;
  Integer start = current ? current->PageIndex() : (forward ? n - 1 : 0);
  if (start < 0) start = forward ? n - 1 : 0;
  Integer i = start;
  for (Integer k = 0; k < n; ++k) {
    i = forward ? (i + 1) % n : (i + n - 1) % n;
    TTabSheet* s = pages_[std::size_t(i)];
    if ((!checkTabVisible || s->tabVisible_) && s != current) return s;
  }
  return nullptr;
}

void TPageControl::SelectNextPage(bool forward) {
  TTabSheet* next = FindNextPage(active_, forward, true);
  if (next && next != active_ && CanChange()) {
    SetActivePage(next);
    Change();
  }
}

Integer TPageControl::TabHeight() const {
  if (tabHeight_ > 0) return tabHeight_;
  TCanvas c;
  c.Font()->Assign(font_);
  return c.TextHeight("W") + 6;
}

void TPageControl::SetTabHeight(Integer h) {
  tabHeight_ = h;
  Realign();
  Invalidate();
}

TRect TPageControl::TabRect(Integer tabIndex) const {
  TCanvas c;
  c.Font()->Assign(font_);
  Integer x = 2, h = TabHeight(), n = 0;
  for (TTabSheet* s : pages_) {
    if (!s->tabVisible_) continue;
    Integer w = TabWidth > 0 ? TabWidth : c.TextWidth(StripPrefix(s->Caption())) + 12;
    if (Images && s->ImageIndex >= 0) w += Images->Width() + 3;
    if (n == tabIndex) return {x, 2, x + w, 2 + h};
    x += w;
    ++n;
  }
  return {};
}

Integer TPageControl::IndexOfTabAt(Integer x, Integer y) const {
  Integer n = 0;
  for (TTabSheet* s : pages_)
    if (s->tabVisible_) ++n;
  for (Integer i = 0; i < n; ++i)
    if (PtInRect(TabRect(i), {x, y})) return i;
  return -1;
}

TTabSheet* TPageControl::PageOfTab(Integer tabIndex) const {
  for (TTabSheet* s : pages_)
    if (s->TabIndex() == tabIndex && tabIndex >= 0) return s;
  return nullptr;
}

void TPageControl::AdjustClientRect(TRect& r) {
  TCustomControl::AdjustClientRect(r);
  // The page area: below the tabs, inside the page frame.
  r.Top += TabHeight() + 4;
  InflateRect(r, -4, 0);
  r.Bottom -= 4;
}

bool TPageControl::CanChange() {
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  return allow;
}

void TPageControl::Change() {
  if (OnChange) OnChange(this);
}

void TPageControl::MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) {
  TComponentRef self = Ref();
  if (b == mbLeft) {
    TTabSheet* page = PageOfTab(IndexOfTabAt(x, y));
    if (page && page != active_ && CanChange()) {
      if (!self) return;
      SetActivePage(page);
      Change();
      if (!self) return;
    }
  }
  TCustomControl::MouseDown(b, s, x, y);
}

void TPageControl::Dispatch(TMessage& m) {
  // Ctrl+Tab and Ctrl+Shift+Tab turn the pages of the focused page control.
  if (m.Msg == CM_DIALOGKEY && LoWord(Cardinal(m.WParam)) == VK_TAB && ShiftStateOfKeyMessage(m).Contains(ssCtrl) &&
      Focused()) {
    SelectNextPage(!ShiftStateOfKeyMessage(m).Contains(ssShift));
    m.Result = 1;
    return;
  }
  if (m.Msg == WM_GETDLGCODE) {
    m.Result = DLGC_WANTARROWS;
    return;
  }
  if (m.Msg == WM_KEYDOWN && (LoWord(Cardinal(m.WParam)) == VK_LEFT || LoWord(Cardinal(m.WParam)) == VK_RIGHT)) {
    SelectNextPage(LoWord(Cardinal(m.WParam)) == VK_RIGHT);
    m.Result = 1;
    return;
  }
  TCustomControl::Dispatch(m);
}

void TPageControl::Paint() {
  TCanvas* c = &canvas_;
  c->Font()->Assign(font_);
  TRect area{0, TabHeight() + 2, width_, height_};
  // The page frame, raised.
  TRect frame = area;
  Frame3D(c, frame, clBtnHighlight, cl3DDkShadow, 1);
  Frame3D(c, frame, cl3DLight, clBtnShadow, 1);
  Integer n = 0;
  TRect activeRect;
  for (TTabSheet* s : pages_) {
    if (!s->tabVisible_) continue;
    TRect r = TabRect(n++);
    bool active = s == active_;
    if (active) {
      // The selected tab stands out and joins its page.
      InflateRect(r, 2, 0);
      r.Top -= 2;
      r.Bottom += 1;
      activeRect = r;
    }
    c->Brush()->SetColor(color_);
    c->FillRect(r);
    c->Pen()->SetColor(clBtnHighlight);
    c->MoveTo(r.Left, r.Bottom - 1);
    c->LineTo(r.Left, r.Top + 2);
    c->LineTo(r.Left + 2, r.Top);
    c->LineTo(r.Right - 2, r.Top);
    c->Pen()->SetColor(cl3DDkShadow);
    c->MoveTo(r.Right - 2, r.Top + 1);
    c->LineTo(r.Right - 1, r.Top + 2);
    c->LineTo(r.Right - 1, r.Bottom);
    c->Pen()->SetColor(clBtnShadow);
    c->MoveTo(r.Right - 2, r.Top + 2);
    c->LineTo(r.Right - 2, r.Bottom);
    TRect text = r;
    if (Images && s->ImageIndex >= 0) {
      Images->Draw(c, text.Left + 4, text.Top + (text.Height() - Images->Height()) / 2, s->ImageIndex, s->Enabled());
      text.Left += Images->Width() + 3;
    }
    c->Brush()->SetStyle(bsClear);
    c->Font()->SetColor(s->Enabled() ? font_.Color() : clGrayText);
    c->DrawText(s->Caption(), text, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    c->Font()->SetColor(font_.Color());
  }
  if (!IsRectEmpty(activeRect)) {
    c->Brush()->SetColor(color_);
    c->FillRect({activeRect.Left + 1, area.Top, activeRect.Right - 2, area.Top + 2});
  }
  if (Focused() && active_) {
    TRect r = TabRect(active_->TabIndex());
    InflateRect(r, -3, -3);
    c->DrawFocusRect(r);
  }
}
