/*
 * Keeps the state of a fixed-and-scrolled grid consistent and turns it into pixels. The setters
 * change counts, sizes and fixed zones, and pull the top-left, current and anchor cells back into
 * range when these shrink. CalculerDimensions then takes a snapshot for one client size, and
 * CelluleEnPosition and RectangleZone read that snapshot together with the live sizes, counts and
 * shift. A snapshot therefore has to be computed again after a change to the model, or pixels and
 * cells no longer match. The two free functions at the end convert between a scrolled cell and a
 * scroll bar position.
 */
#include "ui/controls/ModeleListe.h"

#include <algorithm>

#include "platform/ResourceStrings.h"
#include "platform/qt/WinApi.h"

Q_RESOURCESTRING(SListeIndiceHorsLimites, "Indice de grille hors limites");
Q_RESOURCESTRING(SListeColonnesFixes, "Le nombre de colonnes fixes doit être inférieur au nombre de colonnes");
Q_RESOURCESTRING(SListeLignesFixes, "Le nombre de lignes fixes doit être inférieur au nombre de lignes");
Q_RESOURCESTRING(SListeIndexHorsLimites, "Index de grille hors limites");
Q_RESOURCESTRING(SListeTropSupprimees, "Trop de lignes ou colonnes supprimées");
Q_RESOURCESTRING(SListeTropGrande, "Grille trop grande pour l'opération");

namespace {

[[noreturn]] void Erreur(const TResourceString& s) { throw EInvalidListOperation(LoadResString(s)); }

// Stored arrays hold fewer entries than this (a block of 16-byte pointers
// of the original's address space, less its count).
constexpr Int64 kTailleMaxTableau = 134217726;

}  // namespace

TModeleListe::TModeleListe() = default;

void TModeleListe::Initialiser() {
  topLeft_ = courante_ = ancre_ = {fixedCols_, fixedRows_};
}

void TModeleListe::AjusterTableau(std::vector<Integer>& t, Integer nouveau, Integer defaut) {
  // An empty array means that all entries have the default size, so it stays empty whatever the
  // count. The size limit below therefore concerns only grids with stored sizes. Otherwise growing
  // from 5 to 8 appends three entries at the default, and shrinking drops the last ones.
  if (t.empty()) return;
  Int64 ancien = Int64(t.size());
  Int64 quantite = Int64(nouveau) - ancien;
  if (quantite == 0) return;
  if (ancien < 0) Erreur(SListeIndexHorsLimites);
  Int64 taille = ancien + quantite;
  if (taille < 0) Erreur(SListeTropSupprimees);
  if (taille >= kTailleMaxTableau) Erreur(SListeTropGrande);
  t.resize(std::size_t(taille), defaut);
}

namespace {

// Brings a cell within [min, max] on each axis; a top-left cell never goes
// into the fixed part, even when nothing scrolls (it then lies past the end).
TListCoord Borner(TListCoord c, Integer minX, Integer maxX, Integer minY, Integer maxY) {
  // std::clamp needs its lower bound not above its upper one, hence the inner max. With one fixed
  // row and one row in all, min is 1 and max is 0: the result is 1, just past the last row.
  return {std::clamp(c.X, minX, std::max(minX, maxX)), std::clamp(c.Y, minY, std::max(minY, maxY))};
}

}  // namespace

void TModeleListe::AppliquerColCount(Integer n) {
  AjusterTableau(colWidths_, n, defaultColWidth_);
  colCount_ = n;
  if (n == 0) {
    fixedCols_ = rightFixedCols_ = 0;
  } else {
    // The fixed counts are settled before the cells are clamped, because the top-left cell's lower
    // bound is fixedCols_. Going to 3 columns with 3 fixed leaves 2 fixed, so at least one column
    // is not fixed on the left.
    if (fixedCols_ >= n) fixedCols_ = n - 1;
    if (fixedCols_ + rightFixedCols_ > n) rightFixedCols_ = 0;
  }
  Integer maxX = std::max(0, n - 1);
  // Passing the cell's own Y as both bounds leaves that axis alone. Going from 10 columns to 4
  // brings a top-left column of 7 back to 3.
  topLeft_ = Borner(topLeft_, fixedCols_, maxX, topLeft_.Y, topLeft_.Y);
  courante_ = Borner(courante_, 0, maxX, courante_.Y, courante_.Y);
  ancre_ = Borner(ancre_, 0, maxX, ancre_.Y, ancre_.Y);
}

void TModeleListe::AppliquerRowCount(Integer n) {
  AjusterTableau(rowHeights_, n, defaultRowHeight_);
  rowCount_ = n;
  // The rows may all be fixed: with 3 fixed rows cut to a count of 2, both stay fixed and the
  // top-left row becomes 2, past the end, while the current and anchor rows stop at 1.
  if (fixedRows_ > n) fixedRows_ = n;
  Integer maxY = std::max(0, n - 1);
  topLeft_ = Borner(topLeft_, topLeft_.X, topLeft_.X, fixedRows_, maxY);
  courante_ = Borner(courante_, courante_.X, courante_.X, 0, maxY);
  ancre_ = Borner(ancre_, ancre_.X, ancre_.X, 0, maxY);
}

void TModeleListe::SetColCount(Integer n) { ChangerDimensions(n < 0 ? 1 : n, rowCount_); }

void TModeleListe::SetRowCount(Integer n) { ChangerDimensions(colCount_, n <= 0 ? 1 : n); }

void TModeleListe::ChangerDimensions(Integer cols, Integer rows) {
  // The copy covers the whole model, since the columns, their widths and the three cells may
  // already have changed when the row step throws.
  TModeleListe avant = *this;
  try {
    if (cols != colCount_) AppliquerColCount(cols);
    if (rows != rowCount_) AppliquerRowCount(rows);
  } catch (...) {
    *this = std::move(avant);
    throw;
  }
}

void TModeleListe::SetFixedCols(Integer n) {
  if (n < 0) Erreur(SListeIndiceHorsLimites);
  // Leaves at least one column to scroll: with 5 columns and 1 fixed on the right, 3 on the left
  // pass and 4 fail.
  if (n + rightFixedCols_ >= colCount_) Erreur(SListeColonnesFixes);
  fixedCols_ = n;
  // The old cells could lie inside the enlarged fixed zone, so the scroll position, the current
  // cell and the anchor all start again at the first scrolled cell.
  Initialiser();
}

void TModeleListe::SetRightFixedCols(Integer n) {
  if (n < 0) Erreur(SListeIndiceHorsLimites);
  if (fixedCols_ + n > colCount_) Erreur(SListeColonnesFixes);
  rightFixedCols_ = n;
  Initialiser();
}

void TModeleListe::SetFixedRows(Integer n) {
  if (n < 0) Erreur(SListeIndiceHorsLimites);
  if (n > rowCount_) Erreur(SListeLignesFixes);
  fixedRows_ = n;
  Initialiser();
}

void TModeleListe::SetDefaultColWidth(Integer w) {
  defaultColWidth_ = std::max(w, defaultMinColWidth_);
  colWidths_.clear();
}

void TModeleListe::SetDefaultMinColWidth(Integer w) {
  defaultMinColWidth_ = w;
  // The widths are written out first so that columns relying on the default are raised too. With a
  // default of 64 and a new minimum of 80, each existing column is stored at 80.
  if (colWidths_.empty()) colWidths_.assign(std::size_t(colCount_), defaultColWidth_);
  for (Integer& l : colWidths_) l = std::max(l, w);
}

void TModeleListe::SetDefaultRowHeight(Integer h) {
  defaultRowHeight_ = h;
  rowHeights_.clear();
}

Integer TModeleListe::LargeurColonne(Integer col) const {
  // The sign is tested before the conversion to an unsigned index. An empty array has size 0, so
  // every column then gets the default.
  return col >= 0 && std::size_t(col) < colWidths_.size() ? colWidths_[std::size_t(col)] : defaultColWidth_;
}

Integer TModeleListe::HauteurLigne(Integer row) const {
  return row >= 0 && std::size_t(row) < rowHeights_.size() ? rowHeights_[std::size_t(row)] : defaultRowHeight_;
}

void TModeleListe::SetLargeurColonne(Integer col, Integer w) {
  if (col < 0 || col >= colCount_) Erreur(SListeIndiceHorsLimites);
  // A stored array is either empty or has one entry per column. Setting a single width thus needs
  // the full array first, and the check above keeps the index inside it.
  if (colWidths_.empty()) colWidths_.assign(std::size_t(colCount_), defaultColWidth_);
  colWidths_[std::size_t(col)] = std::max(w, defaultMinColWidth_);
}

void TModeleListe::SetHauteurLigne(Integer row, Integer h) {
  if (row < 0 || row >= rowCount_) Erreur(SListeIndiceHorsLimites);
  if (rowHeights_.empty()) rowHeights_.assign(std::size_t(rowCount_), defaultRowHeight_);
  rowHeights_[std::size_t(row)] = h;
}

void TModeleListe::SetLargeursStockees(const std::vector<Integer>& l) {
  // Keeps the one-entry-per-column rule. An empty list is ignored as well while there are columns,
  // so it does not bring the defaults back.
  if (Integer(l.size()) != colCount_) return;
  colWidths_ = l;
  for (Integer& w : colWidths_) w = std::max(w, defaultMinColWidth_);
}

void TModeleListe::SetHauteursStockees(const std::vector<Integer>& l) {
  if (Integer(l.size()) == rowCount_) rowHeights_ = l;
}

void TModeleListe::VerifierCellule(Integer col, Integer row) const {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) Erreur(SListeIndiceHorsLimites);
}

// --- geometry ------------------------------------------------------------------

void TModeleListe::CalculerAxe(TAxeListe& a, bool colonnes, Integer etendue) const {
  // LargeurLigne and NombreCellules must already be filled in by CalculerDimensions; the rest of
  // the record is worked out here.
  a.NombreFixes = colonnes ? fixedCols_ : fixedRows_;
  a.LimiteFixe = 0;
  for (Integer i = 0; i < a.NombreFixes; ++i) a.LimiteFixe += Extent(colonnes, i) + a.LargeurLigne;
  a.Etendue = etendue;
  a.Premiere = colonnes ? topLeft_.X : topLeft_.Y;
  // The pixel shift moves the start of the scrolled cells to the left, under the fixed ones, which
  // keep their place.
  a.LimiteGrille = a.LimiteFixe - (colonnes ? decalage_ : 0);
  a.LimiteComplete = a.LimiteGrille;
  // A first scrolled cell counts as complete even when it is cut, so the visible count is at least
  // 1 while there is one to show. When the top-left lies past the end, Premiere - 1 makes that
  // count 0.
  a.DerniereComplete = a.Premiere < a.NombreCellules ? a.Premiere : a.Premiere - 1;
  a.DerniereVisible = a.DerniereComplete;
  for (Integer i = a.Premiere; i < a.NombreCellules; ++i) {
    a.LimiteGrille += Extent(colonnes, i) + a.LargeurLigne;
    a.DerniereVisible = i;
    // The last cell's own line may fall outside without the cell counting as cut. With an extent
    // of 200, a fixed limit of 65 and columns of 64 plus a line of 1, the ends are 130, 195 and
    // 260. The third exceeds 201, so it is visible but not complete, and the limit is cut to 200.
    if (a.LimiteGrille > a.Etendue + a.LargeurLigne) {
      a.LimiteGrille = a.Etendue;
      break;
    }
    a.DerniereComplete = i;
    a.LimiteComplete = a.LimiteGrille;
  }
  // The shift, or a lack of scrolled cells, must not pull the limit back over the fixed cells,
  // because the right fixed columns are placed from it.
  a.LimiteGrille = std::max(a.LimiteGrille, std::min(a.LimiteFixe, a.Etendue));
}

// The right fixed columns are chosen first, since their width and number are taken off what the
// horizontal axis may use. With 5 columns of 64 plus a line of 1, one fixed on each side and a
// width of 200, column 4 is kept on the right and columns 0 to 3 share 135 pixels.
TDimensionsListe TModeleListe::CalculerDimensions(Integer largeurEtendue, Integer hauteurEtendue) const {
  TDimensionsListe d;
  d.Horz.LargeurLigne =
      options_.Contains(goFixedVertLine) || options_.Contains(goVertLine) ? lineWidth_ : 0;
  d.Vert.LargeurLigne =
      options_.Contains(goFixedHorzLine) || options_.Contains(goHorzLine) ? lineWidth_ : 0;
  // The right fixed columns, last first, as long as each fits beside the fixed ones.
  Integer fixesGauche = 0;
  for (Integer i = 0; i < fixedCols_; ++i) fixesGauche += LargeurColonne(i) + d.Horz.LargeurLigne;
  Integer gardees = 0, largeur = 0;
  for (Integer c = colCount_ - 1; c >= colCount_ - rightFixedCols_ && c >= fixedCols_; --c) {
    Integer w = LargeurColonne(c) + d.Horz.LargeurLigne;
    // A column that would eat into the left fixed zone is not kept on the right, nor are those
    // before it; they join the scrolled ones. With a width of 150, 65 taken on the left and two
    // right columns of 65, the last leaves 85 and is kept, while the next would leave 20.
    if (largeurEtendue - largeur - w < fixesGauche) break;
    largeur += w;
    ++gardees;
  }
  d.PremiereFixeDroite = colCount_ - gardees;
  d.LargeurFixesDroite = largeur;
  d.Horz.NombreCellules = colCount_ - gardees;
  d.Vert.NombreCellules = rowCount_;
  CalculerAxe(d.Horz, true, largeurEtendue - largeur);
  CalculerAxe(d.Vert, false, hauteurEtendue);
  return d;
}

namespace {

// Where cell i of an axis starts and ends, its line excluded, and whether
// it is shown; scrolled cells are clipped to the scrolled part.
struct TSegment {
  Integer Debut = 0, Fin = 0;
};

}  // namespace

TListCoord TModeleListe::CelluleEnPosition(const TDimensionsListe& d, Integer x, Integer y) const {
  auto chercher = [&](const TAxeListe& a, bool colonnes, Integer p) -> Integer {
    if (p < 0) return -1;
    Integer pos = 0;
    // The zones are tried in drawing order, so a scrolled cell shifted under the fixed ones is not
    // hit there. A cell owns the line after it: with a fixed column of 64 and a line of 1, pixel
    // 64 is still column 0 and pixel 65 is the first scrolled one.
    if (p < a.LimiteFixe) {
      for (Integer i = 0; i < a.NombreFixes; ++i) {
        pos += Extent(colonnes, i) + a.LargeurLigne;
        if (p < pos) return i;
      }
      return -1;
    }
    if (p < a.LimiteGrille) {
      pos = a.LimiteFixe - (colonnes ? decalage_ : 0);
      for (Integer i = a.Premiere; i <= a.DerniereVisible; ++i) {
        pos += Extent(colonnes, i) + a.LargeurLigne;
        if (p < pos) return i;
      }
      return -1;
    }
    // This zone exists for columns only, and starts right where the scrolled part stops.
    if (colonnes && p < d.FinFixesDroite()) {
      pos = d.DebutFixesDroite();
      for (Integer i = d.PremiereFixeDroite; i < colCount_; ++i) {
        pos += Extent(true, i) + a.LargeurLigne;
        if (p < pos) return i;
      }
    }
    return -1;
  };
  Integer col = chercher(d.Horz, true, x);
  Integer row = chercher(d.Vert, false, y);
  if (col < 0 || row < 0) return {-1, -1};
  return {col, row};
}

TRect TModeleListe::RectangleZone(const TDimensionsListe& d, Integer gauche, Integer haut, Integer droite, Integer bas,
                                  bool avecLignes) const {
  // For one axis: the shown cells of [debut, fin], then the span from the
  // first one's start to the last one's end.
  auto etendue = [&](const TAxeListe& a, bool colonnes, Integer debut, Integer fin, Integer& p1, Integer& p2) {
    Integer nombre = colonnes ? colCount_ : rowCount_;
    debut = std::max(debut, 0);
    fin = std::min(fin, nombre - 1);
    if (debut > fin) return false;
    // For rows the bound is the row count, which no row index reaches, so the right fixed branches
    // never apply to them.
    Integer fixeDroite = colonnes ? d.PremiereFixeDroite : nombre;
    auto montre = [&](Integer i) {
      return i < a.NombreFixes || (i >= a.Premiere && i <= a.DerniereVisible && i < a.NombreCellules) ||
             i >= fixeDroite;
    };
    // Hidden cells at the start of the block are skipped. With 1 fixed column and columns 4 to 6
    // scrolled in, a block from 2 to 5 starts at 4; one from 0 to 5 starts at 0, and its hidden
    // columns take up no pixels.
    auto premiere = [&]() -> Integer {
      if (debut < a.NombreFixes) return debut;
      Integer i = std::max(debut, a.Premiere);
      if (i <= fin && montre(i)) return i;
      i = std::max(debut, fixeDroite);
      return i <= fin ? i : -1;
    };
    auto derniere = [&]() -> Integer {
      if (fin >= fixeDroite) return fin;
      Integer i = std::min(fin, std::min(a.DerniereVisible, a.NombreCellules - 1));
      if (i >= debut && i >= a.Premiere) return i;
      // The block ends among cells scrolled out of view, so only its fixed cells, if it has some,
      // can still show.
      i = std::min(fin, a.NombreFixes - 1);
      return i >= debut ? i : -1;
    };
    Integer i1 = premiere(), i2 = derniere();
    if (i1 < 0 || i2 < 0 || i1 > i2) return false;
    auto segment = [&](Integer i) {
      TSegment s;
      Integer pos;
      if (i < a.NombreFixes) {
        pos = 0;
        for (Integer k = 0; k < i; ++k) pos += Extent(colonnes, k) + a.LargeurLigne;
      } else if (i >= fixeDroite) {
        pos = d.DebutFixesDroite();
        for (Integer k = fixeDroite; k < i; ++k) pos += Extent(colonnes, k) + a.LargeurLigne;
      } else {
        pos = a.LimiteFixe - (colonnes ? decalage_ : 0);
        for (Integer k = a.Premiere; k < i; ++k) pos += Extent(colonnes, k) + a.LargeurLigne;
      }
      s.Debut = pos;
      s.Fin = pos + Extent(colonnes, i) + (avecLignes ? a.LargeurLigne : 0);
      // The shift can put a cell's start under the fixed zone, and the last cell can run past the
      // limit; both ends are cut, the line included.
      if (i >= a.NombreFixes && i < fixeDroite) {
        s.Debut = std::max(s.Debut, a.LimiteFixe);
        s.Fin = std::min(s.Fin, a.LimiteGrille);
      }
      return s;
    };
    p1 = segment(i1).Debut;
    p2 = segment(i2).Fin;
    return p1 < p2;
  };
  TRect r;
  // A block hidden on either axis gives a default rectangle, not the half-filled r.
  if (!etendue(d.Horz, true, gauche, droite, r.Left, r.Right) || !etendue(d.Vert, false, haut, bas, r.Top, r.Bottom))
    return {};
  return r;
}

// Walks back from the last scrolled cell and subtracts sizes until the fixed zone is reached. With
// an extent of 200, a fixed limit of 65 and 10 columns of 64 plus a line of 1, 201 falls to 136
// (column 9), 71 (column 8), then 6, so the answer is 8. The present scroll position plays no
// part, as the fields used here do not depend on it.
TListCoord TModeleListe::HautGaucheMax(Integer largeurEtendue, Integer hauteurEtendue) const {
  TDimensionsListe d = CalculerDimensions(largeurEtendue, hauteurEtendue);
  auto maxCellule = [&](const TAxeListe& a, bool colonnes) {
    Integer debut = a.NombreFixes;
    Integer resultat = debut;
    Integer ligne = a.Etendue + a.LargeurLigne;
    for (Integer i = a.NombreCellules - 1; i >= debut; --i) {
      Integer e = Extent(colonnes, i);
      // Cells without size take no room and are not picked as a scroll target.
      if (e <= 0) continue;
      ligne -= e + a.LargeurLigne;
      if (ligne < a.LimiteFixe) {
        // Nothing has fitted whole and the first scrolled cell has no size, so the cell that did
        // not fit is taken in place of an invisible one.
        if (resultat == debut && Extent(colonnes, debut) <= 0) resultat = i;
        break;
      }
      resultat = i;
    }
    return resultat;
  };
  return {maxCellule(d.Horz, true), maxCellule(d.Vert, false)};
}

Integer PositionDefilement(Integer premiere, Integer nombreFixes, Integer maximum) {
  // With nothing to scroll the range is zero, and this return avoids a division by it. Otherwise,
  // with 1 fixed cell and a maximum of 8, cell 3 gives 2 * 32767 / 7 = 9362, and CelluleDePosition
  // turns 9362 back into 3.
  if (maximum <= nombreFixes) return 0;
  return std::clamp(MulDiv(premiere - nombreFixes, kPositionMaxDefilement, maximum - nombreFixes), 0,
                    kPositionMaxDefilement);
}

Integer CelluleDePosition(Integer position, Integer nombreFixes, Integer maximum) {
  if (maximum <= nombreFixes) return nombreFixes;
  // A position outside the bar's range maps to the first or the last allowed cell.
  position = std::clamp(position, 0, kPositionMaxDefilement);
  return nombreFixes + MulDiv(position, maximum - nombreFixes, kPositionMaxDefilement);
}
