// The drawing surface with the Windows conventions the interface code relies
// on: the right and bottom edges of rectangles and the end point of lines are
// not drawn, fonts with a negative height are in pixels, text is placed by its
// top-left corner, a solid brush paints behind text, hatch brushes and dotted
// pens leave gaps as GDI does, XOR pens work on images.
//
// A canvas draws into an image (a bitmap's, or a control's paint buffer);
// it is the HDC of the WinApi.h calls. Qt-free: the painter lives in
// Canvas_p.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/WinTypes.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/RegionData.h"
#include "platform/qt/TextLayout.h"

class TGraphic;
struct TCanvasImpl;

enum TCopyMode : Cardinal {
  cmBlackness = 0x00000042,
  cmDstInvert = 0x00550009,
  cmMergeCopy = 0x00C000CA,
  cmMergePaint = 0x00BB0226,
  cmNotSrcCopy = 0x00330008,
  cmNotSrcErase = 0x001100A6,
  cmPatCopy = 0x00F00021,
  cmPatInvert = 0x005A0049,
  cmPatPaint = 0x00FB0A09,
  cmSrcAnd = 0x008800C6,
  cmSrcCopy = 0x00CC0020,
  cmSrcErase = 0x00440328,
  cmSrcInvert = 0x00660046,
  cmSrcPaint = 0x00EE0086,
  cmWhiteness = 0x00FF0062,
};

enum TFillStyle { fsSurface, fsBorder };

class TCanvas : public TObject {
  Q_CLASS(TCanvas, TObject)
 public:
  TCanvas();
  ~TCanvas() override;

  TFont* Font() { return &font_; }
  TPen* Pen() { return &pen_; }
  TBrush* Brush() { return &brush_; }
  // The Windows device context of this canvas (for the WinApi.h calls).
  HDC Handle() { return this; }
  bool HandleAllocated() const;
  TCopyMode CopyMode() const { return copyMode_; }
  void SetCopyMode(TCopyMode m) { copyMode_ = m; }
  TPoint PenPos() const { return penPos_; }
  void SetPenPos(TPoint p) { penPos_ = p; }
  // The current clip box in the canvas's coordinates.
  TRect ClipRect() const;
  // Size of the surface in pixels (0 x 0 without one).
  TSize Extent() const;

  void MoveTo(Integer x, Integer y);
  // Draws from the pen position to (x, y), that point excluded, and moves the pen.
  void LineTo(Integer x, Integer y);
  void Polyline(const std::vector<TPoint>& points);
  // Filled with the brush (alternate filling, pixels as GDI picks them), outlined with the pen.
  void Polygon(const std::vector<TPoint>& points);
  void Rectangle(Integer x1, Integer y1, Integer x2, Integer y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void RoundRect(Integer x1, Integer y1, Integer x2, Integer y2, Integer w, Integer h);
  void Ellipse(Integer x1, Integer y1, Integer x2, Integer y2);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  // Parts of the ellipse in the box (x1, y1, x2, y2), counter-clockwise from
  // where the line from its centre through (x3, y3) meets it to where the line
  // through (x4, y4) does (the same point twice: the whole ellipse). Arc
  // draws the curve with the pen; Pie closes it through the centre and Chord
  // by a straight line, both filled with the brush.
  void Arc(Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3, Integer x4, Integer y4);
  void Pie(Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3, Integer x4, Integer y4);
  void Chord(Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3, Integer x4, Integer y4);
  // A two-colour gradient over r: left to right, or top to bottom when
  // vertical (GradientFill's rectangle modes); colour i of n steps is
  // from + (to - from) * i / n per channel.
  void GradientFillRect(const TRect& r, TColor from, TColor to, bool vertical);
  // Fills with the brush; nothing with a clear brush.
  void FillRect(const TRect& r);
  // A one-pixel border drawn with the brush.
  void FrameRect(const TRect& r);
  // The dotted focus frame, drawn by inversion (drawing it twice removes it).
  void DrawFocusRect(const TRect& r);
  void FloodFill(Integer x, Integer y, TColor color, TFillStyle style);

  // Text at (x, y) = its top-left corner, rotated by Font()->Orientation()
  // around that point; moves the pen to the end of the text.
  void TextOut(Integer x, Integer y, const std::string& text);
  // Text clipped to r, r filled first unless the brush is clear.
  void TextRect(const TRect& r, Integer x, Integer y, const std::string& text);
  Integer TextWidth(const std::string& text);
  Integer TextHeight(const std::string& text);
  TSize TextExtent(const std::string& text);
  // The metrics of the current font.
  const ITextMeasurer& Measurer();
  Integer FontAscent();
  // DrawText with the DT_ flags of WinApi.h; answers its result and, with
  // DT_CALCRECT, updates r without drawing.
  Integer DrawText(const std::string& text, TRect& r, Cardinal flags);

  void Draw(Integer x, Integer y, TGraphic* graphic);
  // The graphic blended over what is drawn with a constant opacity (255: opaque).
  void Draw(Integer x, Integer y, TGraphic* graphic, Byte opacity);
  void StretchDraw(const TRect& r, TGraphic* graphic);
  // Copies source's pixels with CopyMode (source must draw into an image).
  void CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect);
  TColor Pixel(Integer x, Integer y);
  void SetPixel(Integer x, Integer y, TColor c);

  // Device-context state (SaveDC/RestoreDC): clip, origin, background mode
  // and colour, font, pen, brush, pen position and text colour.
  Integer SaveDC();
  bool RestoreDC(Integer saved);
  // Moves the origin: later drawing at (0, 0) lands at (x, y). Answers the old one.
  TPoint SetViewportOrg(Integer x, Integer y);
  TPoint ViewportOrg() const;
  void IntersectClipRect(const TRect& r);
  void ExcludeClipRect(const TRect& r);
  // Clip to a region given in the canvas's coordinates; an empty one clears the clip.
  void SelectClipRegion(const TRegionData* region);
  // Background mode for text and dotted pens (SetBkMode): true = opaque.
  // Setting the brush sets it back as the original platform does.
  bool BkOpaque() const { return bkOpaque_; }
  void SetBkOpaque(bool v) { bkOpaque_ = v; }
  TColor BkColor() const { return bkColor_; }
  void SetBkColor(TColor c) { bkColor_ = c; }
  // Text colour override (SetTextColor); clDefault follows Font()->Color().
  void SetTextColor(TColor c) { textColor_ = c; }

  void FillRegion(const TRegionData& region, TColor color);
  // Paints the region's inner border w x h with a colour (FrameRgn).
  void FrameRegion(const TRegionData& region, TColor color, Integer w, Integer h);
  void InvertRect(const TRect& r);

  void Lock() {}
  void Unlock() {}
  void Refresh() {}

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

  // Private to the layer: the painter-backed implementation.
  TCanvasImpl* Impl() { return impl_.get(); }

 private:
  void BrushChanged();
  void Changing();
  void Changed();
  void Stroke(const std::vector<TPoint>& pts, bool closed);

  TFont font_;
  TPen pen_;
  TBrush brush_;
  TPoint penPos_;
  TCopyMode copyMode_ = cmSrcCopy;
  bool bkOpaque_ = true;
  TColor bkColor_ = clWhite;
  TColor textColor_ = clDefault;
  std::unique_ptr<TCanvasImpl> impl_;
};

// VCL's Frame3D: `width` rings, top and left in topColor, bottom and right in
// bottomColor; r comes back shrunk by width on every side.
void Frame3D(TCanvas* canvas, TRect& r, TColor topColor, TColor bottomColor, Integer width);
