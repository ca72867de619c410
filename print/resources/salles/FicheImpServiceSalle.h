// The print screen of the rooms' services (print key "ImpServiceSalle",
// display SALLES.SERVICE): the rows the services display of the rooms
// computed for its period, as it shows them; five label columns on every
// page (family, room, subject, teacher and diploma in the display's order:
// the teacher and the diploma side by side on a detail row), the placed
// duration, and the not placed and total durations when printed; no totals
// row, no public-holiday column.
#pragma once

#include "print/lists/services/FicheImpServices.h"

class TFicheimpServiceSalle : public TFicheImpServices {
  Q_CLASS(TFicheimpServiceSalle, TFicheImpServices)
 public:
  explicit TFicheimpServiceSalle(TComponent* owner = nullptr) : TFicheImpServices(owner, 3, 23) {}

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpServiceSalleTitreFenetre"; }
  std::string CleTitrePage() const override { return "EcrImpServiceSalleTitrePage"; }
  std::vector<std::string> ClesLibelles() const override;
  std::vector<std::string> ClesValeurs() const override { return {"ColNonPlacesSS", "ColDureeTotaleSS"}; }
  bool Completer() const override { return false; }
  // A label column 260 tenths of a millimetre for 200 a duration column
  // (the durations' weight is 120).
  Integer PoidsLibelle() const override { return 156; }
  Integer PoidsSupplementaire() const override { return 1; }
  TTitreColonneServices Titre(const std::string& cle, TCanvas* c, const TRect& cellule) override;
};
