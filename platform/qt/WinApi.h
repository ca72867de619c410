// The Windows API calls the interface code makes, in alphabetical order,
// with Windows results. Qt-free.
//
// Two halves: the rectangle, number, colour and region calls are pure (no
// display needed, tested as tables); the calls on windows and device contexts
// act through the widget layer and return the Windows-style failure (0,
// false, ERROR) for a null or stale handle.
#pragma once

#include <functional>
#include <string>

#include "platform/Colors.h"
#include "platform/WinTypes.h"
#include "platform/qt/RegionData.h"

// CombineRgn modes and results.
constexpr Integer RGN_AND = 1;
constexpr Integer RGN_OR = 2;
constexpr Integer RGN_XOR = 3;
constexpr Integer RGN_DIFF = 4;
constexpr Integer RGN_COPY = 5;
constexpr Integer ERROR_REGION = 0;  // Windows' ERROR
constexpr Integer NULLREGION = 1;
constexpr Integer SIMPLEREGION = 2;
constexpr Integer COMPLEXREGION = 3;

// DrawText flags.
constexpr Cardinal DT_TOP = 0x0;
constexpr Cardinal DT_LEFT = 0x0;
constexpr Cardinal DT_CENTER = 0x1;
constexpr Cardinal DT_RIGHT = 0x2;
constexpr Cardinal DT_VCENTER = 0x4;
constexpr Cardinal DT_BOTTOM = 0x8;
constexpr Cardinal DT_WORDBREAK = 0x10;
constexpr Cardinal DT_SINGLELINE = 0x20;
constexpr Cardinal DT_EXPANDTABS = 0x40;
constexpr Cardinal DT_TABSTOP = 0x80;
constexpr Cardinal DT_NOCLIP = 0x100;
constexpr Cardinal DT_EXTERNALLEADING = 0x200;
constexpr Cardinal DT_CALCRECT = 0x400;
constexpr Cardinal DT_NOPREFIX = 0x800;
constexpr Cardinal DT_INTERNAL = 0x1000;
constexpr Cardinal DT_EDITCONTROL = 0x2000;
constexpr Cardinal DT_PATH_ELLIPSIS = 0x4000;
constexpr Cardinal DT_END_ELLIPSIS = 0x8000;
constexpr Cardinal DT_MODIFYSTRING = 0x10000;
constexpr Cardinal DT_RTLREADING = 0x20000;
constexpr Cardinal DT_WORD_ELLIPSIS = 0x40000;
constexpr Cardinal DT_HIDEPREFIX = 0x100000;

// GetSystemMetrics indexes the program uses.
constexpr Integer SM_CXSCREEN = 0;
constexpr Integer SM_CYSCREEN = 1;
constexpr Integer SM_CXVSCROLL = 2;
constexpr Integer SM_CYHSCROLL = 3;
constexpr Integer SM_CYCAPTION = 4;
constexpr Integer SM_CXBORDER = 5;
constexpr Integer SM_CYBORDER = 6;
constexpr Integer SM_CXDLGFRAME = 7;
constexpr Integer SM_CYDLGFRAME = 8;
constexpr Integer SM_CYVTHUMB = 9;
constexpr Integer SM_CXHTHUMB = 10;
constexpr Integer SM_CXICON = 11;
constexpr Integer SM_CYICON = 12;
constexpr Integer SM_CXCURSOR = 13;
constexpr Integer SM_CYCURSOR = 14;
constexpr Integer SM_CYMENU = 15;
constexpr Integer SM_CXFULLSCREEN = 16;
constexpr Integer SM_CYFULLSCREEN = 17;
constexpr Integer SM_CYVSCROLL = 20;
constexpr Integer SM_CXHSCROLL = 21;
constexpr Integer SM_CXFRAME = 32;
constexpr Integer SM_CYFRAME = 33;
constexpr Integer SM_CXDOUBLECLK = 36;
constexpr Integer SM_CYDOUBLECLK = 37;
constexpr Integer SM_CXEDGE = 45;
constexpr Integer SM_CYEDGE = 46;
constexpr Integer SM_CYSMCAPTION = 51;
constexpr Integer SM_CXDRAG = 68;
constexpr Integer SM_CYDRAG = 69;
constexpr Integer SM_CXMENUCHECK = 71;
constexpr Integer SM_CYMENUCHECK = 72;
constexpr Integer SM_CXVIRTUALSCREEN = 78;
constexpr Integer SM_CYVIRTUALSCREEN = 79;
constexpr Integer SM_CMONITORS = 80;

// --- pure half -------------------------------------------------------------

// The region behind a handle, or nullptr for a null, deleted or foreign one.
const TRegionData* RegionDataOf(HRGN rgn);
// A new region handle holding `data` (for the layer's own constructions).
HRGN CreateRegionFrom(TRegionData data);

Integer CombineRgn(HRGN dest, HRGN src1, HRGN src2, Integer mode);
bool CopyRect(TRect& dest, const TRect& src);
HRGN CreateEllipticRgn(Integer l, Integer t, Integer r, Integer b);
HRGN CreateEllipticRgnIndirect(const TRect& r);
HRGN CreatePolygonRgn(const TPoint* points, Integer count, Integer fillMode);
HRGN CreateRectRgn(Integer l, Integer t, Integer r, Integer b);
HRGN CreateRectRgnIndirect(const TRect& r);
HRGN CreateRoundRectRgn(Integer l, Integer t, Integer r, Integer b, Integer ellipseWidth, Integer ellipseHeight);
// Frees a region handle; false for a null or stale one.
bool DeleteObject(HRGN rgn);
bool EqualRect(const TRect& a, const TRect& b);
bool EqualRgn(HRGN a, HRGN b);
// Region type, and its bounding box in `box`.
Integer GetRgnBox(HRGN rgn, TRect& box);
// Milliseconds since the process started, wrapping at 2^32 like the original.
// Every delay the interface measures itself (type-ahead, hold times) reads
// this one clock; tests put a clock they advance in its place.
Cardinal GetTickCount();
// Replaces the clock GetTickCount reads (an empty function: the process clock).
void SetTickCountSource(std::function<Cardinal()> source);
bool InflateRect(TRect& r, Integer dx, Integer dy);
// Intersection in dest; false (and dest emptied) when they do not meet.
bool IntersectRect(TRect& dest, const TRect& a, const TRect& b);
bool IsRectEmpty(const TRect& r);
bool OffsetRect(TRect& r, Integer dx, Integer dy);
Integer OffsetRgn(HRGN rgn, Integer dx, Integer dy);
bool PtInRect(const TRect& r, const TPoint& p);
bool PtInRegion(HRGN rgn, Integer x, Integer y);
bool RectInRegion(HRGN rgn, const TRect& r);
bool SetRect(TRect& r, Integer l, Integer t, Integer rr, Integer b);
bool SetRectEmpty(TRect& r);
bool SetRectRgn(HRGN rgn, Integer l, Integer t, Integer r, Integer b);
// dest = a minus b when b covers a whole side of a; otherwise a.
bool SubtractRect(TRect& dest, const TRect& a, const TRect& b);
// Smallest rectangle holding both (an empty one does not count).
bool UnionRect(TRect& dest, const TRect& a, const TRect& b);

// --- window and device-context half --------------------------------------------
// Windows are the handles of window controls (TWinControl::Handle), device
// contexts are canvases (TCanvas::Handle), brushes TBrush::Handle.

constexpr Integer TRANSPARENT = 1;
constexpr Integer OPAQUE = 2;
enum : Cardinal {
  SWP_NOSIZE = 0x1, SWP_NOMOVE = 0x2, SWP_NOZORDER = 0x4, SWP_NOREDRAW = 0x8, SWP_NOACTIVATE = 0x10,
  SWP_FRAMECHANGED = 0x20, SWP_SHOWWINDOW = 0x40, SWP_HIDEWINDOW = 0x80,
};
// Special "insert after" values of SetWindowPos.
inline const HWND HWND_TOP = nullptr;
inline const HWND HWND_BOTTOM = reinterpret_cast<HWND>(std::intptr_t(1));
inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(std::intptr_t(-1));
inline const HWND HWND_NOTOPMOST = reinterpret_cast<HWND>(std::intptr_t(-2));
enum : Integer {
  SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_MAXIMIZE = 3, SW_SHOWNOACTIVATE = 4, SW_SHOW = 5,
  SW_MINIMIZE = 6, SW_SHOWNA = 8, SW_RESTORE = 9,
};

// GradientFill's vertices (colour channels in 16 bits, the high byte used)
// and rectangle meshes; the triangle mode is not offered.
struct TRIVERTEX {
  Integer x = 0, y = 0;
  Word Red = 0, Green = 0, Blue = 0, Alpha = 0;
};
struct GRADIENT_RECT {
  Cardinal UpperLeft = 0, LowerRight = 0;
};
constexpr Cardinal GRADIENT_FILL_RECT_H = 0, GRADIENT_FILL_RECT_V = 1;
// AlphaBlend: a constant alpha, and with AC_SRC_ALPHA the source's own
// (premultiplied) alpha too.
struct BLENDFUNCTION {
  Byte BlendOp = 0, BlendFlags = 0, SourceConstantAlpha = 255, AlphaFormat = 0;
};
constexpr Byte AC_SRC_OVER = 0, AC_SRC_ALPHA = 1;

bool AlphaBlend(HDC dest, Integer x, Integer y, Integer w, Integer h, HDC src, Integer sx, Integer sy, Integer sw,
                Integer sh, BLENDFUNCTION blend);
bool Arc(HDC dc, Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3, Integer x4, Integer y4);
bool Chord(HDC dc, Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3, Integer x4, Integer y4);
bool ClientToScreen(HWND wnd, TPoint& p);
Integer DrawText(HDC dc, const std::string& text, Integer count, TRect& r, Cardinal flags);
bool DrawFocusRect(HDC dc, const TRect& r);
bool EnableWindow(HWND wnd, bool enable);
Integer ExcludeClipRect(HDC dc, Integer l, Integer t, Integer r, Integer b);
bool FillRgn(HDC dc, HRGN rgn, HBRUSH brush);
// Each mesh rectangle goes from the colour of its UpperLeft vertex to that of
// its LowerRight one; false for a bad vertex index or mode.
bool GradientFill(HDC dc, const TRIVERTEX* vertices, Cardinal nVertex, const GRADIENT_RECT* mesh, Cardinal nMesh,
                  Cardinal mode);
bool FrameRgn(HDC dc, HRGN rgn, HBRUSH brush, Integer w, Integer h);
// The state of a key or mouse button now: the high bit (negative) when down.
SmallInt GetAsyncKeyState(Integer vk);
HWND GetCapture();
bool GetClientRect(HWND wnd, TRect& r);
bool GetCursorPos(TPoint& p);
HWND GetFocus();
SmallInt GetKeyState(Integer vk);
// Fixed metrics of the Windows 7 look, so that layouts computed from them
// come out as the original's; the screen size from the display.
Integer GetSystemMetrics(Integer index);
// 6.1 (Windows 7): the modern paths of version tests are taken.
Cardinal GetVersion();
// SystemParametersInfo for the menu and tooltip animation settings (on when
// the program starts, as the system's are): GET writes a bool into *pv, SET
// reads the new value from pv itself (nullptr off, anything else on), as
// Windows passes it. Other actions answer false.
constexpr Cardinal SPI_GETMENUANIMATION = 0x1002, SPI_SETMENUANIMATION = 0x1003;
constexpr Cardinal SPI_GETTOOLTIPANIMATION = 0x1016, SPI_SETTOOLTIPANIMATION = 0x1017;
bool SystemParametersInfo(Cardinal action, Cardinal param, void* pv, Cardinal winIni);
Integer GetWindowRgn(HWND wnd, HRGN rgn);
bool GetWindowRect(HWND wnd, TRect& r);
Integer IntersectClipRect(HDC dc, Integer l, Integer t, Integer r, Integer b);
bool InvalidateRect(HWND wnd, const TRect* r, bool erase);
bool InvertRect(HDC dc, const TRect& r);
bool IsWindow(HWND wnd);
bool IsWindowEnabled(HWND wnd);
bool IsWindowVisible(HWND wnd);
bool MessageBeep(Cardinal type);
bool Pie(HDC dc, Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3, Integer x4, Integer y4);
bool PostMessage(HWND wnd, Cardinal msg, WPARAM w, LPARAM l);
bool ReleaseCapture();
bool RestoreDC(HDC dc, Integer saved);
Integer SaveDC(HDC dc);
bool ScreenToClient(HWND wnd, TPoint& p);
Integer SelectClipRgn(HDC dc, HRGN rgn);
LRESULT SendMessage(HWND wnd, Cardinal msg, WPARAM w, LPARAM l);
COLORREF SetBkColor(HDC dc, COLORREF c);
Integer SetBkMode(HDC dc, Integer mode);
HWND SetCapture(HWND wnd);
bool SetCursorPos(Integer x, Integer y);
HWND SetFocus(HWND wnd);
COLORREF SetTextColor(HDC dc, COLORREF c);
bool SetViewportOrgEx(HDC dc, Integer x, Integer y, TPoint* old);
// Moves, sizes, restacks (HWND_TOPMOST keeps a form above the others) and,
// with SWP_FRAMECHANGED, lays the window out again after its non-client
// area changed.
bool SetWindowPos(HWND wnd, HWND insertAfter, Integer x, Integer y, Integer cx, Integer cy, Cardinal flags);
// The window takes the region (and deletes it later); nullptr removes it.
bool SetWindowRgn(HWND wnd, HRGN rgn, bool redraw);
bool ShowWindow(HWND wnd, Integer cmd);
void Sleep(Cardinal ms);
bool UpdateWindow(HWND wnd);
HWND WindowFromPoint(const TPoint& p);

// Window scroll bars (SB_HORZ, SB_VERT of a window).
bool GetScrollInfo(HWND wnd, Integer bar, TScrollInfo& info);
Integer GetScrollPos(HWND wnd, Integer bar);
bool GetScrollRange(HWND wnd, Integer bar, Integer& min, Integer& max);
Integer SetScrollInfo(HWND wnd, Integer bar, const TScrollInfo& info, bool redraw);
Integer SetScrollPos(HWND wnd, Integer bar, Integer pos, bool redraw);
bool SetScrollRange(HWND wnd, Integer bar, Integer min, Integer max, bool redraw);
bool ShowScrollBar(HWND wnd, Integer bar, bool show);
