// The rating of candidate places while the mouse moves over a grid: one
// repaint of a rated week (every place of the week rated from the last
// evaluation's diagnostics, once the selected course is read), and the
// evaluation a second click on a course runs (its places valued with
// diagnostics), on a generated base of N courses placed at random
// (tests/placement/BaseGeneree.h: N/8 teachers, N/10 rooms, N/12 classes;
// 100 places a week).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "bench/DemarrageBench.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PlacementHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "placement/DonneesPlacement.h"
#include "placement/SupCalcu.h"
#include "tests/placement/BaseGeneree.h"
#include "viewmodel/grid/EvaluationEchanges.h"
#include "viewmodel/grid/NotationPlaces.h"
#include "viewmodel/grid/NotationPlacesDonnees.h"

namespace {

constexpr Integer PlacesSemaine = 100;

struct TBaseDeMesure {
  Integer cours = 0;
  std::vector<Cardinal> evalues;
  std::unique_ptr<DonneesFicheCours> fiche;
};

TBaseDeMesure& Base(Integer nombreCours) {
  static TBaseDeMesure b;
  if (b.cours == nombreCours) return b;
  static bool demarre = false;
  if (!demarre) {
    bench::ConnecterSuperviseur();
    InstallerPlacement();
    demarre = true;
  } else {
    LibererToutesLesTables();
  }
  NouveauxParametresBase(45000);
  InitialiserParametresEtablissement();
  (void)ParametresBase()->ModifierJoursOuvres(0b0111110);
  NouveauxParametresUtilisateur();
  NouveauxParametresTraitement();
  CreerToutesLesTables();
  CreerStructuresParDefaut();
  CreerDonneesPlacement(PlacesSemaine);
  const basegeneree::TBaseGeneree g = basegeneree::Generer(int(nombreCours), 25, 20);
  // Every course placed at random (clashes included: the diagnostics are full).
  std::mt19937 hasard(7);
  b.evalues.clear();
  for (Cardinal c : g.Cours) {
    if (!LireCours(c)) continue;
    const Cardinal duree = TableCours()->Duree;
    TableCours()->Place = Cardinal((hasard() % 5) * 20 + hasard() % (21 - std::min<Cardinal>(duree, 20)));
    TableCours()->Etat = EC_Place;
    (void)ModifierCoursCourant();
    if (b.evalues.size() < 32) b.evalues.push_back(c);
  }
  b.fiche = AllouerDonneesFicheCours();
  FicheCoursCourante() = b.fiche.get();
  std::fprintf(stderr, "base : %u cours\n", XiNombreFiches(TableCours()));
  b.cours = nombreCours;
  return b;
}

// The course on the card and evaluated, as after a second click.
void Selectionner(TBaseDeMesure& b, Cardinal cours) {
  InitialiserFicheCours(TypeDomaineHebdomadaire::Intervalle(1, 52), *b.fiche);
  ChargerCoursDansFiche(cours, true, true, TypeDomaineHebdomadaire::Intervalle(1, 52), *b.fiche);
  (void)LireCours(cours);
  ServicesEvaluationEchanges.EvaluerCoursCourant(ParametresTraitement()->DomaineModifiable(true));
}

// One repaint of a rated week: the selected course read once, then every
// place of the week rated (colours and counts).
void BM_NoterSemaine(benchmark::State& state) {
  TBaseDeMesure& b = Base(Integer(state.range(0)));
  Selectionner(b, b.evalues.front());
  Integer affiches = 0;
  for (auto _ : state) {
    const TContexteNotation c = PreparerNotation(false);
    for (Integer place = 0; place < PlacesSemaine; ++place) {
      const notation::TSemainesNotation s = SemainesNotationDePlace(c, place);
      const notation::TCouleursNotation couleurs =
          notation::CouleursNotation(s, PlaceMarquee(place), clWhite, clGray, false, false);
      const notation::TComptesNotation k = notation::ComptesNotation(s, couleurs, place % 20, c.Duree, 20);
      affiches += k.Affiches;
      benchmark::DoNotOptimize(couleurs);
    }
  }
  state.counters["comptes"] = benchmark::Counter(double(affiches), benchmark::Counter::kAvgIterations);
}

// The evaluation of a second click: the course's places valued with their
// diagnostics over the modifiable weeks.
void BM_EvaluerSecondClic(benchmark::State& state) {
  TBaseDeMesure& b = Base(Integer(state.range(0)));
  std::size_t k = 0;
  for (auto _ : state) {
    (void)LireCours(b.evalues[k++ % b.evalues.size()]);
    ServicesEvaluationEchanges.EvaluerCoursCourant(ParametresTraitement()->DomaineModifiable(true));
  }
}

BENCHMARK(BM_NoterSemaine)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvaluerSecondClic)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
