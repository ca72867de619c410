// The courses of a day, without widgets: a date's day (Monday 0 to Sunday
// 6, converted here only) and week in the base year, the date the dialog
// starts on and the dates it accepts, whether a course is placed that day,
// and the extraction of the courses placed on a date. Qt-free.
//
//   const TJourCoursDuJour j = JourCoursDuJour(date, ParametresBase()->PremiereDate());
//   ExtraireCoursDuJour(j, PlacesParJour());
#pragma once

#include "data/courses/TypeCours.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

struct TJourCoursDuJour {
  Integer Jour = 0;     // Monday 0 .. Sunday 6
  Integer Semaine = 0;  // 1 for the base's first week
  bool operator==(const TJourCoursDuJour&) const = default;
};

// Monday 0 .. Sunday 6 of a date.
Integer JourLundiPremier(TDateTime date);
TJourCoursDuJour JourCoursDuJour(TDateTime date, TDateTime premiere);

// The last date the dialog accepts: the last day of the base's 52 weeks
// (the first date + 363), so that a date never falls in a week 53.
TDateTime DerniereDateCoursDuJour(TDateTime premiere);
// Today, or the first date when today lies outside the accepted dates.
TDateTime DateInitialeCoursDuJour(TDateTime aujourdhui, TDateTime premiere);

enum class TIssueDateCoursDuJour : Byte { Acceptee, HorsLimites, NonOuvree };
// A date typed: a day off is refused first, then one outside the dates.
TIssueDateCoursDuJour VerifierDateCoursDuJour(TDateTime date, TDateTime premiere, bool ouvree);

// A simple or child course placed (states 1, 2, 5) on the day in the week.
bool CoursPlaceCeJour(const TypeCours& cours, Integer placesParJour, const TJourCoursDuJour& j);

// The shown weeks with the date's week added (weeks 1 to 52 only).
TypeDomaineHebdomadaire SemainesAvecSemaineDuJour(const TypeDomaineHebdomadaire& montrees, Integer semaine);

// Every course that is not a child extracted exactly when placed on the
// day in the week: a simple course by itself, a parent when one of its
// children is. The number extracted.
Integer ExtraireCoursDuJour(const TJourCoursDuJour& j, Integer placesParJour);

// The resources of a list's kind (every listed relation whose first resource
// has the kind, so a class list's parts too) extracted exactly when they, or
// what their kind ties to them, have a course placed on the day in the week;
// the others lose their flag. The number of resources marked.
Integer ExtraireRessourcesDuJour(Byte genre, const TJourCoursDuJour& j, Integer placesParJour);
