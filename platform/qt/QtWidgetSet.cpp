// The Qt widget set: handle factory, top-level windows, the event loop and
// the system services (input state, cursors, monitors, clipboard, beep).
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <map>

#include "platform/qt/Activation_p.h"
#include "platform/qt/Ansi_p.h"
#include "platform/qt/Bitmaps_p.h"
#include "platform/qt/Canvas_p.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/RafraichissementEcran.h"

namespace {

std::map<Integer, QCursor>& ProgramCursors() {
  static auto* m = new std::map<Integer, QCursor>;
  return *m;
}

// A top-level window (or a form placed in a parent).
class QtFormHandle : public QtHandle<TWSFormHandle> {
 public:
  using QtHandle::QtHandle;

  bool TopLevel() const { return !control_->Parent(); }

  // Framed windows: the widget holds the menu bar, then the client area.
  QPoint ClientOffset() const override {
    if (framed_) return {0, MenuHeight()};
    return QtHandle::ClientOffset();
  }

  Integer MenuHeight() const {
    auto* f = static_cast<TCustomForm*>(control_);
    return bar_ ? f->MenuBarHeight() : 0;
  }

  void SetMenu(TMainMenu* menu) override {
    if (!widget_) return;
    bar_ = QtUpdateMenuBar(bar_.data(), static_cast<TCustomForm*>(control_)->Parent() ? nullptr : menu, widget_.data());
    SetBounds(control_->BoundsRect());
    widget_->update();
  }

  void PlaceMenuBar() {
    if (!bar_ || !widget_) return;
    auto* wc = static_cast<TWinControl*>(control_);
    Integer h = MenuHeight();
    if (framed_) {
      bar_->setGeometry(0, 0, widget_->width(), h);
    } else {
      TRect in = wc->NonClientInsets();
      bar_->setGeometry(in.Left, in.Top - h, std::max(0, widget_->width() - in.Left - in.Right), h);
    }
    bar_->raise();
  }

  void SetBounds(const TRect& r) override {
    if (!widget_) return;
    if (!TopLevel()) {
      QtHandle::SetBounds(r);
      return;
    }
    settingBounds_ = true;
    if (framed_) {
      // The window system draws the frame outside the widget; the widget
      // holds the client area and the scroll bars.
      auto* wc = static_cast<TWinControl*>(control_);
      TRect in = wc->NonClientInsets(), bars = wc->ScrollBarInsets();
      widget_->move(r.Left, r.Top);
      widget_->resize(std::max(1, r.Width() - in.Left - in.Right + bars.Right),
                      std::max(1, r.Height() - in.Top - in.Bottom + bars.Bottom + MenuHeight()));
    } else {
      widget_->setGeometry(r.Left, r.Top, std::max(1, r.Width()), std::max(1, r.Height()));
    }
    settingBounds_ = false;
    PlaceMenuBar();
    SyncScrollBars();
  }

  void WindowGeometryChanged() override {
    if (settingBounds_ || !widget_ || !TopLevel() || !widget_->isVisible()) return;
    auto* wc = static_cast<TWinControl*>(control_);
    QRect g = widget_->geometry();
    TRect r;
    if (framed_) {
      TRect in = wc->NonClientInsets(), bars = wc->ScrollBarInsets();
      QPoint fp = widget_->frameGeometry().topLeft();
      r = Bounds(fp.x(), fp.y(), g.width() + in.Left + in.Right - bars.Right,
                 g.height() + in.Top + in.Bottom - bars.Bottom - MenuHeight());
    } else {
      r = FromQRect(g);
    }
    if (r == wc->BoundsRect()) return;
    settingBounds_ = true;
    wc->SetBoundsRect(r);
    settingBounds_ = false;
  }

  void SetText(const std::string& s) override {
    if (widget_) widget_->setWindowTitle(AnsiToQ(s));
  }

  void SetWindowFlags(const TCreateParams& p) override {
    if (!widget_ || !TopLevel()) return;
    Qt::WindowFlags f = (p.ExStyle & WS_EX_TOOLWINDOW) ? Qt::Tool : Qt::Window;
    if (p.ExStyle & WS_EX_DLGMODALFRAME) f = Qt::Dialog;
    bool caption = (p.Style & WS_CAPTION) == WS_CAPTION;
    if (!caption) f |= Qt::FramelessWindowHint;
    else {
      f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
      if (p.Style & WS_SYSMENU) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (p.Style & WS_MINIMIZEBOX) f |= Qt::WindowMinimizeButtonHint;
      if (p.Style & WS_MAXIMIZEBOX) f |= Qt::WindowMaximizeButtonHint;
    }
    if (p.ExStyle & WS_EX_TOPMOST) f |= Qt::WindowStaysOnTopHint;
    if (p.ExStyle & WS_EX_NOACTIVATE) f |= Qt::WindowDoesNotAcceptFocus;
    widget_->setAttribute(Qt::WA_ShowWithoutActivating, (p.ExStyle & WS_EX_NOACTIVATE) != 0);
    bool visible = widget_->isVisible();
    QWidget* owner = nullptr;
    if (auto* ph = dynamic_cast<QtHandleBase*>(HandleFromWnd(p.WndParent))) owner = ph->Widget();
    framed_ = caption;
    // An owner is the window this one stays above (its transient parent),
    // not a parent widget: disabling the owner during a modal loop must
    // leave this window usable.
    QWidget* fenetre = owner ? owner->window() : nullptr;
    if (fenetre == widget_) fenetre = nullptr;
    if (visible && (widget_->windowFlags() & Qt::WindowType_Mask) == (f & Qt::WindowType_Mask)) {
      // A shown window of the same kind is changed in place: giving it a
      // parent again would unmap it and map it at once, and a window manager
      // that meets the two in a row can leave it unmapped for good.
      if (widget_->windowFlags() != f) {
        widget_->overrideWindowFlags(f);
        if (QWindow* w = widget_->windowHandle()) w->setFlags(f);
      }
      if (fenetre) fenetre->winId();
      if (QWindow* w = widget_->windowHandle()) {
        QWindow* proprietaire = fenetre ? fenetre->windowHandle() : nullptr;
        if (w->transientParent() != proprietaire) w->setTransientParent(proprietaire);
      }
      SetBounds(control_->BoundsRect());
      return;
    }
    widget_->setParent(nullptr, f);
    if (fenetre) {
      // Both native windows made, so that the owner is known before this one is mapped.
      fenetre->winId();
      widget_->winId();
    }
    if (QWindow* w = widget_->windowHandle()) w->setTransientParent(fenetre ? fenetre->windowHandle() : nullptr);
    SetBounds(control_->BoundsRect());
    if (visible) widget_->show();
  }

  void SetVisible(bool v) override {
    if (!widget_) return;
    if (v) {
      SetBounds(control_->BoundsRect());
      // Shown without activation: the window manager is asked not to focus
      // the window (it still takes the focus when clicked).
      const bool sansActivation = TopLevel() && AffichageSansActivation() && !widget_->isVisible();
      const bool avant = widget_->testAttribute(Qt::WA_ShowWithoutActivating);
      if (sansActivation) {
        widget_->setAttribute(Qt::WA_ShowWithoutActivating, true);
        widget_->winId();
        if (QWindow* w = widget_->windowHandle()) w->setProperty("_q_showWithoutActivating", true);
      }
      widget_->show();
      if (sansActivation) {
        widget_->setAttribute(Qt::WA_ShowWithoutActivating, avant);
        if (QWindow* w = widget_->windowHandle()) w->setProperty("_q_showWithoutActivating", avant);
      }
    } else {
      widget_->hide();
    }
  }

  void SetWindowState(Integer s) override {
    if (!widget_) return;
    Qt::WindowStates st = s == wsMinimized ? Qt::WindowMinimized : s == wsMaximized ? Qt::WindowMaximized : Qt::WindowNoState;
    widget_->setWindowState(st);
  }

  void Activate() override {
    if (!widget_ || !TopLevel()) return;
    widget_->raise();
    if (!widget_->testAttribute(Qt::WA_ShowWithoutActivating)) widget_->activateWindow();
  }

  bool Active() const override { return widget_ && widget_->isActiveWindow(); }

  bool StartSystemMove() override {
    // Where the program places its windows itself (X11), the form follows
    // the mouse on its own (TCustomForm::TakeMoveRequest): the window
    // manager's move, asked while the program holds the pointer from the
    // press, followed the mouse only in part or not at all. Elsewhere only
    // the window system may move a window.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return false;
    QWindow* w = widget_ ? widget_->windowHandle() : nullptr;
    return w && w->startSystemMove();
  }

  bool StartSystemResize(Integer edges) override {
    QWindow* w = widget_ ? widget_->windowHandle() : nullptr;
    if (!w) return false;
    Qt::Edges e;
    if (edges & reLeft) e |= Qt::LeftEdge;
    if (edges & reTop) e |= Qt::TopEdge;
    if (edges & reRight) e |= Qt::RightEdge;
    if (edges & reBottom) e |= Qt::BottomEdge;
    return w->startSystemResize(e);
  }

  void SetOpacity(double o) override {
    if (widget_) widget_->setWindowOpacity(o);
  }

 private:
  bool framed_ = false;
  bool settingBounds_ = false;
  QPointer<QMenuBar> bar_;
};

class QtWidgetSet : public TWidgetSet {
 public:
  TWSHandle* CreateHandle(TControl* c, TWSKind kind, const TCreateParams& params) override {
    InstallFontSubstitutions();
    switch (kind) {
      case wkForm: {
        auto* h = new QtFormHandle(c);
        h->AttachWidget(new QtPaintWidget(h, true));
        h->SetWindowFlags(params);
        return h;
      }
      case wkControl:
      case wkGraphic: {
        auto* h = new QtHandle<TWSHandle>(c);
        h->AttachWidget(new QtPaintWidget(h, kind == wkControl));
        return h;
      }
      default:
        if (TWSHandle* h = CreateQtStdHandle(c, kind, nullptr)) return h;
        auto* h = new QtHandle<TWSHandle>(c);
        h->AttachWidget(new QtPaintWidget(h, true));
        return h;
    }
  }

  bool HasDisplay() const override { return true; }

  bool ProcessEvents(bool wait) override {
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
    if (!d) return false;
    QEventLoop::ProcessEventsFlags f = QEventLoop::AllEvents;
    if (wait) f |= QEventLoop::WaitForMoreEvents;
    return d->processEvents(f);
  }

  void WakeUp() override {
    if (wakePending_) return;
    wakePending_ = true;
    QMetaObject::invokeMethod(
        qApp,
        [this] {
          wakePending_ = false;
          Application->RunQueuedCalls();
        },
        Qt::QueuedConnection);
  }

  WPARAM KeyboardModifiers() const override {
    return MouseFlags(Qt::NoButton, QGuiApplication::keyboardModifiers());
  }
  WPARAM MouseButtons() const override { return MouseFlags(QGuiApplication::mouseButtons(), Qt::NoModifier); }
  TPoint CursorPos() const override {
    QPoint p = QCursor::pos();
    return {p.x(), p.y()};
  }
  bool SetCursorPos(TPoint p) override {
    QCursor::setPos(p.X, p.Y);
    return QCursor::pos() == QPoint(p.X, p.Y);
  }
  void Beep() override { QApplication::beep(); }

  void SetOverrideCursor(Integer c) override {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    if (c != crDefault) QGuiApplication::setOverrideCursor(QtCursorOf(c));
  }

  void RegisterCursor(Integer id, const TBitmap* image, TPoint hot) override {
    if (!image || image->Empty()) return;
    image->Flush();
    QImage img = *GraphicQImage(image);
    if (image->Transparent()) {
      img = img.convertToFormat(QImage::Format_ARGB32);
      QRgb key = ToQColor(image->TransparentColor()).rgb() & 0xFFFFFF;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
          if ((img.pixel(x, y) & 0xFFFFFF) == key) img.setPixel(x, y, 0);
    }
    ProgramCursors()[id] = QCursor(QPixmap::fromImage(img), hot.X, hot.Y);
  }

  std::vector<TMonitorInfo> Monitors() const override {
    std::vector<TMonitorInfo> out;
    QScreen* primary = QGuiApplication::primaryScreen();
    Integer n = 0;
    for (QScreen* s : QGuiApplication::screens())
      out.push_back({n++, FromQRect(s->geometry()), FromQRect(s->availableGeometry()), s == primary});
    if (out.empty()) out.push_back(TMonitorInfo{});
    return out;
  }

  TControl* ControlAtScreen(TPoint p) const override {
    QWidget* w = QApplication::widgetAt(p.X, p.Y);
    QtHandleBase* h = w ? QtHandleBase::Of(w) : nullptr;
    return h ? h->Owner() : nullptr;
  }

  void SetUiEffect(Integer effect, bool on) override {
    if (effect == uiAnimationMenus) {
      QApplication::setEffectEnabled(Qt::UI_AnimateMenu, on);
      QApplication::setEffectEnabled(Qt::UI_FadeMenu, on);
    } else if (effect == uiAnimationBulles) {
      QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, on);
      QApplication::setEffectEnabled(Qt::UI_FadeTooltip, on);
    }
  }
  bool ClipboardText(std::string& ansi) const override {
    ansi = QToAnsi(QGuiApplication::clipboard()->text());
    return true;
  }
  bool ClipboardUtf8Text(std::string& utf8) const override {
    utf8 = QGuiApplication::clipboard()->text().toStdString();
    return true;
  }
  void SetClipboardText(const std::string& ansi) override { QGuiApplication::clipboard()->setText(AnsiToQ(ansi)); }

 private:
  bool wakePending_ = false;
};

}  // namespace

TWidgetSet* QtWidgetSetIfAvailable() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
  static QtWidgetSet* ws = new QtWidgetSet;
  return ws;
}

QCursor QtCursorOf(TCursor c) {
  if (c > 0) {
    auto it = ProgramCursors().find(c);
    return it != ProgramCursors().end() ? it->second : QCursor(Qt::ArrowCursor);
  }
  switch (c) {
    case crNone: return QCursor(Qt::BlankCursor);
    case crCross: return QCursor(Qt::CrossCursor);
    case crIBeam: return QCursor(Qt::IBeamCursor);
    case crSizeNESW: return QCursor(Qt::SizeBDiagCursor);
    case crSizeNS: return QCursor(Qt::SizeVerCursor);
    case crSizeNWSE: return QCursor(Qt::SizeFDiagCursor);
    case crSizeWE: return QCursor(Qt::SizeHorCursor);
    case crUpArrow: return QCursor(Qt::UpArrowCursor);
    case crHourGlass:
    case crSQLWait: return QCursor(Qt::WaitCursor);
    case crDrag: return QCursor(Qt::DragCopyCursor);
    case crMultiDrag: return QCursor(Qt::DragMoveCursor);
    case crNoDrop:
    case crNo: return QCursor(Qt::ForbiddenCursor);
    case crHSplit: return QCursor(Qt::SplitHCursor);
    case crVSplit: return QCursor(Qt::SplitVCursor);
    case crAppStart: return QCursor(Qt::BusyCursor);
    case crHelp: return QCursor(Qt::WhatsThisCursor);
    case crHandPoint: return QCursor(Qt::PointingHandCursor);
    case crSizeAll: return QCursor(Qt::SizeAllCursor);
    default: return QCursor(Qt::ArrowCursor);
  }
}

Integer ShowSystemMessageBox(const std::string& text, const std::string& caption, Cardinal flags) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return MessageBox(text, caption, flags);
  QMessageBox box;
  box.setWindowTitle(AnsiToQ(caption));
  box.setText(AnsiToQ(text));
  switch (flags & 0xF0) {
    case MB_ICONSTOP: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  struct Btn {
    QMessageBox::StandardButton Qt;
    Integer Id;
  };
  std::vector<Btn> buttons;
  switch (flags & 0xF) {
    case MB_OKCANCEL: buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_ABORTRETRYIGNORE:
      buttons = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
      break;
    case MB_YESNOCANCEL:
      buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
      break;
    case MB_YESNO: buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    case MB_RETRYCANCEL: buttons = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}; break;
    default: buttons = {{QMessageBox::Ok, IDOK}}; break;
  }
  QMessageBox::StandardButtons all;
  for (const Btn& b : buttons) all |= b.Qt;
  box.setStandardButtons(all);
  std::size_t def = (flags & MB_DEFBUTTON3) ? 2 : (flags & MB_DEFBUTTON2) ? 1 : 0;
  if (def < buttons.size()) box.setDefaultButton(buttons[def].Qt);
  TTaskWindowsDisabled disabled;
  int r = box.exec();
  for (const Btn& b : buttons)
    if (b.Qt == r) return b.Id;
  return IDCANCEL;
}

void RafraichirEcran(Cardinal maxMs) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
  if (!d) return;
  // A window just shown reaches the screen only once the window manager
  // mapped it and the server sent its exposure: until then its paints are
  // held back, and the screen keeps what was there before.
  const auto enAttente = [] {
    for (QWindow* w : QGuiApplication::topLevelWindows())
      if (w->isVisible() && !w->isExposed()) return true;
    return false;
  };
  // The window system's events and the paints, no input, no timer and no
  // socket: the treatment under way must not be entered again (another copy
  // of the program handing a base over would open it under the treatment).
  // The glib dispatcher ignores the exclusion of socket notifiers: their
  // activations are held back here, and since a notifier fires as long as
  // its socket is readable, the event loop gets them again afterwards.
  const QEventLoop::ProcessEventsFlags seulementAffichage =
      QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
  struct TFiltreSockets : QObject {
    bool eventFilter(QObject*, QEvent* e) override {
      return e->type() == QEvent::SockAct || e->type() == QEvent::SockClose;
    }
  } filtre;
  QCoreApplication::instance()->installEventFilter(&filtre);
  struct TRetrait {
    QObject* f;
    ~TRetrait() { QCoreApplication::instance()->removeEventFilter(f); }
  } retrait{&filtre};
  QElapsedTimer temps;
  temps.start();
  d->processEvents(seulementAffichage);
  while (enAttente() && temps.elapsed() < qint64(maxMs)) {
    QThread::msleep(2);
    d->processEvents(seulementAffichage);
  }
  // The paints the exposures asked for.
  d->processEvents(seulementAffichage);
}
