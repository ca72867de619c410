// One copy per user: a second start hands its base argument to the first
// and stops; the first copy keeps the name while it runs, and a copy that
// died leaves it free. The hooks of the message processing run around it.
#include "application/Noyau.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/TestSupport.h"

namespace {

class Noyau : public ::testing::Test {
 protected:
  void SetUp() override {
    ::chmod(dossier.Path().c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", dossier.Path().c_str(), 1);
  }
  void TearDown() override { LibererInstanceUnique(); }
  // A second start in another process: its answer (1 when it found the
  // first copy).
  static int DeuxiemeLancement(const std::string& argument) {
    const pid_t pid = fork();
    if (pid == 0) _exit(EstDejaLance("Zendrovalique", "TEcranPrincipalMonoposte", argument) ? 1 : 0);
    int statut = 0;
    waitpid(pid, &statut, 0);
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
  }
  testsupport::TempDir dossier;
};

TEST_F(Noyau, UnDeuxiemeLancementPasseSonArgumentAuPremierEtSArrete) {
  ASSERT_FALSE(EstDejaLance("Zendrovalique", "TEcranPrincipalMonoposte", ""));
  ASSERT_GE(DescripteurAutresCopies(), 0);
  EXPECT_EQ(DeuxiemeLancement("/bases/Lycée.SMP"), 1);
  EXPECT_EQ(DeuxiemeLancement(""), 1);  // no argument: only brought to the front
  pollfd p{DescripteurAutresCopies(), POLLIN, 0};
  EXPECT_EQ(poll(&p, 1, 0), 1);
  EXPECT_EQ(ArgumentsAutresCopies(), (std::vector<std::string>{"/bases/Lycée.SMP", ""}));
  EXPECT_TRUE(ArgumentsAutresCopies().empty());
  // Another name is another program.
  const pid_t pid = fork();
  if (pid == 0) _exit(EstDejaLance("Autre", "", "") ? 1 : 0);
  int statut = 0;
  waitpid(pid, &statut, 0);
  EXPECT_EQ(WEXITSTATUS(statut), 0);
  // Only the runtime folder's owner can reach it.
  struct stat s {};
  ASSERT_EQ(stat((dossier.Path() + "/Zendrovalique.sock").c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 077, 0u);
}

TEST_F(Noyau, UnPremierLancementMortLaisseLeNomLibre) {
  // The first copy runs in a child, says when it holds the name, and dies
  // without a word. (Probing before that could make the probe the first
  // copy for a moment and send the child away.)
  int tube[2];
  ASSERT_EQ(pipe(tube), 0);
  const pid_t premier = fork();
  if (premier == 0) {
    close(tube[0]);
    if (EstDejaLance("Zendrovalique", "", "")) _exit(2);
    const char pret = 1;
    if (write(tube[1], &pret, 1) != 1) _exit(3);
    pause();
    _exit(0);
  }
  close(tube[1]);
  char pret = 0;
  ASSERT_EQ(read(tube[0], &pret, 1), 1);
  close(tube[0]);
  EXPECT_EQ(DeuxiemeLancement("x"), 1);
  kill(premier, SIGKILL);
  waitpid(premier, nullptr, 0);
  EXPECT_FALSE(EstDejaLance("Zendrovalique", "", ""));
  EXPECT_EQ(DeuxiemeLancement("y"), 1);
  EXPECT_EQ(ArgumentsAutresCopies(), (std::vector<std::string>{"y"}));
}

TEST_F(Noyau, UnDossierDExecutionPartageNEstPasUtilise) {
  // A runtime folder others may read is not trusted: the program's own
  // private folder of /tmp is used instead.
  ::chmod(dossier.Path().c_str(), 0755);
  const std::string nom = "Essai" + std::to_string(getpid());
  ASSERT_FALSE(EstDejaLance(nom, "", ""));
  struct stat s {};
  EXPECT_NE(stat((dossier.Path() + "/" + nom + ".lock").c_str(), &s), 0);
  EXPECT_GE(DescripteurAutresCopies(), 0);
  const std::string prive = "/tmp/quillon-" + std::to_string(geteuid());
  ASSERT_EQ(lstat(prive.c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 077, 0u);
  EXPECT_EQ(stat((prive + "/" + nom + ".lock").c_str(), &s), 0);
  LibererInstanceUnique();
  unlink((prive + "/" + nom + ".lock").c_str());
}

TEST(TraiterMessages, LesCrochetsEntourentLeTraitement) {
  std::string ordre;
  AvantTraiterMessages = [&](Integer a) { ordre += "avant" + std::to_string(a) + " "; };
  TraiterMessagesHook = [&] { ordre += "messages "; };
  ApresTraiterMessages = [&] { ordre += "apres"; };
  TraiterMessages(3);
  EXPECT_EQ(ordre, "avant3 messages apres");
  AvantTraiterMessages = nullptr;
  ApresTraiterMessages = nullptr;
  TraiterMessagesHook = nullptr;
  TraiterMessages(0);  // nothing installed: nothing happens
}

}  // namespace
