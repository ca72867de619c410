// The settings page of the rooms list: the default capacity of a new room
// and the occupation choices (the denominator of a rate, public holidays
// and courses not placed counted) that the rooms list and the occupation
// list read. Each change is stored at once and the resources' occupation
// values and the rooms list are recomputed.
#pragma once

#include <string>

#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/settings/ChoixOccupation.h"

class TLabel;
class TPanel;
class TQSSkinCheckBox;
class TQSSkinGroupBox;
class TQSSkinPanelTitre;
class TQSSkinRadioButton;
class TQSbsSkinEdit;

// The capacity typed: blanks removed, read as a whole number; the previous
// value when the text is not one.
Integer LireCapaciteSaisie(const std::string& texte, Integer precedente);

class TFicheParametresListeSalles : public TQSSkinFrame {
  Q_CLASS(TFicheParametresListeSalles, TQSSkinFrame)
 public:
  explicit TFicheParametresListeSalles(TComponent* owner = nullptr);
  ~TFicheParametresListeSalles() override;

  TPanel* PanelParametresListeSalles = nullptr;
  TQSSkinPanelTitre* PanelTitre = nullptr;
  TQSSkinGroupBox *GB_Options = nullptr, *GB_Options2 = nullptr;
  TLabel* LabelCapaciteSalle = nullptr;
  TQSbsSkinEdit* PanelSaisieEffectifSalle = nullptr;
  TQSSkinRadioButton *RadioBtnOccupationTotale = nullptr, *RadioBtnOccupationPartielle = nullptr;
  TQSSkinCheckBox *CheckBoxOccupationJoursFeries = nullptr, *CheckBoxOccupationCoursNonPlaces = nullptr;

  // The in-place entry over the capacity, then CapaciteSaisie.
  void PanelSaisieEffectifSalleClick();
  // A validated capacity entry: stored and shown again.
  void CapaciteSaisie(const std::string& texte);
  // A denominator button (Tag 1: all the places).
  void RadioBtnOccupationClick(TQSSkinRadioButton* bouton);
  void CheckBoxOccupationClick(TQSSkinCheckBox* boite);

 private:
  // Occupation values recomputed, the rooms list set up again when shown.
  void Recalculer();
  bool chargement_ = true;
  // The capacity's and the choices' state from the options
  // (ReglerVueParametresListeSalles), as applied at opening.
  TVueParametresListeSalles Vue;
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// True while the page exists.
extern bool ParametresListeSallesAffiches;
