// A region as the Windows GDI keeps it: horizontal bands, each holding
// sorted, disjoint spans of pixels. Pure C++, usable without a display; the
// widget layer turns it into a window mask and a clip.
//
// Invariants kept by every operation (checked by CheckInvariants in tests):
//  1. bands are sorted by Top and do not overlap; each has Top < Bottom;
//  2. a band's spans are sorted, non-empty and separated by at least one
//     pixel (touching spans are merged);
//  3. no band is empty, and two bands that touch vertically never hold the
//     same spans (they are merged into one).
//
// Shapes are rasterised as GDI does: a rectangle covers [Left, Right) x
// [Top, Bottom); a round rectangle and an ellipse cover one pixel less at the
// right and the bottom; a polygon covers the pixels whose point (x + 0.5, y)
// lies inside it, left edges included and right edges excluded.
#pragma once

#include <vector>

#include "platform/WinTypes.h"

// Polygon fill modes of CreatePolygonRgn.
constexpr Integer ALTERNATE = 1;
constexpr Integer WINDING = 2;

class TRegionData {
 public:
  struct Span {
    Integer Left, Right;
    bool operator==(const Span&) const = default;
  };
  struct Band {
    Integer Top, Bottom;
    std::vector<Span> Spans;
  };

  TRegionData() = default;
  static TRegionData FromRect(const TRect& r);
  // GDI's CreateRoundRectRgn(l, t, r, b, w, h).
  static TRegionData FromRoundRect(const TRect& r, Integer ellipseWidth, Integer ellipseHeight);
  // GDI's CreateEllipticRgn(l, t, r, b).
  static TRegionData FromEllipse(const TRect& r);
  static TRegionData FromPolygon(const TPoint* points, Integer count, Integer fillMode);

  bool IsEmpty() const { return bands_.empty(); }
  // Bounding box; (0,0,0,0) when empty.
  TRect Bounds() const;
  bool Contains(Integer x, Integer y) const;
  // True when some pixel of r is in the region.
  bool Intersects(const TRect& r) const;
  // Number of pixels (tests and diagnostics).
  Int64 Area() const;
  // Disjoint rectangles covering the region, band by band.
  std::vector<TRect> Rects() const;
  const std::vector<Band>& Bands() const { return bands_; }

  TRegionData United(const TRegionData& o) const;
  TRegionData Intersected(const TRegionData& o) const;
  TRegionData Subtracted(const TRegionData& o) const;
  TRegionData Xored(const TRegionData& o) const;
  TRegionData Translated(Integer dx, Integer dy) const;
  // The region's inner border w pixels wide and h high: the region minus its
  // intersection with itself shifted by +-w horizontally and +-h vertically
  // (what FrameRgn paints).
  TRegionData Frame(Integer w, Integer h) const;

  bool operator==(const TRegionData& o) const;
  // Empty string when the invariants hold, else what is wrong.
  const char* CheckInvariants() const;

 private:
  enum class Op { Union, Intersect, Subtract, Xor };
  static TRegionData Combine(const TRegionData& a, const TRegionData& b, Op op);
  // Builds a region from one row of spans per scanline, starting at top.
  static TRegionData FromRows(Integer top, const std::vector<std::vector<Span>>& rows);
  void AppendBand(Integer top, Integer bottom, std::vector<Span>&& spans);

  std::vector<Band> bands_;
};
