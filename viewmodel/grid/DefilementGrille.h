// The skinned grid's scrolling by whole cells: what its scroll box answers
// when a bar moved (keep the content, or scroll it to a corrected, snapped
// position) and where a bar settles at the end of a move. Plain integer
// functions; the skinned grid (grid/QSGrille.h) forwards to them.
//
//   TChangementBarre c = ChangementBarreGrille(80, 130, 40);  // scroll, bar corrected to 120
#pragma once

#include "platform/Types.h"

// The answer to a bar change: whether the content moves, and the position
// the bar is first set to (-1: the bar's own position stands).
struct TChangementBarre {
  bool Defiler = false;
  Integer Corrigee = -1;
  bool operator==(const TChangementBarre&) const = default;
};

// The content was last scrolled to `ancienne`; the bar now stands at
// `position`; `pas` is the bar's small step (a cell). Within the same cell
// nothing moves; otherwise the content scrolls to the start of the bar's
// cell (the bar corrected to it when it lies inside the cell).
TChangementBarre ChangementBarreGrille(Integer ancienne, Integer position, Integer pas);

// The end of a bar move: the position brought down to a multiple of the step.
Integer FinDeplacementBarre(Integer position, Integer pas);
