// The automatic placement of a whole generated base (tests/placement/
// BaseGeneree.h), from every course unplaced: the time of one run, the
// time per course and the share of courses placed. Two shapes: flat
// (teachers, rooms, classes, groups of two classes; 1 to 3 places per
// course) and partition-heavy (levels in 40 to 200 TD parts, courses
// linking 30 to 100 of them, half classes, teachers without slack; 1 to 4
// places), over 5 or 6 days of 20 places, from 1,000 to 8,000 courses.
// Each iteration builds the base afresh (not timed) and places it; the
// second benchmark hands each failure to the failure resolution at once.
// Arguments: shape (0 flat, 1 partitions), courses, days.
//
// With QUILLON_BENCH_BASES=<folder>, each base is made in a base of its own
// under the folder (<shape>_<courses>_<days>/Lycee.*) and saved by the
// program once placed, for the independent checker:
//   tests/placement/tools/verifier_placement.py <folder>/1_1500_5/Lycee 20 100
// With QUILLON_BENCH_EMPREINTE set, each run writes on the error output the
// digest of its placements (the number, state, place, duration and weeks of
// every course, as the placement tests compute it), so that two engines can
// be compared on the benchmark's own bases.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "application/OuvertureBase.h"
#include "application/SupNetBase.h"
#include "bench/BaseGenereeBench.h"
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
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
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

// A new base of the shape and size: Monday to Friday (or Saturday), 20
// places a day.
void NouvelleBase(bool partitions, int nombreCours, int jours) {
  LibererToutesLesTables();
  NouveauxParametresBase(45000);
  InitialiserParametresEtablissement();
  (void)ParametresBase()->ModifierJoursOuvres(jours == 6 ? 0b1111110 : 0b0111110);
  NouveauxParametresUtilisateur();
  TValeursParametresUtilisateur v = ParametresUtilisateur()->Valeurs();
  v.PlacementJoursFeries = true;  // the default calendar's holidays
  ParametresUtilisateur()->Charger(v);
  CreerToutesLesTables();
  CreerStructuresParDefaut();
  CreerDonneesPlacement(20 * jours);
  if (partitions)
    basegeneree::GenererPartitions(nombreCours, 25, 20, jours);
  else
    basegeneree::Generer(nombreCours, 25, 20);
}

// The folder of the saved bases, empty when none are saved.
std::string DossierBases() {
  const char* d = std::getenv("QUILLON_BENCH_BASES");
  return d ? d : "";
}

// The digest of every course's number, state, place, duration and weeks.
std::uint64_t Empreinte() {
  std::uint64_t h = 1469598103934665603ull;
  auto ajouter = [&h](const void* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) h = (h ^ static_cast<const Byte*>(p)[i]) * 1099511628211ull;
  };
  PourChaqueCours([&] {
    const TypeCours& c = *TableCours();
    const Cardinal numero = CoursCourant();
    ajouter(&numero, sizeof numero);
    ajouter(&c.Etat, 1);
    ajouter(&c.Place, sizeof c.Place);
    ajouter(&c.Duree, sizeof c.Duree);
    ajouter(c.Semaines.Octets, 7);
    return false;
  });
  return h;
}

void Placer(benchmark::State& state, Integer passesResolution) {
  Demarrer();
  const std::string dossier = DossierBases();
  double places = 0, total = 0, secondes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TNetBase* base = nullptr;
    if (dossier.empty())
      NouvelleBase(state.range(0) == 1, int(state.range(1)), int(state.range(2)));
    else
      base = bench::NouvelleBaseEnregistree(
          (std::filesystem::path(dossier) / (std::to_string(state.range(0)) + "_" + std::to_string(state.range(1)) +
                                             "_" + std::to_string(state.range(2))))
              .string(),
          state.range(0) == 1, int(state.range(1)), int(state.range(2)));
    state.ResumeTiming();
    const auto debut = std::chrono::steady_clock::now();
    LancerPlacementAutomatique(passesResolution);
    secondes += std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    state.PauseTiming();
    if (std::getenv("QUILLON_BENCH_EMPREINTE"))
      std::fprintf(stderr, "%s/%d/%d/%d: %" PRIu64 "\n", passesResolution > 0 ? "resolution" : "placement",
                   int(state.range(0)), int(state.range(1)), int(state.range(2)), Empreinte());
    PourChaqueCours([&] {
      places += EtatPlace(TableCours()->Etat);
      total += 1;
      return false;
    });
    if (base) {
      CodeUtilisateurConnecte.clear();
      if (base->Ecrire() != nullptr) state.SkipWithError("the base was not saved");
    }
    state.ResumeTiming();
  }
  state.counters["cours"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
  state.counters["part_placee"] = total > 0 ? places / total : 0;
  state.counters["ms_par_cours"] = total > 0 ? 1000.0 * secondes / total : 0;
}
void BM_PlacementAutomatique(benchmark::State& state) { Placer(state, 0); }
// Each failure handed at once to the failure resolution (one pass).
void BM_PlacementAutomatiqueEtResolution(benchmark::State& state) { Placer(state, 1); }
// Every shape, size and grid.
void Formes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"forme", "cours", "jours"});
  for (int forme : {0, 1})
    for (int cours : {1000, forme == 0 ? 2000 : 1500, 4000, 8000})
      for (int jours : {5, 6}) b->Args({forme, cours, jours});
}
BENCHMARK(BM_PlacementAutomatique)->Apply(Formes)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_PlacementAutomatiqueEtResolution)->Apply(Formes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
