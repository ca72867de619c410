// The display test window over stand-in services: a test started from the
// window hides it, walks one display per step, sends the program's
// messages to the base's trace and comes back with the report; a stop ends
// it at the next step; the base-opening test offers no selection modes; a
// loop count shows each display that many times. The bases are copied
// into the run's folder, never written, and a link in the root is left
// alone.
#include "display/main/FicheTestsAffichage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "display/EpinglageAffichage.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Spin.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/TreeView.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/ServicesApplication.h"

namespace fiche_tests_affichage_test {

namespace fs = std::filesystem;

std::string LireFichier(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), {});
}

class FicheTestsAffichageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    racine_ = fs::path(testsupport::ProcessTempDir()) / "fiche_tests_affichage";
    fs::remove_all(racine_);
    fs::create_directories(racine_ / "bases");
    fs::create_directories(racine_ / "sorties");
    std::ofstream(racine_ / "bases" / "Lycee.SMP") << "base";
    std::ofstream(racine_ / "bases" / "College.smp") << "base";
    fs::create_directory_symlink(racine_ / "bases", racine_ / "sorties" / "lien");
    services_.OuvrirBase = [this](const fs::path& base, std::string&) {
      ouvertes_.push_back(base);
      // A message of the program during the test goes to the trace.
      AfficherMessage(true, "Base ouverte " + base.filename().string(), "", GMS_Information, BMS_Ok);
      return true;
    };
    services_.Chemins = [] { return std::vector<std::string>{"PRINCIPAL.COURS.LISTE", "PRINCIPAL.SALLES.GRILLE"}; };
    services_.ActiverAffichage = [this](const std::string& chemin) { activees_.push_back(chemin); };
    services_.EtatsMenus = [](const std::string& chemin, const std::string& mode) {
      return std::vector<std::string>{chemin + "\\" + mode + "-CmdQuitter/Quitter/1/1"};
    };
    hooks_.Replace(MontrerMessageHook, [this](const std::string&, const std::string& texte) {
      messages_.push_back(texte);
    });
    services_.PhotographierTout = [this](const fs::path& f) {
      tout_.push_back(f.filename().string());
      return true;
    };
  }
  void TearDown() override { fs::remove_all(racine_); }
  std::unique_ptr<TFicheTestsAffichage> Fenetre() {
    auto f = std::make_unique<TFicheTestsAffichage>(nullptr, services_);
    f->EditRacine->SetText((racine_ / "sorties").string());
    f->EditDossier->SetText((racine_ / "bases").string());
    return f;
  }
  // The steps until the test ends; their number.
  static Integer Derouler(TFicheTestsAffichage& f) {
    Integer etapes = 0;
    while (f.Etape()) ++etapes;
    return etapes;
  }

  fs::path racine_;
  TServicesTestsAffichage services_;
  std::vector<fs::path> ouvertes_;
  std::vector<std::string> activees_, tout_, messages_;
  testsupport::HookGuard hooks_;
};

// The root and folder written by the test, so that the pin holds for any user.
TEST_F(FicheTestsAffichageTest, ControlsPinned) {
  std::unique_ptr<TFicheTestsAffichage> f = Fenetre();
  f->EditRacine->SetText("racine");
  f->EditDossier->SetText("bases");
  testsupport::ComparerAuxAttendus(__FILE__, "controles_tests_affichage.txt",
                                   testsupport::ArbresAffichage({f.get(), f->PanelTitre, f->PanelChoixFichiers,
                                                                 f->PanelTrace}));
}

TEST_F(FicheTestsAffichageTest, ATestWalksOneDisplayPerStepAndComesBackWithTheReport) {
  auto f = Fenetre();
  EXPECT_EQ(f->TrouveFichiers(f->EditDossier->Text()), 2);
  f->CheckBoxMonoSelection->SetChecked(true);
  f->CheckBoxTraceEtatMenu->SetChecked(true);
  f->CheckBoxCopyBase->SetChecked(true);
  f->Show();
  std::vector<std::string> montres;
  hooks_.Replace(CrochetAfficherMessage, [&montres](bool, const std::string& texte, const std::string&,
                                                    TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer,
                                                    Integer, Integer, bool) {
    montres.push_back(texte);
    return RM_Ok;
  });
  ASSERT_TRUE(f->ButtonDebutTestClick(nullptr));
  EXPECT_FALSE(f->Visible());
  EXPECT_TRUE(f->TimerEtape->Enabled());
  EXPECT_TRUE(f->PanelTrace->Visible());
  EXPECT_FALSE(f->PanelChoixFichiers->Visible());
  // Two bases: a step to open each, then 2 modes x 2 displays.
  EXPECT_EQ(Derouler(*f), 2 * (1 + 2 * 2));
  EXPECT_TRUE(f->Visible());
  EXPECT_FALSE(f->TimerEtape->Enabled());
  EXPECT_FALSE(f->EnCours());
  EXPECT_EQ(activees_.size(), 8u);
  // No message reached the screen; the program's own hook is back.
  EXPECT_TRUE(montres.empty());
  AfficherMessage(true, "apr\xE8s", "", GMS_Information, BMS_Ok);
  EXPECT_EQ(montres, std::vector<std::string>{"apr\xE8s"});

  // The bases opened are the run's copies.
  const fs::path run = f->DossierRun();
  ASSERT_EQ(ouvertes_.size(), 2u);
  for (const fs::path& b : ouvertes_) EXPECT_EQ(b.parent_path(), run) << b;
  const std::string trace = LireFichier(run / "SortieFichier0.txt");
  EXPECT_NE(trace.find("Base ouverte 0-College.smp"), std::string::npos) << trace;
  EXPECT_NE(trace.find("ET_MONOSELECTION"), std::string::npos);
  EXPECT_NE(LireFichier(run / "TraceMenus1.txt").find("PRINCIPAL.SALLES.GRILLE\\ET_MONOSELECTION-CmdQuitter/Quitter/1/1"),
            std::string::npos);
  EXPECT_TRUE(fs::exists(run / "Rapport_Test0.xml"));
  std::vector<std::string> liste;
  for (Integer i = 0; i < f->Memo1->Count(); ++i) liste.push_back(f->Memo1->Items()->Strings(i));
  ASSERT_FALSE(liste.empty());
  EXPECT_EQ(liste.front(), "Test de la base " + (racine_ / "bases" / "College.smp").string());
  EXPECT_TRUE(fs::is_symlink(racine_ / "sorties" / "lien"));
  EXPECT_EQ(LireFichier(racine_ / "bases" / "Lycee.SMP"), "base");
}

TEST_F(FicheTestsAffichageTest, AStopEndsTheTestAtTheNextStep) {
  auto f = Fenetre();
  FicheTestsAffichage = f.get();
  ASSERT_TRUE(f->ButtonDebutTestClick(nullptr));
  EXPECT_TRUE(f->Etape());
  EXPECT_TRUE(f->Etape());
  StopperTests();
  EXPECT_FALSE(f->Etape());
  EXPECT_TRUE(f->Visible());
  EXPECT_EQ(activees_.size(), 1u);
  EXPECT_TRUE(fs::exists(f->DossierRun() / "Rapport_Test0.xml"));
  f.reset();
  EXPECT_EQ(FicheTestsAffichage, nullptr);
  // Nothing to stop without a window.
  StopperTests();
}

TEST_F(FicheTestsAffichageTest, TheBaseOpeningTestOffersNoSelectionMode) {
  auto f = Fenetre();
  f->CheckBoxMultiSelection->SetChecked(true);
  f->RadioTestOuvertureBase->SetChecked(true);
  f->RadioTestOuvertureBaseClick(f->RadioTestOuvertureBase);
  EXPECT_FALSE(f->CheckBoxSansSel->Enabled());
  EXPECT_FALSE(f->CheckBoxMultiSelection->Enabled());
  f->ListeFichiers->Items()->Add((racine_ / "bases" / "Lycee.SMP").string());
  f->ListeFichiers->SetSelected(0, true);
  ASSERT_TRUE(f->ButtonDebutTestClick(nullptr));
  // One base, one mode, two displays.
  EXPECT_EQ(Derouler(*f), 1 + 2);
  f->RadioParcoursSimple->SetChecked(true);
  f->RadioTestOuvertureBaseClick(f->RadioParcoursSimple);
  EXPECT_TRUE(f->CheckBoxMultiSelection->Enabled());
}

TEST_F(FicheTestsAffichageTest, ALoopCountShowsEachDisplayThatManyTimes) {
  struct Cas {
    Integer boucle, affichages;
    std::vector<std::string> tout;
  } const cas[] = {
      {0, 2, {}},
      {3, 6, {"TOUT_1280-ET_NOSELECTION-PRINCIPAL.COURS.LISTE.BMP", "TOUT_1280-ET_NOSELECTION-PRINCIPAL.SALLES.GRILLE.BMP"}},
  };
  for (const Cas& c : cas) {
    activees_.clear();
    tout_.clear();
    auto f = Fenetre();
    f->SpinEditBoucle->SetValue(c.boucle);
    f->ListeFichiers->Items()->Add((racine_ / "bases" / "Lycee.SMP").string());
    f->ListeFichiers->SetSelected(0, true);
    ASSERT_TRUE(f->ButtonDebutTestClick(nullptr));
    Derouler(*f);
    EXPECT_EQ(Integer(activees_.size()), c.affichages) << c.boucle;
    EXPECT_EQ(tout_, c.tout) << c.boucle;
  }
}

TEST_F(FicheTestsAffichageTest, NoRunWithoutBasesOrWithARootThatCannotBeMade) {
  auto f = Fenetre();
  f->EditDossier->SetText((racine_ / "vide").string());
  EXPECT_FALSE(f->ButtonDebutTestClick(nullptr));
  f->EditDossier->SetText((racine_ / "bases").string());
  std::ofstream(racine_ / "fichier") << "x";
  f->EditRacine->SetText((racine_ / "fichier").string());
  EXPECT_FALSE(f->ButtonDebutTestClick(nullptr));
  EXPECT_FALSE(f->EnCours());
  EXPECT_EQ(messages_.size(), 2u);
}

// The folder tree: the chosen folder open at its root with the folders
// under it (a link to a folder left out), a folder openable only when it
// has folders, choosing a folder listing the bases under it, and a test
// with no base selected taking those.
TEST_F(FicheTestsAffichageTest, TheFolderTreeListsTheBasesOfTheChosenFolder) {
  const fs::path bases = racine_ / "bases";
  fs::create_directories(bases / "2024" / "anciennes");
  fs::create_directories(bases / "vide");
  std::ofstream(bases / "2024" / "Ecole.SMP") << "base";
  std::ofstream(bases / "2024" / "anciennes" / "Annexe.zip") << "zip";
  fs::create_directory_symlink(racine_ / "sorties", bases / "lien");
  auto f = Fenetre();
  f->ButtonChercher->OnClick(f->ButtonChercher);
  ASSERT_EQ(f->TreeView->Items()->Roots().size(), 1u);
  TTreeNode* racine = f->TreeView->Items()->GetFirstNode();
  EXPECT_EQ(racine->Text(), bases.string());
  EXPECT_TRUE(racine->Expanded());
  EXPECT_EQ(f->TreeView->Selected(), racine);
  ASSERT_EQ(racine->Count(), 2);
  EXPECT_EQ(racine->Item(0)->Text(), "2024");
  EXPECT_EQ(racine->Item(1)->Text(), "vide");
  EXPECT_TRUE(racine->Item(0)->HasChildren());
  EXPECT_FALSE(racine->Item(1)->HasChildren());
  EXPECT_EQ(f->ListeFichiers->Count(), 4);  // every base under the folder

  TTreeNode* annee = racine->Item(0);
  f->TreeView->SetSelected(annee);
  EXPECT_EQ(f->DossierDuNoeud(annee), bases / "2024");
  ASSERT_EQ(f->ListeFichiers->Count(), 2);
  EXPECT_EQ(f->ListeFichiers->Items()->Strings(0), (bases / "2024" / "Ecole.SMP").string());
  annee->Expand(false);
  ASSERT_EQ(annee->Count(), 1);
  EXPECT_EQ(annee->Item(0)->Text(), "anciennes");
  f->TreeView->SetSelected(racine->Item(1));
  EXPECT_EQ(f->ListeFichiers->Count(), 0);

  // Nothing selected in the list: the bases of the folder chosen in the tree.
  f->TreeView->SetSelected(annee);
  ASSERT_TRUE(f->ButtonDebutTestClick(nullptr));
  Derouler(*f);
  ASSERT_EQ(ouvertes_.size(), 1u);  // the archive is no base: traced and skipped
  EXPECT_EQ(ouvertes_[0], bases / "2024" / "Ecole.SMP");

  // Not a folder: an empty tree and list.
  f->EditDossier->SetText((racine_ / "absent").string());
  f->ButtonChercher->OnClick(f->ButtonChercher);
  EXPECT_EQ(f->TreeView->Items()->Count(), 0);
  EXPECT_EQ(f->ListeFichiers->Count(), 0);
}

}  // namespace fiche_tests_affichage_test
