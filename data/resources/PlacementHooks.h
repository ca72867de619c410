// What the timetable data ask of the automatic placement engine, as hooks
// with harmless defaults: the engine fills them when it is linked. The data
// only create and free the engine's work data with the base's tables; how
// the engine uses the sites, pauses and travel rules is its own business.
#pragma once

#include <functional>

#include "platform/Hook.h"
#include "platform/Types.h"

struct TServicesPlacement {
  // The disciplines work table (52-byte records, 2 indexes) and the list of
  // disciplines, created and freed with the base's tables.
  THook<void()> CreerTableDisciplines, LibererTableDisciplines;
  // The engine's work data over the places of the week (diagnostics and
  // the two-layer place values), made when a base opens and freed with it.
  THook<void(Integer placesSemaine)> CreerDonneesTravail;
  THook<void()> LibererDonneesTravail;
  // The lunch break the engine keeps, read again from the base's
  // parameters after the settings changed them. Default: nothing.
  THook<void()> AppliquerPauseDejeuner;
};
extern TServicesPlacement ServicesPlacement;

// Whether the engine's work data exist (set when they are made).
bool DonneesPlacementCreees();
// Makes and frees the engine's work data through the hooks, keeping the flag.
void CreerDonneesPlacement(Integer placesSemaine);
void LibererDonneesPlacement();
