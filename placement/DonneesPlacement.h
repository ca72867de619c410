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
