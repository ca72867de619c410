// Helpers of the widget-layer tests: pixel counts on bitmaps, and PNG dumps
// of what a test drew when QUILLON_DUMP_PNG names a folder.
#pragma once

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/Colors.h"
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

// Compares a drawing with a reference PNG checked by eye once: the pixels
// whose colour differs by more than `tolerance` on a channel (fonts render a
// little differently from one machine to another), or -1 when the sizes
// differ.
inline int DifferingPixels(TBitmap& image, const std::string& referencePng, Integer tolerance = 48) {
  TPngImage reference;
  reference.LoadFromFile(referencePng);
  TBitmap expected;
  expected.Assign(&reference);
  if (expected.Width() != image.Width() || expected.Height() != image.Height()) return -1;
  return Count(image, [&](Integer x, Integer y, TColor c) {
    const TColor a = ColorToRGB(expected.Canvas()->Pixel(x, y)), b = ColorToRGB(c);
    for (Integer shift : {0, 8, 16})
      if (std::abs(Integer((a >> shift) & 0xFF) - Integer((b >> shift) & 0xFF)) > tolerance) return true;
    return false;
  });
}

inline void DumpPng(TGraphic& g, const std::string& name) {
  const char* dir = std::getenv("QUILLON_DUMP_PNG");
  if (!dir || !*dir) return;
  TPngImage png;
  png.Assign(&g);
  png.SaveToFile(std::string(dir) + "/" + name + ".png");
}

}  // namespace qttest
