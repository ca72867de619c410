// The import pass of the import screen over a large text (read as the
// clipboard's, ";" between cells, no header line), into a new base each
// time: N teachers with every column of the catalogue's default mapping
// filled, and N students into 200 classes; each with distinct surnames in
// their order, with distinct surnames in no order, and with surnames
// shared (100 among the teachers, 1,000 among the students: the people then
// differ by code, first name or date of birth). Goals: the time of a line
// within 1.3x from 10,000 to 100,000 lines, the shared surnames within 1.5x
// of the distinct ones, 100,000 teachers under 10 s.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/DemarrageBench.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "exchange/catalogue/DonneesImportExport.h"
#include "exchange/files/FichiersTexte.h"
#include "exchange/import/ControlesImport.h"
#include "exchange/import/ImportCommun.h"
#include "exchange/import/ExecutionImport.h"
#include "exchange/import/ImportGenres.h"
#include "platform/SysUtils.h"

namespace {

constexpr Integer NombreClasses = 200;

void OuvrirBase() {
  static bool connecte = false;
  if (!connecte) bench::ConnecterSuperviseur();
  connecte = true;
  NouveauxParametresBase(45000);
  InitialiserParametresEtablissement();
  CreerToutesLesTables();
  CreerStructuresParDefaut();
}

void FermerBase() {
  LibererTableErreursImport();
  LibererToutesLesTables();
  ReinitialiserTablesOuverture();
  for (Integer& n : NumerosTables) n = 0;
}

std::string Nombre(Integer n, Integer chiffres) {
  std::string t = IntToStr(n);
  return std::string(t.size() < std::size_t(chiffres) ? chiffres - t.size() : 0, '0') + t;
}

// The surname's number of line i of n: among `noms` when above 0 (shared);
// i for 0 (distinct, in their order); for -1 distinct in no order (7919, a
// prime, makes i * 7919 mod n a permutation of 0 .. n - 1 for the n used).
Integer NumeroNom(Integer i, Integer n, Integer noms) {
  return noms > 0 ? i % noms : noms < 0 ? Integer(Int64(i) * 7919 % n) : i;
}

// Columns 1 to 21 of the teachers' default mapping (the password left out);
// their surnames as NumeroNom says.
std::string LignesProfesseurs(Integer n, Integer noms) {
  std::string texte;
  for (Integer i = 0; i < n; ++i) {
    texte += std::string(i % 2 ? "Mme" : "M.") + ";P" + Nombre(i, 6) + ";NOM" + Nombre(NumeroNom(i, n, noms), 6) +
             ";;Prénom" + IntToStr(i % 500) + ";;" + "18h00;;;p" + IntToStr(i) + "@ecole.fr;" + Nombre(1 + i % 28, 2) + "/" +
             Nombre(1 + i % 12, 2) + "/19" + IntToStr(60 + i % 30) + ";" + IntToStr(1 + i % 90) +
             " rue des Écoles;;75" + Nombre(i % 20, 3) + ";Ville " + IntToStr(i % 50) + ";0102030405;0605040302;" +
             "ID-P" + IntToStr(i) + ";Matière " + IntToStr(i % 40) + ";;\r\n";
  }
  return texte;
}

// Columns 1 to 17 and 23 of the students' default mapping; their surnames
// as NumeroNom says (shared, each student has a first name of its own).
std::string LignesEleves(Integer n, Integer noms) {
  std::string texte;
  for (Integer i = 0; i < n; ++i) {
    texte += "ELEVE" + Nombre(NumeroNom(i, n, noms), 6) + ";;Prénom" + IntToStr(noms > 0 ? i : i % 300) + ";" +
             Nombre(1 + i % 28, 2) + "/" +
             Nombre(1 + i % 12, 2) + "/20" + Nombre(5 + i % 5, 2) + ";Lyon;Française;" + (i % 2 ? "F" : "M") +
             ";e" + IntToStr(i) + "@ecole.fr;" + IntToStr(1 + i % 90) + " rue Haute;;69" + Nombre(i % 10, 3) +
             ";Lyon;0102030405;0605040302;" + Nombre(i, 11) + "A;;C" + IntToStr(i % NombreClasses) +
             ";;;;;;ID-E" + IntToStr(i) + "\r\n";
  }
  return texte;
}

void Importer(benchmark::State& state, int genre, std::string (*lignes)(Integer, Integer), bool classes) {
  const Integer n = Integer(state.range(0));
  const std::string texte = lignes(n, Integer(state.range(1)));
  TextePressePapiersHook = [&texte] { return texte; };
  TListeDonneesImportExportZV& liste = ListeDonneesImportExport();
  liste.Reinitialiser();
  liste.AvecEntete = false;
  liste.Separateur = ';';
  for (auto _ : state) {
    state.PauseTiming();
    OuvrirBase();
    if (classes)
      for (Integer c = 0; c < NombreClasses; ++c) (void)CreerRessource(GenreClasse, "", "C" + IntToStr(c), 0, false, 0, "");
    TExecutionImport run(genre);
    run.Source = 1;
    state.ResumeTiming();
    run.ImporterSansControle();
    state.PauseTiming();
    if (run.Fichier().Statut != StatutFait || CompteursImport.Crees != n) state.SkipWithError("lines not imported");
    FermerBase();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(Int64(state.iterations()) * n);
}

void BM_ImporterProfesseurs(benchmark::State& state) {
  Importer(state, GenreImportProfesseurs, &LignesProfesseurs, false);
}
// Lines, then surnames (NumeroNom: 0 distinct in order, -1 distinct in no
// order, else shared).
BENCHMARK(BM_ImporterProfesseurs)
    ->ArgNames({"lignes", "noms"})
    ->ArgsProduct({{10000, 100000}, {0, 100, -1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ImporterEleves(benchmark::State& state) { Importer(state, GenreImportEleves, &LignesEleves, true); }
BENCHMARK(BM_ImporterEleves)
    ->ArgNames({"lignes", "noms"})
    ->ArgsProduct({{10000, 100000}, {0, 1000, -1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
