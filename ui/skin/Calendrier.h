// The date rules and the face geometry of the skinned month calendar and
// date edit: limits (0 = none), forbidden week days, month and year steps,
// the months offered in the month list, where each day of a month sits in
// the six-row grid, the two hand-drawn rings, and the test of a typed date.
// Pure: no control, no display.
//
// Week days here count from Sunday = 0 (TbsDayOfWeek); the run-time
// library's DayOfWeek counts from Sunday = 1: JourSkin converts, and is the
// only place that does.
//
//   TReglesCalendrier r;
//   r.DateMin = EncodeDate(2008, 3, 15);
//   r.Borner(EncodeDate(2008, 1, 1));      // 15 March 2008
//   r.MoisOfferts(2008);                   // {3, 4, ..., 12, 0, 0}
#pragma once

#include <array>
#include <string>

#include "platform/Sets.h"
#include "platform/SysUtils.h"
#include "platform/WinTypes.h"
#include "platform/qt/RegionData.h"

enum TbsDayOfWeek { Sun, Mon, Tue, Wed, Thu, Fri, Sat };
using TbsDaysOfWeeks = TSet<TbsDayOfWeek, 7>;

// The week day of a date (DayOfWeek's 1 = Sunday becomes Sun).
TbsDayOfWeek JourSkin(TDateTime d);

// The first and last years the year box accepts.
constexpr Integer AnneeMinCalendrier = 1761;
constexpr Integer AnneeMaxCalendrier = 9999;

struct TReglesCalendrier {
  TDateTime DateMin = 0;
  TDateTime DateMax = 0;
  TbsDaysOfWeeks JoursInterdits;

  // The date (whole day) raised to DateMin and lowered to DateMax when set.
  TDateTime Borner(TDateTime d) const;
  // Outside the limits, or on a forbidden week day.
  bool JourInterdit(TDateTime d) const;
  // The months of `annee` the month list offers, in order, 0 after the last.
  std::array<Integer, 12> MoisOfferts(Integer annee) const;
};

// Month + delta, 13 becoming 1 and 0 becoming 12 in the same year; the day
// cut to the month's length.
TDateTime ChangerMoisCalendrier(TDateTime d, Integer delta);
// Year + delta with the day cut (29 February); false, d unchanged, when the
// year falls outside 1761..9999.
bool ChangerAnneeCalendrier(TDateTime d, Integer delta, TDateTime& resultat);
// The slot of `mois` among the offered months: its index, 0 before the
// first, the last slot after the last.
Integer IndexMoisOffert(const std::array<Integer, 12>& offerts, Integer mois);

// The face of a month in the area `r` (the client area) under a band of
// `hauteurBandeau`, with text `hauteurTexte` high ("Wq").
struct TGrilleCalendrier {
  TRect R;
  Integer LargeurColonne = 0;
  Integer YJours = 0;       // the week-day names' line
  Integer YLigne = 0;       // the line under them
  Integer HauteurLigne = 0; // one week row
  Integer PremierJour = 0;  // the day number of the first cell (<= 1)
  Integer JoursDuMois = 0;

  TGrilleCalendrier(const TRect& r, Integer hauteurBandeau, Integer hauteurTexte, TDateTime date,
                    TbsDayOfWeek premierJourSemaine);
  // The cell of row k (1..6) and column j (0..6).
  TRect Cellule(Integer k, Integer j) const;
  // The day shown in a cell, 0 for a blank one.
  Integer JourCellule(Integer k, Integer j) const;
  // The day under a point, 0 outside the grid or on a blank cell.
  Integer JourEnPosition(Integer x, Integer y) const;
  // The cell of a day of the month.
  TRect CelluleJour(Integer jour) const;
};

// The day number of the first cell: 2 - c with c = (week day of the 1st
// (Sunday = 1) - first day of the week + 7) mod 7, and -5 when c is 0.
Integer PremierJourGrille(TDateTime premierDuMois, TbsDayOfWeek premierJourSemaine);

// The ring around a day, its cell's top left at (x, y - 1): closed (the
// selected day, filled afterwards) or open at the top left (today).
TRegionData RegionAnneau(bool ferme, Integer x, Integer y);

// Whether a typed date edit text is acceptable: a text still holding blanks
// passes (it is not complete); a complete one needs day <= 31, month <= 12,
// year <= 9999 in the order of the settings' short date format, an existing
// date, and one the rules allow.
bool TexteDateAcceptable(const std::string& texte, const TReglesCalendrier& regles,
                         const TFormatSettings& reglages, char blanc = '_');
