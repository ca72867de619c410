/*
 * Keeps the engine's main place values and diagnostics in two pointers that are set and cleared
 * together, and fills the ServicesPlacement entries that make and free them. The accessors return
 * whatever the pointers hold at that moment, so TValorisationProvisoire can redirect their callers
 * by swapping both until its scope ends.
 */
#include "placement/DonneesPlacement.h"

#include <memory>

#include "data/resources/PlacementHooks.h"
#include "data/resources/SupParametresPreferences.h"
#include "placement/SupContrain.h"
#include "placement/SupCalcu.h"
#include "placement/SupDiscipline.h"
#include "placement/MargesCours.h"

namespace {

// Plain pointers (no static destructor): freed with the base's tables.
TValPlaces* valPlaces = nullptr;
TDiagnostics* diagnostics = nullptr;

// Also runs before each creation, so it must accept null pointers; nulling them after the delete
// keeps a second call harmless.
void Liberer() {
  ParametresPauseDejeuner = {};
  delete valPlaces;
  valPlaces = nullptr;
  delete diagnostics;
  diagnostics = nullptr;
}

// The open base's lunch break, as its parameters hold it once read, made
// or changed by the settings.
void LirePauseDejeuner() {
  const TDemiPensionBase& d = BlocPreferencesBase.DemiPension;
  ParametresPauseDejeuner = {d.Active, d.PremierePlace, d.DernierePlace, d.DureeService, d.GenresRessources};
}

}  // namespace

void InstallerPlacement() {
  InstallerCalcul();
  InstallerMargesCours();
  ServicesPlacement.CreerTableDisciplines = CreerTableDisciplines;
  ServicesPlacement.LibererTableDisciplines = LibererTableDisciplines;
  ServicesPlacement.CreerDonneesTravail = [](Integer places) {
    Liberer();
    valPlaces = new TValPlaces(places, 2);
    diagnostics = new TDiagnostics(places);
    // Must follow Liberer, which has just reset the lunch break parameters.
    LirePauseDejeuner();
  };
  ServicesPlacement.AppliquerPauseDejeuner = LirePauseDejeuner;
  ServicesPlacement.LibererDonneesTravail = Liberer;
}

TValPlaces* ValPlacesPrincipale() { return valPlaces; }
TDiagnostics* DiagnosticsPrincipaux() { return diagnostics; }

TValorisationProvisoire::TValorisationProvisoire() {
  // The saved pointers then stay null, which tells the destructor to restore nothing.
  if (!valPlaces || !diagnostics) return;
  valPlaces_ = valPlaces;
  diagnostics_ = diagnostics;
  // Saved with the tables, since it names the course whose valuation they hold.
  dernierCoursEvalue_ = EtatCalcul.DernierCoursEvalue;
  valPlaces = new TValPlaces(valPlaces_->Places(), valPlaces_->Couches());
  diagnostics = new TDiagnostics(diagnostics_->Places());
}

TValorisationProvisoire::~TValorisationProvisoire() {
  if (!valPlaces_) return;
  delete valPlaces;
  delete diagnostics;
  valPlaces = valPlaces_;
  diagnostics = diagnostics_;
  EtatCalcul.DernierCoursEvalue = dernierCoursEvalue_;
}
