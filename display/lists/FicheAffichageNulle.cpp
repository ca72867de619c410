#include "display/lists/FicheAffichageNulle.h"

#include "ui/skin/DescriptionFormulaire.h"

namespace {
// It takes no room.
const TDescriptionControle kFicheNulle[] = {{.Genre = kFiche, .Nom = nullptr}};
}  // namespace

void TFicheAffichageNulle::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect&) {
  // It takes no room, whatever it is given.
  SetBounds(Left(), Top(), 0, 0);
}

bool TFicheAffichageNulle::Construire() {
  TControlesNommes(this).Construire(kFicheNulle);
  return true;
}
