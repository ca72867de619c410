// The walk behind the course margins (MargesCoursCourant, CommandesCours.h,
// and the placement engine's MargesCoursEvaluees): over the current course
// (a parent: over each of its children), a course placed with weeks w
// within W gets its duration plus the open starts next to its place,
// towards the start of its day (`avant`) or towards its end; an unplaced
// course, or one whose weeks miss W, its duration. `ouvertures(w)` is asked
// once for each placed course (that course current) and answers whether a
// start place is open. The smallest over the courses; the places per day
// without a current course.
#pragma once

#include <functional>

#include "framework/Semaines.h"
#include "platform/Types.h"

Integer MargesCoursSelon(
    bool avant, const TypeDomaineHebdomadaire& semaines,
    const std::function<std::function<bool(Integer)>(const TypeDomaineHebdomadaire&)>& ouvertures);
