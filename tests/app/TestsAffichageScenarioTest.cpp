// The display test through the program's own installers, offscreen: the
// debug menu's command opens one window, shown without waiting; a test
// over two bases on the disk (one of them archived) opens each through the
// program, walks its displays and writes the traces, the menus' states, the
// BMP pictures and a report that xmllint accepts; a link placed in the root
// is left alone; the stop command ends a running test.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>

#include "app/InterfaceMonoposte.h"
#include "application/ApplicationZV.h"
#include "application/ArchiveBase.h"
#include "application/BaseSurDisque.h"
#include "application/SupFichiers.h"
#include "display/main/ArbreMenus.h"
#include "display/main/EcrMenus.h"
#include "display/main/FicheTestsAffichage.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"
#include "support/RegistreDansDossier.h"
#include "ui/skin/ServicesApplication.h"

namespace tests_affichage_scenario_test {

namespace fs = std::filesystem;

// Binary mode keeps the line ends as they were written. A file that cannot be opened gives an
// empty string, which fails the pattern searches made on it.
std::string Contenu(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), {});
}

std::string Sortie(const std::string& commande) {
  std::string texte;
  if (FILE* p = popen(commande.c_str(), "r")) {
    // fgets takes at most 255 characters a time, so a longer line comes in several pieces that the
    // += joins again.
    char tampon[256];
    while (fgets(tampon, sizeof tampon, p)) texte += tampon;
    pclose(p);
  }
  return texte;
}

class TestsAffichageScenario : public testsupport::BaseSurDisque {
 protected:
  void SetUp() override {
    BaseSurDisque::SetUp();
    registre_.emplace(dir.File("config"));
    int argc = 1;
    // Static, so that the array and the text it points to are still there after SetUp returns.
    static char nom[] = "test_app";
    static char* argv[] = {nom, nullptr};
    InstallerInterfaceMonoposte(&argc, argv);
    InterfaceApplication.CreerFiches();
    ASSERT_NE(Menus, nullptr);
    // The message's second string is kept and nothing is displayed; the tests count the entries.
    hooks.Replace(MontrerMessageHook, [this](const std::string&, const std::string& t) { messages.push_back(t); });
  }
  // Undoes SetUp in reverse: the test window goes first, while the base and the menus still exist,
  // and the registry goes before the folder's owner. The window pointer is null when the test has
  // already closed the window, hence the condition.
  void TearDown() override {
    if (FicheTestsAffichage) delete FicheTestsAffichage;
    FermerBase(false);
    InterfaceApplication.LibererFiches();
    DesinstallerInterfaceMonoposte();
    registre_.reset();
    BaseSurDisque::TearDown();
  }
  // Follows the command's name to its menu element, then the element's handler name to the
  // function, called with the menu item as its sender. No click is simulated, so the item's
  // enabled state plays no part.
  void Cliquer(const char* nom) { Menus->Commandes.at(ElementMenu(nom)->Gestionnaire)(Menus->Item(nom)); }
  std::optional<testsupport::TRegistreDansDossier> registre_;
};

TEST_F(TestsAffichageScenario, TheDebugCommandOpensOneWindowAndTheStopCommandEndsItsTest) {
  Cliquer("CmdLancerFenetreTest");
  TFicheTestsAffichage* f = FicheTestsAffichage;
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->Visible());
  EXPECT_FALSE(f->Modal());
  Cliquer("CmdLancerFenetreTest");
  EXPECT_EQ(FicheTestsAffichage, f);
  // The loop mode over the current display needs one.
  f->RadioBoucleAffichageCourant->SetChecked(true);
  // No base is open yet, so the start is refused with one message. The count of one also shows
  // that opening the window twice displayed none.
  EXPECT_FALSE(f->ButtonDebutTestClick(nullptr));
  ASSERT_EQ(messages.size(), 1u);
  OuvrirBase();
  f->EditRacine->SetText(dir.File("racine"));
  ASSERT_TRUE(f->ButtonDebutTestClick(nullptr));
  // One call runs one step and returns true while the test goes on; after the stop command the
  // next call must return false, with the window still shown and the report written.
  EXPECT_TRUE(f->Etape());
  Cliquer("CmdStopperTests");
  EXPECT_FALSE(f->Etape());
  EXPECT_TRUE(f->Visible());
  EXPECT_TRUE(fs::exists(f->DossierRun() / "Rapport_Test0.xml"));
  // Closing frees it.
  f->Close();
  // The pointer is read only once the queue has run, which covers a deletion put off by Close().
  // From here f must not be used.
  Application->ProcessMessages();
  EXPECT_EQ(FicheTestsAffichage, nullptr);
  // Without a window the command has nothing to stop; it only has to return normally.
  Cliquer("CmdStopperTests");
}

TEST_F(TestsAffichageScenario, TwoBasesOnTheDiskWalkedThroughTheProgram) {
  CreerBaseSurDisque();
  const fs::path bases = dir.File("bases");
  fs::create_directories(bases);
  ASSERT_TRUE(ExecuterArchivage(NomBase(), (bases / "College.zip").string(), 1, false));
  const fs::path racine = dir.File("racine");
  fs::create_directories(racine);
  // The link is placed before the run and leads to the archive's folder. A clean-up of the root
  // that followed it would delete College.zip, which the last checks would show.
  fs::create_directory_symlink(bases, racine / "lien");

  TFicheTestsAffichage* f = LancerFenetreTests();
  f->EditRacine->SetText(racine.string());
  f->EditDossier->SetText(bases.string());
  // The search finds the archive alone; the plain base is added by hand below, which makes the two
  // rows, 0 and 1, that the loop selects.
  ASSERT_EQ(f->TrouveFichiers(bases.string()), 1);
  f->ListeFichiers->Items()->Add(NomBase());
  for (Integer i = 0; i < 2; ++i) f->ListeFichiers->SetSelected(i, true);
  f->CheckBoxPhoto->SetChecked(true);
  f->CheckBoxTraceEtatMenu->SetChecked(true);
  ASSERT_TRUE(f->ButtonDebutTestClick(nullptr));
  // The body is empty because Etape() does the work itself, a step at a time, until it returns
  // false.
  while (f->Etape()) {
  }
  const fs::path run = f->DossierRun();
  EXPECT_EQ(run.parent_path(), racine);
  for (Integer n : {0, 1}) {
    const std::string trace = Contenu(run / ("SortieFichier" + std::to_string(n) + ".txt"));
    SCOPED_TRACE(trace);
    EXPECT_EQ(trace.find("!! EXCEPTION"), std::string::npos);
    std::smatch m;
    // The match holds iterators into trace, so trace must stay alive and unchanged while m is
    // read. A count of 0 would match too, hence the separate check on the number.
    ASSERT_TRUE(std::regex_search(trace, m, std::regex("AFFICHAGES NOMBRE NAVIGATION ([0-9]+)")));
    EXPECT_GT(std::stoi(m[1]), 0);
    EXPECT_TRUE(std::regex_search(trace, std::regex("AFFICHAGE PRINCIPAL\\.[A-Z]+\\.[A-Z]+")));
    const std::string menus = Contenu(run / ("TraceMenus" + std::to_string(n) + ".txt"));
    // The four backslashes stand for a single one in the file. A line such as
    // PRINCIPAL.COURS.LISTE\ET_NOSELECTION-CmdX/Texte/1/0 matches; the text between the slashes
    // may be empty.
    EXPECT_TRUE(std::regex_search(menus, std::regex("PRINCIPAL\\.[A-Z.]+\\\\ET_NOSELECTION-[A-Za-z0-9_]+/[^/\\n]*/1/[01]")))
        << menus.substr(0, 400);
  }
  Integer photos = 0;
  for (const auto& e : fs::directory_iterator(run))
    if (e.path().extension() == ".BMP") {
      ++photos;
      // One picture is enough for the format check, which starts an outside process.
      if (photos == 1) {
        EXPECT_NE(Sortie("file -b '" + e.path().string() + "'").find("PC bitmap"), std::string::npos);
      }
    }
  // With no picture at all the loop above would check nothing and still pass.
  EXPECT_GT(photos, 0);
  const fs::path rapport = run / "Rapport_Test0.xml";
  EXPECT_EQ(std::system(("xmllint --noout '" + rapport.string() + "'").c_str()), 0);
  EXPECT_NE(Sortie("xmllint --xpath 'string(/RAPPORT_BASES/LOGICIEL/NOM)' '" + rapport.string() + "'"), "\n");
  EXPECT_TRUE(fs::is_symlink(racine / "lien"));
  EXPECT_TRUE(fs::exists(bases / "College.zip"));
}

}  // namespace tests_affichage_scenario_test
