// The diplomas list's page of the preferences window: the default headcount
// of a new class (not in consultation mode), how the parts of a class are
// named in the lists, and the occupation rates' options.
//
//   auto* p = new TFicheParametresListeClasses(fenetrePreferences);
#pragma once

#include <string>

#include "screens/settings/preferences/FichesPreferencesListes.h"

class TLabel;
class TQSSkinCheckBox;
class TQSSkinGroupBox;
class TQSSkinRadioButton;
class TQSbsSkinEdit;
class TQSFlatBoutonImage;

class TFicheParametresListeClasses : public TFichePreferenceListe {
  Q_CLASS(TFicheParametresListeClasses, TFichePreferenceListe)
 public:
  explicit TFicheParametresListeClasses(TComponent* owner = nullptr);
  TQSSkinGroupBox *GB_Options = nullptr, *GB_Options2 = nullptr, *GBCalculTauxOccup = nullptr;
  TQSFlatBoutonImage* BtnMFiche = nullptr;
  TLabel* LabelEffectifClasses = nullptr;
  TQSbsSkinEdit* PanelSaisieEffectifParDefaut = nullptr;
  TQSSkinRadioButton *RBNom = nullptr, *RBDiplomeNom = nullptr, *RBDiplomePartitionNom = nullptr;
  TQSSkinRadioButton *RadioBtnOccupationTotale = nullptr, *RadioBtnOccupationPartielle = nullptr;
  TQSSkinCheckBox *CheckBoxOccupationJoursFeries = nullptr, *CheckBoxOccupationCoursNonPlaces = nullptr;

  // The in-place entry over the headcount, then EffectifSaisi.
  void PanelSaisieEffectifParDefautClick();
  // A validated headcount: blanks removed, the previous value when it is
  // not a number; refused in consultation mode; stored and shown again.
  bool EffectifSaisi(const std::string& texte);
  // The part names: the diploma before the name, and the partition too.
  void NommageClick(bool avecDiplome, bool avecPartition);
  // A denominator button (Tag 1: all the places).
  void RadioBtnOccupationClick(TQSSkinRadioButton* bouton);
  void CheckBoxOccupationClick(TQSSkinCheckBox* boite);

 private:
  bool chargement_ = true;
};
