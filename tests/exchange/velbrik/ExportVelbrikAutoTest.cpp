#include "exchange/velbrik/ExportVelbrikAuto.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "application/ApplicationZV.h"
#include "application/NomFichierComplet.h"
#include "application/Registre.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace exportvelbrikautotest {

class ConfirmationsVelbrik : public ::testing::Test {
 protected:
  void SetUp() override {
    Garder("QUILLON_CONFIG_DIR", dir_.File("config"));
    Garder("QUILLON_SYSTEM_CONFIG_DIR", dir_.File("systeme"));
    hooks_.Keep(ConfirmerExportAutoVelbrikHook);
    hooks_.Keep(ExportVelbrikHook);
    ConfirmerExportAutoVelbrikHook = [this](const std::string& base, const std::string& dossier) {
      questions_.push_back(base + ">" + dossier);
      return reponse_;
    };
    InitialiserRegistre(ProcedureVersionProduit, 10);
  }
  void TearDown() override {
    LibererRegistre();
    for (auto& [nom, valeur] : anciens_)
      if (valeur.empty())
        unsetenv(nom.c_str());
      else
        setenv(nom.c_str(), valeur.c_str(), 1);
  }
  void Garder(const std::string& nom, const std::string& valeur) {
    const char* v = std::getenv(nom.c_str());
    anciens_.emplace_back(nom, v ? v : "");
    setenv(nom.c_str(), valeur.c_str(), 1);
  }
  testsupport::TempDir dir_;
  std::vector<std::pair<std::string, std::string>> anciens_;
  std::vector<std::string> questions_;
  bool reponse_ = false;
  testsupport::HookGuard hooks_;
};

// A pair is asked once; the answer, yes or no, is kept for that pair only.
TEST_F(ConfirmationsVelbrik, UneBaseVenueDAilleursDemandeUneFois) {
  EXPECT_FALSE(ExportAutoVelbrikConfirme("/b/Lycee.SMP", "/v"));
  EXPECT_FALSE(ExportAutoVelbrikConfirme("/b/Lycee.SMP", "/v"));
  EXPECT_EQ(ConfirmationExportAutoVelbrik("/b/Lycee.SMP", "/v"), "0");
  reponse_ = true;
  EXPECT_TRUE(ExportAutoVelbrikConfirme("/b/Lycee.SMP", "/V"));  // another folder, case kept apart
  EXPECT_TRUE(ExportAutoVelbrikConfirme("/b/Lycee.SMP", "/V"));
  EXPECT_FALSE(ExportAutoVelbrikConfirme("/b/Lycee.SMP", "/v"));  // the refusal stays
  EXPECT_EQ(questions_, (std::vector<std::string>{"/b/Lycee.SMP>/v", "/b/Lycee.SMP>/V"}));
  // The settings dialog confirms its pair: no question.
  MemoriserConfirmationExportAutoVelbrik("/b/Autre.SMP", "/v=1;[x]", true);
  EXPECT_TRUE(ExportAutoVelbrikConfirme("/b/Autre.SMP", "/v=1;[x]"));
  EXPECT_EQ(questions_.size(), 2u);
  // Kept across a restart of the settings.
  LibererRegistre();
  InitialiserRegistre(ProcedureVersionProduit, 10);
  EXPECT_EQ(ConfirmationExportAutoVelbrik("/b/Lycee.SMP", "/V"), "1");
  // Without a base, or without settings: refused, nothing asked.
  EXPECT_FALSE(ExportAutoVelbrikConfirme("", "/v"));
  LibererRegistre();
  EXPECT_FALSE(ExportAutoVelbrikConfirme("/b/Neuve.SMP", "/v"));
  EXPECT_EQ(questions_.size(), 2u);
}

// The automatic export, reached through the hook the installer fills, of
// no open base writes nothing and asks nothing.
TEST_F(ConfirmationsVelbrik, SansBaseOuverteRienNEstEcrit) {
  InstallerExportVelbrik();
  reponse_ = true;
  ASSERT_TRUE(NomBaseOuverte().empty());
  const std::string sortie = dir_.File("sortie");
  std::filesystem::create_directories(sortie);
  ExportVelbrikHook(sortie, 1, 0);
  EXPECT_TRUE(questions_.empty());
  EXPECT_TRUE(std::filesystem::is_empty(sortie));
  DesinstallerExportVelbrik();
}

}  // namespace exportvelbrikautotest
