// The print screen of the subjects' services (print key
// "ImpServiceMatiere", display MATIERES.SERVICE): the services list of the
// subjects as the services display shows it, one printed row per row of
// that list: the family, the subject (when the display shows its column),
// the teacher and the diploma in the display's order, the duration placed
// (on working days and on public holidays apart when the user counts
// holidays apart), not placed, weighted and total.
#pragma once

#include "print/lists/services/FicheImpServices.h"

class TFicheimpServiceMatiere : public TFicheImpServices {
  Q_CLASS(TFicheimpServiceMatiere, TFicheImpServices)
 public:
  explicit TFicheimpServiceMatiere(TComponent* owner = nullptr) : TFicheImpServices(owner, 0, 17) {}

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpServiceMatiereTitreFenetre"; }
  std::string CleTitrePage() const override { return "EcrImpServiceMatiereTitrePage"; }
  std::vector<std::string> ClesLibelles() const override;
  std::vector<std::string> ClesValeurs() const override {
    return {"ColDureeNonPlacesSM", "ColDureePondereeSM", "ColDureeTotaleSM"};
  }
  bool Completer() const override { return false; }
  // The family, teacher and diploma columns share the width of four label
  // columns when the subject column is hidden.
  Integer PoidsLibelle() const override;
  Integer PoidsSupplementaire() const override { return 1; }
  TTitreColonneServices Titre(const std::string& cle, TCanvas* c, const TRect& cellule) override;
};
