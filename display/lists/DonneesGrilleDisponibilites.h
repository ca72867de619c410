// What the frame of the availability grid reads and writes of the data: the
// geometry of the week, the selected resources, their availability cells
// loaded and combined, the title, whether strokes are accepted, and the
// writing of a stroke. Qt-free: the frame (FicheGrilleDisponibilites.h) sits
// on the widget layer and must not include the data headers itself. Each
// entry is a hook whose default reads the opened base, so that tests can
// drive the frame with fakes.
//
//   auto ressources = ServicesFicheGrilleDisponibilites.RessourcesSelectionnees();
//   ServicesFicheGrilleDisponibilites.Charger(ressources, GrilleSemaine, semaines, *disponibilites);
#pragma once

#include <string>
#include <vector>

#include "data/resources/SupDisponibilites.h"
#include "display/lists/GrilleDisponibilites.h"
#include "platform/Hook.h"

// --- the defaults, over the opened base ------------------------------------------------------

// The resources (record numbers) of the relations selected in the current list.
std::vector<Cardinal> RessourcesSelectionneesListe();
// Loads and combines the availability of the resources: in the weekly grid
// (genre 0) week grid 1 over all the weeks, in the planning week grid w over
// {w} for each week of the set. The first resource is copied, the next ones
// merged (an all-weeks flag stays where every resource has it).
void ChargerDisponibilitesRessources(const std::vector<Cardinal>& ressources, Byte genre,
                                     const TypeDomaineHebdomadaire& semaines, TDisponibilite& disponibilite);
// One resource: its name (a teacher's full name), " - " and the title key;
// several: their count text; none: "".
std::string TitreDisponibilitesRessources(const std::vector<Cardinal>& ressources);
// Strokes are accepted outside the groups list and consultation, with
// modifiable weeks, when the right of the last resource's kind is held.
bool DisponibilitesModifiables(const std::vector<Cardinal>& ressources);
// Writes the brush (1 unavailability, 0 wish) over days d1..d2, places
// f..l of each day, for the weeks, on every resource: the data layer's
// range operations (locked weeks left out, protected resources refused).
TComptesDisponibilites MarquerRectangleDisponibilites(const std::vector<Cardinal>& ressources,
                                                      const TypeDomaineHebdomadaire& semaines, Integer d1, Integer f,
                                                      Integer d2, Integer l, Byte pinceau, bool peindre);
// MarquerJourDisponibilites (GrilleDisponibilites.h) is the same for one day.
Integer PlacesParJourDisponibilites();
Integer PlacesParHeureDisponibilites();
Integer NombreJoursDisponibilites();
TypeDomaineHebdomadaire SemainesTravailDisponibilites();
TypeDomaineHebdomadaire SemainesModifiablesDisponibilites();
void SignalerModificationDisponibilites();

struct TServicesFicheGrilleDisponibilites {
  THook<Integer()> PlacesParJour{&PlacesParJourDisponibilites};
  THook<Integer()> PlacesParHeure{&PlacesParHeureDisponibilites};
  THook<Integer()> NombreJours{&NombreJoursDisponibilites};
  // The rank of the user's first planning day. Default: 0.
  THook<Integer()> RangPremierJour;
  THook<TypeDomaineHebdomadaire()> SemainesTravail{&SemainesTravailDisponibilites};
  THook<TypeDomaineHebdomadaire()> SemainesModifiables{&SemainesModifiablesDisponibilites};
  THook<std::vector<Cardinal>()> RessourcesSelectionnees{&RessourcesSelectionneesListe};
  THook<void(const std::vector<Cardinal>&, Byte, const TypeDomaineHebdomadaire&, TDisponibilite&)> Charger{
      &ChargerDisponibilitesRessources};
  THook<std::string(const std::vector<Cardinal>&)> Titre{&TitreDisponibilitesRessources};
  THook<bool(const std::vector<Cardinal>&)> Modifiable{&DisponibilitesModifiables};
  // The weekly grid's single call.
  THook<TComptesDisponibilites(const std::vector<Cardinal>&, const TypeDomaineHebdomadaire&, Integer, Integer,
                               Integer, Integer, Byte, bool)>
      MarquerRectangle{&MarquerRectangleDisponibilites};
  THook<void()> SignalerModification{&SignalerModificationDisponibilites};
};
extern TServicesFicheGrilleDisponibilites ServicesFicheGrilleDisponibilites;

// The brush every screen that paints availabilities shares (1
// unavailability, 0 wish; 1 at start) and whether the stroke under way
// sets (true) or clears it.
extern Byte PinceauIndisponibilite;
extern bool ModePeindre;
// The user's display choice: 0 the weekly grid, 1 the planning; kept while the program runs.
extern Integer ChoixAffichageDisponibilites;
