/*
 * Fills whatever rectangle it is given with a frame holding no controls.
 */
#include "display/main/FicheAffichageNulle.h"

void TFicheAffichageNulle::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& rectangle) {
  SetBoundsRect(rectangle);
}

bool TFicheAffichageNulle::Construire() {
  SetBounds(0, 0, 0, 0);
  return true;
}
