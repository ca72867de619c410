// The Velbrik export run over a realistic base: N placed courses (one
// teacher, one room and one class, every fourth course shared by two
// classes, so that the run finds or makes their group) over 4 to 32 weeks,
// 120 teachers, 60 rooms and 80 classes. Each run splits the courses per
// week, writes the nineteen tables into a folder of its own and puts the
// base back (the created groups deleted).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/DemarrageBench.h"
#include "data/courses/LotRafraichissements.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "exchange/velbrik/ExportVelbrik.h"
#include "platform/SysUtils.h"

namespace fs = std::filesystem;

namespace {

constexpr Integer Professeurs = 120, Salles = 60, Classes = 80;

Cardinal RessourceVelbrik(TGenreRessource genre, Integer i) {
  InitialiserRessource(genre, 0);
  EcrireChaineCourte(Ressources()->Nom, 30, std::string(1, char('A' + genre)) + IntToStr(i));
  Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
  if (genre == GenreSalle) Ressources()->DefinirOccurrences(1);
  (void)UniteRessources.Ajouter();
  return XiNumeroCourant(Ressources());
}

// Made once per size; the previous base is freed first.
void BaseVelbrik(Integer nombreCours) {
  static Integer faite = 0;
  if (faite == nombreCours) return;
  static bool demarre = false;
  if (!demarre) {
    bench::ConnecterSuperviseur();
    demarre = true;
  } else {
    LibererToutesLesTables();
  }
  NouveauxParametresBase(45537);
  InitialiserParametresEtablissement();
  CreerToutesLesTables();
  CreerStructuresParDefaut();
  std::vector<Cardinal> profs, salles, classes;
  for (Integer i = 0; i < Professeurs; ++i) profs.push_back(RessourceVelbrik(GenreProfesseur, i));
  for (Integer i = 0; i < Salles; ++i) salles.push_back(RessourceVelbrik(GenreSalle, i));
  for (Integer i = 0; i < Classes; ++i) classes.push_back(RessourceVelbrik(GenreClasse, i));
  std::mt19937 hasard(97);
  for (Integer i = 0; i < nombreCours; ++i) {
    const Integer debut = 1 + Integer(hasard() % 20);
    const TypeDomaineHebdomadaire semaines =
        TypeDomaineHebdomadaire::Intervalle(debut, debut + 3 + Integer(hasard() % 29));
    if (!CreerCours(1, 2, 0, false, semaines, semaines)) continue;
    const Cardinal c = CoursCourant();
    (void)AjouterRessourceAuCours(c, profs[hasard() % profs.size()], semaines);
    (void)AjouterRessourceAuCours(c, salles[hasard() % salles.size()], semaines);
    const std::size_t k = hasard() % classes.size();
    (void)AjouterRessourceAuCours(c, classes[k], semaines);
    if (i % 4 == 0) (void)AjouterRessourceAuCours(c, classes[(k + 1) % classes.size()], semaines);
    (void)LireCours(c);
    TableCours()->Place = Cardinal((hasard() % 5) * 20 + hasard() % 18);
    TableCours()->Etat = EC_Place;
    (void)ModifierCoursCourant();
  }
  std::fprintf(stderr, "base : %u cours, %u liens\n", XiNombreFiches(TableCours()), XiNombreFiches(TableRelationsCours()));
  faite = nombreCours;
}

void BM_ExporterVersVelbrik(benchmark::State& state) {
  BaseVelbrik(Integer(state.range(0)));
  const fs::path dossier = fs::temp_directory_path() / ("quillon_bench_velbrik_" + std::to_string(::getpid()));
  fs::create_directories(dossier);
  const Cardinal coursAvant = XiNombreFiches(TableCours());
  std::size_t exportes = 0;
  // The grids' and the course list's refreshes the run asks for: the run is
  // one batch of changes, so each course reaches the grids once at most
  // each way, and the list once.
  const auto grilles = ServicesCours.ActualiserCoursSurGrilles;
  const auto listes = ActualiserListesApresLotHook;
  std::size_t rafraichissementsGrilles = 0, rafraichissementsListes = 0;
  ServicesCours.ActualiserCoursSurGrilles = [&](Cardinal, bool) { ++rafraichissementsGrilles; };
  ActualiserListesApresLotHook = [&] { ++rafraichissementsListes; };
  for (auto _ : state) {
    std::vector<TGroupeEtComposition> groupes;
    const TRapportExportVelbrik r = ExporterVersVelbrik(dossier.string(), 1, groupes, PremiereDateBase());
    if (!r.Reussi) state.SkipWithError(r.Erreur.c_str());
    exportes = r.CoursExportes.size();
  }
  ServicesCours.ActualiserCoursSurGrilles = grilles;
  ActualiserListesApresLotHook = listes;
  const double runs = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["rafraichissements_grilles"] = double(rafraichissementsGrilles) / runs;
  state.counters["rafraichissements_listes"] = double(rafraichissementsListes) / runs;
  if (XiNombreFiches(TableCours()) != coursAvant) state.SkipWithError("the base was not put back");
  state.counters["cours_exportes"] = double(exportes);
  std::error_code e;
  fs::remove_all(dossier, e);
}
BENCHMARK(BM_ExporterVersVelbrik)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
