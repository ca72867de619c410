// What the framework and the containers use of the timetable data: day
// numbering. The timetable data (data/resources) uses these same routines,
// so that both layers count days the same way.
#pragma once

#include "platform/Types.h"

// A day number (1 = the first day of the week) as the day's offset from the
// first day of the week: 0 for day 1. No check is made.
inline constexpr Integer JourPrecedentNumero(Integer numeroJour) { return numeroJour - 1; }
