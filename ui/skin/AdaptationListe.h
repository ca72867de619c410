// Fitting a skinned list to a screen-size step, and the classes list's
// answers to its frame's selection and column operations: the selection
// read and applied again as relation record numbers (through the resource
// relations' ranked walk), and the column catalogue applied with the stored
// sort criteria checked (a criterion on a hidden column falls back to the
// name column). Qt-free apart from the list.
//
//   TRect zone{0, 0, 900, 600};
//   AdapterListeATaille(liste, 8, TPasTaille{IndexPasLargeur, 20, 8}, zone);  // zone narrowed to the list
#pragma once

#include <string>

#include "containers/TableIndices.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"

class TQSSkinListe;

// A screen-size step: the width step's index, the row height and the font size.
struct TPasTaille {
  Byte IndexLargeur = 0;
  Integer HauteurLigne = 0;
  Integer TaillePolice = 0;
};

// The catalogue kind of the classes list.
constexpr Byte GenreCatalogueClasses = 8;

// Fonts, column widths of the catalogue's entries for (genre, column) and
// row height of the step; the zone's right edge becomes at most its left
// edge + the list's total width (the zone never grows).
void AdapterListeATaille(TQSSkinListe* liste, Byte genre, const TPasTaille& pas, TRect& zone);
// The column catalogue applied to a list: from the entry of the list's
// dummy key on, each following entry of the catalogue kind (by their places
// in the list, so that every column goes back to its place) that is a
// column of the list gives the column its width for the current width
// step, its display position, and whether it is shown and editable, and is
// marked available; an entry that is no column of the list is marked
// unavailable. Nothing while the catalogue does not exist.
void AppliquerCatalogueListe(TQSSkinListe* liste, Byte genre, const std::string& cleBidon);
// The relation records of the classes list's selected rows, sorted.
void LireSelectionClasses(TypeTableIndices& selection);
// Selects again the rows showing those relation records; records no longer
// in the list select nothing.
void AppliquerSelectionClasses(const TypeTableIndices& selection);
// The catalogue's columns (unless sansCatalogue), then the sort criteria
// checked, the list sorted when a base is loaded and sort key 1 placed.
void AppliquerColonnesClasses(bool sansCatalogue);
