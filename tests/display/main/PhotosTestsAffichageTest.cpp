// The display test's pictures: a window painted offscreen and written as a
// BMP that `file` recognises, an existing file left as it is; the names and
// the menu-state lines.
#include "display/main/PhotosTestsAffichage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "display/main/SortieTestsAffichage.h"
#include "platform/qt/Forms.h"

namespace photos_tests_affichage_test {

namespace fs = std::filesystem;

std::string SortieDe(const std::string& commande) {
  std::string texte;
  if (FILE* p = popen(commande.c_str(), "r")) {
    char tampon[256];
    while (fgets(tampon, sizeof tampon, p)) texte += tampon;
    pclose(p);
  }
  return texte;
}

TEST(PhotosTestsAffichage, TheWindowIsWrittenAsABmpOnce) {
  const fs::path racine = fs::path(::testing::TempDir()) / ("photos_tests_" + std::to_string(::getpid()));
  fs::remove_all(racine);
  {
    TSortieTestsAffichage sortie(racine);
    std::unique_ptr<TForm> fenetre(NewForm<TForm>());
    fenetre->SetBounds(0, 0, 160, 120);
    fenetre->Show();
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

TEST(PhotosTestsAffichage, NamesAndMenuLines) {
  EXPECT_EQ(NomPhoto(true, "", "ET_MONOSELECTION", "X"), "TOUT_-ET_MONOSELECTION-X.BMP");
  EXPECT_EQ(LigneEtatMenu("Cours/Liste", "ET_NOSELECTION", "CmdImprimer", "Imprimer", true, false),
            "Cours/Liste\\ET_NOSELECTION-CmdImprimer/Imprimer/1/0");
}

}  // namespace photos_tests_affichage_test
