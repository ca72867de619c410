// The planning's display options, a frame of the planning configuration
// dialog (`TFicheChoixAffichageCoursAffichage`): days across or down, the
// first and last day shown and how many days at once, the date in the
// grid's hints. The day choices are written to the user's preferences when
// the frame closes, and only when one of them changed
// (calculs_planning::TChoixJoursPlanning); the two switches at once.
#pragma once

#include <memory>

#include "ui/skin/dialogs/QSSkinFrame.h"

class TPanel;
class TLabel;
class TRadioButton;
class TCheckBox;
class TQSbsSkinComboBox;
namespace calculs_planning {
class TChoixJoursPlanning;
}

class TFicheChoixAffichageCoursAffichage : public TQSSkinFrame {
  Q_CLASS(TFicheChoixAffichageCoursAffichage, TQSSkinFrame)
 public:
  explicit TFicheChoixAffichageCoursAffichage(TComponent* owner = nullptr);
  ~TFicheChoixAffichageCoursAffichage() override;

  TPanel* PanelJours = nullptr;
  TRadioButton* RadioBtnJoursHorizontaux = nullptr;
  TRadioButton* RadioBtnJoursVerticaux = nullptr;  // tag 1
  TLabel* LabelNombreJours = nullptr;
  TQSbsSkinComboBox* NombreJours = nullptr;
  TLabel* LabelJours = nullptr;
  TLabel* LabelDu = nullptr;
  TQSbsSkinComboBox* PremierJour = nullptr;
  TLabel* LabelAu = nullptr;
  TQSbsSkinComboBox* DernierJour = nullptr;
  TCheckBox* CheckBoxAfficherHintGrille = nullptr;

  void FormCreate();
  void FormDestroy();
  void PremierJourChange();
  void DernierJourChange();
  void NombreJoursChange();
  void RadioBtnJoursMouseUp(TObject* sender);
  void CheckBoxAfficherHintGrilleClick();

 protected:
  bool Construire() override;

 private:
  std::unique_ptr<calculs_planning::TChoixJoursPlanning> choix_;
};
