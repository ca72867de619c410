// The site written over a seeded publication: pages, data files and root
// descriptor; labels that would break a script show as they are; the data
// files are read by node and the XML by xmllint when they are installed.
#include "web/ProducteurPages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "support/TextesDesCles.h"
#include "web/Descripteurs.h"
#include "web/OutilsPublication.h"

namespace producteur_pages_test {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a check that some text is absent also
// holds when the file itself is missing. Pair such checks with one that finds something.
std::string Lire(const fs::path& chemin) {
  std::ifstream entree(chemin, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
}

// The unnamed stream is closed at the end of its statement, so the bytes are on disk for the code
// under test as soon as this returns.
void Ecrire(const fs::path& chemin, const std::string& texte) {
  fs::create_directories(chemin.parent_path());
  std::ofstream(chemin, std::ios::binary) << texte;
}

// The shell's "command -v" ends with 0 when it finds the name, and its output is dropped so that
// the test log stays readable.
bool OutilPresent(const char* nom) {
  return std::system(("command -v " + std::string(nom) + " >/dev/null 2>&1").c_str()) == 0;
}

// One label gathers what each output must escape in its own way: an apostrophe, a backslash,
// double quotes, a closing script tag and a line break.
const char* const LibelleMechant = "O'Brien \\ \"Jo\" </script>\r\nseconde";

class ProducteurPages : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(ServicesPublication.RessourceParIdentifiant,
                   [](Cardinal id) -> std::optional<TRessourcePubliee> {
                     // Week 2 is marked as changed for resource 12 alone; the other resources are
                     // given an empty set.
                     TypeDomaineHebdomadaire modifiees;
                     modifiees.Inclure(2);
                     switch (id) {
                       // The first value is the resource's number and the second its kind. The
                       // number, 3, differs on purpose from the identifier, 12, so that a mix-up
                       // of the two shows.
                       case 12: return TRessourcePubliee{3, 0, "DUPONT Marie", modifiees};
                       case 7: return TRessourcePubliee{9, 0, LibelleMechant, {}};
                       case 30: return TRessourcePubliee{20, 3, "TERM A_TD1xyz", {}};
                       case 40: return TRessourcePubliee{50, 5, "Salle 101", {}};
                       // Any other identifier names nobody, which is the answer the stray file of
                       // identifier 99 meets.
                       default: return std::nullopt;
                     }
                   });
    hooks_.Replace(ServicesPublication.Version, [] { return std::string("6.0.7.2"); });
    // The dates are fixed because the pages print today's date and count months from the first
    // date: with 31 August 2026, month 1 is August and month 2 September.
    hooks_.Replace(ServicesPublication.Maintenant, [] { return EncodeDate(2026, 9, 14); });
    hooks_.Replace(ServicesPublication.PremiereDate, [] { return EncodeDate(2026, 8, 31); });
    // The label carries the code of the weeks it was asked for, so an expected text such as
    // "semaines 0000000000002" proves that week 2 alone was passed.
    hooks_.Replace(ServicesPublication.LibellePeriode, [](const TypeDomaineHebdomadaire& s) {
      return std::string("semaines ") + CodeEnHexa(CodeSemaines(s));
    });
    racine_ = racineTemp_.Path();
  }

  // One resource's grids (one per week) and its descriptor.
  void Publier(char lettre, Byte genre, Cardinal id, std::initializer_list<Integer> semaines,
               std::vector<TBlocRenvois> renvois = {}) {
    // Each week gets its own stem and image, while the one descriptor is named after the union.
    // Weeks 1 and 2 give images ending in 1 and 2, and a descriptor ending in 3.
    TListeGrillesPubliees grilles;
    TypeDomaineHebdomadaire tout;
    for (Integer s : semaines) {
      TypeDomaineHebdomadaire une;
      une.Inclure(s);
      tout += une;
      grilles.push_back({RadicalFichier(genre, id, 'S', CodeSemaines(une)), "Arial", 8, renvois});
      Ecrire(fs::path(racine_) / DossierDeGenre(genre) / (grilles.back().Radical + ".png"), "png");
    }
    // The list of weeks must hold at least one, since the first grid is read here. The letter
    // given by the caller checks the one derived from the kind.
    EXPECT_EQ(grilles.front().Radical[0], lettre);
    Ecrire(fs::path(racine_) / DossierDeGenre(genre) / (RadicalFichier(genre, id, 'S', CodeSemaines(tout)) + ".xml"),
           EcrireInfos({}, grilles));
  }

  testsupport::HookGuard hooks_;
  testsupport::TempDir racineTemp_;
  std::string racine_;
};

TEST_F(ProducteurPages, EmptyFolderGetsTheSkeleton) {
  // The producer is given a kind and the path of the root file; the folder of that path receives
  // the rest of the site.
  ProduirePages(0, racine_ + "/index.htm");
  for (const char* f : {"index.htm", "enseignants.htm", "diplomes.htm", "salles.htm", "_impression.css",
                        "_style.css", "_affichage.js", "_bandeau.js", "_genre.js", "_ressource.js", "_periode.js",
                        "_grille.js", "_signature.js", "_infos.xml"})
    EXPECT_TRUE(fs::exists(fs::path(racine_) / f)) << f;
  EXPECT_TRUE(fs::is_directory(fs::path(racine_) / "enseignants"));
  // Only the producer's own kind folder exists: one kind listed.
  const std::string genres = Lire(fs::path(racine_) / "_genre.js");
  // The label is seen as its text key followed by the number 11, since no translation is installed
  // for this test.
  EXPECT_NE(genres.find("listeGenres [0] = new GenreRessource (\"grEnseignant\",\"SupConstEnseignants11\");\r\n"),
            std::string::npos)
      << genres;
  EXPECT_EQ(genres.find("grSalle"), std::string::npos);
  // With nothing published the grid file is still written, but it creates no grid.
  EXPECT_EQ(Lire(fs::path(racine_) / "_grille.js").find("new Grille  ("), std::string::npos);
  // The four pages are HTML 4.0 Transitional.
  for (const char* f : {"index.htm", "enseignants.htm", "diplomes.htm", "salles.htm"})
    EXPECT_EQ(Lire(fs::path(racine_) / f).rfind("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\"", 0), 0u)
        << f;
  // Each resource page's banner shows its own kind of grid.
  for (auto [f, genre] : {std::pair{"enseignants.htm", "grEnseignant"}, std::pair{"diplomes.htm", "grDiplome"},
                          std::pair{"salles.htm", "grSalle"}}) {
    const std::string ressource = Lire(fs::path(racine_) / f);
    // The kind is written into the body tag itself, so the three pages differ here although they
    // share the same checks.
    const std::string corps = std::string("onload=\"composerBandeauRessource('") + genre + "')\">\r\n";
    EXPECT_NE(ressource.find(corps), std::string::npos) << f;
    // A name left from the page model would show as "_PAGE", so its absence tells that the model
    // was filled in.
    EXPECT_EQ(ressource.find("_PAGE"), std::string::npos) << f;
    EXPECT_EQ(ressource.find("bandeauPage"), std::string::npos) << f;
    EXPECT_EQ(ressource.find("_genre.js"), std::string::npos) << f;
  }
  const std::string page = Lire(fs::path(racine_) / "index.htm");
  // The root page: its page and kind banners and their scripts.
  EXPECT_NE(page.find("<body onload=\"AfficherPage()\">\r\n"), std::string::npos);
  EXPECT_NE(page.find("<td id=\"bandeauGenre\">&nbsp;</td>\r\n</tr>\r\n<tr class=\"nePasImprimer fondBleuVert\">"),
            std::string::npos);
  EXPECT_NE(page.find("src=\"_affichage.js\"></script>\r\n<script type=\"text/javascript\" src=\"_bandeau.js\">"),
            std::string::npos);
  EXPECT_EQ(page.find("_PAGE"), std::string::npos);
  EXPECT_NE(page.find("<meta name=\"versionzv\" content=\"6.0.7.2\" />"), std::string::npos);
  EXPECT_NE(page.find("content=\"2026 QUILLON SAVARET\""), std::string::npos);
  EXPECT_EQ(page.find("#TITRE"), std::string::npos);
  // The style sheet has nothing to fill in and must match its model byte for byte, unlike the
  // banner script checked next, which receives the date.
  EXPECT_EQ(Lire(fs::path(racine_) / "_style.css"), ModelePublication("_style.css"));
  EXPECT_NE(Lire(fs::path(racine_) / "_bandeau.js").find("var dateDerniereMaj = \"SuWebMiseAJour14/09/2026\";\r\n"),
            std::string::npos);
}

TEST_F(ProducteurPages, PublishedResourcesPeriodsAndGrids) {
  // The footnote is given with the numeric entity &#233; and must come out below as &eacute;, so
  // the text is decoded and encoded again on its way to the page.
  Publier('E', 0, 12, {1, 2}, {{"Renvois", {"l&#233;gende"}}});
  // Week 3 is bit 2, so this stem ends in 4; the room's week 4 below is bit 3 and ends in 8.
  Publier('E', 0, 7, {3});
  Publier('T', 3, 30, {1});
  Publier('S', 5, 40, {4});
  Ecrire(fs::path(racine_) / "enseignants" / "notes.png", "user");           // not ours: left aside
  Ecrire(fs::path(racine_) / "enseignants" / "E0000000099S0000000000001.png", "");  // no such resource
  ProduirePages(0, racine_ + "/index.htm");

  const std::string ressources = Lire(fs::path(racine_) / "_ressource.js");
  // Each kind starts with its empty choice; the teachers by label; the TD
  // part's label loses its "_TD1xx" end.
  const std::string attendu =
      "listeRessources [0] = new Ressource (\"grEnseignant\",\"SupGestImpHtmlSelectionnezEnseignant\",\"vide\");\r\n"
      "listeRessources [1] = new Ressource (\"grEnseignant\",\"DUPONT Marie\",\"E0000000012\");\r\n"
      "listeRessources [2] = new Ressource (\"grEnseignant\",\"O\\'Brien \\\\ &quot;Jo&quot; &lt;/script&gt;<BR/>"
      "seconde\",\"E0000000007\");\r\n"
      "listeRessources [3] = new Ressource (\"grDiplome\",\"SupGestImpHtmlSelectionnezDiplome\",\"vide\");\r\n"
      "listeRessources [4] = new Ressource (\"grDiplome\",\"TERM A\",\"T0000000030\");\r\n";
  // The text is compared as one block, which fixes the order and the numbering too: DUPONT comes
  // before O'Brien although its identifier, 12, is the larger, and the numbers run on from one
  // kind to the next.
  EXPECT_NE(ressources.find(attendu), std::string::npos) << ressources;
  EXPECT_EQ(ressources.find("E0000000099"), std::string::npos);

  const std::string periodes = Lire(fs::path(racine_) / "_periode.js");
  // Resource 12 has two periods and so starts with an empty choice at 0. Resource 7 has a single
  // period, which stands directly at 3 with no empty choice before it.
  EXPECT_NE(periodes.find("listePeriodes [0] = new Periode (\"E0000000012\",\"SupWebSelecPeriode\",\"vide\");\r\n"
                          "listePeriodes [1] = new Periode (\"E0000000012\",\"semaines 0000000000001\","
                          "\"E0000000012S0000000000001\");\r\n"
                          "listePeriodes [2] = new Periode (\"E0000000012\",\"semaines 0000000000002\","
                          "\"E0000000012S0000000000002\");\r\n"
                          "listePeriodes [3] = new Periode (\"E0000000007\",\"semaines 0000000000004\","
                          "\"E0000000007S0000000000004\");\r\n"),
            std::string::npos)
      << periodes;

  // Grid numbers run on across descriptors; addresses use "/".
  const std::string grilles = Lire(fs::path(racine_) / "_grille.js");
  EXPECT_NE(grilles.find("lignesRenvoi [0] = new Lignes  (\"1\",\"l&eacute;gende\");\r\n"), std::string::npos)
      << grilles;
  EXPECT_NE(grilles.find("listeGrilles [0] = new Grille  (\"E0000000012S0000000000001\","
                         "\"enseignants/E0000000012S0000000000001.png\",listeRenvois);"),
            std::string::npos)
      << grilles;
  // Teacher 12 takes grids 0 and 1 for its two weeks, so teacher 7 is grid 2, the diploma part 3
  // and the room 4.
  EXPECT_NE(grilles.find("listeGrilles [2] = new Grille  (\"E0000000007S0000000000004\""), std::string::npos);
  EXPECT_NE(grilles.find("listeGrilles [4] = new Grille  (\"S0000000040S0000000000008\""), std::string::npos);

  const std::string genres = Lire(fs::path(racine_) / "_genre.js");
  // Kinds are numbered by the folders found: teachers 0, diplomas 1, rooms 2. This is not the
  // kind's own number, which is 5 for rooms.
  EXPECT_NE(genres.find("listeGenres [2] = new GenreRessource (\"grSalle\",\"SupConstSalles6\");"),
            std::string::npos);
  EXPECT_TRUE(fs::exists(fs::path(racine_) / "enseignants" / "notes.png"));
}

TEST_F(ProducteurPages, ExternalReadersAcceptTheSite) {
  // The footnote carries a backslash, a quote and a closing script tag, so it tries the grid file
  // as the label tries the resource file.
  Publier('E', 0, 7, {3}, {{"Titre", {"a \\ \" </script>"}}});
  ProduirePages(0, racine_ + "/index.htm");
  // "node --check" parses a script without running it, so this proves the syntax and not the
  // behaviour. A tool that is not installed skips its block and the test still passes.
  if (OutilPresent("node")) {
    for (const char* f : {"_affichage.js", "_bandeau.js", "_genre.js", "_ressource.js", "_periode.js", "_grille.js",
                          "_signature.js"})
      EXPECT_EQ(std::system(("node --check '" + racine_ + "/" + f + "'").c_str()), 0) << f;
  }
  if (OutilPresent("tidy")) {
    // Tidy ends with 0 only when it has neither warnings nor errors, so a mere warning fails the
    // page.
    for (const char* f : {"index.htm", "enseignants.htm", "diplomes.htm", "salles.htm"})
      EXPECT_EQ(std::system(("tidy -e -q '" + racine_ + "/" + f + "' 2>/dev/null").c_str()), 0) << f;
  }
  // The browser shows the label as it is (the kind page opens on the teachers).
  if (OutilPresent("chromium")) {
    const std::string dom = racine_ + "/dom.html";
    const std::string commande = "timeout 60 chromium --headless --no-sandbox --disable-gpu --dump-dom 'file://" +
                                 racine_ + "/enseignants.htm' > '" + dom + "' 2>/dev/null";
    ASSERT_EQ(std::system(commande.c_str()), 0);
    const std::string page = Lire(dom);
    // The browser writes its tree back as HTML: angle brackets in text are escaped again, while
    // quotes and the backslash appear plainly, and the <BR/> of the file becomes <br>.
    EXPECT_NE(page.find("O'Brien \\ \"Jo\" &lt;/script&gt;<br>seconde"), std::string::npos) << page;
  }
  if (OutilPresent("xmllint")) {
    EXPECT_EQ(std::system(("xmllint --noout '" + racine_ + "/_infos.xml' '" + racine_ +
                           "/enseignants/E0000000007S0000000000004.xml'")
                              .c_str()),
              0);
  }
}

// A month table: its period is the name of its highest month, counted from
// the month of the base's first date; its weeks are those of its months.
TEST_F(ProducteurPages, MonthPublications) {
  TypeEnsembleMois mois;
  mois.Inclure(1).Inclure(2);
  // Months 1 and 2 are bits 0 and 1, so the code is 3, the same digits as weeks 1 and 2 would
  // give; the letter M alone tells them apart.
  const std::string radical = RadicalFichier(5, 40, 'M', CodeMois(mois));
  EXPECT_EQ(radical, "S0000000040M0000000000003");
  Ecrire(fs::path(racine_) / "salles" / (radical + ".png"), "png");
  // There is a single grid here, so the image and the descriptor share one stem.
  Ecrire(fs::path(racine_) / "salles" / (radical + ".xml"), EcrireInfos({}, {{radical, "", 0, {}}}));
  ProduirePages(5, racine_ + "/index.htm");
  const std::string periodes = Lire(fs::path(racine_) / "_periode.js");
  EXPECT_NE(periodes.find("new Periode (\"S0000000040\",\"septembre 2026\",\"S0000000040M0000000000003\");"),
            std::string::npos)
      << periodes;
  const TTablePublications d = ChargerPublications(racine_, 5);
  ASSERT_EQ(d.size(), 1u);
  // 31 August (week 1) to 30 September (week 5).
  EXPECT_EQ(SemainesDePublication(d[0]), TypeDomaineHebdomadaire::Intervalle(1, 5));
}

TEST_F(ProducteurPages, ModifiedWeeksMarkDescriptorsOutOfDate) {
  Publier('E', 0, 12, {1});
  // Weeks 2 and 3 give code 6, hence a second descriptor beside the first. Changed week 2 falls in
  // this one alone, and one common week is enough to mark it.
  Publier('E', 0, 12, {2, 3});
  const TTablePublications d = ChargerPublications(racine_, 0);
  // The size is asserted before the two entries are read, since a shorter list would make the
  // indexing below invalid.
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(CompterPublicationsModifiees(racine_, 0), 1);
  EXPECT_FALSE(d[0].AMettreAJour);
  EXPECT_TRUE(d[1].AMettreAJour);
}

}  // namespace producteur_pages_test
