// The print screen of the teachers' services (print key
// "ImpServiceEnseignant", display PROFESSEURS.SERVICE): the rows the
// services display of the teachers computed for its period, one printed
// row per row of that list and a totals row. Label columns on every page
// (family, teacher, the two sub-levels in the display's order, the placed
// duration and the holidays' one while holidays are counted apart); the
// value columns the user chose (not placed, weighted, total, contribution
// and its gap, one column per sub-family of the families the display
// breaks hours down into) go five to a page, the pages of one set of rows
// showing each group in turn.
#pragma once

#include "print/lists/services/FicheImpServices.h"

class TFicheimpServiceEnseignant : public TFicheImpServices {
  Q_CLASS(TFicheimpServiceEnseignant, TFicheImpServices)
 public:
  explicit TFicheimpServiceEnseignant(TComponent* owner = nullptr) : TFicheImpServices(owner, 1, 19) {}

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpServiceEnseignantTitreFenetre"; }
  std::string CleTitrePage() const override { return "EcrImpServiceEnseignantTitrePage"; }
  std::vector<std::string> ClesLibelles() const override;
  std::vector<std::string> ClesValeurs() const override {
    return {"ColDureeNonPlacesSP", "ColDureePondereeSP", "ColDureeTotaleSP", "ColApportSP", "ColEcartApportSP"};
  }
  // The subject families (breakdown 1) or the class families (2).
  Integer GenreFamillesValeurs() const override;
  Integer TailleGroupe() const override { return 5; }
  bool AvecTotaux() const override { return true; }
  Integer PoidsLibelle() const override { return 200; }
  Integer PoidsGroupes() const override { return 600; }
  TTitreColonneServices Titre(const std::string& cle, TCanvas* c, const TRect& cellule) override;
  // The weighting's name in red on the detail rows while the display
  // names the weightings.
  std::string CleRouge() const override;
};
