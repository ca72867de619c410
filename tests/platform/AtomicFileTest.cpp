#include "platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>

#include "support/EcrituresTuees.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace atomicfiletest {

namespace fs = std::filesystem;
using testsupport::ContenuDossier;

std::string Lire(const std::string& nom) {
  std::ifstream f(nom, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void Ecrire(const std::string& nom, const std::string& texte) { std::ofstream(nom, std::ios::binary) << texte; }

// A new content in several writes, committed.
int Remplacer(const std::string& nom, const std::string& texte, bool ajout = false) {
  TAtomicFile f;
  if (f.Open(nom, -1, ajout) != 0) return f.Error();
  for (std::size_t i = 0; i < texte.size(); i += 10000) f.Write(std::string_view(texte).substr(i, 10000));
  return f.Commit(true);
}

// A failure at each step of a write: the error is answered, the earlier
// file stays whole and nothing else is left in the folder.
TEST(AtomicFile, AFailureAtAnyStepLeavesTheEarlierFileAndNoTemporary) {
  for (TAtomicFileStep etape : {TAtomicFileStep::Create, TAtomicFileStep::Write, TAtomicFileStep::Sync,
                                TAtomicFileStep::Close, TAtomicFileStep::Rename}) {
    SCOPED_TRACE(static_cast<int>(etape));
    testsupport::TempDir dir;
    const std::string nom = dir.File("liste.txt");
    Ecrire(nom, "ancien");
    testsupport::HookGuard hook(AtomicFileStepHook, [etape](TAtomicFileStep e, const std::string&) {
      return e == etape ? ENOSPC : 0;
    });
    EXPECT_EQ(Remplacer(nom, std::string(5000, 'n')), ENOSPC);
    EXPECT_EQ(ContenuDossier(dir.Path()), (std::map<std::string, std::string>{{"liste.txt", "ancien"}}));
  }
}

// Appending starts from a copy: the earlier file is whole until the copy
// with its new lines replaces it. A new file keeps the permissions of the
// file it replaces, and a link is followed to the file it names.
TEST(AtomicFile, AppendsToACopyKeepsPermissionsAndFollowsLinks) {
  testsupport::TempDir dir;
  const std::string nom = dir.File("journal.txt");
  Ecrire(nom, "un\r\n");
  ASSERT_EQ(::chmod(nom.c_str(), 0640), 0);
  {
    TAtomicFile f;
    ASSERT_EQ(f.Open(nom, -1, true), 0);
    ASSERT_EQ(f.Write("deux\r\n"), 0);
    EXPECT_EQ(Lire(nom), "un\r\n");
    ASSERT_EQ(f.Commit(false), 0);
  }
  EXPECT_EQ(Lire(nom), "un\r\ndeux\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(nom.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  const std::string lien = dir.File("lien.txt");
  fs::create_symlink(nom, lien);
  ASSERT_EQ(Remplacer(lien, "trois"), 0);
  EXPECT_TRUE(fs::is_symlink(lien));
  EXPECT_EQ(Lire(nom), "trois");
  // Appending to a missing file starts empty; an abandoned file changes
  // nothing.
  ASSERT_EQ(Remplacer(dir.File("nouveau.txt"), "x", true), 0);
  EXPECT_EQ(Lire(dir.File("nouveau.txt")), "x");
  {
    TAtomicFile f;
    ASSERT_EQ(f.Open(nom), 0);
    f.Write("perdu");
  }
  EXPECT_EQ(Lire(nom), "trois");
  EXPECT_EQ(ContenuDossier(dir.Path()).size(), 3u) << "the file, the link to it, the new file";
}

// With ReplaceLink a link at the name is replaced by the new file (made
// with the umask's permissions), the file it named left as it was.
TEST(AtomicFile, ReplaceLinkNeverWritesThroughALink) {
  testsupport::TempDir dir;
  const std::string dehors = dir.File("dehors.txt"), lien = dir.File("lien.txt");
  Ecrire(dehors, "dehors");
  ASSERT_EQ(::chmod(dehors.c_str(), 0600), 0);
  fs::create_symlink(dehors, lien);
  const mode_t avant = ::umask(022);
  TAtomicFile f;
  f.ReplaceLink = true;
  const int ouvert = f.Open(lien);
  ::umask(avant);
  ASSERT_EQ(ouvert, 0);
  ASSERT_EQ(f.Write("nouveau"), 0);
  ASSERT_EQ(f.Commit(false), 0);
  EXPECT_FALSE(fs::is_symlink(lien));
  EXPECT_EQ(Lire(lien), "nouveau");
  EXPECT_EQ(Lire(dehors), "dehors");
  struct stat st {};
  ASSERT_EQ(::stat(lien.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// Killed before each step of a write in turn: the earlier file is whole or
// the new one is, and the next write into the folder removes what the
// killed one left.
TEST(AtomicFile, KilledAtEveryStepLeavesOneWholeFile) {
  testsupport::TempDir dir;
  const std::string nom = dir.File("export.txt"), ancien(70000, 'a'), nouveau(90000, 'n');
  const auto ecrire = [&] { Remplacer(nom, nouveau); };
  Ecrire(nom, ancien);
  const int etapes = testsupport::EtapesDEcriture(ecrire);
  ASSERT_GT(etapes, 12);
  for (int k = 1; k <= etapes; ++k) {
    SCOPED_TRACE("killed before step " + std::to_string(k));
    Ecrire(nom, ancien);
    ASSERT_TRUE(testsupport::TueeAvantEtape(ecrire, k));
    const std::string apres = Lire(nom);
    EXPECT_TRUE(apres == ancien || (k == etapes && apres == nouveau)) << apres.size();
    ASSERT_EQ(Remplacer(dir.File("autre.txt"), "x"), 0);
    EXPECT_EQ(ContenuDossier(dir.Path()).size(), 2u);
  }
}

// Kills at random moments (a seeded draw, so every run kills at the same
// delays) of a process that replaces a file again and again: the file is
// always one of the contents written whole.
TEST(AtomicFile, KilledAtRandomMomentsLeavesOneWholeFile) {
  testsupport::TempDir dir;
  const std::string nom = dir.File("reglages.ini");
  const std::string a(200000, 'a'), b(300000, 'b');
  Ecrire(nom, a);
  std::mt19937 tirage(125);
  for (int essai = 0; essai < 12; ++essai) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      for (int n = 0;; ++n) Remplacer(nom, n % 2 ? a : b);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(200, 20000)(tirage));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    const std::string apres = Lire(nom);
    EXPECT_TRUE(apres == a || apres == b) << essai << ": " << apres.size();
  }
  ASSERT_EQ(Remplacer(nom, "fin"), 0);
  EXPECT_EQ(ContenuDossier(dir.Path()), (std::map<std::string, std::string>{{"reglages.ini", "fin"}}));
}

// A batch replaces its files together: killed before any step, the folder
// holds all the earlier files or, once the next write has finished what the
// killed batch left, all the new ones; never a mix, nothing else left.
TEST(AtomicFileBatch, KilledAtEveryStepLeavesAllOldOrAllNew) {
  testsupport::TempDir dir;
  const std::map<std::string, std::string> anciens = {{"a.ics", "A1"}, {"b.ics", "B1"}, {"c.ics", "C1"}};
  const std::map<std::string, std::string> nouveaux = {{"a.ics", "A2"}, {"b.ics", "B2"}, {"c.ics", "C2"}};
  const auto lot = [&] {
    TAtomicFileBatch l(dir.Path());
    for (const auto& [nom, texte] : nouveaux) l.Add(nom, texte);
    l.Commit();
  };
  const auto remettre = [&] {
    for (const auto& e : fs::directory_iterator(dir.Path())) fs::remove(e.path());
    for (const auto& [nom, texte] : anciens) Ecrire(dir.File(nom), texte);
  };
  remettre();
  const int etapes = testsupport::EtapesDEcriture(lot);
  ASSERT_GT(etapes, 12);
  EXPECT_EQ(ContenuDossier(dir.Path()), nouveaux);
  bool nouveauxVus = false;
  for (int k = 1; k <= etapes; ++k) {
    SCOPED_TRACE("killed before step " + std::to_string(k));
    remettre();
    ASSERT_TRUE(testsupport::TueeAvantEtape(lot, k));
    RemoveStaleTemporaries(dir.Path());
    const auto apres = ContenuDossier(dir.Path());
    EXPECT_TRUE(apres == anciens || apres == nouveaux);
    nouveauxVus = nouveauxVus || apres == nouveaux;
  }
  EXPECT_TRUE(nouveauxVus) << "a batch killed in its renames is finished";
}

// A failed file fails the batch: no file of the folder changes.
TEST(AtomicFileBatch, AFailedFileChangesNoFile) {
  testsupport::TempDir dir;
  Ecrire(dir.File("a.ics"), "A1");
  Ecrire(dir.File("b.ics"), "B1");
  int ecritures = 0;
  testsupport::HookGuard hook(AtomicFileStepHook, [&](TAtomicFileStep e, const std::string&) {
    return e == TAtomicFileStep::Write && ++ecritures == 2 ? EIO : 0;
  });
  TAtomicFileBatch l(dir.Path());
  EXPECT_EQ(l.Add("a.ics", "A2"), 0);
  EXPECT_EQ(l.Add("b.ics", "B2"), EIO);
  EXPECT_EQ(l.Commit(), EIO);
  EXPECT_EQ(ContenuDossier(dir.Path()), (std::map<std::string, std::string>{{"a.ics", "A1"}, {"b.ics", "B1"}}));
}

}  // namespace atomicfiletest
