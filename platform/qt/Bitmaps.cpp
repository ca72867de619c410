/*
 * Holds pictures as QImage objects behind the graphic classes: loading, saving, copying, resizing
 * and drawing them on a canvas. TGraphic does the common work on img_, and calls ImageReplaced and
 * then Changed after putting in a new image, so that a bitmap can bring it to one of its own
 * formats before listeners hear of it. A bitmap's canvas paints straight into that same image, so
 * painting has to be ended before the pixels are read, converted or replaced. TPicture owns one
 * graphic of whatever class suits the file or source, and passes its changes on.
 */
#include <QBuffer>
#include <QByteArray>
#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/ResourceStrings.h"
#include "platform/Streams.h"
#include "platform/qt/Bitmaps_p.h"
#include "platform/qt/Canvas_p.h"
#include "platform/qt/WinApi.h"

namespace {

Q_RESOURCESTRING(SInvalidImage, "Format d'image non valide");
Q_RESOURCESTRING(SUnknownExtension, "Extension de fichier image inconnue (.%s)");

// pf24bit stores bytes as blue, green, red, like a Windows bitmap. Every other format, pf1bit
// included, is kept at 32 bits per pixel.
QImage::Format QtFormatOf(TPixelFormat f) {
  return f == pf24bit ? QImage::Format_BGR888 : QImage::Format_RGB32;
}

// A size of zero or less gives a null image, which is what the classes here treat as empty.
QImage NewImage(int w, int h, QImage::Format f) {
  if (w <= 0 || h <= 0) return QImage();
  QImage img(w, h, f);
  img.fill(Qt::white);
  Set96Dpi(img);
  return img;
}

// The picture with `key` pixels made fully transparent.
QImage KeyedImage(const QImage& src, QRgb key) {
  QImage out = src.convertToFormat(QImage::Format_ARGB32);
  // The alpha byte is dropped from the key, and below from each pixel, so that only the colour is
  // compared.
  key &= 0xFFFFFF;
  for (int y = 0; y < out.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((row[x] & 0xFFFFFF) == key) row[x] = 0;
  }
  return out;
}

// A missing canvas or painter, an empty image or an empty rectangle draws nothing. The painter's
// state is saved because the mode and hint must not affect later drawing.
void DrawImage(TCanvas* canvas, const TRect& r, const QImage& img, QPainter::CompositionMode mode) {
  QPainter* p = canvas ? canvas->Impl()->P() : nullptr;
  if (!p || img.isNull() || IsRectEmpty(r)) return;
  p->save();
  p->setCompositionMode(mode);
  p->setRenderHint(QPainter::SmoothPixmapTransform, false);  // stretching copies pixels, as GDI does
  p->drawImage(ToQRect(r), img);
  p->restore();
}

std::string LowerExtension(const std::string& fileName) {
  std::size_t dot = fileName.find_last_of('.');
  std::size_t slash = fileName.find_last_of("/\\");
  // A dot before the last slash belongs to a directory: "a.b/c" has no extension, while
  // "x/Photo.JPG" gives "jpg".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string e = fileName.substr(dot + 1);
  for (char& c : e) c = char(std::tolower(static_cast<unsigned char>(c)));
  return e;
}

}  // namespace

// --- TGraphic ---------------------------------------------------------------------

TGraphic::TGraphic() : img_(std::make_unique<TGraphicImage>()) {}
TGraphic::~TGraphic() = default;

Integer TGraphic::Width() const { return img_->Img.width(); }
Integer TGraphic::Height() const { return img_->Img.height(); }
bool TGraphic::Empty() const { return img_->Img.isNull(); }

void TGraphic::Changed() {
  modified_ = true;
  if (OnChange) OnChange(this);
}

void TGraphic::SetTransparent(bool v) {
  if (v == transparent_) return;
  transparent_ = v;
  Changed();
}

// The old picture stays at the top left, cut off or surrounded by white. A width or height of zero
// or less empties the graphic.
void TGraphic::SetSize(Integer w, Integer h) {
  if (w == Width() && h == Height()) return;
  QImage::Format f = img_->Img.isNull() ? QImage::Format_ARGB32 : img_->Img.format();
  QImage n = NewImage(w, h, f);
  if (!n.isNull() && !img_->Img.isNull()) {
    QPainter p(&n);
    // Source mode copies the alpha values as they are; the default mode would blend them with the
    // white background.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, img_->Img);
  }
  img_->Img = n;
  ImageReplaced();
  Changed();
}

void TGraphic::LoadFromFile(const std::string& fileName) {
  TFileStream s(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(s);
}

void TGraphic::SaveToFile(const std::string& fileName) {
  TFileStream s(fileName, fmCreate);
  SaveToStream(s);
}

// Takes everything left in the stream as one picture, so nothing can follow it there. The limit of
// 1 GiB keeps the size within an Integer for ReadBuffer. The present image is replaced only once
// decoding has succeeded.
void TGraphic::LoadFromStream(TStream& s) {
  Int64 n = s.Remaining();
  if (n <= 0 || n > (Int64(1) << 30)) throw EInvalidGraphic(LoadResString(SInvalidImage));
  QByteArray bytes(qsizetype(n), Qt::Uninitialized);
  s.ReadBuffer(bytes.data(), Integer(n));
  QImage img;
  if (!img.loadFromData(bytes, FileFormat()) || img.isNull()) throw EInvalidGraphic(LoadResString(SInvalidImage));
  Set96Dpi(img);
  img_->Img = img;
  ImageReplaced();
  Changed();
}

void TGraphic::SaveToStream(TStream& s) {
  // Drawing still open on a canvas must reach the image before it is encoded.
  Flush();
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  // An empty graphic writes no bytes at all, and reading that back raises EInvalidGraphic.
  if (!img_->Img.isNull()) img_->Img.save(&buf, FileFormat());
  if (!bytes.isEmpty()) s.WriteBuffer(bytes.constData(), Integer(bytes.size()));
}

// A null source empties the image but leaves transparent_ as it was. Copying the QImage shares its
// pixels until one side changes them.
void TGraphic::Assign(const TGraphic* source) {
  if (source == this) return;
  if (source) source->Flush();
  img_->Img = source ? source->img_->Img : QImage();
  if (source) transparent_ = source->transparent_;
  ImageReplaced();
  Changed();
}

void TGraphic::Draw(TCanvas* canvas, const TRect& r) {
  DrawImage(canvas, r, img_->Img, QPainter::CompositionMode_SourceOver);
}

// --- TBitmap ------------------------------------------------------------------------

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() {
  // The canvas lets go of the image here, while the base class still holds it.
  if (canvas_) canvas_->Impl()->Attach(nullptr);
}

// Made on first use. The canvas keeps the address of img_->Img, and drawing on it only marks the
// bitmap as modified, without calling OnChange.
TCanvas* TBitmap::Canvas() {
  if (!canvas_) {
    canvas_ = std::make_unique<TCanvas>();
    canvas_->Impl()->Attach(&img_->Img);
    canvas_->OnChange = [this](TObject*) { modified_ = true; };
  }
  return canvas_.get();
}

// Keeps pixelFormat_ and the stored QImage format in step. A 24-bit picture turns the bitmap into
// pf24bit; for any other, pf24bit becomes pf32bit and the remaining values stay.
void TBitmap::ImageReplaced() {
  // Canvas state does not survive a new image (as a new bitmap handle).
  if (canvas_) canvas_->Impl()->Attach(&img_->Img);
  QImage& img = img_->Img;
  if (!img.isNull() && img.format() != QtFormatOf(pixelFormat_)) {
    // Loaded and assigned pictures keep their own depth, told by the format.
    if (img.format() == QImage::Format_BGR888 || img.format() == QImage::Format_RGB888) {
      pixelFormat_ = pf24bit;
      img = img.convertToFormat(QImage::Format_BGR888);
    } else {
      if (pixelFormat_ == pf24bit) pixelFormat_ = pf32bit;
      img = img.convertToFormat(QImage::Format_RGB32);
    }
    Set96Dpi(img);
    // The image has been converted since the first Attach, so the canvas is attached afresh.
    if (canvas_) canvas_->Impl()->Attach(&img);
  }
}

void TBitmap::SetSize(Integer w, Integer h) {
  if (w == Width() && h == Height()) return;
  // A painter must not stay open on an image about to be copied and replaced. The new image takes
  // its format from pixelFormat_, so a size set on an empty bitmap respects a format chosen
  // before.
  if (canvas_) canvas_->Impl()->End();
  QImage n = NewImage(w, h, QtFormatOf(pixelFormat_));
  if (!n.isNull() && !img_->Img.isNull()) {
    QPainter p(&n);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, img_->Img);
  }
  img_->Img = n;
  if (canvas_) canvas_->Impl()->Attach(&img_->Img);
  Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat f) {
  // On an empty bitmap only the choice is stored; it takes effect when an image is created.
  if (f == pixelFormat_) return;
  if (canvas_) canvas_->Impl()->End();
  pixelFormat_ = f;
  if (!img_->Img.isNull()) {
    QImage n = img_->Img.convertToFormat(QtFormatOf(f));
    if (f == pf1bit) {
      // Monochrome: black stays black, every other colour becomes white.
      for (int y = 0; y < n.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(n.scanLine(y));
        for (int x = 0; x < n.width(); ++x) row[x] = (row[x] & 0xFFFFFF) ? 0xFFFFFFFF : 0xFF000000;
      }
    }
    Set96Dpi(n);
    img_->Img = n;
    if (canvas_) canvas_->Impl()->Attach(&img_->Img);
  }
  Changed();
}

Byte* TBitmap::ScanLine(Integer y) {
  if (y < 0 || y >= Height()) return nullptr;
  // Ends painting so that the row holds what was drawn. The pointer is good only until the image
  // is replaced, by a resize or a format change for instance.
  if (canvas_) canvas_->Impl()->End();
  return img_->Img.scanLine(y);
}

// QImage pads rows to four bytes, so step by this and not by the width: 5 pixels at 24 bits take
// 16 bytes, not 15.
Integer TBitmap::BytesPerLine() const { return Integer(img_->Img.bytesPerLine()); }

// Without a fixed colour, the bottom left pixel decides.
TColor TBitmap::TransparentColor() const {
  if (transparentMode_ == tmFixed && transparentColor_ != clDefault) return transparentColor_;
  if (Empty()) return clDefault;
  return FromQColor(QColor(img_->Img.pixel(0, Height() - 1)));
}

void TBitmap::SetTransparentColor(TColor c) {
  transparentColor_ = c;
  transparentMode_ = c == clDefault ? tmAuto : tmFixed;
  Changed();
}

// Turns the bitmap into a mask in place: pixels of colour c become white, all others black.
void TBitmap::Mask(TColor c) {
  if (Empty()) return;
  if (canvas_) canvas_->Impl()->End();
  QRgb key = ToQColor(c).rgb() & 0xFFFFFF;
  QImage& img = img_->Img;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      img.setPixel(x, y, (img.pixel(x, y) & 0xFFFFFF) == key ? 0xFFFFFFFF : 0xFF000000);
  Changed();
}

void TBitmap::Assign(const TGraphic* source) {
  if (const auto* b = dynamic_cast<const TBitmap*>(source)) {
    // The format is taken over before the image, because both the flattening below and
    // ImageReplaced go by it.
    pixelFormat_ = b->pixelFormat_;
    transparentMode_ = b->transparentMode_;
    transparentColor_ = b->transparentColor_;
  }
  if (canvas_) canvas_->Impl()->End();
  if (source) source->Flush();
  if (source && !source->Empty() && GraphicQImage(source)->hasAlphaChannel()) {
    // A picture with alpha is flattened on white, as drawing it on a fresh bitmap would.
    QImage flat = NewImage(source->Width(), source->Height(), QtFormatOf(pixelFormat_));
    QPainter p(&flat);
    p.drawImage(0, 0, *GraphicQImage(source));
    // The painter has to be finished before flat is copied into img_.
    p.end();
    img_->Img = flat;
    transparent_ = source->Transparent();
    ImageReplaced();
    Changed();
    return;
  }
  TGraphic::Assign(source);
}

void TBitmap::Flush() const {
  if (canvas_) canvas_->Impl()->End();
}

void TBitmap::Draw(TCanvas* canvas, const TRect& r) {
  if (Empty()) return;
  // Flushing is skipped when the bitmap is drawn on its own canvas, whose painter is the one in
  // use.
  if (canvas_.get() != canvas) Flush();
  // A transparent bitmap is drawn over the target without its key colour, and the canvas's
  // CopyMode is not consulted.
  if (transparent_) {
    DrawImage(canvas, r, KeyedImage(img_->Img, ToQColor(TransparentColor()).rgb()),
              QPainter::CompositionMode_SourceOver);
    return;
  }
  QPainter::CompositionMode m = QPainter::CompositionMode_Source;
  switch (canvas->CopyMode()) {
    case cmSrcInvert: m = QPainter::RasterOp_SourceXorDestination; break;
    case cmSrcAnd: m = QPainter::RasterOp_SourceAndDestination; break;
    case cmSrcPaint: m = QPainter::RasterOp_SourceOrDestination; break;
    case cmNotSrcCopy: m = QPainter::RasterOp_NotSource; break;
    // Copy modes not listed are drawn as a plain copy.
    default: break;
  }
  DrawImage(canvas, r, img_->Img, m);
}

// --- PNG, JPEG, icon --------------------------------------------------------------------

TPngImage::TPngImage() { transparent_ = true; }

Byte* TPngImage::ScanLine(Integer y) {
  if (y < 0 || y >= Height()) return nullptr;
  QImage& img = img_->Img;
  // Converted on first use, so callers find four bytes per pixel with alpha, whatever the file
  // held.
  if (img.format() != QImage::Format_ARGB32) img = img.convertToFormat(QImage::Format_ARGB32);
  return img.scanLine(y);
}

void TPngImage::Draw(TCanvas* canvas, const TRect& r) {
  DrawImage(canvas, r, img_->Img, QPainter::CompositionMode_SourceOver);
}

TJPEGImage::TJPEGImage() = default;
TIcon::TIcon() { transparent_ = true; }

// --- TPicture --------------------------------------------------------------------------

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::Changed() {
  if (OnChange) OnChange(this);
}

// The picture keeps its own copy, of the same class as g, and g stays with the caller. OnChange is
// connected after the copying, so listeners are told once.
void TPicture::SetGraphic(const TGraphic* g) {
  if (g == graphic_.get()) return;
  if (!g) {
    graphic_.reset();
  } else {
    std::unique_ptr<TGraphic> copy(static_cast<TGraphic*>(g->ClassType()->NewInstance()));
    copy->Assign(g);
    graphic_ = std::move(copy);
    graphic_->OnChange = [this](TObject*) { Changed(); };
  }
  Changed();
}

// A graphic of another class is discarded, not converted: the caller then gets a new, empty
// bitmap.
TBitmap* TPicture::Bitmap() {
  auto* b = dynamic_cast<TBitmap*>(graphic_.get());
  if (!b) {
    graphic_ = std::make_unique<TBitmap>();
    graphic_->OnChange = [this](TObject*) { Changed(); };
    b = static_cast<TBitmap*>(graphic_.get());
    Changed();
  }
  return b;
}

void TPicture::LoadFromFile(const std::string& fileName) {
  std::string ext = LowerExtension(fileName);
  std::unique_ptr<TGraphic> g;
  if (ext == "bmp")
    g = std::make_unique<TBitmap>();
  else if (ext == "png")
    g = std::make_unique<TPngImage>();
  else if (ext == "jpg" || ext == "jpeg")
    g = std::make_unique<TJPEGImage>();
  else if (ext == "ico")
    g = std::make_unique<TIcon>();
  if (!g) {
    std::string msg = LoadResString(SUnknownExtension);
    if (auto at = msg.find("%s"); at != std::string::npos) msg.replace(at, 2, ext);
    throw EInvalidGraphic(msg);
  }
  // Loaded before graphic_ is replaced, so a file that cannot be read leaves the present picture
  // in place.
  g->LoadFromFile(fileName);
  graphic_ = std::move(g);
  graphic_->OnChange = [this](TObject*) { Changed(); };
  Changed();
}

void TPicture::SaveToFile(const std::string& fileName) {
  // The graphic's own class determines the format written; the extension of fileName is not looked
  // at. Without a graphic no file is made.
  if (graphic_) graphic_->SaveToFile(fileName);
}

void TPicture::Assign(const TPicture* source) { SetGraphic(source ? source->Graphic() : nullptr); }
