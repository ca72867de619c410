// How long the current course could become within its day, by starting
// earlier or by ending later: the course commands' margins
// (ServicesCommandesCours.MargesCours), from a fresh valuation of the
// course's places, the main place values and diagnostics left as they were.
//
//   InstallerMargesCours();   // with the engine's other services
//   const Integer versFin = ServicesCommandesCours.MargesCours(false, semaines);
#pragma once

#include "framework/Semaines.h"
#include "platform/Types.h"

// Over the current course (a parent: over each of its children), from the
// places per day: a placed course whose weeks meet W gets its duration
// plus the starts next to its place, towards the start of its day (`avant`)
// or towards its end, that are open without a break; an unplaced course, or
// one whose weeks miss W, its duration. A start is open when the course's
// valuation over its weeks within W records none of the occupation causes
// there (another course, a locked, soft-locked or protected one) in those
// weeks; `sansDiagnostics`: when the place values refuse none of those
// weeks there. The smallest over the courses; the places per day without a
// current course.
Integer MargesCoursEvaluees(bool avant, bool sansDiagnostics, const TypeDomaineHebdomadaire& semaines);

// Fills ServicesCommandesCours.MargesCours.
void InstallerMargesCours();
