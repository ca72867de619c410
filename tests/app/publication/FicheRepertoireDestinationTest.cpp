// The publication folder dialog offscreen: what it shows, another root
// file in the same folder renames the old one, a file in a folder without
// a site copies the site once agreed, a cancelled choice changes nothing,
// a typed folder kept on closing.
#include "app/publication/FicheRepertoireDestination.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"
#include "platform/qt/Dialogs.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "web/DossierPublication.h"

namespace fiche_repertoire_destination_test {

namespace fs = std::filesystem;

class FicheRepertoireDestinationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    avaitParametres_ = ParametresBase() != nullptr;
    NouveauxParametresBase(45000);
    ParametresBase()->RepertoireWeb = {dossier_.Path() + "/site/", "index.htm"};
    hooks_.Replace(ConnecteEstAdministrateurHook, [] { return true; });
    hooks_.Replace(AfficherMessageHook,
                   [](Integer, const std::string&, const std::string&, Integer) { return ID_Oui; });
    hooks_.Replace(FileDialogHook, [this](TOpenDialog* d, bool save) {
      EXPECT_TRUE(save);
      initial_ = d->InitialDir;
      d->FileName = choix_;
      return !choix_.empty();
    });
    fs::create_directories(dossier_.Path() + "/site");
    std::ofstream(dossier_.Path() + "/site/index.htm") << "root";
    std::ofstream(dossier_.Path() + "/site/_bandeau.js") << "js";
  }
  void TearDown() override {
    if (avaitParametres_) NouveauxParametresBase(45000);
    else LibererParametresBase();
  }

  testsupport::HookGuard hooks_;
  testsupport::TempDir dossier_;
  std::string choix_, initial_;
  bool avaitParametres_ = false;
};

TEST_F(FicheRepertoireDestinationTest, ShowsAndMovesTheRootFile) {
  std::unique_ptr<TFicheRepertoireDestination> f(new TFicheRepertoireDestination(nullptr));
  EXPECT_EQ(f->EditPath->Text(), dossier_.Path() + "/site");
  EXPECT_EQ(f->LabelRacine->Caption(), "index.htm");
  EXPECT_TRUE(f->BtnModifier->Enabled());

  // Cancelled: nothing moves.
  f->BtnModifierClick(f->BtnModifier);
  EXPECT_EQ(initial_, dossier_.Path() + "/site/");
  EXPECT_EQ(FichierRacinePublication(), dossier_.Path() + "/site/index.htm");

  choix_ = dossier_.Path() + "/site/accueil.htm";
  f->BtnModifierClick(f->BtnModifier);
  EXPECT_TRUE(fs::exists(choix_));
  EXPECT_FALSE(fs::exists(dossier_.Path() + "/site/index.htm"));
  EXPECT_EQ(f->LabelRacine->Caption(), "accueil.htm");

  choix_ = dossier_.Path() + "/ailleurs/index.htm";
  f->BtnModifierClick(f->BtnModifier);
  EXPECT_TRUE(fs::exists(choix_));
  EXPECT_TRUE(fs::exists(dossier_.Path() + "/ailleurs/_bandeau.js"));
  EXPECT_EQ(FichierRacinePublication(), choix_);
  EXPECT_EQ(f->EditPath->Text(), dossier_.Path() + "/ailleurs");

  f->CheckBoxSuiviModification->SetChecked(!ParametresBase()->SurlignerModificationsWeb());
  EXPECT_EQ(ParametresBase()->SurlignerModificationsWeb(), f->CheckBoxSuiviModification->Checked());
}

TEST_F(FicheRepertoireDestinationTest, OnlyTheAdministratorChanges) {
  hooks_.Replace(ConnecteEstAdministrateurHook, [] { return false; });
  std::unique_ptr<TFicheRepertoireDestination> f(new TFicheRepertoireDestination(nullptr));
  EXPECT_FALSE(f->BtnModifier->Enabled());
  EXPECT_FALSE(f->CheckBoxSuiviModification->Enabled());
  EXPECT_TRUE(f->EditPath->ReadOnly());
}

// A folder typed in the field is kept when the dialog closes: made when
// missing, the root file moved there. A relative path is refused and the
// dialog stays, nothing changed.
TEST_F(FicheRepertoireDestinationTest, ATypedFolderIsKeptOnClosing) {
  std::vector<std::string> messages;
  hooks_.Replace(AfficherMessageHook, [&](Integer, const std::string& texte, const std::string&, Integer) {
    messages.push_back(texte);
    return ID_Oui;
  });
  std::unique_ptr<TFicheRepertoireDestination> f(new TFicheRepertoireDestination(nullptr));
  EXPECT_FALSE(f->EditPath->ReadOnly());
  bool fermer = true;
  f->EditPath->SetText("pages");
  f->OnCloseQuery(f.get(), fermer);
  EXPECT_FALSE(fermer);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Format(TraduireCle("EcrRepDestDossierImpossible"), {"pages"}));
  EXPECT_EQ(FichierRacinePublication(), dossier_.Path() + "/site/index.htm");

  const std::string saisi = dossier_.Path() + "/web/emplois";
  f->EditPath->SetText(saisi + "/");
  f->OnCloseQuery(f.get(), fermer);
  EXPECT_TRUE(fermer);
  EXPECT_TRUE(fs::is_directory(saisi));
  EXPECT_EQ(ParametresBase()->RepertoireWeb.Repertoire, saisi + "/");
  EXPECT_EQ(FichierRacinePublication(), saisi + "/index.htm");
  EXPECT_EQ(f->EditPath->Text(), saisi);
  // The old site copied there once agreed, as for a root file chosen in the dialog.
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_TRUE(fs::exists(saisi + "/index.htm"));
}

// The folder and the root file are the file system's names (UTF-8), shown
// as text: a folder typed with an accent is made under that very name; one
// chosen in the dialog shows its accents; one whose name the text cannot
// show outlives the dialog closed with its field untouched.
TEST_F(FicheRepertoireDestinationTest, FoldersAreTheFileSystemsNames) {
  std::vector<std::string> messages;
  hooks_.Replace(AfficherMessageHook, [&](Integer, const std::string& texte, const std::string&, Integer) {
    messages.push_back(texte);
    return ID_Non;
  });
  std::unique_ptr<TFicheRepertoireDestination> f(new TFicheRepertoireDestination(nullptr));
  bool fermer = true;
  f->EditPath->SetText(dossier_.Path() + "/publi\xE9");
  f->OnCloseQuery(f.get(), fermer);
  EXPECT_TRUE(fermer);
  EXPECT_TRUE(fs::is_directory(dossier_.Path() + "/publi\xC3\xA9"));
  EXPECT_EQ(ParametresBase()->RepertoireWeb.Repertoire, dossier_.Path() + "/publi\xC3\xA9/");
  for (const auto& e : fs::directory_iterator(dossier_.Path()))
    EXPECT_TRUE(IsWellFormedUtf8(e.path().filename().string())) << e.path();
  EXPECT_EQ(f->EditPath->Text(), dossier_.Path() + "/publi\xE9");

  const struct {
    std::string choisi, champ, racine;
  } cas[] = {
      {dossier_.Path() + "/\xC3\xA9t\xC3\xA9/accueil \xC3\xA9t\xC3\xA9.htm", dossier_.Path() + "/\xE9t\xE9",
       "accueil \xE9t\xE9.htm"},
      {dossier_.Path() + "/\xC5\x81\xC3\xB3" "d\xC5\xBA/index.htm", dossier_.Path() + "/?\xF3" "d?", "index.htm"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.choisi);
    choix_ = c.choisi;
    f->BtnModifierClick(f->BtnModifier);
    EXPECT_EQ(FichierRacinePublication(), c.choisi);
    EXPECT_EQ(f->EditPath->Text(), c.champ);
    EXPECT_EQ(f->LabelRacine->Caption(), c.racine);
    f->OnCloseQuery(f.get(), fermer);
    EXPECT_TRUE(fermer);
    EXPECT_EQ(FichierRacinePublication(), c.choisi);
  }
  // A folder refused names itself as typed.
  messages.clear();
  f->EditPath->SetText("publi\xE9");
  f->OnCloseQuery(f.get(), fermer);
  EXPECT_FALSE(fermer);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Format(TraduireCle("EcrRepDestDossierImpossible"), {"publi\xE9"}));
}

// Its controls as built over a folder of a fixed name, for the administrator.
TEST_F(FicheRepertoireDestinationTest, ControlsPinned) {
  ParametresBase()->RepertoireWeb = {"/srv/site/", "index.htm"};
  TFicheRepertoireDestination f(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_repertoire_destination.txt", f);
}

}  // namespace fiche_repertoire_destination_test
