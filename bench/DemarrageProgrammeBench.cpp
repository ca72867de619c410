// The whole program started on the sample base: the module start-ups, the
// login (the supervisor's code typed into the login dialog, its password
// checked by the slow hash of the users base), the base opened and the main
// window shown, then, once the window is idle, its picture taken and the
// program ended (the scripted run of app/InterfaceMonoposte.h), on the
// offscreen platform. Goal: idle within 1 s. The time measured is the whole
// run: it also holds the two pictures (PNG) and the end of the program. A
// first start (a new home folder: the users base made, its built-in
// accounts' passwords encoded) is measured beside a later one.
//
// The program and the sample base's maker are those of the same build
// (../app/quillon and ../app/exemple/quillon_base_exemple beside this
// benchmark), unless QUILLON_BENCH_PROGRAMME and QUILLON_BENCH_BASE_EXEMPLE
// name others. Each run has its own home folder, made once: the users base
// and settings are those a second start finds.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct TProgramme {
  fs::path programme, exemple, dossier, base, ecran;
  bool pret = false;
};

std::string Guillemets(const fs::path& p) { return "'" + p.string() + "'"; }

fs::path Voisin(const char* variable, const char* relatif) {
  if (const char* v = std::getenv(variable); v && *v) return v;
  return fs::read_symlink("/proc/self/exe").parent_path() / relatif;
}

std::string Environnement(const TProgramme& p) {
  return "HOME=" + Guillemets(p.dossier / "home") + " QT_QPA_PLATFORM=offscreen:configfile=" + p.ecran.string() +
         " QUILLON_CAPTURES=" + Guillemets(p.dossier / "captures") + " QUILLON_CONNEXION_SCRIPTEE=SPR";
}

TProgramme& Programme() {
  static TProgramme p;
  if (p.pret) return p;
  p.programme = Voisin("QUILLON_BENCH_PROGRAMME", "../app/quillon");
  p.exemple = Voisin("QUILLON_BENCH_BASE_EXEMPLE", "../app/exemple/quillon_base_exemple");
  p.dossier = fs::temp_directory_path() / ("quillon_bench_demarrage_" + std::to_string(::getpid()));
  fs::create_directories(p.dossier / "home");
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(Programme().dossier, ec);
  });
  p.base = p.dossier / "Exemple" / "Exemple.SMP";
  p.ecran = p.dossier / "ecran.json";
  std::ofstream(p.ecran) << R"({"screens": [{"name": "ecran", "x": 0, "y": 0, "width": 1280, "height": 1024, )"
                            R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  const std::string faire = "HOME=" + Guillemets(p.dossier / "home") + " " + Guillemets(p.exemple) + " " +
                            Guillemets(p.base) + " > /dev/null";
  // The first start makes the users base and the settings.
  p.pret = std::system(faire.c_str()) == 0 &&
           std::system((Environnement(p) + " " + Guillemets(p.programme) + " " + Guillemets(p.base) +
                        " > /dev/null 2>&1")
                           .c_str()) == 0;
  if (!p.pret) std::fprintf(stderr, "the sample base or the program did not start: %s\n", p.programme.c_str());
  return p;
}

// The scripted run, timed; with `premier`, from a new home folder each
// time: no users base yet (it is made, with its built-in accounts and their
// passwords encoded, before the login), no settings and no recent bases.
void Demarrer(benchmark::State& state, bool premier) {
  TProgramme& p = Programme();
  if (!p.pret) {
    state.SkipWithError("no program");
    return;
  }
  const std::string commande =
      Environnement(p) + " " + Guillemets(p.programme) + " " + Guillemets(p.base) + " > /dev/null 2>&1";
  for (auto _ : state) {
    if (premier) {
      state.PauseTiming();
      fs::remove_all(p.dossier / "home");
      fs::create_directories(p.dossier / "home");
      state.ResumeTiming();
    }
    if (std::system(commande.c_str()) != 0) {
      state.SkipWithError("the program failed");
      break;
    }
    state.PauseTiming();
    if (!fs::exists(p.dossier / "captures" / "fenetre_principale.png")) state.SkipWithError("no main window");
    fs::remove_all(p.dossier / "captures");
    state.ResumeTiming();
  }
}

void BM_DemarrerSurLaBaseExemple(benchmark::State& state) { Demarrer(state, false); }
BENCHMARK(BM_DemarrerSurLaBaseExemple)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PremierDemarrageSurLaBaseExemple(benchmark::State& state) { Demarrer(state, true); }
BENCHMARK(BM_PremierDemarrageSurLaBaseExemple)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
