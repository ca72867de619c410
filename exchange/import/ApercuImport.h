// What the import screen's preview shows of the last check pass, column by
// column and cell by cell, read from the import error log. The screen paints
// it on its skinned list (the fill, a margin of 5 and 2, the line colour of
// the list behind the cells not imported) and shows the hint of a cell in its
// two-part hint window (action in bold, then the reason).
#pragma once

#include <cstdint>
#include <string>

// The title of the preview column `colonne` (from 1) of the kind `genre`:
// the long caption of the field placed there for the import, "* " in front
// when the field is mandatory; with no field, the ignored column's text.
std::string TitreColonneApercu(int genre, int colonne);

// How a cell is drawn.
struct TAspectCelluleApercu {
  bool Dessinee = false;  // false: no log, nothing is drawn
  std::string Texte;
  bool FondLigne = false;  // the list's line colour behind, else white
  bool Italique = false, Gras = false, Rouge = false;
};
// The cell of line `ligne` and column `colonne` (both from 1). A cell the
// log does not hold is not imported exactly when no field is placed at its
// column. A value in error with no text shows the empty value's text.
TAspectCelluleApercu AspectCelluleApercu(int genre, std::uint32_t ligne, int colonne);

// The hint of a cell: its log entry's message (action, CR LF, reason) when
// the cell was imported and is in error or on an ignored line; else empty.
// A password cell's text and message hold only the mask.
std::string TexteBulleCelluleImport(std::uint32_t ligne, int colonne);
