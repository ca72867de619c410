// Helpers of the widget-layer tests: pixel counts on bitmaps, and PNG dumps
// of what a test drew when QUILLON_DUMP_PNG names a folder.
#pragma once

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/qt/Bitmaps.h"

namespace qttest {

// A white bitmap w x h, 32 bits per pixel.
inline std::unique_ptr<TBitmap> WhiteBitmap(Integer w, Integer h) {
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(pf32bit);
  b->SetSize(w, h);
  return b;
}

inline int Count(TBitmap& b, const std::function<bool(Integer x, Integer y, TColor c)>& pred) {
  int n = 0;
  for (Integer y = 0; y < b.Height(); ++y)
    for (Integer x = 0; x < b.Width(); ++x)
      if (pred(x, y, b.Canvas()->Pixel(x, y))) ++n;
  return n;
}

inline int CountColor(TBitmap& b, TColor c) {
  return Count(b, [c](Integer, Integer, TColor p) { return p == c; });
}

inline void DumpPng(TGraphic& g, const std::string& name) {
  const char* dir = std::getenv("QUILLON_DUMP_PNG");
  if (!dir || !*dir) return;
  TPngImage png;
  png.Assign(&g);
  png.SaveToFile(std::string(dir) + "/" + name + ".png");
}

}  // namespace qttest
