// Writing a base's files: a write that fails part way, or a writer killed
// part way, leaves the previous files as they were.
#include "netlib/NetFichier.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "netlib/BaseDeTest.h"
#include "support/TestSupport.h"

using namespace nettest;
using testsupport::ReadFileBytes;

namespace {

class NetFichierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreerTable();
    FabriqueNetBaseHook = [] { return new TBaseTest(); };
    base = static_cast<TBaseTest*>(NetBaseNumero(0));
    ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
    base->ChangerVersion(VersionTest());
    for (Integer v : {10, 20, 30}) Ajouter(v, "AVANT");
    ASSERT_EQ(base->Ecrire(), nullptr);
  }

  EnvironnementBase env;
  testsupport::TempDir dir;
  TBaseTest* base = nullptr;
};

// A second process adds many records and writes the base under a file-size
// limit far below the new table file: the disk is "full" part way through.
// With SIGXFSZ ignored the write fails and reports it; with its default
// action the writer is killed in the middle of the write. Either way the
// previous files stay whole and read back.
TEST_F(NetFichierTest, AWriteCutShortLeavesThePreviousFiles) {
  struct Cas {
    const char* nom;
    bool tue;
  };
  for (const Cas c : {Cas{"disk full", false}, Cas{"writer killed", true}}) {
    const auto res = ReadFileBytes(dir.File("PLAN.RES"));
    const auto smp = ReadFileBytes(dir.File("PLAN.SMP"));
    ASSERT_EQ(res.size(), 4u * S);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      for (Integer v = 100; v < 400; ++v) Ajouter(v, "APRES");
      signal(SIGXFSZ, c.tue ? SIG_DFL : SIG_IGN);
      const rlimit limite{1024, 1024};  // the new table file needs 301 * 12 + 12 bytes
      setrlimit(RLIMIT_FSIZE, &limite);
      TErreur* e = base->Ecrire();
      _exit(e ? 3 : 0);
    }
    int statut = 0;
    waitpid(pid, &statut, 0);
    if (c.tue) {
      ASSERT_TRUE(WIFSIGNALED(statut)) << c.nom;
      EXPECT_EQ(WTERMSIG(statut), SIGXFSZ) << c.nom;
    } else {
      ASSERT_TRUE(WIFEXITED(statut)) << c.nom;
      EXPECT_EQ(WEXITSTATUS(statut), 3) << c.nom << ": the failure is reported";
    }
    EXPECT_EQ(ReadFileBytes(dir.File("PLAN.RES")), res) << c.nom;
    EXPECT_EQ(ReadFileBytes(dir.File("PLAN.SMP")), smp) << c.nom;
  }
  // The previous base reads back whole, a killed writer's leftover beside it.
  XiLiberer(Table);
  CreerTable();
  ASSERT_EQ(base->Lire(), nullptr);
  EXPECT_EQ(XiNombreFiches(Table), 3u);
}

// The control file is the base's lock: rewriting it while it is held never
// lets another process in, and the lock is still held afterwards.
TEST_F(NetFichierTest, RewritingTheHeldControlFileKeepsTheBaseLocked) {
  base->Controle()->Ouvrir(false, 1, 0);
  ASSERT_TRUE(base->Controle()->EstOuverte());
  ASSERT_EQ(base->Ecrire(), nullptr);
  EXPECT_TRUE(base->Controle()->EstOuvert());
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    TNetControleBase c(nullptr, CreerFormatterBinaire);
    (void)c.SetNomFichier(dir.File("PLAN.SMP"), true);
    c.Ouvrir(false, 1, 0);
    _exit(c.EstOuverte() ? 1 : 0);
  }
  int statut = 0;
  waitpid(pid, &statut, 0);
  ASSERT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 0) << "another process opened a base held open";
  base->Controle()->FermerControle(true);
}

// Closing a nested opening writes the control file's parameters back. A
// library database file keeps its header and its data blocks: the file is
// written whole in its own format, never its parameters over its start.
TEST_F(NetFichierTest, ParametersWrittenBackKeepALibraryDatabaseFileWhole) {
  ASSERT_TRUE(base->EnregistrerSous(dir.File("PLAN.OWK"), true));
  const auto avant = ReadFileBytes(dir.File("PLAN.OWK"));
  ASSERT_GE(avant.size(), 276u);
  base->Controle()->Ouvrir(false, 1, 0);
  base->Controle()->Ouvrir(false, 1, 0);
  base->Controle()->FermerControle(false);  // the second-level close writes the parameters
  EXPECT_TRUE(base->Controle()->EstOuverte());
  base->Controle()->FermerControle(false);
  EXPECT_EQ(ReadFileBytes(dir.File("PLAN.OWK")), avant);
}

// A control file whose parameters cannot be read still opens (the base stays
// locked), and the damage is answered rather than raised.
TEST_F(NetFichierTest, DamagedParametersNeitherRaiseNorLeaveTheBaseUnlocked) {
  {
    std::ofstream f(dir.File("PLAN.SMP"), std::ios::binary | std::ios::trunc);
    f << "\xff\xff\xff\x7f";  // a text of 2 GB announced
  }
  EXPECT_NO_THROW(base->Controle()->Ouvrir(false, 1, 0));
  EXPECT_TRUE(base->Controle()->EstOuverte());
  TErreur* e = base->Controle()->LireParametresFichier();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(MessageDe(e), dir.File("PLAN.SMP") + " : Erreur de lecture");
  base->Controle()->FermerControle(true);
}

}  // namespace
