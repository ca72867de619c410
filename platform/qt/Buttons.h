// Speed buttons: windowless buttons with a glyph strip, grouped buttons that
// stay down, flat buttons that show their frame under the mouse. Qt-free.
#pragma once

#include <memory>

#include "platform/qt/Bitmaps.h"
#include "platform/qt/Controls.h"

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

// Where the glyph and the caption go in a button's client area (the
// original's layout: centred across, placed along by Margin and Spacing, -1
// meaning "centre the block"). Pure.
void CalcButtonLayout(const TRect& client, TSize glyph, TSize text, TButtonLayout layout, Integer margin,
                      Integer spacing, TPoint& glyphPos, TPoint& textPos);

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
