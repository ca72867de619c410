// The travel-delay dialog of the sites page: the delay a resource keeps
// when it goes from one site to another, as none, a travel time of whole
// places, a number of days (1 to 14) or the next week, fortnight or month
// (the delay codes of TSites, data/resources/Sites.h). Validate is enabled
// only while the choice differs from the stored delay; the new delay is
// stored on validation only. Qt-free.
//
//   if (ChoisirDelaiTrajet(trajet, rectangleEcran)) ...   // stored
#pragma once

#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"

class TQSRadioButton;
class TQSbsSkinButton;
class TQSbsSkinComboBox;

class TFicheDelaiTrajetSite : public TQSSkinFormArrondie {
  Q_CLASS(TFicheDelaiTrajetSite, TQSSkinFormArrondie)
 public:
  explicit TFicheDelaiTrajetSite(TComponent* owner = nullptr);

  TQSRadioButton *RBAucun = nullptr, *RBHeure = nullptr, *RBJour = nullptr, *RBSemaine = nullptr;
  TQSbsSkinComboBox *ComboBoxHeure = nullptr, *ComboBoxJour = nullptr, *ComboBoxSemaine = nullptr;
  TQSbsSkinButton *BtnValider = nullptr, *BtnAnnule = nullptr;

  // The travel record edited: its stored delay becomes the choice.
  void AffecterTrajet(Cardinal trajet);
  Integer Code() const { return code_; }
  // The choice shown: its unit's button checked and combo box enabled on
  // its item, Validate enabled when it differs from the stored delay.
  void AfficherChoix();
  // The handlers of the buttons (0 none, 1 hours, 2 days, 3 weeks) and of
  // the combo boxes (1 to 3).
  void RBClick(Integer unite);
  void ComboBoxChange(Integer unite);

 private:
  TQSRadioButton* Bouton(Integer unite) const;
  TQSbsSkinComboBox* Combo(Integer unite) const;
  static Integer CodeItem(Integer unite, Integer item);
  // The unit's button and list and Valider (ReglerVueDelaiTrajet,
  // viewmodel/settings/DelaiTrajetSite.h) bound to their lines.
  TControlesNommes controles_{this};
  Cardinal trajet_ = 0;
  Integer code_ = 0;
};

// Where the dialog of that size opens for a clicked cell (screen
// rectangle), against the main window's rectangle: right of the cell, or
// left of it when it would pass the window's right edge, kept inside.
TPoint PositionDelaiTrajet(const TRect& cellule, Integer largeur, Integer hauteur, const TRect& principale);

// The dialog, modal, on that travel record; true when a new delay was stored.
bool ChoisirDelaiTrajet(Cardinal trajet, const TRect& cellule);
