/*
 * Records drawing operations as a page and replays them, scaled, on another canvas. A canvas made
 * for a metafile passes its operations to RecordOp, which completes them with the canvas's current
 * state and appends them to the page. Drawing a page on a recording canvas stores a reference to
 * its data instead of replaying it, so pages can nest. Shared data is copied before a change,
 * which keeps pages already drawn elsewhere as they were.
 */
#include "platform/qt/Metafile.h"

#include <cmath>
#include <cstring>

#include "platform/qt/Bitmaps.h"
#include "platform/qt/Bitmaps_p.h"
#include "platform/qt/Canvas_p.h"

// --- TMetafile ---------------------------------------------------------------

TMetafile::TMetafile() : data_(std::make_shared<TMetafileData>()) {}
TMetafile::~TMetafile() = default;

// The size, the resolution and the operations are all changed through here. The reference is good
// until the page is next shared; ask again rather than keep it.
TMetafileData& TMetafile::Mutable() {
  // A page drawn into another shares its operations: later changes go to a
  // copy so that the other page keeps what it drew.
  if (data_.use_count() > 1) data_ = std::make_shared<TMetafileData>(*data_);
  return *data_;
}

void TMetafile::SetSize(Integer w, Integer h) {
  TMetafileData& d = Mutable();
  d.Width = std::max(0, w);
  d.Height = std::max(0, h);
  // Counted in hundredths of a millimetre, 2540 to the inch: 960 pixels at 96 dpi give 25400.
  d.MMWidth = Integer(std::lround(d.Width * 2540.0 / d.DpiX));
  d.MMHeight = Integer(std::lround(d.Height * 2540.0 / d.DpiY));
}

// Holds until the next SetSize or SetResolution, which work the size out again from the pixels.
void TMetafile::SetMMSize(Integer w, Integer h) {
  TMetafileData& d = Mutable();
  d.MMWidth = w;
  d.MMHeight = h;
}

// The pixel size stays and the physical size follows: 960 pixels go from 25400 at 96 dpi to 8128
// at 300.
void TMetafile::SetResolution(Integer dpiX, Integer dpiY) {
  TMetafileData& d = Mutable();
  d.DpiX = dpiX > 0 ? dpiX : 96;
  d.DpiY = dpiY > 0 ? dpiY : 96;
  d.MMWidth = Integer(std::lround(d.Width * 2540.0 / d.DpiX));
  d.MMHeight = Integer(std::lround(d.Height * 2540.0 / d.DpiY));
}

void TMetafile::Clear() { Mutable().Ops.clear(); }

void TMetafile::Draw(TCanvas* canvas, Integer x, Integer y) const {
  StretchDraw(canvas, Bounds(x, y, Width(), Height()));
}

void TMetafile::StretchDraw(TCanvas* canvas, const TRect& r) const {
  if (!canvas || Width() <= 0 || Height() <= 0) return;
  if (CanvasRecording(*canvas)) {
    TMetafileOp op;
    op.Genre = TMetafileOp::Page;
    op.Box = r;
    // Taking a share here makes Mutable copy before the operation is appended, so even a page
    // drawn into itself holds its earlier content and not a cycle.
    op.SubPage = data_;
    RecordOp(*canvas, std::move(op));
    return;
  }
  RejouerPage(*data_, canvas, r);
}

// --- recording ---------------------------------------------------------------

TMetafileCanvas::TMetafileCanvas(TMetafile* metafile) : metafile_(metafile) {
  Impl()->Recording = metafile;
  // Read once, so the metafile's resolution has to be set before its canvas is created.
  Font()->SetPixelsPerInch(metafile ? metafile->DpiY() : 96);
}

TMetafileCanvas::~TMetafileCanvas() { Impl()->Recording = nullptr; }

void RecordOp(TCanvas& c, TMetafileOp op) {
  TCanvasImpl& impl = *c.Impl();
  if (!impl.Recording) return;
  QPoint o = impl.Origin;
  // Stored in page coordinates, free of the canvas origin: with the origin at (10, 20), point (5,
  // 5) is kept as (15, 25).
  for (TPoint& p : op.Points) p = {p.X + o.x(), p.Y + o.y()};
  op.Box = {op.Box.Left + o.x(), op.Box.Top + o.y(), op.Box.Right + o.x(), op.Box.Bottom + o.y()};
  if (impl.Clip) {
    op.HasClip = true;
    // A clip of any shape is reduced to its bounding rectangle, so replay may show more than the
    // original region did.
    op.Clip = FromQRect(impl.Clip->boundingRect());
  }
  // Colours are resolved now, so a system colour keeps the value it had when drawn.
  op.PenColor = ColorToRGB(c.Pen()->Color());
  op.PenWidth = std::max(1, c.Pen()->Width());
  op.PenStyle = c.Pen()->Style();
  op.BrushColor = ColorToRGB(c.Brush()->Color());
  impl.Recording->Mutable().Ops.push_back(std::move(op));
}

std::shared_ptr<const TMetafileImage> MetafileImageOf(TGraphic* graphic) {
  auto image = std::make_shared<TMetafileImage>();
  graphic->Flush();
  const QImage* src = GraphicQImage(graphic);
  if (!src || src->isNull()) return image;
  QImage rgb = src->convertToFormat(QImage::Format_RGB32);
  image->Width = rgb.width();
  image->Height = rgb.height();
  // Rows are packed at four bytes a pixel: in a picture 3 wide, row 1 starts at byte 12. Replay
  // copies them into a 32-bit bitmap by the same rule.
  image->Pixels.resize(std::size_t(image->Width) * image->Height * 4);
  for (int y = 0; y < rgb.height(); ++y)
    std::memcpy(image->Pixels.data() + std::size_t(y) * image->Width * 4, rgb.constScanLine(y),
                std::size_t(image->Width) * 4);
  return image;
}

// --- replay --------------------------------------------------------------------

namespace {

struct Transformation {
  double Sx, Sy;
  Integer Ox, Oy;
  Integer X(Integer x) const { return Ox + Integer(std::floor(x * Sx + 0.5)); }
  Integer Y(Integer y) const { return Oy + Integer(std::floor(y * Sy + 0.5)); }
  TPoint P(const TPoint& p) const { return {X(p.X), Y(p.Y)}; }
  TRect R(const TRect& r) const { return {X(r.Left), Y(r.Top), X(r.Right), Y(r.Bottom)}; }
};

void Rejouer(const TMetafileOp& op, TCanvas* c, const Transformation& t) {
  TPen* pen = c->Pen();
  TBrush* brush = c->Brush();
  pen->SetColor(op.PenColor);
  // Scaled by the horizontal factor alone and never below one pixel, so thin lines survive a
  // reduction.
  pen->SetWidth(std::max(1, Integer(std::lround(op.PenWidth * t.Sx))));
  pen->SetStyle(op.Stroke ? op.PenStyle : psClear);
  brush->SetColor(op.BrushColor);
  brush->SetStyle(op.Fill ? bsSolid : bsClear);
  std::vector<TPoint> pts;
  for (const TPoint& p : op.Points) pts.push_back(t.P(p));
  switch (op.Genre) {
    case TMetafileOp::Trait:
    case TMetafileOp::Polyligne:
      c->Polyline(pts);
      break;
    case TMetafileOp::Polygone:
      c->Polygon(pts);
      break;
    case TMetafileOp::Rectangle:
      if (op.Stroke)
        c->Rectangle(t.R(op.Box));
      else
        c->FillRect(t.R(op.Box));
      break;
    case TMetafileOp::Texte: {
      TFont* f = c->Font();
      f->SetName(FamilleCompatible(FamilleStandardDe(op.FontName, op.FontPitch)));
      // A negative height asks for the em size rather than the cell height. Just the vertical
      // factor counts, so uneven scaling does not stretch the letters.
      f->SetHeight(-std::max(1, Integer(std::lround(op.FontEm * t.Sy))));
      f->SetStyle(op.FontStyle);
      f->SetOrientation(op.Orientation);
      f->SetColor(op.TextColor);
      c->SetTextColor(clDefault);
      brush->SetStyle(bsClear);
      // A text operation must hold at least one point, its position.
      c->TextOut(pts[0].X, pts[0].Y, op.Text);
      break;
    }
    case TMetafileOp::Image: {
      if (!op.Picture || op.Picture->Width <= 0 || op.Picture->Height <= 0) break;
      TBitmap b;
      b.SetPixelFormat(pf32bit);
      b.SetSize(op.Picture->Width, op.Picture->Height);
      for (Integer y = 0; y < op.Picture->Height; ++y)
        std::memcpy(b.ScanLine(y), op.Picture->Pixels.data() + std::size_t(y) * op.Picture->Width * 4,
                    std::size_t(op.Picture->Width) * 4);
      c->StretchDraw(t.R(op.Box), &b);
      break;
    }
    case TMetafileOp::Page:
      // The box is already in canvas coordinates here, and the nested page works out its own scale
      // from it.
      if (op.SubPage) RejouerPage(*op.SubPage, c, t.R(op.Box));
      break;
  }
}

}  // namespace

void RejouerPage(const TMetafileData& page, TCanvas* canvas, const TRect& r) {
  if (!canvas || page.Width <= 0 || page.Height <= 0) return;
  // A page of 1000 by 500 shown in a 500 by 250 box at (10, 20) has factors of 0.5, so point (200,
  // 100) lands on (110, 70).
  Transformation t{double(r.Width()) / page.Width, double(r.Height()) / page.Height, r.Left, r.Top};
  Integer saved = canvas->SaveDC();
  for (const TMetafileOp& op : page.Ops) {
    if (op.HasClip) {
      // Intersecting can only shrink the clip, so it is saved and restored around the operation;
      // otherwise it would also cut the ones that follow.
      Integer clip = canvas->SaveDC();
      canvas->IntersectClipRect(t.R(op.Clip));
      Rejouer(op, canvas, t);
      canvas->RestoreDC(clip);
    } else {
      Rejouer(op, canvas, t);
    }
  }
  canvas->RestoreDC(saved);
}
