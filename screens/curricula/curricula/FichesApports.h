// The two small dialogs of the subject-contribution display: the order of
// its grouping columns with the modules shown or not (the user's settings;
// the display reorders its columns after each change), and the ticks that
// say that a TD or an option part takes a contribution, set or cleared for
// the selected rows or cleared for all. Both close with the cancel result,
// which the display ignores before refreshing itself. What they change, and
// what the settings dialog ticks, is viewmodel/curricula/CochesApports.h.
#pragma once

#include <functional>
#include <vector>

#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"

class TLabel;
class TQSCheckBox;
class TQSGroupBox;
class TQSSkinPanel;
class TQSSkinRadioButton;
class TQSbsSkinButton;

class TFicheParamApportMatiere : public TQSSkinFormArrondie {
  Q_CLASS(TFicheParamApportMatiere, TQSSkinFormArrondie)
 public:
  explicit TFicheParamApportMatiere(TComponent* owner = nullptr);
  TQSGroupBox* GB_Options = nullptr;
  TLabel* LabelColonnes = nullptr;
  // The panel of the three order buttons, so that they make one group.
  TQSSkinPanel* PanelBoutonTri = nullptr;
  // Tags: 1 diploma, 0 subject, 2 type (the cumulation order each selects).
  TQSSkinRadioButton *RadioBtnDiplome = nullptr, *RadioBtnMatiere = nullptr, *RadioBtnType = nullptr;
  TQSCheckBox* CheckBoxModule = nullptr;
  TQSbsSkinButton* BtnFermer = nullptr;
  // The display's reordering of its columns.
  std::function<void()> Reordonner;

  void MettreAJourLeTexteDesRadioBtn();
  void RadioBtnClick(Integer tag);
  void CheckBoxModuleClick();

 private:
  bool chargement_ = true;
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

class TFicheSaisieCoche : public TQSSkinFormArrondie {
  Q_CLASS(TFicheSaisieCoche, TQSSkinFormArrondie)
 public:
  explicit TFicheSaisieCoche(TComponent* owner = nullptr);
  TQSSkinPanel* PanelSaisieCoche = nullptr;
  TQSSkinRadioButton *RBMettreSelection = nullptr, *RBEnleverSelection = nullptr, *RBEnleverTous = nullptr;
  TQSbsSkinButton *BtnFermer = nullptr, *BtnValider = nullptr;
  // The display's selected rows (positions from 1 in its shown order).
  std::vector<Cardinal> Positions;
  // Writes the ticks of the choice.
  void BtnValiderClick();

 protected:
  void DoShow() override;
};

// Shows the parameters dialog modally; `reordonner` is the display's
// reordering of its columns.
void AfficherParametresApports(const std::function<void()>& reordonner);
// Shows the tick-list dialog modally for the display's selected rows.
void AfficherSaisieCoche(const std::vector<Cardinal>& positions);
