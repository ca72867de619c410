// Folders: creation, emptying and deletion; links are removed, never
// followed; failures become error results naming the entry.
#include "framework/Dossier.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <unistd.h>

#include "framework/Fichier.h"
#include "platform/SysUtils.h"
#include "support/TestSupport.h"

namespace {

// The stream is a temporary, so the file is flushed and closed by the end of the statement and
// exists before the next call of the test.
void Ecrire(const std::string& f) { std::ofstream(f) << "x"; }

TEST(DossierTest, Creer) {
  testsupport::TempDir d;
  EXPECT_FALSE(TDirectory::Creer(""));
  EXPECT_TRUE(TDirectory::Creer(d.File("a/b/c")));
  EXPECT_TRUE(TDirectory::Existe(d.File("a/b/c")));
  Ecrire(d.File("f"));
  // A plain file stands where a parent folder is needed, so creation has to answer false.
  EXPECT_FALSE(TDirectory::Creer(d.File("f/g")));
}

TEST(DossierTest, RecursiveDeletionNeverLeavesTheFolder) {
  testsupport::TempDir d;
  ASSERT_TRUE(TDirectory::Creer(d.File("dehors")));
  Ecrire(d.File("dehors/precieux"));
  ASSERT_TRUE(TDirectory::Creer(d.File("cible/sous")));
  Ecrire(d.File("cible/sous/f"));
  Ecrire(d.File("cible/.cache"));
  // Three links lead outside: to a folder from the top level, to the same folder from a subfolder,
  // and to a file. A walk that followed any of them could delete "precieux", whose survival is
  // checked at the end.
  ASSERT_EQ(symlink(d.File("dehors").c_str(), d.File("cible/lien").c_str()), 0);
  ASSERT_EQ(symlink(d.File("dehors").c_str(), d.File("cible/sous/lien2").c_str()), 0);
  ASSERT_EQ(symlink(d.File("dehors/precieux").c_str(), d.File("cible/lienfichier").c_str()), 0);
  // Supprimer answers nullptr for success and an error object otherwise. Garder holds that object
  // in a smart pointer for the rest of the test.
  auto e = Garder(TDirectory::Supprimer(d.File("cible"), true));
  EXPECT_EQ(e, nullptr) << MessageDe(e.get());
  EXPECT_FALSE(TDirectory::Existe(d.File("cible")));
  EXPECT_TRUE(TFile::Existe(d.File("dehors/precieux")));
}

TEST(DossierTest, ALinkNamedAsTheFolderIsNotEntered) {
  testsupport::TempDir d;
  ASSERT_TRUE(TDirectory::Creer(d.File("dehors")));
  Ecrire(d.File("dehors/precieux"));
  ASSERT_EQ(symlink(d.File("dehors").c_str(), d.File("lien").c_str()), 0);
  // Emptying a link reports no error, yet does nothing to the target; the deletion that follows
  // does report one.
  EXPECT_EQ(TDirectory::ViderDossier(d.File("lien")), nullptr);
  auto e = Garder(TDirectory::Supprimer(d.File("lien"), true));
  EXPECT_NE(e, nullptr);  // a link is not a folder to remove
  EXPECT_TRUE(TFile::Existe(d.File("dehors/precieux")));
}

TEST(DossierTest, NonRecursiveDeletionOfAFullFolderFails) {
  testsupport::TempDir d;
  ASSERT_TRUE(TDirectory::Creer(d.File("plein")));
  Ecrire(d.File("plein/f"));
  // The path is passed with a trailing slash, while the expected message names the folder without
  // it.
  auto e = Garder(TDirectory::Supprimer(d.File("plein/"), false));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Message(), "Impossible de supprimer le dossier \"" + d.File("plein") + "\" : " +
                              SysErrorMessage(ENOTEMPTY) + ".");
  EXPECT_EQ(e->NombreFils(), 0);
  EXPECT_TRUE(TFile::Existe(d.File("plein/f")));
}

// A file that cannot be removed (the original's read-only file): the
// system's removal is made to refuse it.
int RefuserProtege(int dossier, const char* nom, int options) {
  // The name arrives relative to the open folder descriptor, as unlinkat takes it, so it is
  // compared as a bare name without a path.
  if (std::strcmp(nom, "protege.txt") == 0) {
    // errno has to be set along with the -1, because the expected message carries the system text
    // for EACCES.
    errno = EACCES;
    return -1;
  }
  return ::unlinkat(dossier, nom, options);
}

TEST(DossierTest, UndeletableFileStopsTheWalkAndTheFolderErrorIsAttached) {
  testsupport::TempDir d;
  ASSERT_TRUE(TDirectory::Creer(d.File("base")));
  Ecrire(d.File("base/protege.txt"));
  // The mode alone would not prevent deletion, which on POSIX depends on the rights of the
  // containing folder; the replaced removal function does the refusing.
  chmod(d.File("base/protege.txt").c_str(), 0444);
  TRetirerEntree ancien = RetirerEntreeSysteme;
  RetirerEntreeSysteme = &RefuserProtege;
  auto e = Garder(TDirectory::Supprimer(d.File("base"), true));
  // The function pointer is global. It is put back before the first ASSERT, which leaves the test
  // on failure and would otherwise keep the refusal in place for later tests.
  RetirerEntreeSysteme = ancien;
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Message(), "Impossible de supprimer le fichier \"" + d.File("base") +
                              "/protege.txt\" (ATTR=21) : " + SysErrorMessage(EACCES) + ".");
  // The file error is the main one. Removal of the folder is still attempted, fails because the
  // file remains, and its error is attached as the single child.
  ASSERT_EQ(e->NombreFils(), 1);
  EXPECT_EQ(e->FilsNumero(0)->Message(),
            "Impossible de supprimer le dossier \"" + d.File("base") + "\" : " + SysErrorMessage(ENOTEMPTY) + ".");
  EXPECT_TRUE(TDirectory::Existe(d.File("base")));
}

TEST(DossierTest, EmptyingAMissingFolderAnswersNil) {
  testsupport::TempDir d;
  EXPECT_EQ(TDirectory::ViderDossier(d.File("absent")), nullptr);
  ASSERT_TRUE(TDirectory::Creer(d.File("v/w")));
  Ecrire(d.File("v/x"));
  EXPECT_EQ(TDirectory::ViderDossier(d.File("v")), nullptr);
  // Emptying removes the contents, subfolders included, but keeps the folder itself.
  EXPECT_TRUE(TDirectory::Existe(d.File("v")));
  EXPECT_FALSE(TDirectory::Existe(d.File("v/w")));
}

}  // namespace
