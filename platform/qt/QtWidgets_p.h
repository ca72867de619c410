// Private: the Qt widget set. Each control's handle owns one QWidget and
// turns its events into messages for the control's WndProc (one entry point,
// then a deletion check); the control's properties come back through the
// TWSHandle operations.
#pragma once

#include <QCursor>
#include <QEvent>
#include <QScrollBar>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/qt/Controls.h"
#include "platform/qt/Forms.h"

class TWidgetSet;

// The Qt widget set while a QApplication exists, else nullptr.
TWidgetSet* QtWidgetSetIfAvailable();

// Keys and mouse state.
Word VKFromQtKey(int key, Qt::KeyboardModifiers mods);
WPARAM KeyShiftFlags(Qt::KeyboardModifiers mods);
WPARAM MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);
QCursor QtCursorOf(TCursor c);

// Runs a call into the control from a Qt signal: exceptions go to the application.
template <typename Fn>
void Guarded(TControl* c, Fn fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Application->HandleException(c, e);
  }
}

// The part of every Qt handle that holds the widget and translates its events.
class QtHandleBase {
 public:
  explicit QtHandleBase(TControl* control) : control_(control) {}
  virtual ~QtHandleBase() = default;
  QWidget* Widget() const { return widget_.data(); }
  TControl* Owner() const { return control_; }
  // Where the control's client area starts inside the widget.
  virtual QPoint ClientOffset() const;
  // Turns a widget event into messages; true when the event was used up.
  bool Translate(QEvent* e);
  // The control and its parents are enabled: it takes presses and keys.
  bool Actif() const;
  // A character changed by OnKeyPress is typed in its place.
  virtual void InsertChar(char c) {}
  // The window system moved or resized a top-level window.
  virtual void WindowGeometryChanged() {}
  // Native widgets handle their own keys and mouse after the control saw them.
  bool Native() const { return !painted_; }
  // The handle that owns a widget (or its nearest owned ancestor).
  static QtHandleBase* Of(QWidget* w);
  // Takes the widget, parents it under the parent control's widget and
  // routes its events here.
  void AttachWidget(QWidget* w);

 protected:
  void DetachWidget();
  LRESULT Send(Cardinal msg, WPARAM w, LPARAM l);
  bool TranslateMouse(QEvent* e);
  bool TranslateKey(QEvent* e);
  QPoint ParentOffset() const;
  // The window scroll bars: made, placed and set from the control's state.
  void SyncScrollBars();
  // Keeps the whole thumb position of a bar (SB_HORZ, SB_VERT) in the window's scroll information.
  void KeepTrackPos(Integer bar, int pos);

  TControl* control_;
  QPointer<QScrollBar> bars_[2];
  QPointer<QWidget> widget_;
  bool painted_ = false;
  bool ncPress_ = false;
  // A move the window system could not make: the form follows the mouse
  // from where it was pressed until the button is released.
  struct TSuiviDeplacement {
    TComponentRef Form;
    QPoint From;
    TPoint FormFrom;
  };
  std::unique_ptr<TSuiviDeplacement> moving_;
  // Cleared when the handle goes: checked after every call into the control.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A widget the control paints itself (window and graphic controls, forms).
class QtPaintWidget : public QWidget {
 public:
  QtPaintWidget(QtHandleBase* handle, bool opaque, QWidget* parent = nullptr);
  void Forget() { handle_ = nullptr; }

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

  QtHandleBase* handle_;
  bool opaque_;
  QImage buffer_;
};

// The operations every Qt handle shares, over any stem of TWSHandle.
template <typename Base>
class QtHandle : public Base, public QtHandleBase {
 public:
  explicit QtHandle(TControl* control) : Base(control), QtHandleBase(control) {}
  ~QtHandle() override { DetachWidget(); }

  void SetBounds(const TRect& r) override;
  void SetVisible(bool v) override;
  void SetEnabled(bool v) override;
  void SetCursor(Integer c) override;
  void SetFont(const TFont& f) override;
  void SetColor(TColor c) override;
  void RestackChildren() override;
  void Invalidate(const TRect* r) override;
  void Update() override;
  void SetFocus() override;
  bool Focused() const override;
  void SetRegion(const TRegionData* r) override;
  void SetMouseTransparent(bool t) override {
    if (widget_) widget_->setAttribute(Qt::WA_TransparentForMouseEvents, t);
  }
  bool ClientScreenOrigin(TPoint& p) const override;
  bool PaintTo(TBitmap& bmp) override;
  void UpdateScrollBars() override { SyncScrollBars(); }
};

// Makes the handle of a native widget (buttons, edits... in QtStdWidgets.cpp).
TWSHandle* CreateQtStdHandle(TControl* control, TWSKind kind, QWidget* parent);
TWSHandle* CreateQtTreeHandle(TControl* control);
TWSHandle* CreateQtDateHandle(TControl* control, TWSKind kind);

class TPopupMenu;
class TMenuItem;
// Shows a pop-up menu as a Qt menu and answers the chosen item (nullptr when
// none or without a display).
TMenuItem* QtExecPopupMenu(TPopupMenu* menu, TPoint screenPos);
class QMenuBar;
class TMainMenu;
// Makes, fills again or (for a menu without visible items) deletes a form's
// menu bar; answers the bar, or nullptr.
QMenuBar* QtUpdateMenuBar(QMenuBar* bar, TMainMenu* menu, QWidget* parent);
// Whether a Qt menu window (a pop-up or a drop-down) is open.
bool QtMenuWindowShown();
