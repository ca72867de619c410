// What the calendars print lays out before it draws: its options, the rows
// of a print (one row per calendar and, in the general calendar, one per
// period under it, kept together on a page), the fixed colours of the
// periods and of the general calendar's rows, and the cells of the month
// band over the general calendar's 52 week cells.
//
//   TOptionsCalendrier o;                          // the general calendar
//   TTableLignes<TLigneCalendrier> lignes;
//   RemplirLignesCalendrier({1, 2}, o, lignesParPage, false, lignes);
//   for (const TMoisBande& m : DecouperBandeMois(premiereDate, gauche, w, gauche, droite)) ...
#pragma once

#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Colors.h"
#include "platform/Types.h"
#include "print/modele/TableLignes.h"

// The screen's options, kept per mode under the print key.
struct TOptionsCalendrier {
  bool General = true;  // the general calendar, else the detailed one
  // General calendar.
  bool UnCalendrierParPage = false;
  bool AvecPeriodeVide = false;
  // Detailed calendar.
  bool AvecNumeroSemaine = true;
  bool AvecLegendePeriode = true;
  Byte Periodes = 62;  // bit n: period n (1 to 5)
  Word Mois = 0;       // bit n: month rank n (1 to 13), from the month of the base's first date
};

// The months the user's working weeks touch, as month ranks from the month
// of the base's first date.
Word MoisDesSemainesDeTravail();

enum : Byte { LigneCalendrierVide = 0, LigneCalendrierCalendrier = 1, LigneCalendrierPeriode = 2 };

struct TLigneCalendrier {
  Byte Genre = LigneCalendrierVide;
  Cardinal Calendrier = 0;  // the calendar's record number
  std::string Nom;          // at most 50 characters
  TypeDomaineHebdomadaire Semaines;
  TColor Couleur = clWhite;
};

// A period's colour (1 to 5); white for any other number.
TColor CouleurPeriode(Integer periode);
// The general calendar's row colours: the calendars printed alternate
// between two pairs (paire 0 and 1).
TColor CouleurLigneCalendrier(Integer paire);
TColor CouleurLignePeriode(Integer paire);

// The periods a general calendar prints of the current calendar: all five
// with `avecPeriodeVide`, else those that have weeks.
Integer NombrePeriodesAImprimer(bool avecPeriodeVide);

// The rows of the calendars (record numbers, in print order) for pages of
// `lignesParPage` data rows. General calendar: a calendar with no period
// to print gives no row, the others their calendar row and period rows
// (alternating colour pairs among the calendars printed), moved whole to
// the next page when they do not fit in the rest of the page (unless
// longer than a page); each calendar starts a page with
// `UnCalendrierParPage`. Detailed calendar: the calendar row only, one page
// each. Black and white: calendar rows silver, period rows white. The
// calendars table's position is kept.
void RemplirLignesCalendrier(const std::vector<Cardinal>& calendriers, const TOptionsCalendrier& options,
                             Cardinal lignesParPage, bool noirEtBlanc, TTableLignes<TLigneCalendrier>& lignes);

// One month's cell of the month band, in printer units.
struct TMoisBande {
  Integer Gauche = 0, Droite = 0;
  Word Annee = 0, Mois = 0;
  bool operator==(const TMoisBande&) const = default;
};
// The months over the 52 week cells of width `largeurSemaine` whose first
// starts at `gauche`, for the year beginning on `premiereDate` and ending
// 363 days later: each month runs from the previous edge to the place of
// its last day's morrow, in proportion over the 52 cells; a month more than
// half of which lies after the year's end is left out; edges are kept
// between `bordGauche` and `bordDroit`.
std::vector<TMoisBande> DecouperBandeMois(TDateTime premiereDate, Integer gauche, Integer largeurSemaine,
                                          Integer bordGauche, Integer bordDroit);
