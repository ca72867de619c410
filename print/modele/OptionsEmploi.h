// The saved options of a timetable print: which kind of grid is printed
// (GrilleAImprimer), what the grid title shows and what is added to it,
// and the summaries and reminders printed with the grids.
//
// Stored keys, after those of TOptionsImprimableGrilleZV and in this
// order: GrilleAImprimer (integer), ContenuTitre and ComplementTitre
// (one-byte data blocks), PeriodesCalendrierEnBasPage,
// RecapitulatifKMWAPourProf, CumulDebutAnneePourProf,
// CompositionRegroupements, GenererEmploisModifies (booleans). The months
// of the month tables are set by the print screen and not stored.
#pragma once

#include <bitset>

#include "print/options/OptionsGrilleZV.h"

// The kinds of grid (GrilleAImprimer).
enum : Byte {
  GrillePeriode = 0,          // one grid for the whole period
  GrillePeriodesInchangees = 1,  // one grid per run of weeks whose timetable does not change
  GrilleSemaine = 2,          // one grid per week
  GrilleLigneParSemaine = 3,  // one line per week
  GrilleMois = 4,             // one table per month
};

// What the grid title shows (ContenuTitre).
enum : Byte {
  TitreCode = 1 << 0,
  TitreNom = 1 << 1,
  TitreDates = 1 << 2,
  TitreSemaines = 1 << 3,
  TitrePeriodes = 1 << 4,
};

// What is added to the title (ComplementTitre).
enum : Byte {
  ComplementLibelleLong = 1 << 0,
  ComplementCivilite = 1 << 1,
  ComplementPrenom = 1 << 2,
  ComplementCapacite = 1 << 3,
};

class TOptionsImprimableEmploi : public TOptionsImprimableGrilleZV {
 public:
  Byte GrilleAImprimer = GrillePeriode;
  std::bitset<256> MoisAImprimer;  // months numbered from the base's first month
  Byte ContenuTitre = TitreNom | TitreDates | TitrePeriodes;
  Byte ComplementTitre = ComplementCivilite;
  bool PeriodesCalendrierEnBasPage = false;
  bool RecapitulatifKMWAPourProf = false;
  bool CumulDebutAnneePourProf = false;
  bool CompositionRegroupements = false;
  bool GenererEmploisModifies = false;

  bool EstUneLigneParSemaine() const override { return GrilleAImprimer == GrilleLigneParSemaine; }
  // The apprenticeship summary under a teacher's grid: asked, a grid kind
  // other than one line per week, and an apprenticeship centre's base.
  bool AvecRecapitulatifKMWA() const;
  void LireProprietes(const TProprietes& p) override;
  void EcrireProprietes(TProprietes& p) const override;
};
