// The display test's walk over two fixture bases offscreen: each base
// opened first (the archive unpacked), every display shown under each
// resolution and mode, an exception traced and the walk going on, the
// traces, the BMP pictures and the report in the run's folder; a link
// placed in the root left untouched.
#include "display/main/DeroulementTestsAffichage.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/qt/Forms.h"
#include "support/TestSupport.h"

namespace deroulement_tests_affichage_test {

namespace fs = std::filesystem;

// Drives the display test's walk with lambdas standing in for the program's services, once through
// ExecuterTestsAffichage to its end and once step by step through TDeroulementTestsAffichage, then
// reads back what was written. The lambdas record each request in local vectors and counters
// captured by reference, so those locals must outlive the walk. Lire and SortieCommande bring
// files and command output back as strings for the checks. Each test empties its own folder under
// the process's temporary directory before it starts and removes it at the end.
std::string Lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  // A file that cannot be opened gives an empty string, so a missing trace fails the checks that
  // look for a text in it instead of throwing.
  return std::string((std::istreambuf_iterator<char>(f)), {});
}

// Only the command's standard output is kept, not its exit status; when popen fails the result is
// an empty string.
std::string SortieCommande(const std::string& commande) {
  std::string texte;
  if (FILE* p = popen(commande.c_str(), "r")) {
    // fgets takes at most 255 characters at a time; a longer line arrives in pieces that are
    // joined again in texte.
    char tampon[256];
    while (fgets(tampon, sizeof tampon, p)) texte += tampon;
    pclose(p);
  }
  return texte;
}

TEST(DeroulementTestsAffichage, TwoBasesWalkedOffscreen) {
  const fs::path racine = fs::path(testsupport::ProcessTempDir()) / "deroulement_tests";
  fs::remove_all(racine);
  fs::create_directories(racine / "bases");
  fs::create_directories(racine / "sorties");
  // OuvrirBase below compares the file's bytes with this same word, so a base counts as opened
  // only if its content is intact, the one coming out of the archive included.
  std::ofstream(racine / "bases" / "Lycee.SMP") << "base";
  {
    int code = 0;
    zip_t* z = zip_open((racine / "bases" / "College.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(z, nullptr);
    // libzip keeps the pointer given to zip_source_buffer without copying the bytes and reads them
    // only in zip_close, so the buffer has to live at least until then.
    static const std::string contenu = "base";
    ASSERT_GE(zip_file_add(z, "College.SMP", zip_source_buffer(z, contenu.data(), contenu.size(), 0), 0), 0);
    // The archive is written to disk here, not when the entry is added.
    ASSERT_EQ(zip_close(z), 0);
  }
  // The link lies beside the run's folder and points to the bases, so a cleaning that followed it
  // would delete them; the last checks look for exactly that.
  fs::create_directory_symlink(racine / "bases", racine / "sorties" / "lien");

  std::unique_ptr<TForm> fenetre(NewForm<TForm>());
  fenetre->SetBounds(0, 0, 200, 150);
  fenetre->Show();
  std::vector<std::string> ouvertes, activees;
  std::vector<Integer> resolutions;
  TServicesTestsAffichage services;
  services.OuvrirBase = [&](const fs::path& base, std::string&) {
    ouvertes.push_back(base.filename().string());
    return Lire(base) == "base";
  };
  services.Chemins = [] { return std::vector<std::string>{"PRINCIPAL.COURS.LISTE", "PRINCIPAL.SALLES.GRILLE"}; };
  services.AppliquerResolution = [&](Integer r) { resolutions.push_back(r); };
  services.ActiverAffichage = [&](const std::string& chemin) {
    activees.push_back(chemin);
    // The call is recorded before this test, so a size of 2 means the second activation of the
    // whole run. The size only grows, so the exception is raised once and later visits to the same
    // display pass.
    if (chemin == "PRINCIPAL.SALLES.GRILLE" && activees.size() == 2) throw std::runtime_error("panne");
  };
  services.Photographier = [&](const fs::path& f) { return PhotographierFenetre(fenetre.get(), f); };
  TOptionsTestsAffichage options;
  options.Fichiers = TrouverFichiersBases(racine / "bases");
  ASSERT_EQ(options.Fichiers.size(), 2u);
  // One resolution comes out of it, code 0, which is expected once for each base further down.
  options.Resolutions = ResolutionsATester(true, false, false, false);
  options.Modes = ModesSelectionATester(true, true, false);
  options.Photo = true;
  options.Version.Nom = "Quillon";
  options.Version.Majeur = 3;

  TSortieTestsAffichage sortie(racine / "sorties");
  // 2 bases x 1 resolution x 2 modes x 2 displays, one raising.
  EXPECT_EQ(ExecuterTestsAffichage(sortie, options, services), 7);
  // The archive is replaced by its unpacked entry, whose name gains a leading number, while the
  // plain base is opened under its own name.
  EXPECT_EQ(ouvertes, (std::vector<std::string>{"0-College.SMP", "Lycee.SMP"}));
  // The resolution is applied once per base, not again for each mode or display: two bases give
  // two zeros.
  EXPECT_EQ(resolutions, (std::vector<Integer>{0, 0}));

  const std::string trace0 = Lire(sortie.Dossier() / "SortieFichier0.txt");
  // The trace names the archive that was listed, not the file unpacked from it.
  EXPECT_NE(trace0.find("Test de la base " + (racine / "bases" / "College.zip").string()), std::string::npos);
  EXPECT_NE(trace0.find("AFFICHAGES NOMBRE NAVIGATION 2"), std::string::npos);
  EXPECT_NE(trace0.find("!! EXCEPTION AFFICHAGE PRINCIPAL.SALLES.GRILLE panne"), std::string::npos);
  // The accented letters are looked for as single Latin-1 bytes; the same text written in UTF-8
  // would not match.
  EXPECT_NE(trace0.find("--- Apr\xE8s Traitement \xE9tape"), std::string::npos);
  EXPECT_TRUE(fs::exists(sortie.Dossier() / "SortieFichier1.txt"));

  // The picture's name is made of the width, the mode and the display, with no part for the base.
  const fs::path photo = sortie.Dossier() / "1024-ET_MONOSELECTION-PRINCIPAL.SALLES.GRILLE.BMP";
  EXPECT_NE(SortieCommande("file -b '" + photo.string() + "'").find("PC bitmap"), std::string::npos);
  const fs::path rapport = sortie.Dossier() / "Rapport_Test0.xml";
  // xmllint ends with a status other than 0 when the report is missing or not well formed.
  EXPECT_EQ(std::system(("xmllint --noout '" + rapport.string() + "'").c_str()), 0);
  EXPECT_EQ(SortieCommande("xmllint --xpath 'string(/RAPPORT_BASES/LOGICIEL/NOM)' '" + rapport.string() + "'"),
            "Quillon\n");

  sortie.Nettoyer();
  EXPECT_FALSE(fs::exists(sortie.Dossier()));
  EXPECT_TRUE(fs::is_symlink(racine / "sorties" / "lien"));
  EXPECT_TRUE(fs::exists(racine / "bases" / "Lycee.SMP"));
  EXPECT_TRUE(fs::exists(racine / "bases" / "College.zip"));
  fs::remove_all(racine);
}

// Without end (the loop over the current display): the walk goes round
// again, "TOUR <n>" traced, the base opened once, until it is stopped.
TEST(DeroulementTestsAffichage, WithoutEndTheWalkGoesRoundUntilStopped) {
  const fs::path racine = fs::path(testsupport::ProcessTempDir()) / "deroulement_tours";
  fs::remove_all(racine);
  std::vector<std::string> activees;
  Integer ouvertures = 0;
  TServicesTestsAffichage services;
  // The comma operator counts the opening and then returns true, so the base is accepted whatever
  // its path.
  services.OuvrirBase = [&](const fs::path&, std::string&) { return ++ouvertures, true; };
  services.Chemins = [] { return std::vector<std::string>{"PRINCIPAL.COURS.GRILLEOWK"}; };
  services.ActiverAffichage = [&](const std::string& chemin) { activees.push_back(chemin); };
  TOptionsTestsAffichage options;
  // This need not exist on disk, since the lambda above ignores the path it receives.
  options.Fichiers = {"affichage-courant"};
  options.Modes = ModesSelectionATester(true, true, false);
  options.SansFin = true;
  {
    // The inner block ends the walk and its output before the folder is removed.
    TSortieTestsAffichage sortie(racine);
    TDeroulementTestsAffichage deroulement(sortie, options, services);
    // The first step opens the base and each of the other five shows one display. With one display
    // in two modes a round takes two steps: steps 2 and 3 make round 1, steps 4 and 5 round 2, and
    // step 6 begins round 3, so "TOUR 4" is not reached.
    for (Integer i = 0; i < 1 + 5; ++i) EXPECT_TRUE(deroulement.Etape()) << i;
    deroulement.Arreter();
    // The refused step shows nothing either: the count of activations checked at the end is still
    // 5.
    EXPECT_FALSE(deroulement.Etape());
    const std::string trace = Lire(sortie.Dossier() / "SortieFichier0.txt");
    EXPECT_NE(trace.find("TOUR 2"), std::string::npos) << trace;
    EXPECT_NE(trace.find("TOUR 3"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("TOUR 4"), std::string::npos) << trace;
    // The report is there although the walk was stopped and did not end by itself.
    EXPECT_TRUE(fs::exists(sortie.Dossier() / "Rapport_Test0.xml"));
  }
  EXPECT_EQ(ouvertures, 1);
  EXPECT_EQ(activees.size(), 5u);
  fs::remove_all(racine);
}

}  // namespace deroulement_tests_affichage_test
