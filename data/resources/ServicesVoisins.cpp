// Defaults of the hooks toward the display composition and the placement
// engine.
#include "data/resources/AffichageHooks.h"
#include "data/resources/PlacementHooks.h"

TFenetreProgressionHook FenetreProgressionHook;
TServicesAffichage ServicesAffichage;
TServicesPlacement ServicesPlacement;

void FenetreProgression(const std::string& titre, Integer nombre, const std::function<void()>& etape) {
  if (FenetreProgressionHook) {
    FenetreProgressionHook(titre, nombre, etape);
    return;
  }
  for (Integer i = 0; i < nombre; ++i) etape();
}

namespace {
bool donneesPlacement = false;
}

bool DonneesPlacementCreees() { return donneesPlacement; }

void CreerDonneesPlacement(Integer placesSemaine) {
  if (ServicesPlacement.CreerDonneesTravail) ServicesPlacement.CreerDonneesTravail(placesSemaine);
  donneesPlacement = true;
}

void LibererDonneesPlacement() {
  if (donneesPlacement && ServicesPlacement.LibererDonneesTravail) ServicesPlacement.LibererDonneesTravail();
  donneesPlacement = false;
}
