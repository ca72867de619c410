/*
 * Picks black or white text by weighted brightness: pure red gives about 76, so white.
 */
#include "print/modele/CouleursImpression.h"

TColor CouleurTexteContrastee(TColor couleur) {
  const TColor v = ColorToRGB(couleur);
  const double l = 0.299 * GetRValue(v) + 0.587 * GetGValue(v) + 0.114 * GetBValue(v);
  return l > 100 ? clBlack : clWhite;
}
