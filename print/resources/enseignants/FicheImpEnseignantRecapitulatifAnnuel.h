// The print screen of the teachers' apprentice-centre annual summary
// (print key "ImpEnseignantRecapitulatifAnnuel", display
// PROFESSEURS.CFARECAPANNUEL), one row per teacher on the form of
// print/lists/cfa/FicheImpTableauEnseignants.h: the base of the year (annual
// hours and the three quotas, updated ones with the user's updated-base
// setting), then the year's counters computed for each teacher (T1, T2
// conventional, T3 kept, A1, T1 and T3 available, A2, and the weekly
// overtime, yearly overtime and complementary hours that the summary's
// options show), red beyond their limits, all hours compared in minutes.
// The base and the year's counters need the right to consult the teachers,
// the counters besides the annual-summary display and the
// apprentice-centre management (no counter is computed without it: the
// cells stay empty).
#pragma once

#include "print/lists/cfa/FicheImpTableauEnseignants.h"

class TFicheImpEnseignantRecapitulatifAnnuel : public TFicheImpTableauEnseignants {
  Q_CLASS(TFicheImpEnseignantRecapitulatifAnnuel, TFicheImpTableauEnseignants)
 public:
  explicit TFicheImpEnseignantRecapitulatifAnnuel(TComponent* owner = nullptr) : TFicheImpTableauEnseignants(owner) {}
  std::vector<TColonneTableauEnseignants> Colonnes() const override;
  TLigneTableauEnseignants LigneCourante() override;

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpEnseignantRecapitulatifAnnuelTitreFenetre"; }
  std::string CleTitrePage() const override { return "EcrImpEnseignantRecapitulatifAnnuelTitrePage"; }
};

// Red marks of a row, from the counters of the current teacher: T1 of the
// year above the T1 quota, T1 and T3 available below 0, yearly overtime
// above the teachers' maximum (quotas and maximum in hundredths of an
// hour, counters in minutes).
struct TRougesRecapitulatif {
  bool T1 = false, ResteT1 = false, ResteT3 = false, HeuresSup = false;
};
TRougesRecapitulatif RougesRecapitulatif(Int64 totalT1, Int64 quotaT1, Int64 resteT1, Int64 resteT3, Int64 heuresSup,
                                         Int64 maxHeuresSup);
