// TControl and TGraphicControl: properties, messages, mouse and painting.
#include "platform/qt/Controls.h"

#include <algorithm>

#include "platform/ResourceStrings.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/WinApi.h"


namespace {

Q_RESOURCESTRING(SControlParentSetToSelf, "Un contrôle ne peut pas être son propre parent");

// Held as a weak reference, so a captured control that is freed reads as null.
TComponentRef gCapture;

}  // namespace

// The anchors a control takes when its alignment is set: the sides it is held against. alNone and
// alCustom fall to the default, left and top.
TAnchors AnchorAlign(TAlign a) {
  switch (a) {
    case alTop: return {akLeft, akTop, akRight};
    case alBottom: return {akLeft, akRight, akBottom};
    case alLeft: return {akLeft, akTop, akBottom};
    case alRight: return {akRight, akTop, akBottom};
    case alClient: return {akLeft, akTop, akRight, akBottom};
    default: return {akLeft, akTop};
  }
}

TShiftState ShiftStateOfMouseFlags(WPARAM f) {
  TShiftState s;
  if (f & MK_SHIFT) s.Include(ssShift);
  if (f & MK_CONTROL) s.Include(ssCtrl);
  if (f & MK_ALT_FLAG) s.Include(ssAlt);
  if (f & MK_LBUTTON) s.Include(ssLeft);
  if (f & MK_RBUTTON) s.Include(ssRight);
  if (f & MK_MBUTTON) s.Include(ssMiddle);
  return s;
}

TShiftState KeyboardShiftState() { return ShiftStateOfMouseFlags(WidgetSet().KeyboardModifiers()); }

TShiftState ShiftStateOfKeyMessage(const TMessage& m) {
  TShiftState s;
  if (m.WParam & KEY_SHIFT_FLAG) s.Include(ssShift);
  if (m.WParam & KEY_CTRL_FLAG) s.Include(ssCtrl);
  if (m.WParam & KEY_ALT_FLAG) s.Include(ssAlt);
  return s;
}

// Packs the key and its modifiers into one value, from which ShiftStateOfKeyMessage reads the
// modifiers back. Members of shift other than Shift, Ctrl and Alt are dropped.
WPARAM KeyWParam(Word key, TShiftState shift) {
  WPARAM w = key;
  if (shift.Contains(ssShift)) w |= KEY_SHIFT_FLAG;
  if (shift.Contains(ssCtrl)) w |= KEY_CTRL_FLAG;
  if (shift.Contains(ssAlt)) w |= KEY_ALT_FLAG;
  return w;
}

TControl* GetCaptureControl() { return static_cast<TControl*>(gCapture.Get()); }
void SetCaptureControl(TControl* c) { gCapture = TComponentRef(c); }

// Climbs to the topmost parent and answers it if it is a form. A null control, or one whose
// topmost parent is not a form, gives null.
TCustomForm* GetParentForm(const TControl* c) {
  const TControl* p = c;
  while (p && p->Parent()) p = p->Parent();
  // The outermost form, as the original answers for embedded forms.
  if (p && p->InheritsFrom(TCustomForm::StaticClass())) return const_cast<TCustomForm*>(static_cast<const TCustomForm*>(p));
  return nullptr;
}

// --- TSizeConstraints -----------------------------------------------------------------

void TSizeConstraints::Changed() {
  if (OnChange) OnChange(this);
}
// Negative limits become 0, which Apply takes as no limit.
void TSizeConstraints::SetMinWidth(Integer v) { minW_ = std::max(0, v); Changed(); }
void TSizeConstraints::SetMinHeight(Integer v) { minH_ = std::max(0, v); Changed(); }
void TSizeConstraints::SetMaxWidth(Integer v) { maxW_ = std::max(0, v); Changed(); }
void TSizeConstraints::SetMaxHeight(Integer v) { maxH_ = std::max(0, v); Changed(); }
// The minimum is applied after the maximum and so wins a conflict: with a maximum of 50 and a
// minimum of 80, a width of 60 goes to 50 and then to 80.
void TSizeConstraints::Apply(Integer& w, Integer& h) const {
  if (maxW_ > 0 && w > maxW_) w = maxW_;
  if (minW_ > 0 && w < minW_) w = minW_;
  if (maxH_ > 0 && h > maxH_) h = maxH_;
  if (minH_ > 0 && h < minH_) h = minH_;
}

// --- TControl -----------------------------------------------------------------------------

TControl::TControl(TComponent* owner) : TComponent(owner) {
  font_.OnChange = [this](TObject*) { FontChanged(); };
  // Applies the current bounds again, so that a new limit takes effect at once.
  constraints_.OnChange = [this](TObject*) { SetBounds(left_, top_, width_, height_); };
}

TControl::~TControl() {
  if (GetCaptureControl() == this) SetCaptureControl(nullptr);
  DestroyWSHandle();
  if (parent_) parent_->RemoveControl(this);
}

void TControl::BeforeDestruction() { TComponent::BeforeDestruction(); }

TCustomForm* TControl::ParentForm() const { return GetParentForm(this); }

void TControl::WSMessage(TMessage& m) {
  // Exceptions from handlers stop here instead of unwinding into the window-system code that
  // delivered the message.
  try {
    WndProc(m);
  } catch (const std::exception& e) {
    Application->HandleException(this, e);
  }
}

// The text comes from the native control, so unlike SetText this does not write it back to the
// handle.
void TControl::WSTextChanged(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Perform(CM_TEXTCHANGED);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  // Checked before leaving the old parent, so a refused call changes nothing.
  if (parent == this) throw EInvalidOperation(LoadResString(SControlParentSetToSelf));
  if (parent_) parent_->RemoveControl(this);
  if (parent) parent->InsertControl(this);
}

void TControl::CreateWSHandle() {
  // A handle needs the parent's handle first. Calling this again once one exists does nothing.
  if (ws_ || !parent_ || !parent_->ws_ || Destroying()) return;
  TCreateParams params;
  ws_ = WidgetSet().CreateHandle(this, WSKind(), params);
  if (ws_) InitializeWS();
}

void TControl::DestroyWSHandle() {
  if (!ws_) return;
  TWSHandle* h = ws_;
  // Cleared before the delete, so code called back meanwhile finds no handle instead of one half
  // destroyed.
  ws_ = nullptr;
  delete h;
}

void TControl::InitializeWS() {
  ws_->SetBounds(BoundsRect());
  ws_->SetEnabled(enabled_);
  ws_->SetText(text_);
  ws_->SetColor(color_);
  ws_->SetFont(font_);
  ws_->SetCursor(cursor_);
  if (mouseThrough_) ws_->SetMouseTransparent(true);
  // Shown last, once the bounds, text, colour and font are in place.
  ws_->SetVisible(visible_);
}

void TControl::SetMouseThrough(bool v) {
  mouseThrough_ = v;
  if (ws_) ws_->SetMouseTransparent(v);
}

bool TControl::CanResize(Integer& w, Integer& h) {
  bool ok = true;
  if (OnCanResize) OnCanResize(this, w, h, ok);
  return ok;
}

bool TControl::CanAutoSize(Integer&, Integer&) { return true; }

// Settles the size SetBounds will use: OnCanResize may refuse or alter it, the constraints then
// limit it, and auto-sizing has the last word. The work is done on copies, so a refusal leaves w
// and h as they were.
bool TControl::CheckNewSize(Integer& w, Integer& h) {
  Integer nw = w, nh = h;
  if (!CanResize(nw, nh)) return false;
  constraints_.Apply(nw, nh);
  if (autoSize_) {
    Integer aw = nw, ah = nh;
    if (CanAutoSize(aw, ah)) {
      nw = aw;
      nh = ah;
    }
  }
  w = nw;
  h = nh;
  return true;
}

void TControl::SetBounds(Integer l, Integer t, Integer w, Integer h) {
  if (!CheckNewSize(w, h)) return;
  // Unchanged bounds end here, which also stops the recursion when aligning or a resize handler
  // sets the same bounds again.
  if (l == left_ && t == top_ && w == width_ && h == height_) return;
  left_ = l;
  top_ = t;
  width_ = w;
  height_ = h;
  UpdateAnchorRules();
  if (ws_) ws_->SetBounds(BoundsRect());
  RequestAlign();
  // Comes after the fields and the handle are updated, so OnResize sees the new size; it is held
  // back while loading.
  if (!Loading()) Resize();
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

void TControl::AdjustSize() {
  if (!autoSize_) return;
  // Passing the current size is not idle: CheckNewSize replaces it with the automatic one.
  SetBounds(left_, top_, width_, height_);
}

void TControl::SetAutoSize(bool v) {
  if (v == autoSize_) return;
  autoSize_ = v;
  if (v) AdjustSize();
}

void TControl::SetAlign(TAlign a) {
  if (a == align_) return;
  // Kept to decide on the swap below: a 200 x 20 alTop band turned alLeft becomes 20 x 200, while
  // alTop to alBottom keeps its size.
  TAlign old = align_;
  align_ = a;
  anchors_ = AnchorAlign(a);
  // Turning a top/bottom band into a left/right one swaps its sides.
  if (!Loading() && old != alNone && old != alClient && old != alCustom && a != alNone && a != alClient &&
      a != alCustom && ((old == alTop || old == alBottom) == (a == alLeft || a == alRight)))
    SetBounds(left_, top_, height_, width_);
  RequestAlign();
}

void TControl::SetAnchors(TAnchors a) {
  if (a == anchors_) return;
  anchors_ = a;
  UpdateAnchorRules();
}

TRect TControl::ClientRect() const { return {0, 0, width_, height_}; }

// Keeps the difference between outer and client width: with 200 outside and 196 inside, asking for
// 100 sets the width to 104.
void TControl::SetClientWidth(Integer w) { SetWidth(width_ - ClientWidth() + w); }
void TControl::SetClientHeight(Integer h) { SetHeight(height_ - ClientHeight() + h); }

TPoint TControl::ClientOrigin() const {
  // Without a parent, the control's own position is taken as its screen position.
  if (!parent_) return {left_, top_};
  TPoint p = parent_->ClientOrigin();
  return {p.X + left_, p.Y + top_};
}

TPoint TControl::ClientToScreen(const TPoint& p) const {
  TPoint o = ClientOrigin();
  return {p.X + o.X, p.Y + o.Y};
}

TPoint TControl::ScreenToClient(const TPoint& p) const {
  TPoint o = ClientOrigin();
  return {p.X - o.X, p.Y - o.Y};
}

TPoint TControl::ClientToParent(const TPoint& p, const TWinControl* ancestor) const {
  // No ancestor given means the direct parent.
  const TWinControl* target = ancestor ? ancestor : parent_;
  TPoint r = p;
  const TControl* c = this;
  while (c && c != target) {
    r.X += c->left_;
    r.Y += c->top_;
    // Each windowed control passed adds its border too, this one included but not the target. From
    // a label at (10, 20) in a panel at (5, 5) with insets of 2, the point (0, 0) becomes (17, 27)
    // in the panel's parent.
    if (const auto* w = dynamic_cast<const TWinControl*>(c)) {
      TRect in = w->NonClientInsets();
      r.X += in.Left;
      r.Y += in.Top;
    }
    c = c->parent_;
  }
  // The climb ran out of parents without meeting the ancestor asked for. With neither an ancestor
  // nor a parent both sides are null, and the point is returned.
  if (c != target) throw EInvalidOperation(LoadResString(SControlParentSetToSelf));
  return r;
}

TPoint TControl::ParentToClient(const TPoint& p, const TWinControl* ancestor) const {
  // The conversion is a plain shift, so the place of this control's origin in the ancestor is
  // enough to reverse it.
  TPoint origin = ClientToParent({0, 0}, ancestor);
  return {p.X - origin.X, p.Y - origin.Y};
}

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  // Perform runs CMVisibleChanged, which passes the new value to the handle before the parent is
  // asked to realign.
  Perform(CM_VISIBLECHANGED, v ? 1 : 0);
  RequestAlign();
}

void TControl::Show() {
  // Goes up through the parents, since a control shows only if all of them do.
  if (parent_) parent_->Show();
  SetVisible(true);
}

void TControl::Hide() { SetVisible(false); }

bool TControl::Showing() const { return visible_ && parent_ && parent_->Showing(); }

void TControl::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Perform(CM_ENABLEDCHANGED);
}

void TControl::SetText(const std::string& s) {
  if (s == text_) return;
  text_ = s;
  if (ws_) ws_->SetText(s);
  Perform(CM_TEXTCHANGED);
}

void TControl::SetColor(TColor c) {
  if (c == color_) {
    // Setting a colour, even the present one, stops the control from following its parent's.
    parentColor_ = false;
    return;
  }
  color_ = c;
  parentColor_ = false;
  Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool v) {
  if (v == parentColor_) return;
  parentColor_ = v;
  if (v && parent_) Perform(CM_PARENTCOLORCHANGED);
}

void TControl::SetParentFont(bool v) {
  if (v == parentFont_) return;
  parentFont_ = v;
  if (v && parent_) Perform(CM_PARENTFONTCHANGED);
}

void TControl::FontChanged() {
  // This runs for every change of font_, including the copy made from the parent; the flag tells
  // that copy apart from a change of the control's own, which ends the following.
  if (!applyingParentFont_) parentFont_ = false;
  Perform(CM_FONTCHANGED);
}

void TControl::SetShowHint(bool v) {
  // Cleared before the comparison, so setting the value it already has still detaches it from the
  // parent.
  parentShowHint_ = false;
  if (v == showHint_) return;
  showHint_ = v;
  Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool v) {
  if (v == parentShowHint_) return;
  parentShowHint_ = v;
  if (v && parent_) Perform(CM_PARENTSHOWHINTCHANGED);
}

void TControl::SetPopupMenu(TPopupMenu* m) {
  popupMenu_ = m;
  // Asks to be told when the menu goes away, so that Notification can clear the pointer.
  if (m) FreeNotification(m);
}

void TControl::SetCursor(TCursor c) {
  if (c == cursor_) return;
  cursor_ = c;
  if (ws_) ws_->SetCursor(c);
  Perform(CM_CURSORCHANGED);
}

void TControl::Notification(TComponent* c, TOperation op) {
  TComponent::Notification(c, op);
  if (op == opRemove && c && static_cast<TComponent*>(popupMenu_) == c) popupMenu_ = nullptr;
}

void TControl::Loaded() {
  TComponent::Loaded();
  // Parent-following values take the parent's now that loading is over.
  if (parent_) {
    if (parentColor_) Perform(CM_PARENTCOLORCHANGED);
    if (parentFont_) Perform(CM_PARENTFONTCHANGED);
    if (parentShowHint_) Perform(CM_PARENTSHOWHINTCHANGED);
  }
  UpdateAnchorRules();
  RequestAlign();
}

void TControl::Changed() {
  if (parent_) parent_->Perform(CM_CHANGED, 0, reinterpret_cast<LPARAM>(this));
}

void TControl::BringToFront() {
  // Without a parent there are no siblings to reorder; a form's handle is activated instead.
  if (!parent_) {
    if (ws_)
      if (auto* f = dynamic_cast<TWSFormHandle*>(ws_)) f->Activate();
    return;
  }
  // The end of a list is the front. The lambda is generic because windowed and graphic controls
  // are kept in lists of different pointer types, so a control moves only among its own kind.
  auto move = [this](auto& list) {
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    list.push_back(static_cast<typename std::decay_t<decltype(list)>::value_type>(this));
  };
  if (dynamic_cast<TWinControl*>(this))
    move(parent_->windowed_);
  else
    move(parent_->graphic_);
  parent_->RestackWS();
}

void TControl::SendToBack() {
  if (!parent_) return;
  auto move = [this](auto& list) {
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // The start of the list is the back, the reverse of BringToFront.
    list.insert(list.begin(), static_cast<typename std::decay_t<decltype(list)>::value_type>(this));
  };
  if (dynamic_cast<TWinControl*>(this))
    move(parent_->windowed_);
  else
    move(parent_->graphic_);
  parent_->RestackWS();
}

void TControl::Invalidate() {
  if (ws_) ws_->Invalidate(nullptr);
}

void TControl::InvalidateRect(const TRect& r) {
  if (ws_) ws_->Invalidate(&r);
}

void TControl::Update() {
  if (ws_) ws_->Update();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

bool TControl::MouseCapture() const { return GetCaptureControl() == this; }

void TControl::SetMouseCapture(bool v) {
  if (v == MouseCapture()) return;
  if (v) {
    TControl* old = GetCaptureControl();
    // Recorded before the old control is told, so its handler already sees the capture as lost.
    SetCaptureControl(this);
    if (old) old->Perform(WM_CAPTURECHANGED);
  } else {
    SetCaptureControl(nullptr);
    Perform(WM_CAPTURECHANGED);
  }
  if (ws_) ws_->SetMouseCapture(v);
}

bool TControl::Dragging() const { return false; }
void TControl::BeginDrag(bool, Integer) {
  if (OnStartDrag) OnStartDrag(this);
}
void TControl::EndDrag(bool) {
  if (OnEndDrag) OnEndDrag(this, nullptr, 0, 0);
}

// Runs the message at once and returns its result. Exceptions reach the caller, as this path does
// not pass through WSMessage.
LRESULT TControl::Perform(Cardinal msg, WPARAM w, LPARAM l) {
  TMessage m{msg, w, l, 0};
  WndProc(m);
  return m.Result;
}

// Messages enter here, from the window system and from Perform, before Dispatch picks a handler.
// The codes for down, up and double click follow in the same order for each button, so one
// difference turns any double click into its press.
void TControl::WndProc(TMessage& m) {
  // Without double-click events, a second click is a plain button press.
  if (!controlStyle_.Contains(csDoubleClicks) &&
      (m.Msg == WM_LBUTTONDBLCLK || m.Msg == WM_RBUTTONDBLCLK || m.Msg == WM_MBUTTONDBLCLK))
    m.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
  Dispatch(m);
}

void TControl::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK: WMMouseButton(m); break;
    case WM_MOUSEMOVE: WMMouseMove(m); break;
    case WM_MOUSEWHEEL: WMMouseWheel(m); break;
    case WM_CONTEXTMENU: WMContextMenu(m); break;
    case WM_CANCELMODE: WMCancelMode(m); break;
    case CM_ENABLEDCHANGED: CMEnabledChanged(m); break;
    case CM_VISIBLECHANGED: CMVisibleChanged(m); break;
    case CM_TEXTCHANGED: CMTextChanged(m); break;
    case CM_FONTCHANGED: CMFontChanged(m); break;
    case CM_COLORCHANGED: CMColorChanged(m); break;
    case CM_PARENTFONTCHANGED: CMParentFontChanged(m); break;
    case CM_PARENTCOLORCHANGED: CMParentColorChanged(m); break;
    case CM_PARENTSHOWHINTCHANGED: CMParentShowHintChanged(m); break;
    case CM_MOUSEENTER: CMMouseEnter(m); break;
    case CM_MOUSELEAVE: CMMouseLeave(m); break;
    case CM_HITTEST: CMHitTest(m); break;
    case CM_HINTSHOW: CMHintShow(m); break;
    default: DefaultHandler(m); break;
  }
}

void TControl::DefaultHandler(TMessage& m) {
  switch (m.Msg) {
    case WM_CONTEXTMENU:
      // As the system does: a context menu nobody handled is the parent's.
      if (parent_ && m.Result == 0) parent_->WndProc(m);
      break;
    case WM_MOUSEWHEEL:
      // The wheel first tries the children of this control, then moves on to the parent, so the
      // nearest level that can scroll takes it. A result other than 0 means it was handled.
      if (m.Result == 0 && ScrollByWheel(static_cast<SmallInt>(HiWord(Cardinal(m.WParam))))) {
        m.Result = 1;
        break;
      }
      if (parent_ && m.Result == 0) parent_->WndProc(m);
      break;
    default: break;
  }
}

void TControl::WMMouseButton(TMessage& m) {
  TMouseButton b = mbLeft;
  Cardinal base = WM_LBUTTONDOWN;
  if (m.Msg >= WM_RBUTTONDOWN && m.Msg <= WM_RBUTTONDBLCLK) {
    b = mbRight;
    base = WM_RBUTTONDOWN;
  } else if (m.Msg >= WM_MBUTTONDOWN) {
    b = mbMiddle;
    base = WM_MBUTTONDOWN;
  }
  // A right-button release, for example, is WM_RBUTTONUP - WM_RBUTTONDOWN = 1.
  Cardinal kind = m.Msg - base;  // 0 down, 1 up, 2 double click
  TShiftState shift = ShiftStateOfMouseFlags(m.WParam);
  Integer x = GetXLParam(m.LParam), y = GetYLParam(m.LParam);
  // The events below may free this control, so self is tested before members are touched again.
  TComponentRef self = Ref();
  if (kind == 0 || kind == 2) {
    // With the capture, a release outside the control is still recorded as belonging to it.
    if (controlStyle_.Contains(csCaptureMouse)) SetMouseCapture(true);
    if (kind == 2) {
      // A double click does not set csClicked, so the release that follows it raises no further
      // Click.
      if (b == mbLeft && controlStyle_.Contains(csClickEvents)) DblClick();
      if (!self) return;
      shift.Include(ssDouble);
    } else if (b == mbLeft && controlStyle_.Contains(csClickEvents)) {
      controlState_.Include(csClicked);
    }
    if (!controlStyle_.Contains(csNoStdEvents)) MouseDown(b, shift, x, y);
    // self is tested first, as dragMode_ must not be read once the control is gone.
    if (self && b == mbLeft && dragMode_ == dmAutomatic) BeginDrag(false);
  } else {
    // The capture is given up before Click, so a handler that opens a window does not run with the
    // mouse still held.
    if (controlStyle_.Contains(csCaptureMouse)) SetMouseCapture(false);
    if (b == mbLeft && controlState_.Contains(csClicked)) {
      controlState_.Exclude(csClicked);
      // A click needs both the press on this control and the release inside it. Click comes before
      // MouseUp.
      if (PtInRect(ClientRect(), {x, y})) Click();
      if (!self) return;
    }
    if (!controlStyle_.Contains(csNoStdEvents)) MouseUp(b, shift, x, y);
  }
}

void TControl::WMMouseMove(TMessage& m) {
  if (!controlStyle_.Contains(csNoStdEvents))
    MouseMove(ShiftStateOfMouseFlags(m.WParam), GetXLParam(m.LParam), GetYLParam(m.LParam));
}

void TControl::WMMouseWheel(TMessage& m) {
  TShiftState shift = ShiftStateOfMouseFlags(LoWord(Cardinal(m.WParam)));
  // The high word is signed: 0xFF88 must be read as -120, not 65416.
  Integer delta = static_cast<SmallInt>(HiWord(Cardinal(m.WParam)));
  if (DoMouseWheel(shift, delta, PointFromLParam(m.LParam)))
    m.Result = 1;
  else
    DefaultHandler(m);
}

bool TControl::DoMouseWheel(TShiftState shift, Integer delta, TPoint mousePos) {
  bool handled = false;
  if (OnMouseWheel) OnMouseWheel(this, shift, delta, mousePos, handled);
  return handled;
}

bool TControl::MoveByWheel(Integer, bool) { return false; }

bool TControl::ScrollByWheel(Integer delta) {
  auto* w = dynamic_cast<TWinControl*>(this);
  // Only windowed controls have children to scroll.
  if (!w || delta == 0) return false;
  // All children are offered the vertical move before any is offered the horizontal one, and the
  // first to accept ends the search.
  for (bool horizontal : {false, true})
    for (Integer i = 0; i < w->ControlCount(); ++i)
      if (TControl* c = w->Controls(i); c && c->MoveByWheel(delta, horizontal)) return true;
  return false;
}

void TControl::WMContextMenu(TMessage& m) {
  // Already answered, so no second menu is opened.
  if (m.Result != 0) return;
  TPoint pt = PointFromLParam(m.LParam);
  bool keyboard = pt.X == -1 && pt.Y == -1;  // the menu key: no mouse position
  // Handlers receive (-1, -1) for the menu key and client coordinates for the mouse.
  TPoint local = keyboard ? TPoint{-1, -1} : ScreenToClient(pt);
  bool handled = false;
  DoContextPopup(local, handled);
  m.Result = handled ? 1 : 0;
  if (handled) return;
  if (popupMenu_ && popupMenu_->AutoPopup) {
    // The menu key opens the menu at the control's top left corner.
    if (keyboard) pt = ClientToScreen({0, 0});
    // Drops the reference directly, without sending WM_CAPTURECHANGED.
    SetCaptureControl(nullptr);
    popupMenu_->PopupComponent = this;
    popupMenu_->Popup(pt.X, pt.Y);
    m.Result = 1;
    return;
  }
  // Passes the message to the parent with its screen position unchanged, so each level converts it
  // for itself.
  DefaultHandler(m);
}

void TControl::DoContextPopup(TPoint mousePos, bool& handled) {
  if (OnContextPopup) OnContextPopup(this, mousePos, handled);
}

void TControl::WMCancelMode(TMessage&) {
  if (MouseCapture()) SetMouseCapture(false);
  // Forgets the press, so a later release is not taken for a click.
  controlState_.Exclude(csClicked);
}

void TControl::CMEnabledChanged(TMessage&) {
  if (ws_) ws_->SetEnabled(enabled_);
  Invalidate();
}

void TControl::CMVisibleChanged(TMessage&) {
  if (ws_) ws_->SetVisible(visible_);
}

void TControl::CMTextChanged(TMessage&) { Invalidate(); }

void TControl::CMFontChanged(TMessage&) {
  if (ws_) ws_->SetFont(font_);
  Invalidate();
}

void TControl::CMColorChanged(TMessage&) {
  if (ws_) ws_->SetColor(color_);
  Invalidate();
}

void TControl::CMParentFontChanged(TMessage& m) {
  if (!parentFont_) return;
  // Assigning the font fires FontChanged; the flag keeps that from clearing parentFont_.
  applyingParentFont_ = true;
  // A non-zero WParam means LParam points to the font to take; otherwise the parent's current font
  // is used.
  if (m.WParam)
    font_.Assign(*reinterpret_cast<TFont*>(m.LParam));
  else if (parent_)
    font_.Assign(*parent_->Font());
  applyingParentFont_ = false;
}

void TControl::CMParentColorChanged(TMessage& m) {
  if (!parentColor_) return;
  TColor c = m.WParam ? TColor(m.LParam) : (parent_ ? parent_->Color() : color_);
  SetColor(c);
  // SetColor has just cleared the flag, so it is set again to keep following the parent.
  parentColor_ = true;
}

void TControl::CMParentShowHintChanged(TMessage&) {
  // Copied straight to the field, so parentShowHint_ stays set, which SetShowHint would clear.
  if (parentShowHint_ && parent_) showHint_ = parent_->ShowHint();
}

void TControl::CMMouseEnter(TMessage& m) {
  // Tells the ancestors too, with the control actually entered in LParam. As theirs is not 0, they
  // raise no OnMouseEnter and leave mouseInside_ alone; CMMouseLeave works the same way.
  if (parent_) parent_->Perform(CM_MOUSEENTER, 0, m.LParam ? m.LParam : reinterpret_cast<LPARAM>(this));
  if (m.LParam == 0) {
    mouseInside_ = true;
    if (OnMouseEnter) OnMouseEnter(this);
  }
}

void TControl::CMMouseLeave(TMessage& m) {
  if (parent_) parent_->Perform(CM_MOUSELEAVE, 0, m.LParam ? m.LParam : reinterpret_cast<LPARAM>(this));
  if (m.LParam == 0) {
    mouseInside_ = false;
    if (OnMouseLeave) OnMouseLeave(this);
  }
}

// A control that lets the mouse through reports that nothing was hit.
void TControl::CMHitTest(TMessage& m) { m.Result = mouseThrough_ ? HTNOWHERE : HTCLIENT; }
void TControl::CMHintShow(TMessage&) {}

void TControl::MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) {
  if (OnMouseDown) OnMouseDown(this, b, s, x, y);
}
void TControl::MouseMove(TShiftState s, Integer x, Integer y) {
  if (OnMouseMove) OnMouseMove(this, s, x, y);
}
void TControl::MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) {
  if (OnMouseUp) OnMouseUp(this, b, s, x, y);
}
void TControl::Click() {
  if (OnClick) OnClick(this);
}
void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

// --- TGraphicControl ----------------------------------------------------------------------

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}
// Frees the handle while the object is still a TGraphicControl; the base destructor then finds
// none left.
TGraphicControl::~TGraphicControl() { DestroyWSHandle(); }

void TGraphicControl::Dispatch(TMessage& m) {
  if (m.Msg == WM_PAINT)
    WMPaint(m);
  else
    TControl::Dispatch(m);
}

void TGraphicControl::WMPaint(TMessage& m) {
  // WParam carries the address of the canvas; without one there is nothing to paint on.
  if (m.WParam) Paint();
}

void TGraphicControl::PaintWS(TCanvas& canvas, const TRect&) {
  // Sent as a message rather than calling Paint, so WndProc and Dispatch overrides see the
  // painting.
  Perform(WM_PAINT, reinterpret_cast<WPARAM>(&canvas));
}

// --- TCustomControl ---------------------------------------------------------------------------

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner) {}

// The canvas passed in is not used; Paint takes no argument.
void TCustomControl::PaintWindow(TCanvas&) { Paint(); }
