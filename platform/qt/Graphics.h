// Fonts, pens and brushes as the platform's graphics unit gives them: plain
// property holders that tell their owner (a canvas, a control) when they
// change. Qt-free; the canvas turns them into Qt objects when it draws.
#pragma once

#include <functional>
#include <string>

#include "platform/Classes.h"
#include "platform/Colors.h"
#include "platform/Object.h"
#include "platform/Sets.h"
#include "platform/WinTypes.h"

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle, 4>;
enum TFontPitch { fpDefault, fpVariable, fpFixed };
using TFontCharset = Byte;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SYMBOL_CHARSET = 2;

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode {
  pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
  pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

// Base of fonts, pens and brushes: OnChange after each change.
class TGraphicsObject : public TObject {
  Q_CLASS(TGraphicsObject, TObject)
 public:
  TNotifyEvent OnChange;

 protected:
  void Changed() {
    if (OnChange) OnChange(this);
  }
};

// A font. Height below 0 is the character height in pixels, above 0 the cell
// height (with the internal leading); Size is in points at PixelsPerInch and
// the two are kept in step (Size = -Height * 72 / PixelsPerInch, MulDiv
// rounding). Orientation is the escapement in tenths of a degree, counter-
// clockwise.
class TFont : public TGraphicsObject {
  Q_CLASS(TFont, TGraphicsObject)
 public:
  TFont() = default;
  void Assign(const TFont& source);
  bool SameAs(const TFont& o) const;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& v);
  Integer Height() const { return height_; }
  void SetHeight(Integer v);
  Integer Size() const;
  void SetSize(Integer points);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles v);
  TColor Color() const { return color_; }
  void SetColor(TColor v);
  TFontCharset Charset() const { return charset_; }
  void SetCharset(TFontCharset v);
  TFontPitch Pitch() const { return pitch_; }
  void SetPitch(TFontPitch v);
  Integer Orientation() const { return orientation_; }
  void SetOrientation(Integer tenthsOfDegree);
  Integer PixelsPerInch() const { return ppi_; }
  void SetPixelsPerInch(Integer v) { ppi_ = v > 0 ? v : 96; }

 private:
  std::string name_ = "MS Sans Serif";
  Integer height_ = -11;  // 8 points at 96 pixels per inch
  TFontStyles style_;
  TColor color_ = clWindowText;
  TFontCharset charset_ = DEFAULT_CHARSET;
  TFontPitch pitch_ = fpDefault;
  Integer orientation_ = 0;
  Integer ppi_ = 96;
};

class TPen : public TGraphicsObject {
  Q_CLASS(TPen, TGraphicsObject)
 public:
  TPen() = default;
  void Assign(const TPen& source);
  TColor Color() const { return color_; }
  void SetColor(TColor v);
  Integer Width() const { return width_; }
  void SetWidth(Integer v);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle v);
  TPenMode Mode() const { return mode_; }
  void SetMode(TPenMode v);

 private:
  TColor color_ = clBlack;
  Integer width_ = 1;
  TPenStyle style_ = psSolid;
  TPenMode mode_ = pmCopy;
};

class TBitmap;

class TBrush : public TGraphicsObject {
  Q_CLASS(TBrush, TGraphicsObject)
 public:
  TBrush() = default;
  void Assign(const TBrush& source);
  TColor Color() const { return color_; }
  // Setting a colour makes a clear brush solid, as on the original platform.
  void SetColor(TColor v);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle v);
  // A pattern bitmap (not owned); nullptr for none.
  TBitmap* Bitmap() const { return bitmap_; }
  void SetBitmap(TBitmap* b);
  // The brush as the HBRUSH of the WinApi.h calls.
  HBRUSH Handle() { return this; }

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
  TBitmap* bitmap_ = nullptr;
};
