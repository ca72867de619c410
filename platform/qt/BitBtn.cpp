// Bitmap buttons: push buttons painted by the control, with a glyph strip,
// standard kinds and the default button's frame.
#include <algorithm>

#include "platform/ResourceStrings.h"
#include "platform/qt/Buttons.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"

namespace {

Q_RESOURCESTRING(SOKButton, "OK");
Q_RESOURCESTRING(SCancelButton, "Annuler");
Q_RESOURCESTRING(SHelpButton, "&Aide");
Q_RESOURCESTRING(SYesButton, "&Oui");
Q_RESOURCESTRING(SNoButton, "&Non");
Q_RESOURCESTRING(SCloseButton, "&Fermer");
Q_RESOURCESTRING(SAbortButton, "Abandonner");
Q_RESOURCESTRING(SRetryButton, "&Réessayer");
Q_RESOURCESTRING(SIgnoreButton, "&Ignorer");
Q_RESOURCESTRING(SAllButton, "&Tous");

// A null Caption leaves the button's present text alone.
struct KindInfo {
  const TResourceString* Caption;
  TModalResult Result;
  bool Default, Cancel;
};

KindInfo InfoOf(TBitBtnKind k) {
  switch (k) {
    case bkOK: return {&SOKButton, mrOk, true, false};
    case bkCancel: return {&SCancelButton, mrCancel, false, true};
    case bkHelp: return {&SHelpButton, mrNone, false, false};
    case bkYes: return {&SYesButton, mrYes, true, false};
    case bkNo: return {&SNoButton, mrNo, false, true};
    // No modal result here, because Click closes the form itself for this kind.
    case bkClose: return {&SCloseButton, mrNone, false, false};
    case bkAbort: return {&SAbortButton, mrAbort, false, true};
    case bkRetry: return {&SRetryButton, mrRetry, false, false};
    case bkIgnore: return {&SIgnoreButton, mrIgnore, false, false};
    case bkAll: return {&SAllButton, mrAll, false, false};
    default: return {nullptr, mrNone, false, false};
  }
}

}  // namespace

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {
  glyph_.OnChange = [this](TObject*) { Invalidate(); };
  SetTabStop(true);
}

// Choosing a kind overwrites ModalResult, Cancel and the default state, even for one without a
// caption of its own, so individual values must be set afterwards.
void TBitBtn::SetKind(TBitBtnKind k) {
  if (k == kind_) return;
  kind_ = k;
  KindInfo info = InfoOf(k);
  if (info.Caption) SetCaption(LoadResString(*info.Caption));
  ModalResult = info.Result;
  Cancel = info.Cancel;
  SetDefault(info.Default);
  Invalidate();
}

void TBitBtn::SetNumGlyphs(Integer n) {
  numGlyphs_ = std::clamp(n, 1, 4);
  Invalidate();
}

void TBitBtn::Click() {
  // Closing may destroy the button, so self is checked before OnClick. The call goes to
  // TButtonControl and passes over TButton::Click.
  if (kind_ == bkClose) {
    // The form closes (through its close query), then OnClick.
    TComponentRef self = Ref();
    if (TCustomForm* f = GetParentForm(this)) f->Close();
    if (self) TButtonControl::Click();
    return;
  }
  TButton::Click();
}

void TBitBtn::MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) {
  TButton::MouseDown(b, s, x, y);
  if (b != mbLeft || !enabled_) return;
  if (CanFocus() && !Focused()) SetFocus();
  // tracking_ lasts from press to release, while pressed_ follows whether the pointer is over the
  // button.
  tracking_ = true;
  pressed_ = true;
  Invalidate();
}

void TBitBtn::MouseMove(TShiftState s, Integer x, Integer y) {
  TButton::MouseMove(s, x, y);
  if (!tracking_) return;
  // The right and bottom edges are outside: a width of 75 accepts x from 0 to 74. Repainting
  // happens only when the pointer crosses the edge.
  bool inside = x >= 0 && x < width_ && y >= 0 && y < height_;
  if (inside != pressed_) {
    pressed_ = inside;
    Invalidate();
  }
}

void TBitBtn::MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) {
  TComponentRef self = Ref();
  TButton::MouseUp(b, s, x, y);
  // The inherited handler may have destroyed the button, so no member is read before self is
  // checked.
  if (!self || !tracking_ || b != mbLeft) return;
  tracking_ = false;
  bool inside = x >= 0 && x < width_ && y >= 0 && y < height_;
  pressed_ = false;
  Invalidate();
  // Click comes last, after the button is drawn up again, because it may open a dialog or destroy
  // the button.
  if (inside) Click();
}

void TBitBtn::KeyDown(Word& key, TShiftState shift) {
  TButton::KeyDown(key, shift);
  if (key == VK_SPACE && shift.Empty()) {
    spaceDown_ = pressed_ = true;
    Invalidate();
  }
}

void TBitBtn::KeyUp(Word& key, TShiftState shift) {
  TComponentRef self = Ref();
  TButton::KeyUp(key, shift);
  // The release counts only if the press was seen here, so a space bar pressed in another control
  // and released over this one does not click. The key is read after the inherited handler, which
  // may have changed it.
  if (!self || key != VK_SPACE || !spaceDown_) return;
  spaceDown_ = pressed_ = false;
  Invalidate();
  Click();
}

void TBitBtn::Dispatch(TMessage& m) {
  TButton::Dispatch(m);
  // These changes alter the frame, the glyph or the text, all of which this control paints itself.
  if (m.Msg == CM_FOCUSCHANGED || m.Msg == CM_ENABLEDCHANGED || m.Msg == CM_TEXTCHANGED) Invalidate();
}

void TBitBtn::PaintWindow(TCanvas& canvas) {
  TCanvas* c = &canvas;
  c->Font()->Assign(font_);
  TRect r{0, 0, width_, height_};
  c->Brush()->SetColor(clBtnFace);
  c->FillRect(r);
  bool framed = Focused() || Default();
  if (framed) {
    // The default button's black outer frame.
    c->Brush()->SetColor(clWindowFrame);
    c->FrameRect(r);
    // Each frame drawn shrinks r by its thickness, so the next one and the face fall inside it.
    InflateRect(r, -1, -1);
  }
  if (pressed_) {
    c->Brush()->SetColor(clBtnShadow);
    c->FrameRect(r);
    InflateRect(r, -1, -1);
  } else {
    Frame3D(c, r, clBtnHighlight, cl3DDkShadow, 1);
    Frame3D(c, r, cl3DLight, clBtnShadow, 1);
  }
  c->Brush()->SetColor(clBtnFace);
  c->FillRect(r);
  TPoint offset = pressed_ ? TPoint{1, 1} : TPoint{0, 0};
  // The strip's frames are 0 normal, 1 disabled and 2 pressed. A strip too short for the state
  // falls back to the first: with two glyphs, pressed asks for frame 2 and gets 0.
  Integer frame = !enabled_ ? 1 : pressed_ ? 2 : 0;
  if (frame >= numGlyphs_) frame = 0;
  DrawButtonGlyphAndCaption(c, r, glyph_, numGlyphs_, frame, GetText(), Layout, Margin, Spacing, offset, !enabled_);
  if (Focused()) {
    TRect f{0, 0, width_, height_};
    // The focus rectangle is measured from the control's edge, not from r, so it stays in place
    // when the button goes down.
    InflateRect(f, -4, -4);
    c->DrawFocusRect(f);
  }
}
