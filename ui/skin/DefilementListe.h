// The arithmetic of the skinned list's scroll strips: the scrolled and
// visible extents of the inner list, the bar's range, what a click on the
// bar sends to the inner list, the first cell a thumb position stands for
// and the thumb position of a first cell. The strips forward to these plain
// functions; the tests check them as tables. Qt-free.
//
//   TPlageBarre p = PlageBarre(LongueurDefilable(largeurs, 1, 1), LongueurVisible(300, largeurs, 1, 1));
//   Integer envoyee;
//   if (PositionAEnvoyer(p, 5, SB_LINEDOWN, false, envoyee)) ...;  // then WM_HSCROLL
#pragma once

#include <vector>

#include "platform/Types.h"

// The extent of the scrolled cells: over cells premier (the fixed ones
// skipped) to the last, each size plus the line width except after the
// last; 0 when there are none.
Integer LongueurDefilable(const std::vector<Integer>& tailles, Integer fixes, Integer epaisseurLigne);
// The inner list's extent less each fixed cell and its line; never below 0.
Integer LongueurVisible(Integer etendue, const std::vector<Integer>& tailles, Integer fixes, Integer epaisseurLigne);

// The bar's range (its minimum is 1): Max the scrolled extent (at least 1),
// the page the visible extent (1 to Max); enabled when Max - 1 >= page.
struct TPlageBarre {
  Integer Max = 1;
  Integer Page = 1;
  bool Active = false;
  bool operator==(const TPlageBarre&) const = default;
};
TPlageBarre PlageBarre(Integer defilable, Integer visible);

// Whether a click of that scroll code (SB_LINEUP 0, SB_LINEDOWN 1,
// SB_PAGEUP 2, SB_PAGEDOWN 3) sends anything, and the position it sends:
// nothing when the page covers the range, nor for any code but SB_LINEUP
// with the thumb at the end; the position scaled to 0..32767, or the raw
// position when the list scrolls by pixels (a single column).
bool PositionAEnvoyer(const TPlageBarre& plage, Integer position, Integer code, bool parPixels, Integer& envoyee);

// The first scrolled cell a thumb position stands for: walking the cells
// from the first scrolled one and adding up their extents from 1, the cell
// where the sum reaches the position, less one unless the thumb is at the
// end (position = Max - page + 1); the count when the walk ends first.
Integer CelluleDePosition(const std::vector<Integer>& tailles, Integer fixes, Integer epaisseurLigne,
                          const TPlageBarre& plage, Integer position);
// The thumb position of a first scrolled cell: 1 + the extents of the
// scrolled cells before it.
Integer PositionDeCellule(const std::vector<Integer>& tailles, Integer fixes, Integer epaisseurLigne, Integer premiere);
