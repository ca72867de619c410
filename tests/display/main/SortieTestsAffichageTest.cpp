// The display test's files: a fresh run folder under the root, only the
// run's own files removed, links never followed nor removed, the base files
// found without leaving the folder, the navigation list, the resolutions
// and modes from the ticks, the report read back by xmllint.
#include "display/main/SortieTestsAffichage.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "display/ObjetAffichage.h"
#include "support/TestSupport.h"

namespace sortie_tests_affichage_test {

namespace fs = std::filesystem;

// The stream is a temporary, closed at the end of the statement, so the file is complete on disk
// before the next line runs. The parent folder must exist already.
void Ecrire(const fs::path& p, const std::string& texte = "x") { std::ofstream(p) << texte; }

class SortieTestsAffichage : public ::testing::Test {
 protected:
  void SetUp() override {
    racine_ = fs::path(testsupport::ProcessTempDir()) / "sortie_tests";
    // Folders left by an interrupted run would shift the Test-NNNN numbers that the tests expect.
    fs::remove_all(racine_);
    fs::create_directories(racine_);
  }
  void TearDown() override { fs::remove_all(racine_); }
  fs::path racine_;
};

TEST_F(SortieTestsAffichage, EachRunHasItsOwnFolderAndRemovesOnlyItsFiles) {
  fs::create_directory(racine_ / "Test-0001");  // someone else's
  Ecrire(racine_ / "Test-0001" / "garder.txt");
  Ecrire(racine_ / "Test-0002");               // a file in the way
  const fs::path cible = racine_ / "cible";
  fs::create_directory(cible);
  Ecrire(cible / "garder.txt");
  fs::create_directory_symlink(cible, racine_ / "Test-0003");  // a link in the way

  // Any entry with the name counts as taken, whatever its kind: 0001 is a folder, 0002 a file and
  // 0003 a link, so the run gets 0004.
  TSortieTestsAffichage sortie(racine_);
  EXPECT_EQ(sortie.Dossier(), racine_ / "Test-0004");
  // Fichier gives a path inside the run's folder and creates nothing; the caller writes the file.
  // Asking for the name is what makes the file one of the run's own when Nettoyer comes.
  const fs::path trace = sortie.Fichier("SortieFichier0.txt");
  EXPECT_EQ(trace.parent_path(), sortie.Dossier());
  Ecrire(trace);
  // A display path cannot lead out of the folder.
  EXPECT_EQ(sortie.Fichier("../../garder.txt").parent_path(), sortie.Dossier());
  // A name made of dots alone would mean the parent folder, so it is replaced.
  EXPECT_EQ(sortie.Fichier("..").filename(), "_");
  // A link put in place of a run's file is left, and what it points to.
  fs::create_symlink(cible / "garder.txt", sortie.Fichier("1280-ET_NOSELECTION-X.BMP"));
  // Written without asking Fichier for the name, so the run does not count it as its own.
  Ecrire(sortie.Dossier() / "pas_a_moi.txt");

  // Cleaning goes by the names handed out, not by what the folder holds, and a handed-out name
  // that is now a link is skipped. The folder itself goes only if nothing is left in it.
  sortie.Nettoyer();
  EXPECT_FALSE(fs::exists(trace));
  EXPECT_TRUE(fs::is_symlink(sortie.Dossier() / "1280-ET_NOSELECTION-X.BMP"));
  EXPECT_TRUE(fs::exists(sortie.Dossier() / "pas_a_moi.txt"));  // not empty: the folder stays
  EXPECT_TRUE(fs::exists(cible / "garder.txt"));
  EXPECT_TRUE(fs::exists(racine_ / "Test-0001" / "garder.txt"));
  EXPECT_TRUE(fs::is_symlink(racine_ / "Test-0003"));

  // Test-0004 is still there with the link and the foreign file, so the next free number is 5.
  TSortieTestsAffichage vide(racine_);
  EXPECT_EQ(vide.Dossier(), racine_ / "Test-0005");
  Ecrire(vide.Fichier("a.txt"));
  vide.Nettoyer();
  EXPECT_FALSE(fs::exists(vide.Dossier()));  // made by the run, emptied: removed
}

TEST_F(SortieTestsAffichage, BaseFilesAreFoundWithoutFollowingLinks) {
  fs::create_directories(racine_ / "bases" / "sous");
  // The extensions are in mixed case on purpose: .smp and .ZIP must both be recognised, and .txt
  // passed over.
  Ecrire(racine_ / "bases" / "b.smp");
  Ecrire(racine_ / "bases" / "sous" / "a.ZIP");
  Ecrire(racine_ / "bases" / "notes.txt");
  fs::create_directories(racine_ / "ailleurs");
  Ecrire(racine_ / "ailleurs" / "dehors.SMP");
  fs::create_directory_symlink(racine_ / "ailleurs", racine_ / "bases" / "lien");
  fs::create_symlink(racine_ / "ailleurs" / "dehors.SMP", racine_ / "bases" / "lien.SMP");
  // This link points back to its own ancestor; a search that followed it would go round
  // bases/sous/boucle again and again.
  fs::create_directory_symlink(racine_ / "bases", racine_ / "bases" / "sous" / "boucle");

  // The vector is compared in order, so the order of the result is part of what is checked.
  EXPECT_EQ(TrouverFichiersBases(racine_ / "bases"),
            (std::vector<fs::path>{racine_ / "bases" / "b.smp", racine_ / "bases" / "sous" / "a.ZIP"}));
  // The rule on links holds for the starting folder too, and a folder that does not exist gives an
  // empty list rather than an exception.
  EXPECT_TRUE(TrouverFichiersBases(racine_ / "bases" / "lien").empty());
  EXPECT_TRUE(TrouverFichiersBases(racine_ / "absent").empty());
}

// An archive of (name, content) items.
void Archive(const fs::path& nom, const std::vector<std::pair<std::string, std::string>>& items) {
  // An ASSERT that fails here returns from this helper only; the calling test goes on.
  int code = 0;
  zip_t* z = zip_open(nom.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(z, nullptr);
  for (const auto& [item, contenu] : items) {
    // The last argument 0 leaves the buffer with the caller. libzip reads it when the archive is
    // closed, so the strings must live until then; they do, being references into items.
    zip_source_t* s = zip_source_buffer(z, contenu.data(), contenu.size(), 0);
    ASSERT_GE(zip_file_add(z, item.c_str(), s, ZIP_FL_ENC_RAW), 0) << item;
  }
  // The archive is written to disk at this point, not while the items are added.
  ASSERT_EQ(zip_close(z), 0);
}

TEST_F(SortieTestsAffichage, AZipIsUnpackedIntoTheRunBeforeItsBaseIsOpened) {
  Archive(racine_ / "Lycee(SMP).ZIP", {{"Lycee.SMP", "base"}, {"Lycee.LOG", "journal"}, {"../evasion.SMP", "x"}});
  Archive(racine_ / "vide.zip", {{"lisez-moi.txt", "rien"}});
  Ecrire(racine_ / "Direct.SMP");
  // The folder sorties does not exist yet, so making the run's folder has to make its root as
  // well.
  TSortieTestsAffichage sortie(racine_ / "sorties");
  std::string erreur;
  // A plain base is returned where it stands, with neither a copy nor a number in front.
  EXPECT_EQ(PreparerFichierBase(sortie, racine_ / "Direct.SMP", 0, erreur), racine_ / "Direct.SMP");
  // Unpacked items take the number and the archive's own name and keep their extension: Lycee.SMP
  // from Lycee(SMP).ZIP, number 1, becomes 1-Lycee(SMP).SMP. The .LOG gets the same stem, so it
  // stays beside its base.
  const fs::path base = PreparerFichierBase(sortie, racine_ / "Lycee(SMP).ZIP", 1, erreur);
  EXPECT_EQ(base, sortie.Dossier() / "1-Lycee(SMP).SMP") << erreur;
  EXPECT_TRUE(fs::exists(sortie.Dossier() / "1-Lycee(SMP).LOG"));
  EXPECT_FALSE(fs::exists(racine_ / "evasion.SMP"));
  // An archive without a base gives an empty path, and the reason is left in erreur.
  EXPECT_TRUE(PreparerFichierBase(sortie, racine_ / "vide.zip", 2, erreur).empty());
  EXPECT_FALSE(erreur.empty());
  sortie.Nettoyer();
  EXPECT_FALSE(fs::exists(sortie.Dossier()));  // the unpacked files were the run's
  EXPECT_TRUE(fs::exists(racine_ / "Direct.SMP"));
}

TEST(CheminsATester, VisibleAndEnabledDisplaysOfVisibleAndEnabledTabsInOrder) {
  std::unique_ptr<TGroupeDeTravail> groupe(new TGroupeDeTravail("PRINCIPAL"));
  auto* profs = new TOnglet(groupe->Onglets(), "PROFESSEURS");
  new TAffichage(profs->Affichages(), "LISTE");
  (new TAffichage(profs->Affichages(), "CACHE"))->SetVisible(false);
  (new TAffichage(profs->Affichages(), "INACTIF"))->SetDisponible(false);
  new TAffichage(profs->Affichages(), "EMPLOIDUTEMPS");
  auto* salles = new TOnglet(groupe->Onglets(), "SALLES");
  new TAffichage(salles->Affichages(), "LISTE");
  // The LISTE display of this tab is itself visible and enabled, so its absence from the result
  // comes from the tab alone.
  salles->SetDisponible(false);
  auto* cours = new TOnglet(groupe->Onglets(), "COURS");
  new TAffichage(cours->Affichages(), "LISTE");
  EXPECT_EQ(CheminsAffichagesATester(groupe.get()),
            (std::vector<std::string>{"PRINCIPAL.PROFESSEURS.LISTE", "PRINCIPAL.PROFESSEURS.EMPLOIDUTEMPS",
                                      "PRINCIPAL.COURS.LISTE"}));
  EXPECT_TRUE(CheminsAffichagesATester(nullptr).empty());
}

TEST(ListeNavigationTests, EveryTransitionBothWaysWithPermutations) {
  const std::vector<std::string> chemins = {"A", "B", "C"};
  EXPECT_EQ(ListeNavigation(chemins, false), chemins);
  // The walk reads as A B A C A, then B C B, then C: nine entries for three displays. The six
  // ordered pairs all occur as neighbours, AB and BC twice.
  EXPECT_EQ(ListeNavigation(chemins, true),
            (std::vector<std::string>{"A", "B", "A", "C", "A", "B", "C", "B", "C"}));
  EXPECT_TRUE(ListeNavigation({}, true).empty());
}

TEST(ChoixTestsAffichage, ResolutionsAndModesFromTheTicks) {
  struct Cas {
    bool a, b, c, d;
    std::vector<Integer> resolutions;
  } const resolutions[] = {
      {false, false, false, false, {1}},
      {true, false, true, true, {0, 2, 3}},
      {true, true, false, false, {1, 0}},
  };
  // With no tick the answer is resolution 1. With ticks, 1 comes before the others when it is
  // chosen, as in {1, 0}; the rest follow in ascending order.
  for (const Cas& c : resolutions) EXPECT_EQ(ResolutionsATester(c.a, c.b, c.c, c.d), c.resolutions);
  // No tick at all still gives one mode, 0, so a test has something to run.
  EXPECT_EQ(ModesSelectionATester(false, false, false), std::vector<Integer>{0});
  EXPECT_EQ(ModesSelectionATester(false, true, true), (std::vector<Integer>{1, 2}));
  EXPECT_EQ(ModesSelectionATester(true, false, true), (std::vector<Integer>{0, 2}));
  EXPECT_EQ(NomResolution(3), "");
  EXPECT_EQ(NomModeSelection(2), "ET_MULTISELECTION");
}

TEST_F(SortieTestsAffichage, TheReportIsReadByXmllint) {
  TypeVersion version;
  // The name is held in a single-byte encoding, where \xE9 is an accented e. The report must give
  // the same letter as the UTF-8 pair \xC3\xA9, which is compared below.
  version.Nom = "Quillon \xE9t\xE9";
  version.Majeur = 3;
  version.Build = 7;
  const fs::path fichier = racine_ / "Rapport_Test0.xml";
  EcrireRapportTests(version, fichier);
  const fs::path sortie = racine_ / "nom.txt";
  // xmllint must be on the path. With --noout it prints no document and exits with 0 when the file
  // is well-formed.
  ASSERT_EQ(std::system(("xmllint --noout '" + fichier.string() + "'").c_str()), 0);
  ASSERT_EQ(std::system(("xmllint --xpath 'string(/RAPPORT_BASES/LOGICIEL/NOM)' '" + fichier.string() + "' > '" +
                         sortie.string() + "'")
                            .c_str()),
            0);
  std::ifstream lu(sortie);
  std::string nom((std::istreambuf_iterator<char>(lu)), {});
  EXPECT_EQ(nom, "Quillon \xC3\xA9t\xC3\xA9\n");
  // The shell redirection truncates nom.txt, so this answer replaces the previous one; it is read
  // through a new stream because the first has reached its end.
  ASSERT_EQ(std::system(("xmllint --xpath 'count(/RAPPORT_BASES/TESTS)' '" + fichier.string() + "' > '" +
                         sortie.string() + "'")
                            .c_str()),
            0);
  std::ifstream lu2(sortie);
  std::string compte((std::istreambuf_iterator<char>(lu2)), {});
  EXPECT_EQ(compte, "1\n");
}

}  // namespace sortie_tests_affichage_test
