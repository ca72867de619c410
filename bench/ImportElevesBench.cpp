// The students' import into the base of BaseBench (5,000 resources and
// 20,000 students, in memory): 5,000 lines naming stored students, matched
// through the students' name index; and whether one line's name exists,
// through the index, against the count by the walk over every student.
#include <benchmark/benchmark.h>

#include <string>

#include "data/courses/InstallationCours.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "exchange/files/FichiersTexte.h"
#include "exchange/import/ControlesImport.h"
#include "exchange/import/ImportGenres.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "platform/SysUtils.h"

namespace {

constexpr Integer NombreRessources = 5000;
constexpr Integer NombreEleves = 20000;
// Must not exceed NombreEleves: the step between named students is their integer quotient, here 4,
// and a quotient of 0 would make every line name student 0.
constexpr Integer LignesImportees = 5000;

// Fills the base on the first call and returns at once afterwards, so the three benchmarks share
// one set of records. Each calls it ahead of its timed loop, which keeps the filling out of the
// measure.
void Base() {
  static bool prete = false;
  if (prete) return;
  NomFichierUtilisateurs.clear();
  InitialiserBaseUtilisateurs("");
  InstallerModeTravail();
  ChargerBaseUtilisateurs(nullptr, nullptr);
  (void)ConnexionUtilisateur("SPR", "");
  NouveauxParametresBase(45000);
  InitialiserParametresEtablissement();
  InstallerDonneesCours();
  CreerToutesLesTables();
  CreerStructuresParDefaut();
  // Taken in turn by i % 3: 1,667 teachers, 1,667 rooms and 1,666 groups.
  const TGenreRessource genres[] = {GenreProfesseur, GenreSalle, GenreGroupe};
  for (Integer i = 0; i < NombreRessources; ++i) {
    const TGenreRessource genre = genres[i % 3];
    (void)CreerRessource(genre, "R" + IntToStr(i), "Ressource " + IntToStr(i), 20, false, 0,
                         genre == GenreProfesseur ? "Prénom" : "");
  }
  // Surnames are distinct, while first names repeat every 97 students and birth dates every 3,000.
  // BM_ImporterEleves rebuilds the same three values from the number alone, so both places must
  // change together.
  for (Integer i = 0; i < NombreEleves; ++i)
    (void)CreerEleve("Élève " + IntToStr(i), "Prénom " + IntToStr(i % 97), 36000 + i % 3000);
  prete = true;
}

void BM_ImporterEleves(benchmark::State& state) {
  Base();
  std::string texte;
  for (Integer i = 0; i < LignesImportees; ++i) {
    const Integer n = i * (NombreEleves / LignesImportees);
    texte += "Élève " + IntToStr(n) + ";Prénom " + IntToStr(n % 97) + ";" +
             FormatDateTime("dd/mm/yyyy", 36000 + n % 3000, TFormatSettings::French()) + "\r\n";
  }
  TextePressePapiersHook = [&texte] { return texte; };
  TOWKFichierImport f;
  f.Source = 1;
  f.Separateur = ";";
  f.IgnorerErreurNombreColonnes = false;
  // Columns are declared in the order of the cells written above: surname, first name, birth date.
  f.AjouterColonne("nom", 256, 25, 0, &VerifierImportNomEtudiant);
  f.AjouterColonne("prenom", 256, 25, 0, &VerifierImportPrenomEtudiant);
  f.AjouterColonne("naissance", 7, 10, 0, &VerifierImportDateNaissanceEtudiant);
  TImportEleves import;
  import.Brancher(f);
  for (auto _ : state) {
    f.Importer(0);
    // A created student would mean that a line missed its stored one, and would also enlarge the
    // base for the following iterations.
    if (NbLignesIgnorees != 0 || CompteursImport.Crees != 0) state.SkipWithError("lines not matched");
  }
  state.SetItemsProcessed(Int64(state.iterations()) * LignesImportees);
}
BENCHMARK(BM_ImporterEleves)->Unit(benchmark::kMillisecond);

// The name belongs to student 12345, so this times a successful search.
void BM_ChercherNomParIndex(benchmark::State& state) {
  Base();
  for (auto _ : state) benchmark::DoNotOptimize(ExisteEleveDeMemeNom("Élève 12345"));
}
BENCHMARK(BM_ChercherNomParIndex)->Unit(benchmark::kMicrosecond);

void BM_CompterNomParParcours(benchmark::State& state) {
  Base();
  for (auto _ : state) benchmark::DoNotOptimize(CompterElevesDeMemeNomParcours("Élève 12345"));
}
BENCHMARK(BM_CompterNomParParcours)->Unit(benchmark::kMicrosecond);

}  // namespace
