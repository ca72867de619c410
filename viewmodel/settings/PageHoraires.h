// The hours page's label edits without widgets, on the page's own copy of
// the two label lines (start and end of each place of the day): one label
// applied with or without carrying over, and the reset to regular labels
// from the grid geometry. The page writes its copy back when it is left,
// only where a label changed. Qt-free.
//
//   TLibellesPage l = ReinitialiserLibellesPage(2, 20);   // 08h00 ... 18h00
//   AppliquerLibellePage(l, 3, LigneLibellesDebut, "09h45", true);
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Types.h"

// Line 0 the start labels, line 1 the end labels, one entry per place.
using TLibellesPage = std::array<std::vector<std::string>, 2>;

// Label `texte` (cut to 6) for place `place` of line `ligne`. With
// `reporter` and both the label and the former one non-empty, the
// difference between them (or a change of the fill character of a
// one-digit hour) moves every later label of that line, from that place to
// the day's end, each by the same minutes, wrapping over midnight; an
// invalid label on the way is emptied. Otherwise the label alone changes.
void AppliquerLibellePage(TLibellesPage& libelles, Integer place, Integer ligne, const std::string& texte,
                          bool reporter);
// Regular labels from the first hour of the day (8, or 24 less the day's
// hours when the day has more than 16), hours padded with "0".
TLibellesPage ReinitialiserLibellesPage(Integer placesParHeure, Integer placesParJour);
