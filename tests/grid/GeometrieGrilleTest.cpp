#include "grid/GeometrieGrille.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace essais_geometrie_grille {
using namespace geometrie_grille;

namespace {

std::string Texte(const TRect& r) {
  return "(" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ", " + std::to_string(r.Right) + ", " +
         std::to_string(r.Bottom) + ")";
}

TEST(GeometrieGrille, CellRectanglesAndPoints) {
  EXPECT_EQ(Texte(RectangleCellule({0, 0}, 50, 10)), "(1, 1, 51, 13)");
  EXPECT_EQ(Texte(RectangleCellule({2, 4}, 50, 10)), "(101, 41, 151, 53)");
  EXPECT_EQ(Texte(RectangleZone({2, 2, 2, 4}, 50, 10)), "(101, 21, 151, 53)");
  EXPECT_EQ(Texte(RectangleDessinCellule(1, 2, 50, 10)), "(51, 21, 101, 31)");
  struct Cas {
    Integer x, y;
    TCoordonneeGrille attendu;
  };
  // 6 columns of 50, 20 rows of 10.
  const Cas cas[] = {{0, 0, {0, 0}},     {49, 9, {0, 0}},    {50, 10, {1, 1}},  {-30, -5, {0, 0}},
                     {299, 199, {5, 19}}, {1000, 5000, {5, 19}}};  // beyond the last row: the last row
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(CelluleDePoint(c.x, c.y, 50, 10, 6, 20), c.attendu);
  }
}

std::vector<TSeparateurGrille> Genres(Integer n, Integer nombre) {
  std::vector<TSeparateurGrille> v;
  for (Integer k = 0; k < nombre; ++k) v.push_back(GenreLigneParDefaut(k, n));
  return v;
}

TEST(GeometrieGrille, DefaultLineKindsFollowTheGroups) {
  using V = std::vector<TSeparateurGrille>;
  EXPECT_EQ(Genres(1, 4), (V{ssPlein, ssPlein, ssPlein, ssPlein}));
  EXPECT_EQ(Genres(2, 4), (V{ssPlein, ssDemi, ssPlein, ssDemi}));
  EXPECT_EQ(Genres(4, 5), (V{ssPlein, ssTiers, ssDemi, ssTiers, ssPlein}));
}

// The strokes of a 2-column, 3-row window of 50 x 10 cells (102 x 32 pixels).
std::vector<TTrait> Horizontales(Integer n, bool cell3D, const TRequeteSeparateur& requete = {}) {
  return TraitsLignes(dsHorizontal, 102, 32, 50, 10, 2, 3, n, cell3D, requete);
}

TEST(GeometrieGrille, HorizontalLinesPlainAndHalfDashes) {
  // Cells per line 2: row 0 plain (skipped: the first boundary), row 1 half
  // dashes of 25 centred in each column (the next would start past the
  // window), row 2 plain.
  const std::vector<TTrait> attendu = {
      {14, 10, 39, 10, 1, ctLignes}, {14, 11, 39, 11, 1, ctNoir},  {64, 10, 89, 10, 1, ctLignes},
      {64, 11, 89, 11, 1, ctNoir},   {1, 20, 101, 20, 1, ctLignes}, {1, 21, 101, 21, 1, ctNoir}};
  EXPECT_EQ(Horizontales(2, true), attendu);
}

TEST(GeometrieGrille, QuarterDashesAreBlackOnTheNextRowOnly) {
  const std::vector<TTrait> traits = Horizontales(4, false);
  // Row 1: quarter dashes (12 long, from 1 + 25 - 6 = 20), black, one pixel lower.
  ASSERT_GE(traits.size(), 1u);
  EXPECT_EQ(traits[0], (TTrait{20, 11, 32, 11, 1, ctNoir}));
  // Row 2: half dashes without the black shadow (Cell3D off).
  bool demi = false;
  for (const TTrait& t : traits)
    if (t.Y1 == 20) {
      EXPECT_EQ(t.Couleur, ctLignes);
      demi = true;
    }
  EXPECT_TRUE(demi);
}

TEST(GeometrieGrille, ASeparatorAtRowZeroDrawsNothing) {
  const auto separateurs = [](TDirectionStyle, TCoordonneeGrille) { return ssSeparateur; };
  const std::vector<TTrait> traits = Horizontales(2, true, separateurs);
  const std::vector<TTrait> attendu = {{0, 10, 102, 10, 3, ctFond}, {0, 20, 102, 20, 3, ctFond}};
  EXPECT_EQ(traits, attendu);
  // The owner is asked with the cell at the line, and ssDefaut falls back to the rule.
  std::vector<TCoordonneeGrille> demandes;
  TraitsLignes(dsVertical, 102, 32, 50, 10, 2, 3, 2, true, [&](TDirectionStyle d, TCoordonneeGrille c) {
    EXPECT_EQ(d, dsVertical);
    demandes.push_back(c);
    return ssDefaut;
  });
  EXPECT_EQ(demandes, (std::vector<TCoordonneeGrille>{{0, 0}, {1, 0}}));
}

TEST(GeometrieGrille, VerticalLinesMirrorTheRule) {
  // Cells per column 1: every vertical line plain; with 2 the second is dashed.
  const std::vector<TTrait> pleins = TraitsLignes(dsVertical, 102, 32, 50, 10, 2, 3, 1, false, {});
  EXPECT_EQ(pleins, (std::vector<TTrait>{{50, 1, 50, 31, 1, ctLignes}}));
  const std::vector<TTrait> demi = TraitsLignes(dsVertical, 102, 32, 50, 10, 2, 3, 2, false, {});
  // Dashes of 5 (10 div 2) centred in each row, from y = 1 + 5 - 2 = 4.
  ASSERT_FALSE(demi.empty());
  EXPECT_EQ(demi[0], (TTrait{50, 4, 50, 9, 1, ctLignes}));
}

TEST(GeometrieGrille, WalkOrderRowsOutside) {
  std::vector<std::string> journal;
  TEvenementsParcours e;
  auto c = [](TCoordonneeGrille p) { return std::to_string(p.X) + std::to_string(p.Y); };
  e.SauverLigne = [&] { journal.push_back("SL"); };
  e.SauverColonne = [&] { journal.push_back("SC"); };
  e.RestaurerLigne = [&] { journal.push_back("RL"); };
  e.RestaurerColonne = [&] { journal.push_back("RC"); };
  e.PremierLigne = [&](TCoordonneeGrille p) { journal.push_back("PL" + c(p)); };
  e.PremierColonne = [&](TCoordonneeGrille p) { journal.push_back("PC" + c(p)); };
  e.AvancerLigne = [&](TCoordonneeGrille p) { journal.push_back("AL" + c(p)); };
  e.AvancerColonne = [&](TCoordonneeGrille p) { journal.push_back("AC" + c(p)); };
  e.Cellule = [&](Integer col, Integer row, const TRect&) { journal.push_back("D" + std::to_string(col) + std::to_string(row)); };
  // 2 x 2 cells of 50 x 10: window 102 x 22.
  ParcourirCellules(paLignes, 102, 22, 50, 10, e);
  EXPECT_EQ(journal, (std::vector<std::string>{"SL", "PL00", "SC", "PC00", "D00", "AC10", "D10", "AL01", "AC01",
                                               "D01", "AC11", "D11", "RL", "RC"}));
  journal.clear();
  ParcourirCellules(paColonnes, 102, 22, 50, 10, e);
  EXPECT_EQ(journal, (std::vector<std::string>{"SC", "PC00", "SL", "PL00", "D00", "AL01", "D01", "AC10", "AL10",
                                               "D10", "AL11", "D11", "RC", "RL"}));
}

TEST(GeometrieGrille, LayoutShrinksTheScrollBoxToTheCells) {
  TEntreeDisposition e;
  e.Width = 400;
  e.Height = 300;
  e.ColCount = 6;
  e.RowCount = 20;
  e.HauteurTitresColonnes = 30;
  const TDisposition d = Disposer(e);
  // Box 400 - 30 - 4 = 366 wide, 300 - 30 - 4 = 266 high; the vertical bar (6 < 20 rows) takes 17.
  EXPECT_FALSE(d.BarreHorizontale);
  EXPECT_TRUE(d.BarreVerticale);
  EXPECT_EQ(d.ColWidth, (366 - 17) / 6);
  EXPECT_EQ(d.RowHeight, 266 / 6);
  EXPECT_EQ(Texte(d.Boite), Texte({30, 30, 30 + 58 * 6 + 2 + 17, 30 + 44 * 6 + 2}));
  EXPECT_TRUE(d.BoiteVisible);
  EXPECT_EQ(d.LargeurCellules, 6 * 58 + 2);
  EXPECT_EQ(d.HauteurCellules, 20 * 44 + 2);
  EXPECT_EQ(Texte(d.CadreColonnes), "(0, 0, 400, 30)");
  EXPECT_EQ(Texte(d.CadreLignes), "(0, 30, 30, 300)");
  e.CadrePrioritaire = 2;
  const TDisposition d2 = Disposer(e);
  EXPECT_EQ(Texte(d2.CadreLignes), "(0, 0, 30, 300)");
  EXPECT_EQ(Texte(d2.CadreColonnes), "(30, 0, 400, 30)");
}

TEST(GeometrieGrille, LayoutMinimaTable) {
  struct Cas {
    const char* nom;
    Integer minCol;
    Integer visibleCol, colWidth;
    bool barreH, boite;
  };
  // Usable width 366 (no vertical bar: 20 rows visible of 20).
  const Cas cas[] = {
      {"no minimum", 0, 6, 61, false, true},
      {"minimum above the share", 100, 3, 122, true, true},     // 366 div 100 = 3 < 6 columns: bar shown
      {"minimum above the usable width", 400, 0, 400, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TEntreeDisposition e;
    e.Width = 400;
    e.Height = 300 + 17;
    e.HauteurTitresColonnes = 30;
    e.VisibleRowDemande = 20;
    e.MinColWidth = c.minCol;
    const TDisposition d = Disposer(e);
    EXPECT_EQ(d.VisibleCol, c.visibleCol);
    EXPECT_EQ(d.ColWidth, c.colWidth);
    EXPECT_EQ(d.BarreHorizontale, c.barreH);
    EXPECT_EQ(d.BoiteVisible, c.boite);
  }
}

TEST(GeometrieGrille, ScrollingTable) {
  EXPECT_EQ(PositionParIncrements(0, 37, 10), 30);   // the thumb at 37 snaps to 30
  EXPECT_EQ(PositionParIncrements(30, 36, 10), 30);  // 6 pixels: nothing
  EXPECT_EQ(PositionParIncrements(30, 24, 10), 30);
  EXPECT_EQ(PositionParIncrements(30, 20, 10), 20);
  // Full 32-bit positions: a table wider than 32,767 pixels still scrolls right.
  EXPECT_EQ(PositionParIncrements(40000, 50007, 50), 50000);

  EXPECT_EQ(PremiereCelluleVisible(74, 0, 50, 10), (TCoordonneeGrille{1, 0}));
  EXPECT_EQ(PremiereCelluleVisible(76, 0, 50, 10), (TCoordonneeGrille{2, 0}));
  EXPECT_EQ(PremiereCelluleVisible(0, 0, 0, 0), (TCoordonneeGrille{0, 0}));

  // A cell after the view becomes the last visible one, a cell before it the first.
  EXPECT_EQ(PositionPourCellule(0, 50, 6, 8), 150);
  EXPECT_EQ(PositionPourCellule(200, 50, 6, 1), 50);
  EXPECT_EQ(PositionPourCellule(200, 50, 6, 5), 200);
  EXPECT_EQ(PositionPourCellule(200, 50, 6, -1), 200);
  EXPECT_EQ(PositionPourCellule(200, 0, 6, 9), 200);  // no cell size: nothing
  // A zone that fits shows its far end; a wider one is shown from its start.
  EXPECT_EQ(PositionPourZone(0, 10, 6, 3, 8), 30);
  EXPECT_EQ(PositionPourZone(0, 10, 6, 2, 20), 20);
  EXPECT_EQ(PositionPourZone(50, 10, 6, 2, 4), 20);
  EXPECT_EQ(PositionPourZone(50, 10, 6, -1, 4), 50);
}

TEST(GeometrieGrille, BarStripHasOneMorePlaceHalfACellToTheLeft) {
  TEntreeBande e;
  e.Ajustement = caBarre;
  e.Taille = 50;
  e.Visibles = 6;
  e.EpaisseurAutreCadre = 30;
  e.Cellules = {0, 0, 302, 202};
  e.Cadre = {0, 0, 400, 30};
  EXPECT_EQ(NombreTitres(6, caBarre), 7);
  EXPECT_EQ(NombreTitres(6, caLeft), 6);
  const TBande b = DisposerBande(e);
  EXPECT_EQ(b.Decoupe.Right - b.Decoupe.Left, 350);
  EXPECT_EQ(b.Decoupe.Left, 31 - 25);
  EXPECT_EQ(b.Bande.Right - b.Bande.Left, 352);  // the cells and one more column
  e.Ajustement = caLeft;
  const TBande g = DisposerBande(e);
  EXPECT_EQ(Texte(g.Decoupe), "(31, 1, 331, 29)");
  EXPECT_EQ(Texte(g.Bande), "(0, 1, 302, 27)");
  // Scrolled by two columns: the strip starts 100 pixels to the left.
  e.Cellules = {-100, 0, 202, 202};
  EXPECT_EQ(DisposerBande(e).Bande.Left, -100);
}

TEST(GeometrieGrille, RectangleInfosTable) {
  EXPECT_EQ(Texte(RectangleInfos({0, 0, 50, 30}, 13, avCentre)), "(0, 7, 50, 24)");
  EXPECT_EQ(Texte(RectangleInfos({0, 0, 50, 30}, 13, avBas)), "(0, 14, 50, 30)");
  EXPECT_EQ(Texte(RectangleInfos({0, 0, 50, 30}, 13, avHaut)), "(0, 0, 50, 16)");
  EXPECT_EQ(Texte(RectangleInfos({0, 0, 50, 12}, 13, avCentre)), "(0, 0, 50, 12)");  // text too high
}

TEST(GeometrieGrille, BlockShapesAndMargins) {
  // Duration 3 from two places into the third day column: zone (101, 21, 151, 53).
  const TRect f = RectangleForme(RectangleZone({2, 2, 2, 4}, 50, 10));
  EXPECT_EQ(f.Left, 102);
  EXPECT_EQ(f.Top, 22);
  EXPECT_EQ(f.Right - f.Left, 48);
  EXPECT_EQ(f.Bottom - f.Top, 28);
  EXPECT_EQ(Marge(50, 10), 2);
  EXPECT_EQ(Marge(50, 35), 4);
  EXPECT_EQ(Marge(21, 50), 3);
}

TEST(GeometrieGrille, RoundingHalvesToEven) {
  EXPECT_EQ(ArrondiDixiemes(10, 8), 8);
  EXPECT_EQ(ArrondiDixiemes(10, 6), 6);
  EXPECT_EQ(ArrondiDixiemes(15, 5), 8);   // 7.5 -> 8
  EXPECT_EQ(ArrondiDixiemes(25, 5), 12);  // 12.5 -> 12
  EXPECT_EQ(ArrondiDixiemes(13, 8), 10);  // 10.4
}

TEST(GeometrieGrille, CreationPointerTests) {
  const TAppui appui{20, 23, 2, 0};  // pressed in cell (0, 2), left of its centre (26)
  TInfosCreationBloc info;
  EXPECT_TRUE(Localiser(2, appui, 50, 10, {}, 20, 30, 2, 0, info));
  EXPECT_EQ(info.Cote, 1);
  EXPECT_TRUE(info.DeuxiemeMoitie);  // 30 >= 21 + 6
  EXPECT_TRUE(Localiser(2, appui, 50, 10, {}, 40, 25, 2, 0, info));
  EXPECT_EQ(info.Cote, 0);  // crossed the centre line
  EXPECT_FALSE(info.DeuxiemeMoitie);
  EXPECT_FALSE(Localiser(2, appui, 50, 10, {}, 20, 22, 2, 0, info));  // above the press
  EXPECT_FALSE(Localiser(2, appui, 50, 10, {}, 70, 30, 2, 1, info));  // another day
  EXPECT_FALSE(Localiser(2, {26, 23, 2, 0}, 50, 10, {}, 26, 30, 2, 0, info));  // on the centre line
  EXPECT_EQ(info.Y, 30);  // the info is still filled
  // Time across the columns: the axes swap.
  EXPECT_TRUE(Localiser(1, {20, 23, 2, 0}, 50, 10, {}, 60, 22, 2, 1, info));
  EXPECT_EQ(info.Cote, 1);
  EXPECT_FALSE(Localiser(1, {20, 23, 2, 0}, 50, 10, {}, 60, 22, 3, 1, info));

  TInfosCreationBloc premiere;
  EXPECT_EQ(NombreCellules(premiere, 3, 5), 2);
  premiere.DeuxiemeMoitie = true;
  EXPECT_EQ(NombreCellules(premiere, 3, 5), 3);
  EXPECT_EQ(NombreCellules(TInfosCreationBloc{}, 4, 4), 1);

  struct Cas {
    Integer parLigne, y, ligne;
    bool loin;
  };
  const Cas cas[] = {{2, 30, 2, false}, {2, 31, 2, true}, {1, 28, 2, false},
                     {1, 29, 2, true},  {2, 24, 3, true}};  // the next row starts it however short
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.parLigne) + "/" + std::to_string(c.y));
    EXPECT_EQ(AssezLoin(2, appui, 50, 10, c.parLigne, 1, 20, c.y, c.ligne, 0), c.loin);
  }

  TShiftState droit;
  droit.Include(ssRight);
  EXPECT_TRUE(AutreBouton(droit, mbLeft));
  EXPECT_FALSE(AutreBouton(droit, mbRight));
  TShiftState gauche;
  gauche.Include(ssLeft);
  EXPECT_FALSE(AutreBouton(gauche, mbLeft));
  EXPECT_TRUE(AutreBouton(gauche, mbMiddle));
}

}  // namespace

}  // namespace essais_geometrie_grille
