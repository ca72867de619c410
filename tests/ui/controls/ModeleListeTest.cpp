/*
 * Exercises TModeleListe without any window: counts, fixed rows and columns, stored sizes,
 * scrolling, and the mapping between cells and pixels. The tests change the model through its
 * setters, ask CalculerDimensions what a given width and height can show, then hand that
 * TDimensionsListe to the cell, rectangle and visible-count queries. The result describes the
 * model as it was at the call, so it is computed again after a change of options, counts or scroll
 * position. Refused changes are observed through MessageDe, which turns the exception into its
 * text.
 */
#include "ui/controls/ModeleListe.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Catches EInvalidListOperation alone: an exception of another type escapes to GoogleTest and
// fails the calling test, so a refusal of the wrong kind is not mistaken for the expected one.
std::string MessageDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const EInvalidListOperation& e) {
    return e.Message;
  }
  return "";
}

// Compared in full with the exception's message, so a change of wording in the model must be made
// here too.
const char kIndice[] = "Indice de grille hors limites";
const char kColonnesFixes[] = "Le nombre de colonnes fixes doit être inférieur au nombre de colonnes";
const char kLignesFixes[] = "Le nombre de lignes fixes doit être inférieur au nombre de lignes";

}  // namespace

TEST(ModeleListe, CountsAndFixedCountsTable) {
  // Each action runs on a new model, and the counts are checked even when it is refused, which
  // shows that a refused setter leaves its old value. Shrinking the columns adjusts the fixed ones
  // instead of failing: with 1 on the left and 3 on the right, going down to 3 columns drops the
  // right ones to 0 and keeps the left one. Zero columns are accepted, while zero rows become one.
  struct Case {
    const char* nom;
    std::function<void(TModeleListe&)> action;
    const char* erreur;
    Integer cols, rows, fixedCols, rightFixed, fixedRows;
  } cases[] = {
      {"défauts", [](TModeleListe&) {}, "", 5, 5, 1, 0, 1},
      {"une colonne avec une fixe", [](TModeleListe& m) { m.SetColCount(1); }, "", 1, 5, 0, 0, 1},
      {"aucune colonne", [](TModeleListe& m) { m.SetRightFixedCols(2); m.SetColCount(0); }, "", 0, 5, 0, 0, 1},
      {"négatif: une", [](TModeleListe& m) { m.SetColCount(-3); }, "", 1, 5, 0, 0, 1},
      {"les fixes de droite ne tiennent plus",
       [](TModeleListe& m) { m.SetRightFixedCols(3); m.SetColCount(3); }, "", 3, 5, 1, 0, 1},
      {"aucune ligne: une", [](TModeleListe& m) { m.SetRowCount(0); }, "", 5, 1, 1, 0, 1},
      {"lignes fixes coupées", [](TModeleListe& m) { m.SetFixedRows(4); m.SetRowCount(2); }, "", 5, 2, 1, 0, 2},
      {"autant de lignes fixes que de lignes", [](TModeleListe& m) { m.SetFixedRows(5); }, "", 5, 5, 1, 0, 5},
      {"plus de lignes fixes que de lignes", [](TModeleListe& m) { m.SetFixedRows(6); }, kLignesFixes, 5, 5, 1, 0, 1},
      {"fixes gauche et droite atteignent le nombre",
       [](TModeleListe& m) { m.SetRightFixedCols(2); m.SetFixedCols(3); }, kColonnesFixes, 5, 5, 1, 2, 1},
      {"fixes de droite: le nombre tout juste", [](TModeleListe& m) { m.SetRightFixedCols(4); }, "", 5, 5, 1, 4, 1},
      {"fixes de droite au-delà", [](TModeleListe& m) { m.SetRightFixedCols(5); }, kColonnesFixes, 5, 5, 1, 0, 1},
      {"colonnes fixes négatives", [](TModeleListe& m) { m.SetFixedCols(-1); }, kIndice, 5, 5, 1, 0, 1},
      {"lignes fixes négatives", [](TModeleListe& m) { m.SetFixedRows(-1); }, kIndice, 5, 5, 1, 0, 1},
  };
  for (const Case& c : cases) {
    TModeleListe m;
    EXPECT_EQ(MessageDe([&] { c.action(m); }), c.erreur) << c.nom;
    EXPECT_EQ(m.ColCount(), c.cols) << c.nom;
    EXPECT_EQ(m.RowCount(), c.rows) << c.nom;
    EXPECT_EQ(m.FixedCols(), c.fixedCols) << c.nom;
    EXPECT_EQ(m.RightFixedCols(), c.rightFixed) << c.nom;
    EXPECT_EQ(m.FixedRows(), c.fixedRows) << c.nom;
  }
}

TEST(ModeleListe, FixedCountChangesPutTheCellsBackAtTheStart) {
  TModeleListe m;
  m.SetRowCount(50);
  m.SetTopLeft({2, 30});
  m.SetCourante({3, 31});
  // Changing the fixed rows moves the top-left cell, the current cell and the anchor to the first
  // cell that is not fixed: column 1 after one fixed column, row 2 after two fixed rows.
  m.SetFixedRows(2);
  EXPECT_EQ(m.TopLeft(), TListCoord(1, 2));
  EXPECT_EQ(m.Courante(), TListCoord(1, 2));
  EXPECT_EQ(m.Ancre(), TListCoord(1, 2));
  // Cells beyond a shrunk count are brought back inside.
  m.SetTopLeft({1, 40});
  m.SetCourante({4, 45});
  m.SetRowCount(10);
  m.SetColCount(3);
  // Rows 40 and 45 both become 9, the last of 10 rows, and column 4 becomes 2, the last of 3.
  EXPECT_EQ(m.TopLeft(), TListCoord(1, 9));
  EXPECT_EQ(m.Courante(), TListCoord(2, 9));
}

TEST(ModeleListe, WidthsAndHeights) {
  TModeleListe m;
  m.SetDefaultColWidth(3);  // never below the minimum of 5
  EXPECT_EQ(m.DefaultColWidth(), 5);
  m.SetDefaultColWidth(64);
  EXPECT_TRUE(m.LargeursStockees().empty());
  m.SetLargeurColonne(2, 2);  // raised to the minimum
  EXPECT_EQ(m.LargeurColonne(2), 5);
  // Setting a single width creates the array for all 5 columns, the others being filled with the
  // current default.
  EXPECT_EQ(m.LargeursStockees(), (std::vector<Integer>{64, 64, 5, 64, 64}));
  EXPECT_EQ(MessageDe([&] { m.SetLargeurColonne(5, 10); }), kIndice);
  m.SetDefaultMinColWidth(30);  // stored widths raised, the default kept
  EXPECT_EQ(m.LargeurColonne(2), 30);
  EXPECT_EQ(m.DefaultColWidth(), 64);
  m.SetColCount(7);  // new columns at the default
  EXPECT_EQ(m.LargeursStockees().size(), 7u);
  EXPECT_EQ(m.LargeurColonne(6), 64);
  m.SetDefaultColWidth(40);  // the stored widths go
  EXPECT_EQ(m.LargeurColonne(2), 40);

  m.SetHauteurLigne(0, 30);
  EXPECT_EQ(m.HauteurLigne(0), 30);
  EXPECT_EQ(m.HauteurLigne(1), 24);
  EXPECT_EQ(m.HauteurLigne(99), 24);  // beyond the count: the default
  EXPECT_EQ(MessageDe([&] { m.SetHauteurLigne(-1, 3); }), kIndice);
  m.SetDefaultRowHeight(18);
  EXPECT_EQ(m.HauteurLigne(0), 18);
}

TEST(ModeleListe, AFailingCountChangeKeepsTheCounts) {
  TModeleListe m;
  m.SetHauteurLigne(1, 30);
  // Row 1 has a stored height, so the array would have to grow to 200 million entries, which is
  // refused. The new column count of 8 must not remain either: both counts change or neither does.
  EXPECT_EQ(MessageDe([&] { m.ChangerDimensions(8, 200000000); }), "Grille trop grande pour l'opération");
  EXPECT_EQ(m.ColCount(), 5);
  EXPECT_EQ(m.RowCount(), 5);
  EXPECT_EQ(m.HauteurLigne(1), 30);
  // Without stored heights a long list holds no array.
  TModeleListe grande;
  grande.SetRowCount(200000000);
  EXPECT_EQ(grande.RowCount(), 200000000);
  EXPECT_TRUE(grande.HauteursStockees().empty());
}

TEST(ModeleListe, WhatAnExtentShows) {
  TModeleListe m;  // 5 x 5 cells of 64 x 24 with lines of 1
  // Each column takes 65 pixels with its line: the fixed one ends at 65, column 1 at 130, column 2
  // at 195, and column 3 would end at 260, past the extent of 200. It is therefore the last
  // visible column but not the last complete one. Rows take 25, so row 3 ends exactly at 100 and
  // counts as complete.
  TDimensionsListe d = m.CalculerDimensions(200, 100);
  EXPECT_EQ(d.Horz.LargeurLigne, 1);
  EXPECT_EQ(d.Horz.LimiteFixe, 65);
  EXPECT_EQ(d.Horz.LimiteGrille, 200);  // column 3 is cut
  EXPECT_EQ(d.Horz.DerniereVisible, 3);
  EXPECT_EQ(d.Horz.DerniereComplete, 2);
  EXPECT_EQ(d.Horz.LimiteComplete, 195);
  EXPECT_EQ(d.Vert.LimiteFixe, 25);
  EXPECT_EQ(d.Vert.DerniereComplete, 3);  // rows 1..3 end at 100
  EXPECT_EQ(d.Vert.DerniereVisible, 4);
  EXPECT_EQ(d.PremiereFixeDroite, 5);
  EXPECT_EQ(m.VisibleColCount(d), 2);
  EXPECT_EQ(m.VisibleRowCount(d), 3);
  // No line options: no line widths.
  m.SetOptions({goRangeSelect});
  d = m.CalculerDimensions(200, 100);
  EXPECT_EQ(d.Horz.LargeurLigne, 0);
  EXPECT_EQ(d.Vert.LimiteFixe, 24);
  // Only headers: nothing scrolled is shown.
  TModeleListe entetes;
  entetes.SetRowCount(1);
  d = entetes.CalculerDimensions(200, 100);
  EXPECT_EQ(entetes.VisibleRowCount(d), 0);
  EXPECT_EQ(d.Vert.LimiteGrille, 25);
}

TEST(ModeleListe, CellUnderAPixelTable) {
  TModeleListe m;
  m.SetTopLeft({2, 3});
  TDimensionsListe d = m.CalculerDimensions(200, 100);
  // With the top-left cell at (2, 3), column 2 starts right after the fixed column, at x = 65, and
  // row 3 at y = 25. Column 3 then starts at 130 and column 4 at 195, so x = 199 falls in column
  // 4, while x = 200 is already outside the extent.
  struct Case {
    Integer x, y;
    TListCoord cellule;
  } cases[] = {
      {0, 0, {0, 0}},      {63, 23, {0, 0}},   {64, 24, {0, 0}},  // the line belongs to the cell before it
      {65, 25, {2, 3}},    {130, 50, {3, 4}},  {199, 60, {4, 4}},   {200, 60, {-1, -1}},
      {30, 70, {0, 4}},    {30, 80, {-1, -1}}, {-1, 5, {-1, -1}}, {5, -1, {-1, -1}},  // 5 rows: none below row 4
  };
  for (const Case& c : cases)
    EXPECT_EQ(m.CelluleEnPosition(d, c.x, c.y), c.cellule) << c.x << "," << c.y;
}

TEST(ModeleListe, RightFixedColumns) {
  TModeleListe m;
  m.SetColCount(6);
  m.SetLargeurColonne(5, 50);
  m.SetRightFixedCols(1);
  // Room for it: kept at the end of the scrolled part.
  TDimensionsListe d = m.CalculerDimensions(250, 100);
  // The last column takes 50 + 1 = 51 pixels, which leaves 250 - 51 = 199 for the rest; it is
  // drawn from there, and its rectangle stops at 249, before its line.
  EXPECT_EQ(d.PremiereFixeDroite, 5);
  EXPECT_EQ(d.LargeurFixesDroite, 51);
  EXPECT_EQ(d.Horz.Etendue, 199);
  EXPECT_EQ(d.DebutFixesDroite(), 199);
  EXPECT_EQ(m.CelluleEnPosition(d, 210, 10), TListCoord(5, 0));
  EXPECT_EQ(m.RectangleCellule(d, 5, 0), TRect(199, 0, 249, 24));
  // The scrolled columns end before it: it follows them.
  m.SetColCount(3);
  m.SetRightFixedCols(1);
  d = m.CalculerDimensions(400, 100);
  // The fixed column and column 1 end at 2 x 65 = 130, well before the 335 where the right edge
  // would put it.
  EXPECT_EQ(d.DebutFixesDroite(), 130);
  EXPECT_EQ(m.RectangleCellule(d, 2, 1, true), TRect(130, 25, 195, 50));
  // No room beside the fixed column: it scrolls with the others.
  m.SetColCount(6);
  m.SetRightFixedCols(1);
  d = m.CalculerDimensions(100, 100);
  // The fixed column and this one need 65 + 65 = 130 pixels and only 100 are there. The first
  // right-fixed index then equals the column count, meaning there is none.
  EXPECT_EQ(d.PremiereFixeDroite, 6);
  EXPECT_EQ(d.LargeurFixesDroite, 0);
}

TEST(ModeleListe, BlockRectanglesAreClippedToWhatShows) {
  TModeleListe m;
  m.SetRowCount(100);
  TDimensionsListe d = m.CalculerDimensions(200, 100);
  EXPECT_EQ(m.RectangleCellule(d, 2, 2), TRect(130, 50, 194, 74));
  EXPECT_EQ(m.RectangleCellule(d, 2, 2, true), TRect(130, 50, 195, 75));
  EXPECT_EQ(m.RectangleZone(d, 1, 1, 4, 1, false), TRect(65, 25, 200, 49));  // cut at the extent
  EXPECT_EQ(m.RectangleZone(d, 0, 2, 99, 99, true), TRect(0, 50, 200, 100));
  m.SetTopLeft({3, 10});
  d = m.CalculerDimensions(200, 100);
  EXPECT_EQ(m.RectangleCellule(d, 1, 1), TRect());        // scrolled out of sight
  EXPECT_EQ(m.RectangleCellule(d, 2, 12), TRect());
  // Columns 1 and 2 and rows 1 to 9 are scrolled away, so the block joins the fixed cell to cell
  // (3, 10), placed right after it: 65 + 64 = 129 wide and 25 + 24 = 49 high, without the last
  // lines.
  EXPECT_EQ(m.RectangleZone(d, 0, 0, 3, 10, false), TRect(0, 0, 129, 49));  // fixed, then scrolled
  EXPECT_EQ(m.RectangleZone(d, 1, 1, 2, 9, false), TRect());
}

TEST(ModeleListe, OneColumnScrolledByPixels) {
  TModeleListe m;
  m.SetColCount(1);
  m.SetLargeurColonne(0, 300);
  m.SetDecalage(50);
  // The only column is not fixed and runs from -50 to 250, so its rectangle is clipped to the full
  // extent, 0 to 200.
  TDimensionsListe d = m.CalculerDimensions(200, 100);
  EXPECT_EQ(m.CelluleEnPosition(d, 10, 30), TListCoord(0, 1));
  EXPECT_EQ(m.RectangleCellule(d, 0, 1), TRect(0, 25, 200, 49));
}

TEST(ModeleListe, LargestTopLeftAndScrollPositions) {
  TModeleListe m;
  // Counted back from the last cell: 200 - 65 = 135 pixels hold columns 4 and 3 (130) but not a
  // third, and 100 - 25 = 75 hold exactly rows 4, 3 and 2.
  EXPECT_EQ(m.HautGaucheMax(200, 100), TListCoord(3, 2));
  EXPECT_EQ(m.HautGaucheMax(1000, 1000), TListCoord(1, 1));  // everything shows
  m.SetRowCount(100000);
  EXPECT_EQ(m.HautGaucheMax(200, 100).Y, 100000 - 3);

  EXPECT_EQ(PositionDefilement(1, 1, 3), 0);
  // Halfway is 32767 / 2 = 16383.5, rounded up; the way back from 16384 gives cell 2 again.
  EXPECT_EQ(PositionDefilement(2, 1, 3), 16384);
  EXPECT_EQ(PositionDefilement(3, 1, 3), 32767);
  EXPECT_EQ(PositionDefilement(5, 1, 1), 0);  // nothing to scroll
  EXPECT_EQ(CelluleDePosition(0, 1, 99997), 1);
  EXPECT_EQ(CelluleDePosition(32767, 1, 99997), 99997);
  EXPECT_EQ(CelluleDePosition(16384, 1, 3), 2);
  EXPECT_EQ(CelluleDePosition(40000, 1, 3), 3);  // clamped
  EXPECT_EQ(CelluleDePosition(100, 2, 2), 2);
  // Positions and cells stay in step along a long list.
  for (Integer ligne : {1, 2, 17, 5000, 50000, 99996, 99997}) {
    Integer p = PositionDefilement(ligne, 1, 99997);
    // One scroll position stands for about three rows here (99996 / 32767), so the round trip
    // cannot be exact and may miss by up to 2.
    EXPECT_NEAR(CelluleDePosition(p, 1, 99997), ligne, 2) << ligne;
  }
}
