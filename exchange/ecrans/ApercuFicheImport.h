// The preview list of the import screen: one column per column of the
// source, titled with the field placed there, its cells drawn from the
// last check pass's log (ApercuImport.h). Apart from the screen, whose
// import headers and the list's own do not meet in one unit.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/WinTypes.h"

class TOWKStringList;
class TWinControl;

// The list on `parent`; a left release on the title of column n (from 1)
// calls `surTitre` (n), a press on a title `surPression` (n), a column
// resized `surRedimension`.
TOWKStringList* CreerApercuImport(TWinControl* parent, const TRect& place, std::function<void(int)> surTitre,
                                  std::function<void(int)> surPression, std::function<void()> surRedimension);
// Rebuilt for the kind: `colonnes` columns, `lignes` data rows.
void RemplirApercuImport(TOWKStringList* liste, int genre, std::uint32_t lignes, int colonnes);
// Where the column menu opens: the top left of the column's first data
// cell, in screen coordinates.
TPoint PositionMenuColonneImport(TOWKStringList* liste, int colonne);
// The list's columns and rows (for the tests).
int NombreColonnesApercuImport(TOWKStringList* liste);
int NombreLignesApercuImport(TOWKStringList* liste);
