// The period header of the course lists: one line of text when the printed
// weeks are one unbroken run, else a strip of the whole year (years and
// months, the printed weeks' days, the week labels) in which the printed
// weeks are highlighted. The texts and the strip's geometry are plain
// functions; DessinerPeriode draws them on a page band.
//
// The strip covers the base's first date and the next 363 days (52 weeks)
// over 53 equal columns after a label column: the days ribbon leans right
// by one column, so the 53rd column only closes it.
#pragma once

#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Colors.h"
#include "platform/SysUtils.h"
#include "platform/WinTypes.h"

class TOptions;
class TQRVCLBande;
class TCanvas;

// The highlight of the printed weeks: light yellow.
constexpr TColor CouleurSemainesImprimees = TColor(0xCCFFFF);

// "Semaine <first>" and, when the last week differs, " - <last>"; empty
// for no week.
std::string TexteSemainesPeriode(const TypeDomaineHebdomadaire& semaines, bool calendaire, TDateTime premiereDate);
// The one-line header: "du <first date> au <last date>" with the dates,
// then " (<weeks>)" with the week numbers.
std::string TextePeriodeContinue(const TOptions& o, bool calendaire, TDateTime premiereDate);
// The lines the header takes: none without dates and week numbers, one for
// an unbroken run, else 1 + 2 with the dates + 1 with the week numbers.
Cardinal LignesPeriode(const TOptions& o);

// The strip's columns in a rectangle of the given left edge and width.
struct TGeometrieBandeau {
  Integer Gauche = 0;          // the label column's left edge
  Integer LargeurLibelle = 0;  // 0.11 of the width, rounded
  Integer LargeurColonne = 0;  // (width - label) / 53
  Integer DebutBandeau() const { return Gauche + LargeurLibelle; }
  // Left edge of column i (1 .. 53).
  Integer Colonne(Integer i) const { return DebutBandeau() + (i - 1) * LargeurColonne; }
  Integer FinBandeau() const { return Colonne(54); }
};
constexpr Integer ColonnesBandeau = 53;
TGeometrieBandeau GeometrieBandeau(Integer gauche, Integer largeur);

// One month of the months ribbon.
struct TBoiteMois {
  Integer Gauche = 0, Droite = 0;
  Word Annee = 0, Mois = 0;
  bool operator==(const TBoiteMois&) const = default;
};
// The months from the first date's month, laid over 52 columns from
// `gauche` (no further right than `droite`), 364 days at a whole number of
// thousandths of a pixel a day; a month more than half of whose days fall
// after the strip's last day ends the ribbon.
std::vector<TBoiteMois> BoitesMois(TDateTime premiereDate, Integer gauche, Integer droite, Integer largeurColonne);
// "<year> - <year + 363 days>", both on four digits.
std::string TexteAnneesBandeau(TDateTime premiereDate);
// The days a highlighted week shows, "dd-dd": the week's own first and
// last printed days (the weekdays of the first and last printed dates, in
// that week); the whole week when those dates are not set.
std::string TexteJoursSemaine(Integer semaine, const TOptions& o, TDateTime premiereDate);

// Draws the header in the rectangle of its first line (the lines below it
// are that rectangle moved down by its height); the canvas's font is put
// back.
void DessinerPeriode(TQRVCLBande& bande, TCanvas* c, const TRect& r, const TOptions& o);
