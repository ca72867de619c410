// Private: the image behind a graphic.
#pragma once

#include <QImage>

#include "platform/qt/Bitmaps.h"

struct TGraphicImage {
  QImage Img;
};

inline QImage* GraphicQImage(const TGraphic* g) { return g && g->Image() ? &g->Image()->Img : nullptr; }
inline const QImage* BitmapImage(const TBitmap* b) { return GraphicQImage(b); }

// Dots per metre of 96 pixels per inch, set on every image we make.
constexpr int kDotsPerMeter96 = 3780;
inline void Set96Dpi(QImage& img) {
  img.setDotsPerMeterX(kDotsPerMeter96);
  img.setDotsPerMeterY(kDotsPerMeter96);
}
