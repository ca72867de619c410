// The colour rules of the printed contents that need no canvas.
#pragma once

#include "platform/Colors.h"

// The text colour on a coloured cell: black on a light colour
// (0.299 R + 0.587 G + 0.114 B above 100, system colours resolved), else white.
TColor CouleurTexteContrastee(TColor couleur);
