// Availability of resources: 32-bit availability cells, grids of one cell
// per place of the week, and availability objects (a week set, a summary
// grid 0 and one grid per week 1 to 52).
//
// Availability cell:
//   bits 0-25  value: 0 free; else the occupying course's number, or
//              0x3FFFFFF when several different courses occupy the place
//              (a multiple room: the number of occupying courses)
//   bit 27     the wish of bit 28 holds in every week considered
//   bit 28     wish: the resource wishes not to be used here
//   bit 29     the unavailability of bit 30 holds in every week considered
//   bit 30     unavailable
//   bits 26 and 31 always 0; bits 29 and 27 only with bits 30 and 28.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

constexpr Cardinal MasqueValeurCellule = 0x3FFFFFF;
constexpr Cardinal ValeurCoursMultiples = 0x3FFFFFF;
constexpr Cardinal BitSouhaitToutesSemaines = 0x08000000;
constexpr Cardinal BitSouhait = 0x10000000;
constexpr Cardinal BitIndispoToutesSemaines = 0x20000000;
constexpr Cardinal BitIndisponible = 0x40000000;

Cardinal CoderCelluleDisponibilite(bool indisponible, bool toutesSemaines, bool souhait, bool souhaitToutesSemaines,
                                   Cardinal valeur);
// Gives the value and the four flags; answers the flag of bit 27.
bool DecoderCelluleDisponibilite(Cardinal cellule, Cardinal& valeur, bool& indisponible, bool& toutesSemaines,
                                 bool& souhait, bool& souhaitToutesSemaines);

// The number of places of the week the grids hold, fixed when the base is
// opened. Default 0 (no base).
extern Integer PlacesSemaineGrilles;
void DimensionnerGrillesDisponibilite(Integer placesSemaine);

using TGrilleDisponibilite = std::vector<Cardinal>;
// A zeroed grid of the week's places, or of `nombre` cells.
TGrilleDisponibilite AllouerGrilleDisponibilite();
TGrilleDisponibilite AllouerGrilleDisponibilite(Integer nombre);
void ViderGrilleDisponibilite(TGrilleDisponibilite& grille);
void CopierGrilleDisponibilite(const TGrilleDisponibilite& source, TGrilleDisponibilite& cible);
// Every value to 0, flags kept.
void EffacerValeursGrille(TGrilleDisponibilite& grille);
// Per place: unavailability and wish are or-ed; an all-weeks flag stays only
// when both cells had it (with its main flag), or any had it when forced;
// value 0.
void FusionnerGrillesDisponibilite(const TGrilleDisponibilite& source, TGrilleDisponibilite& cible, bool forcer);
// Over the first `nombre` places: flags or-ed; the target's value takes
// the source's when it is 0, and becomes 0x3FFFFFF when both hold
// different courses (a free source place changes nothing).
void CumulerGrilleDisponibilite(const TGrilleDisponibilite& source, TGrilleDisponibilite& cible, Integer nombre);

struct TDisponibilite {
  TypeDomaineHebdomadaire Semaines;
  std::array<TGrilleDisponibilite, 53> Grilles;  // 0: summary over the weeks; 1..52
};
std::unique_ptr<TDisponibilite> CreerDisponibilite(const TypeDomaineHebdomadaire& semaines);
void ViderDisponibilite(TDisponibilite& d);
void CopierDisponibilites(const TDisponibilite& source, TDisponibilite& cible);
void FusionnerDisponibilites(const TDisponibilite& source, TDisponibilite& cible);

// Place sets: one bit per place, in 32-bit words (places div 32 + 1).
using TEnsemblePlaces = std::vector<Cardinal>;
TEnsemblePlaces AllouerEnsemblePlaces();
void ViderEnsemblePlaces(TEnsemblePlaces& e);
void CopierEnsemblePlaces(const TEnsemblePlaces& source, TEnsemblePlaces& cible);
void InclurePlace(TEnsemblePlaces& e, Integer place);
bool ContientPlace(const TEnsemblePlaces& e, Integer place);

// One unavailability or wish record of a resource, as the availability
// computation reads it: type 1 unavailable, 0 wish.
struct TRectangleIndisponibilite {
  Byte Type = 1;
  Integer PremierePlace = 0;
  Integer DernierePlace = 0;
  TypeDomaineHebdomadaire Semaines;
};

// The shared availability of the current resource, last computed.
TDisponibilite* DisponibiliteCalculee();
void LibererDisponibiliteCalculee();
// Computes the availability of a resource over the week set from its
// unavailability records (when `marquer`): each week grid gets bit 30 at
// the records' places (29 when the record's weeks hold every week of the
// set); a multiple room's summary grid gets bit 30 (type 1) or 28 (type 0).
// Then `routine` is called when given; otherwise the courses are counted by
// the courses' unit (CompterCoursHook).
void CalculerDisponibiliteRessource(const std::vector<TRectangleIndisponibilite>& enregistrements, bool marquer,
                                    bool salleMultiple, const TypeDomaineHebdomadaire& semaines,
                                    const std::function<void()>& routine);
// Places the courses of the current resource in the shared availability
// (the courses' business). Default: nothing.
extern THook<void(TDisponibilite& disponibilite)> CompterCoursHook;
