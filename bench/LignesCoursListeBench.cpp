// The rows of the course list print over a generated base (tests/placement/
// BaseGeneree.h) of 50,000 courses: every course read (texts, shared
// values, resources with their weeks) and cut into its blocks of rows,
// plainly and per period. Goal: the rows of a whole large base in a few
// seconds, so that the print's wait window stays short.
#include <benchmark/benchmark.h>

#include "application/ReglagesUtilisateur.h"
#include "bench/DemarrageBench.h"
#include "data/courses/SupCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "print/modele/LectureCoursListe.h"
#include "print/modele/LignesCoursListe.h"
#include "tests/placement/BaseGeneree.h"

namespace {

void Demarrer(Integer nombreCours) {
  static Integer taille = 0;
  if (taille == nombreCours) return;
  if (taille == 0) bench::ConnecterSuperviseur();
  LibererToutesLesTables();
  NouveauxParametresBase(45000);
  InitialiserParametresEtablissement();
  NouveauxParametresUtilisateur();
  CreerToutesLesTables();
  CreerStructuresParDefaut();
  basegeneree::Generer(int(nombreCours), 25, 20);
  taille = nombreCours;
}

void Construire(benchmark::State& state, bool parPeriode) {
  Demarrer(Integer(state.range(0)));
  TOptionsLignesCours o;
  o.LignesParPage = 50;
  o.ParPeriode = parPeriode;
  const TypeDomaineHebdomadaire travail = TypeDomaineHebdomadaire::Intervalle(1, 52);
  const Cardinal n = Cardinal(XiNombreFiches(TableCours()));
  Cardinal lignes = 0;
  for (auto _ : state) {
    TConstructeurLignesCours b(o);
    for (Cardinal cours = 1; cours <= n; ++cours)
      if (LireCours(cours)) b.AjouterCours(LireCoursImprimeCourant(travail, true));
    lignes = b.Lignes.Nombre();
    benchmark::DoNotOptimize(lignes);
  }
  state.counters["cours"] = double(n);
  state.counters["lignes"] = double(lignes);
}

void BM_LignesCoursListe(benchmark::State& state) { Construire(state, false); }
void BM_LignesCoursListeParPeriode(benchmark::State& state) { Construire(state, true); }

BENCHMARK(BM_LignesCoursListe)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LignesCoursListeParPeriode)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
