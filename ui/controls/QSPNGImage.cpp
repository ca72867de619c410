/*
 * Flattens a PNG onto a solid key colour and declares that colour transparent, which reduces
 * graded transparency to on or off.
 */
#include "ui/controls/QSPNGImage.h"

void PngVersBitmapTransparent(TPngImage* png, TBitmap* bitmap, TColor couleur) {
  // Sized first, so that the fill covers the whole picture.
  bitmap->SetSize(png->Width(), png->Height());
  TBrush* brosse = bitmap->Canvas()->Brush();
  TColor ancienneCouleur = brosse->Color();
  TBrushStyle ancienStyle = brosse->Style();
  brosse->SetColor(couleur);
  brosse->SetStyle(bsSolid);
  bitmap->Canvas()->FillRect({0, 0, bitmap->Width(), bitmap->Height()});
  bitmap->Canvas()->Draw(0, 0, png);
  bitmap->SetTransparent(true);
  bitmap->SetTransparentColor(couleur);
  brosse->SetColor(ancienneCouleur);
  brosse->SetStyle(ancienStyle);
}
