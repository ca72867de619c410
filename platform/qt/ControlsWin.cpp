// TWinControl: handles, children, focus, keyboard and painting of windows.
#include <algorithm>

#include "platform/ResourceStrings.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"

namespace {

// HandleNeeded puts the control's Name() where %s stands.
Q_RESOURCESTRING(SParentRequired, "Le contrôle '%s' n'a pas de fenêtre parent");
Q_RESOURCESTRING(SCannotFocus, "Impossible de focaliser une fenêtre désactivée ou invisible");

// A key typed in a text entry (an edit, a memo, a combo box's entry) that
// the entry uses itself, before a menu around it hears it as its shortcut: every
// key without Ctrl or Alt but the function keys, and Ctrl with A, C, V, X,
// Z, Y, Insert, Backspace, Delete, the arrows, Home and End (Ctrl+A selects
// the field's text, not the rows of a list behind it).
bool CleDeSaisieTexte(const TWinControl* c, Word key, TShiftState shift) {
  // A combo box counts only in the two styles that have a text entry. In its other styles the keys
  // stay open to the menus around it.
  const auto* combo = dynamic_cast<const TCustomComboBox*>(c);
  if (!dynamic_cast<const TCustomEdit*>(c) && !(combo && (combo->Style() == csDropDown || combo->Style() == csSimple)))
    return false;
  // Alt is tested before Ctrl, so Ctrl+Alt+C is not an editing key although Ctrl+C is one.
  if (shift.Contains(ssAlt)) return false;
  // Without Ctrl, only the 24 codes from VK_F1 on are left to the menus: Delete (46) gives true,
  // F5 (116) gives false.
  if (!shift.Contains(ssCtrl)) return key < VK_F1 || key >= VK_F1 + 24;
  switch (key) {
    case 'A': case 'C': case 'V': case 'X': case 'Z': case 'Y':
    case VK_INSERT: case VK_BACK: case VK_DELETE:
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_HOME: case VK_END: return true;
    default: return false;
  }
}

}  // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {
  brush_.SetColor(color_);
}

TWinControl::~TWinControl() {
  // In a destructor this runs TWinControl's own version, whatever a derived class overrides. The
  // focus is given up there unless destruction was already under way.
  BeforeDestruction();
  // A window frees its child controls, whoever owns them.
  while (ControlCount() > 0) {
    // RemoveControl shortens the lists, which ends the loop, and clears the child's parent_, so a
    // windowed child's destructor does not call back into this one. Taking the last index frees
    // windowed children before graphic ones.
    TControl* c = Controls(ControlCount() - 1);
    RemoveControl(c);
    c->Free();
  }
  DestroyWSHandle();
  if (parent_) parent_->RemoveControl(this);
}

void TWinControl::BeforeDestruction() {
  if (!Destroying() && parent_) RemoveFocus(true);
  TControl::BeforeDestruction();
}

// --- handle ---------------------------------------------------------------------------------

void TWinControl::CreateParams(TCreateParams& p) {
  p.Caption = text_;
  p.Style = WS_CHILD | WS_CLIPSIBLINGS;
  // WS_CLIPCHILDREN keeps the container's own painting off the areas its child windows cover.
  if (controlStyle_.Contains(csAcceptsControls)) p.Style |= WS_CLIPCHILDREN;
  if (!enabled_) p.Style |= WS_DISABLED;
  if (tabStop_) p.Style |= WS_TABSTOP;
  p.X = left_;
  p.Y = top_;
  p.Width = width_;
  p.Height = height_;
  p.WndParent = parent_ && parent_->ws_ ? parent_->ws_->Wnd() : nullptr;
  // The system sends double-click messages only to window classes with CS_DBLCLKS; without it a
  // second click arrives as another plain press.
  p.WindowClassStyle = controlStyle_.Contains(csDoubleClicks) ? Cardinal(CS_DBLCLKS) : 0u;
  p.WinClassName = ClassName();
}

void TWinControl::CreateWSHandle() {
  // Calling this again is harmless: an existing handle is kept, and a control being destroyed gets
  // none.
  if (ws_ || Destroying()) return;
  // Only a form without a parent can have a window by itself. Any other control returns quietly
  // while its parent has none, and gets its handle later from the parent's InitializeWS.
  bool topLevel = !parent_ && WSKind() == wkForm;
  if (!topLevel && (!parent_ || !parent_->ws_)) return;
  TCreateParams p;
  CreateParams(p);
  ws_ = WidgetSet().CreateHandle(this, WSKind(), p);
  if (ws_) InitializeWS();
}

// Runs with ws_ already set, which the children need: their CreateWSHandle gives up when
// parent_->ws_ is null. Each windowed child comes through here in turn, so one call builds the
// whole tree below.
void TWinControl::InitializeWS() {
  // Children first, so that the window shows with its content.
  for (TControl* c : graphic_) c->CreateWSHandle();
  for (TWinControl* c : windowed_) c->CreateWSHandle();
  // The stacking order is set once all the children have had their handles created, rather than
  // after each one.
  RestackWS();
  TControl::InitializeWS();
  if (scrollShown_[0] || scrollShown_[1]) ws_->UpdateScrollBars();
}

// Takes the handles down from the leaves up, the control's own last. Only handles go: the children
// stay in their lists and the bounds and styles in their fields, so CreateWSHandle can build the
// same tree again, as RecreateWnd does.
void TWinControl::DestroyWSHandle() {
  if (!ws_) return;
  controlState_.Include(csDestroyingHandle);
  for (TWinControl* c : windowed_) c->DestroyWSHandle();
  for (TControl* c : graphic_) c->DestroyWSHandle();
  TControl::DestroyWSHandle();
  controlState_.Exclude(csDestroyingHandle);
}

// Climbs to the topmost ancestor and creates handles on the way back down. Creating the parent's
// usually creates this one too, and CreateWSHandle then returns at once. If the top of the chain
// cannot have a window, the exception starts there and names that ancestor, not the control first
// asked.
void TWinControl::HandleNeeded() {
  if (ws_) return;
  if (parent_) parent_->HandleNeeded();
  CreateWSHandle();
  if (!ws_) {
    std::string msg = LoadResString(SParentRequired);
    if (auto at = msg.find("%s"); at != std::string::npos) msg.replace(at, 2, Name());
    throw EInvalidOperation(msg);
  }
}

HWND TWinControl::Handle() {
  HandleNeeded();
  return ws_->Wnd();
}

// A control that has no handle yet is left without one; it will pick up its current settings when
// the handle is first created.
void TWinControl::RecreateWnd() {
  if (!ws_) return;
  DestroyWSHandle();
  CreateWSHandle();
}

void TWinControl::RestackWS() {
  if (ws_) ws_->RestackChildren();
}

// --- children -----------------------------------------------------------------------------

TControl* TWinControl::Controls(Integer i) const {
  // Graphic controls take the first indexes, windowed ones follow. With 2 graphic and 3 windowed
  // children, index 3 is windowed_[1], and index 5 or a negative one gives nullptr.
  std::size_t n = graphic_.size();
  if (i < 0 || std::size_t(i) >= n + windowed_.size()) return nullptr;
  return std::size_t(i) < n ? graphic_[i] : windowed_[i - n];
}

void TWinControl::InsertControl(TControl* c) {
  // Inserting a control twice changes nothing. The former parent's lists are not touched here, so
  // a control coming from another parent must have been removed from it first.
  if (!c || c->parent_ == this) return;
  if (auto* w = dynamic_cast<TWinControl*>(c)) {
    windowed_.push_back(w);
    tabList_.push_back(w);
  } else {
    graphic_.push_back(c);
  }
  // parent_ has to be set before CreateWSHandle below, which refuses a control whose parent has no
  // window.
  c->parent_ = this;
  c->Perform(CM_PARENTCOLORCHANGED);
  c->Perform(CM_PARENTFONTCHANGED);
  c->Perform(CM_PARENTSHOWHINTCHANGED);
  if (ws_) {
    c->CreateWSHandle();
    RestackWS();
  }
  // Naming the new control puts it first in the list of its alignment, so it wins over siblings at
  // an equal position.
  AlignControl(c);
  // The last argument tells the two cases apart: 1 for an insertion, 0 for a removal.
  Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(c), 1);
}

void TWinControl::RemoveControl(TControl* c) {
  if (!c || c->parent_ != this) return;
  // The focus is taken away while the child is still linked to its parent, since RemoveFocus looks
  // for the form through GetParentForm.
  if (auto* w = dynamic_cast<TWinControl*>(c)) w->RemoveFocus(true);
  // Compared as controls: the child may be half destroyed already, its
  // dynamic type no longer telling which list holds it.
  auto same = [c](const TControl* x) { return x == c; };
  windowed_.erase(std::remove_if(windowed_.begin(), windowed_.end(), same), windowed_.end());
  tabList_.erase(std::remove_if(tabList_.begin(), tabList_.end(), same), tabList_.end());
  graphic_.erase(std::remove_if(graphic_.begin(), graphic_.end(), same), graphic_.end());
  c->DestroyWSHandle();
  c->parent_ = nullptr;
  // A parent on its way out neither announces the change nor lays out the children that remain.
  if (!Destroying()) {
    Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(c), 0);
    Realign();
  }
}

// A control contains itself; a null argument gives false.
bool TWinControl::ContainsControl(const TControl* c) const {
  for (const TControl* p = c; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

// Takes p in this control's client coordinates. Both lists are searched backwards, so the last
// added control wins where several overlap, and windowed controls come before graphic ones. With
// allowWinControls false, a graphic control can be found even where a windowed one covers it.
TControl* TWinControl::ControlAtPos(const TPoint& p, bool allowDisabled, bool allowWinControls) const {
  auto hit = [&](TControl* c) {
    if (!c->visible_ || (!c->enabled_ && !allowDisabled)) return false;
    if (!PtInRect(c->BoundsRect(), p)) return false;
    // The control has the last word: it gets the point relative to its own corner and a zero
    // result lets the search go on to those behind it.
    return c->Perform(CM_HITTEST, 0, MakeLParam(p.X - c->left_, p.Y - c->top_)) != 0;
  };
  if (allowWinControls)
    for (auto it = windowed_.rbegin(); it != windowed_.rend(); ++it)
      if (hit(*it)) return *it;
  for (auto it = graphic_.rbegin(); it != graphic_.rend(); ++it)
    if (hit(*it)) return *it;
  return nullptr;
}

// Looks at direct children only, not at their children.
TControl* TWinControl::FindChildControl(const std::string& name) const {
  for (Integer i = 0; i < ControlCount(); ++i)
    if (Controls(i)->Name() == name) return Controls(i);
  return nullptr;
}

// The same message goes from child to child until one sets a nonzero Result; the children after
// that one do not see it. Callers that start a new search must pass Result as 0, as NotifyControls
// does.
void TWinControl::Broadcast(TMessage& m) {
  for (Integer i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    c->WndProc(m);
    if (m.Result != 0) return;
  }
}

void TWinControl::NotifyControls(Cardinal msg) {
  TMessage m{msg, 0, 0, 0};
  Broadcast(m);
}

void TWinControl::ScrollBy(Integer dx, Integer dy) {
  for (Integer i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    // The fields are written directly instead of through SetBounds: scrolling must not record new
    // anchor distances, ask for a layout or send WM_MOVE.
    c->left_ += dx;
    c->top_ += dy;
    if (c->ws_) c->ws_->SetBounds(c->BoundsRect());
  }
  Invalidate();
}

// --- bounds -------------------------------------------------------------------------------------

void TWinControl::SetBounds(Integer l, Integer t, Integer w, Integer h) {
  if (!CheckNewSize(w, h)) return;
  if (l == left_ && t == top_ && w == width_ && h == height_) return;
  // Both flags must be worked out before the fields are overwritten, since they decide which
  // messages go out at the end.
  bool moved = l != left_ || t != top_;
  bool sized = w != width_ || h != height_;
  left_ = l;
  top_ = t;
  width_ = w;
  height_ = h;
  // The anchor distances are recorded before RequestAlign, because the parent's layout places
  // anchored controls from them. During that layout anchorMove_ is set, and nothing is recorded.
  UpdateAnchorRules();
  if (ws_) ws_->SetBounds(BoundsRect());
  RequestAlign();
  if (moved) Perform(WM_MOVE, 0, MakeLParam(left_, top_));
  // WM_SIZE carries the client size, not the outer w and h.
  if (sized) Perform(WM_SIZE, SIZE_RESTORED, MakeLParam(ClientWidth(), ClientHeight()));
}

// The four fields are thicknesses of the sides, not a rectangle. With bsSingle, ctl3D_ and a
// borderWidth_ of 3, each side takes 2 + 3 = 5; a vertical scroll bar 17 wide makes the right side
// 22.
TRect TWinControl::NonClientInsets() const {
  Integer edge = ControlBorderStyle() == bsSingle ? (ctl3D_ ? 2 : 1) : 0;
  Integer b = borderWidth_ + edge;
  TRect bars = ScrollBarInsets();
  return {b, b, b + bars.Right, b + bars.Bottom};
}

TRect TWinControl::ScrollBarInsets() const {
  // Index 1 is the vertical bar, which takes width on the right; index 0 is the horizontal one,
  // which takes height at the bottom.
  return {0, 0, scrollShown_[1] ? GetSystemMetrics(SM_CXVSCROLL) : 0,
          scrollShown_[0] ? GetSystemMetrics(SM_CYHSCROLL) : 0};
}

Integer TWinControl::SetScrollInfo(Integer bar, const TScrollInfo& info, bool redraw) {
  Integer k = bar == SB_VERT ? 1 : 0;
  TScrollInfo& s = scroll_[k];
  // Range, page and position are handled in this order because each is limited by the one before.
  if (info.fMask & SIF_RANGE) {
    s.nMin = info.nMin;
    s.nMax = std::max(info.nMin, info.nMax);
  }
  if (info.fMask & SIF_PAGE) s.nPage = std::min<Cardinal>(info.nPage, Cardinal(s.nMax - s.nMin + 1));
  if (info.fMask & SIF_POS) s.nPos = info.nPos;
  // The backend's record of where the thumb is being dragged (scroll
  // messages carry only 16 bits of it).
  if (info.fMask & SIF_TRACKPOS) s.nTrackPos = info.nTrackPos;
  // The last position is the one that shows the final page: for a range of 0 to 99 and a page of
  // 10, top is 99 - 9 = 90, and a position of 95 becomes 90.
  Integer top = s.nMax - std::max<Integer>(Integer(s.nPage) - 1, 0);
  s.nPos = std::clamp(s.nPos, s.nMin, std::max(s.nMin, top));
  // Shown when there is something to scroll, as the system decides.
  bool needed = s.nPage ? Integer(s.nPage) <= s.nMax - s.nMin : s.nMax > s.nMin;
  // For a range of 0 to 99, a page of 100 hides the bar and a page of 99 shows it; with this flag
  // it is shown in both cases.
  if (info.fMask & SIF_DISABLENOSCROLL) needed = true;
  // ShowScrollBar refreshes the backend's bars itself, so the direct update is only for a bar
  // whose visibility stays the same.
  if (needed != scrollShown_[k]) {
    ShowScrollBar(bar, needed);
  } else if (ws_ && redraw) {
    ws_->UpdateScrollBars();
  }
  return s.nPos;
}

void TWinControl::ShowScrollBar(Integer bar, bool show) {
  bool changed = false;
  for (Integer k = 0; k < 2; ++k) {
    // SB_BOTH matches both indexes, SB_VERT only index 1, and other values only index 0.
    if ((bar == SB_BOTH || (bar == SB_VERT) == (k == 1)) && scrollShown_[k] != show) {
      scrollShown_[k] = show;
      changed = true;
    }
  }
  if (!changed) return;
  if (ws_) {
    ws_->SetBounds(BoundsRect());
    ws_->UpdateScrollBars();
  }
  // The client area changed size.
  Perform(WM_SIZE, SIZE_RESTORED, MakeLParam(ClientWidth(), ClientHeight()));
  Invalidate();
}

TRect TWinControl::ClientRect() const {
  TRect in = NonClientInsets();
  // Client coordinates start at 0, 0 whatever the border. A control smaller than its borders gets
  // an empty rectangle, not a negative size.
  return {0, 0, std::max(0, width_ - in.Left - in.Right), std::max(0, height_ - in.Top - in.Bottom)};
}

TPoint TWinControl::ClientOrigin() const {
  TPoint p;
  // The window's real place on screen is preferred. Without it, the origin is summed from the
  // bounds and insets of the control and its ancestors.
  if (ws_ && ws_->ClientScreenOrigin(p)) return p;
  TRect in = NonClientInsets();
  if (!parent_) return {left_ + in.Left, top_ + in.Top};
  TPoint o = parent_->ClientOrigin();
  return {o.X + left_ + in.Left, o.Y + top_ + in.Top};
}

void TWinControl::SetBorderWidth(Integer w) {
  if (w == borderWidth_) return;
  borderWidth_ = w;
  // The border is part of NonClientInsets, so the client area changes although the outer bounds do
  // not, and no WM_SIZE is sent that would start the layout.
  Realign();
  Invalidate();
}

void TWinControl::SetCtl3D(bool v) {
  if (v == ctl3D_) return;
  ctl3D_ = v;
  ParentCtl3D = false;
  Perform(CM_CTL3DCHANGED);
  Realign();
  Invalidate();
}

// The recursion up the parents ends with false at a control that has none.
bool TWinControl::Showing() const { return visible_ && parent_ && parent_->Showing(); }

// --- focus ------------------------------------------------------------------------------------------

Integer TWinControl::TabOrder() const {
  // The tab order is not stored: it is the position in the parent's tabList_, so moving one
  // control renumbers its siblings.
  if (!parent_) return -1;
  const auto& l = parent_->tabList_;
  auto it = std::find(l.begin(), l.end(), this);
  return it == l.end() ? -1 : Integer(it - l.begin());
}

void TWinControl::SetTabOrder(Integer order) {
  if (!parent_) return;
  auto& l = parent_->tabList_;
  auto it = std::find(l.begin(), l.end(), this);
  if (it == l.end()) return;
  l.erase(it);
  // The limit is taken after the erase. With 4 controls and an order of 9, 3 remain, so the
  // control goes in at index 3, the end.
  order = std::clamp(order, 0, Integer(l.size()));
  l.insert(l.begin() + order, this);
}

// Each control is followed at once by its own descendants, so tabbing goes through a container
// before reaching its next sibling.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
  for (TWinControl* c : tabList_) {
    list.push_back(c);
    c->GetTabOrderList(list);
  }
}

bool TWinControl::CanFocus() const {
  TCustomForm* form = GetParentForm(this);
  if (!form) return false;
  // Every ancestor below the form must be visible and enabled too. The form itself is not tested.
  for (const TControl* c = this; c && c != form; c = c->parent_)
    if (!c->visible_ || !c->enabled_) return false;
  return true;
}

bool TWinControl::Focused() const {
  TCustomForm* form = GetParentForm(this);
  return form && form->FocusedControl() == this;
}

void TWinControl::SetFocus() {
  TCustomForm* form = GetParentForm(this);
  if (form == this) {
    static_cast<TCustomForm*>(this)->SetFocus();
    return;
  }
  // CanFocus also fails when there is no parent form, so form is not null on the next line.
  if (!CanFocus()) throw EInvalidOperation(LoadResString(SCannotFocus));
  form->FocusControl(this);
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool checkTabStop,
                                          bool checkParent) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) return nullptr;
  Integer n = Integer(list.size());
  Integer start = -1;
  for (Integer i = 0; i < n; ++i)
    if (list[i] == current) start = i;
  // When current is not in the list, the start is chosen so that the first step lands on the first
  // control going forward (n - 1 wraps to 0) or on the last going backward.
  if (start < 0) start = forward ? n - 1 : 0;
  Integer i = start;
  // The step comes before the test, so the loop goes round the list once and examines start itself
  // last. If nothing qualifies the result is nullptr.
  do {
    i = forward ? (i + 1) % n : (i + n - 1) % n;
    TWinControl* c = list[i];
    if (c != current && c->CanFocus() && (!checkTabStop || c->tabStop_) && (!checkParent || c->parent_ == this))
      return c;
  } while (i != start);
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
  // Without the tab stop test, the choice is limited to direct children of this control, not
  // deeper descendants.
  if (TWinControl* next = FindNextControl(current, forward, checkTabStop, !checkTabStop)) next->SetFocus();
}

void TWinControl::RemoveFocus(bool removing) {
  if (TCustomForm* form = GetParentForm(this)) form->DefocusControl(this, removing);
}

void TWinControl::WSFocusChanged(bool gained) {
  // Only the gain is reported to the form; the loss of focus changes nothing here.
  if (!gained) return;
  if (TCustomForm* form = GetParentForm(this)) form->SetFocusedControl(this);
}

// --- messages ---------------------------------------------------------------------------------------

void TWinControl::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_PAINT: WMPaint(m); break;
    case WM_ERASEBKGND: WMEraseBkgnd(m); break;
    case WM_NCPAINT: WMNCPaint(m); break;
    case WM_NCHITTEST: WMNCHitTest(m); break;
    case WM_SIZE: WMSize(m); break;
    case WM_SETFOCUS: WMSetFocus(m); break;
    case WM_KILLFOCUS: WMKillFocus(m); break;
    case WM_KEYDOWN: case WM_SYSKEYDOWN: WMKeyDown(m); break;
    case WM_KEYUP: case WM_SYSKEYUP: WMKeyUp(m); break;
    case WM_CHAR: case WM_SYSCHAR: WMChar(m); break;
    case WM_GETDLGCODE: WMGetDlgCode(m); break;
    case CM_DIALOGKEY: CMDialogKey(m); break;
    case CM_DIALOGCHAR: CMDialogChar(m); break;
    case CM_ENTER: CMEnter(m); break;
    case CM_EXIT: CMExit(m); break;
    // This calls WndProc on each child instead of using Broadcast, which would stop at the first
    // nonzero Result. Windowed children pass it on to their own children the same way.
    case CM_FOCUSCHANGED:
      // Every control hears which one has the focus now (buttons track the
      // one Enter presses).
      for (Integer i = 0; i < ControlCount(); ++i) Controls(i)->WndProc(m);
      break;
    default: TControl::Dispatch(m); break;
  }
}

void TWinControl::WMPaint(TMessage& m) {
  // In the painting messages WParam holds a TCanvas pointer, as PaintWS sends it, not a device
  // context handle. Without one nothing is painted.
  if (m.WParam) PaintWindow(*reinterpret_cast<TCanvas*>(m.WParam));
}

void TWinControl::WMEraseBkgnd(TMessage& m) {
  if (!m.WParam) return;
  TCanvas* c = reinterpret_cast<TCanvas*>(m.WParam);
  c->Brush()->Assign(brush_);
  c->FillRect(ClientRect());
  m.Result = 1;
}

void TWinControl::WMNCPaint(TMessage& m) {
  if (!m.WParam) return;
  TCanvas* c = reinterpret_cast<TCanvas*>(m.WParam);
  // Painted in outer coordinates, border first. The thicknesses must agree with NonClientInsets:
  // two frames of 1 in 3D or a single one when flat, then borderWidth_.
  TRect r{0, 0, width_, height_};
  if (ControlBorderStyle() == bsSingle) {
    if (ctl3D_) {
      Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
      Frame3D(c, r, cl3DDkShadow, cl3DLight, 1);
    } else {
      Frame3D(c, r, clWindowFrame, clWindowFrame, 1);
    }
  }
  if (borderWidth_ > 0) Frame3D(c, r, color_, color_, borderWidth_);
}

void TWinControl::WMNCHitTest(TMessage& m) {
  TPoint p = ScreenToClient(PointFromLParam(m.LParam));
  m.Result = PtInRect(ClientRect(), p) ? HTCLIENT : HTBORDER;
}

void TWinControl::WMSize(TMessage&) {
  // The children are laid out before Resize, so that its code finds them in place, unless
  // alignment is disabled at that moment.
  Realign();
  if (!Loading()) Resize();
}

void TWinControl::WMSetFocus(TMessage&) { WSFocusChanged(true); }
void TWinControl::WMKillFocus(TMessage&) {}

void TWinControl::PaintWS(TCanvas& canvas, const TRect&) {
  // The frame is drawn before the origin and the clip are moved to the client area; afterwards it
  // would be cut off. The background then has to come before WM_PAINT, which draws over it, and
  // RestoreDC gives the caller back its canvas settings.
  Perform(WM_NCPAINT, reinterpret_cast<WPARAM>(&canvas));
  TRect in = NonClientInsets();
  Integer saved = canvas.SaveDC();
  canvas.SetViewportOrg(in.Left, in.Top);
  canvas.IntersectClipRect(ClientRect());
  Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&canvas));
  Perform(WM_PAINT, reinterpret_cast<WPARAM>(&canvas));
  canvas.RestoreDC(saved);
}

// Returns true when the key is used up. A form with KeyPreview hears it first; the test form !=
// this keeps the form from calling itself without end.
bool TWinControl::DoKeyDown(TMessage& m) {
  TCustomForm* form = GetParentForm(this);
  if (form && form != this && form->KeyPreview() && static_cast<TWinControl*>(form)->DoKeyDown(m)) return true;
  // Read after the form's turn, because the form may have put another key in WParam.
  Word key = LoWord(Cardinal(m.WParam));
  if (!controlStyle_.Contains(csNoStdEvents)) {
    KeyDown(key, ShiftStateOfKeyMessage(m));
    if (key == 0) return true;
  }
  // A key replaced by the handler goes back into the low 16 bits, where WMKeyDown reads it for the
  // dialog keys; the upper bits are kept.
  m.WParam = (m.WParam & ~WPARAM(0xFFFF)) | key;
  return false;
}

bool TWinControl::DoKeyUp(TMessage& m) {
  TCustomForm* form = GetParentForm(this);
  if (form && form != this && form->KeyPreview() && static_cast<TWinControl*>(form)->DoKeyUp(m)) return true;
  Word key = LoWord(Cardinal(m.WParam));
  if (!controlStyle_.Contains(csNoStdEvents)) {
    KeyUp(key, ShiftStateOfKeyMessage(m));
    if (key == 0) return true;
  }
  m.WParam = (m.WParam & ~WPARAM(0xFFFF)) | key;
  return false;
}

bool TWinControl::DoKeyPress(TMessage& m) {
  TCustomForm* form = GetParentForm(this);
  if (form && form != this && form->KeyPreview() && static_cast<TWinControl*>(form)->DoKeyPress(m)) return true;
  // Only the low byte of the character is used. It goes back as unsigned, so that 0xE9 stays 233
  // and is not extended to a negative value.
  char c = static_cast<char>(m.WParam & 0xFF);
  if (!controlStyle_.Contains(csNoStdEvents)) {
    KeyPress(c);
    if (c == 0) return true;
  }
  m.WParam = static_cast<unsigned char>(c);
  return false;
}

bool TWinControl::IsMenuKey(TMessage& m) {
  // Shortcuts of the pop-up menus of the control and its parents, then of the form's menu.
  Word key = LoWord(Cardinal(m.WParam));
  const TShiftState shift = ShiftStateOfKeyMessage(m);
  TShortCut sc = ShortCut(key, shift);
  // A modifier key pressed alone is no shortcut, even though it arrives as a key of its own.
  if (sc == scNone || key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU) return false;
  // A text entry's own menu may take its editing keys; its parents' menus
  // and the form's may not.
  if (PopupMenu() && PopupMenu()->IsShortCut(sc)) return true;
  // With the focus in an edit, Delete stops here: a Delete shortcut in a parent's menu does not
  // fire and the key edits the text.
  if (CleDeSaisieTexte(this, key, shift)) return false;
  for (TControl* c = Parent(); c; c = c->Parent())
    if (c->PopupMenu() && c->PopupMenu()->IsShortCut(sc)) return true;
  TCustomForm* form = GetParentForm(this);
  return form && form->Menu() && form->WindowState() != wsMinimized && form->Menu()->IsShortCut(sc);
}

void TWinControl::WMKeyDown(TMessage& m) {
  // A menu command or key handler may free this control. self then turns false, and the method
  // must return without touching a member; that is why it is tested after each step that can run
  // such code.
  TComponentRef self = Ref();
  if (IsMenuKey(m)) {
    m.Result = 1;
    return;
  }
  if (!self) {
    m.Result = 1;
    return;
  }
  if (DoKeyDown(m)) {
    m.Result = 1;
    return;
  }
  if (!self) {
    m.Result = 1;
    return;
  }
  // Keys the control does not want are the dialog's: Tab, arrows, Enter, Escape.
  Word key = LoWord(Cardinal(m.WParam));
  Cardinal mask = 0;
  switch (key) {
    case VK_TAB: mask = DLGC_WANTTAB; break;
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: mask = DLGC_WANTARROWS; break;
    case VK_RETURN: case VK_ESCAPE: case VK_CANCEL: mask = DLGC_WANTALLKEYS; break;
    default: break;
  }
  // The control is asked first: a memo that wants Tab keeps it, otherwise the form passes
  // CM_DIALOGKEY down its children until one takes it.
  if (mask && !(Perform(WM_GETDLGCODE) & mask)) {
    TCustomForm* form = GetParentForm(this);
    if (form && form->Perform(CM_DIALOGKEY, m.WParam, m.LParam) != 0) {
      m.Result = 1;
      return;
    }
  }
  // 0 means that nobody used the key, 1 that its handling is over.
  m.Result = 0;
}

void TWinControl::WMKeyUp(TMessage& m) { m.Result = DoKeyUp(m) ? 1 : 0; }

void TWinControl::WMChar(TMessage& m) {
  TComponentRef self = Ref();
  if (DoKeyPress(m) || !self) {
    m.Result = 1;
    return;
  }
  // Characters the control does not take may be a button's accelerator.
  if (m.Msg == WM_SYSCHAR || !(Perform(WM_GETDLGCODE) & DLGC_WANTCHARS)) {
    TCustomForm* form = GetParentForm(this);
    if (form && form->Perform(CM_DIALOGCHAR, m.WParam, m.LParam) != 0) {
      m.Result = 1;
      return;
    }
  }
  m.Result = 0;
}

void TWinControl::WMGetDlgCode(TMessage& m) { DefaultHandler(m); }

// The first child that sets Result ends the search, so a key or an accelerator acts on one control
// at most; containers search their own children in the same way.
void TWinControl::CMDialogKey(TMessage& m) { Broadcast(m); }
void TWinControl::CMDialogChar(TMessage& m) { Broadcast(m); }
void TWinControl::CMEnter(TMessage&) { DoEnter(); }
void TWinControl::CMExit(TMessage&) { DoExit(); }

void TWinControl::CMEnabledChanged(TMessage& m) {
  // Unlike on removal or destruction, the control stays in its parent here, and RemoveFocus is
  // told so with false.
  if (!enabled_ && parent_) RemoveFocus(false);
  TControl::CMEnabledChanged(m);
}

void TWinControl::CMVisibleChanged(TMessage& m) {
  if (!visible_ && parent_) RemoveFocus(false);
  TControl::CMVisibleChanged(m);
}

void TWinControl::CMFontChanged(TMessage& m) {
  // The control handles its own change before its children are told that their parent's font is
  // different.
  TControl::CMFontChanged(m);
  NotifyControls(CM_PARENTFONTCHANGED);
}

void TWinControl::CMColorChanged(TMessage& m) {
  // WMEraseBkgnd fills with brush_, not color_, so the two have to be brought into step before
  // anything repaints.
  brush_.SetColor(color_);
  TControl::CMColorChanged(m);
  NotifyControls(CM_PARENTCOLORCHANGED);
}

// The key is passed by reference: a handler that sets it to 0 uses it up, which DoKeyDown tests
// for, and one that sets another value replaces it.
void TWinControl::KeyDown(Word& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}
void TWinControl::KeyUp(Word& key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(this, key, shift);
}
void TWinControl::KeyPress(char& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}
void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}
void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}
