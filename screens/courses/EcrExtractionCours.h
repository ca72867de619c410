// The course extraction dialog, its first part: the state, split and
// placement-property boxes (the fixed and variable places as three-state
// master boxes of their sub-boxes), the duration, the least numbers of
// teachers and classes, the extraction weeks (the working weeks at first;
// weeks outside them widen them when the user agrees), the limit to the courses already extracted and the
// three actions (replace, add, remove). The resource, typology, grouping,
// site, place-range, weighting, owner and access criteria are not
// offered yet: they admit every course.
//
//   OuvrirExtractionCours();
#pragma once

#include "screens/courses/SupExtractionDialogue.h"
#include "ui/skin/FormArrondie.h"

class TLabel;
class TQSSkinCheckBox;
class TQSbsSkinButton;
class TQSbsSkinComboBox;
class TQSbsSkinEdit;
class TQSSkinObjetDomaine;

class TFicheExtractionCours : public TQSSkinFormArrondie {
  Q_CLASS(TFicheExtractionCours, TQSSkinFormArrondie)
 public:
  explicit TFicheExtractionCours(TComponent* owner);
  TLabel *LabelEtat = nullptr, *LabelProprietes = nullptr;
  TQSSkinCheckBox *CheckBoxVerrouilles = nullptr, *CheckBoxPlaces = nullptr, *CheckBoxNonPlaces = nullptr,
                  *CheckBoxNonPlacables = nullptr, *CheckBoxEnEchec = nullptr;
  TQSSkinCheckBox *CheckBoxFractionnes = nullptr, *CheckBoxNonFractionnes = nullptr;
  TQSSkinCheckBox *CheckBoxFixe = nullptr, *CheckBoxFixeDetermines = nullptr, *CheckBoxFixeMobiles = nullptr;
  TQSSkinCheckBox *CheckBoxVariable = nullptr, *CheckBoxVariableDetermines = nullptr,
                  *CheckBoxVariableMobiles = nullptr, *CheckBoxVariableCumulables = nullptr;
  // Item i: a duration of i grid steps (0: any).
  TQSbsSkinComboBox* ComboBoxDuree = nullptr;
  TQSbsSkinEdit *EditAuMoinsUnProf = nullptr, *EditAuMoinsUneClasse = nullptr;
  TQSSkinObjetDomaine* DomaineExtraction = nullptr;
  TQSSkinCheckBox* BtnDepuisListeCrs = nullptr;
  TQSbsSkinButton *BtnExtraire = nullptr, *BtnAjouter = nullptr, *BtnEnlever = nullptr, *BtnAnnuler = nullptr;

  // The boxes as they stand.
  TCasesExtraction Cases() const;
  // Every criterion the dialog offers (a number that is not one counts 0).
  TCriteresExtractionCours Criteres() const;
  // An action button's work (its tag: 0 replace, 1 add, 2 remove): the
  // criteria read, the courses' extraction set, the working weeks widened
  // to the extraction weeks when the user agrees, the views refreshed.
  void Extraire(TModeExtraction mode);

 private:
  void ClicMaitre(TQSSkinCheckBox* maitre, TEtatCase& etat, std::initializer_list<TQSSkinCheckBox*> sous);
  void ClicSousCase(TQSSkinCheckBox* maitre, TEtatCase& etat, std::initializer_list<TQSSkinCheckBox*> sous);
  TEtatCase fixe_ = TEtatCase::NonCochee, variable_ = TEtatCase::NonCochee;
  bool miseAJour_ = false;
};

// The menu's command for the courses: the dialog shown modally.
void OuvrirExtractionCours();
