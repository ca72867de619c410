// The sites page's pause rules without widgets: where the pauses go when
// one is moved in its combo box, and whether a click may turn a pause on
// or off. Pauses are places of the day (a change of site is allowed
// between place p - 1 and place p), ordered pause 1 < pause 2 < pause 3.
// Qt-free.
#pragma once

#include <array>

#include "platform/Types.h"

using TPlacesPauses = std::array<Integer, 3>;

// Pause `tag` (0 to 2) moved to the combo's item `index`: pause 1 to place
// index + 1, pause 2 to index + pause 1 + 1, pause 3 to index + pause 2 + 1;
// a later pause that the move reaches is pushed one place after it. A
// pushed place never leaves the day: it stays at most placesParJour - 1.
TPlacesPauses DeplacerPause(TPlacesPauses pauses, Integer tag, Integer index, Integer placesParJour);

// Whether a click on the box of pause `tag` changes it: pause 1 never goes
// off by hand (while changes are allowed only at pauses); pause 2 not while
// pause 3 is in use; pause 3 only while pause 2 or itself is in use.
bool PauseBasculable(Integer tag, const std::array<bool, 3>& actives, bool surPauses);
