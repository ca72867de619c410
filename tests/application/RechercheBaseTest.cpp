// Searching a folder tree for bases: the pattern of a typed name, the size
// texts, the walk level by level (links never followed, not even a loop),
// the counters, a stop before the next folder, sorting, deleting.
#include "application/RechercheBase.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "application/Noyau.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// MotifDeNom does two jobs: it returns the pattern and completes its argument in place. A name
// with no dot gains ".Smp" in both. In the two rows where the pattern is shorter than the name, it
// ends four characters after the first dot: "*.Smpxyz" gives "*.Smpx" and "a.smp.old" gives
// "a.smp.", while the name itself stays whole.
TEST(RechercheBaseTextes, MotifDeNom) {
  struct {
    const char* tape;
    const char* nom;
    const char* motif;
  } cas[] = {{"Lycee", "Lycee.Smp", "Lycee.Smp"},
             {"*.txt", "*.txt", "*.txt"},
             {"*.Smp", "*.Smp", "*.Smp"},
             {"*.Smpx", "*.Smpx", "*.Smpx"},
             {"*.Smpxyz", "*.Smpxyz", "*.Smpx"},
             {"a.smp.old", "a.smp.old", "a.smp."}};
  for (const auto& c : cas) {
    // A fresh copy for each row, because the call may rewrite it; the second check reads what the
    // call left there.
    std::string nom = c.tape;
    EXPECT_EQ(MotifDeNom(nom), c.motif) << c.tape;
    EXPECT_EQ(nom, c.nom) << c.tape;
  }
}

TEST(RechercheBaseTextes, MotifsEtTailles) {
  // Letter case is ignored, "*" can run across dots, "?" stands for exactly one character, and the
  // pattern must cover the whole name: the extra X of "SMPX" and the second digit of "L12" both
  // fail.
  EXPECT_TRUE(CorrespondMotif("Lycee.SMP", "*.Smp"));
  EXPECT_TRUE(CorrespondMotif("a.b.smp", "*.Smp"));
  EXPECT_TRUE(CorrespondMotif("L1.smp", "L?.*"));
  EXPECT_FALSE(CorrespondMotif("Lycee.SMPX", "*.Smp"));
  EXPECT_FALSE(CorrespondMotif("L12.smp", "L?.smp"));
  EXPECT_TRUE(CorrespondMotif("[x].smp", "[x]*"));  // brackets are plain characters
  // Sizes under 1024 bytes show as they are. From there the figure is the whole number of
  // 1024-byte units plus one, so 1024 and 2047 both give 2, and 2048 gives 3. The second form
  // differs only by the blank before the unit.
  struct {
    Int64 taille;
    const char* liste;
    const char* trie;
  } tailles[] = {{0, "0", "0"},
                 {1023, "1023", "1023"},
                 {1024, "2SupConstKo1", "2 SupConstKo1"},
                 {2047, "2SupConstKo1", "2 SupConstKo1"},
                 {2048, "3SupConstKo1", "3 SupConstKo1"}};
  for (const auto& t : tailles) {
    EXPECT_EQ(TexteTaille(t.taille, false), t.liste) << t.taille;
    EXPECT_EQ(TexteTaille(t.taille, true), t.trie) << t.taille;
  }
  const TDateTime jour = EncodeDate(2009, 3, 5);
  EXPECT_EQ(DateDepuisPacquee(DateFichierPacquee(jour + EncodeTime(14, 30, 20, 0))), jour + EncodeTime(14, 30, 20, 0));
  // At midnight the time part is left out.
  EXPECT_EQ(TexteDate(DateFichierPacquee(jour)), "05/03/2009");
  EXPECT_EQ(TexteDate(DateFichierPacquee(jour + EncodeTime(14, 30, 20, 0))), "05/03/2009 14:30:20");
}

class RechercheBase : public ::testing::Test {
 protected:
  // One base on each of three levels, with the extension in different letter cases, plus a text
  // file that the default pattern must leave out.
  void SetUp() override {
    racine = fs::path(dir.File("d"));
    fs::create_directories(racine / "x" / "y");
    Ecrire(racine / "a.SMP", 1024);
    Ecrire(racine / "x" / "b.smp", 10);
    Ecrire(racine / "x" / "y" / "c.Smp", 5000);
    Ecrire(racine / "x" / "n.txt", 3);
    // A loop and a link to a base: neither followed nor listed.
    fs::create_directory_symlink(racine, racine / "x" / "boucle");
    // The link's name matches the pattern, so only its being a link keeps it out of the results.
    fs::create_symlink(racine / "a.SMP", racine / "lien.SMP");
    recherche.DossierDepart = racine.string();
  }
  static void Ecrire(const fs::path& p, std::size_t taille) {
    testsupport::WriteFileBytes(p.string(), std::vector<Byte>(taille, 'z'));
  }
  static std::vector<std::string> Noms(const std::vector<TFichierTrouve>& fichiers) {
    std::vector<std::string> noms;
    for (const TFichierTrouve& f : fichiers) noms.push_back(f.Nom);
    return noms;
  }

  testsupport::TempDir dir;
  fs::path racine;
  TRechercheBase recherche;
};

TEST_F(RechercheBase, ParcoursParNiveauxSansSuivreLesLiens) {
  std::vector<std::string> lignes;
  // Called for each file as the walk finds it, so the order of the lines is the order of the walk.
  // The 5000 bytes of c.Smp read 5: four whole units plus one.
  recherche.FichierAjoute = [&](const TFichierTrouve& f) { lignes.push_back(f.Nom + " " + TexteTaille(f.TailleReelle, false)); };
  EXPECT_TRUE(recherche.Trier(0).empty());  // before any search
  recherche.Rechercher();
  EXPECT_EQ(lignes, (std::vector<std::string>{"a.SMP 2SupConstKo1", "b.smp 10", "c.Smp 5SupConstKo1"}));
  EXPECT_EQ(recherche.FichiersTrouves, 3);
  // The start folder, x and y; the link "boucle" adds nothing to the count.
  EXPECT_EQ(recherche.DossiersParcourus, 3);
  EXPECT_EQ(recherche.TexteCompteurs(), "3 EcrRechercherBaseFichiersTrouves 3 EcrRechercherBaseDossiersParcourus");
  EXPECT_EQ(recherche.Resultats[1].NomComplet(), (racine / "x" / "b.smp").string());
  // Column 2 orders by size: 10, 1024, then 5000 bytes.
  EXPECT_EQ(Noms(recherche.Trier(2)), (std::vector<std::string>{"b.smp", "a.SMP", "c.Smp"}));
  EXPECT_EQ(Noms(recherche.Trier(0)), (std::vector<std::string>{"a.SMP", "b.smp", "c.Smp"}));

  recherche.Motif = "*.txt";
  // A second search on the same object starts afresh: one file found, not four.
  recherche.Rechercher();
  ASSERT_EQ(recherche.FichiersTrouves, 1);
  EXPECT_FALSE(PeutOuvrirFichierTrouve(recherche.Resultats[0].NomComplet()));
  EXPECT_TRUE(PeutOuvrirFichierTrouve((racine / "a.SMP").string()));
}

TEST_F(RechercheBase, DossierVide) {
  fs::create_directories(racine / "vide");
  recherche.DossierDepart = (racine / "vide").string();
  recherche.Rechercher();
  EXPECT_TRUE(recherche.Resultats.empty());
  EXPECT_EQ(recherche.FichiersTrouves, 0);
  // The start folder itself counts as visited, even with nothing in it.
  EXPECT_EQ(recherche.DossiersParcourus, 1);
}

// A click on a row while the walk runs (here: at the first pause) stops it
// before the next folder; the counters then say it was stopped.
TEST_F(RechercheBase, ArretAvantLeDossierSuivant) {
  // The hook runs inside Rechercher, once the start folder has been listed: a.SMP is kept and x is
  // never entered.
  testsupport::HookGuard pause(TraiterMessagesHook, [this] { recherche.Arreter(); });
  recherche.Rechercher();
  EXPECT_EQ(Noms(recherche.Resultats), std::vector<std::string>{"a.SMP"});
  EXPECT_EQ(recherche.DossiersParcourus, 1);
  EXPECT_EQ(recherche.TexteCompteurs(), "1 EcrRechercherBaseFichiersTrouves 1 EcrRechercherBaseDossiersParcourusStop");
}

// Deleting asks first; the results table keeps the row for the next sort.
TEST_F(RechercheBase, SuppressionApresQuestion) {
  recherche.Rechercher();
  // Captured by reference, so changing it later changes the answer without setting the hook again.
  Integer reponse = ID_Non;
  std::string question;
  testsupport::HookGuard message(AfficherMessageHook, [&](Integer, const std::string& texte, const std::string&, Integer) {
    question = texte;
    return reponse;
  });
  const std::string nom = (racine / "a.SMP").string();
  EXPECT_FALSE(SupprimerFichierTrouve(nom));
  EXPECT_EQ(question, "EcrRechercherBaseEcraser\r" + nom);
  EXPECT_TRUE(fs::exists(nom));
  reponse = ID_Oui;
  EXPECT_TRUE(SupprimerFichierTrouve(nom));
  EXPECT_FALSE(fs::exists(nom));
  // Sorting works on the stored results and does not look at the disk again, so the deleted file
  // still counts among the three.
  EXPECT_EQ(recherche.Trier(0).size(), 3u);
}

}  // namespace
