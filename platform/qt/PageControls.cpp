// Page controls: tabs drawn by the control, one tab sheet shown at a time.
#include <algorithm>

#include "platform/qt/ComCtrls.h"
#include "platform/qt/ImgList.h"
#include "platform/qt/WinApi.h"

// --- TTabSheet --------------------------------------------------------------------------------

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
  // A new sheet starts hidden; ShowPages makes it visible once it is the active page, so inserting
  // a second sheet does not cover the first.
  controlStyle_ = {csAcceptsControls, csClickEvents, csSetCaption, csDoubleClicks};
  visible_ = false;
  SetColor(clBtnFace);
}

TTabSheet::~TTabSheet() {
  // Leaving the list here keeps pages_ and active_ from pointing at a freed sheet. When the page
  // control goes first, its destructor has already cleared pageControl_.
  if (pageControl_) pageControl_->RemovePage(this);
}

// The old control is left first, since RemovePage clears pageControl_. The parent is set before
// InsertPage because that call may show the sheet at once. A null pc only detaches the sheet.
void TTabSheet::SetPageControl(TPageControl* pc) {
  if (pc == pageControl_) return;
  if (pageControl_) pageControl_->RemovePage(this);
  SetParent(pc);
  if (pc) pc->InsertPage(this);
}

// Position among all the sheets, those with hidden tabs included; TabIndex counts only visible
// tabs. InsertPage and RemovePage change pages_ and pageControl_ together, so a sheet with a
// control is found in its list.
Integer TTabSheet::PageIndex() const {
  if (!pageControl_) return -1;
  auto& p = pageControl_->pages_;
  return Integer(std::find(p.begin(), p.end(), this) - p.begin());
}

// The limit is taken after the erase, when the list is one shorter. With three sheets, moving the
// first to index 9 leaves two, clamps 9 to 2 and inserts at the end. The active page is held by
// pointer, so it stays active wherever it moves.
void TTabSheet::SetPageIndex(Integer i) {
  if (!pageControl_) return;
  auto& p = pageControl_->pages_;
  p.erase(std::find(p.begin(), p.end(), this));
  p.insert(p.begin() + std::clamp(i, 0, Integer(p.size())), this);
  pageControl_->Invalidate();
}

// Counts the visible tabs before this one. With sheets A, B (tab hidden) and C, C has page index 2
// but tab index 1, and B answers -1.
Integer TTabSheet::TabIndex() const {
  if (!pageControl_ || !tabVisible_) return -1;
  Integer n = 0;
  for (TTabSheet* s : pageControl_->pages_) {
    if (s == this) return n;
    if (s->tabVisible_) ++n;
  }
  return -1;
}

// The flag changes before FindNextPage runs, so the search already sees this tab as hidden. If no
// other tab is visible, the active page becomes null. Showing a tab again does not activate it.
void TTabSheet::SetTabVisible(bool v) {
  if (v == tabVisible_) return;
  tabVisible_ = v;
  if (pageControl_) {
    if (!v && pageControl_->active_ == this)
      pageControl_->SetActivePage(pageControl_->FindNextPage(this, true, true));
    pageControl_->Invalidate();
  }
}

// --- TCustomTabControl ------------------------------------------------------------------------------

TCustomTabControl::TCustomTabControl(TComponent* owner) : TCustomControl(owner) {
  controlStyle_ = {csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque};
  width_ = 289;
  height_ = 193;
  SetTabStop(true);
  SetColor(clBtnFace);
}

void TCustomTabControl::SetTabPosition(TTabPosition p) {
  if (p == tabPosition_) return;
  tabPosition_ = p;
  Realign();
  Invalidate();
}

// Without a set height, the control's font decides: the height of a "W" plus 6 pixels. A local
// canvas does the measuring, so this works outside Paint. For tabs on the left or right, this is
// their width across the band.
Integer TCustomTabControl::TabHeight() const {
  if (tabHeight_ > 0) return tabHeight_;
  TCanvas c;
  c.Font()->Assign(font_);
  return c.TextHeight("W") + 6;
}

void TCustomTabControl::SetTabHeight(Integer h) {
  tabHeight_ = h;
  Realign();
  Invalidate();
}

// Extent along the row of tabs, so a vertical extent for side tabs. A caption 40 pixels wide with
// a 16 pixel image takes 40 + 12 + 16 + 3 = 71. A positive TabWidth overrides the measuring.
Integer TCustomTabControl::TabLength(Integer tabIndex) const {
  if (TabWidth > 0) return TabWidth;
  TCanvas c;
  c.Font()->Assign(font_);
  Integer w = c.TextWidth(StripPrefix(TabCaption(tabIndex))) + 12;
  if (Images && TabImageIndex(tabIndex) >= 0) w += Images->Width() + 3;
  return w;
}

// Each tab starts where the lengths of those before it end, 2 pixels in from the control's edge.
// With tabs on top, lengths 50 and 60 and height 20, tab 1 is {52, 2, 112, 22}. An index out of
// range gives an empty rectangle.
TRect TCustomTabControl::TabRect(Integer tabIndex) const {
  if (tabIndex < 0 || tabIndex >= TabCount()) return {};
  Integer at = 2;
  for (Integer i = 0; i < tabIndex; ++i) at += TabLength(i);
  const Integer len = TabLength(tabIndex), h = TabHeight();
  switch (tabPosition_) {
    case tpBottom: return {at, height_ - 2 - h, at + len, height_ - 2};
    case tpLeft: return {2, at, 2 + h, at + len};
    case tpRight: return {width_ - 2 - h, at, width_ - 2, at + len};
    default: return {at, 2, at + len, 2 + h};
  }
}

// Hit testing uses the plain rectangles, without the enlargement Paint gives the selected tab.
Integer TCustomTabControl::IndexOfTabAt(Integer x, Integer y) const {
  for (Integer i = 0; i < TabCount(); ++i)
    if (PtInRect(TabRect(i), {x, y})) return i;
  return -1;
}

// The band is the tab height plus the 2 pixel margin outside the tabs, so the display area begins
// exactly where TabRect ends: with height 20, both meet at 22.
TRect TCustomTabControl::DisplayRect() const {
  const Integer band = TabHeight() + 2;
  switch (tabPosition_) {
    case tpBottom: return {0, 0, width_, height_ - band};
    case tpLeft: return {band, 0, width_, height_};
    case tpRight: return {0, 0, width_ - band, height_};
    default: return {0, band, width_, height_};
  }
}

void TCustomTabControl::AdjustClientRect(TRect& r) {
  TCustomControl::AdjustClientRect(r);
  // The display area, inside its frame: 4 pixels in, 2 on the tabs' side.
  const Integer band = TabHeight() + 2;
  // With top tabs 20 high, the band is 22 and the top edge moves by 4 + 22 - 2 = 24, which is 2
  // pixels below the band.
  InflateRect(r, -4, -4);
  switch (tabPosition_) {
    case tpBottom: r.Bottom -= band - 2; break;
    case tpLeft: r.Left += band - 2; break;
    case tpRight: r.Right -= band - 2; break;
    default: r.Top += band - 2; break;
  }
}

// The answer starts as true, so a control without an OnChanging handler can always change tabs.
bool TCustomTabControl::CanChange() {
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  return allow;
}

void TCustomTabControl::Change() {
  if (OnChange) OnChange(this);
}

void TCustomTabControl::MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) {
  // OnChanging and OnChange run program code that may free this control. The reference is tested
  // before SelectTab, and again before the base class handler follows a change.
  TComponentRef self = Ref();
  if (b == mbLeft) {
    const Integer i = IndexOfTabAt(x, y);
    // A click on the current tab neither asks nor reports. SelectTab comes before Change so that
    // OnChange finds the new tab selected.
    if (i >= 0 && i != CurrentTab() && CanChange()) {
      if (!self) return;
      SelectTab(i);
      Change();
      if (!self) return;
    }
  }
  TCustomControl::MouseDown(b, s, x, y);
}

void TCustomTabControl::Paint() {
  TCanvas* c = &canvas_;
  c->Font()->Assign(font_);
  // The display frame, raised.
  TRect frame = DisplayRect();
  Frame3D(c, frame, clBtnHighlight, cl3DDkShadow, 1);
  Frame3D(c, frame, cl3DLight, clBtnShadow, 1);
  const bool across = tabPosition_ == tpTop || tabPosition_ == tpBottom;
  const Integer current = CurrentTab();
  for (Integer i = 0; i < TabCount(); ++i) {
    TRect r = TabRect(i);
    if (i == current) {
      // The selected tab stands out and joins the display area.
      switch (tabPosition_) {
        case tpBottom: InflateRect(r, 2, 0); r.Top -= 1; r.Bottom += 2; break;
        case tpLeft: InflateRect(r, 0, 2); r.Left -= 2; r.Right += 1; break;
        case tpRight: InflateRect(r, 0, 2); r.Left -= 1; r.Right += 2; break;
        // A top tab at {52, 2, 112, 22} grows to {50, 0, 114, 23}. The extra row at the bottom
        // covers the first line of the display frame, so no line separates the tab from its page.
        default: InflateRect(r, 2, 0); r.Top -= 2; r.Bottom += 1; break;
      }
    }
    c->Brush()->SetColor(color_);
    c->FillRect(r);
    if (tabPosition_ == tpTop) {
      // Right and Bottom lie one past the tab, hence the -1. The upper corners are cut by 2
      // pixels, and no line runs along the bottom, which lets the selected tab open into its page.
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
    } else {
      // Framed through a copy, so that the text area taken from r below is the whole tab, whatever
      // Frame3D does to its argument.
      TRect edge = r;
      Frame3D(c, edge, clBtnHighlight, cl3DDkShadow, 1);
    }
    TRect text = r;
    const Integer image = TabImageIndex(i);
    // Images are drawn only for tabs on the top or bottom, and only for an index the list holds.
    // The caption is then centred in what remains to the right of the image.
    if (across && Images && image >= 0 && image < Images->Count()) {
      Images->Draw(c, text.Left + 4, text.Top + (text.Height() - Images->Height()) / 2, image, TabEnabled(i));
      text.Left += Images->Width() + 3;
    }
    c->Brush()->SetStyle(bsClear);
    c->Font()->SetColor(TabEnabled(i) ? font_.Color() : clGrayText);
    if (across) {
      c->DrawText(TabCaption(i), text, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    } else {
      // Captions on end, read upwards on the left and downwards on the right.
      const std::string caption = StripPrefix(TabCaption(i));
      // Measured while the font is still level, so tw is the length of the caption and th its
      // thickness.
      const Integer tw = c->TextWidth(caption), th = c->TextHeight(caption);
      c->Font()->SetOrientation(tabPosition_ == tpLeft ? 900 : 2700);
      // TextOut is given the corner where the turned text begins: low on the tab when it reads
      // upwards, high when it reads downwards. In a tab 20 wide and 80 high, a caption of 50 by 14
      // starts 3 pixels in from the side and 15 from the bottom or top.
      if (tabPosition_ == tpLeft)
        c->TextOut(text.Left + (text.Width() - th) / 2, text.Bottom - (text.Height() - tw) / 2, caption);
      else
        c->TextOut(text.Right - (text.Width() - th) / 2, text.Top + (text.Height() - tw) / 2, caption);
      c->Font()->SetOrientation(0);
    }
    // The solid brush comes back for the next tab's FillRect; the clear one was for drawing the
    // caption over the filled tab.
    c->Brush()->SetStyle(bsSolid);
    c->Font()->SetColor(font_.Color());
  }
  if (Focused() && current >= 0) {
    TRect r = TabRect(current);
    InflateRect(r, -3, -3);
    c->DrawFocusRect(r);
  }
}

// --- TTabControl ---------------------------------------------------------------------------------

TTabControl::TTabControl(TComponent* owner) : TCustomTabControl(owner) {}

// A current index that still fits is kept. Index 4 with three new tabs becomes -1 and then 0; with
// no tabs it stays -1.
void TTabControl::SetTabs(const std::vector<std::string>& tabs) {
  tabs_ = tabs;
  if (tabIndex_ >= Integer(tabs_.size())) tabIndex_ = -1;
  if (tabIndex_ < 0 && !tabs_.empty()) tabIndex_ = 0;
  Realign();
  Invalidate();
}

void TTabControl::AddTab(const std::string& caption) {
  tabs_.push_back(caption);
  if (tabIndex_ < 0) tabIndex_ = 0;
  Invalidate();
}

// An index out of range selects nothing (-1). OnChanging and OnChange are not called from here.
void TTabControl::SetTabIndex(Integer i) {
  tabIndex_ = i >= 0 && i < Integer(tabs_.size()) ? i : -1;
  Invalidate();
}

std::string TTabControl::TabCaption(Integer tabIndex) const {
  return tabIndex >= 0 && tabIndex < Integer(tabs_.size()) ? tabs_[std::size_t(tabIndex)] : std::string();
}

// --- TPageControl ---------------------------------------------------------------------------------

TPageControl::TPageControl(TComponent* owner) : TCustomTabControl(owner) {}

// Sheets destroyed after this point would otherwise call RemovePage on a control that is gone.
TPageControl::~TPageControl() {
  for (TTabSheet* s : pages_) s->pageControl_ = nullptr;
}

// pageControl_ must be set before SetActivePage, which refuses a sheet belonging to another
// control. The first sheet inserted becomes the active one.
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
  // The successor is looked up before the erase, because FindNextPage starts from the position of
  // p in the list. The search wraps: removing the active last sheet of A, B, C activates A.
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

// Null is accepted and hides every sheet. CanChange and Change are left to the callers that act
// for the user, MouseDown and SelectNextPage.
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
  // Without a current sheet, the start is chosen so that the first step lands on an end: forward
  // from n - 1 reaches 0, backward from 0 reaches n - 1.
  Integer start = current ? current->PageIndex() : (forward ? n - 1 : 0);
  if (start < 0) start = forward ? n - 1 : 0;
  Integer i = start;
  // The n steps go once round the list and end on the starting sheet. Adding n before the modulo
  // keeps the backward step from going negative: from 0 among four sheets, (0 + 4 - 1) % 4 = 3.
  // Null means that no other sheet qualifies.
  for (Integer k = 0; k < n; ++k) {
    i = forward ? (i + 1) % n : (i + n - 1) % n;
    TTabSheet* s = pages_[std::size_t(i)];
    if ((!checkTabVisible || s->tabVisible_) && s != current) return s;
  }
  return nullptr;
}

// Follows the same sequence as a click: ask, switch, report. Hidden tabs are skipped.
void TPageControl::SelectNextPage(bool forward) {
  TTabSheet* next = FindNextPage(active_, forward, true);
  if (next && next != active_ && CanChange()) {
    SetActivePage(next);
    Change();
  }
}

Integer TPageControl::TabCount() const {
  Integer n = 0;
  for (TTabSheet* s : pages_)
    if (s->tabVisible_) ++n;
  return n;
}

std::string TPageControl::TabCaption(Integer tabIndex) const {
  TTabSheet* s = PageOfTab(tabIndex);
  return s ? s->Caption() : std::string();
}

Integer TPageControl::TabImageIndex(Integer tabIndex) const {
  TTabSheet* s = PageOfTab(tabIndex);
  return s ? s->ImageIndex : -1;
}

bool TPageControl::TabEnabled(Integer tabIndex) const {
  TTabSheet* s = PageOfTab(tabIndex);
  return s && s->Enabled();
}

// The reverse of TTabSheet::TabIndex. Sheets with hidden tabs answer -1, so without the test for 0
// or more a request for tab -1 would find one of them.
TTabSheet* TPageControl::PageOfTab(Integer tabIndex) const {
  for (TTabSheet* s : pages_)
    if (s->TabIndex() == tabIndex && tabIndex >= 0) return s;
  return nullptr;
}

void TPageControl::Dispatch(TMessage& m) {
  // Ctrl+Tab and Ctrl+Shift+Tab turn the pages of the focused page control.
  if (m.Msg == CM_DIALOGKEY && LoWord(Cardinal(m.WParam)) == VK_TAB && ShiftStateOfKeyMessage(m).Contains(ssCtrl) &&
      Focused()) {
    SelectNextPage(!ShiftStateOfKeyMessage(m).Contains(ssShift));
    m.Result = 1;
    return;
  }
  // Asks for the arrow keys, which a dialog otherwise uses to move between controls; the
  // WM_KEYDOWN branch below depends on them.
  if (m.Msg == WM_GETDLGCODE) {
    m.Result = DLGC_WANTARROWS;
    return;
  }
  // Left and right turn the pages, wrapping at the ends. Other keys go on to the base class.
  if (m.Msg == WM_KEYDOWN && (LoWord(Cardinal(m.WParam)) == VK_LEFT || LoWord(Cardinal(m.WParam)) == VK_RIGHT)) {
    SelectNextPage(LoWord(Cardinal(m.WParam)) == VK_RIGHT);
    m.Result = 1;
    return;
  }
  TCustomControl::Dispatch(m);
}
