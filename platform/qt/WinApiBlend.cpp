// The drawing calls of the Windows API that blend and shade: AlphaBlend,
// GradientFill, and the arcs of ellipses.
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/qt/Canvas_p.h"
#include "platform/qt/WinApi.h"

bool Arc(HDC dc, Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3, Integer x4, Integer y4) {
  if (!dc) return false;
  dc->Arc(x1, y1, x2, y2, x3, y3, x4, y4);
  return true;
}

bool Chord(HDC dc, Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3, Integer x4, Integer y4) {
  if (!dc) return false;
  dc->Chord(x1, y1, x2, y2, x3, y3, x4, y4);
  return true;
}

bool Pie(HDC dc, Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3, Integer x4, Integer y4) {
  if (!dc) return false;
  dc->Pie(x1, y1, x2, y2, x3, y3, x4, y4);
  return true;
}

bool GradientFill(HDC dc, const TRIVERTEX* v, Cardinal nVertex, const GRADIENT_RECT* mesh, Cardinal nMesh,
                  Cardinal mode) {
  if (!dc || !v || !mesh || (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V)) return false;
  for (Cardinal i = 0; i < nMesh; ++i) {
    if (mesh[i].UpperLeft >= nVertex || mesh[i].LowerRight >= nVertex) return false;
  }
  for (Cardinal i = 0; i < nMesh; ++i) {
    TRIVERTEX a = v[mesh[i].UpperLeft], b = v[mesh[i].LowerRight];
    bool vertical = mode == GRADIENT_FILL_RECT_V;
    // The colours run from the vertex on the left (or top) to the other.
    if ((vertical ? a.y > b.y : a.x > b.x)) std::swap(a, b);
    TRect r{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    dc->GradientFillRect(r, RGB(a.Red >> 8, a.Green >> 8, a.Blue >> 8), RGB(b.Red >> 8, b.Green >> 8, b.Blue >> 8),
                         vertical);
  }
  return true;
}

bool AlphaBlend(HDC dest, Integer x, Integer y, Integer w, Integer h, HDC src, Integer sx, Integer sy, Integer sw,
                Integer sh, BLENDFUNCTION blend) {
  if (!dest || !src || w < 0 || h < 0 || sw < 0 || sh < 0) return false;
  QImage* dimg = CanvasImage(dest);
  QImage* simg = CanvasImage(src);
  if (!dimg || !simg) return false;
  TPoint so = src->ViewportOrg(), dor = dest->ViewportOrg();
  QRect srect(sx + so.X, sy + so.Y, sw, sh);
  // The source rectangle must lie on the source surface, as GDI demands.
  if (!simg->rect().contains(srect) && !srect.isEmpty()) return false;
  if (w == 0 || h == 0) return true;
  dest->Impl()->End();
  src->Impl()->End();
  // The source's fourth byte is its alpha whatever the image's format says
  // (a 32-bit bitmap filled through ScanLine keeps it there).
  QImage piece = simg->copy(srect);
  if (piece.format() == QImage::Format_RGB32 || piece.format() == QImage::Format_ARGB32_Premultiplied)
    piece.reinterpretAsFormat(QImage::Format_ARGB32);
  else
    piece = piece.convertToFormat(QImage::Format_ARGB32);
  if (sw != w || sh != h) piece = piece.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  QImage under(w, h, QImage::Format_ARGB32);
  under.fill(Qt::black);
  {
    QPainter p(&under);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), *dimg, QRect(x + dor.X, y + dor.Y, w, h));
  }
  unsigned sca = blend.SourceConstantAlpha;
  bool perPixel = blend.AlphaFormat & AC_SRC_ALPHA;
  for (int yy = 0; yy < h; ++yy) {
    auto* s = reinterpret_cast<const QRgb*>(piece.constScanLine(yy));
    auto* d = reinterpret_cast<QRgb*>(under.scanLine(yy));
    for (int xx = 0; xx < w; ++xx) {
      // Source channels scaled by the constant alpha; the destination keeps
      // what the (scaled) source alpha leaves of it.
      unsigned sa = perPixel ? unsigned(qAlpha(s[xx])) * sca / 255 : sca;
      auto ch = [&](unsigned sc, unsigned dc) {
        unsigned v = (sc * sca + 127) / 255 + (dc * (255 - sa) + 127) / 255;
        return std::min(v, 255u);
      };
      d[xx] = qRgb(int(ch(unsigned(qRed(s[xx])), unsigned(qRed(d[xx])))),
                   int(ch(unsigned(qGreen(s[xx])), unsigned(qGreen(d[xx])))),
                   int(ch(unsigned(qBlue(s[xx])), unsigned(qBlue(d[xx])))));
    }
  }
  QPainter* p = dest->Impl()->P();
  if (!p) return false;
  p->save();
  p->setCompositionMode(QPainter::CompositionMode_Source);
  p->drawImage(QPoint(x, y), under);
  p->restore();
  return true;
}
