// A whole base on disk: opening (the control file, then every table file)
// and saving a base of 5,000 resources and 20,000 students, against copying
// the same files.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "application/OuvertureBase.h"
#include "application/SupNetBase.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/FichierUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"

namespace fs = std::filesystem;

namespace {

constexpr Integer NombreRessources = 5000;
constexpr Integer NombreEleves = 20000;

// The paths and size shared by the three benchmarks: `source` is read by the opening and the copy,
// while `sauvegarde` and `copie` receive what the save and the copy write, so that the measured
// base stays as it was made.
struct TBaseDeMesure {
  fs::path dossier, source, sauvegarde, copie;
  std::uintmax_t octets = 0;
  bool prete = false;
};

void Fermer() {
  LibererToutesLesTables();
  LibererNetBases();
}

// Whatever base was open is released first, so a pointer from an earlier call must not be used
// after this one. Answers nullptr when the files cannot be read.
TNetBase* Ouvrir(const fs::path& dossier) {
  Fermer();
  TNetBase* base = NetBaseNumero(0);
  (void)base->SetNomFichier((dossier / "Bench.SMP").string());
  if (!LireBaseDepuisFichiers(base)) return nullptr;
  return base;
}

// Made once: the program's environment, then the base written in `source`.
TBaseDeMesure& Base() {
  static TBaseDeMesure b;
  if (b.prete) return b;
  b.dossier = fs::temp_directory_path() / ("quillon_bench_base_" + std::to_string(::getpid()));
  b.source = b.dossier / "source";
  b.sauvegarde = b.dossier / "sauvegarde";
  b.copie = b.dossier / "copie";
  for (const fs::path& p : {b.source, b.sauvegarde, b.copie}) fs::create_directories(p);
  // The handler captures nothing, as atexit takes a plain function, and finds the folder through
  // Base(), which returns at once when `prete` is set. It is registered after `b` is constructed,
  // so it runs before `b` is destroyed. The error code keeps a failed removal from throwing during
  // exit.
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(Base().dossier, ec);
  });

  NomFichierUtilisateurs.clear();
  InitialiserBaseUtilisateurs("");
  InstallerModeTravail();
  ChargerBaseUtilisateurs(nullptr, nullptr);
  (void)ConnexionUtilisateur("SPR", "");
  InscrireFormatterBase();
  InstallerOuvertureBase();
  NetPauseTentativeMs = 0;
  NouveauxParametresBase(45000);
  InitialiserParametresEtablissement();
  FabriqueNetBaseHook = [] { return new TSupNetBaseUtilisateur(); };

  TNetBase* base = NetBaseNumero(0);
  (void)base->SetNomFichier((b.source / "Bench.SMP").string());
  base->ChangerVersion(VersionProduit());
  CreerTablesDeLaBase(base);
  CreerStructuresParDefaut();
  const TGenreRessource genres[] = {GenreProfesseur, GenreSalle, GenreGroupe};
  // The kinds take turns: 1667 teachers, 1667 rooms and 1666 groups, and only the teachers get a
  // first name.
  for (Integer i = 0; i < NombreRessources; ++i) {
    const TGenreRessource genre = genres[i % 3];
    (void)CreerRessource(genre, "R" + IntToStr(i), "Ressource " + IntToStr(i), 20, false, 0,
                         genre == GenreProfesseur ? "Prénom" : "");
  }
  // First names repeat every 97 students and the last number every 3000: student 100 gets "Prénom
  // 3" and 36100.
  for (Integer i = 0; i < NombreEleves; ++i)
    (void)CreerEleve("Élève " + IntToStr(i), "Prénom " + IntToStr(i % 97), 36000 + i % 3000);
  TErreur* erreur = base->Ecrire();
  if (erreur) std::fprintf(stderr, "écriture : %s\n", erreur->Message().c_str());
  // Counted once the save is done; this total is the bytes per iteration of all three benchmarks,
  // which makes their rates comparable.
  for (const auto& e : fs::directory_iterator(b.source)) b.octets += e.file_size();
  std::fprintf(stderr, "base : %u ressources, %u élèves, %ju octets\n", XiNombreFiches(Ressources()),
               XiNombreFiches(Eleves()), b.octets);
  b.prete = true;
  return b;
}

void BM_OuvrirBase(benchmark::State& state) {
  // Called before the loop, so that making the base is not timed.
  TBaseDeMesure& b = Base();
  for (auto _ : state) {
    // From the second iteration on, the time also holds the release of the base opened by the one
    // before.
    TNetBase* base = Ouvrir(b.source);
    if (!base) {
      state.SkipWithError("la base ne s'ouvre pas");
      break;
    }
    benchmark::DoNotOptimize(base);
  }
  state.SetBytesProcessed(Int64(state.iterations()) * Int64(b.octets));
}
BENCHMARK(BM_OuvrirBase)->Unit(benchmark::kMillisecond);

void BM_SauverBase(benchmark::State& state) {
  TBaseDeMesure& b = Base();
  TNetBase* base = Ouvrir(b.source);
  // The base is opened outside the timed loop, then renamed into the other folder so that saving
  // leaves `source` alone. A non-null answer from SetNomFichier is an error and ends the
  // benchmark.
  if (!base || base->SetNomFichier((b.sauvegarde / "Bench.SMP").string())) {
    state.SkipWithError("la base ne s'ouvre pas");
    return;
  }
  for (auto _ : state) {
    TErreur* erreur = base->Ecrire();
    if (erreur) {
      state.SkipWithError("écriture refusée");
      break;
    }
  }
  state.SetBytesProcessed(Int64(state.iterations()) * Int64(b.octets));
}
BENCHMARK(BM_SauverBase)->Unit(benchmark::kMillisecond);

void BM_CopierFichiers(benchmark::State& state) {
  TBaseDeMesure& b = Base();
  for (auto _ : state) {
    // From the second iteration the copies already exist, and without overwrite_existing copy_file
    // would fail on them.
    for (const auto& e : fs::directory_iterator(b.source))
      fs::copy_file(e.path(), b.copie / e.path().filename(), fs::copy_options::overwrite_existing);
  }
  state.SetBytesProcessed(Int64(state.iterations()) * Int64(b.octets));
}
BENCHMARK(BM_CopierFichiers)->Unit(benchmark::kMillisecond);

}  // namespace
