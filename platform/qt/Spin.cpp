// Spin buttons and spin edits.
#include "platform/qt/Spin.h"

#include <algorithm>
#include <climits>

#include "platform/SysUtils.h"
#include "platform/qt/WinApi.h"

// --- spin buttons -------------------------------------------------------------------------

TSpinButton::TSpinButton(TComponent* owner) : TCustomControl(owner) {
  width_ = 15;
  height_ = 21;
  color_ = clBtnFace;
  parentColor_ = false;
}

// Answers 1 for the upper half, -1 for the lower, 0 outside. At height 21 the split is at 10, so y
// = 9 is up and y = 10 is down, matching the halves in Paint.
Integer TSpinButton::HalfAt(Integer x, Integer y) const {
  if (x < 0 || x >= width_ || y < 0 || y >= height_) return 0;
  return y < height_ / 2 ? 1 : -1;
}

void TSpinButton::MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) {
  TCustomControl::MouseDown(b, s, x, y);
  if (b != mbLeft || !enabled_) return;
  // The click event fires on the press; the release only restores the look.
  pressed_ = HalfAt(x, y);
  Invalidate();
  TComponentRef self = Ref();
  if (pressed_ > 0 && OnUpClick) OnUpClick(this);
  if (pressed_ < 0 && OnDownClick) OnDownClick(this);
}

void TSpinButton::MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) {
  TComponentRef self = Ref();
  TCustomControl::MouseUp(b, s, x, y);
  // The base call may run a handler that frees this button, and its fields must not be touched
  // after that.
  if (!self) return;
  pressed_ = 0;
  Invalidate();
}

void TSpinButton::Paint() {
  TCanvas* c = &canvas_;
  Integer mid = height_ / 2;
  TRect halves[2] = {{0, 0, width_, mid}, {0, mid, width_, height_}};
  for (Integer k = 0; k < 2; ++k) {
    TRect r = halves[k];
    bool down = pressed_ == (k == 0 ? 1 : -1);
    if (down)
      Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
    else
      Frame3D(c, r, clBtnHighlight, clBtnShadow, 1);
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(r);
    // A small triangle pointing up or down, centred.
    Integer cx = (r.Left + r.Right) / 2 + (down ? 1 : 0), cy = (r.Top + r.Bottom) / 2 + (down ? 1 : 0);
    TColor ink = ColorToRGB(enabled_ ? clBtnText : clBtnShadow);
    // Rows of 1, 3 and 5 pixels, starting at the tip; the lower half is built from the bottom up.
    for (Integer row = 0; row < 3; ++row) {
      Integer y = k == 0 ? cy - 1 + row : cy + 1 - row;
      for (Integer x = cx - row; x <= cx + row; ++x) c->SetPixel(x, y, ink);
    }
  }
}

// --- spin edits ---------------------------------------------------------------------------

TSpinEdit::TSpinEdit(TComponent* owner) : TCustomEdit(owner) {
  width_ = 121;
  height_ = 21;
  button_ = new TSpinButton(this);
  button_->SetParent(this);
  button_->OnUpClick = [this](TObject*) { UpClick(); };
  button_->OnDownClick = [this](TObject*) { DownClick(); };
  // The size was set directly in the fields, without SetBounds, so the button has to be placed
  // here.
  PlaceButton();
  SetText("0");
}

// Equal limits mean no limit. Limits in the wrong order are swapped, which std::clamp requires and
// which happens while they are set one by one: minimum 5 with maximum still 0 acts as 0 to 5.
Integer TSpinEdit::Clamped(Integer v) const {
  if (maxValue_ == minValue_) return v;
  return std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
}

// The text is the only store of the value. Text that is not a number counts as the minimum.
Integer TSpinEdit::Value() const {
  Integer v = 0;
  if (!TryStrToInt(Trim(GetText()), v)) return minValue_;
  return Clamped(v);
}

void TSpinEdit::SetValue(Integer v) { SetText(IntToStr(Clamped(v))); }

void TSpinEdit::SetMinValue(Integer v) {
  minValue_ = v;
  // Brings the text within the new limit: "3" becomes "5" when the range turns into 5 to 10.
  SetValue(Value());
}

void TSpinEdit::SetMaxValue(Integer v) {
  maxValue_ = v;
  SetValue(Value());
}

void TSpinEdit::UpClick() {
  if (readOnly_) {
    WidgetSet().Beep();
    return;
  }
  Integer v = Value();
  // Tested before adding, since signed overflow is undefined. With Increment 10 and a value of
  // INT_MAX - 4 the result is INT_MAX, which SetValue still clamps.
  SetValue(Increment > 0 && v > INT_MAX - Increment ? INT_MAX : v + Increment);
}

void TSpinEdit::DownClick() {
  if (readOnly_) {
    WidgetSet().Beep();
    return;
  }
  Integer v = Value();
  SetValue(Increment > 0 && v < INT_MIN + Increment ? INT_MIN : v - Increment);
}

void TSpinEdit::PlaceButton() {
  if (!button_) return;
  TRect c = ClientRect();
  button_->SetBounds(c.Right - 15, 0, 15, c.Height());
}

void TSpinEdit::SetBounds(Integer left, Integer top, Integer width, Integer height) {
  TCustomEdit::SetBounds(left, top, width, height);
  PlaceButton();
}

void TSpinEdit::KeyDown(Word& key, TShiftState shift) {
  if (key == VK_UP) {
    UpClick();
    // Zeroed so the base class does not handle the arrow as well.
    key = 0;
  } else if (key == VK_DOWN) {
    DownClick();
    key = 0;
  }
  TCustomEdit::KeyDown(key, shift);
}

void TSpinEdit::KeyPress(char& key) {
  // Digits, a leading minus and the editing keys only.
  bool digit = key >= '0' && key <= '9';
  // Backspace (8) and other control codes pass. The cast keeps bytes above 127 from looking
  // negative where char is signed.
  bool control = static_cast<unsigned char>(key) < 32;
  if (!control && (!EditorEnabled || (!digit && key != '-'))) {
    key = 0;
    WidgetSet().Beep();
  }
  if (key) TCustomEdit::KeyPress(key);
}

void TSpinEdit::DoExit() {
  // Leaving puts a valid number back in the text.
  std::string shown = IntToStr(Value());
  // "007" becomes "7" and unreadable text the minimum. This happens before the base DoExit, so
  // code run from there sees the corrected text.
  if (shown != GetText()) SetText(shown);
  TCustomEdit::DoExit();
}
