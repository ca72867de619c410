/*
 * Strokes each hatch segment with a one-pixel pen, going one pixel past its end so the last point
 * is painted.
 */
#include "display/lists/HachureDisponibilites.h"

#include "platform/qt/Canvas.h"

void HachurerRectangle(TCanvas* canvas, const TRect& rect, Integer debut, TColor couleur) {
  canvas->Pen()->SetColor(couleur);
  canvas->Pen()->SetWidth(1);
  for (const TSegment& s : SegmentsHachure(rect, debut)) {
    canvas->MoveTo(s.X1, s.Y1);
    canvas->LineTo(s.X2 + 1, s.Y2 - 1);  // LineTo leaves its end point out
  }
}
