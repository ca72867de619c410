// The debug log: where it lies, that it only grows, that it is held by one
// writer at a time, and the form of a call-stack entry.
#include "application/SupDebug.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "application/SupNetBase.h"
#include "netlib/NetBase.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace {

class JournalDebug : public ::testing::Test {
 protected:
  void SetUp() override { hooks_.Keep(FabriqueNetBaseHook); }
  void TearDown() override { LibererNetBases(); }
  std::string Contenu(const std::string& nom) {
    const std::vector<Byte> octets = testsupport::ReadFileBytes(nom);
    return std::string(octets.begin(), octets.end());
  }
  testsupport::TempDir dir;
  testsupport::HookGuard hooks_;
};

TEST_F(JournalDebug, BesideTheOpenBaseOrUnderTheProgramsName) {
  LibererNetBases();
  EXPECT_EQ(NomJournalDebug(), UserDataFolder() + "test_application.LOG");
  ASSERT_EQ(NetBaseNumero(0)->SetNomFichier(dir.File("Lycee.SMP")), nullptr);
  EXPECT_EQ(NomJournalDebug(), dir.File("Lycee.LOG"));
}

TEST_F(JournalDebug, EntriesFollowOneAnotherAndAnEmptyTextWritesNothing) {
  ASSERT_EQ(NetBaseNumero(0)->SetNomFichier(dir.File("Lycee.SMP")), nullptr);
  EcrireJournalDebug("");
  EXPECT_FALSE(std::filesystem::exists(dir.File("Lycee.LOG")));
  EcrireJournalDebug("premier\r\n");
  EcrireJournalDebug("deuxième\r\n");
  EXPECT_EQ(Contenu(dir.File("Lycee.LOG")), "premier\r\ndeuxi\xE8me\r\n");  // byte for byte, as given
}

TEST_F(JournalDebug, OneWriterAtATime) {
  ASSERT_EQ(NetBaseNumero(0)->SetNomFichier(dir.File("Lycee.SMP")), nullptr);
  {
    std::unique_ptr<TJournalDebug> tenu = OuvrirJournalDebug();
    ASSERT_TRUE(tenu);
    EXPECT_THROW(EcrireJournalDebug("refusé"), EFOpenError);
    tenu->Ecrire("a");
  }
  EcrireJournalDebug("b");
  EXPECT_EQ(Contenu(dir.File("Lycee.LOG")), "ab");
}

TEST_F(JournalDebug, AnUnwritableFolderIsReportedAndNothingIsWritten) {
  ASSERT_EQ(NetBaseNumero(0)->SetNomFichier(dir.File("absent/Lycee.SMP")), nullptr);
  EXPECT_THROW(EcrireJournalDebug("x"), EFOpenError);
}

TEST_F(JournalDebug, CallStackEntry) {
  const std::string entree = EntreePileDAppels("après la lecture", "\r\n 1 : appel\r\n");
  // CR LF, the heading with the moment, a rule 4 shorter than everything
  // before it, CR LF and the stack.
  ASSERT_EQ(entree.substr(0, 17), "\r\nPile d'appels (");
  const std::size_t fin = entree.find(") apr\xE8s la lecture :\r\n");
  ASSERT_NE(fin, std::string::npos);
  const std::size_t tete = fin + std::string(") apr\xE8s la lecture :\r\n").size();
  EXPECT_EQ(entree.substr(tete), std::string(tete - 4, '-') + "\r\n\r\n 1 : appel\r\n");
  // Without a text, the heading ends at the moment.
  EXPECT_NE(EntreePileDAppels("", "").find(") :\r\n"), std::string::npos);

  ASSERT_EQ(NetBaseNumero(0)->SetNomFichier(dir.File("Lycee.SMP")), nullptr);
  TracerPileDAppels("essai");
  const std::string ecrit = Contenu(dir.File("Lycee.LOG"));
  EXPECT_EQ(ecrit.substr(0, 17), "\r\nPile d'appels (");
  EXPECT_NE(ecrit.find("essai :\r\n"), std::string::npos);
  EXPECT_NE(ecrit.find(" 1 : "), std::string::npos) << ecrit;
}

}  // namespace
