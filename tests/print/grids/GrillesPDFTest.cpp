// Fake grids printed to PDF on A4 at 96 dpi: hours in rows and in columns,
// one, two and four grids a page, footnotes under the grid, after the page
// and at the end. Each file passes qpdf --check, and every "(n)" of a cell
// has its footnote in the text. The pages are rendered with pdftoppm into
// the build tree's test folder, and into $QUILLON_DUMP_PNG when set, for a
// reviewer to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "GrillesEssai.h"
#include "OutilsPDF.h"
#include "framework/Traduction.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "print/framework/ImpressionCible.h"
#include "print/framework/ImpressionPDF.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"

namespace grilles_pdf_test {

using namespace grilles_essai;

// Three resources with two grids each, in resource order: six grids, so the source titles them
// "Grille 1" to "Grille 6". Courses start at slot 6 at the latest and last two slots there, so
// slots 0 to 7 are used.
std::vector<GrilleEssai> Grilles() {
  const std::string maths = "Math\xE9matiques approfondies|Dupont Jean-Pierre|Salle polyvalente 12";
  const std::string anglais = "Anglais renforc\xE9|Martin|Laboratoire de langues";
  std::vector<GrilleEssai> g;
  for (Integer r = 0; r < 3; ++r) {
    for (Integer k = 0; k < 2; ++k) {
      GrilleEssai grille{r, {}};
      // The literal is cut after \xE7 because a hexadecimal escape takes every hex digit that
      // follows: the "a" of "ais" would otherwise join the escape.
      grille.cours.push_back({0, 0, 2, "Fran\xE7" "ais|Durand"});
      grille.cours.push_back({1, 2, 1, maths});  // one slot: too small, a footnote
      grille.cours.push_back({2, 4, 3, maths});
      // The suffix lands on the last piece, so the two grids of a resource differ by this one
      // text.
      grille.cours.push_back({3, 1, 1, anglais + (k ? " bis" : "")});
      grille.cours.push_back({4, 6, 2, "EPS|Leroy"});
      g.push_back(grille);
    }
  }
  return g;
}

// One print run with its hooks in place for as long as the object lives. Member order matters: the
// target takes the report's address, and the hooks, declared after what they use, are released
// before it.
struct Execution {
  TRapport Rapport;
  TCibleRapportPDF Cible{&Rapport};
  std::string Dialogue;
  testsupport::HookGuard Textes{TexteDeCleHook, [](const std::string& cle, Integer) {
                                  if (cle == "ImprimableGrilleAucunCours") return std::string("Aucun cours");
                                  if (cle == "SupConstSuiteEntreParentheses") return std::string("(suite)");
                                  return cle;
                                }};
  // Reads Dialogue when the dialog opens, not when the hook is set, so the path may be given after
  // construction but must be there before the report runs. An empty path acts as a cancelled
  // dialog.
  testsupport::HookGuard Fichier{FileDialogHook, [this](TOpenDialog* d, bool) {
                                   d->FileName = Dialogue;
                                   return !Dialogue.empty();
                                 }};
  // Answers No to every message, so a run never waits for a user.
  testsupport::HookGuard Message{CrochetAfficherMessage,
                                 [](bool, const std::string&, const std::string&, TypeGenreMessage, TypeBoutonsMessage,
                                    TControl*, Integer, Integer, Integer, bool) { return Integer(RM_Non); }};
  testsupport::HookGuard Dossier{OuvrirDossierHook, [](const std::string&) { return true; }};
  Imprimable* Grille;
  Execution(const std::string& dossier, bool enLignes, Integer parPage, TypeGestionRenvoisImp renvois) {
    Rapport.DefinirCible(&Cible);
    Rapport.Options()->Orientation = 1;
    Rapport.Options()->TitreDocument = "Grilles";
    Rapport.Options()->ImprimerDate = false;
    Cible.OptionsPDF()->Dossier = dossier;
    Grille = new Imprimable(&Rapport, std::make_unique<Source>(Grilles()));
    TOptionsImprimableGrille& o = Grille->OptionsGrille();
    o.RenduGrille.HorairesEnLignes = enLignes;
    o.RenduGrille.HeureDebut = 0;
    o.RenduGrille.HeureFin = 9;
    // One slot an hour, as in the fake source: a course's start and length in slots are also
    // hours.
    o.RenduGrille.CreneauxParHeure = 1;
    o.RenduGrille.QuadrillerFond = true;
    o.NbGrillesMaxParPage = parPage;
    o.GestionRenvois = renvois;
    o.Police = {"Arial", 9, 6};
    o.PiedGrilles = "Pied de grille";
  }
};

// The distinct numbers of "(n)" markers, and those that start a footnote
// ("(n) " followed by its text).
void Marques(const std::string& texte, std::set<int>& marques, std::set<int>& renvois) {
  // Digits only, so the "(suite)" label is not taken for a number. A footnote's own "(3)" matches
  // too, which makes this set contain every number found by the second pattern.
  static const std::regex marque("\\((\\d+)\\)");
  // Needs a plain ASCII letter after the spaces, which holds because each course text above starts
  // with one. A marker followed by another, as in "(1) (2)", does not count as a footnote.
  static const std::regex renvoi("\\((\\d+)\\) +[A-Za-z]");
  for (auto it = std::sregex_iterator(texte.begin(), texte.end(), marque); it != std::sregex_iterator(); ++it)
    marques.insert(std::stoi((*it)[1]));
  for (auto it = std::sregex_iterator(texte.begin(), texte.end(), renvoi); it != std::sregex_iterator(); ++it)
    renvois.insert(std::stoi((*it)[1]));
}

}  // namespace grilles_pdf_test

TEST(GrillesPDF, OrientationsGridsPerPageAndFootnotePlacements) {
  // Checked before any folder is made: the skip leaves the test at the first missing tool.
  for (const char* outil : {"qpdf", "pdftotext", "pdftoppm"})
    if (!outilspdf::Present(outil)) GTEST_SKIP() << outil << " is not installed (scripts/setup.sh installs it)";
  const char* vidage = std::getenv("QUILLON_DUMP_PNG");
  const std::filesystem::path rendus = std::filesystem::current_path() / "grilles_pdf";
  std::filesystem::create_directories(rendus);
  struct Placement {
    TypeGestionRenvoisImp gestion;
    const char* nom;
  } placements[] = {{impRenvoisSousBloc, "sous"}, {impRenvoisApresPage, "page"}, {impRenvoisCumulesALaFin, "fin"}};
  for (bool enLignes : {true, false}) {
    for (Integer parPage : {1, 2, 4}) {
      for (const Placement& p : placements) {
        // Gives names such as "lignes_2_page", distinct for each of the 18 combinations, so no
        // rendering replaces another in the shared folder.
        const std::string nom =
            std::string(enLignes ? "lignes" : "colonnes") + "_" + std::to_string(parPage) + "_" + p.nom;
        testsupport::TempDir dir;
        grilles_pdf_test::Execution e(dir.Path(), enLignes, parPage, p.gestion);
        e.Dialogue = dir.File(nom + ".pdf");
        ASSERT_TRUE(e.Rapport.ExecuterCible()) << nom;
        const std::string f = "'" + dir.File(nom + ".pdf") + "'";
        outilspdf::Resultat check = outilspdf::Lancer("qpdf --check " + f);
        EXPECT_EQ(check.Code, 0) << nom << check.Sortie;
        outilspdf::Resultat texte = outilspdf::Lancer("pdftotext -layout " + f + " -");
        ASSERT_EQ(texte.Code, 0) << nom << texte.Sortie;
        std::set<int> marques, renvois;
        grilles_pdf_test::Marques(texte.Sortie, marques, renvois);
        // Big cells of one grid a page with hours in rows hold every text.
        if (parPage > 1 || !enLignes) {
          EXPECT_FALSE(marques.empty()) << nom;
        }
        // With no marker this loop checks nothing, hence the separate test above for the layouts
        // that must have some.
        for (int n : marques) EXPECT_TRUE(renvois.count(n)) << nom << ": (" << n << ") without its footnote";
        // The last grid's title shows that printing reached the end. The footer's "grille" is in
        // lower case and cannot match.
        EXPECT_NE(texte.Sortie.find("Grille 6"), std::string::npos) << nom;
        outilspdf::Resultat ppm =
            outilspdf::Lancer("pdftoppm -r 48 -png " + f + " '" + (rendus / nom).string() + "'");
        EXPECT_EQ(ppm.Code, 0) << ppm.Sortie;
        if (vidage && *vidage) {
          std::filesystem::create_directories(vidage);
          // Without the overwrite option, copy_file would throw on a file left by an earlier run.
          std::filesystem::copy_file(dir.File(nom + ".pdf"), std::filesystem::path(vidage) / (nom + ".pdf"),
                                     std::filesystem::copy_options::overwrite_existing);
          outilspdf::Lancer("pdftoppm -r 72 -png " + f + " '" + (std::filesystem::path(vidage) / nom).string() + "'");
        }
      }
    }
  }
}
