// The main window on the large base (the partition-heavy base of 8,000
// courses of bench/BaseGenereeBench.h), offscreen: the program started in
// this process as app/main.cpp starts it (the scripted login of the
// supervisor, the base opened), then
//   - the first showing of each tab's first display (one run each, in the
//     tabs' order: a tab's first showing happens once in a process), and a
//     later showing of the same display;
//   - a course selected in the course list (its card and the timetable
//     beside it follow);
//   - the course list scrolled by a page;
//   - the course creation dialog, the settings window and the mail
//     settings form each opened, drawn and closed, with no course chosen
//     and then with a course's card shown (goal: within 1.1x).
// Each step ends when the pending events are processed and what changed is
// drawn whole into a picture: the window for a tab or a selection (the list,
// the card and the timetable change), the list for a scroll. Drawing whole
// is more than a screen refresh draws: the figures are upper bounds.
// Goals: a tab's first showing within 300 ms, a selection within 100 ms, a
// page scrolled within 16 ms. A tab's showing includes the slide-in of its
// display buttons (a 10 ms pause before each, after the display is drawn):
// the counter pauses_ms gives that part.
//
// The base is kept in QUILLON_BENCH_OUVERTURE/base when that is set (see
// bench/OuvertureBaseBench.cpp), else made in a temporary folder.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/InstallationProgramme.h"
#include "app/InterfaceMonoposte.h"
#include "application/ApplicationQuillon.h"
#include "application/Demarrage.h"
#include "application/Fichier.h"
#include "application/SupFichiers.h"
#include "bench/BaseGenereeBench.h"
#include "data/courses/SupExtractionCours.h"
#include "display/ObjetAffichage.h"
#include "display/OngletsCourants.h"
#include "display/main/EcranSup.h"
#include "mail/ParametresSmtp.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"
#include "platform/qt/WidgetSet.h"
#include "screens/courses/EcrCreationCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "ui/skin/QSControleOngletsEtAffichages.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/lists/EtatListes.h"
#include "web/TablePublication.h"

namespace fs = std::filesystem;

namespace {

struct TProgramme {
  fs::path dossier;
  TEcranPrincipal* ecran = nullptr;
  // The tabs and their first display, in the strip's order.
  std::vector<std::pair<std::string, std::string>> onglets;
  bool pret = false;
};

// The pending events processed: among them the window's requests to draw
// what changed, drawn into its backing store as on a screen. With
// `image`, the control is then drawn whole into a picture as well.
void Montrer(TWinControl* controle, bool image = false) {
  Application->ProcessMessages();
  if (!image) return;
  TBitmap dessin;
  (void)HandleFromWnd(controle->Handle())->PaintTo(dessin);
}

// The display buttons' pauses so far, in milliseconds.
double PausesBoutons = 0;

TProgramme& Programme() {
  static TProgramme p;
  static bool fait = false;
  if (fait) return p;
  fait = true;
  p.dossier = fs::temp_directory_path() / ("quillon_bench_ecrans_" + std::to_string(::getpid()));
  fs::create_directories(p.dossier / "base");
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(Programme().dossier, ec);
  });
  fs::path gardee = bench::DossierBaseGardee();
  if (gardee.empty()) gardee = p.dossier / "source";
  // The web publication's table, as the program's installers declare it.
  InstallerTablePublication();
  const bool faite = bench::BaseDeHuitMilleCours(gardee);
  DesinstallerTablePublication();
  if (!faite) return p;
  for (const auto& e : fs::directory_iterator(gardee))
    if (e.is_regular_file()) fs::copy_file(e.path(), p.dossier / "base" / e.path().filename());

  const fs::path ecran = p.dossier / "ecran.json";
  std::ofstream(ecran) << R"({"screens": [{"name": "ecran", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                          R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  // Offscreen, unless QT_QPA_PLATFORM names another platform (xcb on a
  // virtual X server with a window manager, where windows that come and go
  // expose the ones under them).
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + ecran.string()).c_str(), 0);
  setenv("QUILLON_CONNEXION_SCRIPTEE", "SPR", 1);
  setenv("QUILLON_DATA_DIR", (p.dossier / "donnees").c_str(), 1);
  setenv("QUILLON_CONFIG_DIR", (p.dossier / "config").c_str(), 1);
  setenv("QUILLON_SYSTEM_CONFIG_DIR", (p.dossier / "systeme").c_str(), 1);
  // The language module of the program built beside this benchmark.
  if (!std::getenv("QUILLON_SHARE_DIR"))
    setenv("QUILLON_SHARE_DIR", (fs::read_symlink("/proc/self/exe").parent_path() / ".." / "app").c_str(), 1);

  // The pauses as the program makes them, timed.
  PauseBoutonsAffichage = [](Integer ms) {
    const auto debut = std::chrono::steady_clock::now();
    Sleep(Cardinal(ms));
    PausesBoutons += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
  };
  static int argc = 1;
  static char nom[] = "quillon";
  static char* argv[] = {nom, nullptr};
  DemarrerModulesProgramme();
  if (!ModuleDeRessourcesCharge()) {
    std::fprintf(stderr, "%s\n", MessageModuleDeRessourcesAbsent().c_str());
    return p;
  }
  InstallerProgramme(&argc, argv);
  ArgumentsLigneCommande = {(p.dossier / "base" / "Lycee.SMP").string()};
  ObjetApplication()->Initialiser();
  p.ecran = dynamic_cast<TEcranPrincipal*>(FenetreMonoposte());
  if (!p.ecran || !FichierOWK().Charge()) {
    std::fprintf(stderr, "the program did not open the base\n");
    return p;
  }
  // Every course extracted, as on a base opened with its user's settings
  // (this one has none: the lists would start empty).
  ToutExtraire();
  // The program kept in front, as a planner has it: offscreen no window
  // is ever active, and the course card stays hidden while the program is
  // not.
  Application->OnDeactivate = nullptr;
  FicheCoursApplicationActivee();
  Montrer(p.ecran);
  if (TGroupeDeTravail* groupe = GroupeDeTravailPrincipal())
    if (TOnglets* onglets = groupe->Onglets())
      for (Integer i = 0; i < onglets->Nombre(); ++i) {
        TOnglet* o = onglets->Onglet(i);
        TAffichages* a = o ? o->Affichages() : nullptr;
        if (a && a->Nombre() > 0 && o->Visible() && o->Disponible())
          p.onglets.emplace_back(o->Cle(), a->Affichage(0)->Cle());
      }
  p.pret = !p.onglets.empty();
  return p;
}

// Each tab's first display, first shown: one run per tab, in the strip's
// order (the tab the base opened on was shown already).
void BM_PremierAffichageOnglet(benchmark::State& state) {
  TProgramme& p = Programme();
  if (!p.pret || state.range(0) >= Integer(p.onglets.size())) {
    state.SkipWithError("no such tab");
    return;
  }
  const auto& [onglet, affichage] = p.onglets[std::size_t(state.range(0))];
  state.SetLabel(onglet + "/" + affichage);
  const double pauses = PausesBoutons;
  for (auto _ : state) {
    if (!p.ecran->ActiverAffichage(onglet, affichage, true, false)) state.SkipWithError("refused");
    Montrer(p.ecran, true);
  }
  state.counters["pauses_ms"] = PausesBoutons - pauses;
}
BENCHMARK(BM_PremierAffichageOnglet)->DenseRange(0, 7)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same displays shown again, each after another tab.
void BM_AffichageOngletEnsuite(benchmark::State& state) {
  TProgramme& p = Programme();
  if (!p.pret || state.range(0) >= Integer(p.onglets.size())) {
    state.SkipWithError("no such tab");
    return;
  }
  const auto& [onglet, affichage] = p.onglets[std::size_t(state.range(0))];
  const auto& [autre, autreAffichage] = p.onglets[std::size_t(state.range(0) + 1) % p.onglets.size()];
  state.SetLabel(onglet + "/" + affichage);
  double pausesEnsuite = 0;
  for (auto _ : state) {
    state.PauseTiming();
    (void)p.ecran->ActiverAffichage(autre, autreAffichage, true, false);
    Montrer(p.ecran);
    const double pauses = PausesBoutons;
    state.ResumeTiming();
    if (!p.ecran->ActiverAffichage(onglet, affichage, true, false)) state.SkipWithError("refused");
    Montrer(p.ecran, true);
    pausesEnsuite += PausesBoutons - pauses;
  }
  state.counters["pauses_ms"] = benchmark::Counter(pausesEnsuite, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AffichageOngletEnsuite)->DenseRange(0, 7)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The course list of the courses' tab.
TQSSkinListe* ListeDesCours(TProgramme& p) {
  if (!p.ecran->ActiverAffichage("COURS", "LISTE", true, false)) return nullptr;
  Montrer(p.ecran);
  IAffichageListe* l = InfosListes[TypeListeCours].Liste;
  return l ? l->Liste() : nullptr;
}

// A course selected (a row further down each time): the list, its card and
// the timetable beside it drawn.
void BM_SelectionCours(benchmark::State& state) {
  TProgramme& p = Programme();
  TQSSkinListe* liste = p.pret ? ListeDesCours(p) : nullptr;
  if (!liste) {
    state.SkipWithError("no course list");
    return;
  }
  Integer ligne = 1;
  for (auto _ : state) {
    // As a click on the row: the row selected, then the list's handlers.
    (void)liste->SelectionnerLigne(ligne);
    if (liste->SurSelection) liste->SurSelection(liste);
    if (liste->SurAfficherInfos) liste->SurAfficherInfos(liste);
    Montrer(p.ecran, true);
    ligne = ligne % 200 + 3;
  }
}
BENCHMARK(BM_SelectionCours)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// The windows a planner opens from the main window: the course creation
// dialog, the settings window (its periods page) and the mail settings form.
enum TFenetre : Integer { FenetreCreationCours, FenetreParametres, FenetreMessagerie, NombreFenetres };

const char* NomFenetre(Integer f) {
  static const char* const noms[] = {"creation", "parametres", "messagerie"};
  return noms[f];
}

// Once the modal window is shown and drawn, it is closed as Escape closes
// it (asked again at each pass of the loop until the window is there).
void FermerQuandAffichee(Integer essais = 2000) {
  Application->QueueCall([essais] {
    for (Integer i = Screen->FormCount() - 1; i >= 0; --i) {
      TCustomForm* f = Screen->Forms(i);
      if (f && f->Visible() && f->Modal()) {
        TBitmap dessin;
        (void)HandleFromWnd(f->Handle())->PaintTo(dessin);
        f->SetModalResult(mrCancel);
        return;
      }
    }
    if (essais > 0) FermerQuandAffichee(essais - 1);
  });
}

// The window opened, drawn and closed, then the main window drawn again
// where the window was (the pending events processed).
void OuvrirEtFermer(TProgramme& p, Integer fenetre) {
  FermerQuandAffichee();
  switch (fenetre) {
    case FenetreCreationCours: OuvrirCreationCours(); break;
    case FenetreParametres: ServicesDialoguesParametres.AfficherParametres("GEN", "PERIODES", 0); break;
    default: {
      TypeParametresInternet parametres;
      (void)DemanderParametresInternetHook(parametres);
    }
  }
  Montrer(p.ecran);
}

// The course list with a course chosen (its card shown) or none.
TQSSkinListe* ListeAvecCours(TProgramme& p, bool choisi) {
  TQSSkinListe* liste = p.pret ? ListeDesCours(p) : nullptr;
  if (!liste) return nullptr;
  if (choisi)
    (void)liste->SelectionnerLigne(liste->FixedRows() + 1);
  else
    liste->ViderSelection();
  if (liste->SurSelection) liste->SurSelection(liste);
  if (liste->SurAfficherInfos) liste->SurAfficherInfos(liste);
  if (!choisi) MasquerFicheCours();
  Montrer(p.ecran);
  return FicheCoursVisible() == choisi ? liste : nullptr;
}

void MesurerFenetre(benchmark::State& state, bool choisi) {
  TProgramme& p = Programme();
  if (!ListeAvecCours(p, choisi)) {
    state.SkipWithError(choisi ? "no course card" : "a course card shows");
    return;
  }
  state.SetLabel(NomFenetre(Integer(state.range(0))));
  OuvrirEtFermer(p, Integer(state.range(0)));  // made once, as in the program
  for (auto _ : state) OuvrirEtFermer(p, Integer(state.range(0)));
}

// Each window opened and closed with no course chosen, then with the course
// card shown. Goal: with the card, within 1.1x of without.
void BM_FenetreSansCours(benchmark::State& state) { MesurerFenetre(state, false); }
BENCHMARK(BM_FenetreSansCours)->DenseRange(0, NombreFenetres - 1)->Iterations(10)->Unit(benchmark::kMillisecond)
    ->UseRealTime();
void BM_FenetreAvecFicheCours(benchmark::State& state) { MesurerFenetre(state, true); }
BENCHMARK(BM_FenetreAvecFicheCours)->DenseRange(0, NombreFenetres - 1)->Iterations(10)
    ->Unit(benchmark::kMillisecond)->UseRealTime();

// The course list scrolled by a page, and the list drawn (nothing else
// changes).
void BM_DefilementPageListeCours(benchmark::State& state) {
  TProgramme& p = Programme();
  TQSSkinListe* liste = p.pret ? ListeDesCours(p) : nullptr;
  if (!liste) {
    state.SkipWithError("no course list");
    return;
  }
  const Integer page = std::max<Integer>(1, liste->Height() / std::max<Integer>(1, liste->DefaultRowHeight()) - 1);
  Integer haut = 0;
  for (auto _ : state) {
    haut = haut + page > 6000 ? 0 : haut + page;
    liste->SetPremiereLigneVisible(haut);
    Montrer(liste, true);
  }
  state.counters["lignes_par_page"] = double(page);
}
BENCHMARK(BM_DefilementPageListeCours)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
