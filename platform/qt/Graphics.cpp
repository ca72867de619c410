/*
 * Stores font, pen and brush attributes and reports changes through OnChange. Most setters notify
 * only when the value differs, while Assign copies the fields directly and notifies once at the
 * end. Point sizes are not stored but converted to and from the pixel height.
 */
#include "platform/qt/Graphics.h"

#include "platform/qt/WinApi.h"

void TFont::Assign(const TFont& s) {
  if (&s == this) return;
  name_ = s.name_;
  height_ = s.height_;
  style_ = s.style_;
  color_ = s.color_;
  charset_ = s.charset_;
  pitch_ = s.pitch_;
  orientation_ = s.orientation_;
  ppi_ = s.ppi_;
  Changed();
}

// Leaves out ppi_, so fonts that match here can still report different values from Size().
bool TFont::SameAs(const TFont& o) const {
  return name_ == o.name_ && height_ == o.height_ && style_ == o.style_ && color_ == o.color_ &&
         charset_ == o.charset_ && pitch_ == o.pitch_ && orientation_ == o.orientation_;
}

// Returns from the enclosing method when the value is unchanged, so code placed after it would be
// skipped.
#define SETTER(Method, field)   \
  if (field == v) return;       \
  field = v;                    \
  Changed();

void TFont::SetName(const std::string& v) { SETTER(SetName, name_) }
void TFont::SetHeight(Integer v) { SETTER(SetHeight, height_) }
void TFont::SetStyle(TFontStyles v) { SETTER(SetStyle, style_) }
void TFont::SetColor(TColor v) { SETTER(SetColor, color_) }
void TFont::SetCharset(TFontCharset v) { SETTER(SetCharset, charset_) }
void TFont::SetPitch(TFontPitch v) { SETTER(SetPitch, pitch_) }
void TFont::SetOrientation(Integer v) { SETTER(SetOrientation, orientation_) }

Integer TFont::Size() const { return -MulDiv(height_, 72, ppi_); }
// At 96 ppi, 8 points give 10.67, rounded to height -11; Size() turns that into 8.25, rounded to
// 8.
void TFont::SetSize(Integer points) { SetHeight(-MulDiv(points, ppi_, 72)); }

void TPen::Assign(const TPen& s) {
  if (&s == this) return;
  color_ = s.color_;
  width_ = s.width_;
  style_ = s.style_;
  mode_ = s.mode_;
  Changed();
}
void TPen::SetColor(TColor v) { SETTER(SetColor, color_) }
void TPen::SetWidth(Integer v) {
  if (v < 0) v = 0;
  SETTER(SetWidth, width_)
}
void TPen::SetStyle(TPenStyle v) { SETTER(SetStyle, style_) }
void TPen::SetMode(TPenMode v) { SETTER(SetMode, mode_) }

void TBrush::Assign(const TBrush& s) {
  if (&s == this) return;
  color_ = s.color_;
  style_ = s.style_;
  bitmap_ = s.bitmap_;
  Changed();
}
void TBrush::SetColor(TColor v) {
  // A clear brush goes on even with an equal colour, because it still has to turn solid.
  if (v == color_ && style_ != bsClear) return;
  color_ = v;
  if (style_ == bsClear) style_ = bsSolid;
  Changed();
}
void TBrush::SetStyle(TBrushStyle v) { SETTER(SetStyle, style_) }
void TBrush::SetBitmap(TBitmap* v) { SETTER(SetBitmap, bitmap_) }

#undef SETTER
