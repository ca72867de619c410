// The lunch-break page's bar drag without widgets: the place a dragged bar
// goes to for a mouse position. Qt-free.
#pragma once

#include "platform/Types.h"

struct TGeometrieBarre {
  Integer HauteurLigne = 0;     // row height of the grid
  Integer HauteurFenetre = 0;   // height of the grid's inner window
  Integer LigneDecalage = 0;    // the row offset taken at mouse-down
  Integer NombreLignes = 0;     // places of the day
};

// The candidate place for the mouse's y (in the bar) and the bar's top:
// y + top + half a row, at least 0 and past the window's height taken as
// its height + 3, divided by the row height, less the offset row, kept in
// 0 .. rows. While the break is preserved the half-day bar stays above the
// end bar (at most fin - 1) and the end bar below it (at least debut + 1).
Integer PlaceBarreGlissee(const TGeometrieBarre& g, Integer y, Integer hautBarre, bool pausePreservee,
                          bool barreDemiJournee, Integer debut, Integer fin);
