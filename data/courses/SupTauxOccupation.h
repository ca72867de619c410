// Occupation rates and hour totals of resources: the minutes of each
// resource's courses within the user's working weeks and over the year, the
// weighted minutes of teachers, the occupation rate of rooms and the family
// cumulated values (SupCumulFamille.h), written into the resource records
// (the computed fields Occupation, AutreOccupation, MinutesPonderees,
// AutresMinutesPonderees), where the lists and prints read them. Also the
// counts of closed, unavailable and free places of a week set, and the set
// of closed places of the week grid, saved with the base.
//
// Units: course durations are in places of the grid; minutes of a session
// are duration x 60 / places per hour (integer division). A value weighted
// by a weighting record is MulDivArrondi(v, factor, 36000).
//
// The course routines work on the current course (TableCours()); the
// resource routines on the current resource.
#pragma once

#include "data/courses/SupCumulFamille.h"
#include "framework/Semaines.h"
#include "netlib/NetHooks.h"
#include "platform/Hook.h"
#include "platform/Streams.h"
#include "platform/Types.h"

// a x b / c over 64 bits, rounded to the nearest (halves away from zero);
// 0 when c is 0 or the result does not fit in 32 bits.
Integer MulDivArrondi(Integer a, Integer b, Integer c);

// What the totals need of the layers above. Defaults: a multiple room's
// occupation from the course card's occupation cells; no list told.
struct TServicesTauxOccupation {
  // The occupation of the current multiple room over the weeks: the largest
  // value of its occupation cells over the places of the week.
  THook<Integer(const TypeDomaineHebdomadaire& semaines)> OccupationMaximaleSalle;
  // The totals of the resources of a kind were recomputed (the lists
  // refresh their columns).
  THook<void(Byte genre)> TotauxRecalcules;
};
extern TServicesTauxOccupation ServicesTauxOccupation;

// SelectionnerFamillesCumulees, then every resource's totals in record
// order, each as RecalculerRessourceCourante makes them (in one pass over
// the links and courses: see the .cpp).
void RecalculerCumulsFamille();
// Recomputes and writes the current resource's totals (and, for a teacher,
// its family cumulated values); it leaves the pending-update list.
void RecalculerRessourceCourante();

// Minutes of one session of the current course.
Integer MinutesSeanceCours();
// Minutes of the current course in the weeks (see the .cpp). A course
// without a place and without potential weeks counts 0.
Integer MinutesCoursDansSemaines(const TypeDomaineHebdomadaire& semaines, bool compterNonPlaces);
// The same (unplaced courses counted as the user says) less the minutes of
// the course's closed places.
Integer MinutesCoursHorsPlacesFermees(const TypeDomaineHebdomadaire& semaines);
Integer MinutesCoursHorsPlacesFermees2(const TypeDomaineHebdomadaire& semaines);
// The current course's weighted minutes by week and month over the weeks:
// the two weekly and two monthly arrays of `valeurs` are replaced.
void RepartirCoursSurSemainesEtMois(const TypeDomaineHebdomadaire& semaines, TValeursCoursFamille& valeurs);

// Weeks of the set x places per week.
Integer NombrePlacesSemaines(const TypeDomaineHebdomadaire& semaines);
// The unusable places of the weeks for the current resource (closed places,
// whole public holidays, the lunch allowance), all weeks at once and one
// week at a time (the same count).
Integer PlacesFermeesSemaines(const TypeDomaineHebdomadaire& semaines);
Integer PlacesFermeesParSemaine(const TypeDomaineHebdomadaire& semaines);
// The unavailable places of the current resource over the weeks.
Integer PlacesIndisponiblesRessource(const TypeDomaineHebdomadaire& semaines);

// --- closed places ---------------------------------------------------------------------

constexpr Integer TaillePlacesFermees = 1008;  // bytes of the stored block

// Frees any previous set and creates an empty one; frees it.
void CreerPlacesFermees();
void LibererPlacesFermees();
bool EstPlaceFermee(Integer place);  // false outside the week or without a set
void ModifierPlaceFermee(Integer place, bool fermee);

// The stored block: a 32-bit size (1008; absent below 4.0.4) and one byte
// per place of the week, 1 closed, 0 open, zeros past the week's places.
// The reader answers whether the 1008 bytes were read; a block whose size is
// not 1008 is refused and skipped whole; after a short read of a sized block
// the stream is put at the end the size gives (never past the stream's end).
bool LirePlacesFermees(TStream& flux, const TypeVersionBase& version);
bool EcrirePlacesFermees(TStream& flux);
