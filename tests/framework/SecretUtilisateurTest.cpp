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
  static ino_t Inode(const std::string& f) {
    struct stat st {};
    stat(f.c_str(), &st);
    return st.st_ino;
  }
  static std::string Contenu(const std::string& f) {
    std::vector<Byte> b = testsupport::ReadFileBytes(f);
    return std::string(b.begin(), b.end());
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

// A file the program wrote, to which the user or another tool added lines:
// one with a CR LF end (which reads), and lines that do not read: a value
// that is not hexadecimal (with characters outside Windows-1252), a
// comment, a blank line. Writing and forgetting other secrets keeps them
// byte for byte, in their places; the file is still replaced (a new inode)
// and still 0600.
TEST_F(SecretUtilisateurTest, ACrLfLineReadsAndLinesThatDoNotReadAreKeptAsTheyStand) {
  const std::string f = TSecretUtilisateur::NomFichier();
  TSecretUtilisateur::Ecrire("A", "un");
  TSecretUtilisateur::Ecrire("B", "deux");
  ASSERT_EQ(Contenu(f), "A=756e\nB=64657578\n");
  const std::string ajoutees =
      "C=6869\r\n"
      "Dossier=\xC5\x81\xC3\xB3" "d\xC5\xBA \xE2\x86\x92 archives\n"
      "# ajout\xC3\xA9 \xC3\xA0 la main\n"
      "\n";
  std::ofstream(f, std::ios::binary | std::ios::app) << ajoutees << "D=6f6b";  // no final line end
  const ino_t avant = Inode(f);

  TSecretUtilisateur::Ecrire("A", "ok");
  EXPECT_EQ(Contenu(f), "A=6f6b\nB=64657578\n" + ajoutees + "D=6f6b\n");
  EXPECT_EQ(Mode(f), 0600);
  EXPECT_NE(Inode(f), avant);
  std::string lu;
  ASSERT_TRUE(TSecretUtilisateur::Lire("C", lu));
  EXPECT_EQ(lu, "hi");
  ASSERT_TRUE(TSecretUtilisateur::Lire("D", lu));
  EXPECT_EQ(lu, "ok");

  EXPECT_TRUE(TSecretUtilisateur::Effacer("B"));
  TSecretUtilisateur::Ecrire("E", "");
  EXPECT_EQ(Contenu(f), "A=6f6b\n" + ajoutees + "D=6f6b\nE=\n");
  EXPECT_EQ(Mode(f), 0600);
}

// A name written twice by hand: the last line gives the secret; writing it
// replaces that line and drops the earlier one it hid.
TEST_F(SecretUtilisateurTest, TheLastLineOfANameGivesItsSecret) {
  const std::string f = TSecretUtilisateur::NomFichier();
  std::ofstream(f, std::ios::binary) << "A=6869\nB=6f6b\nA=686f\n";
  std::string lu;
  ASSERT_TRUE(TSecretUtilisateur::Lire("A", lu));
  EXPECT_EQ(lu, "ho");
  TSecretUtilisateur::Ecrire("A", "x");
  EXPECT_EQ(Contenu(f), "B=6f6b\nA=78\n");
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
