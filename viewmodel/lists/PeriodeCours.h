// The weeks of a period in which a course counts, shared by the services
// and the courses of a resource. A placed course counts in the start
// date's week only when it falls on or after the start date's weekday (a
// start on a Sunday counts from the Monday), and in the end date's week
// only when it falls on or before the end date's weekday; a course without
// a place counts in every week from the start's to the end's.
#pragma once

#include "data/courses/TypeCours.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

// The weeks (1 to 52) of the period for the course, within its weeks. A
// period whose two dates are 0 is the whole year.
TypeDomaineHebdomadaire SemainesPeriodeCours(const TypeCours& cours, TDateTime debut, TDateTime fin);
// The week of a date counted from the base's first date (days truncated).
Integer SemaineDeDate(TDateTime date);
