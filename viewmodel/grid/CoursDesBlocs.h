// What the blocks read of the course data, Qt-free.
#pragma once

#include "platform/Types.h"

// The place and duration of a course, the current course kept; false when
// it does not exist.
bool LirePlaceEtDureeCours(Cardinal cours, Cardinal& place, Cardinal& duree);
// The number of places of the week: a place at or past it is no place.
Cardinal NombrePlacesSemaine();
