// The one-line text dialog: a skinned rounded form with a label, a skinned
// masked edit and Valider / Annuler, centred on the main form. Qt-free.
//
//   std::string nom = "Salle 12";
//   if (SaisirTexteSkin("Renommer", 30, "Nouveau nom :", nom)) ... nom holds the entry
#pragma once

#include <string>

#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"

class TFicheTexteSkin : public TQSSkinFormArrondie {
  Q_CLASS(TFicheTexteSkin, TQSSkinFormArrondie)
 public:
  explicit TFicheTexteSkin(TComponent* owner = nullptr);
  TQSbsSkinButton* BtnValider = nullptr;  // the default button, modal result OK
  TQSbsSkinButton* BtnAnnule = nullptr;   // the cancel button
  TQSbsSkinMaskEdit* EditTexte = nullptr;
  TLabel* LabelAffecter = nullptr;

 protected:
  void DoShow() override;
};

// Asks for a one-line text of at most `longueurMax` characters (0: no
// limit) under `libelle`; true when validated, `texte` then holding the
// entry. The form is freed whatever happens. With `masque` the typed
// characters show as "*" (passwords).
bool SaisirTexteSkin(const std::string& titre, Integer longueurMax, const std::string& libelle, std::string& texte,
                     bool masque = false);
