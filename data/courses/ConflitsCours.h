// Whether a placed course meets another on the grid: the check the opening
// of a base makes of every placed course.
#pragma once

#include "platform/Types.h"

// Whether another placed course holds one of the course's resources at one
// of its places in a week both hold it. A room with several occurrences is
// left to the rooms' own rule (its simultaneous uses). An unplaced course
// meets none.
bool CoursEnConflitSurGrille(Cardinal cours);
