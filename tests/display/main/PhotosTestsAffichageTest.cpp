// The display test's pictures: a window painted offscreen and written as a
// BMP that `file` recognises, an existing file left as it is; the names and
// the menu-state lines.
#include "display/main/PhotosTestsAffichage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "display/main/SortieTestsAffichage.h"
#include "platform/qt/Forms.h"
#include "support/TestSupport.h"

namespace photos_tests_affichage_test {

namespace fs = std::filesystem;

// Runs a shell command and returns what it prints on standard output. If popen fails, the result
// is an empty string, so the searches made on it fail the test instead of crashing it.
std::string SortieDe(const std::string& commande) {
  std::string texte;
  if (FILE* p = popen(commande.c_str(), "r")) {
    // fgets stops at a newline or after 255 characters, so a longer line comes in several pieces
    // that the loop joins again.
    char tampon[256];
    while (fgets(tampon, sizeof tampon, p)) texte += tampon;
    pclose(p);
  }
  return texte;
}

TEST(PhotosTestsAffichage, TheWindowIsWrittenAsABmpOnce) {
  const fs::path racine = fs::path(testsupport::ProcessTempDir()) / "photos_tests";
  fs::remove_all(racine);
  {
    // The inner block destroys the window and the output object before the root folder is removed.
    TSortieTestsAffichage sortie(racine);
    std::unique_ptr<TForm> fenetre(NewForm<TForm>());
    fenetre->SetBounds(0, 0, 160, 120);
    fenetre->Show();
    // The slash of the display path becomes an underscore; left as it is, it would name a
    // subfolder Cours instead of a file.
    const fs::path fichier = sortie.Fichier(NomPhoto(false, "1280", "ET_NOSELECTION", "Cours/Liste"));
    EXPECT_EQ(fichier.filename(), "1280-ET_NOSELECTION-Cours_Liste.BMP");
    ASSERT_TRUE(PhotographierFenetre(fenetre.get(), fichier));
    EXPECT_NE(SortieDe("file -b '" + fichier.string() + "'").find("PC bitmap"), std::string::npos);
    EXPECT_FALSE(PhotographierFenetre(fenetre.get(), fichier));  // there already
    sortie.Nettoyer();
    EXPECT_FALSE(fs::exists(sortie.Dossier()));
  }
  fs::remove_all(racine);
}

// The picture of all the windows holds each at its place, on white.
TEST(PhotosTestsAffichage, TheShownWindowsAreWrittenTogether) {
  const fs::path racine = fs::path(testsupport::ProcessTempDir()) / "photos_toutes";
  fs::remove_all(racine);
  {
    TSortieTestsAffichage sortie(racine);
    std::unique_ptr<TForm> a(NewForm<TForm>()), b(NewForm<TForm>());
    // Without borders, the size of the picture can be worked out from the bounds alone.
    a->SetBorderStyle(bsNone);
    b->SetBorderStyle(bsNone);
    a->SetBounds(10, 20, 100, 50);
    b->SetBounds(150, 40, 60, 90);
    a->SetColor(clNavy);
    a->Show();
    b->Show();
    const auto montrees = FenetresMontrees();
    EXPECT_NE(std::find(montrees.begin(), montrees.end(), a.get()), montrees.end());
    const fs::path fichier = sortie.Fichier(NomPhoto(true, "1280", "ET_NOSELECTION", "Cours"));
    // The picture covers the smallest rectangle around both windows: the right edge is max(10 +
    // 100, 150 + 60) = 210 and the bottom edge max(20 + 50, 40 + 90) = 130.
    ASSERT_TRUE(PhotographierFenetres({a.get(), b.get()}, fichier));
    const std::string type = SortieDe("file -b '" + fichier.string() + "'");
    EXPECT_NE(type.find("PC bitmap"), std::string::npos);
    // From (10, 20) to (210, 130).
    EXPECT_NE(type.find("200 x 110"), std::string::npos) << type;
    EXPECT_FALSE(PhotographierFenetres({a.get()}, fichier));  // there already
    // With no window there is nothing to enclose, so the answer is false even though the file name
    // is free.
    EXPECT_FALSE(PhotographierFenetres({}, sortie.Fichier("vide.BMP")));
    sortie.Nettoyer();
  }
  fs::remove_all(racine);
}

TEST(PhotosTestsAffichage, NamesAndMenuLines) {
  // An empty resolution name leaves its dash in place, so the name still has its three parts after
  // the TOUT_ prefix.
  EXPECT_EQ(NomPhoto(true, "", "ET_MONOSELECTION", "X"), "TOUT_-ET_MONOSELECTION-X.BMP");
  // Unlike a picture's name, this line is text inside a file, so the slash of the path is kept.
  // The two flags are written as 1 and 0.
  EXPECT_EQ(LigneEtatMenu("Cours/Liste", "ET_NOSELECTION", "CmdImprimer", "Imprimer", true, false),
            "Cours/Liste\\ET_NOSELECTION-CmdImprimer/Imprimer/1/0");
}

}  // namespace photos_tests_affichage_test
