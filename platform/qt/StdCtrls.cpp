// Labels, buttons, check boxes and radio buttons, scroll bars, group boxes.
#include "platform/qt/StdCtrls.h"

#include <algorithm>
#include <cstdlib>

#include "platform/ResourceStrings.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"

namespace {

// Message of the EInvalidOperation that SetPageSize and SetParams throw.
Q_RESOURCESTRING(SScrollBarRange, "Propriété Scrollbar hors limites");

// Upper case of a Windows-1252 letter (the accelerators compare without case).
unsigned char AnsiUpper(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // Accented letters sit 32 above their capitals, as é 0xE9 to É 0xC9; 0xF7 is the division sign
  // and has no capital.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  // These three are 16 above their capitals: 0x9A becomes 0x8A.
  if (c == 0x9A || c == 0x9C || c == 0x9E) return c - 16;  // š œ ž
  if (c == 0xFF) return 0x9F;                            // ÿ
  return c;
}

}  // namespace

bool IsAccel(Word key, const std::string& caption) {
  Integer at = -1;
  // StripPrefix gives the caption as shown and the place of the marked letter: "&Save" gives
  // "Save" and 0, so both "s" and "S" match. A negative place means there is no accelerator.
  std::string shown = StripPrefix(caption, &at);
  if (at < 0) return false;
  return AnsiUpper(static_cast<unsigned char>(shown[std::size_t(at)])) == AnsiUpper(static_cast<unsigned char>(key & 0xFF));
}

// --- TCustomLabel -------------------------------------------------------------------------

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
  controlStyle_ = {csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csReplicatable, csDoubleClicks};
  width_ = 65;
  height_ = 17;
  autoSize_ = true;
}

void TCustomLabel::SetAlignment(TAlignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  Invalidate();
}

void TCustomLabel::SetLayout(TTextLayoutKind l) {
  if (l == layout_) return;
  layout_ = l;
  Invalidate();
}

void TCustomLabel::SetWordWrap(bool v) {
  if (v == wordWrap_) return;
  wordWrap_ = v;
  // Wrapping changes the measured height, so the bounds are fitted again before the repaint.
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetBreakLongWords(bool v) {
  if (v == breakLongWords_) return;
  breakLongWords_ = v;
  AdjustBounds();
  Invalidate();
}

Cardinal TCustomLabel::WrapFlags() const {
  if (!wordWrap_) return 0;
  return breakLongWords_ ? DT_WORDBREAK | DT_EDITCONTROL : DT_WORDBREAK;
}

void TCustomLabel::SetTransparent(bool v) {
  if (v == transparent_) return;
  transparent_ = v;
  // csOpaque declares that the control covers its whole area; a transparent label doesn't fill its
  // background, so the flag must follow the property.
  if (v)
    controlStyle_.Exclude(csOpaque);
  else
    controlStyle_.Include(csOpaque);
  Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool v) {
  if (v == showAccelChar_) return;
  showAccelChar_ = v;
  Invalidate();
}

void TCustomLabel::SetAutoSize(bool v) {
  TGraphicControl::SetAutoSize(v);
  AdjustBounds();
}

void TCustomLabel::Loaded() {
  TGraphicControl::Loaded();
  // AdjustBounds does nothing while properties are being read, so the fitting is made up for here.
  AdjustBounds();
}

void TCustomLabel::DoDrawText(TRect& r, Cardinal flags) {
  std::string text = GetText();
  // An empty caption still measures one blank high.
  if ((flags & DT_CALCRECT) && (text.empty() || (showAccelChar_ && text == "&"))) text += ' ';
  if (!showAccelChar_) flags |= DT_NOPREFIX;
  canvas_.Font()->Assign(font_);
  // Measuring skips the embossing, so a disabled label gets the same size as an enabled one.
  if (!enabled_ && !(flags & DT_CALCRECT)) {
    // Disabled: embossed, a highlight under a shadow.
    OffsetRect(r, 1, 1);
    canvas_.Font()->SetColor(clBtnHighlight);
    canvas_.DrawText(text, r, flags);
    OffsetRect(r, -1, -1);
    canvas_.Font()->SetColor(clBtnShadow);
    canvas_.DrawText(text, r, flags);
  } else {
    canvas_.DrawText(text, r, flags);
  }
}

void TCustomLabel::AdjustBounds() {
  if (ComponentState().Contains(csReading) || !autoSize_) return;
  TRect r = ClientRect();
  DoDrawText(r, DT_EXPANDTABS | DT_CALCRECT | WrapFlags());
  Integer x = left_;
  // Keeps the right edge in place, using the old width before SetBounds replaces it: left 10 and
  // width 65 with a text 40 wide give left 35, and the edge stays at 75.
  if (alignment_ == taRightJustify) x += width_ - r.Right;
  SetBounds(x, top_, r.Right, r.Bottom);
}

void TCustomLabel::Paint() {
  TCanvas* c = &canvas_;
  if (!transparent_) {
    c->Brush()->SetColor(color_);
    c->Brush()->SetStyle(bsSolid);
    c->FillRect(ClientRect());
  }
  c->Brush()->SetStyle(bsClear);
  TRect r = ClientRect();
  // Indexed by alignment_, so the entries must stay in the order of the TAlignment values.
  static const Cardinal kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  Cardinal flags = DT_EXPANDTABS | WrapFlags() | kAlign[alignment_];
  if (layout_ != tlTop) {
    // DT_CALCRECT overwrites its rectangle, so a copy is measured. In a label 40 high, a text of
    // 16 moves down 24 for tlBottom and 12 when centred.
    TRect calc = r;
    DoDrawText(calc, flags | DT_CALCRECT);
    OffsetRect(r, 0, layout_ == tlBottom ? height_ - calc.Bottom : (height_ - calc.Bottom) / 2);
  }
  DoDrawText(r, flags);
}

void TCustomLabel::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
      TGraphicControl::Dispatch(m);
      AdjustBounds();
      Invalidate();
      break;
    case CM_DIALOGCHAR:
      // A label can't take the focus itself, so its accelerator passes it to FocusControl. Result
      // 1 marks the key as used; otherwise the message is left unanswered.
      if (FocusControl && enabled_ && showAccelChar_ && IsAccel(Word(m.WParam), GetText()) && FocusControl->CanFocus()) {
        FocusControl->SetFocus();
        m.Result = 1;
      }
      break;
    default: TGraphicControl::Dispatch(m); break;
  }
}

// --- buttons ----------------------------------------------------------------------------------

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner) {
  // Clicks come from the button itself, not from the mouse messages.
  controlStyle_ = {csSetCaption, csDoubleClicks};
  SetTabStop(true);
}

TButton::TButton(TComponent* owner) : TButtonControl(owner) {
  width_ = 75;
  height_ = 25;
  SetColor(clBtnFace);
}

void TButton::SetDefault(bool v) {
  default_ = v;
  // While another button of the form has the focus, that one answers Enter, so a new default
  // button stays inactive until the focus moves to something that isn't a button.
  if (TCustomForm* f = GetParentForm(this))
    active_ = f->ActiveControl() && dynamic_cast<TButton*>(f->ActiveControl()) ? f->ActiveControl() == this : v;
  else
    active_ = v;
  // The cast gives null while there is no native handle; InitializeWS passes the stored state on
  // once there is one. The other setters here rely on the same pairing.
  if (auto* h = dynamic_cast<TWSButtonHandle*>(ws_)) h->SetDefault(active_);
}

void TButton::InitializeWS() {
  TButtonControl::InitializeWS();
  if (auto* h = dynamic_cast<TWSButtonHandle*>(ws_)) h->SetDefault(active_);
}

void TButton::Click() {
  TComponentRef self = Ref();
  // Set before the click handler runs, so that the handler can still replace the result. Setting
  // it may free the button, hence the reference test.
  if (TCustomForm* f = GetParentForm(this)) f->SetModalResult(ModalResult);
  if (self) TButtonControl::Click();
}

void TButton::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case CM_DIALOGKEY: {
      Word key = LoWord(Cardinal(m.WParam));
      // Enter goes to the active button and Escape to one with Cancel set, both without modifier
      // keys. A button that can't take the focus lets the key go on to the inherited handling.
      if (((key == VK_RETURN && active_) || (key == VK_ESCAPE && Cancel)) && ShiftStateOfKeyMessage(m).Empty() &&
          CanFocus()) {
        m.Result = 1;
        Click();
        return;
      }
      TButtonControl::Dispatch(m);
      break;
    }
    case CM_DIALOGCHAR:
      if (IsAccel(Word(m.WParam), GetText()) && CanFocus()) {
        m.Result = 1;
        Click();
        return;
      }
      TButtonControl::Dispatch(m);
      break;
    case CM_FOCUSCHANGED: {
      auto* sender = reinterpret_cast<TWinControl*>(m.LParam);
      // LParam carries the control that received the focus. If it is a button, it alone becomes
      // active; if not, the default button takes the role back.
      active_ = dynamic_cast<TButton*>(sender) ? sender == this : default_;
      if (auto* h = dynamic_cast<TWSButtonHandle*>(ws_)) h->SetDefault(active_);
      break;
    }
    default: TButtonControl::Dispatch(m); break;
  }
}

TCustomCheckBox::TCustomCheckBox(TComponent* owner) : TButtonControl(owner) {
  width_ = 97;
  height_ = 17;
}

void TCustomCheckBox::SetState(TCheckBoxState s) {
  // Setting the current state again gives no click, which also ends cascades where handlers set
  // each other's boxes to the same value.
  if (s == state_) return;
  state_ = s;
  if (auto* h = dynamic_cast<TWSButtonHandle*>(ws_)) h->SetState(s);
  if (!ClicksDisabled()) Click();
}

void TCustomCheckBox::SetAllowGrayed(bool v) {
  allowGrayed_ = v;
  if (auto* h = dynamic_cast<TWSButtonHandle*>(ws_)) h->SetAllowGrayed(v);
}

void TCustomCheckBox::Toggle() {
  // With AllowGrayed the round is unchecked, grayed, checked; without it a grayed box set by code
  // still leaves that state, to checked.
  switch (state_) {
    case cbUnchecked: SetState(allowGrayed_ ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
  }
}

void TCustomCheckBox::InitializeWS() {
  TButtonControl::InitializeWS();
  if (auto* h = dynamic_cast<TWSButtonHandle*>(ws_)) {
    h->SetAllowGrayed(allowGrayed_);
    // Written straight to the handle, not through SetState, so creating the widget causes no
    // click.
    h->SetState(state_);
  }
}

void TCustomCheckBox::Dispatch(TMessage& m) {
  if (m.Msg == CM_DIALOGCHAR && IsAccel(Word(m.WParam), GetText()) && CanFocus()) {
    SetFocus();
    // Handlers run by the focus change may send the focus elsewhere, and then the box keeps its
    // state although the key counts as used.
    if (Focused()) Toggle();
    m.Result = 1;
    return;
  }
  TButtonControl::Dispatch(m);
}

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner) {
  width_ = 113;
  height_ = 17;
  // SetChecked moves the tab stop along with the check, so Tab reaches the checked button of a
  // group.
  SetTabStop(false);
}

void TRadioButton::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  SetTabStop(v);
  if (auto* h = dynamic_cast<TWSButtonHandle*>(ws_)) h->SetState(v ? 1 : 0);
  // Unchecking ends here, without a click. The loop below relies on it: each sibling it unchecks
  // returns at this point and doesn't start a loop of its own.
  if (!v) return;
  // Handlers may free this button, so the reference is tested before ClicksDisabled and Click use
  // it.
  TComponentRef self = Ref();
  if (parent_) {
    for (Integer i = 0; i < parent_->ControlCount(); ++i)
      if (auto* r = dynamic_cast<TRadioButton*>(parent_->Controls(i)); r && r != this) r->SetChecked(false);
  }
  Changed();
  if (self && !ClicksDisabled()) Click();
}

void TRadioButton::InitializeWS() {
  TButtonControl::InitializeWS();
  if (auto* h = dynamic_cast<TWSButtonHandle*>(ws_)) h->SetState(checked_ ? 1 : 0);
}

void TRadioButton::Dispatch(TMessage& m) {
  if (m.Msg == CM_DIALOGCHAR && IsAccel(Word(m.WParam), GetText()) && CanFocus()) {
    SetFocus();
    if (Focused()) SetChecked(true);
    m.Result = 1;
    return;
  }
  TButtonControl::Dispatch(m);
}

// --- TScrollBar -----------------------------------------------------------------------------------

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner) {
  controlStyle_ = {csFramed, csDoubleClicks, csOpaque};
  width_ = 121;
  height_ = GetSystemMetrics(SM_CYHSCROLL);
  SetTabStop(true);
}

void TScrollBar::SetKind(TScrollBarKind k) {
  if (k == kind_) return;
  kind_ = k;
  // Turning the bar swaps its sides, so 121 by 17 becomes 17 by 121. During loading the stored
  // bounds already fit the kind and must not be swapped.
  if (!Loading()) SetBounds(left_, top_, height_, width_);
  if (auto* h = dynamic_cast<TWSRangeHandle*>(ws_)) h->SetKind(k == sbHorizontal);
}

void TScrollBar::SetPageSize(Integer v) {
  if (v == pageSize_) return;
  if (v > max_) throw EInvalidOperation(LoadResString(SScrollBarRange));
  pageSize_ = v;
  PushRange();
}

void TScrollBar::SetParams(Integer position, Integer min, Integer max) {
  // Checked before any field changes, so a throw leaves the bar as it was; std::clamp below also
  // needs min not above max.
  if (max < min || max < pageSize_) throw EInvalidOperation(LoadResString(SScrollBarRange));
  position = std::clamp(position, min, max);
  min_ = min;
  max_ = max;
  bool moved = position != position_;
  position_ = position;
  PushRange();
  // Comes last, when the fields and the widget agree, so a handler reads the new values. Narrowing
  // the range can trigger it too: position 80 with a new maximum of 50 becomes 50.
  if (moved) Change();
}

void TScrollBar::PushRange() {
  // SmallChange and LargeChange are plain fields, so a change to them reaches the widget with the
  // next push.
  if (auto* h = dynamic_cast<TWSRangeHandle*>(ws_)) h->SetRange(min_, max_, position_, pageSize_, SmallChange, LargeChange);
}

void TScrollBar::InitializeWS() {
  TWinControl::InitializeWS();
  if (auto* h = dynamic_cast<TWSRangeHandle*>(ws_)) h->SetKind(kind_ == sbHorizontal);
  PushRange();
}

void TScrollBar::Change() {
  if (OnChange) OnChange(this);
}

void TScrollBar::Scroll(TScrollCode code, Integer& pos) {
  if (OnScroll) OnScroll(this, code, pos);
}

void TScrollBar::WSScroll(TScrollCode code, Integer thumbPos) {
  Integer pos = position_;
  switch (code) {
    case scLineUp: pos -= SmallChange; break;
    case scLineDown: pos += SmallChange; break;
    case scPageUp: pos -= LargeChange; break;
    case scPageDown: pos += LargeChange; break;
    case scPosition:
    case scTrack: pos = thumbPos; break;
    case scTop: pos = min_; break;
    case scBottom: pos = max_; break;
    case scEndScroll: break;
  }
  // Brought into range before OnScroll sees it: from 95, a page of 10 with a maximum of 100 gives
  // 100, not 105.
  pos = std::clamp(pos, min_, max_);
  TComponentRef self = Ref();
  Scroll(code, pos);
  // The handler receives pos by reference and may alter it; SetPosition clamps the result again.
  // For scEndScroll an untouched pos means no OnChange.
  if (self) SetPosition(pos);
}

bool TScrollBar::MoveByWheel(Integer delta, bool horizontal) {
  // False tells that the wheel wasn't used here: wrong direction, hidden or disabled bar, or no
  // room to move.
  if ((kind_ == sbHorizontal) != horizontal || !Visible() || !Enabled() || max_ <= min_) return false;
  // A notch (120) moves the lines the desktop gives it; a finer wheel (a
  // touchpad's small steps) moves once it has turned a notch's worth.
  wheel_ += delta;
  // Whole notches count and the remainder is kept with its sign. Three steps of 50 make 150: one
  // notch, so 3 lines at the default, with 30 left over. A positive turn scrolls up.
  const Integer lignes = wheel_ / 120 * (Mouse ? Mouse->WheelScrollLines : 3);
  wheel_ %= 120;
  TComponentRef self = Ref();
  // Each line runs handlers that may free the bar, so the reference is tested before every step
  // and again before the closing scEndScroll.
  for (Integer i = 0; i < std::abs(lignes) && self; ++i) WSScroll(lignes > 0 ? scLineUp : scLineDown, 0);
  if (self && lignes != 0) WSScroll(scEndScroll, position_);
  return true;
}

// --- TCustomGroupBox ---------------------------------------------------------------------------------

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TCustomControl(owner) {
  controlStyle_ = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csReplicatable};
  width_ = 185;
  height_ = 105;
}

void TCustomGroupBox::AdjustClientRect(TRect& r) {
  TCustomControl::AdjustClientRect(r);
  // The canvas must have the control's font before measuring, or the caption's height would be
  // wrong. With a text height of 13 and Ctl3D, the inner area starts 15 lower and loses 2 on the
  // other sides.
  canvas_.Font()->Assign(font_);
  r.Top += canvas_.TextHeight("0");
  InflateRect(r, -1, -1);
  if (Ctl3D()) InflateRect(r, -1, -1);
}

void TCustomGroupBox::Paint() {
  TCanvas* c = &canvas_;
  c->Font()->Assign(font_);
  Integer h = c->TextHeight("0");
  // The top edge runs through the middle of the caption: a text height of 13 puts it at 5.
  TRect r{0, h / 2 - 1, width_, height_};
  if (Ctl3D()) {
    r.Left++;
    r.Top++;
    c->Brush()->SetColor(clBtnHighlight);
    c->FrameRect(r);
    // The shadow frame lies one pixel up and left of the highlight one, which gives the etched
    // look.
    OffsetRect(r, -1, -1);
    c->Brush()->SetColor(clBtnShadow);
  } else {
    c->Brush()->SetColor(clWindowFrame);
  }
  c->FrameRect(r);
  std::string text = GetText();
  if (!text.empty()) {
    r = {8, 0, 0, h};
    // Measures first to get the caption's width. The text is then drawn after the frame with the
    // background colour as brush, so it interrupts the top line.
    c->DrawText(text, r, DT_SINGLELINE | DT_CALCRECT);
    c->Brush()->SetColor(color_);
    c->DrawText(text, r, DT_SINGLELINE);
  }
}
