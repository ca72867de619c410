// Drive and folder states from the outcome of one directory search.
#include "framework/DisqueInfos.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "framework/Traduction.h"
#include "support/TestSupport.h"

namespace {

// Each row is checked in two steps: the errno becomes a code through CodeDErreur, then EtatDeCode
// turns that code into a state. A wrong state can therefore come from either function.
TEST(DisqueInfosTest, ErrorCodesGiveTheirStates) {
  struct {
    int errnum;
    TypeEtatVolume etat;
    bool accessible;
  } cas[] = {{0, evPret, true},
             {ENOENT, evCheminIntrouvable, false},
             {ENOMEDIUM, evPasPret, false},
             {ENOSPC, evPlein, true},
             {EIO, evCorrompu, false},
             {EMEDIUMTYPE, evSupportInconnu, false},
             {EROFS, evProtegeEnEcriture, false},
             {EHOSTUNREACH, evReseauInaccessible, false},
             {ECONNABORTED, evReseauInaccessible, false},
             {EACCES, evInconnu, false},
             {EBADF, evInconnu, false}};
  for (const auto& c : cas) EXPECT_EQ(TDisqueInfos::EtatDeCode(TDisqueInfos::CodeDErreur(c.errnum)), c.etat) << c.errnum;
  // These codes go straight to EtatDeCode, without an errno. Code 2 means no file found, while
  // ENOENT gives path not found, so CodeDErreur must not turn ENOENT into 2.
  EXPECT_EQ(TDisqueInfos::EtatDeCode(2), evAucunFichier);
  EXPECT_EQ(TDisqueInfos::EtatDeCode(18), evVide);
  EXPECT_EQ(TDisqueInfos::EtatDeCode(26), evNonFormate);
  EXPECT_EQ(TDisqueInfos::EtatDeCode(39), evPlein);
}

TEST(DisqueInfosTest, ExistingFolderIsReadableAndMessageUntouched) {
  testsupport::TempDir d;
  std::string message = "avant";
  EXPECT_EQ(TDisqueInfos::EtatVolume(d.Path(), &message, true), evPret);  // "." and ".." are found
  // A successful search leaves the caller's string as it was, so a caller can't tell success by
  // looking for an empty message.
  EXPECT_EQ(message, "avant");
  EXPECT_TRUE(TDisqueInfos::VolumeAccessible(d.Path(), nullptr, true));
  // Without the whole-path flag, the folder's volume is searched.
  EXPECT_TRUE(TDisqueInfos::VolumeAccessible(d.File("absent/x"), nullptr, false));
}

TEST(DisqueInfosTest, MissingFolderNamesItselfInTheMessage) {
  testsupport::TempDir d;
  std::string message;
  EXPECT_EQ(TDisqueInfos::EtatVolume(d.File("absent"), &message, true), evCheminIntrouvable);
  // The path in parentheses ends with a slash that the caller did not pass.
  EXPECT_EQ(message, "No such file or directory (" + d.File("absent") + "/)");
  EXPECT_FALSE(TDisqueInfos::VolumeAccessible(d.File("absent"), nullptr, true));
}

TEST(DisqueInfosTest, DriveIsTheMountPoint) {
  EXPECT_EQ(TDisqueInfos::Lecteur("/"), "/");
  // On Linux /proc is a mount of its own, so the answer for a file below it is "/proc" and not
  // "/".
  EXPECT_EQ(TDisqueInfos::Lecteur("/proc/self/status"), "/proc");
  EXPECT_EQ(TDisqueInfos::TexteEtat(evInconnu), TraduireCle("DisqueVolumeInformationsInconnu"));
  EXPECT_EQ(TDisqueInfos::TexteEtat(evPret), "");
}

}  // namespace
