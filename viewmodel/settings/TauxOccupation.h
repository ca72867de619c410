// The occupation of resources week by week, as the occupation list shows
// it: per resource 52 weekly values (occupied minutes, then percentages
// when rates are shown, or for a room of several occurrences the largest
// count of simultaneous courses) and a total over the user's working weeks;
// the texts of its cells and of the all-resources totals row. The rules
// here take the counts of a week (all places, excluded places, unavailable
// places, a whole holiday week) as plain values, so they are worked out and
// tested without a base; the counts themselves are the courses' occupation
// routines (data/courses/SupTauxOccupation.h). Logic only, no widget.
//
//   TOptionsOccupation o = OptionsOccupation();
//   TAffichageOccupation a;
//   a.TauxOccupation[0] = 300;                       // week 1: 5 hours
//   CalculerTotalOccupation(a, domaine, o, 2, placesDeLaSemaine, nullptr);
//   std::string t = TexteValeurOccupation(a, 1, places, o, 2, surOccupee);
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Types.h"

// The user's occupation options (per-user preferences): only extracted
// courses, public holidays counted, courses not placed counted; the
// denominator of a rate (all the counted places, or only those where the
// resource is available); what the cells show (the occupied time over the
// available time, the occupied time alone, or percentages).
struct TOptionsOccupation {
  bool CoursExtraits = false;
  bool JoursFeries = false;
  bool CoursNonPlaces = true;
  bool Totale = true;
  bool Taux = false;
  bool DureeBrute = false;
};
// Read from the preferences: ModeCalculOccupation 1 is the whole
// denominator; AffichageOccupation 1 the time over the available time,
// 2 the occupied time alone, 3 percentages.
TOptionsOccupation OptionsOccupation();

// The place counts of one week (or of several, summed) for one resource.
struct TPlacesSemaine {
  Integer Toutes = 0;         // every place of the week
  Integer Exclues = 0;        // excluded from the occupation (closed places)
  Integer Indisponibles = 0;  // the resource is unavailable there
  bool Feriee = false;        // all seven days are public holidays
};

// The places a resource offers: all but the excluded ones with the whole
// denominator, else all but the excluded and unavailable ones.
Integer PlacesDisponibles(const TPlacesSemaine& p, bool totale);

// One resource's row.
struct TAffichageOccupation {
  Integer Rang1 = 0, Rang2 = 0;  // sort keys of the row
  Cardinal NumeroRessource = 0;
  std::array<Integer, 52> TauxOccupation{};  // weeks 1 to 52
  Integer Total = 0;
  // A room of several occurrences: its values are counts of simultaneous
  // courses, its total the largest of them.
  bool SalleMultiple = false;
  Integer Occurrences = 1;
  Integer Valeur(Integer semaine) const;  // 0 outside 1 to 52
  void Fixer(Integer semaine, Integer valeur);
};

// The rate of one week in percent from its occupied minutes: the occupied
// places ((minutes x places per hour) div 60) over the places offered. A
// week with no place offered is left out of the average (`ecartee`): with
// the whole denominator it reads 100, else 0.
Integer TauxSemaine(Integer minutes, const TPlacesSemaine& p, Integer placesParHeure, bool totale, bool& ecartee);

// The total of a row over the weeks of the domain: the largest count for a
// room of several occurrences; the sum of the minutes; with rates, each
// week's value becomes its rate (a whole holiday week not counted keeps its
// minutes and is left out) and the total is the average of the weeks not
// left out (0 when all are). `arreter`, given, is asked before each week
// with the week number and stops the walk when it answers true (answered
// false then).
bool CalculerTotalOccupation(TAffichageOccupation& a, const TypeDomaineHebdomadaire& domaine,
                             const TOptionsOccupation& o, Integer placesParHeure,
                             const std::function<TPlacesSemaine(Integer semaine)>& places,
                             const std::function<bool(Integer semaine)>& arreter);

// A duration of minutes as the occupation list writes it (blank-separated
// thousands of hours).
std::string TexteMinutesOccupation(Int64 minutes);

// The text of a row's week: "?" without a row, "F" for a whole holiday week
// not counted, "I" when the resource is unavailable on every counted place
// (available-places denominator), else the count, the rate or the time
// (with the available time unless only the occupied time is shown).
// `surOccupee`: the rate above 100 or the time above the available time.
std::string TexteValeurOccupation(const TAffichageOccupation* a, Integer semaine, const TPlacesSemaine& p,
                                  const TOptionsOccupation& o, Integer placesParHeure, bool& surOccupee);
// The text of a row's total: "?" without a row, "total/occurrences" for a
// room of several occurrences, the average rate, or the time over the
// available time of the places summed over the domain (`p`).
std::string TexteTotalOccupation(const TAffichageOccupation* a, const TPlacesSemaine& p,
                                 const TOptionsOccupation& o, Integer placesParHeure);
// The totals row's week: "F" for a whole holiday week not counted, "-"
// when no place is offered, else the rate or the time of every row.
std::string TexteTotalSemaineOccupation(Integer minutes, Integer placesDisponibles, bool feriee,
                                        const TOptionsOccupation& o, Integer placesParHeure);

// The days from `b` to `a` counted only inside the weeks of the set (weeks
// counted from `premiereDate`, 7 days each).
Integer NombreJoursSemainesEntreDates(const TypeDomaineHebdomadaire& semaines, TDateTime a, TDateTime b,
                                      TDateTime premiereDate);

// --- over-occupation and the month band --------------------------------------------------------

// Whether a row is over-occupied in some week of the domain that counts
// (not a whole holiday week unless holidays are counted; under the
// available-places denominator, not a week where the resource is
// unavailable on every counted place): the rate above 100, or the occupied
// time above the available time. A room of several occurrences never is.
bool LigneSurOccupee(const TAffichageOccupation& a, const TypeDomaineHebdomadaire& domaine,
                     const TOptionsOccupation& o, Integer placesParHeure,
                     const std::function<TPlacesSemaine(Integer semaine)>& places);

// The month band above the week columns (N columns of `largeur` pixels and
// a 1-pixel line each): the first line's position and, for each month the
// weeks reach, the pixel where it ends. A month whose span is empty (it
// falls in weeks outside the domain) has Debut == Fin.
struct TSegmentMois {
  Integer Debut = 0, Fin = 0;
  Integer Mois = 1;  // 1 to 12
  bool operator==(const TSegmentMois&) const = default;
};
struct TBandeMois {
  Integer Premiere = 0;  // the first vertical line
  std::vector<TSegmentMois> Segments;
};
TBandeMois BandeMois(const TypeDomaineHebdomadaire& domaine, TDateTime premiereDate, Integer largeur);

// --- the table of the occupation list (TauxOccupationCalcul.cpp) ----------------------------

// The rows of the last computation by resource record number, the order of
// the list (Rang1, Rang2), and per week the minutes and the places offered
// of every row (the rooms of several occurrences left out).
struct TTableOccupation {
  std::map<Cardinal, TAffichageOccupation> Lignes;
  std::array<Int64, 52> MinutesSemaines{};
  std::array<Int64, 52> PlacesSemaines{};
  // The rows in the order of (Rang1, Rang2).
  std::vector<const TAffichageOccupation*> Ordre() const;
  const TAffichageOccupation* Ligne(Cardinal ressource) const;
};
// Null until CreerTableOccupation; freed by LibererTableOccupation.
TTableOccupation* TableOccupation();
void CreerTableOccupation();
void LibererTableOccupation();

// Fill the table (created first when missing) for the extracted resources of
// a kind: teachers, classes or rooms. Each course (children and simple
// courses, the extracted ones only when the option says so) adds, for each
// extracted resource of the kind it is linked to, its minutes of each week
// of the user's working weeks, the link's and the course's weeks; a room of
// several occurrences takes once, for every working week, its largest count
// of simultaneous courses. Then the totals of the rows, and a row of zeros
// for every extracted resource without a course. Rows are in the list's
// order. `arreter`, given, is asked before each pair and each week: answered
// true, the walk stops and the function answers false (the rows built so
// far stay).
bool CalculerOccupationRessources(Byte genre, const std::function<bool()>& arreter = nullptr);
bool CalculerOccupationProfesseurs(const std::function<bool()>& arreter = nullptr);
bool CalculerOccupationClasses(const std::function<bool()>& arreter = nullptr);
bool CalculerOccupationSalles(const std::function<bool()>& arreter = nullptr);

// The command keeping extracted only the resources of a kind over-occupied
// in a counted week of the user's working weeks (LigneSurOccupee): every
// resource of the kind extracted, the table computed, then the extraction
// set to those resources alone and the change signalled. Answers them, in
// the table's order; stopped (`fini` false), the resources of the kind stay
// all extracted and none is answered.
std::vector<Cardinal> ExtraireRessourcesOccupeesPlusDe100(Byte genre, bool& fini,
                                                           const std::function<bool()>& arreter = nullptr);

// The place counts of the current resource in one week under the user's
// options.
TPlacesSemaine PlacesSemaineRessource(Integer semaine);
// The texts of the current resource's cells and of the totals row, over
// the table.
std::string TexteOccupationSemaine(Integer semaine, bool& surOccupee);
std::string TexteOccupationTotale();
std::string TexteTotalSemaine(Integer semaine);
// The table as the list shows it, one line per row in the list's order and
// the totals row last, fields separated by ";": the resource's name, its
// week cells over the working weeks and its total; "Totaux", the totals
// row's weeks. Over-occupied cells are followed by "!". "" without a table.
std::string OccupationEnCsv();
