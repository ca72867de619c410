// The options of a resource's course list: chronological order or sums by
// course typology or subject family, the optional columns (room,
// weighting, total, curriculum or contribution) and how hours are counted
// (public holidays, courses not placed, extracted courses only, TD and
// option parts with their class). Each control stores its preference at
// once; the only button closes the dialog, and the caller rebuilds its list
// afterwards. The dialog adapts to the kind of the list: teachers, classes,
// students or another.
#pragma once

#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "viewmodel/settings/OptionsCoursDeRessource.h"

class TLabel;
class TPanel;
class TQSSkinCheckBox;
class TQSSkinGroupBox;
class TQSSkinRadioButton;
class TQSbsSkinButton;

class TFicheParamCoursDeRessource : public TQSSkinFormArrondie {
  Q_CLASS(TFicheParamCoursDeRessource, TQSSkinFormArrondie)
 public:
  enum TGenreListe : Byte { ListeEnseignants, ListeClasses, ListeEtudiants, ListeAutre };
  explicit TFicheParamCoursDeRessource(TComponent* owner = nullptr, TGenreListe genre = ListeAutre);

  TQSSkinGroupBox *GB_Colonnes = nullptr, *GB_Options = nullptr;
  TQSSkinRadioButton *RBOrdreChrono = nullptr, *RBParCumul = nullptr;
  TPanel *PanelChoixAffichage1 = nullptr, *PanelChoixAffichage2 = nullptr;
  TLabel *LabelAfficher = nullptr, *LabelColonnes = nullptr;
  TQSSkinRadioButton *RBTypologie1 = nullptr, *RBFamille1 = nullptr, *RBTypologie2 = nullptr, *RBFamille2 = nullptr;
  TQSSkinCheckBox *CheckBoxColSalle = nullptr, *CheckBoxColPonderation = nullptr, *CheckBoxTotal = nullptr,
                  *CheckBoxCursus = nullptr;
  TQSSkinCheckBox *CheckBoxComptabiliserJoursFeries = nullptr, *CheckBoxComptabiliserCoursNonPlaces = nullptr,
                  *CheckBoxComptabiliserCoursExtrait = nullptr, *CheckBoxRattacherTdOptions = nullptr;
  TQSbsSkinButton* BtnFermer = nullptr;
  // The controls' state from the kind of list and the preferences
  // (EtatOptionsCoursDeRessource), as last applied.
  TVueOptionsCoursDeRessource Vue;

  // The handlers.
  void RBTypeAffichageClick(Byte typeAffichage);
  void RBNiveauClick(Byte niveau);
  void ColonneClick(TQSSkinCheckBox* boite, Byte bit);
  void OptionClick(TQSSkinCheckBox* boite);

 private:
  // The view computed from the preferences and applied to the controls.
  void AppliquerVue();
  TGenreListe genre_;
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
  bool chargement_ = true;
};

// Shows the dialog modally with skin 1, then frees it.
void AfficherParamCoursDeRessource(TFicheParamCoursDeRessource::TGenreListe genre);
