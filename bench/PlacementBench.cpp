// Valuing every place of one course, as the interactive grid does while the
// mouse moves: the constraints of the course and of its resources' other
// courses (with diagnostics), then the choice of the best place, on a base
// of N courses, 300 teachers, 150 rooms and 200 classes over 52 weeks
// (each course: one teacher, one class, one room, 1 to 3 places, placed).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

#include "bench/DemarrageBench.h"
#include "data/courses/InstallationCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "placement/SupContrain.h"
#include "platform/SysUtils.h"

namespace {

constexpr Integer Professeurs = 300, Salles = 150, Classes = 200;

// What is kept from one benchmark call to the next: cours is the size last asked for, 0 before the
// first base, and evalues holds at most 64 course numbers.
struct TBaseDeMesure {
  Integer cours = 0;
  std::vector<Cardinal> evalues;  // the courses valued in turn
};

// Fills the current resource record, appends it to the table and returns the number of the record
// just added. The name is the letter 'A' shifted by the genre, then the index, so it differs from
// one genre to another.
Cardinal Ressource(TGenreRessource genre, Integer i) {
  InitialiserRessource(genre, 0);
  EcrireChaineCourte(Ressources()->Nom, 30, std::string(1, char('A' + genre)) + IntToStr(i));
  // The counter is raised before use, so resources of every genre draw distinct identifiers from
  // it.
  Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
  if (genre == GenreSalle) Ressources()->DefinirOccurrences(1);
  (void)UniteRessources.Ajouter();
  return XiNumeroCourant(Ressources());
}

// Made once per size; the previous base is freed first.
TBaseDeMesure& Base(Integer nombreCours) {
  static TBaseDeMesure b;
  // The library may call a benchmark function several times while it settles the iteration count;
  // a call for the same size gets the existing base back instead of rebuilding it.
  if (b.cours == nombreCours) return b;
  static bool demarre = false;
  if (!demarre) {
    bench::ConnecterSuperviseur();
    demarre = true;
  } else {
    LibererToutesLesTables();
  }
  NouveauxParametresBase(45000);
  InitialiserParametresEtablissement();
  CreerToutesLesTables();
  CreerStructuresParDefaut();
  std::vector<Cardinal> profs, salles, classes;
  for (Integer i = 0; i < Professeurs; ++i) profs.push_back(Ressource(GenreProfesseur, i));
  for (Integer i = 0; i < Salles; ++i) salles.push_back(Ressource(GenreSalle, i));
  for (Integer i = 0; i < Classes; ++i) classes.push_back(Ressource(GenreClasse, i));
  // The fixed seed repeats the same draws for each build of a given size, so timings can be
  // compared between runs.
  std::mt19937 hasard(24);
  // Weeks 1 to 26 and 27 to 52 never meet, while 10 to 40 overlaps both halves: courses sharing a
  // resource may therefore have common weeks or none.
  const TypeDomaineHebdomadaire motifs[] = {TypeDomaineHebdomadaire::Intervalle(1, 52),
                                            TypeDomaineHebdomadaire::Intervalle(1, 26),
                                            TypeDomaineHebdomadaire::Intervalle(27, 52),
                                            TypeDomaineHebdomadaire::Intervalle(10, 40)};
  const Integer places = 20 * ParametresBase()->NombreJoursOuvres();
  b.evalues.clear();
  for (Integer i = 0; i < nombreCours; ++i) {
    const TypeDomaineHebdomadaire semaines = motifs[hasard() % 4];
    const Cardinal duree = 1 + hasard() % 3;
    // A course that cannot be created is skipped, so the base may hold fewer than nombreCours; the
    // line on the error output gives the real count.
    if (!CreerCours(1, duree, 0, false, semaines, semaines)) continue;
    // The number is kept so that the course can be read again, once its resources are linked,
    // before its place and state are written.
    const Cardinal c = CoursCourant();
    (void)AjouterRessourceAuCours(c, profs[hasard() % profs.size()], semaines);
    (void)AjouterRessourceAuCours(c, classes[hasard() % classes.size()], semaines);
    (void)AjouterRessourceAuCours(c, salles[hasard() % salles.size()], semaines);
    (void)LireCours(c);
    // A day from 0 to 4, then a start that keeps the course within its 20 places: with a duration
    // of 3 the start is at most 17, so the last place is 4 * 20 + 17 = 97.
    TableCours()->Place = Cardinal((hasard() % 5) * 20 + hasard() % (21 - duree));
    TableCours()->Etat = EC_Place;
    (void)ModifierCoursCourant();
    if (b.evalues.size() < 64) b.evalues.push_back(c);
  }
  std::fprintf(stderr, "base : %u cours, %u liens, %d places\n", XiNombreFiches(TableCours()),
               XiNombreFiches(TableRelationsCours()), places);
  b.cours = nombreCours;
  return b;
}

void Valoriser(benchmark::State& state, bool diagnostics) {
  // Called ahead of the timed loop, so building the base is not measured.
  TBaseDeMesure& b = Base(Integer(state.range(0)));
  const Integer places = 20 * ParametresBase()->NombreJoursOuvres();
  TValPlaces table(places, 2);
  TDiagnostics diag(places);
  std::size_t k = 0;
  Integer liens = 0;
  for (auto _ : state) {
    (void)LireCours(b.evalues[k++ % b.evalues.size()]);
    const TypeDomaineHebdomadaire semaines = TableCours()->Semaines;
    // Without diagnostics a null pointer is passed, so the two benchmarks differ only by the cost
    // of filling them.
    liens += EvaluerContraintesCours(table, diagnostics ? &diag : nullptr, semaines, false, {}, 0, false, false);
    const auto choix = table.ChoisirMeilleurePlace(semaines, TMethodesDomaine::NombreSemaines(semaines), {},
                                                   Integer(TableCours()->Duree), {}, GeometrieChoixDeLaBase());
    // Keeps the compiler from discarding a choice that nothing else uses.
    benchmark::DoNotOptimize(choix);
  }
  state.counters["liens"] = benchmark::Counter(double(liens), benchmark::Counter::kAvgIterations);
}

void BM_ValoriserCoursAvecDiagnostics(benchmark::State& state) { Valoriser(state, true); }
void BM_ValoriserCours(benchmark::State& state) { Valoriser(state, false); }
BENCHMARK(BM_ValoriserCoursAvecDiagnostics)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValoriserCours)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace
