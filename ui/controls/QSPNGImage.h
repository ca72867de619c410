// The program's PNG picture class, and a PNG turned into a bitmap with a
// transparent key colour. Qt-free.
#pragma once

#include "platform/qt/Bitmaps.h"

// Every PNG picture of the program is of this class.
class TQSPngObject : public TPngImage {
  Q_CLASS(TQSPngObject, TPngImage)
 public:
  TQSPngObject() = default;
};

// The bitmap becomes the PNG's size, filled with `couleur` under the PNG
// (its transparent parts let the colour through), transparent with that
// colour as key. The bitmap canvas's brush is left as it was.
void PngVersBitmapTransparent(TPngImage* png, TBitmap* bitmap, TColor couleur);
