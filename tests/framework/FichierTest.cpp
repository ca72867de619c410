// Files: existence, removal (a link itself, never its target), the
// "_ancien" name and copies.
#include "framework/Fichier.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "platform/SysUtils.h"
#include "support/TestSupport.h"

namespace {

// The tests work on tiny files in a temporary folder and check both the boolean answer of an
// operation and what it left on disk. After an expected failure, GetLastError is read straight
// away, before another file call can change it.
void Ecrire(const std::string& f, const std::string& texte) { std::ofstream(f, std::ios::binary) << texte; }

std::string Lire(const std::string& f) {
  auto o = testsupport::ReadFileBytes(f);
  return std::string(o.begin(), o.end());
}

TEST(FichierTest, NomAncien) {
  // The suffix goes before the last dot of the file name, so "Lycee.old.SMP" gives
  // "Lycee.old_ancien.SMP". A dot in a folder name does not count: "/b.c/Lycee" has no extension
  // and takes the suffix at its end.
  struct {
    std::string nom, attendu;
  } cas[] = {{"/bases/Lycee.SMP", "/bases/Lycee_ancien.SMP"},
             {"/bases/Lycee", "/bases/Lycee_ancien"},
             {"rel/Lycee.old.SMP", "rel/Lycee.old_ancien.SMP"},
             {"/b.c/Lycee", "/b.c/Lycee_ancien"}};
  for (const auto& c : cas) {
    // NomAncien rewrites its argument in place, hence the copy.
    std::string n = c.nom;
    TFile::NomAncien(n);
    EXPECT_EQ(n, c.attendu);
  }
  std::string nu = "Lycee.SMP";  // a bare name is made absolute
  TFile::NomAncien(nu);
  char* courant = get_current_dir_name();
  EXPECT_EQ(nu, IncludeTrailingPathDelimiter(courant) + "Lycee_ancien.SMP");
  // get_current_dir_name allocates its result with malloc, so the caller frees it.
  std::free(courant);
}

TEST(FichierTest, CopyOverwritesOnlyWhenAsked) {
  testsupport::TempDir d;
  Ecrire(d.File("a"), "un");
  Ecrire(d.File("b"), "deux");
  EXPECT_FALSE(TFile::Copier(d.File("a"), d.File("b"), 0));
  EXPECT_EQ(GetLastError(), EEXIST);
  EXPECT_EQ(Lire(d.File("b")), "deux");
  EXPECT_TRUE(TFile::Copier(d.File("a"), d.File("b"), 1));
  EXPECT_EQ(Lire(d.File("b")), "un");
  // Even with overwriting allowed, a missing source fails and leaves no empty target behind.
  EXPECT_FALSE(TFile::Copier(d.File("absent"), d.File("c"), 1));
  EXPECT_FALSE(TFile::Existe(d.File("c")));
}

TEST(FichierTest, RemovingALinkLeavesItsTarget) {
  testsupport::TempDir d;
  Ecrire(d.File("cible"), "x");
  ASSERT_EQ(symlink(d.File("cible").c_str(), d.File("lien").c_str()), 0);
  EXPECT_TRUE(TFile::Existe(d.File("lien")));
  EXPECT_TRUE(TFile::Supprimer(d.File("lien")));
  EXPECT_TRUE(TFile::Existe(d.File("cible")));
  // The second removal fails with ENOENT, which proves that the link itself went the first time.
  EXPECT_FALSE(TFile::Supprimer(d.File("lien")));
  EXPECT_EQ(GetLastError(), ENOENT);
  EXPECT_FALSE(TFile::Existe(d.Path()));  // a folder is not a file
}

}  // namespace
