// The small value types of the Windows API and of the platform's Types unit:
// points, sizes, rectangles, handles and message parameters. Qt-free.
//
// Rectangles follow the Windows convention: Right and Bottom are excluded, so
// Width = Right - Left and a rectangle with Right <= Left is empty.
#pragma once

#include <cstdint>

#include "platform/Types.h"

struct TPoint {
  Integer X = 0;
  Integer Y = 0;
  constexpr TPoint() = default;
  constexpr TPoint(Integer x, Integer y) : X(x), Y(y) {}
  constexpr bool operator==(const TPoint&) const = default;
};

struct TSize {
  Integer cx = 0;
  Integer cy = 0;
  constexpr TSize() = default;
  constexpr TSize(Integer w, Integer h) : cx(w), cy(h) {}
  constexpr bool operator==(const TSize&) const = default;
};

struct TRect {
  Integer Left = 0;
  Integer Top = 0;
  Integer Right = 0;
  Integer Bottom = 0;
  constexpr TRect() = default;
  constexpr TRect(Integer l, Integer t, Integer r, Integer b) : Left(l), Top(t), Right(r), Bottom(b) {}
  constexpr TRect(TPoint tl, TPoint br) : Left(tl.X), Top(tl.Y), Right(br.X), Bottom(br.Y) {}
  constexpr Integer Width() const { return Right - Left; }
  constexpr Integer Height() const { return Bottom - Top; }
  constexpr TPoint TopLeft() const { return {Left, Top}; }
  constexpr TPoint BottomRight() const { return {Right, Bottom}; }
  constexpr bool operator==(const TRect&) const = default;
};

// The platform's constructors of these values.
constexpr TPoint Point(Integer x, Integer y) { return {x, y}; }
constexpr TRect Rect(Integer l, Integer t, Integer r, Integer b) { return {l, t, r, b}; }
// A rectangle from its origin and its size.
constexpr TRect Bounds(Integer l, Integer t, Integer w, Integer h) { return {l, t, l + w, t + h}; }

// Windows scalar types.
using BOOL = Integer;
using UINT = Cardinal;
using DWORD = Cardinal;
using WPARAM = std::intptr_t;   // wide enough to carry an object pointer (posted messages)
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = Cardinal;

// Handles. Each is an opaque pointer checked against a live-handle set by the
// calls that take it (a stale or foreign handle is refused, never followed).
// A window handle is not an address: it is a number given to one window and
// never to another (WidgetSet.h), so a window made where a freed one stood
// does not answer to the freed one's handle.
struct HWND__;     // never defined: a window's number
class TCanvas;
class TBrush;
struct TRegionObject;
struct TCursorObject;
using HWND = HWND__*;
using HDC = TCanvas*;
using HBRUSH = TBrush*;
using HRGN = TRegionObject*;
using HCURSOR = TCursorObject*;

// A window scroll bar's state (SCROLLINFO).
struct TScrollInfo {
  Cardinal fMask = 0;
  Integer nMin = 0, nMax = 0;
  Cardinal nPage = 0;
  Integer nPos = 0, nTrackPos = 0;
};
enum : Cardinal { SIF_RANGE = 0x1, SIF_PAGE = 0x2, SIF_POS = 0x4, SIF_DISABLENOSCROLL = 0x8, SIF_TRACKPOS = 0x10, SIF_ALL = 0x17 };

// Packs and unpacks the word pairs of message parameters.
constexpr Word LoWord(Cardinal v) { return static_cast<Word>(v & 0xFFFF); }
constexpr Word HiWord(Cardinal v) { return static_cast<Word>((v >> 16) & 0xFFFF); }
constexpr Cardinal MakeLong(Word lo, Word hi) { return Cardinal(lo) | (Cardinal(hi) << 16); }
constexpr LPARAM MakeLParam(Integer lo, Integer hi) {
  return static_cast<LPARAM>(static_cast<std::int32_t>(MakeLong(static_cast<Word>(lo), static_cast<Word>(hi))));
}
// The signed coordinates of a mouse message (GET_X_LPARAM / GET_Y_LPARAM).
constexpr Integer GetXLParam(LPARAM l) { return static_cast<SmallInt>(LoWord(static_cast<Cardinal>(l))); }
constexpr Integer GetYLParam(LPARAM l) { return static_cast<SmallInt>(HiWord(static_cast<Cardinal>(l))); }
constexpr TPoint PointFromLParam(LPARAM l) { return {GetXLParam(l), GetYLParam(l)}; }

// a * b / c rounded half away from zero, on a 64-bit product; -1 when c is 0
// or the result does not fit in 32 bits.
Integer MulDiv(Integer a, Integer b, Integer c);
