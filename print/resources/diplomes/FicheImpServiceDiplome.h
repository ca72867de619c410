// The print screen of the diplomas' services (print key
// "ImpServiceDiplome", display CLASSES.SERVICE), twin of the teachers'
// services print (print/lists/services/FicheImpServiceEnseignant.h): the rows the
// services display of the diplomas computed for its period; label columns
// on every page (family, diploma, the two sub-levels in the display's
// order, the placed duration and the holidays' one while holidays are
// counted apart); the value columns (not placed, total, one column per
// sub-family of the subject families) four to a page; no totals row. The
// part column is never offered.
#pragma once

#include "print/lists/services/FicheImpServices.h"

class TFicheimpServiceDiplome : public TFicheImpServices {
  Q_CLASS(TFicheimpServiceDiplome, TFicheImpServices)
 public:
  explicit TFicheimpServiceDiplome(TComponent* owner = nullptr) : TFicheImpServices(owner, 2, 21) {}

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpServiceDiplomeTitreFenetre"; }
  std::string CleTitrePage() const override { return "EcrImpServiceDiplomeTitrePage"; }
  std::vector<std::string> ClesLibelles() const override;
  std::vector<std::string> ClesValeurs() const override { return {"ColDureeNonPlacesSC", "ColDureeTotaleSC"}; }
  Integer GenreFamillesValeurs() const override;
  Integer TailleGroupe() const override { return 4; }
  Integer PoidsLibelle() const override { return 176; }
  Integer PoidsGroupes() const override { return 480; }
  TTitreColonneServices Titre(const std::string& cle, TCanvas* c, const TRect& cellule) override;
};
