// Opening and saving a large placed base, against copying its folder: the
// partition-heavy generated base of 8,000 courses over 6 days
// (bench/BaseGenereeBench.h), its courses placed by the automatic placement
// and saved by the program. Goals: the opening (control file, tables, the
// steps after reading, among them the check of every placed course) within
// 3x a copy of the folder, the save within 2x a copy whose files are
// synced.
//
// The base takes a minute or two to make and place. With
// QUILLON_BENCH_OUVERTURE=<folder> it is kept there (made when missing) for
// the next runs; otherwise it is made in a temporary folder and removed.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "application/ApresLecture.h"
#include "application/Fichier.h"
#include "application/OuvertureBase.h"
#include "application/SupFichiers.h"
#include "bench/BaseGenereeBench.h"
#include "data/courses/SupCours.h"
#include "netlib/NetHooks.h"
#include "netlib/Session.h"
#include "web/TablePublication.h"

namespace fs = std::filesystem;

namespace {

struct TDossiers {
  fs::path base, copie, travail;
  bool garder = false;
};

std::uintmax_t Octets(const fs::path& dossier) {
  std::uintmax_t n = 0;
  for (const auto& e : fs::directory_iterator(dossier))
    if (e.is_regular_file()) n += e.file_size();
  return n;
}

void CopierDossier(const fs::path& source, const fs::path& cible) {
  for (const auto& e : fs::directory_iterator(source))
    if (e.is_regular_file())
      fs::copy_file(e.path(), cible / e.path().filename(), fs::copy_options::overwrite_existing);
}

void Synchroniser(const fs::path& chemin, bool dossier) {
  const int fd = ::open(chemin.c_str(), dossier ? O_RDONLY | O_DIRECTORY : O_RDONLY);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

TDossiers& Dossiers() {
  static TDossiers d;
  static bool prets = false;
  if (prets) return d;
  prets = true;
  const char* garde = std::getenv("QUILLON_BENCH_OUVERTURE");
  d.garder = garde && *garde;
  const fs::path racine = d.garder ? fs::path(garde) : fs::temp_directory_path() / ("quillon_bench_ouverture_" +
                                                                                    std::to_string(::getpid()));
  d.base = racine / "base";
  d.copie = racine / "copie";
  d.travail = racine / "travail";
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(Dossiers().copie, ec);
    fs::remove_all(Dossiers().travail, ec);
    if (!Dossiers().garder) fs::remove_all(Dossiers().base.parent_path(), ec);
  });
  // The web publication's table, as the program's installers declare it.
  InstallerTablePublication();
  if (!bench::BaseDeHuitMilleCours(d.base)) std::fprintf(stderr, "the base was not made\n");
  fs::create_directories(d.copie);
  fs::create_directories(d.travail);
  std::fprintf(stderr, "base: %s, %ju bytes\n", d.base.c_str(), Octets(d.base));
  return d;
}

// The program's environment for opening a base: the supervisor connected.
void Installer() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  bench::ConnecterSuperviseur();
  InscrireFormatterBase();
  InstallerOuvertureBase();
  InstallerTablePublication();
  FabriqueNetBaseHook = [] { return new TSupNetBaseUtilisateur(); };
  NetPauseTentativeMs = 0;
  NouveauxParametresBase(45000);
  InitialiserParametresEtablissement();
  CodeUtilisateurConnecte = "SPR";
}

// The working copy of the base (saves change it), opened.
bool OuvrirCopieDeTravail() {
  Installer();
  FermerBase(false);
  CopierDossier(Dossiers().base, Dossiers().travail);
  return LireLaBase((Dossiers().travail / "Lycee.SMP").string());
}

void BM_OuvrirBase(benchmark::State& state) {
  Installer();
  const TDossiers& d = Dossiers();
  const std::string nom = (d.base / "Lycee.SMP").string();
  Integer cours = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FermerBase(false);
    state.ResumeTiming();
    if (!LireLaBase(nom)) {
      state.SkipWithError("the base does not open");
      break;
    }
    cours = Integer(XiNombreFiches(TableCours()));
  }
  FermerBase(false);
  state.counters["cours"] = double(cours);
  state.SetBytesProcessed(Int64(state.iterations()) * Int64(Octets(d.base)));
}
BENCHMARK(BM_OuvrirBase)->Unit(benchmark::kMillisecond)->UseRealTime();

// The check of every placed course alone (a step of the opening).
void BM_VerifierPlacementsCours(benchmark::State& state) {
  if (!OuvrirCopieDeTravail()) {
    state.SkipWithError("the base does not open");
    return;
  }
  Integer changes = 0;
  for (auto _ : state) changes = VerifierPlacementsCours(false);
  state.counters["changes"] = double(changes);
  FermerBase(false);
}
BENCHMARK(BM_VerifierPlacementsCours)->Unit(benchmark::kMillisecond)->UseRealTime();

// A copy into a new folder (as cp -r makes it): files made afresh, not
// truncated.
void ViderCopie(benchmark::State& state) {
  state.PauseTiming();
  std::error_code ec;
  fs::remove_all(Dossiers().copie, ec);
  fs::create_directories(Dossiers().copie);
  state.ResumeTiming();
}

void BM_CopierDossier(benchmark::State& state) {
  const TDossiers& d = Dossiers();
  for (auto _ : state) {
    ViderCopie(state);
    CopierDossier(d.base, d.copie);
  }
  state.SetBytesProcessed(Int64(state.iterations()) * Int64(Octets(d.base)));
}
BENCHMARK(BM_CopierDossier)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same copy by the command (cp -r), as a user or a script makes it.
void BM_CopierDossierCommande(benchmark::State& state) {
  const TDossiers& d = Dossiers();
  const std::string commande = "cp -r '" + d.base.string() + "' '" + (d.copie / "base").string() + "'";
  for (auto _ : state) {
    ViderCopie(state);
    if (std::system(commande.c_str()) != 0) {
      state.SkipWithError("cp failed");
      break;
    }
  }
  state.SetBytesProcessed(Int64(state.iterations()) * Int64(Octets(d.base)));
}
BENCHMARK(BM_CopierDossierCommande)->Unit(benchmark::kMillisecond)->UseRealTime();

// The save of the program (the previous copy kept, every file written and
// synced, then renamed over the old one).
void BM_EnregistrerBase(benchmark::State& state) {
  if (!OuvrirCopieDeTravail()) {
    state.SkipWithError("the base does not open");
    return;
  }
  for (auto _ : state) {
    if (!EnregistrerBase(false, true)) {
      state.SkipWithError("the base was not saved");
      break;
    }
  }
  FermerBase(false);
  state.SetBytesProcessed(Int64(state.iterations()) * Int64(Octets(Dossiers().base)));
}
BENCHMARK(BM_EnregistrerBase)->Unit(benchmark::kMillisecond)->UseRealTime();

// A copy of the folder, each file then synced, and the folder.
void BM_CopierDossierEtSynchroniser(benchmark::State& state) {
  const TDossiers& d = Dossiers();
  for (auto _ : state) {
    ViderCopie(state);
    CopierDossier(d.base, d.copie);
    for (const auto& e : fs::directory_iterator(d.copie)) Synchroniser(e.path(), false);
    Synchroniser(d.copie, true);
  }
  state.SetBytesProcessed(Int64(state.iterations()) * Int64(Octets(d.base)));
}
BENCHMARK(BM_CopierDossierEtSynchroniser)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
