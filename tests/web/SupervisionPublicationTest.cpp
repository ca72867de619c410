// The supervision's rows, filters, regeneration of overlapping periods and
// deletion, over seeded descriptors; the print engine's regeneration is a
// recording fake.
#include "web/SupervisionPublication.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/AtomicFile.h"
#include "support/EcrituresTuees.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "web/Descripteurs.h"
#include "web/OutilsPublication.h"
#include "web/ProducteurPages.h"
#include "web/RepertoirePublication.h"

namespace supervision_publication_test {

namespace fs = std::filesystem;

// One regeneration asked of the print engine. The resource is kept as its number, 3 for DUPONT,
// and not as the identifier 12 of its stems.
struct TAppel {
  Byte Genre;
  Cardinal Ressource;
  TypeDomaineHebdomadaire Semaines;
};

class SupervisionPublication : public ::testing::Test {
 protected:
  void SetUp() override {
    // The function reads the changed weeks from the fixture each time it is called, so a test can
    // set them after the set-up, as long as it does so before the rows are loaded.
    hooks_.Replace(ServicesPublication.RessourceParIdentifiant,
                   [this](Cardinal id) -> std::optional<TRessourcePubliee> {
                     switch (id) {
                       case 12: return TRessourcePubliee{3, 0, "DUPONT", modifiees12_};
                       case 7: return TRessourcePubliee{9, 0, "MARTIN", {}};
                       case 40: return TRessourcePubliee{50, 5, "Salle 101", {}};
                       default: return std::nullopt;
                     }
                   });
    hooks_.Replace(ServicesPublication.PremiereDate, [] { return EncodeDate(2026, 8, 31); });
    hooks_.Replace(ServicesPublication.LibellePeriode, [](const TypeDomaineHebdomadaire&) { return std::string("p"); });
    hooks_.Replace(ServicesEcransPublication.RegenererPublication,
                   [this](Byte genre, Cardinal ressource, const std::string& descripteur, const TypeEnsembleMois&,
                          const TypeDomaineHebdomadaire& semaines) {
                     // The descriptor must still be readable with its grids when the engine is
                     // called; deleting or emptying it first would fail here.
                     EXPECT_FALSE(LireGrilles(descripteur).empty());
                     appels_.push_back({genre, ressource, semaines});
                     // Success is reported without writing anything, so the rows and files on disk
                     // stay as they were published.
                     return true;
                   });
    hooks_.Replace(ServicesEcransPublication.OuvrirPage, [this](const std::string& f) {
      ouvert_ = f;
      return ouvrir_;
    });
    racine_ = dossier_.Path();
    // A page of this version: no conversion before regenerating.
    std::ofstream(racine_ + "/index.htm") << "<meta name=\"versionzv\" content=\"6.0.7.2\" />";
  }

  // One grid covers the whole range, so the image and the descriptor share a stem: weeks 1 to 2
  // give code 3 for both.
  void Publier(Byte genre, Cardinal id, Integer a, Integer b) {
    const TypeDomaineHebdomadaire s = TypeDomaineHebdomadaire::Intervalle(a, b);
    const std::string radical = RadicalFichier(genre, id, 'S', CodeSemaines(s));
    const fs::path dossier = fs::path(racine_) / DossierDeGenre(genre);
    fs::create_directories(dossier);
    std::ofstream(dossier / (radical + ".png")) << "png";
    std::ofstream(dossier / (radical + ".xml")) << EcrireInfos({}, {{radical, "", 0, {}}});
  }

  // Finds a row by its resource number and the week its period starts with: the week must be in
  // the row and the week before it must not. Searching by content spares the tests from relying on
  // the order of the rows; -1 means there is none.
  Integer Ligne(const TSupervisionPublication& s, Cardinal ressource, Integer premiereSemaine) {
    for (std::size_t i = 0; i < s.Lignes().size(); ++i)
      if (s.Lignes()[i].Ressource == ressource && s.Lignes()[i].Semaines.Contient(premiereSemaine) &&
          !s.Lignes()[i].Semaines.Contient(premiereSemaine - 1))
        return Integer(i);
    return -1;
  }

  testsupport::HookGuard hooks_;
  testsupport::TempDir dossier_;
  std::string racine_;
  TypeDomaineHebdomadaire modifiees12_;
  std::vector<TAppel> appels_;
  std::string ouvert_;
  bool ouvrir_ = true;  // what the desktop's opener answers
};

TEST_F(SupervisionPublication, AChangedResourceListsItsPageOutOfDate) {
  Publier(0, 12, 1, 2);
  Publier(0, 12, 10, 10);
  Publier(0, 7, 1, 1);
  modifiees12_.Inclure(2);
  TSupervisionPublication s(racine_ + "/index.htm", true);
  s.ChoisirGenre(0);
  // Changed week 2 touches weeks 1 to 2 of resource 12, but neither its week 10 nor the page of
  // the other teacher: one page out of date, two up to date.
  EXPECT_EQ(s.NombreModifies(), 1);
  EXPECT_EQ(s.NombreAJour(), 2);
  EXPECT_EQ(s.Resume()[0], 1);
  EXPECT_TRUE(s.ToutRegenererActif());
  // The first argument is the filter for changed pages and the second the one for pages up to
  // date.
  s.ChoisirFiltres(true, false);
  ASSERT_EQ(s.Lignes().size(), 1u);
  EXPECT_TRUE(s.Lignes()[0].AMettreAJour);
  // Turning the last filter off brings the other one back.
  s.ChoisirFiltres(false, false);
  EXPECT_TRUE(s.FiltreAJour());
  EXPECT_FALSE(s.FiltreModifies());
  EXPECT_EQ(s.Lignes().size(), 2u);
  // Without change tracking every descriptor is listed.
  TSupervisionPublication sansSuivi(racine_ + "/index.htm", false);
  sansSuivi.ChoisirGenre(0);
  sansSuivi.ChoisirFiltres(true, false);
  // The same filters that left one row above are ignored here, and all three pages are listed.
  EXPECT_EQ(sansSuivi.Lignes().size(), 3u);

  // The filter now shows the pages up to date, yet the changed one is regenerated: this command
  // goes by the state of the pages and not by the rows on view.
  EXPECT_EQ(s.ToutRegenerer(), 1);
  ASSERT_EQ(appels_.size(), 1u);
  EXPECT_EQ(appels_[0].Ressource, 3u);
  // The whole period of the page is asked for, weeks 1 and 2, not just the changed week.
  EXPECT_EQ(appels_[0].Semaines, TypeDomaineHebdomadaire::Intervalle(1, 2));
}

// The screen's view: the filters and the summary shown with change
// tracking only, ticked as the supervision's filters (one always on), the
// filters' counts and the summary in their captions, the buttons enabled by
// what there is to regenerate, to view and the rows chosen.
TEST_F(SupervisionPublication, ScreenViewFollowsTheSupervision) {
  Publier(0, 12, 1, 2);
  Publier(0, 12, 10, 10);
  Publier(0, 7, 1, 1);
  modifiees12_.Inclure(2);
  // The third case asks for both filters off on a fresh supervision, and the one for pages up to
  // date comes back on. The last case has no tracking: its boxes are hidden but still hold the
  // filters asked for.
  const struct {
    bool suivi, modifies, aJour;
    Integer choisies;
    bool cocheModifies, cocheAJour, regenerer;
    const char* resume;
  } cas[] = {
      {true, true, true, 0, true, true, true, "1"},      {true, true, false, 1, true, false, true, "1"},
      {true, false, false, 2, false, true, true, "1"},   {true, false, true, 0, false, true, true, "1"},
      {false, true, false, 1, true, false, true, "1"},
  };
  for (const auto& c : cas) {
    TSupervisionPublication s(racine_ + "/index.htm", c.suivi);
    s.ChoisirGenre(0);
    s.ChoisirFiltres(c.modifies, c.aJour);
    TVueSupervisionPublication v;
    AfficherSupervisionPublication(s, c.choisies, v);
    // The three flags are joined into a short tag, such as "110", that names the failing case.
    SCOPED_TRACE(std::to_string(c.suivi) + std::to_string(c.modifies) + std::to_string(c.aJour));
    for (const TEtatControle* k : {&v.Panel1, &v.CheckBoxModifies, &v.CheckBoxAjour})
      EXPECT_EQ(bool(k->Visible), c.suivi);
    EXPECT_EQ(bool(v.CheckBoxModifies.Coche), c.cocheModifies);
    EXPECT_EQ(bool(v.CheckBoxAjour.Coche), c.cocheAJour);
    // The counts in the captions are the same in all the cases: they cover the whole kind and do
    // not follow the filters.
    EXPECT_EQ(v.CheckBoxModifies.Legende, TraduireCle("EcrWebModifies") + " (1)");
    EXPECT_EQ(v.CheckBoxAjour.Legende, TraduireCle("EcrWebAJour") + " (2)");
    EXPECT_EQ(v.LabelEnseigantModifies.Legende, c.resume);
    EXPECT_EQ(v.LabelClasseModifies.Legende, "0");
    EXPECT_EQ(bool(v.BtnButtonToutRegenerer.Actif), c.regenerer);
    EXPECT_TRUE(v.BtnVisualiser.Actif);
    // These two buttons depend on the number of rows chosen alone, which the view receives as an
    // argument because the supervision does not hold the selection.
    EXPECT_EQ(bool(v.BtnGenererSelection.Actif), c.choisies > 0);
    EXPECT_EQ(bool(v.BtnSupprimerSelection.Actif), c.choisies > 0);
  }
  // A kind without pages: nothing to view.
  TSupervisionPublication salles(racine_ + "/index.htm", true);
  salles.ChoisirGenre(5);
  TVueSupervisionPublication v;
  AfficherSupervisionPublication(salles, 0, v);
  EXPECT_FALSE(v.BtnVisualiser.Actif);
}

TEST_F(SupervisionPublication, OverlappingPeriodsRegenerateTogether) {
  Publier(0, 12, 1, 2);
  Publier(0, 12, 2, 3);
  // This period shares no week with 1 to 2; it is reached through 2 to 3, which overlaps both. The
  // group must therefore grow until nothing more joins it, not stop at the direct neighbours of
  // the chosen row.
  Publier(0, 12, 3, 5);
  Publier(0, 12, 20, 21);  // disjoint
  Publier(0, 7, 1, 5);     // another resource
  TSupervisionPublication s(racine_ + "/index.htm", true);
  s.ChoisirGenre(0);
  ASSERT_EQ(s.Lignes().size(), 5u);
  const Integer choisie = Ligne(s, 3, 1);
  // A row not found would be -1 and must not be passed on as a selection.
  ASSERT_GE(choisie, 0);
  EXPECT_EQ(s.RegenererSelection({choisie}), 3);
  ASSERT_EQ(appels_.size(), 3u);
  TypeDomaineHebdomadaire tout;
  for (const TAppel& a : appels_) {
    EXPECT_EQ(a.Ressource, 3u);
    tout += a.Semaines;
  }
  // Three calls whose union is exactly weeks 1 to 5 show that each linked period was asked for and
  // that weeks 20 and 21 were not.
  EXPECT_EQ(tout, TypeDomaineHebdomadaire::Intervalle(1, 5));
}

TEST_F(SupervisionPublication, DeletingTheLastDescriptorDisablesViewing) {
  Publier(5, 40, 3, 4);
  TSupervisionPublication s(racine_ + "/index.htm", true);
  s.ChoisirGenre(5);
  ASSERT_TRUE(s.VisualiserActif());
  // The kind's page has to exist on disk, since viewing looks for it before calling the opener.
  std::ofstream(racine_ + "/salles.htm") << "<html></html>";
  s.Visualiser();
  EXPECT_EQ(ouvert_, racine_ + "/salles.htm");
  s.SupprimerSelection({0});
  EXPECT_FALSE(s.VisualiserActif());
  EXPECT_TRUE(s.Lignes().empty());
  // Both the image and the descriptor are gone, but the kind's folder itself remains.
  EXPECT_TRUE(fs::is_empty(fs::path(racine_) / "salles"));
  EXPECT_TRUE(fs::exists(fs::path(racine_) / "_grille.js"));  // the site written again
}

// The kind's page opened is the one the site has, whatever the root file's
// extension; a page missing, or one the desktop's opener refuses, is said.
TEST_F(SupervisionPublication, ViewingOpensThePageTheSiteHas) {
  const struct {
    const char* racine;        // the root file
    const char* page;          // the kind's page written, none when empty
    bool ouvrir;               // the opener's answer
    const char* ouverte;       // the page handed to the opener, none when empty
    bool message;              // the user told something
  } cas[] = {
      {"index.html", "enseignants.htm", true, "enseignants.htm", false},
      {"index.html", "enseignants.html", true, "enseignants.html", false},
      {"index.htm", "enseignants.htm", true, "enseignants.htm", false},
      {"index.html", "", true, "", true},
      {"index.htm", "enseignants.htm", false, "enseignants.htm", true},
  };
  std::vector<std::string> messages;
  // The messages are read in French here, because the text checked below contains the path that is
  // put into the translated sentence.
  hooks_.Replace(TexteDeCleHook, testsupport::TexteFrancais);
  hooks_.Replace(AfficherMessageHook, [&](Integer, const std::string& texte, const std::string&, Integer) {
    messages.push_back(texte);
    return ID_OK;
  });
  // A folder whose name holds an accent: the file system's name to the
  // opener, the text in the message.
  const std::string dossier = racine_ + "/publi\xC3\xA9";
  Publier(0, 12, 1, 2);
  // The published folder is moved aside under a name that is no kind, to serve as the model copied
  // into a new site for each case.
  fs::rename(fs::path(racine_) / "enseignants", fs::path(racine_) / "ens");
  for (const auto& k : cas) {
    SCOPED_TRACE(std::string(k.racine) + " " + k.page);
    // Each case starts from an empty site, otherwise a page written by an earlier case would be
    // found by the one expecting none.
    fs::remove_all(dossier);
    fs::create_directories(fs::path(dossier) / "enseignants");
    fs::copy(fs::path(racine_) / "ens", fs::path(dossier) / "enseignants");
    std::ofstream(dossier + "/" + k.racine) << "<meta name=\"versionzv\" content=\"6.0.7.2\" />";
    if (*k.page) std::ofstream(dossier + "/" + k.page) << "<html></html>";
    ouvrir_ = k.ouvrir;
    ouvert_.clear();
    messages.clear();
    TSupervisionPublication s(dossier + "/" + k.racine, true);
    s.ChoisirGenre(0);
    ASSERT_TRUE(s.VisualiserActif());
    s.Visualiser();
    // When the page is missing the opener must not be called at all, so the recorded path stays
    // empty.
    EXPECT_EQ(ouvert_, *k.ouverte ? dossier + "/" + k.ouverte : std::string());
    ASSERT_EQ(messages.size(), k.message ? 1u : 0u);
    if (k.message) {
      // The message names the .htm page even when the root file ends in .html, as in the case
      // where no page exists.
      EXPECT_NE(messages[0].find("publi\xE9/enseignants.htm"), std::string::npos) << messages[0];
    }
  }
}

std::string Lire(const fs::path& chemin) {
  std::ifstream entree(chemin, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
}

// A deletion killed before each step of its writes (the site's pages
// written again without the rows deleted, then their files deleted): the
// site shows no image that is missing; to its end, the rows' files are gone
// and the site no longer names them.
TEST_F(SupervisionPublication, DeletedRowsLeaveTheSiteBeforeTheirImages) {
  Publier(0, 12, 1, 2);
  Publier(0, 7, 1, 1);
  ProduirePages(0, racine_ + "/index.htm");
  const std::string radical = RadicalFichier(0, 12, 'S', CodeSemaines(TypeDomaineHebdomadaire::Intervalle(1, 2)));
  ASSERT_NE(Lire(fs::path(racine_) / "_grille.js").find(radical), std::string::npos);
  // The whole site is kept in memory, relative path to bytes, so that each interrupted run starts
  // from the same state.
  std::map<std::string, std::string> avant;
  for (const auto& e : fs::recursive_directory_iterator(racine_))
    if (e.is_regular_file()) avant[fs::relative(e.path(), racine_).string()] = Lire(e.path());
  // The supervision is built again in each run, because its rows are read from the files as they
  // are at that moment.
  const auto supprimer = [this] {
    TSupervisionPublication s(racine_ + "/index.htm", true);
    s.ChoisirGenre(0);
    s.SupprimerSelection({Ligne(s, 3, 1)});
  };
  // Lists the stems named by the site's data files whose image is not on disk; an empty list means
  // that no visitor meets a missing image.
  const auto sansImage = [this] {
    std::vector<std::string> manquantes;
    for (const char* donnees : {"_grille.js", "_periode.js"}) {
      const std::string texte = Lire(fs::path(racine_) / donnees);
      // Searching from the opening quote passes over the image addresses, where the stem follows a
      // slash; the same stem also stands alone in quotes.
      for (std::size_t p = texte.find("\"E0"); p != std::string::npos; p = texte.find("\"E0", p + 1)) {
        const std::string stem = texte.substr(p + 1, 25);
        // A resource's key is 11 characters long, so the 25 taken from it run past its closing
        // quote and form no valid stem. A valid one fills positions p+1 to p+25, which puts its
        // closing quote at p+26.
        if (!RadicalValide(stem) || texte.compare(p + 26, 1, "\"") != 0) continue;  // a resource's key
        if (!fs::exists(fs::path(racine_) / "enseignants" / (stem + ".png"))) manquantes.push_back(donnees + (": " + stem));
      }
    }
    return manquantes;
  };
  // Counting the steps runs the deletion to its end, so the checks that follow describe the
  // finished state.
  const int etapes = testsupport::EtapesDEcriture(supprimer);
  // A count this large shows that the writes are really being counted; with none, the loop below
  // would pass without testing anything.
  ASSERT_GT(etapes, 10);
  EXPECT_FALSE(fs::exists(fs::path(racine_) / "enseignants" / (radical + ".png")));
  EXPECT_FALSE(fs::exists(fs::path(racine_) / "enseignants" / (radical + ".xml")));
  EXPECT_EQ(Lire(fs::path(racine_) / "_grille.js").find(radical), std::string::npos);
  EXPECT_EQ(Lire(fs::path(racine_) / "_periode.js").find(radical), std::string::npos);
  EXPECT_TRUE(sansImage().empty());
  for (int k = 1; k <= etapes; ++k) {
    SCOPED_TRACE("killed before step " + std::to_string(k));
    // The previous round stopped halfway, so its remains are cleared before the saved files are
    // written back.
    for (const auto& e : fs::directory_iterator(racine_)) fs::remove_all(e.path());
    for (const auto& [nom, octets] : avant) {
      fs::create_directories((fs::path(racine_) / nom).parent_path());
      std::ofstream(fs::path(racine_) / nom, std::ios::binary) << octets;
    }
    ASSERT_TRUE(testsupport::TueeAvantEtape(supprimer, k));
    // An interrupted write may leave its temporary file behind; these are removed first, so that
    // the site is judged as it stands after that clean-up.
    RemoveStaleTemporaries(racine_);
    const std::vector<std::string> manquantes = sansImage();
    // The message is built only when the check fails, so the first element is not read from an
    // empty list.
    EXPECT_TRUE(manquantes.empty()) << manquantes.front();
  }
}

TEST_F(SupervisionPublication, RefusedConsentDeletesNothing) {
  Publier(5, 40, 3, 4);
  // Every question is answered no, so the row chosen below must keep its descriptor and the kind
  // can still be viewed.
  testsupport::HookGuard non(AfficherMessageHook,
                             [](Integer, const std::string&, const std::string&, Integer) { return ID_Non; });
  TSupervisionPublication s(racine_ + "/index.htm", true);
  s.ChoisirGenre(5);
  s.SupprimerSelection({0});
  EXPECT_TRUE(s.VisualiserActif());
}

}  // namespace supervision_publication_test
