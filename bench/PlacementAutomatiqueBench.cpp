// The automatic placement of a whole generated base (tests/placement/
// BaseGeneree.h: teachers, rooms, classes, groups of two classes, some
// teachers unavailable on Wednesday afternoons; 1 to 3 places per course
// over one of four week patterns), from every course unplaced: the time of
// one run and the share of courses placed, at 500, 2,000 and 5,000 courses.
// Each iteration builds the base afresh (not timed) and places it; the
// second benchmark hands each failure to the failure resolution at once.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/DemarrageBench.h"
#include "data/courses/InstallationCours.h"
#include "data/courses/SupCompactageCours.h"
#include "data/courses/SupExtractionCours.h"
#include "data/courses/SupCours.h"
#include "data/resources/PlacementHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "placement/DonneesPlacement.h"
#include "placement/SupCalcu.h"
#include "tests/placement/BaseGeneree.h"

namespace {

void Demarrer() {
  static bool demarre = false;
  if (demarre) return;
  bench::ConnecterSuperviseur();
  InstallerFusionEtFractionnement();
  InstallerExtractionCours();
  InstallerPlacement();
  demarre = true;
}

// A new base of the size: Monday to Friday, 20 places a day.
void NouvelleBase(Integer nombreCours) {
  LibererToutesLesTables();
  NouveauxParametresBase(45000);
  InitialiserParametresEtablissement();
  (void)ParametresBase()->ModifierJoursOuvres(0b0111110);
  NouveauxParametresUtilisateur();
  TValeursParametresUtilisateur v = ParametresUtilisateur()->Valeurs();
  v.PlacementJoursFeries = true;  // the default calendar's holidays
  ParametresUtilisateur()->Charger(v);
  CreerToutesLesTables();
  CreerStructuresParDefaut();
  CreerDonneesPlacement(100);
  basegeneree::Generer(int(nombreCours), 25, 20);
}

void Placer(benchmark::State& state, Integer passesResolution) {
  Demarrer();
  double places = 0, total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    NouvelleBase(Integer(state.range(0)));
    state.ResumeTiming();
    LancerPlacementAutomatique(passesResolution);
    state.PauseTiming();
    PourChaqueCours([&] {
      places += EtatPlace(TableCours()->Etat);
      total += 1;
      return false;
    });
    state.ResumeTiming();
  }
  state.counters["cours"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
  state.counters["part_placee"] = total > 0 ? places / total : 0;
}
void BM_PlacementAutomatique(benchmark::State& state) { Placer(state, 0); }
// Each failure handed at once to the failure resolution (one pass).
void BM_PlacementAutomatiqueEtResolution(benchmark::State& state) { Placer(state, 1); }
BENCHMARK(BM_PlacementAutomatique)->Arg(500)->Arg(2000)->Arg(5000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_PlacementAutomatiqueEtResolution)->Arg(500)->Arg(2000)->Arg(5000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
