/*
 * Keeps a list of equally sized ARGB images, cut from bitmaps and drawn by index. Each picture
 * added passes through PieceOf, which gives it the list's size, and ApplyMask turns masked pixels
 * transparent when Masked is set. Draw is the common output path: GetBitmap and ImageListIcon both
 * paint through it onto a filled bitmap. Operations that alter the list end in Changed.
 */
#include "platform/qt/ImgList.h"

#include <QPainter>
#include <QPixmap>
#include <vector>

#include "platform/qt/Bitmaps_p.h"
#include "platform/qt/Canvas_p.h"
#include "platform/qt/ImgList_p.h"

struct TImageListImpl {
  std::vector<QImage> Images;  // ARGB32, the list's size
};

namespace {

// Source mode copies the alpha as it is instead of blending. Where src is smaller than the piece,
// the rest stays transparent.
QImage PieceOf(const QImage& src, int x, int w, int h) {
  QImage piece(w, h, QImage::Format_ARGB32);
  piece.fill(Qt::transparent);
  QPainter p(&piece);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(0, 0, src, x, 0, w, h);
  return piece;
}

// Pixels where mask is white (or that equal the key) lose their colour.
void ApplyMask(QImage& img, const QImage* mask, bool useKey, QRgb key) {
  for (int y = 0; y < img.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      // Both tests ignore alpha, so only the red, green and blue parts decide. Pixels outside the
      // mask are kept.
      bool clear = useKey ? (row[x] & 0xFFFFFF) == (key & 0xFFFFFF)
                          : (mask && x < mask->width() && y < mask->height() && (mask->pixel(x, y) & 0xFFFFFF) == 0xFFFFFF);
      if (clear) row[x] = 0;
    }
  }
}

}  // namespace

TCustomImageList::TCustomImageList(TComponent* owner) : TComponent(owner), impl_(std::make_unique<TImageListImpl>()) {}
TCustomImageList::~TCustomImageList() = default;

void TCustomImageList::Changed() {
  if (OnChange) OnChange(this);
}

Integer TCustomImageList::Count() const { return Integer(impl_->Images.size()); }

// The stored images have the old size, so a real change empties the list. Refusing zero and
// negative widths also matters to the loops in Add and AddMasked, which advance by width_.
void TCustomImageList::SetWidth(Integer w) {
  if (w == width_ || w <= 0) return;
  width_ = w;
  Clear();
}

void TCustomImageList::SetHeight(Integer h) {
  if (h == height_ || h <= 0) return;
  height_ = h;
  Clear();
}

Integer TCustomImageList::Add(TBitmap* image, TBitmap* mask) {
  if (!image || image->Empty()) return -1;
  image->Flush();
  if (mask) mask->Flush();
  QImage src = GraphicQImage(image)->convertToFormat(QImage::Format_ARGB32);
  QImage m = mask ? GraphicQImage(mask)->convertToFormat(QImage::Format_RGB32) : QImage();
  Integer first = Count();
  // Cuts the bitmap into pieces from left to right. With width_ 16, a 40 wide bitmap gives pieces
  // at 0 and 16 and the last 8 columns are dropped; a 10 wide one still gives one piece, because
  // max raises the limit to 16.
  for (int x = 0; x + width_ <= std::max(src.width(), width_); x += width_) {
    QImage piece = PieceOf(src, x, width_, height_);
    if (mask && Masked) {
      // Cut at the same x so that mask and image line up. Parts beyond the mask come out as zero,
      // not white, and therefore mask nothing.
      QImage mp = PieceOf(m, x, width_, height_);
      ApplyMask(piece, &mp, false, 0);
    }
    impl_->Images.push_back(piece);
  }
  Changed();
  return first;
}

Integer TCustomImageList::AddMasked(TBitmap* image, TColor maskColor) {
  if (!image || image->Empty()) return -1;
  image->Flush();
  QImage src = GraphicQImage(image)->convertToFormat(QImage::Format_ARGB32);
  // The key is chosen once from the whole bitmap, so all pieces share it.
  TColor key = maskColor == clDefault ? image->TransparentColor() : maskColor;
  Integer first = Count();
  for (int x = 0; x + width_ <= std::max(src.width(), width_); x += width_) {
    QImage piece = PieceOf(src, x, width_, height_);
    if (Masked) ApplyMask(piece, nullptr, true, ToQColor(key).rgb());
    impl_->Images.push_back(piece);
  }
  Changed();
  return first;
}

Integer TCustomImageList::AddGraphic(TGraphic* image) {
  if (!image || image->Empty()) return -1;
  image->Flush();
  QImage src = GraphicQImage(image)->convertToFormat(QImage::Format_ARGB32);
  impl_->Images.push_back(PieceOf(src, 0, width_, height_));
  Changed();
  return Count() - 1;
}

void TCustomImageList::Replace(Integer index, TBitmap* image, TBitmap* mask) {
  if (index < 0 || index >= Count() || !image) return;
  // A temporary list with the same settings does the cutting and masking. Only its first piece is
  // used, and a failed Add leaves the old entry in place. ReplaceMasked works the same way.
  TCustomImageList tmp;
  tmp.SetWidth(width_);
  tmp.SetHeight(height_);
  tmp.Masked = Masked;
  if (tmp.Add(image, mask) < 0) return;
  impl_->Images[index] = tmp.impl_->Images[0];
  Changed();
}

void TCustomImageList::ReplaceMasked(Integer index, TBitmap* image, TColor maskColor) {
  if (index < 0 || index >= Count() || !image) return;
  TCustomImageList tmp;
  tmp.SetWidth(width_);
  tmp.SetHeight(height_);
  tmp.Masked = Masked;
  if (tmp.AddMasked(image, maskColor) < 0) return;
  impl_->Images[index] = tmp.impl_->Images[0];
  Changed();
}

void TCustomImageList::Delete(Integer index) {
  if (index < 0 || index >= Count()) return;
  impl_->Images.erase(impl_->Images.begin() + index);
  Changed();
}

void TCustomImageList::Clear() {
  impl_->Images.clear();
  Changed();
}

void TCustomImageList::Draw(TCanvas* canvas, Integer x, Integer y, Integer index, bool enabled) {
  if (!canvas || index < 0 || index >= Count()) return;
  QPainter* p = canvas->Impl()->P();
  if (!p) return;
  // A QImage copy shares its pixels until written to; scanLine detaches it, so greying does not
  // touch the stored image.
  QImage img = impl_->Images[index];
  if (!enabled) {
    // Greyed: the luminance, lightened halfway to white.
    for (int yy = 0; yy < img.height(); ++yy) {
      QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(yy));
      for (int xx = 0; xx < img.width(); ++xx) {
        // Pure red gives 255 * 30 / 100 = 76, then (76 + 255) / 2 = 165. Alpha is kept, so
        // transparent pixels stay transparent.
        int g = (qRed(row[xx]) * 30 + qGreen(row[xx]) * 59 + qBlue(row[xx]) * 11) / 100;
        g = (g + 255) / 2;
        row[xx] = qRgba(g, g, g, qAlpha(row[xx]));
      }
    }
  }
  p->save();
  p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (BkColor != clNone) p->fillRect(QRect(x, y, width_, height_), ToQColor(BkColor));
  p->drawImage(x, y, img);
  p->restore();
}

bool TCustomImageList::GetBitmap(Integer index, TBitmap* bmp) {
  if (!bmp || index < 0 || index >= Count()) return false;
  bmp->SetSize(width_, height_);
  // The fill shows through wherever the image is transparent.
  bmp->Canvas()->Brush()->SetColor(BkColor != clNone ? BkColor : clBtnFace);
  bmp->Canvas()->FillRect({0, 0, width_, height_});
  Draw(bmp->Canvas(), 0, 0, index, true);
  return true;
}

QIcon ImageListIcon(TCustomImageList* images, Integer index, bool enabled) {
  if (!images || index < 0 || index >= images->Count()) return {};
  TBitmap b;
  b.SetSize(images->Width(), images->Height());
  // Fuchsia serves as the backdrop key: where the image is transparent it remains visible, and the
  // loop below turns it into transparent pixels. If the list has a BkColor, Draw covers the
  // backdrop with that first.
  b.Canvas()->Brush()->SetColor(clFuchsia);
  b.Canvas()->FillRect({0, 0, images->Width(), images->Height()});
  images->Draw(b.Canvas(), 0, 0, index, enabled);
  b.Flush();
  QImage img = GraphicQImage(&b)->convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) == 0xFF00FF) img.setPixel(x, y, 0);
  return QIcon(QPixmap::fromImage(img));
}
