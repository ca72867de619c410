// The file set of a base: exact stem and one extension, previous copies,
// renaming, deletion, and a zip of the set that unzip accepts.
#include "framework/FichiersBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "containers/ArrayOfString.h"
#include "framework/CompresseurZip.h"
#include "framework/Fichier.h"
#include "platform/SysUtils.h"
#include "support/TestSupport.h"

namespace {

class FichiersBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* n : {"Lycee.SMP", "Lycee.CRS", "lycee.res", "Lycee.sem", "Lycee.BAK", "Lycee.Zip", "Lycee.tmp",
                          "Lycee.old.SMP", "Lycee", "Lycee.", "LyceeX.SMP", "Autre.SMP"})
      Ecrire(n, std::string("contenu de ") + n);
    ForceDirectories(d_.File("Lycee.DIR"));
  }
  void Ecrire(const std::string& nom, const std::string& texte) {
    std::ofstream(d_.File(nom), std::ios::binary) << texte;
  }
  std::string Lire(const std::string& nom) {
    auto o = testsupport::ReadFileBytes(d_.File(nom));
    return std::string(o.begin(), o.end());
  }
  std::vector<std::string> Ensemble(const std::string& base) {
    std::unique_ptr<TArrayOfString> l(FichiersDeLaBase(d_.File(base)));
    EXPECT_FALSE(l->ToujoursTrie());
    std::vector<std::string> v;
    for (Integer i = 0; i < l->NombreElements(); ++i) v.push_back(l->GetElementDuNieme(i));
    std::sort(v.begin(), v.end());
    return v;
  }
  testsupport::TempDir d_;
};

TEST_F(FichiersBaseTest, ExactStemAndOneExtension) {
  EXPECT_EQ(Ensemble("Lycee.SMP"),
            (std::vector<std::string>{d_.File("Lycee.CRS"), d_.File("Lycee.SMP"), d_.File("lycee.res")}));
  // The set of "Lycee.old.SMP" is that file alone.
  EXPECT_EQ(Ensemble("Lycee.old.SMP"), (std::vector<std::string>{d_.File("Lycee.old.SMP")}));
  EXPECT_TRUE(Ensemble("Absente.SMP").empty());
}

TEST_F(FichiersBaseTest, PreviousCopyOverwritesOlderCopies) {
  Ecrire("Lycee_ancien.SMP", "vieux");
  EXPECT_EQ(Garder(SauvegarderAncien(d_.File("Lycee.SMP"), false)), nullptr);
  EXPECT_EQ(Lire("Lycee_ancien.SMP"), "contenu de Lycee.SMP");
  EXPECT_EQ(Lire("Lycee_ancien.CRS"), "contenu de Lycee.CRS");
  EXPECT_EQ(Lire("Lycee_ancien.res"), "contenu de lycee.res");
  EXPECT_TRUE(FileExists(d_.File("Lycee.SMP")));
  EXPECT_FALSE(FileExists(d_.File("Lycee_ancien.sem")));
  EXPECT_FALSE(FileExists(d_.File("Lycee.old_ancien.SMP")));
}

// Files the save replaces whole are kept as second names of themselves,
// the others copied; an older previous copy is replaced either way, one
// that is already the same file stays, and a later copy over a second name
// parts the two files.
TEST_F(FichiersBaseTest, PreviousCopyByLinksForFilesReplacedWhole) {
  Ecrire("Lycee_ancien.CRS", "vieux");
  auto inode = [&](const std::string& nom) {
    struct stat s {};
    EXPECT_EQ(::stat(d_.File(nom).c_str(), &s), 0) << nom;
    return s.st_ino;
  };
  const auto remplaces = [&](const std::string& nom) { return nom != d_.File("Lycee.SMP"); };
  for (int fois = 0; fois < 2; ++fois) {
    SCOPED_TRACE(fois);
    EXPECT_EQ(Garder(SauvegarderAncienParLiens(d_.File("Lycee.SMP"), remplaces)), nullptr);
    EXPECT_EQ(inode("Lycee_ancien.CRS"), inode("Lycee.CRS"));
    EXPECT_EQ(inode("Lycee_ancien.res"), inode("lycee.res"));
    EXPECT_NE(inode("Lycee_ancien.SMP"), inode("Lycee.SMP"));
    EXPECT_EQ(Lire("Lycee_ancien.CRS"), "contenu de Lycee.CRS");
    EXPECT_EQ(Lire("Lycee_ancien.SMP"), "contenu de Lycee.SMP");
    EXPECT_EQ(Ensemble("Lycee_ancien.SMP").size(), 3u);  // no name left beside them
  }
  // The save gives the name a new file: the previous copy keeps the old one.
  Ecrire("Lycee.CRS.nouveau", "nouveau");
  ASSERT_EQ(std::rename(d_.File("Lycee.CRS.nouveau").c_str(), d_.File("Lycee.CRS").c_str()), 0);
  EXPECT_EQ(Lire("Lycee_ancien.CRS"), "contenu de Lycee.CRS");
  // A copy over a second name of the source.
  EXPECT_EQ(Garder(SauvegarderAncien(d_.File("Lycee.SMP"), false)), nullptr);
  EXPECT_NE(inode("Lycee_ancien.res"), inode("lycee.res"));
  EXPECT_EQ(Lire("Lycee_ancien.res"), "contenu de lycee.res");
  EXPECT_EQ(Lire("lycee.res"), "contenu de lycee.res");
  EXPECT_EQ(Lire("Lycee_ancien.CRS"), "nouveau");
  // Without a chooser every file is copied.
  EXPECT_EQ(Garder(SauvegarderAncienParLiens(d_.File("Lycee.SMP"), nullptr)), nullptr);
  EXPECT_NE(inode("Lycee_ancien.CRS"), inode("Lycee.CRS"));
  EXPECT_EQ(Lire("Lycee_ancien.CRS"), "nouveau");
}

// The older previous copy's file, replaced by a link, goes with its spare
// name once the deferred removals end; one left by an earlier stop is taken
// over; nothing else is removed.
TEST_F(FichiersBaseTest, TheReplacedPreviousCopyIsFreedByTheDeferredRemovals) {
  Ecrire("Lycee_ancien.CRS", "vieux");
  Ecrire("Lycee_ancien.CRS.~suppr", "reste d'un arrêt");
  const int ouvert = ::open(d_.File("Lycee_ancien.CRS").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(ouvert, 0);
  const auto remplaces = [&](const std::string& nom) { return nom != d_.File("Lycee.SMP"); };
  {
    TSuppressionsDifferees differes;
    EXPECT_EQ(Garder(SauvegarderAncienParLiens(d_.File("Lycee.SMP"), remplaces, &differes)), nullptr);
    struct stat s {};
    ASSERT_EQ(::fstat(ouvert, &s), 0);
    EXPECT_EQ(s.st_nlink, 1u);  // its spare name, until the removals run
    EXPECT_EQ(Lire("Lycee_ancien.CRS.~suppr"), "vieux");
    differes.Lancer();
  }
  struct stat s {};
  ASSERT_EQ(::fstat(ouvert, &s), 0);
  EXPECT_EQ(s.st_nlink, 0u);
  ::close(ouvert);
  EXPECT_FALSE(FileExists(d_.File("Lycee_ancien.CRS.~suppr")));
  EXPECT_EQ(Lire("Lycee_ancien.CRS"), "contenu de Lycee.CRS");
  EXPECT_EQ(Lire("Lycee_ancien.SMP"), "contenu de Lycee.SMP");
  EXPECT_EQ(Lire("Lycee.CRS"), "contenu de Lycee.CRS");
  EXPECT_EQ(Ensemble("Lycee_ancien.SMP").size(), 3u);
  // Names given but never started are removed when the removals end.
  Ecrire("Lycee.jeter", "x");
  {
    TSuppressionsDifferees differes;
    differes.Ajouter(d_.File("Lycee.jeter"));
  }
  EXPECT_FALSE(FileExists(d_.File("Lycee.jeter")));
}

TEST_F(FichiersBaseTest, RenamingMovesTheSetAndReplacesTargets) {
  Ecrire("Copie.CRS", "remplacé");
  EXPECT_EQ(Garder(CopierOuRenommerFichiers(d_.File("Lycee.SMP"), d_.File("Copie.SMP"), true)), nullptr);
  EXPECT_EQ(Lire("Copie.CRS"), "contenu de Lycee.CRS");
  EXPECT_EQ(Lire("Copie.SMP"), "contenu de Lycee.SMP");
  EXPECT_TRUE(Ensemble("Lycee.SMP").empty());
  EXPECT_EQ(Lire("Lycee.old.SMP"), "contenu de Lycee.old.SMP");  // not part of the set
}

TEST_F(FichiersBaseTest, FirstFailureBecomesTheError) {
  for (bool renommer : {false, true}) {
    auto e = Garder(CopierOuRenommerFichiers(d_.File("Lycee.SMP"), d_.File("absent/Copie.SMP"), renommer));
    ASSERT_NE(e, nullptr);
    const std::string attendu = renommer ? "Erreur de renommage du fichier " : "Erreur de copie du fichier ";
    EXPECT_EQ(e->Message().substr(0, attendu.size()), attendu) << e->Message();
    EXPECT_NE(e->Message().find(d_.File("absent/Copie.")), std::string::npos);
  }
  EXPECT_EQ(Ensemble("Lycee.SMP").size(), 3u);  // nothing moved
}

TEST_F(FichiersBaseTest, DeletionLeavesWhatIsNotInTheSet) {
  EXPECT_TRUE(SupprimerFichiersDeLaBase(d_.File("Lycee.SMP")));
  EXPECT_TRUE(Ensemble("Lycee.SMP").empty());
  for (const char* reste : {"Lycee.sem", "Lycee.old.SMP", "Lycee", "LyceeX.SMP"})
    EXPECT_TRUE(FileExists(d_.File(reste))) << reste;
}

TEST_F(FichiersBaseTest, ZipOfTheSetPassesUnzip) {
  TCompresseurZipFichier zip(d_.File("Lycee.SMP"));
  AjouterFichiersAuZip(d_.File("Lycee.SMP"), zip);
  EXPECT_EQ(zip.Fichiers().size(), 3u);
  ASSERT_TRUE(zip.Enregistrer()) << zip.Erreur();
  ASSERT_TRUE(FileExists(d_.File("Lycee.SMP.zip")));
  if (std::system("unzip -v > /dev/null 2>&1") != 0) GTEST_SKIP() << "unzip absent";
  const std::string sortie = d_.File("unzip.txt");
  ASSERT_EQ(std::system(("unzip -t '" + d_.File("Lycee.SMP.zip") + "' > '" + sortie + "' 2>&1").c_str()), 0)
      << Lire("unzip.txt");
  ASSERT_EQ(std::system(("unzip -Z1 '" + d_.File("Lycee.SMP.zip") + "' | sort > '" + sortie + "' 2>&1").c_str()), 0);
  EXPECT_EQ(Lire("unzip.txt"), "Lycee.CRS\nLycee.SMP\nlycee.res\n");
  // And the zip, compared without case, is not part of the set.
  EXPECT_EQ(Ensemble("Lycee.SMP").size(), 3u);
}

}  // namespace
