// The preview list of the import screen: one column per column of the
// source, titled with the field placed there, its cells drawn from the
// last check pass's log (ApercuImport.h). Apart from the screen, whose
// import headers and the list's own do not meet in one unit.
#pragma once

#include <cstdint>
#include <functional>

#include <string>

#include "platform/WinTypes.h"
#include "ui/controls/ModeleListe.h"
#include "ui/skin/Bulles.h"

class TOWKStringList;
class TWinControl;

// The hint window the import screen gives the whole application while it is
// shown: the text up to its first CR LF (a log message's action) in bold,
// the rest (its reason) in the regular style below.
class TErreurHintWindow : public TQSHintArrondiBlancAvecTitre {
  Q_CLASS(TErreurHintWindow, TQSHintArrondiBlancAvecTitre)
 public:
  TErreurHintWindow() = default;
};

// The list on `parent`; a left release on the title of column n (from 1)
// calls `surTitre` (n), a press on a title `surPression` (n), a column
// resized `surRedimension`. Its hints are the data cells' log messages.
TOWKStringList* CreerApercuImport(TWinControl* parent, const TRect& place, std::function<void(int)> surTitre,
                                  std::function<void(int)> surPression, std::function<void()> surRedimension);
// Rebuilt for the kind: `colonnes` columns, `lignes` data rows.
void RemplirApercuImport(TOWKStringList* liste, int genre, std::uint32_t lignes, int colonnes);
// Where the column menu opens: the top left of the column's first data
// cell, in screen coordinates.
TPoint PositionMenuColonneImport(TOWKStringList* liste, int colonne);
// The hint of the data cell under the point (list coordinates), set as the
// list's hint and shown when it changes: the message of the cell's log
// entry when the cell is in error or on an ignored line and imported; else
// empty, the hint hidden. The same cell as `derniere` (the last hinted
// one, {-1, -1} for none, kept here) answers at once.
std::string EvaluerBulleApercuImport(TOWKStringList* liste, TListCoord& derniere, Integer x, Integer y);
// The list's columns and rows (for the tests).
int NombreColonnesApercuImport(TOWKStringList* liste);
int NombreLignesApercuImport(TOWKStringList* liste);
