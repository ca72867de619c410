// A later start hands its base to the running copy (application/Noyau.h):
// the running copy brings its main window to the front and opens the base
// as the reopen menu opens one, the open base's save question first; what
// arrives while a base is being opened waits for it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "application/ApplicationZV.h"
#include "application/BaseSurDisque.h"
#include "application/Fichier.h"
#include "application/Noyau.h"
#include "netlib/Session.h"

namespace {

class AutresCopies : public testsupport::BaseSurDisque {
 protected:
  void SetUp() override {
    BaseSurDisque::SetUp();
    const char* v = std::getenv("XDG_RUNTIME_DIR");
    ancienDossier = v ? v : "";
    ::chmod(execution.Path().c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", execution.Path().c_str(), 1);
    ASSERT_FALSE(EstDejaLance("Zendrovalique", "", ""));
    hooks.Replace(InterfaceApplication.AmenerAuPremierPlan, [this] { ++premierPlan; });
  }
  void TearDown() override {
    LibererInstanceUnique();
    if (ancienDossier.empty())
      unsetenv("XDG_RUNTIME_DIR");
    else
      setenv("XDG_RUNTIME_DIR", ancienDossier.c_str(), 1);
    BaseSurDisque::TearDown();
  }
  // A second start in another process, as main() makes it.
  static void DeuxiemeLancement(const std::string& base) {
    const pid_t pid = fork();
    if (pid == 0) _exit(EstDejaLance("Zendrovalique", "", base) ? 0 : 1);
    int statut = 0;
    waitpid(pid, &statut, 0);
    ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
  }
  testsupport::TempDir execution;
  std::string ancienDossier;
  int premierPlan = 0;
};

TEST_F(AutresCopies, TheBaseHandedOverIsOpenedAfterTheSaveQuestion) {
  CreerBaseSurDisque();
  const std::filesystem::path b = a.parent_path() / "b";
  std::filesystem::create_directories(b);
  std::filesystem::copy(a, b);
  const std::string autre = (b / "Lycee.SMP").string();
  ASSERT_TRUE(LireLaBase(NomBase()));
  Base()->Session()->MarquerModifiee();

  // Cancel keeps the open base, still brought to the front.
  reponse = ID_Annuler;
  DeuxiemeLancement(autre);
  messages.clear();
  EXPECT_EQ(TraiterAutresCopies(), 1);
  EXPECT_EQ(premierPlan, 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "SupFichiSauvegardeDernieresModifs");
  EXPECT_EQ(Base()->NomFichier(), NomBase());

  // No: the base handed over is the one open.
  reponse = ID_Non;
  DeuxiemeLancement(autre);
  EXPECT_EQ(TraiterAutresCopies(), 1);
  EXPECT_EQ(premierPlan, 2);
  EXPECT_TRUE(FichierOWK().Charge());
  EXPECT_EQ(Base()->NomFichier(), autre);

  // A start without a base only brings the window to the front.
  DeuxiemeLancement("");
  messages.clear();
  EXPECT_EQ(TraiterAutresCopies(), 1);
  EXPECT_EQ(premierPlan, 3);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Base()->NomFichier(), autre);
}

// A hand-over that arrives while a base is being opened (the message loop
// runs in its dialogs) waits for that opening, then is taken in turn.
TEST_F(AutresCopies, AHandOverDuringAnOpeningWaitsForIt) {
  DeuxiemeLancement(dir.File("Premiere.SMP"));
  std::vector<Integer> pendant;
  hooks.Replace(AfficherMessageHook, [&](Integer, const std::string& texte, const std::string&, Integer) {
    messages.push_back(texte);
    if (messages.size() == 1) {
      DeuxiemeLancement(dir.File("Seconde.SMP"));
      pendant.push_back(TraiterAutresCopies());
    }
    return ID_OK;
  });
  EXPECT_EQ(TraiterAutresCopies(), 2);
  EXPECT_EQ(pendant, std::vector<Integer>{0});
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find("Premiere.SMP"), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find("Seconde.SMP"), std::string::npos) << messages[1];
  EXPECT_EQ(premierPlan, 2);
}

}  // namespace
