/*
 * Builds pixel regions from shapes and combines them by sweeping over sorted edges. Each shape is
 * reduced to rows of spans, which FromRows hands to AppendBand one scanline at a time; a rectangle
 * goes there directly as one band. Combine cuts two regions into horizontal strips, lets
 * CombineSpans work out each strip and appends the result the same way. AppendBand is thus where
 * equal neighbouring rows merge, and it relies on being called from top to bottom. The queries and
 * the comparison depend on the sorted, merged form this produces.
 */
#include "platform/qt/RegionData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using Span = TRegionData::Span;

// Floor and ceiling of a / b for b > 0, exact on 64-bit integers.
Int64 FloorDiv(Int64 a, Int64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// Integer division truncates toward zero, so negative values need their own path: FloorDiv(-7, 2)
// is -(8 / 2) = -4, hence CeilDiv(7, 2) is 4.
Int64 CeilDiv(Int64 a, Int64 b) { return -FloorDiv(-a, b); }

// Combines two sorted span lists with a Boolean operation.
template <typename OpFn>
std::vector<Span> CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b, OpFn op) {
  // Every edge of either list becomes a cut. Between two neighbouring cuts membership cannot
  // change, so op is asked once per piece. For [0, 10) and [5, 15) the cuts are 0, 5, 10 and 15,
  // and a subtraction keeps just [0, 5).
  std::vector<Integer> xs;
  xs.reserve(2 * (a.size() + b.size()));
  for (const Span& s : a) { xs.push_back(s.Left); xs.push_back(s.Right); }
  for (const Span& s : b) { xs.push_back(s.Left); xs.push_back(s.Right); }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::vector<Span> out;
  std::size_t ia = 0, ib = 0;
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    Integer x = xs[i];
    while (ia < a.size() && a[ia].Right <= x) ++ia;
    while (ib < b.size() && b[ib].Right <= x) ++ib;
    // Spans ending at or before x were skipped above, so the current span covers the whole piece
    // as soon as it starts at or before x.
    bool inA = ia < a.size() && a[ia].Left <= x;
    bool inB = ib < b.size() && b[ib].Left <= x;
    if (!op(inA, inB)) continue;
    // Kept pieces that touch are joined, because spans of a band may not touch: the union of [0,
    // 10) and [5, 15) comes out as one span [0, 15).
    if (!out.empty() && out.back().Right == x)
      out.back().Right = xs[i + 1];
    else
      out.push_back({x, xs[i + 1]});
  }
  return out;
}

// The spans of the band covering scanline y, or nullptr.
const std::vector<Span>* SpansAt(const std::vector<TRegionData::Band>& bands, std::size_t& hint, Integer y) {
  while (hint < bands.size() && bands[hint].Bottom <= y) ++hint;
  // hint moves forward and not back, so a caller must ask for ascending y with the same hint. A y
  // in the gap between two bands gives nullptr.
  if (hint < bands.size() && bands[hint].Top <= y) return &bands[hint].Spans;
  return nullptr;
}

}  // namespace

// Takes bands in ascending order. Empty rows and zero heights add nothing, and a band with the
// same spans as the one it touches above merely lengthens it: three equal rows from 0 become one
// band from 0 to 3.
void TRegionData::AppendBand(Integer top, Integer bottom, std::vector<Span>&& spans) {
  if (spans.empty() || top >= bottom) return;
  if (!bands_.empty() && bands_.back().Bottom == top && bands_.back().Spans == spans) {
    bands_.back().Bottom = bottom;
    return;
  }
  bands_.push_back({top, bottom, std::move(spans)});
}

TRegionData TRegionData::FromRect(const TRect& r) {
  TRegionData d;
  // Corners may be given in either order; a rectangle without width or height gives an empty
  // region.
  Integer l = std::min(r.Left, r.Right), ri = std::max(r.Left, r.Right);
  Integer t = std::min(r.Top, r.Bottom), b = std::max(r.Top, r.Bottom);
  if (l < ri && t < b) d.AppendBand(t, b, {{l, ri}});
  return d;
}

TRegionData TRegionData::FromRows(Integer top, const std::vector<std::vector<Span>>& rows) {
  TRegionData d;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::vector<Span> s = rows[i];
    d.AppendBand(top + Integer(i), top + Integer(i) + 1, std::move(s));
  }
  return d;
}

TRegionData TRegionData::FromRoundRect(const TRect& r, Integer ew, Integer eh) {
  Integer left = std::min(r.Left, r.Right), right = std::max(r.Left, r.Right);
  Integer top = std::min(r.Top, r.Bottom), bottom = std::max(r.Top, r.Bottom);
  // GDI leaves out one more pixel at the right and the bottom of round shapes.
  --right;
  --bottom;
  // The corner ellipse cannot exceed the shape. Below 2 pixels in either direction there is no
  // curve to draw, and the trimmed rectangle is used.
  ew = std::min(right - left, std::abs(ew));
  eh = std::min(bottom - top, std::abs(eh));
  if (ew < 2 || eh < 2) return FromRect({left, top, right, bottom});

  // Inset of each row of the corner ellipse (ew x eh pixels): the row keeps
  // the pixels whose centre lies within the ellipse's width measured at the
  // row's edge nearest the ellipse's centre.
  const double a = ew / 2.0, b = eh / 2.0;
  // For a 10 x 10 ellipse, row 0 has dy = 4 and half width 3, so its inset is ceil(1.5) = 2; row 1
  // has dy = 3, half width 4 and inset 1; row 2 has none. The 1e-9 keeps a rounding error from
  // pushing an exact result up to the next pixel.
  auto inset = [&](Integer k) {
    double dy = std::max(0.0, std::fabs(k + 0.5 - b) - 0.5);
    double hw = a * std::sqrt(std::max(0.0, 1.0 - (dy / b) * (dy / b)));
    Integer in = static_cast<Integer>(std::ceil(a - hw - 0.5 - 1e-9));
    return std::max(0, in);
  };
  std::vector<std::vector<Span>> rows;
  rows.reserve(bottom - top);
  for (Integer y = top; y < bottom; ++y) {
    // Both count rows within the corner ellipse, from its top and so that the shape's last row is
    // eh - 1. Rows between the two halves keep an inset of 0, which gives the straight sides.
    Integer kTop = y - top, kBottom = eh - (bottom - y);
    Integer in = 0;
    if (kTop < eh / 2)
      in = inset(kTop);
    else if (kBottom > eh / 2)
      in = inset(kBottom);
    if (left + in < right - in)
      rows.push_back({{left + in, right - in}});
    else
      rows.push_back({});
  }
  return FromRows(top, rows);
}

TRegionData TRegionData::FromEllipse(const TRect& r) {
  // With diameters as large as the shape, the corners meet and no straight side is left.
  // FromRoundRect takes absolute values and trims them, so swapped corners work too.
  return FromRoundRect(r, r.Right - r.Left, r.Bottom - r.Top);
}

TRegionData TRegionData::FromPolygon(const TPoint* pts, Integer count, Integer fillMode) {
  TRegionData d;
  if (!pts || count < 3) return d;
  Integer minY = pts[0].Y, maxY = pts[0].Y;
  for (Integer i = 1; i < count; ++i) {
    minY = std::min(minY, pts[i].Y);
    maxY = std::max(maxY, pts[i].Y);
  }
  struct Crossing {
    Integer X;
    Integer Dir;
  };
  std::vector<Crossing> xs;
  std::vector<std::vector<Span>> rows;
  rows.reserve(maxY - minY);
  for (Integer y = minY; y < maxY; ++y) {
    xs.clear();
    for (Integer i = 0; i < count; ++i) {
      // The modulo closes the polygon with an edge from the last point to the first.
      TPoint p0 = pts[i], p1 = pts[(i + 1) % count];
      if (p0.Y == p1.Y) continue;  // horizontal edges bound no span
      // The direction is noted before the swap, which puts the upper end in p0 so that dy below is
      // positive, as CeilDiv requires.
      Integer dir = p1.Y > p0.Y ? 1 : -1;
      if (dir < 0) std::swap(p0, p1);
      // A vertex where one edge ends and the next continues downward is thus counted once, and
      // each scanline gets an even number of crossings.
      if (y < p0.Y || y >= p1.Y) continue;  // top end in, bottom end out
      // First pixel whose centre is right of the edge: ceil(xe - 0.5).
      Int64 dy = p1.Y - p0.Y, dx = p1.X - p0.X;
      // Everything is doubled to keep the half pixel in integers. The edge from (0, 0) to (3, 2)
      // at y = 1 crosses at 1.5: num is 4, divided by 4, so the first pixel is 1. Being exact, it
      // gives two polygons that share an edge the same boundary.
      Int64 num = 2 * Int64(p0.X) * dy + 2 * Int64(y - p0.Y) * dx - dy;
      xs.push_back({static_cast<Integer>(CeilDiv(num, 2 * dy)), dir});
    }
    std::sort(xs.begin(), xs.end(), [](const Crossing& a, const Crossing& b) { return a.X < b.X; });
    std::vector<Span> row;
    Integer winding = 0;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
      // WINDING adds edge directions, ALTERNATE counts crossings. Inside two nested squares drawn
      // the same way round both reach 2: WINDING fills the middle, ALTERNATE leaves a hole.
      winding += fillMode == WINDING ? xs[i].Dir : 1;
      bool inside = fillMode == WINDING ? winding != 0 : (winding & 1) != 0;
      if (!inside || xs[i].X >= xs[i + 1].X) continue;
      if (!row.empty() && row.back().Right >= xs[i].X)
        row.back().Right = std::max(row.back().Right, xs[i + 1].X);
      else
        row.push_back({xs[i].X, xs[i + 1].X});
    }
    rows.push_back(std::move(row));
  }
  return FromRows(minY, rows);
}

TRect TRegionData::Bounds() const {
  if (bands_.empty()) return {};
  // Top and bottom follow from the band order, but the widest band can be anywhere, hence the
  // loop. front() and back() are valid because no band is stored without spans.
  TRect r{bands_.front().Spans.front().Left, bands_.front().Top, bands_.front().Spans.back().Right,
          bands_.back().Bottom};
  for (const Band& b : bands_) {
    r.Left = std::min(r.Left, b.Spans.front().Left);
    r.Right = std::max(r.Right, b.Spans.back().Right);
  }
  return r;
}

bool TRegionData::Contains(Integer x, Integer y) const {
  // Finds the first band that ends below y; as bands are sorted, it is the only one that can hold
  // y. The test of Top then rules out a gap.
  auto it = std::upper_bound(bands_.begin(), bands_.end(), y,
                             [](Integer v, const Band& b) { return v < b.Bottom; });
  if (it == bands_.end() || y < it->Top) return false;
  for (const Span& s : it->Spans) {
    if (x < s.Left) return false;
    if (x < s.Right) return true;
  }
  return false;
}

bool TRegionData::Intersects(const TRect& r) const {
  if (r.Left >= r.Right || r.Top >= r.Bottom) return false;
  for (const Band& b : bands_) {
    // Bands above r are skipped, and the first one starting at or below its bottom ends the
    // search, since the later ones lie lower still.
    if (b.Bottom <= r.Top) continue;
    if (b.Top >= r.Bottom) break;
    for (const Span& s : b.Spans)
      if (s.Right > r.Left && s.Left < r.Right) return true;
  }
  return false;
}

Int64 TRegionData::Area() const {
  Int64 a = 0;
  for (const Band& b : bands_)
    for (const Span& s : b.Spans) a += Int64(s.Right - s.Left) * (b.Bottom - b.Top);
  return a;
}

std::vector<TRect> TRegionData::Rects() const {
  std::vector<TRect> out;
  for (const Band& b : bands_)
    for (const Span& s : b.Spans) out.push_back({s.Left, b.Top, s.Right, b.Bottom});
  return out;
}

TRegionData TRegionData::Combine(const TRegionData& a, const TRegionData& b, Op op) {
  // The same sweep as CombineSpans, turned vertical: within a strip between two neighbouring band
  // edges, neither region changes. Squares of side 10 at (0, 0) and (5, 5) give strips 0-5, 5-10
  // and 10-15.
  std::vector<Integer> ys;
  for (const Band& x : a.bands_) { ys.push_back(x.Top); ys.push_back(x.Bottom); }
  for (const Band& x : b.bands_) { ys.push_back(x.Top); ys.push_back(x.Bottom); }
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  static const std::vector<Span> none;
  TRegionData out;
  std::size_t ha = 0, hb = 0;
  for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
    const std::vector<Span>* sa = SpansAt(a.bands_, ha, ys[i]);
    const std::vector<Span>* sb = SpansAt(b.bands_, hb, ys[i]);
    std::vector<Span> spans;
    switch (op) {
      case Op::Union: spans = CombineSpans(sa ? *sa : none, sb ? *sb : none, [](bool x, bool y) { return x || y; }); break;
      case Op::Intersect:
        // Here continue moves on to the next strip, as an intersection needs both regions and a
        // subtraction needs the first.
        if (!sa || !sb) continue;
        spans = CombineSpans(*sa, *sb, [](bool x, bool y) { return x && y; });
        break;
      case Op::Subtract:
        if (!sa) continue;
        spans = CombineSpans(*sa, sb ? *sb : none, [](bool x, bool y) { return x && !y; });
        break;
      case Op::Xor: spans = CombineSpans(sa ? *sa : none, sb ? *sb : none, [](bool x, bool y) { return x != y; }); break;
    }
    out.AppendBand(ys[i], ys[i + 1], std::move(spans));
  }
  return out;
}

TRegionData TRegionData::United(const TRegionData& o) const { return Combine(*this, o, Op::Union); }
TRegionData TRegionData::Intersected(const TRegionData& o) const { return Combine(*this, o, Op::Intersect); }
TRegionData TRegionData::Subtracted(const TRegionData& o) const { return Combine(*this, o, Op::Subtract); }
TRegionData TRegionData::Xored(const TRegionData& o) const { return Combine(*this, o, Op::Xor); }

TRegionData TRegionData::Translated(Integer dx, Integer dy) const {
  TRegionData d = *this;
  // A uniform shift preserves order, gaps and differences between bands, so nothing has to be
  // merged again.
  for (Band& b : d.bands_) {
    b.Top += dy;
    b.Bottom += dy;
    for (Span& s : b.Spans) {
      s.Left += dx;
      s.Right += dx;
    }
  }
  return d;
}

TRegionData TRegionData::Frame(Integer w, Integer h) const {
  if (IsEmpty()) return {};
  // A pixel is inner when its neighbours w to either side and h above and below are all in the
  // region. For a 10 x 10 square with w = h = 1, 64 pixels are inner and the frame keeps 36.
  TRegionData inner = Translated(-w, 0)
                          .Intersected(Translated(w, 0))
                          .Intersected(Translated(0, -h))
                          .Intersected(Translated(0, h));
  return Subtracted(inner);
}

bool TRegionData::operator==(const TRegionData& o) const {
  if (bands_.size() != o.bands_.size()) return false;
  for (std::size_t i = 0; i < bands_.size(); ++i) {
    const Band &x = bands_[i], &y = o.bands_[i];
    // Comparing band by band is enough because merging leaves one possible form for a given set of
    // pixels.
    if (x.Top != y.Top || x.Bottom != y.Bottom || x.Spans != y.Spans) return false;
  }
  return true;
}

const char* TRegionData::CheckInvariants() const {
  for (std::size_t i = 0; i < bands_.size(); ++i) {
    const Band& b = bands_[i];
    if (b.Top >= b.Bottom) return "band with no height";
    if (b.Spans.empty()) return "empty band";
    if (i > 0) {
      // Bands may touch if their spans differ, whereas spans that touch are refused below. The
      // first broken rule found is the one returned.
      if (bands_[i - 1].Bottom > b.Top) return "bands overlap or are unsorted";
      if (bands_[i - 1].Bottom == b.Top && bands_[i - 1].Spans == b.Spans) return "mergeable bands";
    }
    for (std::size_t j = 0; j < b.Spans.size(); ++j) {
      if (b.Spans[j].Left >= b.Spans[j].Right) return "empty span";
      if (j > 0 && b.Spans[j - 1].Right >= b.Spans[j].Left) return "spans touch or are unsorted";
    }
  }
  return "";
}
