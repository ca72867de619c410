// Forms, frames, the application, the screen and the mouse. Qt-free.
//
// A form is built in code by its class's constructor (the original loaded
// it from a form description); its OnCreate runs in AfterConstruction,
// which NewForm and TApplication::CreateForm call once the constructors are
// done. ShowModal runs a nested message loop until ModalResult is set, with
// the other windows disabled (and enabled again whatever happens).
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Hook.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Hints.h"

class TMainMenu;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TPosition {
  poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
  poMainFormCenter, poOwnerFormCenter
};
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon, 4>;
enum TDefaultMonitor { dmDesktop, dmPrimary, dmMainForm, dmActiveForm };
enum TFormStateItem { fsCreating, fsVisible, fsShowing, fsModal, fsCreatedMDIChild, fsActivated };
using TFormState = TSet<TFormStateItem, 8>;

using TModalResult = Integer;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                       mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10;

using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;

class TScrollingWinControl;

// One scroll bar of a scrolling window: Range is the extent of the content,
// Position how far it is scrolled (0 to Range less the client size); moving
// it moves the children (ScrollBy).
class TControlScrollBar : public TObject {
  Q_CLASS(TControlScrollBar, TObject)
 public:
  TControlScrollBar(TScrollingWinControl* control, TScrollBarKind kind) : control_(control), kind_(kind) {}
  TScrollBarKind Kind() const { return kind_; }
  Integer Increment = 8;
  Integer Margin = 0;
  bool Tracking = false;
  bool Smooth = false;
  Integer Position() const { return position_; }
  void SetPosition(Integer v);
  Integer Range() const { return range_; }
  void SetRange(Integer v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  // Visible, and the range exceeds the client size.
  bool IsScrollBarVisible() const;
  Integer ScrollPos() const { return IsScrollBarVisible() ? position_ : 0; }
  // The client size along the bar, and how far a page goes (nine tenths of it).
  Integer ControlSize() const;
  Integer PageIncrement() const { return ControlSize() * 9 / 10; }
  // A WM_HSCROLL / WM_VSCROLL of this bar (SB_ code and thumb position).
  void ScrollMessage(Integer code, Integer pos);

 private:
  friend class TScrollingWinControl;
  Integer MaxPosition() const { return std::max(0, range_ - ControlSize()); }
  TScrollingWinControl* control_;
  TScrollBarKind kind_;
  Integer position_ = 0;
  Integer range_ = 0;
  bool visible_ = true;
};

class TScrollingWinControl : public TWinControl {
  Q_CLASS(TScrollingWinControl, TWinControl)
 public:
  explicit TScrollingWinControl(TComponent* owner = nullptr);
  ~TScrollingWinControl() override;
  TControlScrollBar* HorzScrollBar() { return horz_.get(); }
  TControlScrollBar* VertScrollBar() { return vert_.get(); }
  // With AutoScroll the ranges follow the children (left- and top-anchored
  // ones, plus the widths of the right and bottom bands).
  bool AutoScroll() const { return autoScroll_; }
  void SetAutoScroll(bool v);
  // Scrolls just enough for the control to show.
  void ScrollInView(TControl* c);
  void AdjustClientRect(TRect& r) override;
  void AlignControls(TControl* c, TRect& r) override;
  // Recomputes the ranges (AutoScroll) and puts the scroll bars in step.
  void UpdateScrollBars();

 protected:
  void Dispatch(TMessage& m) override;
  // Its own bars first (vertical, else horizontal), a line (Increment) for
  // each of the desktop's lines a notch; then the default.
  bool ScrollByWheel(Integer delta) override;

 private:
  void CalcAutoRange();
  std::unique_ptr<TControlScrollBar> horz_, vert_;
  bool autoScroll_ = true;
  bool updating_ = false;
};

class TScrollBox : public TScrollingWinControl {
  Q_CLASS(TScrollBox, TScrollingWinControl)
 public:
  explicit TScrollBox(TComponent* owner = nullptr);
  TBorderStyle BorderStyle = bsSingle;
  TFormBorderStyle ControlBorderStyle() const override { return BorderStyle; }
};

class TCustomForm : public TScrollingWinControl {
  Q_CLASS(TCustomForm, TScrollingWinControl)
 public:
  // An empty, hidden form (the original's CreateNew).
  explicit TCustomForm(TComponent* owner = nullptr);
  ~TCustomForm() override;
  // Runs OnCreate; once, after the constructors.
  virtual void AfterConstruction();

  void Show();
  void Hide();
  // Shows the form and handles messages until ModalResult is not 0; answers it.
  virtual TModalResult ShowModal();
  // Asks CloseQuery, then OnClose, then hides, frees (later) or minimises.
  void Close();
  virtual bool CloseQuery();
  // Frees the form once the messages queued now have been handled.
  void Release();

  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult r) { modalResult_ = r; }
  TFormState FormState() const { return formState_; }
  bool Modal() const { return formState_.Contains(fsModal); }
  bool Active() const { return active_; }
  bool Showing() const override { return visible_ && (!parent_ || parent_->Showing()); }

  TWinControl* ActiveControl() const;
  void SetActiveControl(TWinControl* c);
  TWinControl* FocusedControl() const;
  // Gives c the focus (or remembers it for when the form is shown).
  void FocusControl(TWinControl* c);
  // Moves the focus to c: OnExit up the old chain, OnEnter down the new one.
  bool SetFocusedControl(TWinControl* c);
  // c is going away or losing its right to the focus.
  void DefocusControl(TWinControl* c, bool removing);
  void SetFocus() override;

  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool v) { keyPreview_ = v; }
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle s);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons i);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition p) { position_ = p; }
  TFormStyle FormStyle() const { return formStyle_; }
  // While a modal window or a long treatment keeps the other windows
  // disabled (TApplication::DisableTaskWindows), a stay-on-top form lies in
  // the windows' ordinary layer, under the window that took over, and goes
  // back on top when it is gone (the VCL's NormalizeTopMosts and
  // RestoreTopMosts); counted, as such windows nest. FormStyle is unchanged.
  void NormalizeTopMost();
  void RestoreTopMost();
  bool TopMostNormalized() const { return topMostNormalized_ > 0; }
  void SetFormStyle(TFormStyle s);
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState s);
  TDefaultMonitor DefaultMonitor = dmActiveForm;
  Integer PixelsPerInch = 96;  // stored; layouts are not rescaled
  bool Scaled = true;          // stored; no effect on this port
  bool OldCreateOrder = false;
  bool AlphaBlend() const { return alphaBlend_; }
  void SetAlphaBlend(bool v);
  Byte AlphaBlendValue() const { return alphaBlendValue_; }
  void SetAlphaBlendValue(Byte v);
  TMainMenu* Menu() const { return menu_; }
  // The menu bar of a top-level form: it sits above the client area, in the
  // non-client part (MenuBarHeight pixels when it has a visible item).
  void SetMenu(TMainMenu* m);
  Integer MenuBarHeight() const;
  // The menu's items changed: the bar shows them again.
  void MenuChanged();
  TCanvas* Canvas() { return &canvas_; }
  TCanvas* PaintCanvas() override { return &canvas_; }

  // Moving or resizing by the window system, for frameless windows dragged by
  // their own title band or edges (TWSResizeEdge flags). False when the
  // window system cannot; a move is then made by the layer itself: the form
  // follows the mouse that pressed until the button is released (the
  // backend takes the request with TakeMoveRequest).
  bool StartSystemMove();
  bool TakeMoveRequest();
  bool StartSystemResize(Integer edges);

  TWSKind WSKind() const override { return wkForm; }
  void CreateParams(TCreateParams& params) override;
  TRect NonClientInsets() const override;

  TNotifyEvent OnCreate, OnDestroy, OnShow, OnHide, OnActivate, OnDeactivate, OnPaint;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  // Backend entry point: the window system activated or deactivated the window.
  void WSActivated(bool active);

 protected:
  virtual void DoCreate();
  virtual void DoDestroy();
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoClose(TCloseAction& action);
  virtual void Activate();
  virtual void Deactivate();
  virtual void Paint();
  void PaintWindow(TCanvas& canvas) override;
  void Dispatch(TMessage& m) override;
  void CMDialogKey(TMessage& m) override;
  void CMVisibleChanged(TMessage& m) override;
  // A window disabled under a modal form, or enabled again, keeps its look:
  // it is not drawn again (a form inside another is a control as any).
  void CMEnabledChanged(TMessage& m) override;
  virtual void WMClose(TMessage& m);
  virtual void WMSysCommand(TMessage& m);
  void BeforeDestruction() override;
  void InitializeWS() override;
  void Notification(TComponent* c, TOperation op) override;
  // Places the window as Position asks, before it first shows.
  void ApplyPosition();
  void CloseModal();

  TModalResult modalResult_ = mrNone;
  TFormState formState_;
  bool active_ = false;
  bool created_ = false;
  bool keyPreview_ = false;
  TFormBorderStyle borderStyle_ = bsSizeable;
  TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
  TPosition position_ = poDesigned;
  TFormStyle formStyle_ = fsNormal;
  Integer topMostNormalized_ = 0;
  TWindowState windowState_ = wsNormal;
  bool alphaBlend_ = false;
  Byte alphaBlendValue_ = 255;
  bool positioned_ = false;
  bool moveRequested_ = false;
  TMainMenu* menu_ = nullptr;
  TComponentRef activeControl_;
  TComponentRef focusedControl_;
  TCanvas canvas_;
};

class TForm : public TCustomForm {
  Q_CLASS(TForm, TCustomForm)
 public:
  explicit TForm(TComponent* owner = nullptr) : TCustomForm(owner) {}
};

// Makes a form and runs its OnCreate.
template <typename T, typename... Args>
T* NewForm(Args&&... args) {
  T* f = new T(std::forward<Args>(args)...);
  f->AfterConstruction();
  return f;
}

class TCustomFrame : public TScrollingWinControl {
  Q_CLASS(TCustomFrame, TScrollingWinControl)
 public:
  explicit TCustomFrame(TComponent* owner = nullptr);
};

class TFrame : public TCustomFrame {
  Q_CLASS(TFrame, TCustomFrame)
 public:
  explicit TFrame(TComponent* owner = nullptr) : TCustomFrame(owner) {}
};

// --- screen and mouse ------------------------------------------------------------------

enum TMonitorDefaultTo { mdNearest, mdNull, mdPrimary };

class TMonitor {
 public:
  Integer MonitorNum = 0;
  TRect BoundsRect;
  TRect WorkareaRect;
  bool Primary = true;
  Integer Left() const { return BoundsRect.Left; }
  Integer Top() const { return BoundsRect.Top; }
  Integer Width() const { return BoundsRect.Width(); }
  Integer Height() const { return BoundsRect.Height(); }
};

class TScreen : public TComponent {
  Q_CLASS(TScreen, TComponent)
 public:
  TScreen();
  ~TScreen() override;

  // The cursor forced over every window (crDefault: each control's own).
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor c);
  // The program's cursors by number (positive numbers), from a picture and a
  // hot spot; the standard ones (negative numbers) are built in.
  void SetCursorImage(TCursor id, const TBitmap& image, TPoint hotSpot);
  bool HasCursor(TCursor id) const;

  Integer FormCount() const { return Integer(forms_.size()); }
  TCustomForm* Forms(Integer i) const { return forms_.at(std::size_t(i)); }
  TCustomForm* ActiveForm() const;
  TWinControl* ActiveControl() const;

  Integer Width() const;
  Integer Height() const;
  TRect DesktopRect() const;
  TRect WorkAreaRect() const;
  Integer MonitorCount() const;
  TMonitor Monitors(Integer i) const;
  TMonitor MonitorFromPoint(const TPoint& p, TMonitorDefaultTo d = mdNearest) const;
  TMonitor MonitorFromRect(const TRect& r, TMonitorDefaultTo d = mdNearest) const;
  Integer PixelsPerInch() const { return 96; }
  TFont* HintFont() { return &hintFont_; }
  TFont* MenuFont() { return &menuFont_; }
  TFont* IconFont() { return &iconFont_; }
  // The font of message boxes (the system's non-client message font).
  TFont* MessageFont() { return &messageFont_; }

  TNotifyEvent OnActiveFormChange, OnActiveControlChange;

  // The layer's own bookkeeping.
  void AddForm(TCustomForm* f);
  void RemoveForm(TCustomForm* f);
  void SetActiveForm(TCustomForm* f);

 private:
  TCursor cursor_ = crDefault;
  std::vector<TCustomForm*> forms_;
  std::vector<TCursor> cursors_;
  TComponentRef activeForm_;
  TFont hintFont_, menuFont_, iconFont_, messageFont_;
};

class TMouse {
 public:
  TPoint CursorPos() const;
  void SetCursorPos(const TPoint& p);
  TControl* Capture() const { return GetCaptureControl(); }
  bool MousePresent() const { return true; }
  Integer WheelScrollLines = 3;
  Integer DragThreshold = 5;
};

// --- application ---------------------------------------------------------------------------

using TIdleEvent = std::function<void(TObject* sender, bool& done)>;
using TExceptionEvent = std::function<void(TObject* sender, const std::exception& e)>;

// The windows a long treatment disabled; EnableTaskWindows gives them back.
using TTaskWindowList = std::vector<TComponentRef>;

class TApplication : public TComponent {
  Q_CLASS(TApplication, TComponent)
 public:
  TApplication();
  ~TApplication() override;

  // Opens the display (a Qt application) when none is open yet.
  void Initialize(int* argc = nullptr, char** argv = nullptr);
  // Handles messages until Terminate.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Handles every message pending now, without waiting.
  void ProcessMessages();
  // Handles one batch of messages, or runs the idle handling and waits for one.
  void HandleMessage();

  std::string Title;
  TCustomForm* MainForm() const { return mainForm_; }
  void SetMainForm(TCustomForm* f) { mainForm_ = f; }
  // Makes a form owned by the application; the first becomes the main form.
  template <typename T>
  void CreateForm(T*& ref) {
    ref = new T(this);
    if (!mainForm_) mainForm_ = ref;
    ref->AfterConstruction();
  }
  bool Active() const;
  std::string ExeName() const;

  TExceptionEvent OnException;
  TIdleEvent OnIdle;
  TNotifyEvent OnActivate, OnDeactivate, OnHint;
  // An exception escaped an event handler: OnException, or the message box.
  // EAbort is silent.
  void HandleException(TObject* sender, const std::exception& e);
  void ShowException(const std::exception& e);

  // Hints. The window class may be replaced by the program's own (a
  // THintWindow descendant with a public default constructor).
  bool ShowHint = true;
  Integer HintPause = 500;
  Integer HintHidePause = 2500;
  Integer HintShortPause = 50;
  TColor HintColor = clInfoBk;
  TClass HintWindowClass = THintWindow::StaticClass();
  std::string Hint;  // the long hint of the control under the mouse
  TShowHintEvent OnShowHint;
  // Hides the hint window (when it agrees: ShouldHideHint).
  void CancelHint();
  // An input message arrives: the hint goes when its window says the
  // message hides it (THintWindow::IsHintMsg). Answers whether it went.
  bool IsHintMsg(const TMessage& m);
  // Shows the hint of the control under a screen point.
  void ActivateHint(const TPoint& screenPos);
  // Shows the hint of `control`, the mouse being at a screen point; false when
  // nothing is shown (no hint, ShowHint off, refused by CM_HINTSHOW or OnShowHint).
  bool ShowHintFor(TControl* control, const TPoint& screenPos);
  THintWindow* HintWindow() const;

  // Calls run from the message loop, in order, after the messages pending
  // when they were queued (the original's posted messages). A call tied to a
  // component is dropped when the component is freed first.
  void QueueCall(std::function<void()> call, TComponent* guard = nullptr);
  // Frees the component from the message loop (CM_RELEASE).
  void ReleaseLater(TComponent* c);
  // Runs the queued calls; answers whether there were any.
  bool RunQueuedCalls();
  bool HasQueuedCalls() const { return !queue_.empty(); }

  // Disables every visible window but `active` and answers which; see
  // TTaskWindowsDisabled for the form that cannot forget to give them back.
  TTaskWindowList DisableTaskWindows(TCustomForm* active);
  void EnableTaskWindows(const TTaskWindowList& list);

  void BringToFront();
  void Minimize();
  void Restore();

 private:
  bool Idle();
  struct QueuedCall {
    std::function<void()> Call;
    TComponentRef Guard;
    bool Guarded = false;
  };
  std::deque<QueuedCall> queue_;
  TComponentRef hintWindow_;
  TCustomForm* mainForm_ = nullptr;
  bool terminated_ = false;
  bool inIdle_ = false;
};

// Disables the other windows for the life of a scope and enables them again
// when it ends, an exception included.
class TTaskWindowsDisabled {
 public:
  explicit TTaskWindowsDisabled(TCustomForm* active = nullptr);
  ~TTaskWindowsDisabled();
  TTaskWindowsDisabled(const TTaskWindowsDisabled&) = delete;
  TTaskWindowsDisabled& operator=(const TTaskWindowsDisabled&) = delete;

 private:
  TTaskWindowList list_;
};

extern TApplication* Application;
extern TScreen* Screen;
extern TMouse* Mouse;

// Posted and sent messages. PostMessage queues the message for the control's
// WndProc (dropped if the control is freed first) and answers false for a
// control without a window; SendMessage delivers it now.
bool PostMessage(TControl* c, Cardinal msg, WPARAM w = 0, LPARAM l = 0);
LRESULT SendMessage(TControl* c, Cardinal msg, WPARAM w = 0, LPARAM l = 0);

// Hook: the message box of the original (text, caption, MB_ flags), answering
// IDOK, IDYES... The default answers the default button without showing
// anything; with a display the program installs its skinned messages
// (ui/skin/dialogs/InstallationDialogues.h).
extern THook<Integer(const std::string& text, const std::string& caption, Cardinal flags)> MessageBoxHook;
enum : Cardinal {
  MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
  MB_RETRYCANCEL = 0x5, MB_ICONHAND = 0x10, MB_ICONSTOP = 0x10, MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20,
  MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40, MB_ICONASTERISK = 0x40,
  MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200,
};
enum : Integer { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };
Integer MessageBox(const std::string& text, const std::string& caption, Cardinal flags);
// A message box of the window system (Qt), modal.
Integer ShowSystemMessageBox(const std::string& text, const std::string& caption, Cardinal flags);
