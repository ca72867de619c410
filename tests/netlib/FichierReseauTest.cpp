/*
 * Checks the opening rules of a network file: creation, emptying, sharing modes and the bounded
 * retries when the file is held elsewhere. A TFichierReseau holds its file from construction to
 * destruction, so the tests use inner scopes to release it and keep an object alive to block a
 * second opening. Data goes through its formatter to the underlying stream, which may also be in
 * memory.
 */
#include "netlib/FichierReseau.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TestSupport.h"
#include "netlib/NetHooks.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

namespace {

class FichierReseauTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A few attempts without a pause keep the refusals quick.
    NetNombreTentatives = 3;
    NetPauseTentativeMs = 0;
  }
  testsupport::TempDir dir;
};

TEST_F(FichierReseauTest, MissingFileWithoutCreationRaisesAndCreatesNothing) {
  const std::string nom = dir.File("ABSENT.RES");
  EXPECT_THROW(TFichierReseau(nom, 1, CreerFormatterBinaire, false, false, false), EFCreateError);
  EXPECT_FALSE(FileExists(nom));
}

TEST_F(FichierReseauTest, DeleteFirstStartsOnAnEmptyFile) {
  const std::string nom = dir.File("PLAN.RES");
  {
    // The inner scope closes the file; this exclusive opening would otherwise refuse the one after
    // it.
    TFichierReseau f(nom, 1, CreerFormatterBinaire, true, false, false);
    f.Formateur()->EcrireInteger(42);
  }
  TFichierReseau f(nom, 1, CreerFormatterBinaire, true, true, false);
  EXPECT_EQ(f.Flux()->GetSize(), 0);
}

TEST_F(FichierReseauTest, OpenModes) {
  // Only mode 1 writes, and it shares with nobody; 0 and 2 both read and keep writers out.
  EXPECT_EQ(TFichierReseau::ModeOuverture(1), fmOpenReadWrite | fmShareExclusive);
  EXPECT_EQ(TFichierReseau::ModeOuverture(0), fmOpenRead | fmShareDenyWrite);
  EXPECT_EQ(TFichierReseau::ModeOuverture(2), fmOpenRead | fmShareDenyWrite);
}


TEST_F(FichierReseauTest, ExclusiveOpeningRefusesASecondOneAfterBoundedRetries) {
  const std::string nom = dir.File("PLAN.SMP");
  TFichierReseau premier(nom, 1, CreerFormatterBinaire, true, false, false);
  EXPECT_THROW(TFichierReseau(nom, 1, CreerFormatterBinaire, true, false, true), EFOpenError);
  // Even a reader is refused while the exclusive holder lives.
  EXPECT_THROW(TFichierReseau(nom, 0, CreerFormatterBinaire, true, false, true), EFOpenError);
}

TEST_F(FichierReseauTest, AnotherProcessCannotOpenAFileHeldExclusively) {
  const std::string nom = dir.File("PLAN.SMP");
  TFichierReseau premier(nom, 1, CreerFormatterBinaire, true, false, false);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    int code = 0;
    try {
      TFichierReseau second(nom, 1, CreerFormatterBinaire, true, false, true);
      code = 1;
    } catch (const EFOpenError&) {
      // The child reports through its exit code: 0 for the expected refusal, 1 if the file opened,
      // 2 for another exception.
      code = 0;
    } catch (...) {
      code = 2;
    }
    // _exit skips the destructors and gtest's own ending, so the child does not remove the
    // directory the parent still uses.
    _exit(code);
  }
  int statut = 0;
  waitpid(pid, &statut, 0);
  ASSERT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 0);
}

TEST_F(FichierReseauTest, OverAMemoryStream) {
  std::unique_ptr<TFichierReseau> f(TFichierReseau::CreerSurFlux(nullptr, CreerFormatterBinaire, true));
  f->Formateur()->EcrireInteger(7);
  // One Integer takes four bytes in the binary format.
  EXPECT_EQ(f->Flux()->GetSize(), 4);
  IFormatter* intf = nullptr;
  EXPECT_TRUE(f->GetInterface(IFormatter::IID, reinterpret_cast<void**>(&intf)));
  EXPECT_EQ(intf, f->Formateur());
}

}  // namespace

namespace {
TEST(FichierReseauModeZero, ReadsWithoutWriting) {
  testsupport::TempDir dir;
  const std::string nom = dir.File("PLAN.RES");
  {
    TFichierReseau f(nom, 1, CreerFormatterBinaire, true, false, false);
    f.Formateur()->EcrireInteger(5);
  }
  TFichierReseau f(nom, 0, CreerFormatterBinaire, false, false, false);
  Integer v = 0;
  f.Formateur()->LireInteger(v);
  EXPECT_EQ(v, 5);
  // The refusal may come from the write or only from the flush, so the block holds both.
  EXPECT_ANY_THROW({
    f.Formatter()->SetExceptionSurErreur(true);
    f.Formateur()->EcrireInteger(6);
    static_cast<TFileStream*>(f.Flux())->Flush();
  });
}
}  // namespace
