// Secrets given back in clear: a file of the user's own, mode 0600.
#include "framework/SecretUtilisateur.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

#include "support/TestSupport.h"

namespace {

class SecretUtilisateurTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* v = std::getenv("QUILLON_CONFIG_DIR")) ancien_ = v;
    setenv("QUILLON_CONFIG_DIR", dir_.Path().c_str(), 1);
  }
  void TearDown() override {
    if (ancien_.empty()) unsetenv("QUILLON_CONFIG_DIR");
    else setenv("QUILLON_CONFIG_DIR", ancien_.c_str(), 1);
  }
  static mode_t Mode(const std::string& f) {
    struct stat st {};
    stat(f.c_str(), &st);
    return st.st_mode & 07777;
  }
  testsupport::TempDir dir_;
  std::string ancien_;
};

TEST_F(SecretUtilisateurTest, KeepsTheWholeSecretInAPrivateFile) {
  const std::string secret = std::string("un mot de passe de plus de douze caractères\0\n=", 46);
  TSecretUtilisateur::Ecrire("SMTP.MotDePasse", secret);
  TSecretUtilisateur::Ecrire("Autre", "x");
  std::string lu;
  ASSERT_TRUE(TSecretUtilisateur::Lire("SMTP.MotDePasse", lu));
  EXPECT_EQ(lu, secret);
  EXPECT_EQ(Mode(TSecretUtilisateur::NomFichier()), 0600);
  EXPECT_TRUE(TSecretUtilisateur::Effacer("SMTP.MotDePasse"));
  EXPECT_FALSE(TSecretUtilisateur::Lire("SMTP.MotDePasse", lu));
  EXPECT_FALSE(TSecretUtilisateur::Effacer("SMTP.MotDePasse"));
  ASSERT_TRUE(TSecretUtilisateur::Lire("Autre", lu));
  EXPECT_EQ(lu, "x");
}

TEST_F(SecretUtilisateurTest, WiderPermissionsAreNarrowedBeforeReading) {
  const std::string f = TSecretUtilisateur::NomFichier();
  std::ofstream(f) << "A=6869\nligne illisible\n";
  chmod(f.c_str(), 0644);
  std::string lu;
  ASSERT_TRUE(TSecretUtilisateur::Lire("A", lu));
  EXPECT_EQ(lu, "hi");
  EXPECT_EQ(Mode(f), 0600);
}

TEST_F(SecretUtilisateurTest, RefusesBadNamesAndALinkInPlaceOfTheFile) {
  EXPECT_THROW(TSecretUtilisateur::Ecrire("a=b", "s"), ESecretUtilisateur);
  EXPECT_THROW(TSecretUtilisateur::Ecrire("", "s"), ESecretUtilisateur);
  std::ofstream(dir_.File("ailleurs")) << "A=6869\n";
  ASSERT_EQ(symlink(dir_.File("ailleurs").c_str(), TSecretUtilisateur::NomFichier().c_str()), 0);
  std::string lu;
  try {
    TSecretUtilisateur::Lire("A", lu);
    FAIL() << "a link was followed";
  } catch (const ESecretUtilisateur& e) {
    EXPECT_EQ(std::string(e.Message).find("6869"), std::string::npos);  // never the value
  }
}

}  // namespace
