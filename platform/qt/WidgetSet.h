// The backend interface of the controls: one TWSHandle per control that has
// a widget, made by the widget set. Every operation has a harmless default,
// so controls keep working (with their cached properties) where no display
// is open; the Qt widget set (QtWidgetSet.cpp) overrides them.
//
// A control stores each property, then forwards it to its handle when the
// handle exists; creating a handle replays the stored values. Handles are
// checked against a live-handle set: a stale HWND is refused, never followed.
// Each handle has its own window number (its HWND), given once: the handle of
// a window recreated where a freed one stood is another number.
#pragma once

#include <string>
#include <vector>

#include "platform/WinTypes.h"
#include "platform/qt/RegionData.h"

class TControl;
class TFont;
class TBitmap;
class TMainMenu;

// Window styles of TCreateParams.
enum : Cardinal {
  WS_OVERLAPPED = 0x00000000, WS_POPUP = 0x80000000, WS_CHILD = 0x40000000, WS_MINIMIZE = 0x20000000,
  WS_VISIBLE = 0x10000000, WS_DISABLED = 0x08000000, WS_CLIPSIBLINGS = 0x04000000,
  WS_CLIPCHILDREN = 0x02000000, WS_MAXIMIZE = 0x01000000, WS_CAPTION = 0x00C00000,
  WS_BORDER = 0x00800000, WS_DLGFRAME = 0x00400000, WS_VSCROLL = 0x00200000, WS_HSCROLL = 0x00100000,
  WS_SYSMENU = 0x00080000, WS_THICKFRAME = 0x00040000, WS_TABSTOP = 0x00010000,
  WS_MINIMIZEBOX = 0x00020000, WS_MAXIMIZEBOX = 0x00010000,
};
enum : Cardinal {
  WS_EX_DLGMODALFRAME = 0x1, WS_EX_TOPMOST = 0x8, WS_EX_TRANSPARENT = 0x20, WS_EX_TOOLWINDOW = 0x80,
  WS_EX_WINDOWEDGE = 0x100, WS_EX_CLIENTEDGE = 0x200, WS_EX_APPWINDOW = 0x40000, WS_EX_LAYERED = 0x80000,
  WS_EX_NOACTIVATE = 0x08000000,
};
enum : Cardinal { CS_DBLCLKS = 0x8, CS_SAVEBITS = 0x800, CS_DROPSHADOW = 0x20000 };

struct TCreateParams {
  std::string Caption;
  Cardinal Style = 0;
  Cardinal ExStyle = 0;
  Cardinal WindowClassStyle = 0;
  Integer X = 0, Y = 0, Width = 0, Height = 0;
  HWND WndParent = nullptr;
  std::string WinClassName;
};

// What kind of widget a control needs.
enum TWSKind {
  wkControl,      // painted by the control (window controls)
  wkGraphic,      // painted by the control, windowless: never takes the focus
  wkForm,         // a top-level window (or a form embedded in a parent)
  wkButton, wkCheckBox, wkRadioButton, wkEdit, wkMemo, wkComboBox, wkListBox, wkScrollBar,
  wkProgressBar, wkTreeView, wkDateTimePicker, wkMonthCalendar,
};

class TWSHandle {
 public:
  explicit TWSHandle(TControl* control);
  virtual ~TWSHandle();
  TWSHandle(const TWSHandle&) = delete;
  TWSHandle& operator=(const TWSHandle&) = delete;
  TControl* Control() const { return owner_; }
  // The window's number, never given to another window.
  HWND Wnd() const { return wnd_; }

  // Position in the parent's client area (the handle adds the parent's
  // non-client offset), and size of the whole control.
  virtual void SetBounds(const TRect& bounds) {}
  virtual void SetVisible(bool visible) {}
  virtual void SetEnabled(bool enabled) {}
  virtual void SetText(const std::string& text) {}
  virtual void SetColor(TColor color) {}
  virtual void SetFont(const TFont& font) {}
  virtual void SetCursor(Integer cursor) {}
  // The parent's handle changed (reparenting).
  virtual void SetParentHandle(TWSHandle* parent) {}
  // Puts the children's widgets in the stacking order of their controls.
  virtual void RestackChildren() {}
  // Repaints all (r == nullptr) or part of the control, later or now.
  virtual void Invalidate(const TRect* r) {}
  virtual void Update() {}
  virtual void SetFocus() {}
  virtual bool Focused() const { return false; }
  virtual void SetMouseCapture(bool capture) {}
  // The widget lets the mouse through to what lies beneath it.
  virtual void SetMouseTransparent(bool transparent) {}
  // The window region (a mask), or nullptr for none; in window coordinates.
  virtual void SetRegion(const TRegionData* region) {}
  // Screen position of the control's client origin, when the toolkit knows it.
  virtual bool ClientScreenOrigin(TPoint& p) const { return false; }
  // Draws the control and its children into bmp (the control's size).
  virtual bool PaintTo(TBitmap& bmp) { return false; }
  // The window's scroll bars (in its non-client area) changed.
  virtual void UpdateScrollBars() {}

  // The window region (SetWindowRgn): the window owns it and deletes it when
  // it gets another one or goes away.
  HRGN WindowRegion() const { return region_; }
  void SetWindowRegion(HRGN rgn);

 private:
  TControl* owner_;
  HWND wnd_;
  HRGN region_ = nullptr;
};

// Top-level windows.
enum TWSResizeEdge { reLeft = 1, reTop = 2, reRight = 4, reBottom = 8 };
class TWSFormHandle : public TWSHandle {
 public:
  using TWSHandle::TWSHandle;
  virtual void SetWindowFlags(const TCreateParams& params) {}
  virtual void SetWindowState(Integer state) {}
  virtual void Activate() {}
  virtual bool Active() const { return false; }
  // Lets the window system move or resize the window with the mouse (a
  // frameless window dragged by its own title band). False when it cannot.
  virtual bool StartSystemMove() { return false; }
  virtual bool StartSystemResize(Integer edges) { return false; }
  virtual void SetOpacity(double opacity) {}
  // Shows the menu as the window's menu bar (nullptr: none), or shows its
  // items again.
  virtual void SetMenu(TMainMenu* menu) {}
};

class TWSButtonHandle : public TWSHandle {
 public:
  using TWSHandle::TWSHandle;
  virtual void SetDefault(bool isDefault) {}
  // Check boxes and radio buttons: 0 unchecked, 1 checked, 2 grayed.
  virtual void SetState(Integer state) {}
  virtual void SetAllowGrayed(bool allow) {}
};

enum TWSClipboardOp { coCut, coCopy, coPaste, coClear, coUndo };
class TWSEditHandle : public TWSHandle {
 public:
  using TWSHandle::TWSHandle;
  virtual void SetReadOnly(bool v) {}
  virtual void SetMaxLength(Integer v) {}
  virtual void SetPasswordChar(char c) {}
  virtual void SetAlignment(Integer a) {}
  virtual void SetSelection(Integer start, Integer length) {}
  virtual bool GetSelection(Integer& start, Integer& length) const { return false; }
  virtual void ClipboardOp(TWSClipboardOp op) {}
  virtual bool CanUndo() const { return false; }
  // An input mask in the toolkit's syntax ("" for none).
  virtual void SetInputMask(const std::string& mask) {}
  // Blank pixels between the edit's border and its text, left and right.
  virtual void SetTextMargins(Integer left, Integer right) {}
  // Memos.
  virtual void SetWordWrap(bool v) {}
  virtual void SetScrollBars(Integer v) {}
  virtual void SetWantTabs(bool v) {}
  virtual Integer FirstVisibleLine() const { return 0; }
  virtual void ScrollToLine(Integer line) {}
  // Rich edits: the character format at the selection (font name, height,
  // style and colour in `font`), and setting the parts `mask` names
  // (TWSCharFormat bits) on the selection, or on what is typed next.
  virtual bool GetCharFormat(TFont& font) const { return false; }
  virtual void SetCharFormat(const TFont& font, Cardinal mask) {}
};
enum TWSCharFormat : Cardinal { cfColor = 1, cfName = 2, cfHeight = 4, cfStyle = 8 };

class TWSItemsHandle : public TWSHandle {  // combo boxes and list boxes
 public:
  using TWSHandle::TWSHandle;
  virtual void SetItems(const std::vector<std::string>& items) {}
  virtual void SetItemIndex(Integer index) {}
  virtual void SetStyle(Integer style) {}
  virtual void SetDropDownCount(Integer count) {}
  virtual void SetDroppedDown(bool down) {}
  virtual bool DroppedDown() const { return false; }
  virtual void SetItemHeight(Integer h) {}
  virtual void SetMaxLength(Integer v) {}
  virtual Integer TopIndex() const { return 0; }
  virtual void SetTopIndex(Integer i) {}
  // List boxes: the item at a point of the control (-1 when none) and an
  // item's rectangle, in the control's coordinates; false when unknown.
  virtual bool ItemAt(TPoint p, Integer& index) const { return false; }
  virtual bool ItemRect(Integer index, TRect& r) const { return false; }
  // One item's look changed (owner-drawn lists): paint it again.
  virtual void InvalidateItem(Integer index) {}
};

class TWSRangeHandle : public TWSHandle {  // scroll bars and progress bars
 public:
  using TWSHandle::TWSHandle;
  virtual void SetKind(Integer horizontal) {}
  virtual void SetRange(Integer min, Integer max, Integer position, Integer pageSize, Integer smallChange,
                        Integer largeChange) {}
};

// Date pickers and month calendars: dates as TDateTime (days since
// 1899-12-30, the fraction the time); 0 for no limit.
class TWSDateHandle : public TWSHandle {
 public:
  using TWSHandle::TWSHandle;
  virtual void SetDateTime(double dt) {}
  virtual void SetRange(double minDate, double maxDate) {}
  // Pickers: 0 date, 1 time; the display format in the toolkit's syntax.
  virtual void SetKind(Integer kind, const std::string& format) {}
  // Calendars: the first day of the week, 1 = Monday ... 7 = Sunday.
  virtual void SetFirstDayOfWeek(Integer day) {}
};

// The look settings SetUiEffect passes on.
enum TUiEffect { uiAnimationMenus, uiAnimationBulles };

struct TMonitorInfo {
  Integer Number = 0;
  TRect Bounds{0, 0, 1024, 768};
  TRect WorkArea{0, 0, 1024, 768};
  bool Primary = true;
};

// Tree views: the nodes live in the control; the handle shows them.
class TWSTreeHandle : public TWSHandle {
 public:
  using TWSHandle::TWSHandle;
  // The nodes changed (added, removed, moved, sorted): show them again.
  virtual void Rebuild() {}
  // One node's text, pictures or expansion changed.
  virtual void NodeChanged(const void* node) {}
  virtual void SetSelectedNode(const void* node) {}
  // The node at a point of the client area, or nullptr.
  virtual const void* NodeAt(TPoint p) const { return nullptr; }
  virtual bool NodeRect(const void* node, bool textOnly, TRect& r) const { return false; }
  virtual const void* TopNode() const { return nullptr; }
  virtual void SetTopNode(const void* node) {}
  virtual void SetOptions(bool showLines, bool showRoot, bool showButtons, Integer indent, bool rowSelect) {}
};

class TWidgetSet {
 public:
  virtual ~TWidgetSet() = default;
  // A new handle for the control (a TWSFormHandle for wkForm, a
  // TWSButtonHandle for buttons, check boxes and radio buttons, and so on).
  virtual TWSHandle* CreateHandle(TControl* control, TWSKind kind, const TCreateParams& params);
  virtual bool HasDisplay() const { return false; }

  // The event loop: handles what is pending (waiting for something first
  // when `wait`); answers whether anything was handled.
  virtual bool ProcessEvents(bool wait) { return false; }
  // Makes a waiting ProcessEvents return (calls were queued).
  virtual void WakeUp() {}

  // Input state: MK_ flags (with MK_ALT_FLAG) of the keyboard and buttons now.
  virtual WPARAM KeyboardModifiers() const { return 0; }
  virtual WPARAM MouseButtons() const { return 0; }
  virtual TPoint CursorPos() const { return {}; }
  // Moving the pointer works only where the window system allows it.
  virtual bool SetCursorPos(TPoint p) { return false; }
  virtual void Beep() {}
  // The cursor shown over every window (crDefault: none forced).
  virtual void SetOverrideCursor(Integer cursor) {}
  // A program cursor registered under a number (Screen.Cursors).
  virtual void RegisterCursor(Integer id, const TBitmap* image, TPoint hotSpot) {}
  virtual std::vector<TMonitorInfo> Monitors() const { return {TMonitorInfo{}}; }
  // The control whose window is under a screen point.
  virtual TControl* ControlAtScreen(TPoint p) const { return nullptr; }
  // A system-wide look setting of SystemParametersInfo changed.
  virtual void SetUiEffect(Integer effect, bool on) {}
  virtual bool ClipboardText(std::string& ansi) const { return false; }
  virtual bool ClipboardUtf8Text(std::string& utf8) const { return false; }
  virtual void SetClipboardText(const std::string& ansi) {}
};

// The Qt widget set while a QApplication exists, otherwise the inert one.
TWidgetSet& WidgetSet();
// Replaces the widget set (nullptr puts the automatic choice back).
void SetWidgetSet(TWidgetSet* ws);
// Whether the window of that number still exists.
bool IsValidHandle(HWND h);
// The backend handle of a window that still exists; nullptr for a freed
// window's number (or any other value).
TWSHandle* HandleFromWnd(HWND h);
