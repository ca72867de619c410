// The shared part of the Qt handles: attaching the widget, turning its
// events into messages, painting through the control's canvas.
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QToolTip>
#include <QVariant>
#include <QWheelEvent>

#include "platform/qt/Ansi_p.h"
#include "platform/qt/Bitmaps_p.h"
#include "platform/qt/Canvas_p.h"
#include "platform/qt/Forms.h"
#include "platform/qt/DescriptionEcran_p.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/WinApi.h"

namespace {

const char* const kHandleProperty = "quillonHandle";

// A key belongs to the control that has the focus alone. Qt hands a key
// that a focused native widget left unused (Shift, an arrow at the end of
// an entry) on to its parents, which the window system never does: a parent
// control taking it as its own would act on a key typed elsewhere (a list
// under an entry over one of its cells took the focus back, ending the
// entry). The inner parts of one native control still pass keys among
// themselves.
bool CleLaisseeParLeFocus(QWidget* receveur, QEvent* e) {
  if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
  QWidget* focus = QApplication::focusWidget();
  if (!focus || focus == receveur || !receveur->isAncestorOf(focus)) return false;
  QtHandleBase* proprietaire = QtHandleBase::Of(focus);
  return proprietaire && proprietaire != QtHandleBase::Of(receveur);
}

// Native widgets (and their inner parts) send their events through here.
class QtEventFilter : public QObject {
 public:
  bool eventFilter(QObject* obj, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(obj);
    if (!w) return false;
    if (CleLaisseeParLeFocus(w, e)) {
      e->accept();
      return true;
    }
    QtHandleBase* h = QtHandleBase::Of(w);
    return h && h->Translate(e);
  }
};

QtEventFilter* Filter() {
  static QtEventFilter* f = new QtEventFilter;
  return f;
}

Integer EdgesOfHitTest(LRESULT hit) {
  switch (hit) {
    case HTLEFT: return reLeft;
    case HTRIGHT: return reRight;
    case HTTOP: return reTop;
    case HTBOTTOM: return reBottom;
    case HTTOPLEFT: return reTop | reLeft;
    case HTTOPRIGHT: return reTop | reRight;
    case HTBOTTOMLEFT: return reBottom | reLeft;
    case HTBOTTOMRIGHT: return reBottom | reRight;
    default: return 0;
  }
}


}  // namespace

// --- QtHandleBase -------------------------------------------------------------------------

QtHandleBase* QtHandleBase::Of(QWidget* w) {
  for (; w; w = w->parentWidget()) {
    QVariant v = w->property(kHandleProperty);
    if (v.isValid()) return static_cast<QtHandleBase*>(v.value<void*>());
  }
  return nullptr;
}

void QtHandleBase::AttachWidget(QWidget* w) {
  widget_ = w;
  painted_ = dynamic_cast<QtPaintWidget*>(w) != nullptr;
  w->setProperty(kHandleProperty, QVariant::fromValue<void*>(this));
  w->setMouseTracking(true);
  if (!painted_) {
    w->installEventFilter(Filter());
    for (QWidget* child : w->findChildren<QWidget*>()) {
      child->installEventFilter(Filter());
      child->setMouseTracking(true);
    }
  }
  if (TWinControl* parent = control_->Parent()) {
    if (auto* ph = dynamic_cast<QtHandleBase*>(parent->WSHandle()); ph && ph->Widget()) w->setParent(ph->Widget());
  }
}

void QtHandleBase::DetachWidget() {
  *alive_ = false;
  QWidget* w = widget_.data();
  widget_.clear();
  if (!w) return;
  if (auto* pw = dynamic_cast<QtPaintWidget*>(w)) pw->Forget();
  w->setProperty(kHandleProperty, QVariant());
  w->removeEventFilter(Filter());
  w->hide();
  // Deleted from the event loop: the widget may be in the middle of its own event.
  w->setParent(nullptr);
  w->deleteLater();
}

QPoint QtHandleBase::ClientOffset() const {
  if (!painted_) return {};
  if (auto* wc = dynamic_cast<TWinControl*>(control_)) {
    TRect in = wc->NonClientInsets();
    return {in.Left, in.Top};
  }
  return {};
}

// Scroll messages carry 16 bits of the thumb's position: the whole of it is
// kept in the window's scroll information, where a window that needs it
// reads it (nTrackPos).
void QtHandleBase::KeepTrackPos(Integer bar, int pos) {
  auto* wc = dynamic_cast<TWinControl*>(control_);
  if (!wc) return;
  TScrollInfo info;
  info.fMask = SIF_TRACKPOS;
  info.nTrackPos = pos;
  wc->SetScrollInfo(bar, info, false);
}

void QtHandleBase::SyncScrollBars() {
  auto* wc = dynamic_cast<TWinControl*>(control_);
  if (!wc || !widget_ || !painted_) return;
  QPoint off = ClientOffset();
  TRect client = wc->ClientRect();
  for (Integer k = 0; k < 2; ++k) {
    Integer bar = k ? SB_VERT : SB_HORZ;
    bool shown = wc->ScrollBarVisible(bar);
    if (!shown) {
      if (bars_[k]) bars_[k]->hide();
      continue;
    }
    if (!bars_[k]) {
      auto* sb = new QScrollBar(k ? Qt::Vertical : Qt::Horizontal, widget_.data());
      bars_[k] = sb;
      auto alive = alive_;
      Cardinal msg = k ? WM_VSCROLL : WM_HSCROLL;
      // The bar reports to the window as the system's scroll bars do; the
      // window's own SetScrollInfo then says where the thumb stays.
      QObject::connect(sb, &QAbstractSlider::actionTriggered, [this, sb, msg, bar, alive](int action) {
        static const int codes[] = {-1, SB_LINEDOWN, SB_LINEUP, SB_PAGEDOWN, SB_PAGEUP, SB_TOP, SB_BOTTOM, SB_THUMBTRACK};
        if (!*alive || action <= 0 || action > 7) return;
        int pos = sb->sliderPosition();
        KeepTrackPos(bar, pos);
        Send(msg, MakeLong(Word(codes[action]), Word(SmallInt(pos))), 0);
        if (!*alive) return;
        if (auto* w = dynamic_cast<TWinControl*>(control_)) sb->setSliderPosition(w->ScrollInfo(bar).nPos);
      });
      QObject::connect(sb, &QAbstractSlider::sliderReleased, [this, sb, msg, bar, alive] {
        if (!*alive) return;
        int pos = sb->sliderPosition();
        KeepTrackPos(bar, pos);
        Send(msg, MakeLong(Word(SB_THUMBPOSITION), Word(SmallInt(pos))), 0);
        if (*alive) Send(msg, MakeLong(Word(SB_ENDSCROLL), 0), 0);
      });
    }
    const TScrollInfo& info = wc->ScrollInfo(bar);
    QScrollBar* sb = bars_[k];
    {
      QSignalBlocker block(sb);
      sb->setRange(info.nMin, std::max(info.nMin, info.nMax - std::max<Integer>(Integer(info.nPage) - 1, 0)));
      sb->setPageStep(std::max<Integer>(1, Integer(info.nPage)));
      sb->setValue(info.nPos);
    }
    Integer extent = k ? GetSystemMetrics(SM_CXVSCROLL) : GetSystemMetrics(SM_CYHSCROLL);
    if (k)
      sb->setGeometry(off.x() + client.Width(), off.y(), extent, client.Height());
    else
      sb->setGeometry(off.x(), off.y() + client.Height(), client.Width(), extent);
    sb->show();
    sb->raise();
  }
}

QPoint QtHandleBase::ParentOffset() const {
  TWinControl* p = control_->Parent();
  if (!p) return {};
  auto* h = dynamic_cast<QtHandleBase*>(p->WSHandle());
  return h ? h->ClientOffset() : QPoint();
}

bool QtHandleBase::Actif() const {
  const QWidget* w = widget_.data();
  return control_->Enabled() && (!w || w->isEnabled());
}

LRESULT QtHandleBase::Send(Cardinal msg, WPARAM w, LPARAM l) {
  TMessage m{msg, w, l, 0};
  control_->WSMessage(m);
  return m.Result;
}

bool QtHandleBase::Translate(QEvent* e) {
  // A disabled control, or one in a disabled parent, is pressed, clicked
  // and typed to by nobody: the self-drawn controls see every event of
  // their widget, Qt's refusal of a disabled widget's input coming after
  // them. The pointer's moves and the hints still reach it. A release it
  // no longer takes ends the capture its press took.
  if (!Actif()) switch (e->type()) {
      case QEvent::MouseButtonRelease:
        if (control_->MouseCapture()) Send(WM_CANCELMODE, 0, 0);
        [[fallthrough]];
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease: e->accept(); return true;
      default: break;
    }
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel: return TranslateMouse(e);
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return TranslateKey(e);
    case QEvent::Enter: Send(CM_MOUSEENTER, 0, 0); return false;
    case QEvent::Leave:
      Application->CancelHint();
      Send(CM_MOUSELEAVE, 0, 0);
      return false;
    case QEvent::FocusIn: Send(WM_SETFOCUS, 0, 0); return false;
    case QEvent::FocusOut: Send(WM_KILLFOCUS, 0, 0); return false;
    case QEvent::ContextMenu: {
      auto* c = static_cast<QContextMenuEvent*>(e);
      LPARAM l = c->reason() == QContextMenuEvent::Keyboard ? MakeLParam(-1, -1)
                                                             : MakeLParam(c->globalPos().x(), c->globalPos().y());
      Send(WM_CONTEXTMENU, 0, l);
      return true;
    }
    case QEvent::ToolTip: {
      auto* h = static_cast<QHelpEvent*>(e);
      TControl* c = control_;
      TPoint at{h->globalPos().x(), h->globalPos().y()};
      try {
        Application->ShowHintFor(c, at);
      } catch (const std::exception& ex) {
        Application->HandleException(c, ex);
      }
      return true;
    }
    default: return false;
  }
}

bool QtHandleBase::TranslateMouse(QEvent* e) {
  auto alive = alive_;
  if (e->type() == QEvent::Wheel) {
    Application->IsHintMsg(TMessage{WM_MOUSEWHEEL, 0, 0, 0});
    auto* w = static_cast<QWheelEvent*>(e);
    WPARAM flags = MouseFlags(w->buttons(), w->modifiers()) & 0xFFFF;
    QPoint g = w->globalPosition().toPoint();
    const LRESULT pris =
        Send(WM_MOUSEWHEEL, MakeLong(Word(flags), Word(SmallInt(w->angleDelta().y()))), MakeLParam(g.x(), g.y()));
    if (!*alive) return true;
    // A wheel the controls took (a list or a bar scrolled) is not the
    // native widget's too, nor its parent widget's once Qt passes it on.
    return !Native() || pris != 0;
  }
  auto* me = static_cast<QMouseEvent*>(e);
  QPoint off = ClientOffset();
  QPoint pos = me->position().toPoint() - off;
  QPoint global = me->globalPosition().toPoint();
  WPARAM flags = MouseFlags(me->buttons(), me->modifiers());
  bool press = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
  bool dbl = e->type() == QEvent::MouseButtonDblClick;
  if (press) Application->IsHintMsg(TMessage{WM_LBUTTONDOWN, 0, 0, 0});
  Integer button = me->button() == Qt::RightButton ? 1 : me->button() == Qt::MiddleButton ? 2 : 0;

  // The window decides what is client area (WM_NCHITTEST): elsewhere a press
  // moves or resizes the window, as the system does for captions and borders.
  if (press && dynamic_cast<TWinControl*>(control_)) {
    LRESULT hit = Send(WM_NCHITTEST, 0, MakeLParam(global.x(), global.y()));
    if (!*alive) return true;
    if (hit != HTCLIENT && hit != HTNOWHERE && hit != HTTRANSPARENT && hit != HTERROR) {
      ncPress_ = true;
      if (button == 0) {
        LRESULT r = Send(dbl ? WM_NCLBUTTONDBLCLK : WM_NCLBUTTONDOWN, WPARAM(hit), MakeLParam(global.x(), global.y()));
        if (!*alive) return true;
        TCustomForm* form = GetParentForm(control_);
        if (r == 0 && !dbl) {
          if (form && hit == HTCAPTION) {
            form->StartSystemMove();
          } else if (form && EdgesOfHitTest(hit)) {
            form->StartSystemResize(EdgesOfHitTest(hit));
          } else if (form && hit == HTCLOSE) {
            form->Perform(WM_SYSCOMMAND, SC_CLOSE, 0);
          }
        }
        if (!*alive) return true;
        if (form && form->TakeMoveRequest())
          moving_.reset(new TSuiviDeplacement{form->Ref(), global, {form->Left(), form->Top()}});
      }
      return true;
    }
  }
  // Moves over the non-client part of a window (a frameless form's own title
  // band) are told to the window as the system tells them.
  if (!ncPress_ && e->type() == QEvent::MouseMove && !me->buttons() && dynamic_cast<TCustomForm*>(control_) &&
      !PtInRect(static_cast<TWinControl*>(control_)->ClientRect(), TPoint{pos.x(), pos.y()})) {
    LRESULT hit = Send(WM_NCHITTEST, 0, MakeLParam(global.x(), global.y()));
    if (!*alive) return true;
    if (hit != HTCLIENT && hit != HTNOWHERE && hit != HTTRANSPARENT && hit != HTERROR) {
      Send(WM_NCMOUSEMOVE, WPARAM(hit), MakeLParam(global.x(), global.y()));
      return true;
    }
  }
  if (ncPress_) {
    if (moving_ && e->type() == QEvent::MouseMove) {
      if (auto* form = static_cast<TCustomForm*>(moving_->Form.Get())) {
        QPoint d = global - moving_->From;
        form->SetBounds(moving_->FormFrom.X + d.x(), moving_->FormFrom.Y + d.y(), form->Width(), form->Height());
      }
      return true;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
      moving_.reset();
      ncPress_ = false;
      Send(WM_NCLBUTTONUP, 0, MakeLParam(global.x(), global.y()));
    }
    return true;
  }

  Cardinal msg;
  switch (e->type()) {
    case QEvent::MouseButtonPress: msg = WM_LBUTTONDOWN + 3 * button; break;
    case QEvent::MouseButtonDblClick: msg = WM_LBUTTONDBLCLK + 3 * button; break;
    case QEvent::MouseButtonRelease: msg = WM_LBUTTONUP + 3 * button; break;
    default: msg = WM_MOUSEMOVE; break;
  }
  Send(msg, flags, MakeLParam(pos.x(), pos.y()));
  if (!*alive) return true;
  // A press the control answered by moving its window (a frameless form
  // dragged by a free spot: WM_SYSCOMMAND SC_MOVE from its mouse-down): the
  // form follows the mouse until the button is released, as the system's
  // move by the caption does, and the control sees nothing of it.
  if (press && !dbl && button == 0)
    if (TCustomForm* form = GetParentForm(control_); form && form->TakeMoveRequest()) {
      ncPress_ = true;
      moving_.reset(new TSuiviDeplacement{form->Ref(), global, {form->Left(), form->Top()}});
      return true;
    }
  return !Native();
}

bool QtHandleBase::TranslateKey(QEvent* e) {
  auto alive = alive_;
  auto* k = static_cast<QKeyEvent*>(e);
  Qt::KeyboardModifiers mods = k->modifiers();
  bool alt = mods & Qt::AltModifier;
  bool press = e->type() == QEvent::KeyPress;
  if (press) Application->IsHintMsg(TMessage{WM_KEYDOWN, 0, 0, 0});
  Word vk = VKFromQtKey(k->key(), mods);
  bool used = false;
  if (vk) {
    WPARAM wp = vk | KeyShiftFlags(mods);
    LPARAM lp = 1 | (alt ? 0x20000000 : 0) | (press ? 0 : LPARAM(0xC0000000u));
    Cardinal msg = press ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
    used = Send(msg, wp, lp) != 0;
    if (!*alive) return true;
  }
  if (press && !used) {
    std::string t = QToAnsi(k->text());
    auto ch = static_cast<unsigned char>(t.empty() ? 0 : t[0]);
    if (ch) {
      TMessage m{alt ? WM_SYSCHAR : WM_CHAR, ch, 1 | (alt ? 0x20000000 : 0), 0};
      control_->WSMessage(m);
      if (!*alive) return true;
      if (m.Result != 0) {
        used = true;
      } else if (static_cast<unsigned char>(m.WParam) != ch) {
        // OnKeyPress put another character in its place.
        if (m.WParam) InsertChar(static_cast<char>(m.WParam));
        used = true;
      }
    }
  }
  // Tab never walks Qt's own focus chain: the dialog moved the focus, or the
  // control wants the key itself.
  if (vk == VK_TAB && !used && !(Send(WM_GETDLGCODE, 0, 0) & DLGC_WANTTAB)) used = true;
  if (!*alive) return true;
  return used || !Native();
}

// --- QtPaintWidget ------------------------------------------------------------------------------

QtPaintWidget::QtPaintWidget(QtHandleBase* handle, bool opaque, QWidget* parent)
    : QWidget(parent), handle_(handle), opaque_(opaque) {
  setAttribute(Qt::WA_OpaquePaintEvent, opaque);
  setAttribute(Qt::WA_NoSystemBackground, true);
  setFocusPolicy(Qt::NoFocus);
}

bool QtPaintWidget::event(QEvent* e) {
  if (!handle_) return QWidget::event(e);
  TControl* c = handle_->Owner();
  if (isWindow()) {
    auto* form = dynamic_cast<TCustomForm*>(c);
    switch (e->type()) {
      case QEvent::Close:
        // The close box asks the form, which decides (and hides or frees itself).
        e->ignore();
        if (form) {
          TMessage m{WM_SYSCOMMAND, SC_CLOSE, 0, 0};
          form->WSMessage(m);
        }
        return true;
      case QEvent::ActivationChange:
        if (form) {
          const bool active = isActiveWindow();
          // The window manager activates windows later than the program
          // shows them: its activation of a window the program has
          // disabled since (under a modal form shown meanwhile) does not
          // take the activation from that form, which gets it back.
          if (active && !form->Enabled()) {
            TCustomForm* courante = Screen->ActiveForm();
            if (courante && courante != form && courante->Visible() && courante->Enabled())
              if (auto* h = dynamic_cast<TWSFormHandle*>(courante->WSHandle())) h->Activate();
            break;
          }
          form->WSActivated(active);
        }
        break;
      case QEvent::Move:
      case QEvent::Resize: handle_->WindowGeometryChanged(); break;
      default: break;
    }
  }
  // A change of the enabled state draws again only the control whose own
  // state changed, which invalidates itself: the controls of a window
  // disabled under a modal form keep their look and are not all drawn again.
  if (e->type() == QEvent::EnabledChange) return true;
  if (CleLaisseeParLeFocus(this, e) || (e->type() != QEvent::Paint && handle_->Translate(e))) {
    e->accept();
    return true;
  }
  return QWidget::event(e);
}

void QtPaintWidget::paintEvent(QPaintEvent* e) {
  if (!handle_) return;
  TControl* c = handle_->Owner();
  QSize sz = size();
  QImage::Format f = opaque_ ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
  if (buffer_.size() != sz || buffer_.format() != f) {
    buffer_ = QImage(sz, f);
    Set96Dpi(buffer_);
  }
  if (opaque_)
    buffer_.fill(ToQColor(c->Color()));
  else
    buffer_.fill(Qt::transparent);
  TCanvas* canvas = c->PaintCanvas();
  std::unique_ptr<TCanvas> lent;
  if (!canvas) {
    lent = std::make_unique<TCanvas>();
    lent->Font()->Assign(*c->Font());
    canvas = lent.get();
  }
  canvas->Impl()->Attach(&buffer_);
  InspectionDebutPeinture(this, &buffer_);
  try {
    c->WSPaint(*canvas, FromQRect(e->rect()));
  } catch (const std::exception& ex) {
    Application->HandleException(c, ex);
  }
  InspectionFinPeinture();
  canvas->Impl()->Attach(nullptr);
  QPainter p(this);
  if (!opaque_) p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.drawImage(e->rect(), buffer_, e->rect());
}

// --- QtHandle<Base> ------------------------------------------------------------------------------

template <typename Base>
void QtHandle<Base>::SetBounds(const TRect& r) {
  if (!widget_) return;
  QPoint o = ParentOffset();
  const QSize avant = widget_->size();
  widget_->setGeometry(r.Left + o.x(), r.Top + o.y(), std::max(0, r.Width()), std::max(0, r.Height()));
  // A control that grows is painted whole once the layout under way is
  // done. Qt paints the part a resize uncovers only inside the outline its
  // parents have at that moment, and a rounded parent sets its new outline
  // when it next paints (ui/skin/Arrondi.h): a list grown inside its
  // rounded frame kept its old rows and columns on the screen, blank
  // around them, until something repainted it.
  const QSize apres = widget_->size();
  if (apres.width() > avant.width() || apres.height() > avant.height())
    QMetaObject::invokeMethod(widget_, [w = widget_] { w->update(); }, Qt::QueuedConnection);
  SyncScrollBars();
}

template <typename Base>
void QtHandle<Base>::SetVisible(bool v) {
  if (widget_) widget_->setVisible(v);
}

template <typename Base>
void QtHandle<Base>::SetEnabled(bool v) {
  if (widget_) widget_->setEnabled(v);
}

template <typename Base>
void QtHandle<Base>::SetCursor(Integer c) {
  if (!widget_) return;
  if (c == crDefault)
    widget_->unsetCursor();
  else
    widget_->setCursor(QtCursorOf(c));
}

template <typename Base>
void QtHandle<Base>::SetFont(const TFont& f) {
  if (!widget_) return;
  if (painted_)
    widget_->update();
  else
    widget_->setFont(QtFontOf(f));
}

template <typename Base>
void QtHandle<Base>::SetColor(TColor c) {
  if (!widget_) return;
  if (painted_) {
    widget_->update();
    return;
  }
  QPalette pal = widget_->palette();
  pal.setColor(QPalette::Base, ToQColor(c));
  widget_->setPalette(pal);
}

template <typename Base>
void QtHandle<Base>::RestackChildren() {
  auto* wc = dynamic_cast<TWinControl*>(control_);
  if (!wc) return;
  // Graphic controls under window controls, each group in its own order,
  // the window's own scroll bars above them all.
  for (Integer i = 0; i < wc->ControlCount(); ++i)
    if (auto* h = dynamic_cast<QtHandleBase*>(wc->Controls(i)->WSHandle()); h && h->Widget()) h->Widget()->raise();
  for (auto& b : bars_)
    if (b) b->raise();
}

template <typename Base>
void QtHandle<Base>::Invalidate(const TRect* r) {
  if (!widget_) return;
  if (r)
    widget_->update(ToQRect(*r).translated(ClientOffset()));
  else
    widget_->update();
}

template <typename Base>
void QtHandle<Base>::Update() {
  if (widget_ && widget_->isVisible()) widget_->repaint();
}

template <typename Base>
void QtHandle<Base>::SetFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

template <typename Base>
bool QtHandle<Base>::Focused() const {
  return widget_ && widget_->hasFocus();
}

template <typename Base>
void QtHandle<Base>::SetRegion(const TRegionData* r) {
  if (!widget_) return;
  const QRegion avant = widget_->mask();
  if (r)
    widget_->setMask(ToQRegion(*r));
  else
    widget_->clearMask();
  // A rounded control sets its outline while it paints (ui/skin/Arrondi.h),
  // and Qt keeps, for the control's parent, the part of it the control
  // covers as it was with the former outline: a later painting of the
  // parent covered the part a larger outline uncovers (a list grown with
  // its window showed its former rows and the parent's background below
  // them, the chosen subject of the course creation gone once a pick list
  // opened), or left what a smaller outline no longer covers as it was.
  // Once the painting is over, Qt is made to measure that part again (the
  // control told opaque anew, which it is) and the parent, the control and
  // every control inside it are painted again, within the new outline.
  if (widget_->mask() != avant)
    QMetaObject::invokeMethod(
        widget_,
        [w = QPointer<QWidget>(widget_)] {
          if (!w) return;
          if (w->testAttribute(Qt::WA_OpaquePaintEvent)) {
            w->setAttribute(Qt::WA_OpaquePaintEvent, false);
            w->setAttribute(Qt::WA_OpaquePaintEvent, true);
          }
          if (QWidget* parent = w->parentWidget()) parent->update();
          w->update();
          for (QWidget* enfant : w->findChildren<QWidget*>()) enfant->update();
        },
        Qt::QueuedConnection);
}

template <typename Base>
bool QtHandle<Base>::ClientScreenOrigin(TPoint& p) const {
  if (!widget_) return false;
  QPoint g = widget_->mapToGlobal(ClientOffset());
  p = {g.x(), g.y()};
  return true;
}

template <typename Base>
bool QtHandle<Base>::PaintTo(TBitmap& bmp) {
  if (!widget_) return false;
  if (!widget_->testAttribute(Qt::WA_WState_Polished)) widget_->ensurePolished();
  QImage img = widget_->grab().toImage();
  if (img.isNull()) return false;
  bmp.SetSize(img.width(), img.height());
  bmp.Flush();
  QPainter p(GraphicQImage(&bmp));
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(0, 0, img);
  return true;
}

template class QtHandle<TWSHandle>;
template class QtHandle<TWSFormHandle>;
template class QtHandle<TWSButtonHandle>;
template class QtHandle<TWSEditHandle>;
template class QtHandle<TWSItemsHandle>;
template class QtHandle<TWSRangeHandle>;
template class QtHandle<TWSTreeHandle>;
template class QtHandle<TWSDateHandle>;
