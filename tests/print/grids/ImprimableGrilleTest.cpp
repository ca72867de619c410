// The grid printable over a fake source on the screen target (1000 x 800
// pixels at 96 dpi, no margins): passes of footnotes under a grid, grids
// per page, empty grids, the column layout, the frame of a grid without
// rows and the HTML footnotes.
#include "print/grids/ImprimableGrille.h"

#include "GrillesEssai.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "OutilsPDF.h"
#include "framework/Traduction.h"
#include "platform/qt/Metafile.h"
#include "print/framework/ImpressionCible.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "support/TextesDesCles.h"  // every key its own text, for the whole program
#include "ui/controls/VclDialogue.h"

namespace imprimable_grille_test {

using namespace grilles_essai;

struct Essai {
  TRapport Rapport;
  TCibleRapportEcran Cible{&Rapport};
  Imprimable* Grille = nullptr;
  testsupport::HookGuard Textes{TexteDeCleHook, [](const std::string& cle, Integer) { return cle; }};
  Integer Questions = 0;
  testsupport::HookGuard Message{CrochetAfficherMessage,
                                 [this](bool, const std::string&, const std::string&, TypeGenreMessage,
                                        TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
                                   ++Questions;
                                   return Integer(RM_Non);
                                 }};
  explicit Essai(std::vector<GrilleEssai> grilles, Integer colonnes = 5) {
    Rapport.DefinirCible(&Cible);
    TOptionsCibleImage* image = Cible.OptionsImage();
    image->Rendu.Format = RenduPersonnalise;
    image->Rendu.Largeur = 1000;
    image->Rendu.Hauteur = 800;
    TOptionsRapport& o = *Rapport.Options();
    o.Orientation = 0;
    for (Integer i = 0; i < 4; ++i) o.Marges.DefinirMarge(i, 0);
    o.MargesHautEtBas.DefinirUnite(impPixel);
    o.MargesHautEtBas.SetHaut(0);
    o.MargesHautEtBas.SetBas(0);
    o.ImprimerDate = o.ImprimerNumPage = o.ImprimerEtablissement = false;
    auto source = std::make_unique<Source>(std::move(grilles));
    source->Colonnes = colonnes;
    Grille = new Imprimable(&Rapport, std::move(source));
    TOptionsImprimableGrille& g = Grille->OptionsGrille();
    g.Police = {"Courier New", 8, 3};
    g.PoliceCommentaire = {"Courier New", 8, 3};
    g.PoliceGrille = {"Courier New", 8, 3};
    g.RenduGrille.HeureDebut = 0;
    g.RenduGrille.HeureFin = 9;
    g.RenduGrille.CreneauxParHeure = 1;
    g.GouttieresBlocs.DefinirUnite(impPixel);
    g.GouttieresBlocs.SetHorizontal(0);
    g.GouttieresBlocs.SetVertical(0);
  }
  std::vector<std::string> Textes_(Integer page) const {
    std::vector<std::string> t;
    for (const TMetafileOp& op : Rapport.Page(page)->Operations())
      if (op.Genre == TMetafileOp::Texte) t.push_back(op.Text);
    return t;
  }
  std::vector<std::string> TousTextes() const {
    std::vector<std::string> t;
    for (Integer p = 1; p <= Rapport.NombrePages(); ++p)
      for (const std::string& s : Textes_(p)) t.push_back(s);
    return t;
  }
};


}  // namespace imprimable_grille_test

using imprimable_grille_test::Essai;
using grilles_essai::GrilleEssai;
using grilles_essai::Long;

TEST(ImprimableGrille, FootnotesUnderTheGridInPasses) {
  struct Cas {
    std::size_t renvois;
    Integer passes;
    bool sousLaGrille;
  } cas[] = {{0, 1, false}, {1, 2, true}, {2, 3, true}, {3, 4, true}, {4, 5, false}};
  for (const Cas& c : cas) {
    std::vector<grilles_essai::CoursEssai> cours;
    for (std::size_t i = 0; i < c.renvois; ++i) cours.push_back({Integer(i), 1, 2, Long(char('a' + i))});
    cours.push_back({4, 1, 1, "Court"});
    Essai e({{1, cours}});
    e.Grille->OptionsGrille().GestionRenvois = impRenvoisSousBloc;
    e.Rapport.Preparer();
    EXPECT_EQ(e.Grille->PassesDessinees, c.passes) << c.renvois;
    // The page keeps the last pass only: one title, one "Court".
    auto t = e.Textes_(1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "Grille 1"), 1) << c.renvois;
    EXPECT_EQ(std::count(t.begin(), t.end(), "Court"), 1) << c.renvois;
    // Every marker has its footnote, under the grid or on the footnote page.
    auto tous = e.TousTextes();
    for (std::size_t i = 1; i <= c.renvois; ++i) {
      const std::string n = std::to_string(i);
      EXPECT_EQ(std::count(tous.begin(), tous.end(), "(" + n + ")"), 1) << c.renvois << " " << n;
      EXPECT_EQ(std::count(tous.begin(), tous.end(), "(" + n + ") "), 1) << c.renvois << " " << n;
    }
    EXPECT_EQ(e.Rapport.NombrePages(), c.renvois == 4 ? 2 : 1) << c.renvois;
  }
}

TEST(ImprimableGrille, OptimisedGridsPerPageStopAtAnotherResource) {
  Essai e({{1, {{0, 1, 1, "A"}}}, {1, {{0, 1, 1, "B"}}}, {2, {{0, 1, 1, "C"}}}});
  TOptionsImprimableGrille& o = e.Grille->OptionsGrille();
  o.NbGrillesMaxParPage = 4;
  o.OptimiserNbGrillesParPage = true;
  o.AutoriserSautPageAnticipe = true;
  e.Rapport.Preparer();
  const auto& b = e.Grille->Blocs;
  ASSERT_EQ(b.size(), 3u);
  // Two grids: one column of two rows on the portrait page.
  EXPECT_EQ(b[0].first, 1);
  EXPECT_EQ(b[1].first, 1);
  EXPECT_EQ(b[0].second.Width(), 1000);
  EXPECT_EQ(b[1].second.Top, b[0].second.Bottom);
  EXPECT_EQ(b[1].second.Height(), b[0].second.Height());
  // The last grid alone on its page: the whole zone.
  EXPECT_EQ(b[2].first, 2);
  EXPECT_EQ(b[2].second.Height(), 2 * b[0].second.Height());
}

TEST(ImprimableGrille, EmptyGridsIgnoredTakeNoBlock) {
  Essai e({{1, {{0, 1, 1, "A"}}}, {1, {}}, {1, {{0, 1, 1, "C"}}}});
  TOptionsImprimableGrille& o = e.Grille->OptionsGrille();
  o.NbGrillesMaxParPage = 2;
  o.IgnorerGrillesVides = true;
  e.Rapport.Preparer();
  EXPECT_EQ(e.Grille->Grilles, (std::vector<Integer>{1, 3}));
  ASSERT_EQ(e.Grille->Blocs.size(), 2u);
  EXPECT_EQ(e.Grille->Blocs[1].first, 1);
  EXPECT_EQ(e.Grille->Blocs[1].second.Top, e.Grille->Blocs[0].second.Bottom);  // the second block of the page
  EXPECT_EQ(e.Rapport.NombrePages(), 1);
}

TEST(ImprimableGrille, ColumnLayout) {
  TColonnesImprimableGrille c;
  c.LargeurGauche = 40;
  c.LargeurDroite = 30;
  c.DefinirLargeurTotale(770);
  c.Configurer(7, 5);
  EXPECT_EQ(c.NombreColonnes(), 5);
  EXPECT_EQ(c.LargeurColonne(1), 100);
  EXPECT_EQ(c.PositionColonne(-1), 0);
  EXPECT_EQ(c.PositionColonne(1), 40);
  EXPECT_EQ(c.PositionColonne(6), 540);
  EXPECT_EQ(c.PositionColonne(7), c.PositionColonne(6));  // N + 2 at N + 1
  EXPECT_EQ(c.PositionColonne(8), 570);
  c.Configurer(5, 0);
  EXPECT_EQ(c.NombreColonnes(), 5);
  EXPECT_EQ(c.LargeurColonne(3), 140);
}

TEST(ImprimableGrille, SevenColumnsMinimumOverFive) {
  Essai e({{1, {{0, 1, 1, "A"}}}});
  TOptionsImprimableGrille& o = e.Grille->OptionsGrille();
  o.NombreColonnesMinimum = 7;
  o.PositionsHoraire = PositionAvant | PositionApres;
  e.Rapport.Preparer();
  TColonnesImprimableGrille& c = e.Grille->Colonnes();
  EXPECT_EQ(c.NombreColonnes(), 5);
  EXPECT_EQ(c.LargeurCol, (1000 - 2 * c.LargeurGauche) / 7);
  EXPECT_EQ(c.PositionColonne(7), c.LargeurGauche + 5 * c.LargeurCol);
}

TEST(ImprimableGrille, GridWithoutRowsShowsTheMessageInEveryColumn) {
  Essai e(std::vector<GrilleEssai>{{1, {}}});
  e.Grille->OptionsGrille().RenduGrille.SeulementHorairesUtiles = true;
  e.Grille->OptionsGrille().RenduGrille.MasquerHorairesSiVide = true;
  e.Rapport.Preparer();
  auto t = e.Textes_(1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "ImprimableGrilleAucunCours"), 5);
}

TEST(ImprimableGrille, HourRulerWithoutSlotsPerHour) {
  for (bool enLignes : {true, false})
  for (Cardinal parHeure : {0u, 1u, 2u}) {
    Essai e({{1, {{0, 1, 1, "A"}}}});
    TOptionsImprimableGrille& o = e.Grille->OptionsGrille();
    o.RenduGrille.HorairesEnLignes = enLignes;
    o.HorairesAffiches = HorairesRegle;
    o.RenduGrille.QuadrillerFond = true;
    o.RenduGrille.CreneauxParHeure = parHeure;
    EXPECT_NO_THROW(e.Rapport.Preparer()) << parHeure;
    auto t = e.Textes_(1);
    // Ten slots: no label without a count, else one per whole mark.
    const long marques = std::count_if(t.begin(), t.end(), [](const std::string& s) {
      return !s.empty() && std::isdigit(static_cast<unsigned char>(s[0])) && s.find('h') == std::string::npos;
    });
    EXPECT_EQ(marques, parHeure == 0 ? 0 : parHeure == 1 ? 10 : 5) << parHeure << " " << enLignes;
  }
}

TEST(ImprimableGrille, HtmlFootnotesTable) {
  Essai e({{1, {}}, {1, {}}});
  TImprimableGrille& g = *e.Grille;
  g.Renvois().AjouterGrille(1, "Dupont & fils")->AjouterRenvoi({{"Maths <avanc\xE9" "es>", StyleGras, 0}});
  g.Renvois().AjouterGrille(2, "Durand")->AjouterRenvoi({{"Anglais", 0, 0}, {"S12", StyleItalique, InfoSuiteTiret}});
  g.OptionsGrille().Police = {"Verdana\" onload=\"x", 9, 3};
  std::string html;
  g.TableauRenvoisHTML({1, 2}, true, html);
  EXPECT_EQ(html.find("onload"), std::string::npos);
  EXPECT_NE(html.find("<table style=\"font-family:Arial;font-size:9px\">"), std::string::npos);
  EXPECT_NE(html.find("Dupont &amp; fils"), std::string::npos);
  EXPECT_NE(html.find("Maths &lt;avanc&#233;es&gt;"), std::string::npos);
  EXPECT_EQ(html.substr(html.size() - 10), "\r\n</table>");
  EXPECT_EQ(g.Renvois().PremiereGrille(), 0u);  // consumed
  if (outilspdf::Present("xmllint")) {
    const std::string chemin = testsupport::ProcessTempDir() + "renvois_grille.html";
    {
      std::ofstream f(chemin, std::ios::binary);
      f << "<html><body>" << html << "</body></html>";
    }
    auto r = outilspdf::Lancer("xmllint --html --noout " + chemin);
    EXPECT_EQ(r.Code, 0) << r.Sortie;
    EXPECT_EQ(r.Sortie, "");
    std::remove(chemin.c_str());
  }
  std::string vide = "x";
  g.TableauRenvoisHTML({1, 2}, true, vide);
  EXPECT_EQ(vide, "");

  g.Renvois().AjouterGrille(3, "\xC9l\xE8ve")->AjouterRenvoi({{"Maths", StyleGras | StyleItalique, 0}});
  TypePublicationRenvois pub;
  g.RenvoisPublication({3}, pub);
  ASSERT_EQ(pub.Nombre(), 1);
  EXPECT_EQ(pub.Titre(0), "&#201;l&#232;ve");
  EXPECT_EQ(pub.Renvois(0), (std::vector<std::string>{"<b><i>Maths</b></i>;"}));
}


TEST(ImprimableGrille, FootnotesTallerThanAPageAskOncePerRun) {
  // A footnote of a hundred pieces, each on a line of its own: taller than
  // any footnote block.
  std::string enorme = "Cours";
  for (int i = 0; i < 100; ++i) enorme += "|" + Long(char('a' + i % 26)).substr(0, 150);
  Essai e({{1, {{0, 1, 1, enorme}}}, {2, {{0, 1, 1, enorme + "|bis"}}}});
  e.Grille->OptionsGrille().GestionRenvois = impRenvoisCumulesALaFin;
  e.Rapport.Preparer();
  EXPECT_EQ(e.Questions, 1);
  // Both footnotes printed, cut by their blocks.
  auto t = e.TousTextes();
  EXPECT_EQ(std::count(t.begin(), t.end(), "(1)"), 2);
  EXPECT_EQ(std::count(t.begin(), t.end(), "(1) "), 2);
  EXPECT_EQ(std::count(t.begin(), t.end(), "bis"), 1);
}

TEST(ImprimableGrille, InterruptedAtTheFootnoteQuestion) {
  std::string enorme = "Cours";
  for (int i = 0; i < 100; ++i) enorme += "|" + Long('x').substr(0, 150);
  Essai e({{1, {{0, 1, 1, enorme}}}});
  e.Grille->OptionsGrille().GestionRenvois = impRenvoisApresPage;
  testsupport::HookGuard oui{CrochetAfficherMessage,
                             [](bool, const std::string&, const std::string&, TypeGenreMessage, TypeBoutonsMessage,
                                TControl*, Integer, Integer, Integer, bool) { return Integer(RM_Oui); }};
  EXPECT_THROW(e.Rapport.Preparer(), EExceptionImpressionInterruption);
}

TEST(ImprimableGrille, FootnotesWhoseTitleNeverFitsKeepTheirTexts) {
  Essai e({{1, {{0, 1, 1, Long('m')}, {1, 1, 1, Long('n')}}}});
  std::string titre;
  for (int i = 0; i < 200; ++i) titre += std::string(80, char('a' + i % 26)) + " ";  // a hundred lines
  static_cast<grilles_essai::Source&>(e.Grille->Source()).TitreImpose = titre;
  e.Grille->OptionsGrille().GestionRenvois = impRenvoisApresPage;
  e.Rapport.Preparer();
  EXPECT_EQ(e.Questions, 1);
  // The footnotes are printed without their title rather than dropped.
  auto t = e.TousTextes();
  EXPECT_EQ(std::count(t.begin(), t.end(), "(1) "), 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "(2) "), 1);
}

TEST(ImprimableGrille, HourLabelMovedToTheSegmentWhereItFitsLarger) {
  // Sixty rows of about a dozen pixels: the start labels of rows 0 and 59
  // only. The last segment is one row holding its start and end labels;
  // its start label fits larger at the end of the long segment before it.
  Essai e({{1, {{0, 10, 1, "A"}}}});
  auto& source = static_cast<grilles_essai::Source&>(e.Grille->Source());
  source.Marques = {0, 59};
  TOptionsImprimableGrille& o = e.Grille->OptionsGrille();
  o.RenduGrille.HeureFin = 59;
  e.Rapport.Preparer();
  Integer y67 = -1, y68 = -1;
  for (const TMetafileOp& op : e.Rapport.Page(1)->Operations()) {
    if (op.Genre != TMetafileOp::Texte) continue;
    if (op.Text == "67h00") y67 = op.Points[0].Y;
    if (op.Text == "68h00") y68 = op.Points[0].Y;
  }
  ASSERT_GE(y67, 0);
  ASSERT_GE(y68, 0);
  // "67h00" now ends the long segment, above the last row (12 pixels high)
  // where "68h00" stays.
  EXPECT_LT(y67, y68 - 10);
}

TEST(ImprimableGrille, HoursInsideTheCourses) {
  // A course from 9h00 to 11h00: its start and end hours in boxed corner
  // labels, the side columns showing the first and last hours only.
  Essai e({{1, {{0, 1, 2, "A"}}}});
  TOptionsImprimableGrille& o = e.Grille->OptionsGrille();
  o.HorairesAffiches = HorairesDansCours;
  e.Rapport.Preparer();
  auto t = e.Textes_(1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "9h00"), 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "11h00"), 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "8h00"), 1);   // the first hour, on the side
  EXPECT_EQ(std::count(t.begin(), t.end(), "18h00"), 1);  // the last one
  EXPECT_EQ(std::count(t.begin(), t.end(), "A"), 1);
}

TEST(ImprimableGrille, CornerLabelFlagOrBox) {
  // A flag in the bottom-right corner: a filled triangle twice the box wide
  // and four thirds of it high, no frame, its size recorded doubled; at the
  // top of the cell it would stick out, so a framed box is drawn.
  Essai e({{1, {{0, 1, 2, "A"}}}});
  e.Rapport.Preparer();
  TMetafile page;
  page.SetSize(400, 400);
  TMetafileCanvas c(&page);
  const TRect cellule(100, 100, 300, 300);
  struct Cas {
    Integer coin;
    bool triangle;
  };
  for (const Cas& cas : {Cas{3, true}, Cas{1, false}}) {
    page.Clear();
    TFormatteurContenu::TypeTaillesCoins coins{};
    e.Grille->DessinerEtiquetteCoin(&c, cellule, "7", cas.coin, RGB(255, 153, 51), RGB(0, 0, 153), 0, 2, coins,
                                    TImprimableGrille::EtiquetteFanion);
    Integer triangles = 0, cadres = 0;
    TSize boite;
    for (const TMetafileOp& op : page.Operations()) {
      if (op.Genre == TMetafileOp::Polygone && op.Fill && op.BrushColor == RGB(255, 153, 51)) {
        ++triangles;
        ASSERT_EQ(op.Points.size(), 3u);
        boite = TSize((op.Points[0].X - op.Points[1].X) / 2, (op.Points[0].Y - op.Points[2].Y) * 3 / 4);
        EXPECT_EQ(op.Points[0], TPoint(cellule.Right, cellule.Bottom));
      }
      cadres += op.Stroke;
    }
    EXPECT_EQ(triangles, cas.triangle ? 1 : 0) << cas.coin;
    if (cas.triangle) {
      EXPECT_EQ(cadres, 0);
      EXPECT_NEAR(coins[3].cx, 2 * boite.cx, 1);
      EXPECT_NEAR(coins[3].cy, 2 * boite.cy, 2);
    } else {
      EXPECT_GT(cadres, 0);
      EXPECT_GT(coins[1].cx, 0);
    }
  }
}

TEST(ImprimableGrille, BottomColumnLabelsDrawnAgainOverTheRows) {
  // Top labels once per column; bottom labels drawn before the rows and
  // again after them, at the same place.
  for (Byte positions : {Byte(PositionAvant), Byte(PositionApres), Byte(PositionAvant | PositionApres)}) {
    Essai e({{1, {{0, 1, 2, "A"}}}});
    e.Grille->OptionsGrille().PositionsTranche = positions;
    e.Rapport.Preparer();
    std::map<std::string, std::set<Integer>> places;
    std::map<std::string, Integer> nombres;
    for (const TMetafileOp& op : e.Rapport.Page(1)->Operations()) {
      if (op.Genre != TMetafileOp::Texte || op.Text.rfind("Jour ", 0) != 0) continue;
      ++nombres[op.Text];
      places[op.Text].insert(op.Points[0].Y);
    }
    const Integer attendu = ((positions & PositionAvant) ? 1 : 0) + ((positions & PositionApres) ? 2 : 0);
    const std::size_t hauteurs = ((positions & PositionAvant) ? 1u : 0u) + ((positions & PositionApres) ? 1u : 0u);
    ASSERT_FALSE(nombres.empty()) << int(positions);
    for (const auto& [texte, n] : nombres) {
      EXPECT_EQ(n, attendu) << texte << " " << int(positions);
      EXPECT_EQ(places[texte].size(), hauteurs) << texte;
    }
  }
}

TEST(ImprimableGrille, FramedTrancheLabelsKeepAwayFromTheirOuterSide) {
  // Hours in columns: the left tranche labels move right when their cells
  // are framed; the side columns widen so that the long labels still fit.
  auto abscisses = [](bool encadrer) {
    Essai e({{1, {{0, 1, 2, "A"}}}});
    TOptionsImprimableGrille& o = e.Grille->OptionsGrille();
    o.RenduGrille.HorairesEnLignes = false;
    o.RenduGrille.EncadrerTranches = encadrer;
    o.PositionsTranche = PositionAvant | PositionApres;
    e.Rapport.Preparer();
    std::map<std::string, std::vector<Integer>> x;
    for (const TMetafileOp& op : e.Rapport.Page(1)->Operations())
      if (op.Genre == TMetafileOp::Texte && op.Text.rfind("Jour ", 0) == 0)
        x[op.Text].push_back(op.Points[0].X);
    return x;
  };
  const auto sans = abscisses(false);
  const auto avec = abscisses(true);
  ASSERT_FALSE(sans.empty());
  ASSERT_EQ(sans.size(), avec.size());
  for (const auto& [texte, xs] : sans) {
    ASSERT_EQ(xs.size(), 2u) << texte;
    ASSERT_EQ(avec.at(texte).size(), 2u) << texte;
    EXPECT_GT(avec.at(texte)[0], xs[0]) << texte;  // left side
    EXPECT_LE(avec.at(texte)[1], xs[1] + 1) << texte;  // right side: the cell may move by the rounding
  }
}

TEST(ImprimableGrille, MiddayLinesInBothOrientations) {
  // Midday break over slots 4 and 5: a thick line before slot 4 and after
  // slot 5, across the rows (hours in rows) or down the columns (hours in
  // columns).
  for (bool enLignes : {true, false}) {
    Essai e({{1, {{0, 1, 2, "A"}}}});
    TOptionsImprimableGrille& o = e.Grille->OptionsGrille();
    o.RenduGrille.HorairesEnLignes = enLignes;
    o.RenduGrille.DemiPension = true;
    o.RenduGrille.AvecSecondesLignes = false;
    o.RenduGrille.LargeurDemiPensionMm = 2;
    o.RenduGrille.DebutDemiPension = 4;
    o.RenduGrille.FinDemiPension = 6;
    e.Rapport.Preparer();
    const Integer epaisseur = o.RenduGrille.EpaisseurDemiPension();
    ASSERT_GT(epaisseur, 1);
    Integer traits = 0;
    for (const TMetafileOp& op : e.Rapport.Page(1)->Operations()) {
      if (op.Genre != TMetafileOp::Trait || op.PenWidth != epaisseur) continue;
      ++traits;
      const bool vertical = op.Points[0].X == op.Points[1].X;
      EXPECT_EQ(vertical, !enLignes);
    }
    EXPECT_EQ(traits, 2) << enLignes;
  }
}

TEST(ImprimableGrille, FirstAndLastHoursOfEachDay) {
  // Rows carrying days of five slots (8h00 to 13h00, 13h00 to 18h00, ...):
  // each day's first start and last end on the side; without days the
  // first and last hours of the grid only.
  // Likewise along the positions of a grid with hours in columns.
  for (bool enLignes : {true, false})
  for (Cardinal parJour : {Cardinal(0), Cardinal(5)}) {
    Essai e({{1, {{0, 1, 2, "A"}}}});
    static_cast<grilles_essai::Source&>(e.Grille->Source()).CreneauxParJour = parJour;
    e.Grille->OptionsGrille().HorairesAffiches = HorairesDansCours;
    e.Grille->OptionsGrille().RenduGrille.HorairesEnLignes = enLignes;
    e.Rapport.Preparer();
    auto t = e.Textes_(1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "8h00"), 1) << parJour << " " << enLignes;
    // Day 0 ends at 13h00 where day 1 starts, and so on.
    EXPECT_EQ(std::count(t.begin(), t.end(), "13h00"), parJour ? 2 : 0) << enLignes;
    EXPECT_EQ(std::count(t.begin(), t.end(), "18h00"), parJour ? 2 : 1) << enLignes;
  }
}

TEST(ImprimableGrille, LevelsOfTheStartLabelsAlongThePositions) {
  // Segments of 10 pixels (text width): W wide start labels, N narrow ones,
  // E an end label alone, B both labels (6 + 6) with a start label 8 high
  // in a segment 12 high.
  const TMesureSegmentHoraire W{10, 14, -1, 8}, N{10, 6, -1, 8}, E{10, -1, 6, 0}, B{10, 6, 6, 8};
  struct Cas {
    std::vector<TMesureSegmentHoraire> segments;
    Integer hauteur, maximum, niveaux;
  };
  const Cas cas[] = {
      {{N, N, E}, 12, 5, 1},        // everything fits
      {{W, W, W, N}, 12, 5, 4},     // a run of three wide labels climbs to level 4
      {{W, W, W, W, W, W}, 12, 3, 3},  // the walk stops at the maximum
      {{W, N, W, N}, 12, 5, 2},     // a narrow label takes the run back to level 1
      {{B}, 12, 5, 2},              // both labels do not fit side by side
      {{B}, 20, 5, 1},              // ... but the start label has room above the end label
      {{W, B}, 12, 5, 3},           // a wide label then both labels: the level after level 2
      {{W, W}, 12, 1, 1},
      {{W, E, W}, 12, 5, 2},        // an end label alone ends the run
  };
  for (std::size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(NiveauxLibellesHoraires(cas[i].segments, cas[i].hauteur, cas[i].maximum), cas[i].niveaux) << i;
}

TEST(ImprimableGrille, LabelRowGrowsByTenthsUntilTheLevelsFit) {
  struct Cas {
    Integer ligne, niveaux, hauteurX, espacement, marges, bloc, attendu;
  };
  const Cas cas[] = {
      {20, 1, 10, 2, 2, 300, 20},  // one level fits the line
      {20, 2, 10, 2, 2, 300, 24},  // 20, 22, 24: 22 within 24 - 2
      {20, 3, 10, 2, 2, 300, 36},  // ... 30, 33, 36
      {20, 3, 10, 2, 2, 60, 22},   // the first step passes a third of the block
      {5, 1, 6, 0, 0, 300, 6},     // steps of at least a pixel
  };
  for (const Cas& c : cas)
    EXPECT_EQ(HauteurLigneNiveaux(c.ligne, c.niveaux, c.hauteurX, c.espacement, c.marges, c.bloc), c.attendu)
        << c.ligne << " " << c.niveaux << " " << c.bloc;
}

TEST(ImprimableGrille, StartLabelsStackedOnLevelsInTheirOwnRow) {
  // A hundred positions of about 10 pixels across the page: every start
  // label is wider than its position, so the labels climb level after
  // level up to the maximum and start again. The row of labels takes the
  // stacked height above or below the tranche lines, whose ruling gives
  // the top and bottom of the grid.
  struct Cas {
    Byte cote;
    Integer maximum;
  };
  for (const Cas& cas : {Cas{PositionApres, 5}, Cas{PositionApres, 3}, Cas{PositionAvant, 5}, Cas{PositionAvant, 1}}) {
    Essai e({{1, {{0, 1, 2, "A"}}}});
    TOptionsImprimableGrille& o = e.Grille->OptionsGrille();
    o.RenduGrille.HorairesEnLignes = false;
    o.RenduGrille.HeureFin = 99;
    o.PositionsTranche = 0;
    o.PositionsHoraire = cas.cote;
    o.NombreLignesHorairesMax = cas.maximum;
    e.Rapport.Preparer();
    const std::regex horaire("[0-9]+h00");
    std::set<Integer> niveaux;
    std::vector<TRect> libelles;
    Integer haut = INT_MAX, bas = INT_MIN;
    TMetafile mesure;
    TMetafileCanvas c(&mesure);
    c.Font()->SetName("Courier New");
    for (const TMetafileOp& op : e.Rapport.Page(1)->Operations()) {
      if (op.Genre == TMetafileOp::Trait && op.Points[0].Y == op.Points[1].Y && op.Points[0].X != op.Points[1].X) {
        haut = std::min(haut, op.Points[0].Y);
        bas = std::max(bas, op.Points[0].Y);
      }
      if (op.Genre != TMetafileOp::Texte || !std::regex_match(op.Text, horaire)) continue;
      c.Font()->SetHeight(-op.FontEm);
      libelles.push_back(TRect(op.Points[0].X, op.Points[0].Y, op.Points[0].X + 1,
                               op.Points[0].Y + c.TextHeight(op.Text)));
      if (op.Text != "108h00") niveaux.insert(op.Points[0].Y);  // the last end label
    }
    const std::string quoi = std::to_string(cas.cote) + " " + std::to_string(cas.maximum);
    ASSERT_EQ(libelles.size(), 101u) << quoi;
    EXPECT_EQ(Integer(niveaux.size()), cas.maximum) << quoi;
    for (const TRect& r : libelles) {
      if (cas.cote == PositionApres) {
        EXPECT_GE(r.Top, bas) << quoi;
        EXPECT_LE(r.Bottom, 800) << quoi;
      } else {
        EXPECT_LE(r.Bottom, haut) << quoi;
      }
    }
  }
}
