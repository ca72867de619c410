// Older publications: the version meta, the folder set aside, the
// conversion that deletes only what the publication wrote.
#include "web/RepertoirePublication.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/resources/SupParametres.h"
#include "netlib/NetHooks.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "web/DossierPublication.h"

namespace repertoire_publication_test {

namespace fs = std::filesystem;

void Ecrire(const fs::path& chemin, const std::string& texte) {
  fs::create_directories(chemin.parent_path());
  std::ofstream(chemin, std::ios::binary) << texte;
}

TEST(RepertoirePublication, VersionMetaRead) {
  testsupport::TempDir d;
  std::string version;
  // A page that is not there gives false, while a page without a version gives true and an empty
  // text, as the cases below show. A caller must look at both.
  EXPECT_FALSE(LireVersionPages(d.File("index.htm"), version));
  // The third case has a second meta on the same line: the value must end at its own closing
  // quote. The last one has the name but no content, which reads as no version.
  const struct {
    const char* page;
    const char* version;
  } cas[] = {
      {"<meta name=\"versionzv\" content=\"6.0.7.2\" />", "6.0.7.2"},
      {"<html>no meta</html>", ""},
      {"<meta name=\"versionzv\" content=\"5.1\" /><meta name=\"x\" content=\"y\" />", "5.1"},
      {"<meta name=\"versionzv\">", ""},
  };
  for (const auto& c : cas) {
    Ecrire(d.File("index.htm"), c.page);
    ASSERT_TRUE(LireVersionPages(d.File("index.htm"), version)) << c.page;
    EXPECT_EQ(version, c.version) << c.page;
  }
}

TEST(RepertoirePublication, PagesWithoutVersionSetAsideOrTheRunStops) {
  testsupport::TempDir d;
  const std::string racine = d.Path() + "/site";
  Ecrire(racine + "/index.htm", "<html>old</html>");
  // Writing one file is enough to make the "_ancien" folder exist, and the folder's existence is
  // what blocks the move.
  Ecrire(racine + "_ancien/x", "");
  // An "_ancien" folder exists: the publication stops, nothing moves.
  EXPECT_FALSE(TraiterPagesObsoletes(true, racine + "/index.htm"));
  EXPECT_TRUE(fs::exists(racine + "/index.htm"));
  fs::remove_all(racine + "_ancien");
  EXPECT_TRUE(TraiterPagesObsoletes(true, racine + "/index.htm"));
  // The whole folder is renamed, so the old page is found under the new name and the old path is
  // gone, rather than left empty.
  EXPECT_TRUE(fs::exists(racine + "_ancien/index.htm"));
  EXPECT_FALSE(fs::exists(racine));
  // A page of this version is left alone.
  Ecrire(racine + "/index.htm", "<meta name=\"versionzv\" content=\"6.0.7.2\" />");
  // The "_ancien" folder made by the previous step is still there, yet the answer is true: it
  // matters only when a page has to be set aside.
  EXPECT_TRUE(TraiterPagesObsoletes(true, racine + "/index.htm"));
  EXPECT_TRUE(fs::exists(racine + "/index.htm"));
}

class ConversionAnciennesPages : public ::testing::Test {
 protected:
  // A test may call this several times: the folder belongs to the fixture, so each call writes
  // back the files that the previous round deleted. The list of regenerated kinds is not emptied.
  void Preparer(const std::string& page) {
    racine_ = d_.Path();
    Ecrire(racine_ + "/index.htm", page);
    Ecrire(racine_ + "/enseignants.htm", "ours");
    Ecrire(racine_ + "/notes.htm", "the user's");
    Ecrire(racine_ + "/enseignants/E0000000012S0000000000003.png", "png");
    Ecrire(racine_ + "/enseignants/E0000000012S0000000000003.xml", "<Document/>");
    Ecrire(racine_ + "/enseignants/E0000000012S0000000000001.htm", "old page");
    Ecrire(racine_ + "/enseignants/photo.png", "the user's");
    // The regeneration is only recorded, so the files seen afterwards are those the conversion
    // itself kept or deleted.
    hooks_.Replace(ServicesEcransPublication.RegenererGenre,
                   [this](Byte genre, const std::string&) { regeneres_.push_back(genre); });
  }
  testsupport::TempDir d_;
  testsupport::HookGuard hooks_;
  std::string racine_;
  std::vector<Byte> regeneres_;
};

TEST_F(ConversionAnciennesPages, NoVersionDeletesOnlyOurFiles) {
  // A version that is not a number, "beta", is treated like a missing one.
  for (const char* page : {"<html>no meta</html>", "<meta name=\"versionzv\" content=\"beta\" />"}) {
    Preparer(page);
    EXPECT_TRUE(MettreAJourAnciennesPublications(racine_ + "/index.htm")) << page;
    EXPECT_FALSE(fs::exists(racine_ + "/index.htm"));
    EXPECT_FALSE(fs::exists(racine_ + "/enseignants.htm"));
    // A file is recognised by its name: notes.htm is no page of the site and photo.png is no stem,
    // so both stay, while the page and stem files beside them go.
    EXPECT_TRUE(fs::exists(racine_ + "/notes.htm"));
    EXPECT_FALSE(fs::exists(racine_ + "/enseignants/E0000000012S0000000000003.png"));
    EXPECT_FALSE(fs::exists(racine_ + "/enseignants/E0000000012S0000000000003.xml"));
    EXPECT_TRUE(fs::exists(racine_ + "/enseignants/photo.png"));
    EXPECT_TRUE(regeneres_.empty());
  }
}

TEST_F(ConversionAnciennesPages, OlderVersionRepublishesEachKind) {
  Preparer("<meta name=\"versionzv\" content=\"5.4.0.1\" />");
  EXPECT_TRUE(MettreAJourAnciennesPublications(racine_ + "/index.htm"));
  // With an older version the conversion keeps the descriptor and deletes the stem's old .htm
  // page, unlike the case without a version, which deletes the stem's image and descriptor as
  // well.
  EXPECT_FALSE(fs::exists(racine_ + "/enseignants/E0000000012S0000000000001.htm"));
  EXPECT_TRUE(fs::exists(racine_ + "/enseignants/E0000000012S0000000000003.xml"));
  EXPECT_TRUE(fs::exists(racine_ + "/notes.htm"));
  // Kind 0 appears once, the teachers' folder being the one folder prepared.
  EXPECT_EQ(regeneres_, std::vector<Byte>{0});
}

TEST_F(ConversionAnciennesPages, CurrentVersionOrRefusalChangesNothing) {
  Preparer("<meta name=\"versionzv\" content=\"6.0.7.2\" />");
  EXPECT_FALSE(MettreAJourAnciennesPublications(racine_ + "/index.htm"));
  EXPECT_TRUE(fs::exists(racine_ + "/index.htm"));
  Preparer("<html>no meta</html>");
  testsupport::HookGuard non(AfficherMessageHook,
                             [](Integer, const std::string&, const std::string&, Integer) { return ID_Non; });
  // The result is true although the user refused, so it does not tell whether files were deleted;
  // the two checks after it do.
  EXPECT_TRUE(MettreAJourAnciennesPublications(racine_ + "/index.htm"));
  EXPECT_TRUE(fs::exists(racine_ + "/index.htm"));
  EXPECT_TRUE(fs::exists(racine_ + "/enseignants/E0000000012S0000000000003.png"));
}

// A folder that cannot be made: the destination dialog opens, and the
// folder given there serves the run at once; nothing given, the run stops.
TEST(RepertoirePublication, TheFolderGivenInTheDialogServesAtOnce) {
  testsupport::TempDir d;
  // The parameters are global and outlive this test, so whether they existed is noted here for the
  // clean-up at the end.
  const bool avaitParametres = ParametresBase() != nullptr;
  NouveauxParametresBase(45000);
  // An empty folder gives "/index.htm" as the root path, which is the value still expected after
  // the first, refused run.
  ParametresBase()->RepertoireWeb = {"", "index.htm"};
  Integer messages = 0;
  testsupport::HookGuard ok(AfficherMessageHook, [&](Integer, const std::string&, const std::string&, Integer) {
    ++messages;
    return ID_OK;
  });
  std::string donne;
  // The fake dialog reads "donne" by reference when it opens, so filling that variable later turns
  // the same hook from a cancelled dialog into an accepted one.
  testsupport::HookGuard dialogue(ServicesEcransPublication.OuvrirRepertoireDestination, [&] {
    // The folder is stored with a closing slash, and the path expected below still has a single
    // one before the file name.
    if (!donne.empty()) ParametresBase()->RepertoireWeb.Repertoire = donne + "/";
  });
  std::string racine = FichierRacinePublication();
  EXPECT_FALSE(VerifierRepertoirePublication(false, racine));
  EXPECT_EQ(messages, 2);  // the folder missing, then the run given up
  EXPECT_EQ(racine, "/index.htm");

  donne = d.Path() + "/pages";
  fs::create_directories(donne);
  messages = 0;
  // The path is passed by reference and replaced during the call, so the caller goes on with the
  // new folder without asking for it again. The folder was created just before, since it must
  // exist to be accepted.
  EXPECT_TRUE(VerifierRepertoirePublication(false, racine));
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(racine, donne + "/index.htm");
  // If parameters existed, fresh ones are left in place, not the earlier values; if there were
  // none, they are freed so that the next test finds none.
  if (avaitParametres) NouveauxParametresBase(45000);
  else LibererParametresBase();
}

}  // namespace repertoire_publication_test

namespace repertoire_publication_test {

TEST(DeplacementRacine, SameFolderRenamesOtherFolderCopiesOnceAsked) {
  testsupport::TempDir d;
  const std::string ancien = d.Path() + "/site";
  Ecrire(ancien + "/index.htm", "root");
  Ecrire(ancien + "/_bandeau.js", "js");
  Ecrire(ancien + "/_style.css", "css");
  // The capital letter is deliberate: this page must be copied as the teachers' page whatever the
  // case of its name.
  Ecrire(ancien + "/Enseignants.htm", "kind page");
  Ecrire(ancien + "/notes.txt", "the user's");
  Ecrire(ancien + "/enseignants/E0000000012S0000000000001.png", "png");
  Ecrire(ancien + "/enseignants/E0000000012S0000000000001.xml", "xml");
  Ecrire(ancien + "/enseignants/lisezmoi.txt", "the user's");
  Ecrire(ancien + "/photos/a.png", "the user's");

  // In the same folder just the root file changes its name, and the other files need no move
  // because they stay beside it.
  EXPECT_EQ(DeplacerFichierRacine(ancien + "/index.htm", ancien + "/accueil.htm"), TChangementRacine::Renomme);
  EXPECT_TRUE(fs::exists(ancien + "/accueil.htm"));
  EXPECT_FALSE(fs::exists(ancien + "/index.htm"));

  const std::string nouveau = d.Path() + "/ailleurs";
  Integer questions = 0;
  testsupport::HookGuard oui(AfficherMessageHook, [&](Integer, const std::string&, const std::string&, Integer) {
    ++questions;
    return ID_Oui;
  });
  // The root file changes both folder and name here, from accueil.htm to index.htm, and the
  // destination folder does not exist beforehand.
  EXPECT_EQ(DeplacerFichierRacine(ancien + "/accueil.htm", nouveau + "/index.htm"), TChangementRacine::Copie);
  EXPECT_EQ(questions, 1);
  for (const char* f : {"/index.htm", "/_bandeau.js", "/_style.css", "/Enseignants.htm",
                        "/enseignants/E0000000012S0000000000001.png", "/enseignants/E0000000012S0000000000001.xml"})
    EXPECT_TRUE(fs::exists(nouveau + f)) << f;
  // The user's files are left behind both at the root and inside a kind's folder, and a folder
  // that is no kind is not created at all.
  for (const char* f : {"/notes.txt", "/enseignants/lisezmoi.txt", "/photos"})
    EXPECT_FALSE(fs::exists(nouveau + f)) << f;
  // A folder that holds a site already gets nothing, and nobody is asked.
  questions = 0;
  // The name differs from the index.htm already there, so what blocks the copy is the site found
  // in the folder and not a clash of file names.
  EXPECT_EQ(DeplacerFichierRacine(ancien + "/accueil.htm", nouveau + "/autre.htm"), TChangementRacine::Aucun);
  EXPECT_EQ(questions, 0);
  EXPECT_FALSE(fs::exists(nouveau + "/autre.htm"));
}

}  // namespace repertoire_publication_test
