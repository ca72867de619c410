// A year calendar of month blocks on a page band of a list report: a title
// per month, an optional row of week numbers, seven weekday rows and six
// week columns per month, and an optional legend. What a day cell holds is
// the subclasses' (DessinerJour), as is the legend. Months are counted from
// the month of the base's first date (index 1); the months drawn are the
// bits 1 to 15 of Mois.
//
//   class TCalendrierPeriodes : public TDessinCalendrier {
//     void DessinerJour(const TRect& r, Integer jour, TDateTime date) override { ... }
//   };
//   TCalendrierPeriodes c(&bande, canvas, 0x1FFE, true);   // months 1 to 12
//   c.Dessiner(rect, true, false);
#pragma once

#include "platform/Colors.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"

class TCanvas;
class TQRVCLBande;

class TDessinCalendrier {
 public:
  TDessinCalendrier(TQRVCLBande* bande, TCanvas* canvas, Word mois, bool portrait);
  virtual ~TDessinCalendrier() = default;

  TQRVCLBande* Bande;
  TCanvas* Canvas;
  bool Portrait;  // 3 months a row and 4 rows, else 4 months a row and 3 rows
  Word Mois;
  bool AvecNumeroSemaine = false;
  bool AvecLegende = false;
  bool NoirEtBlanc = false;  // the report prints without colour

  virtual Integer NombreLignesLegende() { return 0; }
  virtual void DessinerLegende(const TRect& r) {}
  virtual void DessinerJour(const TRect& r, Integer jour, TDateTime date) = 0;

  void Dessiner(const TRect& r, bool avecNumeroSemaine, bool avecLegende);
  Integer LignesParMois() const { return AvecNumeroSemaine ? 9 : 8; }
  // Silver in black and white, else the button face.
  TColor CouleurFondEntete() const;
  void DessinerMois(const TRect& r, Integer mois);
  void DessinerNumerosSemaines(const TRect& premiere, TDateTime lundi);
  void DessinerJoursMois(const TRect& r, Integer mois);
  // Cell (row, column), both 1 to 7, of a 7 x 7 grid over the block.
  static void CelluleGrille(const TRect& bloc, Integer ligne, Integer colonne, TRect& r);
  // The Monday on or before the month's first day, plus (row - 1) days and
  // (7 x column - 14) days.
  TDateTime DateCellule(Integer mois, Integer ligne, Integer colonne) const;
};
