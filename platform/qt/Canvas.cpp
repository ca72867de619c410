// The shapes half of TCanvas: lines, rectangles, fills, pixels and copies,
// drawn with GDI's pixel rules.
#include <QGuiApplication>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/qt/Bitmaps_p.h"
#include "platform/qt/Canvas_p.h"
#include "platform/qt/Metafile.h"
#include "platform/qt/WinApi.h"

namespace {

// 8 x 8 hatch patterns, one byte per row, the high bit leftmost.
const unsigned char kHatches[6][8] = {
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},  // bsHorizontal
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // bsVertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // bsFDiagonal
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // bsBDiagonal
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},  // bsCross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // bsDiagCross
};

// Dash patterns of one-pixel pens (on, off, on, off...), in pixels.
const std::vector<int>& DashPattern(TPenStyle s) {
  // An empty pattern stands for a solid line. The lengths come in on/off pairs, so each list has
  // an even count; Stroke tells on from off by the parity of the index, even after wrapping round.
  static const std::vector<int> solid, dash{18, 6}, dot{3, 3}, dashDot{9, 6, 3, 6}, dashDotDot{9, 3, 3, 3, 3, 3};
  switch (s) {
    case psDash: return dash;
    case psDot: return dot;
    case psDashDot: return dashDot;
    case psDashDotDot: return dashDotDot;
    default: return solid;
  }
}

// Raster operation of a pen mode (how the pen's colour meets the pixels).
QPainter::CompositionMode ModeOf(TPenMode m) {
  // Copy, black and white pens take the default branch, where PenColor supplies the colour. pmNop
  // also lands there, so callers must leave out the pen themselves.
  switch (m) {
    case pmXor: return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case pmNot: return QPainter::RasterOp_NotDestination;
    case pmNotCopy: return QPainter::RasterOp_NotSource;
    case pmMerge: return QPainter::RasterOp_SourceOrDestination;
    case pmMask: return QPainter::RasterOp_SourceAndDestination;
    case pmNotMerge: return QPainter::RasterOp_NotSourceAndNotDestination;
    case pmNotMask: return QPainter::RasterOp_NotSourceOrNotDestination;
    case pmMaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case pmMaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case pmMergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case pmMergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    default: return QPainter::CompositionMode_SourceOver;
  }
}

// Black and white modes override the pen's own colour; the other modes use it and differ only in
// the raster operation.
QColor PenColor(const TPen& p) {
  if (p.Mode() == pmBlack) return Qt::black;
  if (p.Mode() == pmWhite) return Qt::white;
  return ToQColor(p.Color());
}

// Pixels of a one-pixel line from a to b, b excluded (Bresenham).
void LinePixels(QPoint a, QPoint b, std::vector<QPoint>& out) {
  // dy is kept negative so that one error term serves both axes. From (0, 0) to (4, 2) the pixels
  // are (0, 0), (1, 1), (2, 1) and (3, 2). Equal ends give no pixel. Leaving out b lets segments
  // be chained without touching a joint twice, which would cancel itself in an XOR mode.
  int dx = std::abs(b.x() - a.x()), dy = -std::abs(b.y() - a.y());
  int sx = a.x() < b.x() ? 1 : -1, sy = a.y() < b.y() ? 1 : -1;
  int err = dx + dy;
  int x = a.x(), y = a.y();
  while (x != b.x() || y != b.y()) {
    out.emplace_back(x, y);
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

}  // namespace

// False both without an application object and with a plain QCoreApplication, as the cast then
// yields null.
bool GuiAvailable() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

QRegion ToQRegion(const TRegionData& d) {
  QRegion r;
  std::vector<TRect> rects = d.Rects();
  std::vector<QRect> q;
  q.reserve(rects.size());
  for (const TRect& t : rects) q.push_back(ToQRect(t));
  // setRects takes the rectangles as they are, without merging, so Rects() has to give
  // non-overlapping ones in top-to-bottom, left-to-right order.
  r.setRects(q.data(), int(q.size()));
  return r;
}

// --- TCanvasImpl -------------------------------------------------------------

void TCanvasImpl::Attach(QImage* image) {
  // The painter must be finished while its old target is still set. Clip, origin and saved states
  // belong to the previous surface and are dropped with it.
  End();
  Target = image;
  Clip.reset();
  Origin = {};
  Stack.clear();
}

// A recording canvas has no pixels, so the metafile's size stands in for clipping and extent. With
// neither, the rectangle is empty.
QRect TCanvasImpl::Surface() const {
  if (Target) return Target->rect();
  if (Recording) return QRect(0, 0, Recording->Width(), Recording->Height());
  return QRect();
}

// Makes the painter on first use and keeps it for later drawing. Null means there is no image to
// draw on, and callers must check for it. Whoever changes Clip has to call End, so that the next
// call builds a painter with the new region.
QPainter* TCanvasImpl::P() {
  if (!Target || Target->isNull()) return nullptr;
  if (!Painter) {
    Painter = std::make_unique<QPainter>(Target);
    Painter->setRenderHint(QPainter::Antialiasing, false);
    // Clip is in device coordinates, so it is set before the translation; set afterwards, it would
    // be shifted by Origin.
    if (Clip) Painter->setClipRegion(*Clip);
    Painter->translate(Origin);
  }
  return Painter.get();
}

// Needed before the image is replaced or its pixels are read directly. Calling it without a
// painter does nothing.
void TCanvasImpl::End() {
  if (Painter) {
    Painter->end();
    Painter.reset();
  }
}

// --- TCanvas -------------------------------------------------------------------

TCanvas::TCanvas() : impl_(std::make_unique<TCanvasImpl>(this)) {
  // Both callbacks keep derived state in step with the font and brush, which callers change
  // through the pointers the canvas hands out.
  font_.OnChange = [this](TObject*) { impl_->FontChanged(); };
  brush_.OnChange = [this](TObject*) { BrushChanged(); };
}

TCanvas::~TCanvas() = default;

bool TCanvas::HandleAllocated() const { return impl_->Target != nullptr; }

void TCanvas::BrushChanged() {
  // Selecting a brush sets the background mode: opaque behind text and
  // dotted lines for a solid brush, transparent for the others.
  bkOpaque_ = brush_.Style() == bsSolid;
  // This also replaces a background colour chosen earlier, which matters to the gaps of dashed
  // lines and to hatched fills.
  bkColor_ = brush_.Color();
}

void TCanvas::Changing() {
  if (OnChanging) OnChanging(this);
}
void TCanvas::Changed() {
  if (OnChange) OnChange(this);
}

TSize TCanvas::Extent() const {
  QRect surface = impl_->Surface();
  return TSize(surface.width(), surface.height());
}

// Surface and clip are in device coordinates, and the result is in the caller's. With the origin
// at (10, 5), an unclipped 100 x 50 surface gives (-10, -5) to (90, 45).
TRect TCanvas::ClipRect() const {
  QRect box = impl_->Surface();
  if (impl_->Clip) box = impl_->Clip->boundingRect();
  return FromQRect(box.translated(-impl_->Origin));
}

void TCanvas::MoveTo(Integer x, Integer y) { penPos_ = {x, y}; }

// The end point isn't drawn by a one-pixel pen but becomes the pen position, so a following LineTo
// starts with that pixel.
void TCanvas::LineTo(Integer x, Integer y) {
  Stroke({penPos_, {x, y}}, false);
  penPos_ = {x, y};
}

// Starts at the first point, not at the pen position, and leaves the pen at the last one.
void TCanvas::Polyline(const std::vector<TPoint>& points) {
  if (points.size() < 2) return;
  Stroke(points, false);
  penPos_ = points.back();
}

// Draws the pen along pts. One-pixel pens are drawn pixel by pixel (end
// point excluded, dash pattern continued from segment to segment, gaps filled
// with the background colour in opaque mode); wider pens are geometric, with
// round ends and joins, and always solid.
void TCanvas::Stroke(const std::vector<TPoint>& pts, bool closed) {
  if (pen_.Style() == psClear || pen_.Mode() == pmNop || pts.size() < 2) return;
  if (CanvasRecording(*this)) {
    TMetafileOp op;
    // closed is tested first, so a closed figure of two points is still recorded as a polygon and
    // not as a line.
    op.Genre = closed ? TMetafileOp::Polygone : pts.size() == 2 ? TMetafileOp::Trait : TMetafileOp::Polyligne;
    op.Points = pts;
    op.Stroke = true;
    RecordOp(*this, std::move(op));
    return;
  }
  QPainter* p = impl_->P();
  if (!p) return;
  // Raised only once something is sure to be drawn, after the pen, recording and painter checks.
  Changing();
  p->save();
  p->setCompositionMode(ModeOf(pen_.Mode()));
  if (pen_.Width() > 1) {
    QPen qp(PenColor(pen_), pen_.Width(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p->setPen(qp);
    p->setBrush(Qt::NoBrush);
    QPolygonF poly;
    // Half a pixel moves each point to the centre of its pixel: (3, 3) becomes (3.5, 3.5), and the
    // pen's width spreads evenly around it.
    for (const TPoint& t : pts) poly << QPointF(t.X + 0.5, t.Y + 0.5);
    // A line of no length still leaves a mark with a wide pen: a disc as wide as the pen. A
    // one-pixel pen draws nothing there.
    bool dot = !closed && pts.size() == 2 && pts[0] == pts[1];
    if (dot) {
      p->setPen(Qt::NoPen);
      p->setBrush(PenColor(pen_));
      double r = pen_.Width() / 2.0;
      p->drawEllipse(poly[0], r, r);
    } else if (closed) {
      p->drawPolygon(poly);
    } else {
      p->drawPolyline(poly);
    }
  } else {
    std::vector<QPoint> pixels;
    std::size_t n = pts.size();
    for (std::size_t i = 0; i + 1 < n; ++i)
      LinePixels({pts[i].X, pts[i].Y}, {pts[i + 1].X, pts[i + 1].Y}, pixels);
    // Each segment leaves out its end, which the next one starts with; the closing segment
    // supplies the last point, so every corner is drawn once.
    if (closed) LinePixels({pts[n - 1].X, pts[n - 1].Y}, {pts[0].X, pts[0].Y}, pixels);
    const std::vector<int>& pattern = DashPattern(pen_.Style());
    std::vector<QPoint> on, off;
    if (pattern.empty()) {
      on = std::move(pixels);
    } else {
      std::size_t seg = 0;
      // left counts the pixels remaining in the current dash or gap. With {18, 6}, pixels 0 to 17
      // are on, 18 to 23 off, and 24 starts the next dash. The count runs over the joined pixel
      // list, which carries the pattern round corners.
      int left = pattern[0];
      for (const QPoint& q : pixels) {
        (seg % 2 == 0 ? on : off).push_back(q);
        if (--left == 0) {
          seg = (seg + 1) % pattern.size();
          left = pattern[seg];
        }
      }
    }
    QPen qp(PenColor(pen_), 1);
    qp.setCosmetic(true);
    p->setPen(qp);
    if (!on.empty()) p->drawPoints(on.data(), int(on.size()));
    // The gaps are drawn with the pen's composition mode still in force, only in the background
    // colour.
    if (bkOpaque_ && !off.empty()) {
      QPen bk(ToQColor(bkColor_), 1);
      bk.setCosmetic(true);
      p->setPen(bk);
      p->drawPoints(off.data(), int(off.size()));
    }
  }
  p->restore();
  Changed();
}

namespace {

// The Qt brush of a TBrush (hatches in the brush colour on a transparent background).
QBrush QtBrushOf(const TBrush& b) {
  // The order decides: clear wins over everything, then a bitmap, then the style. A bitmap without
  // an image falls through to the brush's colour and style.
  if (b.Style() == bsClear) return Qt::NoBrush;
  if (b.Bitmap()) {
    if (const QImage* img = BitmapImage(b.Bitmap())) return QBrush(*img);
  }
  if (b.Style() == bsSolid) return QBrush(ToQColor(b.Color()));
  QImage pat(8, 8, QImage::Format_ARGB32);
  pat.fill(Qt::transparent);
  // rgb() carries full alpha, so the hatch lines are opaque while the untouched pixels of the tile
  // stay transparent.
  QRgb c = ToQColor(b.Color()).rgb();
  // The rows of kHatches must keep the order of the hatch styles from bsHorizontal on. The high
  // bit is x = 0, so a row of 0x80 sets just the leftmost pixel.
  const unsigned char* rows = kHatches[b.Style() - bsHorizontal];
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (rows[y] & (0x80 >> x)) pat.setPixel(x, y, c);
  return QBrush(pat);
}

}  // namespace

void TCanvas::FillRect(const TRect& r) {
  if (brush_.Style() == bsClear || IsRectEmpty(r)) return;
  if (CanvasRecording(*this)) {
    TMetafileOp op;
    op.Genre = TMetafileOp::Rectangle;
    // Recorded as a fill without a stroke, so the pen plays no part in it.
    op.Box = r;
    op.Fill = true;
    RecordOp(*this, std::move(op));
    return;
  }
  QPainter* p = impl_->P();
  if (!p) return;
  Changing();
  // Hatches line up with the device's origin as GDI's do.
  p->setBrushOrigin(-impl_->Origin);
  // Hatches have transparent gaps, so in opaque mode the background colour goes down first.
  // BrushChanged turns that mode off for hatches; it holds here only if it was turned on again
  // after the brush was chosen.
  if (brush_.Style() != bsSolid && !brush_.Bitmap() && bkOpaque_) p->fillRect(ToQRect(r), ToQColor(bkColor_));
  p->fillRect(ToQRect(r), QtBrushOf(brush_));
  Changed();
}

// Drawn with the brush, not the pen, as four strips one pixel thick lying inside r.
void TCanvas::FrameRect(const TRect& r) {
  if (IsRectEmpty(r) || brush_.Style() == bsClear) return;
  QPainter* p = impl_->P();
  if (!p) return;
  Changing();
  QBrush br = QtBrushOf(brush_);
  p->fillRect(QRect(r.Left, r.Top, r.Width(), 1), br);
  p->fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), br);
  p->fillRect(QRect(r.Left, r.Top, 1, r.Height()), br);
  p->fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), br);
  Changed();
}

void TCanvas::Rectangle(Integer x1, Integer y1, Integer x2, Integer y2) {
  // Corners may come in any order; the code below relies on Left <= Right and Top <= Bottom.
  TRect r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  if (CanvasRecording(*this)) {
    TMetafileOp op;
    op.Genre = TMetafileOp::Rectangle;
    op.Box = r;
    op.Fill = brush_.Style() != bsClear;
    op.Stroke = pen_.Style() != psClear;
    // With neither brush nor pen there is nothing worth recording.
    if (op.Fill || op.Stroke) RecordOp(*this, std::move(op));
    return;
  }
  if (pen_.Style() == psClear) {
    // Without a pen GDI fills one pixel less on the right and at the bottom.
    FillRect({r.Left, r.Top, r.Right - 1, r.Bottom - 1});
    return;
  }
  // The interior leaves a one-pixel ring to the outline. For (0, 0, 10, 10) it covers (1, 1) to
  // (9, 9), and the outline runs over pixels 0 and 9. FillRect ignores an interior that is empty.
  FillRect({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1});
  if (r.Width() < 1 || r.Height() < 1) return;
  Stroke({{r.Left, r.Top}, {r.Right - 1, r.Top}, {r.Right - 1, r.Bottom - 1}, {r.Left, r.Bottom - 1}}, true);
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
  if (points.size() < 2) return;
  if (CanvasRecording(*this)) {
    TMetafileOp op;
    op.Genre = TMetafileOp::Polygone;
    op.Points = points;
    op.Fill = brush_.Style() != bsClear;
    op.Stroke = pen_.Style() != psClear && pen_.Mode() != pmNop;
    if (op.Fill || op.Stroke) RecordOp(*this, std::move(op));
    return;
  }
  if (brush_.Style() != bsClear) {
    // The inside is cut into rectangles by the even-odd rule, so areas covered twice stay
    // unfilled. Each one goes through FillRect, which gives it the brush's hatch alignment but
    // also its own change notifications.
    TRegionData fill = TRegionData::FromPolygon(points.data(), Integer(points.size()), ALTERNATE);
    for (const TRect& r : fill.Rects()) FillRect(r);
  }
  Stroke(points, true);
}

namespace {

// Shapes GDI draws from a bounding box (ellipse, round rectangle): the brush
// inside, the pen on the outline, the right and bottom edges left out.
template <typename DrawFn>
void BoxShape(TCanvas& c, TCanvasImpl& impl, const TPen& pen, const TBrush& brush, TRect r, DrawFn draw) {
  QPainter* p = impl.P();
  if (!p) return;
  // r is a copy, so putting its corners in order doesn't affect the caller.
  if (r.Left > r.Right) std::swap(r.Left, r.Right);
  if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
  p->save();
  p->setBrushOrigin(-impl.Origin);
  p->setBrush(QtBrushOf(brush));
  if (pen.Style() == psClear || pen.Mode() == pmNop) {
    p->setPen(Qt::NoPen);
  } else {
    // A width of 0 counts as one pixel. Only such thin pens take a dash style below; wider ones
    // stay solid, as in Stroke.
    QPen qp(PenColor(pen), std::max(1, pen.Width()));
    if (pen.Width() <= 1) {
      qp.setCosmetic(true);
      // Indexed by the pen style, so the entries must follow the order of TPenStyle.
      static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                            Qt::DashDotDotLine, Qt::NoPen, Qt::SolidLine};
      qp.setStyle(styles[pen.Style()]);
    }
    p->setPen(qp);
    // The mode applies to the whole shape, so the brush's inside is combined with the pixels the
    // same way as the outline.
    p->setCompositionMode(ModeOf(pen.Mode()));
  }
  // One less each way puts the outline on the last pixel inside the box: a 10 x 10 box passes a 9
  // x 9 rectangle to draw.
  draw(p, QRectF(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
  p->restore();
}

}  // namespace

void TCanvas::Ellipse(Integer x1, Integer y1, Integer x2, Integer y2) {
  Changing();
  BoxShape(*this, *impl_, pen_, brush_, {x1, y1, x2, y2}, [](QPainter* p, const QRectF& r) { p->drawEllipse(r); });
  Changed();
}

void TCanvas::RoundRect(Integer x1, Integer y1, Integer x2, Integer y2, Integer w, Integer h) {
  Changing();
  BoxShape(*this, *impl_, pen_, brush_, {x1, y1, x2, y2}, [w, h](QPainter* p, const QRectF& r) {
    // w and h are the full width and height of the corner ellipse, while Qt wants radii: 8 becomes
    // 4. abs accepts negative sizes.
    p->drawRoundedRect(r, std::abs(w) / 2.0, std::abs(h) / 2.0, Qt::AbsoluteSize);
  });
  Changed();
}

void TCanvas::InvertRect(const TRect& r) {
  QPainter* p = impl_->P();
  if (!p || IsRectEmpty(r)) return;
  p->save();
  // This operation ignores the source colour, so the black below is arbitrary. Inverting the same
  // rectangle again brings the old pixels back.
  p->setCompositionMode(QPainter::RasterOp_NotDestination);
  p->fillRect(ToQRect(r), Qt::black);
  p->restore();
}

void TCanvas::DrawFocusRect(const TRect& r) {
  QPainter* p = impl_->P();
  if (!p || IsRectEmpty(r)) return;
  std::vector<QPoint> pts;
  auto dot = [&](int x, int y) {
    // One pixel in two, in a checker aligned on the device.
    if (((x + impl_->Origin.x() + y + impl_->Origin.y()) & 1) == 0) pts.emplace_back(x, y);
  };
  for (int x = r.Left; x < r.Right; ++x) {
    dot(x, r.Top);
    // In a rectangle one row high, top and bottom are the same row; adding its pixels twice would
    // invert them twice and show nothing.
    if (r.Bottom - 1 > r.Top) dot(x, r.Bottom - 1);
  }
  // Starts below the top row and stops above the bottom one, because the corners were handled by
  // the horizontal loop.
  for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
    dot(r.Left, y);
    if (r.Right - 1 > r.Left) dot(r.Right - 1, y);
  }
  p->save();
  // Inverting lets a second call with the same rectangle and origin erase the focus mark.
  p->setCompositionMode(QPainter::RasterOp_NotDestination);
  QPen qp(Qt::black, 1);
  qp.setCosmetic(true);
  p->setPen(qp);
  p->drawPoints(pts.data(), int(pts.size()));
  p->restore();
}

TColor TCanvas::Pixel(Integer x, Integer y) {
  QImage* img = impl_->Image();
  // The image is read directly, without the painter's translation, so the origin is added by hand.
  QPoint d = QPoint(x, y) + impl_->Origin;
  if (!img || !img->rect().contains(d)) return -1;  // CLR_INVALID
  return FromQColor(QColor(img->pixel(d)));
}

void TCanvas::SetPixel(Integer x, Integer y, TColor c) {
  QPainter* p = impl_->P();
  if (!p) return;
  p->save();
  // Source mode replaces the pixel outright instead of blending. As this goes through the painter,
  // the clip and origin apply.
  p->setCompositionMode(QPainter::CompositionMode_Source);
  p->fillRect(QRect(x, y, 1, 1), ToQColor(c));
  p->restore();
}

void TCanvas::FloodFill(Integer x, Integer y, TColor color, TFillStyle style) {
  QImage* img = impl_->Image();
  if (!img || brush_.Style() == bsClear) return;
  QPoint start = QPoint(x, y) + impl_->Origin;
  if (!img->rect().contains(start)) return;
  // Any drawing in progress is finished before the image is examined pixel by pixel.
  impl_->End();
  QRect bounds = impl_->Clip ? impl_->Clip->boundingRect() & img->rect() : img->rect();
  // Only the colour bits are compared, so alpha or an unused byte can't stop the fill.
  QRgb key = ToQColor(color).rgb() & 0xFFFFFF;
  auto at = [&](int px, int py) { return img->pixel(px, py) & 0xFFFFFF; };
  // fsSurface: fill the area of `color`; fsBorder: fill up to `color`.
  auto inside = [&](int px, int py) { return style == fsSurface ? at(px, py) == key : at(px, py) != key; };
  // With fsSurface the start must already have the given colour; with fsBorder it must differ from
  // it. Otherwise nothing is filled.
  if (!inside(start.x(), start.y())) return;
  std::vector<bool> seen(std::size_t(img->width()) * img->height(), false);
  // An explicit stack replaces recursion, which a large area could exhaust. All pixels are
  // gathered before one is painted, since painting during the search would change the colours that
  // inside tests.
  std::vector<QPoint> todo{start}, area;
  while (!todo.empty()) {
    QPoint q = todo.back();
    todo.pop_back();
    // Must precede the index and pixel reads, since neighbours are pushed without a range check. A
    // pixel may be on the stack several times; seen lets it through once.
    if (!bounds.contains(q)) continue;
    std::size_t k = std::size_t(q.y()) * img->width() + q.x();
    if (seen[k] || !inside(q.x(), q.y())) continue;
    seen[k] = true;
    area.push_back(q);
    todo.insert(todo.end(), {{q.x() + 1, q.y()}, {q.x() - 1, q.y()}, {q.x(), q.y() + 1}, {q.x(), q.y() - 1}});
  }
  QPainter* p = impl_->P();
  p->save();
  // The collected points are device coordinates, so the painter's translation is dropped while
  // they are painted. The clip region stays in force and trims what its bounding box let through.
  p->resetTransform();
  p->setBrushOrigin(0, 0);
  QBrush br = QtBrushOf(brush_);
  for (const QPoint& q : area) p->fillRect(QRect(q, QSize(1, 1)), br);
  p->restore();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect) {
  QPainter* p = impl_->P();
  if (!p) return;
  Changing();
  // normalized turns a rectangle with swapped corners upright; the copy isn't mirrored.
  QRect d = ToQRect(dest).normalized();
  auto fill = [&](const QBrush& b, QPainter::CompositionMode m) {
    p->save();
    p->setCompositionMode(m);
    p->fillRect(d, b);
    p->restore();
  };
  // These modes need no source pixels and return before source is looked at.
  switch (copyMode_) {
    case cmBlackness: fill(Qt::black, QPainter::CompositionMode_Source); Changed(); return;
    case cmWhiteness: fill(Qt::white, QPainter::CompositionMode_Source); Changed(); return;
    case cmDstInvert: fill(Qt::black, QPainter::RasterOp_NotDestination); Changed(); return;
    case cmPatCopy: fill(QtBrushOf(brush_), QPainter::CompositionMode_SourceOver); Changed(); return;
    case cmPatInvert: fill(QtBrushOf(brush_), QPainter::RasterOp_SourceXorDestination); Changed(); return;
    default: break;
  }
  QImage* src = CanvasImage(source);
  if (!src) return;
  // The source rectangle is moved by the source's own origin because its image is read directly. d
  // needs no such shift, as the painter already translates it.
  QRect s = ToQRect(sourceRect).translated(source->impl_->Origin);
  // A copy first: the source may be this very surface.
  QImage piece = src->copy(s);
  // A plain copy replaces the destination, alpha included, instead of blending over it.
  QPainter::CompositionMode m = QPainter::CompositionMode_Source;
  switch (copyMode_) {
    case cmSrcInvert: m = QPainter::RasterOp_SourceXorDestination; break;
    case cmSrcAnd: m = QPainter::RasterOp_SourceAndDestination; break;
    case cmSrcPaint: m = QPainter::RasterOp_SourceOrDestination; break;
    case cmNotSrcCopy: m = QPainter::RasterOp_NotSource; break;
    case cmMergePaint: m = QPainter::RasterOp_NotSourceOrDestination; break;
    case cmSrcErase: m = QPainter::RasterOp_SourceAndNotDestination; break;
    case cmNotSrcErase: m = QPainter::RasterOp_NotSourceAndNotDestination; break;
    default: break;
  }
  p->save();
  p->setCompositionMode(m);
  // The piece is scaled when d and the source rectangle differ in size.
  p->drawImage(d, piece);
  p->restore();
  Changed();
}

void TCanvas::Draw(Integer x, Integer y, TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  StretchDraw(Bounds(x, y, graphic->Width(), graphic->Height()), graphic);
}

void TCanvas::StretchDraw(const TRect& r, TGraphic* graphic) {
  if (graphic && !graphic->Empty()) {
    if (CanvasRecording(*this)) {
      TMetafileOp op;
      op.Genre = TMetafileOp::Image;
      op.Box = r;
      op.Picture = MetafileImageOf(graphic);
      RecordOp(*this, std::move(op));
      return;
    }
    // The graphic's virtual Draw does the work, which is how each kind applies its own
    // transparency.
    graphic->Draw(this, r);
  }
}

// --- device-context state -------------------------------------------------------

Integer TCanvas::SaveDC() {
  // Font, pen and brush are copied into new objects, so later changes to the canvas's own don't
  // reach the saved state.
  auto font = std::make_shared<TFont>();
  font->Assign(font_);
  auto pen = std::make_shared<TPen>();
  pen->Assign(pen_);
  auto brush = std::make_shared<TBrush>();
  brush->Assign(brush_);
  impl_->Stack.push_back({impl_->Clip, impl_->Origin, bkOpaque_, bkColor_, font, pen, brush, penPos_, textColor_});
  // The result is the level from 1 up, which RestoreDC accepts as it stands.
  return Integer(impl_->Stack.size());
}

bool TCanvas::RestoreDC(Integer saved) {
  // Negative values count back from the last save, as in GDI.
  Integer n = Integer(impl_->Stack.size());
  // With three saved states, -1 means level 3 and -3 level 1. Level 0 and levels beyond the stack
  // fail without changing anything.
  Integer level = saved < 0 ? n + saved + 1 : saved;
  if (level < 1 || level > n) return false;
  const TCanvasImpl::Saved& s = impl_->Stack[level - 1];
  impl_->Clip = s.Clip;
  impl_->Origin = s.Origin;
  // The objects first: selecting the brush resets the background mode.
  font_.Assign(*s.Font);
  pen_.Assign(*s.Pen);
  brush_.Assign(*s.Brush);
  penPos_ = s.PenPos;
  textColor_ = s.TextColor;
  bkOpaque_ = s.BkOpaque;
  bkColor_ = s.BkColor;
  // Drops the restored level and those above it, so a level can be restored once. s refers into
  // the stack and is invalid from here on.
  impl_->Stack.resize(level - 1);
  // The next drawing then builds a painter with the restored clip and origin.
  impl_->End();
  return true;
}

TPoint TCanvas::SetViewportOrg(Integer x, Integer y) {
  TPoint old{impl_->Origin.x(), impl_->Origin.y()};
  impl_->Origin = {x, y};
  // A live painter is adjusted in place. Its clip was set in device coordinates and stays where it
  // was, so there is no need to end it.
  if (impl_->Painter) {
    impl_->Painter->resetTransform();
    impl_->Painter->translate(impl_->Origin);
  }
  return old;
}

TPoint TCanvas::ViewportOrg() const { return {impl_->Origin.x(), impl_->Origin.y()}; }

void TCanvas::IntersectClipRect(const TRect& r) {
  QRegion add(ToQRect(r).translated(impl_->Origin));
  QRegion whole(impl_->Surface());
  // Clip is stored in device coordinates, so r was moved by the origin first. Without a clip the
  // whole surface is the starting area, and an empty intersection leaves a clip that blocks all
  // drawing.
  impl_->Clip = (impl_->Clip ? *impl_->Clip : whole) & add;
  impl_->End();
}

void TCanvas::ExcludeClipRect(const TRect& r) {
  QRegion cut(ToQRect(r).translated(impl_->Origin));
  QRegion whole(impl_->Surface());
  // Starting from the whole surface matters here: no clip means everything is drawable, and the
  // cut needs a region to be taken from.
  impl_->Clip = (impl_->Clip ? *impl_->Clip : whole) - cut;
  impl_->End();
}

void TCanvas::SelectClipRegion(const TRegionData* region) {
  // Null removes the clip altogether, unlike an empty region, which lets nothing through.
  if (!region)
    impl_->Clip.reset();
  else
    impl_->Clip = ToQRegion(region->Translated(impl_->Origin.x(), impl_->Origin.y()));
  impl_->End();
}

void TCanvas::FillRegion(const TRegionData& region, TColor color) {
  QPainter* p = impl_->P();
  if (!p) return;
  Changing();
  QColor c = ToQColor(color);
  // Filled straight with the colour, so the canvas's brush and its background mode stay untouched.
  for (const TRect& r : region.Rects()) p->fillRect(ToQRect(r), c);
  Changed();
}

void TCanvas::FrameRegion(const TRegionData& region, TColor color, Integer w, Integer h) {
  FillRegion(region.Frame(w, h), color);
}

void Frame3D(TCanvas* canvas, TRect& r, TColor topColor, TColor bottomColor, Integer width) {
  if (!canvas) return;
  TBrush* b = canvas->Brush();
  // FillRect draws with the canvas's own brush, so its colour and style are kept to be put back at
  // the end.
  TColor oldColor = b->Color();
  TBrushStyle oldStyle = b->Style();
  for (; width > 0; --width) {
    // Stops when r has no pixel left, however large width is.
    if (r.Right - r.Left < 1 || r.Bottom - r.Top < 1) break;
    // Top row and left column in the top colour, then the right column and
    // the bottom row (both corners they reach included) in the bottom colour.
    b->SetColor(topColor);
    canvas->FillRect({r.Left, r.Top, r.Right - 1, r.Top + 1});
    canvas->FillRect({r.Left, r.Top, r.Left + 1, r.Bottom - 1});
    b->SetColor(bottomColor);
    canvas->FillRect({r.Right - 1, r.Top, r.Right, r.Bottom});
    canvas->FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom});
    // The caller gets r back reduced to the inside: (0, 0, 10, 10) with width 2 becomes (2, 2, 8,
    // 8). Calls can thus be nested.
    InflateRect(r, -1, -1);
  }
  b->SetColor(oldColor);
  b->SetStyle(oldStyle);
}

// --- arcs, pies, chords ---------------------------------------------------------------------

namespace {

// Arc leaves the curve open, Pie joins its ends through the centre, and Chord joins them directly.
enum class ArcKind { Arc, Pie, Chord };

// The angle (degrees, counter-clockwise from 3 o'clock) on the ellipse's own
// parameter for the point where the line from its centre through (x, y)
// meets it, as GDI picks the ends of arcs.
double ArcAngle(const QRectF& box, Integer x, Integer y) {
  QPointF c = box.center();
  // Half axes of at least 0.5 keep a flat box from causing a division by zero.
  double a = std::max(box.width() / 2, 0.5), b = std::max(box.height() / 2, 0.5);
  // Dividing by the half axes turns the ellipse into a unit circle, and the minus turns y upwards.
  // In a 20 x 10 box at (0, 0), the point (20, 0) gives dx = 1 and dy = 1, so 45 degrees.
  double dx = (x - c.x()) / a, dy = -(y - c.y()) / b;
  if (dx == 0 && dy == 0) return 0;
  return std::atan2(dy, dx) * 180.0 / M_PI;
}

void DrawArcShape(TCanvas& canvas, TCanvasImpl& impl, const TPen& pen, const TBrush& brush, ArcKind kind, TRect r,
                  TPoint start, TPoint end) {
  // An open arc encloses nothing, so it gets a clear brush; otherwise drawPath would fill the area
  // under the curve.
  TBrush none;
  none.SetStyle(bsClear);
  BoxShape(canvas, impl, pen, kind == ArcKind::Arc ? none : brush, r, [&](QPainter* p, const QRectF& box) {
    double a0 = ArcAngle(box, start.X, start.Y), a1 = ArcAngle(box, end.X, end.Y);
    // Arcs run counter-clockwise from start to end, so the span must be positive: from 90 to -90
    // degrees it is -180, which becomes 180 and passes through the left side.
    double span = a1 - a0;
    while (span <= 0) span += 360;  // the same point twice: all the way round
    QPainterPath path;
    if (kind == ArcKind::Pie) {
      path.moveTo(box.center());
      path.arcTo(box, a0, span);
      path.closeSubpath();
    } else {
      // Moves to the start of the curve first; arcTo would otherwise join the path's current
      // position to it with a line.
      path.arcMoveTo(box, a0);
      path.arcTo(box, a0, span);
      if (kind == ArcKind::Chord) path.closeSubpath();
    }
    p->drawPath(path);
  });
}

}  // namespace

void TCanvas::Arc(Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3, Integer x4, Integer y4) {
  Changing();
  // The first four numbers give the bounding box; (x3, y3) and (x4, y4) only set the directions of
  // start and end and needn't lie on the ellipse.
  DrawArcShape(*this, *impl_, pen_, brush_, ArcKind::Arc, {x1, y1, x2, y2}, {x3, y3}, {x4, y4});
  Changed();
}

void TCanvas::Pie(Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3, Integer x4, Integer y4) {
  Changing();
  DrawArcShape(*this, *impl_, pen_, brush_, ArcKind::Pie, {x1, y1, x2, y2}, {x3, y3}, {x4, y4});
  Changed();
}

void TCanvas::Chord(Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3, Integer x4, Integer y4) {
  Changing();
  DrawArcShape(*this, *impl_, pen_, brush_, ArcKind::Chord, {x1, y1, x2, y2}, {x3, y3}, {x4, y4});
  Changed();
}

// --- gradients and blending ---------------------------------------------------------------------

void TCanvas::GradientFillRect(const TRect& r, TColor from, TColor to, bool vertical) {
  QPainter* p = impl_->P();
  if (!p || IsRectEmpty(r)) return;
  Changing();
  // System colours are turned into plain RGB before their channels are taken apart.
  TColor a = ColorToRGB(from), b = ColorToRGB(to);
  Integer n = vertical ? r.Height() : r.Width();
  // Dividing by n, not n - 1, means the last strip stops short of the end colour: 0 to 100 over
  // four strips gives 0, 25, 50 and 75. n is positive because empty rectangles were turned away.
  auto mix = [n](Integer c0, Integer c1, Integer i) { return c0 + (c1 - c0) * i / n; };
  p->save();
  p->setCompositionMode(QPainter::CompositionMode_Source);
  for (Integer i = 0; i < n; ++i) {
    QColor c(mix(GetRValue(a), GetRValue(b), i), mix(GetGValue(a), GetGValue(b), i), mix(GetBValue(a), GetBValue(b), i));
    if (vertical)
      p->fillRect(QRect(r.Left, r.Top + i, r.Width(), 1), c);
    else
      p->fillRect(QRect(r.Left + i, r.Top, 1, r.Height()), c);
  }
  p->restore();
  Changed();
}

void TCanvas::Draw(Integer x, Integer y, TGraphic* graphic, Byte opacity) {
  if (!graphic || graphic->Empty()) return;
  // Full opacity needs no blending and takes the ordinary path, which can also be recorded into a
  // metafile.
  if (opacity == 255) {
    Draw(x, y, graphic);
    return;
  }
  QPainter* p = impl_->P();
  if (!p) return;
  // The graphic is drawn on a copy of what lies beneath, and the copy is
  // blended back: transparent parts of the graphic stay as they were.
  TBitmap over;
  over.SetPixelFormat(pf32bit);
  over.SetSize(graphic->Width(), graphic->Height());
  // Takes the pixels under the graphic, through this canvas's origin, as the starting picture.
  over.Canvas()->CopyRect({0, 0, over.Width(), over.Height()}, this, Bounds(x, y, over.Width(), over.Height()));
  over.Canvas()->Draw(0, 0, graphic);
  // Drawing on the bitmap has to be finished before its image is read.
  over.Flush();
  const QImage* img = GraphicQImage(&over);
  if (!img) return;
  // Asked for again, since this canvas was itself read as a source in between.
  p = impl_->P();
  Changing();
  p->save();
  // At opacity 128 a graphic value of 200 over 100 gives about 150. Where the graphic was
  // transparent, the copy equals what lies beneath, and the blend changes nothing.
  p->setOpacity(opacity / 255.0);
  p->drawImage(QPoint(x, y), *img);
  p->restore();
  Changed();
}
