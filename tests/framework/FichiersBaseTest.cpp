// The file set of a base: exact stem and one extension, previous copies,
// renaming, deletion, the deferred removals, and a zip of the set that
// unzip accepts.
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

// The fixture fills a temporary folder with look-alike names, and each test applies one operation
// to the set of Lycee.SMP, then checks which files exist and what they contain. Every file holds
// its own name as content, so a copy or a move can be traced back to its source. Ensemble asks for
// the set again after an operation, which makes it the measure of what was moved or deleted.
// Operations that return an error object go through Garder, and null means success.
class FichiersBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only Lycee.SMP, Lycee.CRS and lycee.res belong to the set of Lycee.SMP. The others test one
    // exclusion each: an extension that is left out (sem, BAK, Zip, tmp), a second dot, no
    // extension, an empty one, a longer stem or another stem.
    for (const char* n : {"Lycee.SMP", "Lycee.CRS", "lycee.res", "Lycee.sem", "Lycee.BAK", "Lycee.Zip", "Lycee.tmp",
                          "Lycee.old.SMP", "Lycee", "Lycee.", "LyceeX.SMP", "Autre.SMP"})
      Ecrire(n, std::string("contenu de ") + n);
    // A folder with a matching stem and extension must not be listed as a file.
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
    // The caller owns the returned list.
    std::unique_ptr<TArrayOfString> l(FichiersDeLaBase(d_.File(base)));
    EXPECT_FALSE(l->ToujoursTrie());
    std::vector<std::string> v;
    for (Integer i = 0; i < l->NombreElements(); ++i) v.push_back(l->GetElementDuNieme(i));
    // The list does not keep itself sorted, so the names are sorted here to compare them. The
    // order is by byte, which puts "lycee.res" after the names in capitals.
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
  // The stem of the copy comes from the name passed in, while the extension comes from the file
  // found: "lycee.res" becomes "Lycee_ancien.res".
  EXPECT_EQ(Lire("Lycee_ancien.res"), "contenu de lycee.res");
  EXPECT_TRUE(FileExists(d_.File("Lycee.SMP")));
  EXPECT_FALSE(FileExists(d_.File("Lycee_ancien.sem")));
  EXPECT_FALSE(FileExists(d_.File("Lycee.old_ancien.SMP")));
}

// Names given to the deferred removals go once they end, started or not.
TEST_F(FichiersBaseTest, DeferredRemovalsEndWithTheirNamesGone) {
  Ecrire("Lycee.jeter", "x");
  Ecrire("Lycee.lancer", "y");
  {
    // The inner block matters: the names are checked after the destructor has run. One is added
    // before Lancer and one after it, and both must be gone by then.
    TSuppressionsDifferees differes;
    differes.Ajouter(d_.File("Lycee.lancer"));
    differes.Lancer();
    differes.Ajouter(d_.File("Lycee.jeter"));
  }
  EXPECT_FALSE(FileExists(d_.File("Lycee.jeter")));
  EXPECT_FALSE(FileExists(d_.File("Lycee.lancer")));
  EXPECT_TRUE(FileExists(d_.File("Lycee.SMP")));
}

TEST_F(FichiersBaseTest, RenamingMovesTheSetAndReplacesTargets) {
  Ecrire("Copie.CRS", "remplacé");
  // The last argument selects renaming instead of copying, so the original set must be empty
  // afterwards.
  EXPECT_EQ(Garder(CopierOuRenommerFichiers(d_.File("Lycee.SMP"), d_.File("Copie.SMP"), true)), nullptr);
  EXPECT_EQ(Lire("Copie.CRS"), "contenu de Lycee.CRS");
  EXPECT_EQ(Lire("Copie.SMP"), "contenu de Lycee.SMP");
  EXPECT_TRUE(Ensemble("Lycee.SMP").empty());
  EXPECT_EQ(Lire("Lycee.old.SMP"), "contenu de Lycee.old.SMP");  // not part of the set
}

TEST_F(FichiersBaseTest, FirstFailureBecomesTheError) {
  // Both modes aim at a folder that does not exist. The second pass needs the set intact, so a
  // first pass that lost files would show.
  for (bool renommer : {false, true}) {
    auto e = Garder(CopierOuRenommerFichiers(d_.File("Lycee.SMP"), d_.File("absent/Copie.SMP"), renommer));
    ASSERT_NE(e, nullptr);
    const std::string attendu = renommer ? "Erreur de renommage du fichier " : "Erreur de copie du fichier ";
    EXPECT_EQ(e->Message().substr(0, attendu.size()), attendu) << e->Message();
    // The search stops at "Copie." because the extension depends on which file of the set was
    // tried first.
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
  // The skip comes after the archive has been written and found, so that much is verified even
  // where unzip is absent.
  if (std::system("unzip -v > /dev/null 2>&1") != 0) GTEST_SKIP() << "unzip absent";
  const std::string sortie = d_.File("unzip.txt");
  ASSERT_EQ(std::system(("unzip -t '" + d_.File("Lycee.SMP.zip") + "' > '" + sortie + "' 2>&1").c_str()), 0)
      << Lire("unzip.txt");
  // This mode of unzip prints one entry name per line, so the expected text also shows that
  // entries are stored without their folder.
  ASSERT_EQ(std::system(("unzip -Z1 '" + d_.File("Lycee.SMP.zip") + "' | sort > '" + sortie + "' 2>&1").c_str()), 0);
  EXPECT_EQ(Lire("unzip.txt"), "Lycee.CRS\nLycee.SMP\nlycee.res\n");
  // And the zip, compared without case, is not part of the set.
  EXPECT_EQ(Ensemble("Lycee.SMP").size(), 3u);
}

}  // namespace
