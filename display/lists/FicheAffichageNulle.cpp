#include "display/lists/FicheAffichageNulle.h"

void TFicheAffichageNulle::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect&) {
  // It takes no room, whatever it is given.
  SetBounds(Left(), Top(), 0, 0);
}

bool TFicheAffichageNulle::Construire() {
  SetBounds(0, 0, 0, 0);
  return true;
}
