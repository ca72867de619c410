// The geometry of the program's grid-shaped list (TOWKCustomList): counts of
// columns and rows, fixed zones on the left, on the right and at the top,
// column widths and row heights, the scrolled top-left cell, and what a
// given client size shows of them; the mapping between the first scrolled
// cell and the scroll bars' 0..32767. Pure: the control forwards to it.
//
// Coordinates: row 0 is the top; rows 0 to FixedRows - 1 are fixed (the
// last of them is the creation line when the list has one); data row n
// (1-based) is grid row n + FixedRows - 1. Columns 0 to FixedCols - 1 are
// fixed on the left, the last RightFixedCols ones on the right (as many of
// them as fit are kept there), the others scroll.
//
// Horizontally: | fixed left | scrolled columns from TopLeft.X ... | right fixed |
// each cell followed by its line (the line width when the matching line
// option is on). The right fixed columns follow the last scrolled column
// drawn, which is at most the extent less their width.
#pragma once

#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Sets.h"
#include "platform/WinTypes.h"

// A cell: column and row.
struct TListCoord {
  Integer X = 0;
  Integer Y = 0;
  constexpr TListCoord() = default;
  constexpr TListCoord(Integer x, Integer y) : X(x), Y(y) {}
  constexpr bool operator==(const TListCoord&) const = default;
};

enum TListOption {
  goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goRowSizing, goColSizing,
  goRowMoving, goColMoving, goEditing, goTabs, goThumbTracking
};
using TListOptions = TSet<TListOption, 16>;
// How a cell is drawn: selected, fixed.
enum TListOWKDrawStateItem { gdSelected, gdFixed };
using TListOWKDrawState = TSet<TListOWKDrawStateItem, 8>;
// The key that ended an in-place entry.
enum TypeToucheDeValidation {
  tvAucune, tvRetour, tvTabulationAvant, tvTabulationArriere, tvFlecheHaut, tvFlecheBas, tvDebut, tvFin,
  tvPageHaut, tvPageBas, tvFlecheGauche, tvFlecheDroite
};

// The list's errors ("Indice de grille hors limites"...).
Q_EXCEPTION(EInvalidListOperation, Exception)

// What one axis shows for an extent (the pixels available).
struct TAxeListe {
  Integer LargeurLigne = 0;        // the line after each cell (0 when off)
  Integer LimiteFixe = 0;          // end of the fixed cells at the start, lines included
  Integer LimiteGrille = 0;        // end of the last scrolled cell drawn (clipped to Etendue)
  Integer Etendue = 0;             // pixels for the fixed and scrolled cells
  Integer DerniereVisible = 0;     // last scrolled cell drawn, even in part
  Integer DerniereComplete = 0;    // last scrolled cell shown whole
  Integer LimiteComplete = 0;      // end of that cell, its line included
  Integer NombreFixes = 0;         // fixed cells at the start
  Integer Premiere = 0;            // first scrolled cell shown (top-left)
  Integer NombreCellules = 0;      // cells the scrolled part runs to (columns: less the right fixed ones)
};

// The geometry record: both axes, and the right fixed columns kept.
struct TDimensionsListe {
  TAxeListe Horz, Vert;
  Integer PremiereFixeDroite = 0;  // first right fixed column kept (ColCount when none)
  Integer LargeurFixesDroite = 0;  // their width, lines included
  // The right fixed columns start at Horz.LimiteGrille and end there.
  Integer DebutFixesDroite() const { return Horz.LimiteGrille; }
  Integer FinFixesDroite() const { return Horz.LimiteGrille + LargeurFixesDroite; }
  // Data rows or columns beyond Vert/Horz DerniereVisible are not shown.
};

class TModeleListe {
 public:
  TModeleListe();

  Integer ColCount() const { return colCount_; }
  Integer RowCount() const { return rowCount_; }
  Integer FixedCols() const { return fixedCols_; }
  Integer RightFixedCols() const { return rightFixedCols_; }
  Integer FixedRows() const { return fixedRows_; }
  Integer DefaultColWidth() const { return defaultColWidth_; }
  Integer DefaultRowHeight() const { return defaultRowHeight_; }
  Integer DefaultMinColWidth() const { return defaultMinColWidth_; }
  Integer LineWidth() const { return lineWidth_; }
  TListOptions Options() const { return options_; }

  // 0 sets both fixed counts to 0; below 0 becomes 1; otherwise the fixed
  // columns are cut to count - 1 and the right fixed ones dropped when both
  // no longer fit. Widths stored for columns cut off go.
  void SetColCount(Integer n);
  // 0 or less becomes 1; the fixed rows are cut to count - 1.
  void SetRowCount(Integer n);
  // Both counts; on an error the previous counts come back before it goes on.
  void ChangerDimensions(Integer cols, Integer rows);
  // Errors: a negative count or fixed counts reaching the column count.
  void SetFixedCols(Integer n);
  void SetRightFixedCols(Integer n);
  void SetFixedRows(Integer n);
  // Never below DefaultMinColWidth; the stored widths go.
  void SetDefaultColWidth(Integer w);
  // Stores every width (at the defaults when none was) and raises those below
  // the new minimum; DefaultColWidth keeps its value.
  void SetDefaultMinColWidth(Integer w);
  // The stored heights go.
  void SetDefaultRowHeight(Integer h);
  void SetLineWidth(Integer w) { lineWidth_ = w; }
  void SetOptions(TListOptions o) { options_ = o; }

  // The width of a column (the default when none is stored for it).
  Integer LargeurColonne(Integer col) const;
  Integer HauteurLigne(Integer row) const;
  // Stores every width at the defaults first; "Indice de grille hors limites"
  // beyond the count; widths below DefaultMinColWidth are raised to it.
  void SetLargeurColonne(Integer col, Integer w);
  void SetHauteurLigne(Integer row, Integer h);
  // The stored widths and heights (empty when all are the defaults).
  const std::vector<Integer>& LargeursStockees() const { return colWidths_; }
  const std::vector<Integer>& HauteursStockees() const { return rowHeights_; }
  // Replaces them (one per column or row; anything else is ignored).
  void SetLargeursStockees(const std::vector<Integer>& l);
  void SetHauteursStockees(const std::vector<Integer>& l);

  TListCoord TopLeft() const { return topLeft_; }
  void SetTopLeft(TListCoord c) { topLeft_ = c; }
  TListCoord Courante() const { return courante_; }
  void SetCourante(TListCoord c) { courante_ = c; }
  TListCoord Ancre() const { return ancre_; }
  void SetAncre(TListCoord c) { ancre_ = c; }
  // Top-left, current and anchor cells at (FixedCols, FixedRows).
  void Initialiser();
  // How many pixels a list of one column is scrolled across by.
  Integer Decalage() const { return decalage_; }
  void SetDecalage(Integer d) { decalage_ = d; }

  // What an extent of the given size shows, scrolled to TopLeft.
  TDimensionsListe CalculerDimensions(Integer largeurEtendue, Integer hauteurEtendue) const;
  // The cell under a pixel, (-1, -1) outside the cells.
  TListCoord CelluleEnPosition(const TDimensionsListe& d, Integer x, Integer y) const;
  // The pixels of the block of cells from (gauche, haut) to (droite, bas),
  // clipped to what is shown, with the line on the right and bottom when
  // asked; empty when nothing of it shows.
  TRect RectangleZone(const TDimensionsListe& d, Integer gauche, Integer haut, Integer droite, Integer bas,
                      bool avecLignes) const;
  TRect RectangleCellule(const TDimensionsListe& d, Integer col, Integer row, bool avecLignes = false) const {
    return RectangleZone(d, col, row, col, row, avecLignes);
  }
  // Last shown whole less first scrolled, plus one.
  Integer VisibleColCount(const TDimensionsListe& d) const { return d.Horz.DerniereComplete - topLeft_.X + 1; }
  Integer VisibleRowCount(const TDimensionsListe& d) const { return d.Vert.DerniereComplete - topLeft_.Y + 1; }

  // The largest first scrolled column and row that still show the last
  // scrolled one whole (at least the fixed count).
  TListCoord HautGaucheMax(Integer largeurEtendue, Integer hauteurEtendue) const;

  // Fails with "Indice de grille hors limites" for a cell outside the counts.
  void VerifierCellule(Integer col, Integer row) const;

 private:
  void CalculerAxe(TAxeListe& a, bool colonnes, Integer etendue) const;
  Integer Extent(bool colonnes, Integer i) const { return colonnes ? LargeurColonne(i) : HauteurLigne(i); }
  // Grows or shrinks a stored array to the new count ("Grille trop grande
  // pour l'opération" for too many entries).
  static void AjusterTableau(std::vector<Integer>& t, Integer nouveau, Integer defaut);
  void AppliquerColCount(Integer n);
  void AppliquerRowCount(Integer n);

  Integer colCount_ = 5, rowCount_ = 5, fixedCols_ = 1, rightFixedCols_ = 0, fixedRows_ = 1;
  Integer defaultColWidth_ = 64, defaultRowHeight_ = 24, defaultMinColWidth_ = 5, lineWidth_ = 1;
  TListOptions options_{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goThumbTracking};
  std::vector<Integer> colWidths_, rowHeights_;
  TListCoord topLeft_{1, 1}, courante_{1, 1}, ancre_{1, 1};
  Integer decalage_ = 0;
};

// The scroll bars' positions: 0..32767 for the first scrolled cell from the
// fixed count to the largest one; back from a thumb position.
constexpr Integer kPositionMaxDefilement = 32767;
Integer PositionDefilement(Integer premiere, Integer nombreFixes, Integer maximum);
Integer CelluleDePosition(Integer position, Integer nombreFixes, Integer maximum);
