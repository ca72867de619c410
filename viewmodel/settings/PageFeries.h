// The public-holidays page's calendar without widgets: the month tabs of
// the timetable year (from the first date's month up to December, then
// January up to the first month again), the Monday that opens a shown
// month, the tab a date falls in, the date ranges a painted rectangle of
// day cells gives (one per row, clipped to the year), and the loss test of
// a change of first date with the first and last day that leave the year.
// Qt-free.
//
//   OngletsMois(EncodeDate(2026, 9, 7)).size();      // 13, September twice
//   PlagesRectangle(lundi, {0, 1, 4, 2}, premiere);    // two ranges, Mon-Fri
#pragma once

#include <utility>
#include <vector>

#include "platform/Types.h"
#include "viewmodel/settings/PlacesExcluesOccupation.h"

// A month of the strip.
struct TMoisOnglet {
  Integer Annee = 0;
  Integer Mois = 0;  // 1 to 12
  bool operator==(const TMoisOnglet&) const = default;
};
std::vector<TMoisOnglet> OngletsMois(TDateTime premiereDate);

// The Monday on or before the first day of tab `onglet`'s month.
TDateTime LundiDuMoisAffiche(TDateTime premiereDate, Integer onglet);
// The date of cell (colonne, rangee) of the 7 x 6 calendar.
inline TDateTime DateCellule(TDateTime lundi, Integer colonne, Integer rangee) {
  return lundi + 7 * rangee + colonne;
}
// Whether a date lies in the year that starts on the first date (the
// cells painted and drawn: first <= d < first + 364).
bool DansAnneePeinte(TDateTime premiereDate, TDateTime date);
// The tab of a date's month: 0 before the first date's month or in an
// earlier year, else the months between them, at most the last tab.
Integer OngletDeLaDate(TDateTime premiereDate, TDateTime date, Integer nombreOnglets);

using TPlageDates = std::pair<TDateTime, TDateTime>;
// One range per row of the rectangle of cells (its corners in either
// order), clipped to first .. first + 364;
// rows left empty by the clipping give none.
std::vector<TPlageDates> PlagesRectangle(TDateTime lundi, const TRectangleCellules& r, TDateTime premiereDate);

// A holiday period leaves the year starting on `nouvelle` (it is not
// wholly inside nouvelle .. nouvelle + 364).
bool JourFeriePerdu(TDateTime debut, TDateTime fin, TDateTime nouvelle);
// The days that leave the year when the first date moves from `actuelle` to
// `nouvelle`: actuelle .. nouvelle - 1 for a later date, nouvelle + 365 ..
// actuelle + 364 for an earlier one.
TPlageDates JoursQuittantLAnnee(TDateTime actuelle, TDateTime nouvelle);
