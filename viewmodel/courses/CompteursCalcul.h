// What the calculation and solver windows count and show, without
// widgets: the hours of the courses by placement state over the weeks of a
// count (all the counted courses and the extracted ones), the counters'
// texts, the elapsed time of a solver run, its result text and the
// resolution gauge's bounds; the calculation window's view (TVueCalcul): what
// a run enables and what a solver pass shows.
//
//   TCompteursCalcul c;
//   if (CompterHeures(ParametresTraitement()->DomaineModifiable(true), c)) ...
#pragma once

#include <array>
#include <string>

#include "framework/Semaines.h"
#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

struct TCompteursCalcul {
  // Grid steps by placement state (0 failure .. 5 soft-locked).
  std::array<Integer, 6> Tous{}, Extraits{};
  Integer TotalExtraits = 0;
  bool operator==(const TCompteursCalcul&) const = default;
};

// The grid steps of the current course in the weeks of the count: a fixed
// course counts over the whole year less the locked weeks unless the
// user's preference keeps fixed courses to the work filter; a placed
// course or one without mobile sessions counts its weeks, a variable
// cumulable one its session count, another mobile one the smaller of its
// session count and its potential weeks; times its duration.
Integer HeuresCoursDansDomaine(const TypeDomaineHebdomadaire& domaine);
// Counts the courses visible to the user and in the working weeks, but
// parents and courses not placeable, whose weeks meet the count's less the
// locked weeks; the current course kept. Whether an extracted course was
// counted.
bool CompterHeures(const TypeDomaineHebdomadaire& domaine, TCompteursCalcul& compteurs);

// The eight counters' texts (hours of half places, thousands apart), in
// the window's order: failures, locked (states 1 and 5), placed and left
// to place, each extracted then all.
std::array<std::string, 8> TextesCompteursCalcul(const TCompteursCalcul& compteurs);

// The solver's elapsed time after that many ticks of two seconds: the
// hours with their mark when not zero, then the minutes with theirs
// ("59mn", "1h1mn").
std::string TexteTempsEcoule(Integer ticks);
// The result line of a solver run for the failures left (keys translated).
std::string TexteResultatResolution(Integer restants);
// The resolution gauge's maximum for a pass starting at tick count t (ms):
// t + 300000, or the largest count when that would wrap.
Cardinal MaximumJaugeResolution(Cardinal t);
constexpr Cardinal DureeMaximumPasseResolution = 300000;

// The calculation window's controls that follow the run, each named as its
// control.
struct TVueCalcul {
  TEtatControle BoutonLancerCalcul, BoutonAnnuler, BoutonAbandonner, PanelCriteres, SkinPanelArrondi, CheckInit,
      Coursreclasser, LabelResolution, JaugeResolution;
};
// While a run goes on only the stop button is enabled; out of it the launch
// needs an extracted course to count (`lancable`). The reset box keeps its
// tick (`reinitialiser`).
void ReglerVueCalcul(bool enCours, bool lancable, bool reinitialiser, TVueCalcul& v);
// The line of the courses to value again names the solver pass during one;
// the resolution gauge and its label show once the pass lasts a second
// (`ecoule`, ms since its start).
constexpr Cardinal DelaiJaugeResolution = 1000;
void ReglerVueResolution(bool passe, Cardinal ecoule, TVueCalcul& v);
