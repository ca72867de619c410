// The engine's work data while a base is open: the two-layer place-value
// table every evaluation clears and refills, and the diagnostics of the
// last course evaluated with them. Made and freed with the base's tables
// through ServicesPlacement (data/resources/PlacementHooks.h), which
// InstallerPlacement fills.
#pragma once

#include "placement/SupDiagno.h"
#include "placement/SupValPlaces.h"

void InstallerPlacement();
// nullptr while no base is open.
TValPlaces* ValPlacesPrincipale();
TDiagnostics* DiagnosticsPrincipaux();

// For the length of a scope, fresh place values and diagnostics of as many
// places stand in for the main ones: a valuation made inside leaves the
// main ones, and the course whose valuation they hold, as they were when
// the scope ends. Nothing while no base is open.
//
//   { TValorisationProvisoire provisoire; EvaluerPlacesCours(...); /* read */ }
class TValorisationProvisoire {
 public:
  TValorisationProvisoire();
  ~TValorisationProvisoire();
  TValorisationProvisoire(const TValorisationProvisoire&) = delete;
  TValorisationProvisoire& operator=(const TValorisationProvisoire&) = delete;

 private:
  TValPlaces* valPlaces_ = nullptr;
  TDiagnostics* diagnostics_ = nullptr;
  Cardinal dernierCoursEvalue_ = 0;
};
