// The sort of the course list over a generated base (tests/placement/
// BaseGeneree.h) of 2,000 courses: every course's keys computed and written
// into its record, on the place (then the teacher) and on the subject
// (then the class), the two criteria that walk the most. Goal: a sort of
// the whole list well under a second, so that a click on a column title
// answers at once.
#include <benchmark/benchmark.h>

#include "application/ReglagesUtilisateur.h"
#include "bench/DemarrageBench.h"
#include "data/courses/InstallationCours.h"
#include "data/courses/SupCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "tests/placement/BaseGeneree.h"
#include "viewmodel/lists/TriCours.h"

namespace {

void Demarrer(Integer nombreCours) {
  static Integer taille = 0;
  if (taille == nombreCours) return;
  if (taille == 0) {
    bench::ConnecterSuperviseur();
  }
  LibererToutesLesTables();
  NouveauxParametresBase(45000);
  InitialiserParametresEtablissement();
  NouveauxParametresUtilisateur();
  CreerToutesLesTables();
  CreerStructuresParDefaut();
  basegeneree::Generer(int(nombreCours), 25, 20);
  taille = nombreCours;
}

void Trier(benchmark::State& state, Byte premier, Byte second) {
  Demarrer(Integer(state.range(0)));
  FixerCritereEcranCours(0, premier);
  FixerCritereEcranCours(1, second);
  for (auto _ : state) {
    Byte aFaire = TriCoursCle1 | TriCoursCle2;
    TrierListeCours(aFaire, 0, false, false, false);
  }
  state.counters["cours"] = double(XiNombreFiches(TableCours()));
}

void BM_TriCoursJourHeure(benchmark::State& state) { Trier(state, colonne_cours::JourHeure, colonne_cours::Prof); }
void BM_TriCoursMatiere(benchmark::State& state) { Trier(state, colonne_cours::Matiere, colonne_cours::Classe); }

BENCHMARK(BM_TriCoursJourHeure)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TriCoursMatiere)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
