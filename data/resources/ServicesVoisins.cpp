// Defaults of the hooks toward the display composition and the placement
// engine.
#include "data/resources/AffichageHooks.h"
#include "data/resources/PlacementHooks.h"

// Without a progress display installed, the work still runs: the step is called `nombre` times and
// the title is ignored. A zero or negative count calls nothing.
TFenetreProgressionHook FenetreProgressionHook{
    [](const std::string&, Integer nombre, const std::function<void()>& etape) {
      for (Integer i = 0; i < nombre; ++i) etape();
    }};
TServicesAffichage ServicesAffichage;
TServicesPlacement ServicesPlacement;

void FenetreProgression(const std::string& titre, Integer nombre, const std::function<void()>& etape) {
  FenetreProgressionHook(titre, nombre, etape);
}

namespace {
bool donneesPlacement = false;
}

bool DonneesPlacementCreees() { return donneesPlacement; }

void CreerDonneesPlacement(Integer placesSemaine) {
  ServicesPlacement.CreerDonneesTravail(placesSemaine);
  donneesPlacement = true;
}

void LibererDonneesPlacement() {
  // The flag lets the release reach the engine only after a creation, so a second call in a row
  // does nothing there.
  if (donneesPlacement) ServicesPlacement.LibererDonneesTravail();
  donneesPlacement = false;
}
