// The pure half of WinApi.h: rectangles, numbers and region handles.
#include <algorithm>
#include <chrono>
#include <mutex>
#include <unordered_set>

#include "platform/qt/WinApi.h"

// Keeps regions behind opaque handles and does rectangle arithmetic and a millisecond clock, with
// no display involved. A handle is the address of a heap object listed in one shared table:
// creation enters it, deletion removes it, and the region calls look it up there before touching
// its data, so a null or stale handle yields a failure result. Region shapes are computed by
// TRegionData; the calls here store the outcome and classify it. The rectangle calls use no shared
// state and write their result through a reference.
struct TRegionObject {
  TRegionData Data;
};

namespace {

// Live region handles: a call given anything else is refused.
struct RegionTable {
  // Guards the set alone. Region data is read and written after the lock is released, so one
  // region must not be changed or deleted on one thread while another uses it.
  std::mutex Lock;
  std::unordered_set<TRegionObject*> Live;
};
RegionTable& Regions() {
  static RegionTable* t = new RegionTable;  // never destroyed: handles may outlive statics
  return *t;
}

// Compares the handle by address and never dereferences it, which is why a pointer to freed memory
// can be passed in.
TRegionObject* Valid(HRGN rgn) {
  if (!rgn) return nullptr;
  RegionTable& t = Regions();
  std::lock_guard<std::mutex> g(t.Lock);
  return t.Live.count(rgn) ? rgn : nullptr;
}

// Simple means one band with one span. A 10 by 10 square with columns 4 to 6 cut out is still one
// band, but its two spans make it complex.
Integer TypeOf(const TRegionData& d) {
  if (d.IsEmpty()) return NULLREGION;
  return d.Bands().size() == 1 && d.Bands()[0].Spans.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace

// The pointer leads into the live object, not to a copy: later changes to the region show through
// it, and it dangles after DeleteObject.
const TRegionData* RegionDataOf(HRGN rgn) {
  TRegionObject* o = Valid(rgn);
  return o ? &o->Data : nullptr;
}

HRGN CreateRegionFrom(TRegionData data) {
  auto* o = new TRegionObject{std::move(data)};
  RegionTable& t = Regions();
  std::lock_guard<std::mutex> g(t.Lock);
  t.Live.insert(o);
  return o;
}

bool DeleteObject(HRGN rgn) {
  if (!rgn) return false;
  RegionTable& t = Regions();
  {
    std::lock_guard<std::mutex> g(t.Lock);
    // Erasing under the lock decides who frees the object: a second delete of the same handle
    // finds nothing and returns false.
    if (!t.Live.erase(rgn)) return false;
  }
  delete rgn;
  return true;
}

// The destination must already be a live region; it may also be one of the sources, since the
// result is computed before it is assigned. On an error it keeps its old shape.
Integer CombineRgn(HRGN dest, HRGN src1, HRGN src2, Integer mode) {
  TRegionObject* d = Valid(dest);
  TRegionObject* a = Valid(src1);
  if (!d || !a) return ERROR_REGION;
  // Handled before src2 is looked up, because a copy ignores it and callers may pass null there.
  if (mode == RGN_COPY) {
    d->Data = a->Data;
    return TypeOf(d->Data);
  }
  TRegionObject* b = Valid(src2);
  if (!b) return ERROR_REGION;
  switch (mode) {
    case RGN_AND: d->Data = a->Data.Intersected(b->Data); break;
    case RGN_OR: d->Data = a->Data.United(b->Data); break;
    case RGN_XOR: d->Data = a->Data.Xored(b->Data); break;
    case RGN_DIFF: d->Data = a->Data.Subtracted(b->Data); break;
    default: return ERROR_REGION;
  }
  return TypeOf(d->Data);
}

HRGN CreateEllipticRgn(Integer l, Integer t, Integer r, Integer b) {
  return CreateRegionFrom(TRegionData::FromEllipse({l, t, r, b}));
}
HRGN CreateEllipticRgnIndirect(const TRect& r) { return CreateEllipticRgn(r.Left, r.Top, r.Right, r.Bottom); }
HRGN CreatePolygonRgn(const TPoint* points, Integer count, Integer fillMode) {
  if (!points || count < 2) return nullptr;
  return CreateRegionFrom(TRegionData::FromPolygon(points, count, fillMode));
}
HRGN CreateRectRgn(Integer l, Integer t, Integer r, Integer b) {
  return CreateRegionFrom(TRegionData::FromRect({l, t, r, b}));
}
HRGN CreateRectRgnIndirect(const TRect& r) { return CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom); }
HRGN CreateRoundRectRgn(Integer l, Integer t, Integer r, Integer b, Integer ew, Integer eh) {
  return CreateRegionFrom(TRegionData::FromRoundRect({l, t, r, b}, ew, eh));
}

bool EqualRgn(HRGN a, HRGN b) {
  const TRegionData* x = RegionDataOf(a);
  const TRegionData* y = RegionDataOf(b);
  return x && y && *x == *y;
}

Integer GetRgnBox(HRGN rgn, TRect& box) {
  const TRegionData* d = RegionDataOf(rgn);
  if (!d) return ERROR_REGION;
  box = d->Bounds();
  return TypeOf(*d);
}

Integer OffsetRgn(HRGN rgn, Integer dx, Integer dy) {
  TRegionObject* o = Valid(rgn);
  if (!o) return ERROR_REGION;
  o->Data = o->Data.Translated(dx, dy);
  return TypeOf(o->Data);
}

bool PtInRegion(HRGN rgn, Integer x, Integer y) {
  const TRegionData* d = RegionDataOf(rgn);
  return d && d->Contains(x, y);
}

bool RectInRegion(HRGN rgn, const TRect& r) {
  const TRegionData* d = RegionDataOf(rgn);
  if (!d) return false;
  // Puts swapped corners in order first, so {10, 10, 0, 0} is tested as {0, 0, 10, 10}.
  TRect n{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
          std::max(r.Top, r.Bottom)};
  return d->Intersects(n);
}

bool SetRectRgn(HRGN rgn, Integer l, Integer t, Integer r, Integer b) {
  TRegionObject* o = Valid(rgn);
  if (!o) return false;
  o->Data = TRegionData::FromRect({l, t, r, b});
  return true;
}

// --- rectangles and numbers --------------------------------------------------

bool CopyRect(TRect& dest, const TRect& src) {
  dest = src;
  return true;
}

bool EqualRect(const TRect& a, const TRect& b) { return a == b; }

// Negative amounts shrink and nothing is clamped: {0, 0, 4, 4} by -3 becomes {3, 3, 1, 1}, which
// IsRectEmpty reports as empty.
bool InflateRect(TRect& r, Integer dx, Integer dy) {
  r.Left -= dx;
  r.Right += dx;
  r.Top -= dy;
  r.Bottom += dy;
  return true;
}

bool IsRectEmpty(const TRect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

bool IntersectRect(TRect& dest, const TRect& a, const TRect& b) {
  // Built in a local so that dest may be a or b. Rectangles that only share an edge do not meet:
  // right edge 10 against left edge 10 gives zero width.
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  if (IsRectEmpty(a) || IsRectEmpty(b) || IsRectEmpty(r)) {
    dest = {};
    return false;
  }
  dest = r;
  return true;
}

bool UnionRect(TRect& dest, const TRect& a, const TRect& b) {
  bool ea = IsRectEmpty(a), eb = IsRectEmpty(b);
  if (ea && eb) {
    dest = {};
    return false;
  }
  if (ea) {
    dest = b;
  } else if (eb) {
    dest = a;
  } else {
    dest = {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
  }
  return true;
}

// With a = {0, 0, 10, 10}, cutting {0, 0, 10, 4} leaves {0, 4, 10, 10}, while the middle strip {0,
// 3, 10, 6} leaves a unchanged. If b covers a, the top moves down to the bottom and the empty
// result returns false.
bool SubtractRect(TRect& dest, const TRect& a, const TRect& b) {
  TRect r = a;
  TRect inter;
  if (IsRectEmpty(a)) {
    dest = {};
    return false;
  }
  if (IntersectRect(inter, a, b)) {
    // Only a cut that takes a whole side off leaves a rectangle.
    if (inter.Left == a.Left && inter.Right == a.Right) {
      if (inter.Top == a.Top)
        r.Top = inter.Bottom;
      else if (inter.Bottom == a.Bottom)
        r.Bottom = inter.Top;
    } else if (inter.Top == a.Top && inter.Bottom == a.Bottom) {
      if (inter.Left == a.Left)
        r.Left = inter.Right;
      else if (inter.Right == a.Right)
        r.Right = inter.Left;
    }
  }
  dest = r;
  if (IsRectEmpty(r)) {
    dest = {};
    return false;
  }
  return true;
}

bool OffsetRect(TRect& r, Integer dx, Integer dy) {
  r.Left += dx;
  r.Right += dx;
  r.Top += dy;
  r.Bottom += dy;
  return true;
}

bool PtInRect(const TRect& r, const TPoint& p) {
  // Right and bottom are exclusive: {0, 0, 10, 10} holds (9, 9) but not (10, 10).
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

bool SetRect(TRect& r, Integer l, Integer t, Integer rr, Integer b) {
  r = {l, t, rr, b};
  return true;
}

bool SetRectEmpty(TRect& r) {
  r = {};
  return true;
}

namespace {
std::function<Cardinal()>& TickCountSource() {
  static auto* source = new std::function<Cardinal()>;  // never destroyed: read until the end
  return *source;
}
}  // namespace

void SetTickCountSource(std::function<Cardinal()> source) { TickCountSource() = std::move(source); }

Cardinal GetTickCount() {
  if (const auto& source = TickCountSource()) return source();
  // Set once, by the first call that finds no replacement source; later calls count from there.
  // The steady clock keeps changes of the system time out of the result.
  static const auto start = std::chrono::steady_clock::now();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  // Narrowing drops the high bits, so the count returns to 0 after 4294967295. Unsigned
  // subtraction still gives the right delay across the wrap: 5 - 4294967290 is 11.
  return static_cast<Cardinal>(static_cast<UInt64>(ms.count()));
}
