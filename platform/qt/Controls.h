// Controls: the class layer the interface code is written against.
// TControl has a parent, bounds, alignment and anchors, visibility, colour,
// font and hint; TWinControl holds child controls, takes the focus and the
// keyboard, and lays out its children itself (Align in the order top,
// bottom, left, right, client, custom, then the anchors), because the
// interface code's pixel arithmetic depends on that order; TGraphicControl is
// a windowless control painted on its canvas; TCustomControl a window
// control painted on its canvas. Qt-free.
//
// Every event reaches a control as a TMessage through WndProc (the one entry
// point), which sends it on to the handler of that message number (the
// virtual WM... and CM... methods below), then to DefaultHandler.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/Canvas.h"
#include "platform/qt/Components.h"
#include "platform/qt/Messages.h"
#include "platform/qt/WidgetSet.h"

class TWinControl;
class TPopupMenu;
class TCustomForm;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind, 4>;
// The anchors each alignment gives a control.
TAnchors AnchorAlign(TAlign a);

enum TControlStyleItem {
  csAcceptsControls, csCaptureMouse, csDesignInteractive, csClickEvents, csFramed, csSetCaption, csOpaque,
  csDoubleClicks, csFixedWidth, csFixedHeight, csNoDesignVisible, csReplicatable, csNoStdEvents,
  csDisplayDragImage, csReflector, csActionClient, csMenuEvents
};
using TControlStyle = TSet<TControlStyleItem, 32>;
enum TControlStateItem {
  csLButtonDown, csClicked, csPalette, csReadingState, csAlignmentNeeded, csFocusing, csCreating,
  csPaintCopy, csCustomPaint, csDestroyingHandle, csDocking
};
using TControlState = TSet<TControlStateItem, 16>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem, 8>;
enum TDragMode { dmManual, dmAutomatic };
enum TDragKind { dkDrag, dkDock };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };
enum TTextLayoutKind { tlTop, tlCenter, tlBottom };
enum TScrollBarKind { sbHorizontal, sbVertical };
// State of an owner-drawn item (lists, combo boxes, menus).
enum TOwnerDrawStateItem {
  odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odHotLight, odInactive, odNoAccel,
  odNoFocusRect, odReserved1, odReserved2, odComboBoxEdit
};
using TOwnerDrawState = TSet<TOwnerDrawStateItem, 16>;

using TCursor = Integer;
enum : TCursor {
  crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNESW = -6, crSizeNS = -7,
  crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11, crDrag = -12, crNoDrop = -13,
  crHSplit = -14, crVSplit = -15, crMultiDrag = -16, crSQLWait = -17, crNo = -18, crAppStart = -19,
  crHelp = -20, crHandPoint = -21, crSizeAll = -22, crSize = -22,
};

using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, Integer x, Integer y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, Integer x, Integer y)>;
using TMouseWheelEvent =
    std::function<void(TObject* sender, TShiftState shift, Integer wheelDelta, TPoint mousePos, bool& handled)>;
using TKeyEvent = std::function<void(TObject* sender, Word& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;
using TContextPopupEvent = std::function<void(TObject* sender, TPoint mousePos, bool& handled)>;
using TCanResizeEvent = std::function<void(TObject* sender, Integer& newWidth, Integer& newHeight, bool& resize)>;
using TDragOverEvent =
    std::function<void(TObject* sender, TObject* source, Integer x, Integer y, TDragState state, bool& accept)>;
using TDragDropEvent = std::function<void(TObject* sender, TObject* source, Integer x, Integer y)>;
using TEndDragEvent = std::function<void(TObject* sender, TObject* target, Integer x, Integer y)>;
using TStartDragEvent = std::function<void(TObject* sender)>;

// Shift state of a mouse message's flags, and of the keyboard now.
TShiftState ShiftStateOfMouseFlags(WPARAM flags);
TShiftState KeyboardShiftState();

class TSizeConstraints : public TObject {
  Q_CLASS(TSizeConstraints, TObject)
 public:
  Integer MinWidth() const { return minW_; }
  Integer MinHeight() const { return minH_; }
  Integer MaxWidth() const { return maxW_; }
  Integer MaxHeight() const { return maxH_; }
  void SetMinWidth(Integer v);
  void SetMinHeight(Integer v);
  void SetMaxWidth(Integer v);
  void SetMaxHeight(Integer v);
  // Applies the limits (0 = none) to a size.
  void Apply(Integer& w, Integer& h) const;
  TNotifyEvent OnChange;

 private:
  void Changed();
  Integer minW_ = 0, minH_ = 0, maxW_ = 0, maxH_ = 0;
};

class TControl : public TComponent {
  Q_CLASS(TControl, TComponent)
 public:
  explicit TControl(TComponent* owner = nullptr);
  ~TControl() override;

  // --- parent and bounds ---
  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  Integer Left() const { return left_; }
  Integer Top() const { return top_; }
  Integer Width() const { return width_; }
  Integer Height() const { return height_; }
  void SetLeft(Integer v) { SetBounds(v, top_, width_, height_); }
  void SetTop(Integer v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(Integer v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(Integer v) { SetBounds(left_, top_, width_, v); }
  TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
  virtual void SetBounds(Integer left, Integer top, Integer width, Integer height);
  TAlign Align() const { return align_; }
  void SetAlign(TAlign a);
  TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors a);
  TSizeConstraints* Constraints() { return &constraints_; }
  bool AutoSize() const { return autoSize_; }
  virtual void SetAutoSize(bool v);
  // The client area in the control's own coordinates.
  virtual TRect ClientRect() const;
  Integer ClientWidth() const { return ClientRect().Width(); }
  Integer ClientHeight() const { return ClientRect().Height(); }
  void SetClientWidth(Integer w);
  void SetClientHeight(Integer h);
  // Screen position of the client area's origin.
  virtual TPoint ClientOrigin() const;
  TPoint ClientToScreen(const TPoint& p) const;
  TPoint ScreenToClient(const TPoint& p) const;
  // Between the control's client coordinates and an ancestor's (the parent by default).
  TPoint ClientToParent(const TPoint& p, const TWinControl* ancestor = nullptr) const;
  TPoint ParentToClient(const TPoint& p, const TWinControl* ancestor = nullptr) const;

  // --- visibility, state, look ---
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  void Show();
  void Hide();
  // Visible, and so are all its parents up to a shown form.
  virtual bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool v);
  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& s) { SetText(s); }
  std::string Text() const { return GetText(); }
  virtual std::string GetText() const { return text_; }
  virtual void SetText(const std::string& s);
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool v);
  TFont* Font() { return &font_; }
  const TFont* Font() const { return &font_; }
  void SetFont(const TFont& f) { font_.Assign(f); }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool v);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& h) { hint_ = h; }
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool v);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool v);
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* m);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor c);
  // A control the mouse goes through: clicks and moves reach the controls
  // beneath it (it answers CM_HITTEST with 0 everywhere).
  bool MouseThrough() const { return mouseThrough_; }
  void SetMouseThrough(bool v);
  TControlStyle ControlStyle() const { return controlStyle_; }
  void SetControlStyle(TControlStyle s) { controlStyle_ = s; }
  TControlState ControlState() const { return controlState_; }
  void SetControlState(TControlState s) { controlState_ = s; }
  TDragMode DragMode() const { return dragMode_; }
  void SetDragMode(TDragMode m) { dragMode_ = m; }
  TDragKind DragKind = dkDrag;
  TCursor DragCursor = crDrag;
  TBiDiMode BiDiMode() const { return biDiMode_; }
  void SetBiDiMode(TBiDiMode m) { biDiMode_ = m; }
  bool IsRightToLeft() const { return biDiMode_ != bdLeftToRight; }
  Integer HelpContext = 0;
  // Where the dragging of this control started (and which control it is now over).
  bool Dragging() const;
  void BeginDrag(bool immediate, Integer threshold = -1);
  void EndDrag(bool drop);

  // --- stacking and painting ---
  void BringToFront();
  void SendToBack();
  virtual void Invalidate();
  void InvalidateRect(const TRect& r);
  void Update();
  void Repaint();
  void Refresh() { Repaint(); }

  // --- messages ---
  LRESULT Perform(Cardinal msg, WPARAM w = 0, LPARAM l = 0);
  virtual void WndProc(TMessage& m);
  // The handling of a message no handler took: the window's own handling.
  virtual void DefaultHandler(TMessage& m);
  bool MouseCapture() const;
  void SetMouseCapture(bool v);

  virtual void Click();
  virtual void DblClick();

  TNotifyEvent OnClick, OnDblClick, OnResize, OnMouseEnter, OnMouseLeave;
  TMouseEvent OnMouseDown, OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TMouseWheelEvent OnMouseWheel;
  TCanResizeEvent OnCanResize;
  TNotifyEvent OnConstrainedResize;
  TContextPopupEvent OnContextPopup;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TEndDragEvent OnEndDrag;
  TStartDragEvent OnStartDrag;

  // A scroll bar moved by the wheel (delta in 120ths of a notch, as
  // WM_MOUSEWHEEL gives it, the lines of Mouse->WheelScrollLines a notch)
  // when it runs that way, is shown and enabled and can move: true when it
  // took the wheel. Default: false (not a scroll bar).
  virtual bool MoveByWheel(Integer delta, bool horizontal);

  // --- backend (the widget layer's own use) ---
  TWSHandle* WSHandle() const { return ws_; }
  // Creates the backend widget under the parent's (no-op when there is one
  // or the parent has none); replays the cached properties.
  virtual void CreateWSHandle();
  virtual void DestroyWSHandle();
  virtual TWSKind WSKind() const { return wkGraphic; }
  // The form this control sits on (nullptr when none).
  TCustomForm* ParentForm() const;
  // Backend entry points. WSMessage delivers an event to WndProc and hands
  // an exception that escapes it to the application (exceptions never cross
  // the toolkit's event loop); WSPaint paints the whole control into a
  // canvas bound to the widget's buffer; PaintCanvas is the control's own
  // canvas, bound for the time of a paint (nullptr: the layer lends one).
  void WSMessage(TMessage& m);
  void WSPaint(TCanvas& canvas, const TRect& dirty) { PaintWS(canvas, dirty); }
  virtual TCanvas* PaintCanvas() { return nullptr; }
  // The text a control's widget changed by itself (typing): stored, and
  // CM_TEXTCHANGED sent, without echoing it back to the widget.
  void WSTextChanged(const std::string& text);

 protected:
  friend class TWinControl;

  // Message dispatch: picks the handler of m.Msg; unknown numbers go to DefaultHandler.
  virtual void Dispatch(TMessage& m);
  virtual void WMMouseButton(TMessage& m);
  virtual void WMMouseMove(TMessage& m);
  virtual void WMMouseWheel(TMessage& m);
  virtual void WMContextMenu(TMessage& m);
  virtual void WMCancelMode(TMessage& m);
  virtual void CMEnabledChanged(TMessage& m);
  virtual void CMVisibleChanged(TMessage& m);
  virtual void CMTextChanged(TMessage& m);
  virtual void CMFontChanged(TMessage& m);
  virtual void CMColorChanged(TMessage& m);
  virtual void CMParentFontChanged(TMessage& m);
  virtual void CMParentColorChanged(TMessage& m);
  virtual void CMParentShowHintChanged(TMessage& m);
  virtual void CMMouseEnter(TMessage& m);
  virtual void CMMouseLeave(TMessage& m);
  virtual void CMHitTest(TMessage& m);
  virtual void CMHintShow(TMessage& m);

  virtual void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y);
  virtual void MouseMove(TShiftState shift, Integer x, Integer y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y);
  virtual bool DoMouseWheel(TShiftState shift, Integer delta, TPoint mousePos);
  // The wheel no handler of the control took: scrolls what it shows. As a
  // list scrolls on every desktop, the default moves the first of its
  // children that is a vertical scroll bar able to move (else a horizontal
  // one), the bar that scrolls the control's content; false lets the wheel
  // go on to the parent.
  virtual bool ScrollByWheel(Integer delta);
  virtual void DoContextPopup(TPoint mousePos, bool& handled);
  virtual void Resize();
  virtual bool CanResize(Integer& newWidth, Integer& newHeight);
  virtual bool CanAutoSize(Integer& newWidth, Integer& newHeight);
  // Applies AutoSize: asks CanAutoSize and resizes.
  virtual void AdjustSize();
  // Bounds checks of SetBounds: CanResize, then the constraints.
  bool CheckNewSize(Integer& w, Integer& h);
  virtual void FontChanged();
  void Changed();
  void Loaded() override;
  void Notification(TComponent* c, TOperation op) override;
  void BeforeDestruction() override;
  // Asks the parent to lay out this control again.
  void RequestAlign();
  // Remembers the distances that the anchors keep (not while the layout itself moves the control).
  void UpdateAnchorRules();
  // The non-client area a paint of this control covers (graphic controls: none).
  virtual void PaintWS(TCanvas& canvas, const TRect& dirty) {}
  // Pushes every cached property to a fresh handle.
  virtual void InitializeWS();
  // The rectangle of this control in its parent's client coordinates.
  TRect ParentClientBounds() const { return BoundsRect(); }

  TWSHandle* ws_ = nullptr;
  TWinControl* parent_ = nullptr;
  Integer left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  TAnchors anchors_{akLeft, akTop};
  TPoint anchorRules_;
  TPoint originalParentSize_;
  bool anchorMove_ = false;
  TSizeConstraints constraints_;
  bool autoSize_ = false;
  bool visible_ = true;
  bool enabled_ = true;
  std::string text_;
  TColor color_ = clWindow;
  bool parentColor_ = true;
  TFont font_;
  bool parentFont_ = true;
  bool applyingParentFont_ = false;
  std::string hint_;
  bool showHint_ = false;
  bool parentShowHint_ = true;
  TPopupMenu* popupMenu_ = nullptr;
  TCursor cursor_ = crDefault;
  bool mouseThrough_ = false;
  TControlStyle controlStyle_{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  TControlState controlState_;
  TDragMode dragMode_ = dmManual;
  TBiDiMode biDiMode_ = bdLeftToRight;
  bool mouseInside_ = false;
};

class TGraphicControl : public TControl {
  Q_CLASS(TGraphicControl, TControl)
 public:
  explicit TGraphicControl(TComponent* owner = nullptr);
  ~TGraphicControl() override;
  // Bound while painting; measuring works at any time.
  TCanvas* Canvas() { return &canvas_; }
  TCanvas* PaintCanvas() override { return &canvas_; }

 protected:
  void Dispatch(TMessage& m) override;
  virtual void WMPaint(TMessage& m);
  virtual void Paint() {}
  void PaintWS(TCanvas& canvas, const TRect& dirty) override;

  TCanvas canvas_;
};

using TKeyPreviewHook = std::function<bool(TWinControl* target, Word& key, TShiftState shift)>;

class TWinControl : public TControl {
  Q_CLASS(TWinControl, TControl)
 public:
  explicit TWinControl(TComponent* owner = nullptr);
  ~TWinControl() override;

  // --- handle ---
  // The window handle, created on demand (EInvalidOperation for a control
  // that has no parent window).
  HWND Handle();
  bool HandleAllocated() const { return ws_ != nullptr; }
  void HandleNeeded();
  void RecreateWnd();
  TWSKind WSKind() const override { return wkControl; }
  void CreateWSHandle() override;
  void DestroyWSHandle() override;
  // Window styles, as the original's CreateParams.
  virtual void CreateParams(TCreateParams& params);

  // --- children ---
  Integer ControlCount() const { return Integer(graphic_.size() + windowed_.size()); }
  // Graphic controls first, then window controls, each in stacking order.
  TControl* Controls(Integer i) const;
  void InsertControl(TControl* c);
  void RemoveControl(TControl* c);
  bool ContainsControl(const TControl* c) const;
  TControl* ControlAtPos(const TPoint& p, bool allowDisabled, bool allowWinControls = true) const;
  TControl* FindChildControl(const std::string& name) const;
  void Broadcast(TMessage& m);
  void NotifyControls(Cardinal msg);
  void ScrollBy(Integer dx, Integer dy);

  // --- layout ---
  void SetBounds(Integer left, Integer top, Integer width, Integer height) override;
  TRect ClientRect() const override;
  TPoint ClientOrigin() const override;
  // The border around the client area (BorderWidth, the 3-D edge, a form's
  // frame): the original's WM_NCCALCSIZE. Left/Top/Right/Bottom are widths.
  virtual TRect NonClientInsets() const;
  // bsSingle draws a 3-D edge (2 pixels, 1 without Ctl3D) around the client area.
  virtual TFormBorderStyle ControlBorderStyle() const { return bsNone; }
  // The part of NonClientInsets the window scroll bars take (Right, Bottom).
  TRect ScrollBarInsets() const;

  // --- window scroll bars (SB_HORZ, SB_VERT), as SetScrollInfo keeps them ---
  const TScrollInfo& ScrollInfo(Integer bar) const { return scroll_[bar == SB_VERT ? 1 : 0]; }
  // Sets the fields fMask names, keeps the position in [nMin, nMax - nPage + 1],
  // shows the bar when the range exceeds the page (or always with
  // SIF_DISABLENOSCROLL); a bar that appears or goes resizes the client area
  // (WM_SIZE). Answers the position.
  Integer SetScrollInfo(Integer bar, const TScrollInfo& info, bool redraw = true);
  bool ScrollBarVisible(Integer bar) const { return scrollShown_[bar == SB_VERT ? 1 : 0]; }
  void ShowScrollBar(Integer bar, bool show);
  // Lays out the children: Align, then anchors.
  virtual void AlignControls(TControl* control, TRect& rect);
  // The area AlignControls shares out (a panel takes its bevels off).
  virtual void AdjustClientRect(TRect& rect);
  virtual void AlignControl(TControl* control);
  void Realign();
  void DisableAlign();
  void EnableAlign();
  bool AlignDisabled() const { return alignLevel_ > 0; }
  Integer BorderWidth() const { return borderWidth_; }
  virtual void SetBorderWidth(Integer w);
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool v);
  bool ParentCtl3D = true;
  bool DoubleBuffered = false;
  // The background brush (its colour follows Color).
  TBrush* Brush() { return &brush_; }
  bool Showing() const override;

  // --- focus and keyboard ---
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v) { tabStop_ = v; }
  Integer TabOrder() const;
  void SetTabOrder(Integer order);
  void GetTabOrderList(std::vector<TWinControl*>& list) const;
  virtual bool CanFocus() const;
  bool Focused() const;
  virtual void SetFocus();
  void SelectNext(TWinControl* current, bool forward, bool checkTabStop);
  TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop, bool checkParent) const;

  TNotifyEvent OnEnter, OnExit;
  TKeyEvent OnKeyDown, OnKeyUp;
  TKeyPressEvent OnKeyPress;

  // Backend entry points: focus arrived or left (the widget layer calls these).
  void WSFocusChanged(bool gained);

 protected:
  void Dispatch(TMessage& m) override;
  virtual void WMPaint(TMessage& m);
  virtual void WMEraseBkgnd(TMessage& m);
  virtual void WMNCPaint(TMessage& m);
  virtual void WMNCHitTest(TMessage& m);
  virtual void WMSize(TMessage& m);
  virtual void WMSetFocus(TMessage& m);
  virtual void WMKillFocus(TMessage& m);
  virtual void WMKeyDown(TMessage& m);
  virtual void WMKeyUp(TMessage& m);
  virtual void WMChar(TMessage& m);
  virtual void WMGetDlgCode(TMessage& m);
  virtual void CMDialogKey(TMessage& m);
  virtual void CMDialogChar(TMessage& m);
  virtual void CMEnter(TMessage& m);
  virtual void CMExit(TMessage& m);
  void CMEnabledChanged(TMessage& m) override;
  void CMVisibleChanged(TMessage& m) override;
  void CMFontChanged(TMessage& m) override;
  void CMColorChanged(TMessage& m) override;

  virtual void KeyDown(Word& key, TShiftState shift);
  virtual void KeyUp(Word& key, TShiftState shift);
  virtual void KeyPress(char& key);
  // A shortcut of a menu (the pop-up menus up the parents, the form's menu):
  // the item is clicked and the key used up.
  bool IsMenuKey(TMessage& m);
  // Key handling with the form's key preview first; true when it was used up.
  bool DoKeyDown(TMessage& m);
  bool DoKeyPress(TMessage& m);
  bool DoKeyUp(TMessage& m);
  virtual void DoEnter();
  virtual void DoExit();
  // Painting of the window: erase, then PaintWindow, then nothing else (the
  // children have their own widgets).
  virtual void PaintWindow(TCanvas& canvas) {}
  void PaintWS(TCanvas& canvas, const TRect& dirty) override;
  // After AlignControls placed the children.
  virtual void ControlsAligned() {}
  virtual bool CustomAlignInsertBefore(TControl* c1, TControl* c2) { return false; }
  virtual void CustomAlignPosition(TControl* c, Integer& left, Integer& top, Integer& width, Integer& height,
                                   TRect& alignRect) {}
  void InitializeWS() override;
  void BeforeDestruction() override;
  // The child stacking order changed.
  void RestackWS();
  void RemoveFocus(bool removing);

 private:
  friend class TControl;
  void DoAlign(TControl* control, TAlign align, TRect& rect);
  void DoPosition(TControl* control, TAlign align, TRect& rect);

 protected:
  std::vector<TControl*> graphic_;
  std::vector<TWinControl*> windowed_;
  std::vector<TWinControl*> tabList_;
  TScrollInfo scroll_[2];
  bool scrollShown_[2] = {false, false};
  Integer alignLevel_ = 0;
  bool alignPending_ = false;
  bool aligning_ = false;
  Integer borderWidth_ = 0;
  bool ctl3D_ = true;
  bool tabStop_ = false;
  TBrush brush_;
};

class TCustomControl : public TWinControl {
  Q_CLASS(TCustomControl, TWinControl)
 public:
  explicit TCustomControl(TComponent* owner = nullptr);
  // Valid while painting.
  TCanvas* Canvas() { return &canvas_; }
  TCanvas* PaintCanvas() override { return &canvas_; }

 protected:
  virtual void Paint() {}
  void PaintWindow(TCanvas& canvas) override;

  TCanvas canvas_;
};

// The form a control sits on (nullptr when none).
TCustomForm* GetParentForm(const TControl* c);
// The control that has the mouse captured, or nullptr.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* c);


// Key messages carry the shift state above the virtual-key code in WParam
// (the code itself is the low word, as on the original platform).
constexpr WPARAM KEY_SHIFT_FLAG = 0x10000, KEY_CTRL_FLAG = 0x20000, KEY_ALT_FLAG = 0x40000;
// Mouse messages carry Alt in WParam beside the MK_ flags.
constexpr WPARAM MK_ALT_FLAG = 0x10000;
TShiftState ShiftStateOfKeyMessage(const TMessage& m);
WPARAM KeyWParam(Word key, TShiftState shift);
