// Speed buttons: windowless buttons with a glyph strip, grouped buttons that
// stay down, flat buttons that show their frame under the mouse. Qt-free.
#pragma once

#include <memory>

#include "platform/qt/Bitmaps.h"
#include "platform/qt/Controls.h"
#include "platform/qt/StdCtrls.h"

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

// Where the glyph and the caption go in a button's client area (the
// original's layout: centred across, placed along by Margin and Spacing, -1
// meaning "centre the block"). Pure.
void CalcButtonLayout(const TRect& client, TSize glyph, TSize text, TButtonLayout layout, Integer margin,
                      Integer spacing, TPoint& glyphPos, TPoint& textPos);

// Draws a glyph frame (frame `frame` of a strip of numGlyphs, its bottom-left
// pixel the transparent colour) and a caption in r as the layout places
// them; `offset` shifts both (a pressed button); a disabled caption is embossed.
void DrawButtonGlyphAndCaption(TCanvas* c, const TRect& r, TBitmap& glyph, Integer numGlyphs, Integer frame,
                               const std::string& caption, TButtonLayout layout, Integer margin, Integer spacing,
                               TPoint offset, bool disabled);

class TSpeedButton : public TGraphicControl {
  Q_CLASS(TSpeedButton, TGraphicControl)
 public:
  explicit TSpeedButton(TComponent* owner = nullptr);
  // Frames side by side: up, disabled, pressed, down (those missing use the first).
  TBitmap* Glyph() { return &glyph_; }
  Integer NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(Integer n);
  TButtonLayout Layout = blGlyphLeft;
  Integer Margin = -1;
  Integer Spacing = 4;
  bool Flat() const { return flat_; }
  void SetFlat(bool v);
  bool Transparent = true;
  bool AllowAllUp = false;
  // Buttons of the same non-zero group index stay down one at a time.
  Integer GroupIndex = 0;
  bool Down() const { return down_; }
  void SetDown(bool v);
  TButtonState State() const { return state_; }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) override;
  void MouseMove(TShiftState s, Integer x, Integer y) override;
  void MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) override;
  void Dispatch(TMessage& m) override;

 private:
  TBitmap glyph_;
  Integer numGlyphs_ = 1;
  bool flat_ = false;
  bool down_ = false;
  bool dragging_ = false;
  bool mouseInControl_ = false;
  TButtonState state_ = bsUp;
};

// A push button with a glyph, painted by the control. Kind gives a standard
// caption, modal result and default or cancel role (bkClose closes the form).
enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

class TBitBtn : public TButton {
  Q_CLASS(TBitBtn, TButton)
 public:
  explicit TBitBtn(TComponent* owner = nullptr);
  TBitBtnKind Kind() const { return kind_; }
  void SetKind(TBitBtnKind k);
  // Frames side by side: up, disabled, pressed (those missing use the first).
  TBitmap* Glyph() { return &glyph_; }
  Integer NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(Integer n);
  TButtonLayout Layout = blGlyphLeft;
  Integer Margin = -1;
  Integer Spacing = 4;
  // True while the mouse holds the button down over it.
  bool Pressed() const { return pressed_; }
  void Click() override;
  TWSKind WSKind() const override { return wkControl; }

 protected:
  void PaintWindow(TCanvas& canvas) override;
  void MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) override;
  void MouseMove(TShiftState s, Integer x, Integer y) override;
  void MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) override;
  void KeyDown(Word& key, TShiftState shift) override;
  void KeyUp(Word& key, TShiftState shift) override;
  void Dispatch(TMessage& m) override;

 private:
  TBitBtnKind kind_ = bkCustom;
  TBitmap glyph_;
  Integer numGlyphs_ = 1;
  bool pressed_ = false;
  bool tracking_ = false;
  bool spaceDown_ = false;
};
