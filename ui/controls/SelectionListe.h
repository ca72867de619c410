// The decisions of the list's gestures that need no display: the row a
// selecting key goes to, the rows a Shift-click selects, the type-ahead
// buffer and its timing, and the step from one edited cell to the next.
// Pure: the list control (VclListe.h) forwards to them.
#pragma once

#include <string>

#include "containers/TableIndices.h"
#include "platform/Types.h"
#include "ui/controls/ModeleListe.h"

// What the list's editing loops are doing (the list's interaction modes).
enum : Integer {
  ModeListeNormal = 0, ModeListeCreation = 2, ModeListeSuppression = 4, ModeListeModification = 8,
  ModeListeDeplacement = 64
};

// The step to the next cell by the key that ended an entry (column, row):
// in creation mode one column on Enter and none otherwise; in modification
// mode Enter, Down and PageDown go a row down, Tab, End and Right a column
// right, Shift-Tab, Home and Left a column left, Up and PageUp a row up.
TListCoord DecalageSuivantParDefaut(Integer mode, TypeToucheDeValidation touche);

// Where a selecting key (PageUp, PageDown, Home, End, Up, Down, without
// Ctrl) takes the reference row: the first selected row, or the current
// row when nothing is selected. Rows are grid rows; `visibles` the rows
// shown whole. Answers false for another key or when the row stays.
struct TLignesListe {
  Integer PremiereDonnee;  // the first data row (FixedRows)
  Integer Derniere;        // the last row (RowCount - 1)
  Integer Visibles;
};
bool LigneApresTouche(Word key, Integer reference, bool selectionVide, const TLignesListe& l, Integer& ligne);

// A Shift-click on data row `ligne`: false with an empty selection or when
// the row is already selected; otherwise the data rows from the lowest
// selected one to `ligne` when it lies after the highest, else from
// `ligne` to the highest.
bool PlageShiftClic(const TypeTableIndices& selection, Integer ligne, Integer& de, Integer& a);

// The type-ahead buffer: letters and digits, Space and Backspace feed it; a
// key more than a second after the previous one starts a new search; it
// holds at most 20 characters.
class TRechercheFrappe {
 public:
  static constexpr Integer kLongueurMax = 20;
  static constexpr Cardinal kDelaiMs = 1000;
  // Whether a key feeds the search (letters and digits of the ANSI code
  // page, Space, Backspace).
  static bool Alimente(char c);
  // Feeds one key at `maintenant` (milliseconds); answers the text to search.
  const std::string& Frapper(char c, Cardinal maintenant);
  void Vider(Cardinal maintenant);
  const std::string& Tampon() const { return tampon_; }
  Cardinal Instant() const { return instant_; }

 private:
  std::string tampon_;
  Cardinal instant_ = 0;
};
