// The two dialogs of the links display. TFicheSaisieLien puts or removes
// many links at once between the chosen element E and the selected rows,
// or all the rows, of one of the display's two lists (links with the
// students mark are never removed); TFicheParamLiens chooses whether the
// links follow the students, for the class of E and across classes (a
// refused change shows the stored state again). The rules, and what each
// dialog ticks and offers, are viewmodel/curricula/LiensPartiesEcran.h's.
// Qt-free.
#pragma once

#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"

class TFicheAffichageLiens;
class TLabel;
class TQSSkinRadioButton;
class TQSbsSkinButton;

class TFicheSaisieLien : public TQSSkinFormArrondie {
  Q_CLASS(TFicheSaisieLien, TQSSkinFormArrondie)
 public:
  // Over the links display's list of the parts of E's class (`autresClasses`
  // false) or of the elements of other classes.
  TFicheSaisieLien(TComponent* owner, TFicheAffichageLiens* liens, bool autresClasses);
  TFicheSaisieLien(TComponent* owner = nullptr) : TFicheSaisieLien(owner, nullptr, false) {}

  // Puts or removes the links as the radio buttons say, then refreshes
  // the display (the Validate button's action).
  void Valider();

  TLabel *LabelMettreLien = nullptr, *LabelEnleverLien = nullptr;
  TQSSkinRadioButton *RBMettreSelection = nullptr, *RBMettreTous = nullptr, *RBEnleverSelection = nullptr,
                     *RBEnleverTous = nullptr;
  TQSbsSkinButton *BtnValider = nullptr, *BtnFermer = nullptr;

 private:
  TFicheAffichageLiens* liens_;
  bool autresClasses_;
  TControlesNommes controles_{this};
};

class TFicheParamLiens : public TQSSkinFormArrondie {
  Q_CLASS(TFicheParamLiens, TQSSkinFormArrondie)
 public:
  TFicheParamLiens(TComponent* owner, TFicheAffichageLiens* liens, Cardinal classe);
  TFicheParamLiens(TComponent* owner = nullptr) : TFicheParamLiens(owner, nullptr, 0) {}

  // The stored states shown again.
  void MontrerEtat();

  TLabel *LabelLiensSelonEleves = nullptr, *LabelLiensSelonAutresClasses = nullptr;
  TQSSkinRadioButton *RBPrendreEnCompteEleves = nullptr, *RBNePasPrendreEnCompteEleves = nullptr;
  TQSSkinRadioButton *RBPrendreEnCompteEleves2 = nullptr, *RBNePasPrendreEnCompteEleves2 = nullptr;
  TQSbsSkinButton* BtnFermer = nullptr;

 private:
  TFicheAffichageLiens* liens_;
  Cardinal classe_;
  TControlesNommes controles_{this};
};
