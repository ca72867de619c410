// The window and device-context half of WinApi.h: each call checks its
// handle, acts through the control layer, and answers as Windows does.
#include <chrono>
#include <thread>

#include "platform/qt/Activation_p.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"

namespace {

// Two failures end in the same null: a handle HandleFromWnd does not know, and a handle whose
// owner is not a TWinControl, which the dynamic_cast catches. Callers therefore test one pointer
// before touching the control.
TWinControl* WindowOf(HWND wnd) {
  TWSHandle* h = HandleFromWnd(wnd);
  return h ? dynamic_cast<TWinControl*>(h->Control()) : nullptr;
}

// A canvas handle is valid while the canvas exists; the layer hands out only
// live canvases, so a null check is all that can be done here.
TCanvas* CanvasOf(HDC dc) { return dc; }

}  // namespace

// p is both input and output: read as client coordinates, overwritten with screen ones. On false
// it keeps the caller's value, as it does in ScreenToClient.
bool ClientToScreen(HWND wnd, TPoint& p) {
  TWinControl* w = WindowOf(wnd);
  if (!w) return false;
  p = w->ClientToScreen(p);
  return true;
}

bool ScreenToClient(HWND wnd, TPoint& p) {
  TWinControl* w = WindowOf(wnd);
  if (!w) return false;
  p = w->ScreenToClient(p);
  return true;
}

Integer DrawText(HDC dc, const std::string& text, Integer count, TRect& r, Cardinal flags) {
  TCanvas* c = CanvasOf(dc);
  if (!c) return 0;
  // A negative count means the whole string. A count past the end is cut by substr, so 100 on a
  // five-byte text draws five bytes. The count is in bytes of the std::string, not in characters.
  return c->DrawText(count < 0 ? text : text.substr(0, std::size_t(count)), r, flags);
}

bool DrawFocusRect(HDC dc, const TRect& r) {
  TCanvas* c = CanvasOf(dc);
  if (!c) return false;
  c->DrawFocusRect(r);
  return true;
}

bool EnableWindow(HWND wnd, bool enable) {
  TWinControl* w = WindowOf(wnd);
  if (!w) return false;
  // Read before SetEnabled, because the answer is the earlier state and not success: enabling a
  // disabled window gives true, disabling an enabled one gives false, the same as a bad handle.
  bool wasDisabled = !w->Enabled();
  w->SetEnabled(enable);
  return wasDisabled;
}

Integer ExcludeClipRect(HDC dc, Integer l, Integer t, Integer r, Integer b) {
  TCanvas* c = CanvasOf(dc);
  if (!c) return ERROR_REGION;
  c->ExcludeClipRect({l, t, r, b});
  return COMPLEXREGION;
}

Integer IntersectClipRect(HDC dc, Integer l, Integer t, Integer r, Integer b) {
  TCanvas* c = CanvasOf(dc);
  if (!c) return ERROR_REGION;
  c->IntersectClipRect({l, t, r, b});
  // The clip box is read after the intersection, so the answer describes the result. A clip
  // covering 0 to 10 cut with a rectangle covering 20 to 30 leaves nothing and gives NULLREGION.
  return IsRectEmpty(c->ClipRect()) ? NULLREGION : SIMPLEREGION;
}

Integer SelectClipRgn(HDC dc, HRGN rgn) {
  TCanvas* c = CanvasOf(dc);
  if (!c) return ERROR_REGION;
  const TRegionData* d = RegionDataOf(rgn);
  // A null rgn is a valid request to drop the clip region, while a non-null one without region
  // data is an error. Without this test both would reach SelectClipRegion as a null d, and a bad
  // handle would silently remove the clip.
  if (rgn && !d) return ERROR_REGION;
  c->SelectClipRegion(d);
  return d ? (d->IsEmpty() ? NULLREGION : COMPLEXREGION) : SIMPLEREGION;
}

bool FillRgn(HDC dc, HRGN rgn, HBRUSH brush) {
  TCanvas* c = CanvasOf(dc);
  const TRegionData* d = RegionDataOf(rgn);
  // Canvas, region and brush are all checked before anything is painted, so a false answer means
  // the canvas is untouched. The brush is reduced to its colour; its style is not passed on.
  if (!c || !d || !brush) return false;
  c->FillRegion(*d, brush->Color());
  return true;
}

bool FrameRgn(HDC dc, HRGN rgn, HBRUSH brush, Integer w, Integer h) {
  TCanvas* c = CanvasOf(dc);
  const TRegionData* d = RegionDataOf(rgn);
  if (!c || !d || !brush) return false;
  c->FrameRegion(*d, brush->Color(), w, h);
  return true;
}

bool InvertRect(HDC dc, const TRect& r) {
  TCanvas* c = CanvasOf(dc);
  if (!c) return false;
  c->InvertRect(r);
  return true;
}

// Zero is the failure answer here; any other value is the one to hand back to RestoreDC.
Integer SaveDC(HDC dc) { return dc ? dc->SaveDC() : 0; }
bool RestoreDC(HDC dc, Integer saved) { return dc && dc->RestoreDC(saved); }

bool SetViewportOrgEx(HDC dc, Integer x, Integer y, TPoint* old) {
  if (!dc) return false;
  TPoint o = dc->SetViewportOrg(x, y);
  // The caller may pass null when the earlier origin is of no interest. On failure *old is not
  // written.
  if (old) *old = o;
  return true;
}

COLORREF SetBkColor(HDC dc, COLORREF c) {
  if (!dc) return 0xFFFFFFFF;  // CLR_INVALID
  // Taken before the new colour is set. ColorToRGB turns a symbolic system colour into plain RGB,
  // which is what a caller holding a COLORREF expects to compare or restore.
  COLORREF old = COLORREF(ColorToRGB(dc->BkColor()));
  dc->SetBkColor(TColor(c));
  return old;
}

Integer SetBkMode(HDC dc, Integer mode) {
  // Zero can serve as the error answer because TRANSPARENT and OPAQUE are 1 and 2 in Windows. An
  // unknown mode is refused before the canvas changes.
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  Integer old = dc->BkOpaque() ? OPAQUE : TRANSPARENT;
  dc->SetBkOpaque(mode == OPAQUE);
  return old;
}

COLORREF SetTextColor(HDC dc, COLORREF c) {
  if (!dc) return 0xFFFFFFFF;
  COLORREF old = COLORREF(ColorToRGB(dc->Font()->Color()));
  dc->SetTextColor(TColor(c));
  return old;
}

// Answers for the three modifier keys and the three main mouse buttons, from the widget set's
// current state. Any other key code is reported as up.
SmallInt GetAsyncKeyState(Integer vk) {
  WPARAM mods = WidgetSet().KeyboardModifiers(), buttons = WidgetSet().MouseButtons();
  bool down = false;
  switch (vk) {
    case VK_SHIFT: down = mods & MK_SHIFT; break;
    case VK_CONTROL: down = mods & MK_CONTROL; break;
    case VK_MENU: down = mods & MK_ALT_FLAG; break;
    case VK_LBUTTON: down = buttons & MK_LBUTTON; break;
    case VK_RBUTTON: down = buttons & MK_RBUTTON; break;
    case VK_MBUTTON: down = buttons & MK_MBUTTON; break;
    default: break;
  }
  // -32768 is 0x8000 in a signed 16-bit value: the top bit alone is set, so both a test for a
  // negative number and a mask with 0x8000 see the key as down. The low bit stays clear in both
  // answers.
  return down ? SmallInt(-32768) : SmallInt(0);
}

// Shares the live answer above, so there is no separate state tied to the message being handled,
// and no toggle bit for keys such as Caps Lock.
SmallInt GetKeyState(Integer vk) { return GetAsyncKeyState(vk); }

HWND GetCapture() {
  // The capture may be held by a control without a window of its own; the cast then gives null. A
  // null answer does not prove that nobody holds the capture, and ReleaseCapture works on TControl
  // so that it covers that case too.
  auto* w = dynamic_cast<TWinControl*>(GetCaptureControl());
  return w && w->WSHandle() ? w->WSHandle()->Wnd() : nullptr;
}

HWND SetCapture(HWND wnd) {
  // Must be read before SetMouseCapture changes the holder. A handle without a windowed control
  // changes nothing and still returns the current holder.
  HWND old = GetCapture();
  if (TWinControl* w = WindowOf(wnd)) w->SetMouseCapture(true);
  return old;
}

bool ReleaseCapture() {
  if (TControl* c = GetCaptureControl()) c->SetMouseCapture(false);
  return true;
}

bool GetClientRect(HWND wnd, TRect& r) {
  TWinControl* w = WindowOf(wnd);
  if (!w) return false;
  r = w->ClientRect();
  return true;
}

bool GetWindowRect(HWND wnd, TRect& r) {
  TWinControl* w = WindowOf(wnd);
  if (!w) return false;
  // The window's outer rectangle on the screen.
  TPoint origin = w->ClientOrigin();
  // The client origin lies inside the frame, so the left and top insets are taken off to reach the
  // outer corner. With a client origin of (104, 122) and insets of 4 and 22, the window starts at
  // (100, 100); its full width and height are then added.
  TRect in = w->NonClientInsets();
  r = Bounds(origin.X - in.Left, origin.Y - in.Top, w->Width(), w->Height());
  return true;
}

bool GetCursorPos(TPoint& p) {
  p = WidgetSet().CursorPos();
  return true;
}

bool SetCursorPos(Integer x, Integer y) { return WidgetSet().SetCursorPos({x, y}); }

HWND GetFocus() {
  TCustomForm* f = Screen->ActiveForm();
  TWinControl* c = f ? f->FocusedControl() : nullptr;
  // When no control on the active form has the focus, the form itself counts as the holder. With
  // no active form c stays null, and so does the answer.
  if (!c) c = f;
  return c && c->WSHandle() ? c->WSHandle()->Wnd() : nullptr;
}

HWND SetFocus(HWND wnd) {
  HWND old = GetFocus();
  // A control that cannot take the focus is left alone. The earlier holder is returned either way,
  // so the result does not tell whether the focus moved.
  if (TWinControl* w = WindowOf(wnd); w && w->CanFocus()) w->SetFocus();
  return old;
}

// Screen, desktop, work area and monitor values are read from Screen at each call. The sizes of
// bars, borders, icons and drag distances are fixed pixel numbers that do not follow the desktop's
// theme. An unknown index gives 0.
Integer GetSystemMetrics(Integer index) {
  switch (index) {
    case SM_CXSCREEN: return Screen->Width();
    case SM_CYSCREEN: return Screen->Height();
    case SM_CXVIRTUALSCREEN: return Screen->DesktopRect().Width();
    case SM_CYVIRTUALSCREEN: return Screen->DesktopRect().Height();
    case SM_CXFULLSCREEN: return Screen->WorkAreaRect().Width();
    // The caption's height is taken off the work area, so a work area 1040 high gives 1018. The 22
    // must stay equal to the SM_CYCAPTION answer below.
    case SM_CYFULLSCREEN: return Screen->WorkAreaRect().Height() - 22;
    case SM_CMONITORS: return Screen->MonitorCount();
    case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL: return 17;
    case SM_CYVTHUMB: case SM_CXHTHUMB: return 17;
    case SM_CYCAPTION: return 22;
    case SM_CYSMCAPTION: return 18;
    case SM_CXBORDER: case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME: case SM_CYFRAME: return 4;
    case SM_CXEDGE: case SM_CYEDGE: return 2;
    case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 20;
    case SM_CXDOUBLECLK: case SM_CYDOUBLECLK: return 4;
    case SM_CXDRAG: case SM_CYDRAG: return 4;
    case SM_CXMENUCHECK: case SM_CYMENUCHECK: return 13;
    default: return 0;
  }
}

// The low byte holds the major version (6), the next byte the minor one (1), and the high word the
// build: 0x1DB1 is 7601. Comparing the whole number as if it were ordered by version would
// mislead.
Cardinal GetVersion() { return 0x1DB10106; }  // build 7601, version 6.1

namespace {
// The two flags are what the SPI_GET calls answer from; the widget set is told of changes but not
// asked. Until a first SPI_SET call both read as true.
bool gAnimationMenus = true;
bool gAnimationBulles = true;
}  // namespace

bool SystemParametersInfo(Cardinal action, Cardinal, void* pv, Cardinal) {
  switch (action) {
    case SPI_GETMENUANIMATION:
    case SPI_GETTOOLTIPANIMATION:
      // The result is written as a one-byte bool, not as the four-byte BOOL of Windows, so the
      // caller must pass the address of a bool.
      if (!pv) return false;
      *static_cast<bool*>(pv) = action == SPI_GETMENUANIMATION ? gAnimationMenus : gAnimationBulles;
      return true;
    case SPI_SETMENUANIMATION:
      // For a set call the pointer itself is the value, as in Windows: non-null means on. It is
      // not dereferenced, so the address of a variable holding false would switch the effect on.
      gAnimationMenus = pv != nullptr;
      WidgetSet().SetUiEffect(uiAnimationMenus, gAnimationMenus);
      return true;
    case SPI_SETTOOLTIPANIMATION:
      gAnimationBulles = pv != nullptr;
      WidgetSet().SetUiEffect(uiAnimationBulles, gAnimationBulles);
      return true;
    default: return false;
  }
}

Integer GetWindowRgn(HWND wnd, HRGN rgn) {
  TWinControl* w = WindowOf(wnd);
  if (!w || !w->WSHandle()->WindowRegion()) return ERROR_REGION;
  // RGN_COPY copies the window's region into the caller's one, which must already exist. The
  // window keeps its own region, and the answer is the kind CombineRgn reports.
  return CombineRgn(rgn, w->WSHandle()->WindowRegion(), nullptr, RGN_COPY);
}

bool SetWindowRgn(HWND wnd, HRGN rgn, bool redraw) {
  TWSHandle* h = HandleFromWnd(wnd);
  if (!h) return false;
  // Null passes, while a handle without region data is refused before the window's current region
  // is touched.
  if (rgn && !RegionDataOf(rgn)) return false;
  h->SetWindowRegion(rgn);
  if (redraw) h->Invalidate(nullptr);
  return true;
}

// The unnamed last argument, the erase flag, has no effect. A null r is handed on unchanged, which
// in Windows terms means the whole client area.
bool InvalidateRect(HWND wnd, const TRect* r, bool) {
  TWSHandle* h = HandleFromWnd(wnd);
  if (!h) return false;
  h->Invalidate(r);
  return true;
}

bool UpdateWindow(HWND wnd) {
  TWSHandle* h = HandleFromWnd(wnd);
  if (!h) return false;
  h->Update();
  return true;
}

bool IsWindow(HWND wnd) { return IsValidHandle(wnd); }

bool IsWindowEnabled(HWND wnd) {
  TWinControl* w = WindowOf(wnd);
  return w && w->Enabled();
}

// Asks Showing, whereas ShowWindow returns the Visible flag; the two need not agree.
bool IsWindowVisible(HWND wnd) {
  TWinControl* w = WindowOf(wnd);
  return w && w->Showing();
}

bool MessageBeep(Cardinal) {
  WidgetSet().Beep();
  return true;
}

bool PostMessage(HWND wnd, Cardinal msg, WPARAM w, LPARAM l) {
  TWinControl* c = WindowOf(wnd);
  // The cast selects the overload that takes a control. A bad handle is answered with false before
  // that overload is reached.
  return c && PostMessage(static_cast<TControl*>(c), msg, w, l);
}

LRESULT SendMessage(HWND wnd, Cardinal msg, WPARAM w, LPARAM l) {
  TWinControl* c = WindowOf(wnd);
  // Perform runs the message before returning. A bad handle also gives 0, so 0 alone does not
  // prove that the message was handled.
  return c ? c->Perform(msg, w, l) : 0;
}

bool SetWindowPos(HWND wnd, HWND insertAfter, Integer x, Integer y, Integer cx, Integer cy, Cardinal flags) {
  TWinControl* w = WindowOf(wnd);
  if (!w) return false;
  // HWND_TOPMOST and HWND_NOTOPMOST become a form style and do nothing on other controls. HWND_TOP
  // raises the window unless SWP_NOACTIVATE is given. Any other insertAfter, such as a sibling's
  // handle, leaves the order as it was.
  if (!(flags & SWP_NOZORDER)) {
    auto* form = dynamic_cast<TCustomForm*>(w);
    if (insertAfter == HWND_TOPMOST && form)
      form->SetFormStyle(fsStayOnTop);
    else if (insertAfter == HWND_NOTOPMOST && form)
      form->SetFormStyle(fsNormal);
    else if (insertAfter == HWND_BOTTOM)
      w->SendToBack();
    else if (insertAfter == HWND_TOP && !(flags & SWP_NOACTIVATE))
      w->BringToFront();
  }
  // Skipped when both flags are set. Otherwise the half held back takes the current values, so one
  // SetBounds does the whole change: SWP_NOSIZE with x 50 and y 60 on a 200 by 100 window sets
  // (50, 60, 200, 100).
  if (!(flags & SWP_NOMOVE) || !(flags & SWP_NOSIZE)) {
    Integer nx = (flags & SWP_NOMOVE) ? w->Left() : x, ny = (flags & SWP_NOMOVE) ? w->Top() : y;
    Integer nw = (flags & SWP_NOSIZE) ? w->Width() : cx, nh = (flags & SWP_NOSIZE) ? w->Height() : cy;
    w->SetBounds(nx, ny, nw, nh);
  }
  if (flags & SWP_FRAMECHANGED) {
    // The non-client area changed: the client area moves inside the window.
    w->Realign();
    // Comes after the move and size step, so BoundsRect already holds the new rectangle when the
    // handle receives it.
    if (w->WSHandle()) w->WSHandle()->SetBounds(w->BoundsRect());
    w->Invalidate();
  }
  // Showing is handled before hiding, so a call carrying both flags ends hidden.
  if (flags & SWP_SHOWWINDOW) w->SetVisible(true);
  if (flags & SWP_HIDEWINDOW) w->SetVisible(false);
  return true;
}

bool ShowWindow(HWND wnd, Integer cmd) {
  TWinControl* w = WindowOf(wnd);
  if (!w) return false;
  // Read before the switch, because the answer is the earlier visibility and not success.
  bool was = w->Visible();
  auto* form = dynamic_cast<TCustomForm*>(w);
  switch (cmd) {
    case SW_HIDE: w->SetVisible(false); break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
      if (form) form->SetWindowState(wsMinimized);
      break;
    // The state is set before the window is made visible, here and for SW_RESTORE, so a hidden
    // form does not show first in its former state.
    case SW_MAXIMIZE:
      if (form) form->SetWindowState(wsMaximized);
      w->SetVisible(true);
      break;
    case SW_RESTORE:
      if (form) form->SetWindowState(wsNormal);
      w->SetVisible(true);
      break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA: {
      // The guard must be alive while SetVisible runs, and its destructor ends it at the closing
      // brace. The braces are also required by the language: the default label could not jump over
      // this declaration.
      TGardeAffichageSansActivation garde;
      w->SetVisible(true);
      break;
    }
    default: w->SetVisible(true); break;
  }
  return was;
}

void Sleep(Cardinal ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

HWND WindowFromPoint(const TPoint& p) {
  // The point may hit a control without a window of its own, such as a label. The loop climbs to
  // the nearest windowed parent, whose handle is the answer.
  TControl* c = WidgetSet().ControlAtScreen(p);
  while (c && !dynamic_cast<TWinControl*>(c)) c = c->Parent();
  return c && c->WSHandle() ? c->WSHandle()->Wnd() : nullptr;
}

bool GetScrollInfo(HWND wnd, Integer bar, TScrollInfo& info) {
  TWinControl* w = WindowOf(wnd);
  if (!w || (bar != SB_HORZ && bar != SB_VERT)) return false;
  // The mask is the caller's request: fields it does not name keep the values they had on entry.
  Cardinal mask = info.fMask;
  const TScrollInfo& s = w->ScrollInfo(bar);
  if (mask & SIF_RANGE) {
    info.nMin = s.nMin;
    info.nMax = s.nMax;
  }
  if (mask & SIF_PAGE) info.nPage = s.nPage;
  if (mask & SIF_POS) info.nPos = s.nPos;
  // No separate thumb position is kept, so the tracking position is the current one.
  if (mask & SIF_TRACKPOS) info.nTrackPos = s.nPos;
  return true;
}

Integer GetScrollPos(HWND wnd, Integer bar) {
  TWinControl* w = WindowOf(wnd);
  return w && (bar == SB_HORZ || bar == SB_VERT) ? w->ScrollInfo(bar).nPos : 0;
}

bool GetScrollRange(HWND wnd, Integer bar, Integer& min, Integer& max) {
  TWinControl* w = WindowOf(wnd);
  if (!w || (bar != SB_HORZ && bar != SB_VERT)) return false;
  min = w->ScrollInfo(bar).nMin;
  max = w->ScrollInfo(bar).nMax;
  return true;
}

Integer SetScrollInfo(HWND wnd, Integer bar, const TScrollInfo& info, bool redraw) {
  TWinControl* w = WindowOf(wnd);
  if (!w || (bar != SB_HORZ && bar != SB_VERT)) return 0;
  return w->SetScrollInfo(bar, info, redraw);
}

Integer SetScrollPos(HWND wnd, Integer bar, Integer pos, bool redraw) {
  TWinControl* w = WindowOf(wnd);
  if (!w || (bar != SB_HORZ && bar != SB_VERT)) return 0;
  // Read before the update, which would overwrite it.
  Integer old = w->ScrollInfo(bar).nPos;
  TScrollInfo info;
  // The mask limits the update to the position; range and page are not flagged and so are not part
  // of the request. SetScrollRange does the same with SIF_RANGE.
  info.fMask = SIF_POS;
  info.nPos = pos;
  w->SetScrollInfo(bar, info, redraw);
  return old;
}

bool SetScrollRange(HWND wnd, Integer bar, Integer min, Integer max, bool redraw) {
  TWinControl* w = WindowOf(wnd);
  if (!w || (bar != SB_HORZ && bar != SB_VERT)) return false;
  TScrollInfo info;
  info.fMask = SIF_RANGE;
  info.nMin = min;
  info.nMax = max;
  w->SetScrollInfo(bar, info, redraw);
  return true;
}

bool ShowScrollBar(HWND wnd, Integer bar, bool show) {
  TWinControl* w = WindowOf(wnd);
  if (!w) return false;
  // Unlike the calls above, bar is not limited to SB_HORZ and SB_VERT, so SB_BOTH reaches the
  // control.
  w->ShowScrollBar(bar, show);
  return true;
}
