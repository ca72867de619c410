// The printable of the day plannings: one grid per entry of its day grids
// (TJoursGrilles), the lines of resources as columns; it writes the grid
// title (with the calendar strips when the title left its period out) and
// the public-holiday watermarks, and prints nothing under a grid.
#pragma once

#include <memory>

#include "print/grids/ImprimableEmploi.h"
#include "print/modele/JoursGrilles.h"

class TImprimablePlanning : public TImprimableGrilleZV {
 public:
  // The options are a TOptionsImprimablePlanning of the source's kind.
  TImprimablePlanning(TRapport* rapport, std::unique_ptr<TJoursGrilles> source);
  TOptionsImprimablePlanning& OptionsPlanning() const {
    return static_cast<TOptionsImprimablePlanning&>(OptionsGrille());
  }
  TJoursGrilles& SourcePlanning() const { return static_cast<TJoursGrilles&>(Source()); }

  void ImprimerTitreGrille(TBlocImpression& bloc) override;
  // One grid per day: a day that is a public holiday in every week of the
  // grid carries one large watermark across the grid; chained days: each
  // run of a holiday's rows carries its own.
  void ImprimerTranches(bool horairesEnLignes, TBlocImpression& bloc, TCoordsUtilesGrille& coords) override;
  void DimensionsComplement(TBlocImpression& bloc, Integer& hauteur, Integer& nombreLignes) override;
  void ImprimerComplement(TBlocImpression& bloc) override {}

 private:
  TImprimablePlanning(TRapport* rapport, Byte genrePlanning, std::unique_ptr<TJoursGrilles>&& source);
  // The slanted silver text fitted to `ajustement`, written over the zone
  // and repeated over it in bands of the text's width and a quarter.
  void ImprimerFiligrane(TCanvas* c, const TRect& zone, const TRect& ajustement, const std::string& texte);
};

// The report's planning printable and its parts; EInvalidCast when
// printable 0 is missing or of another class.
TImprimablePlanning& ImprimablePlanningDuRapport(const TRapport& rapport);
TOptionsImprimablePlanning& OptionsPlanningDuRapport(const TRapport& rapport);
TJoursGrilles& JoursGrillesDuRapport(const TRapport& rapport);
