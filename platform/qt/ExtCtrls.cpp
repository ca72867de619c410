/*
 * Draws the simple visual controls (panel, image, shape, bevel, paint box) and runs the timer
 * component. The visual setters store a value and call Invalidate(), and Paint() later reads the
 * stored values; panel setters that change the room left for children also call Realign(). TTimer
 * has no drawing: its setters meet in Update(), which stops and restarts a single-shot QTimer. The
 * timeout handler re-arms that timer after each wait, so changes made by the user's handler take
 * effect at once.
 */
#include "platform/qt/ExtCtrls.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <climits>

#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"

// --- TCustomPanel -----------------------------------------------------------------------------

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner) {
  // csOpaque relies on Paint() covering the whole client area with its frames and its fill.
  controlStyle_ = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks,
                   csReplicatable};
  width_ = 185;
  height_ = 41;
  SetColor(clBtnFace);
}

void TCustomPanel::SetAlignment(TAlignment a) {
  alignment_ = a;
  Invalidate();
}
void TCustomPanel::SetVerticalAlignment(TVerticalAlignment a) {
  verticalAlignment_ = a;
  Invalidate();
}
void TCustomPanel::SetBevelInner(TPanelBevel b) {
  bevelInner_ = b;
  Realign();
  Invalidate();
}
void TCustomPanel::SetBevelOuter(TPanelBevel b) {
  bevelOuter_ = b;
  Realign();
  Invalidate();
}
void TCustomPanel::SetBevelWidth(Integer w) {
  bevelWidth_ = w;
  Realign();
  Invalidate();
}
void TCustomPanel::SetBorderWidth(Integer w) {
  if (w == borderWidth_) return;
  borderWidth_ = w;
  Realign();
  Invalidate();
}
void TCustomPanel::SetBorderStyle(TBorderStyle s) {
  if (s == borderStyle_) return;
  borderStyle_ = s;
  // The outer bounds stay the same, but NonClientInsets() has changed; giving the bounds again
  // lets the window side take up the new edge.
  if (ws_) ws_->SetBounds(BoundsRect());
  Realign();
  Invalidate();
}

TRect TCustomPanel::NonClientInsets() const {
  // Only the 3-D edge of bsSingle is outside the client area.
  Integer edge = borderStyle_ == bsSingle ? (Ctl3D() ? 2 : 1) : 0;
  return {edge, edge, edge, edge};
}

// Must take off the same widths that Paint() draws, or children would cover the frames. With both
// bevels at width 1 and a border of 3, each side loses 3 + 2 = 5.
void TCustomPanel::AdjustClientRect(TRect& r) {
  TCustomControl::AdjustClientRect(r);
  InflateRect(r, -borderWidth_, -borderWidth_);
  Integer bevel = 0;
  if (bevelOuter_ != bvNone) bevel += bevelWidth_;
  if (bevelInner_ != bvNone) bevel += bevelWidth_;
  InflateRect(r, -bevel, -bevel);
}

void TCustomPanel::Paint() {
  TCanvas* c = &canvas_;
  auto colors = [](TPanelBevel b, TColor& top, TColor& bottom) {
    top = b == bvLowered ? clBtnShadow : clBtnHighlight;
    bottom = b == bvLowered ? clBtnHighlight : clBtnShadow;
  };
  TRect r = ClientRect();
  TColor top, bottom;
  if (bevelOuter_ != bvNone) {
    colors(bevelOuter_, top, bottom);
    Frame3D(c, r, top, bottom, bevelWidth_);
  }
  // The border is a frame in the panel's own colour between the two bevels; r goes from one frame
  // to the next, from the outside inwards.
  Frame3D(c, r, color_, color_, borderWidth_);
  if (bevelInner_ != bvNone) {
    colors(bevelInner_, top, bottom);
    Frame3D(c, r, top, bottom, bevelWidth_);
  }
  c->Brush()->SetColor(color_);
  c->FillRect(r);
  c->Brush()->SetStyle(bsClear);
  c->Font()->Assign(font_);
  // The caption gets a band one line high, measured on a capital letter so that its place does not
  // depend on the text. With r from 1 to 40 and h = 13, centring gives a Top of 14 and a Bottom of
  // 27.
  Integer h = c->TextHeight("W");
  switch (verticalAlignment_) {
    case taAlignTop: r.Bottom = r.Top + h; break;
    case taAlignBottom: r.Top = r.Bottom - h; break;
    default:
      r.Top = (r.Bottom + r.Top - h) / 2;
      r.Bottom = r.Top + h;
      break;
  }
  // Indexed by alignment_, so the order must stay that of TAlignment: left, right, centre.
  static const Cardinal kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  c->DrawText(GetText(), r, DT_EXPANDTABS | DT_VCENTER | kAlign[alignment_]);
}

void TCustomPanel::Dispatch(TMessage& m) {
  // The caption is drawn by Paint(), so a new text needs a repaint.
  if (m.Msg == CM_TEXTCHANGED) Invalidate();
  TCustomControl::Dispatch(m);
}

// --- TImage ------------------------------------------------------------------------------------

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
  controlStyle_.Include(csReplicatable);
  width_ = 105;
  height_ = 105;
  picture_.OnChange = [this](TObject*) { PictureChanged(); };
}

void TImage::PictureChanged() {
  if (TGraphic* g = picture_.Graphic()) {
    // Loading a picture can add transparency but not take it away: a bitmap is left alone while
    // transparent_ is false, and other graphics keep their own setting. SetTransparent(), by
    // contrast, imposes its value either way.
    if (!g->Is<TBitmap>() || transparent_) g->SetTransparent(transparent_ || g->Transparent());
  }
  // An empty picture keeps the control's present size instead of shrinking it to nothing.
  if (autoSize_ && picture_.Width() > 0 && picture_.Height() > 0) SetBounds(left_, top_, picture_.Width(), picture_.Height());
  Invalidate();
}

void TImage::SetStretch(bool v) {
  stretch_ = v;
  Invalidate();
}
void TImage::SetCenter(bool v) {
  center_ = v;
  Invalidate();
}
void TImage::SetProportional(bool v) {
  proportional_ = v;
  Invalidate();
}
void TImage::SetTransparent(bool v) {
  transparent_ = v;
  if (TGraphic* g = picture_.Graphic()) g->SetTransparent(v);
  Invalidate();
}

bool TImage::CanAutoSize(Integer& w, Integer& h) {
  if (picture_.Width() > 0 && picture_.Height() > 0) {
    w = picture_.Width();
    h = picture_.Height();
  }
  return true;
}

// Proportional alone only shrinks a picture that is too large; with stretch it also enlarges. A
// 200 x 100 picture in a 105 x 105 control has aspect 2 and becomes 105 x 52, the half pixel cut
// off; centring then moves it down by 26.
TRect TImage::DestRect() const {
  Integer w = picture_.Width(), h = picture_.Height();
  Integer cw = width_, ch = height_;
  if (stretch_ || (proportional_ && (w > cw || h > ch))) {
    if (proportional_ && w > 0 && h > 0) {
      double aspect = double(w) / h;
      if (w > h) {
        w = cw;
        h = Integer(cw / aspect);
        // Fitting the longer side may still overflow the other: 200 x 150 in a 300 x 100 control
        // first gives 300 x 225, then is refitted by height to 133 x 100.
        if (h > ch) {
          h = ch;
          w = Integer(ch * aspect);
        }
      } else {
        h = ch;
        w = Integer(ch * aspect);
        if (w > cw) {
          w = cw;
          h = Integer(cw / aspect);
        }
      }
    } else {
      w = cw;
      h = ch;
    }
  }
  TRect r{0, 0, w, h};
  // The offsets are negative for an unstretched picture larger than the control, which then shows
  // its middle.
  if (center_) OffsetRect(r, (cw - w) / 2, (ch - h) / 2);
  return r;
}

void TImage::Paint() {
  if (TGraphic* g = picture_.Graphic()) canvas_.StretchDraw(DestRect(), g);
}

// --- TShape, TBevel, TPaintBox -----------------------------------------------------------------------

TShape::TShape(TComponent* owner) : TGraphicControl(owner) {
  controlStyle_.Include(csReplicatable);
  width_ = 65;
  height_ = 65;
  // Callers change the pen and brush objects directly, so the repaint hangs on their OnChange.
  // Paint() copies them into the canvas and leaves these two unchanged, so drawing does not ask
  // for another repaint.
  pen_.OnChange = [this](TObject*) { Invalidate(); };
  brush_.OnChange = [this](TObject*) { Invalidate(); };
}

void TShape::SetShape(TShapeType s) {
  shape_ = s;
  Invalidate();
}

void TShape::Paint() {
  TCanvas* c = &canvas_;
  c->Pen()->Assign(pen_);
  c->Brush()->Assign(brush_);
  // The outline is moved in by half the pen so that a thick line stays inside the control: at 65
  // pixels wide, a pen of 3 gives x = 1 and w = 63.
  Integer inc = pen_.Width() / 2;
  Integer x = inc, y = inc;
  Integer w = width_ - pen_.Width() + 1, h = height_ - pen_.Width() + 1;
  // Width 0 is drawn as a one-pixel line; the correction brings w back to the 65 that a pen of 1
  // gives.
  if (pen_.Width() == 0) {
    --w;
    --h;
  }
  // The square shapes use the shorter side and are centred: in a 100 x 60 control with a pen of 1,
  // s = 60 and x = 20.
  Integer s = std::min(w, h);
  if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
    x += (w - s) / 2;
    y += (h - s) / 2;
    w = h = s;
  }
  switch (shape_) {
    case stRectangle:
    case stSquare: c->Rectangle(x, y, x + w, y + h); break;
    case stRoundRect:
    case stRoundSquare: c->RoundRect(x, y, x + w, y + h, s / 4, s / 4); break;
    default: c->Ellipse(x, y, x + w, y + h); break;
  }
}

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) {
  controlStyle_.Include(csReplicatable);
  width_ = 50;
  height_ = 50;
}

void TBevel::Paint() {
  TCanvas* c = &canvas_;
  // c1 is the upper or left colour and c2 the lower or right one; swapping them turns a sunken
  // line into a raised one.
  TColor c1 = Style == bsLowered ? clBtnShadow : clBtnHighlight;
  TColor c2 = Style == bsLowered ? clBtnHighlight : clBtnShadow;
  auto line = [&](TColor col, Integer x1, Integer y1, Integer x2, Integer y2) {
    c->Pen()->SetColor(col);
    c->MoveTo(x1, y1);
    c->LineTo(x2, y2);
  };
  Integer w = width_, h = height_;
  switch (Shape) {
    case bsBox: {
      TRect r{0, 0, w, h};
      Frame3D(c, r, c1, c2, 1);
      break;
    }
    case bsFrame: {
      // Two frames one pixel apart make a groove or a ridge. The c1 frame is drawn second so that
      // it stays on top where the two cross.
      TRect r{0, 0, w - 1, h - 1};
      TRect r2{1, 1, w, h};
      Frame3D(c, r2, c2, c2, 1);
      Frame3D(c, r, c1, c1, 1);
      break;
    }
    case bsTopLine:
      line(c1, 0, 0, w, 0);
      line(c2, 0, 1, w, 1);
      break;
    case bsBottomLine:
      line(c1, 0, h - 2, w, h - 2);
      line(c2, 0, h - 1, w, h - 1);
      break;
    case bsLeftLine:
      line(c1, 0, 0, 0, h);
      line(c2, 1, 0, 1, h);
      break;
    case bsRightLine:
      line(c1, w - 2, 0, w - 2, h);
      line(c2, w - 1, 0, w - 1, h);
      break;
    case bsSpacer: break;
  }
}

TPaintBox::TPaintBox(TComponent* owner) : TGraphicControl(owner) {
  controlStyle_.Include(csReplicatable);
  width_ = 105;
  height_ = 105;
}

void TPaintBox::Paint() {
  // The canvas takes the control's font and colour before each OnPaint, so a handler need not undo
  // its own font or brush colour changes.
  canvas_.Font()->Assign(font_);
  canvas_.Brush()->SetColor(color_);
  if (OnPaint) OnPaint(this);
}

// --- TTimer ------------------------------------------------------------------------------------------

struct TTimerImpl {
  // A QPointer becomes null by itself if the QTimer is deleted elsewhere, for instance.
  QPointer<QTimer> Timer;
  UInt64 Remaining = 0;  // milliseconds still to wait in this interval
  // The timeout handler holds its own reference to this flag, so it can still read it after the
  // TTimer and this structure are gone.
  std::shared_ptr<bool> Alive = std::make_shared<bool>(true);
};

TTimer::TTimer(TComponent* owner) : TComponent(owner), impl_(std::make_unique<TTimerImpl>()) {}

// The component may be destroyed from within its own OnTimer. Alive tells the running handler to
// touch nothing more, and deleteLater() keeps the QTimer until its signal has returned.
TTimer::~TTimer() {
  *impl_->Alive = false;
  if (impl_->Timer) {
    impl_->Timer->stop();
    impl_->Timer->deleteLater();
  }
}

void TTimer::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Update();
}

void TTimer::SetInterval(Cardinal ms) {
  if (ms == interval_) return;
  interval_ = ms;
  Update();
}

// Setting a handler restarts the interval from its beginning, even when the timer was already
// running.
void TTimer::SetOnTimer(TNotifyEvent e) {
  onTimer_ = std::move(e);
  Update();
}

bool TTimer::Running() const { return impl_->Timer && impl_->Timer->isActive(); }

// Stopping comes first, so a timer that no longer meets the conditions stays stopped. Without an
// application object nothing starts, and a later change through a setter must call this again.
void TTimer::Update() {
  if (impl_->Timer) impl_->Timer->stop();
  if (!enabled_ || interval_ == 0 || !onTimer_ || !QCoreApplication::instance()) return;
  if (!impl_->Timer) {
    impl_->Timer = new QTimer;
    // Single shot, so the next wait starts only after the handler has returned: a slow handler
    // does not pile up calls.
    impl_->Timer->setSingleShot(true);
    TTimerImpl* impl = impl_.get();
    std::shared_ptr<bool> alive = impl_->Alive;
    QObject::connect(impl_->Timer, &QTimer::timeout, [this, impl, alive] {
      if (!*alive) return;
      // A QTimer wait is an int, so long intervals are split. For 3000000000 ms the first wait is
      // 2147483647 and leaves 852516353 for a second one; Fire() runs only when nothing is left.
      impl->Remaining -= std::min<UInt64>(impl->Remaining, UInt64(impl->Timer->interval()));
      if (impl->Remaining == 0) {
        Fire();
        // Fire() may have destroyed this object, so the flag is read before any member.
        if (!*alive) return;
        impl->Remaining = interval_;
      }
      // Checked again because the handler may have disabled the timer, set its interval to 0 or
      // removed the event.
      if (enabled_ && interval_ && onTimer_) {
        impl->Timer->start(int(std::min<UInt64>(impl->Remaining, INT_MAX)));
      }
    });
  }
  impl_->Remaining = interval_;
  impl_->Timer->start(int(std::min<UInt64>(impl_->Remaining, INT_MAX)));
}

void TTimer::Fire() {
  // Standard exceptions are reported here rather than being allowed to travel up through Qt's
  // event loop; the timer then goes on to its next interval.
  try {
    Timer();
  } catch (const std::exception& e) {
    Application->HandleException(this, e);
  }
}

void TTimer::Timer() {
  if (onTimer_) onTimer_(this);
}
