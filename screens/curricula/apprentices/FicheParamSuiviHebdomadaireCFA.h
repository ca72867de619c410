// The weekly follow-up's settings dialog: the optional columns, the total
// rows, the rows of the working domain, and the week up to which the
// realised total runs. Every click is stored at once in the user's
// preferences (ColonnesSuiviCFA, SemaineCumulRealise); closing cancels
// nothing. The follow-up refreshes itself after the dialog. What the
// settings tick is viewmodel/curricula/SuiviHebdomadaire.h's view.
#pragma once

#include <array>

#include "platform/Types.h"
#include "ui/skin/FormArrondie.h"

class TQSCheckBox;
class TQSGroupBox;
class TQSSkinRadioButton;
class TQSbsSkinButton;

class TFicheParamSuiviHebdomadaireCFA : public TQSSkinFormArrondie {
  Q_CLASS(TFicheParamSuiviHebdomadaireCFA, TQSSkinFormArrondie)
 public:
  explicit TFicheParamSuiviHebdomadaireCFA(TComponent* owner = nullptr);

  TQSGroupBox* GB_Options = nullptr;
  TQSCheckBox *CheckBoxPeriode = nullptr, *CheckBoxT2Th = nullptr, *CheckBoxT2Programme = nullptr,
              *CheckBoxT2Realise = nullptr, *CheckBoxEcartT2 = nullptr, *CheckBoxRealise = nullptr,
              *CheckBoxSelection = nullptr, *CheckBoxTotal = nullptr;
  // Tags 0 previous week, 1 current week, 2 last week of the working domain.
  std::array<TQSSkinRadioButton*, 3> RBSemaine{};
  TQSbsSkinButton* BtnFermer = nullptr;

  // A box clicked: its bit added to the options when ticked, else removed.
  void CheckBoxMouseUp(TQSCheckBox* boite, Cardinal bit);
  void RBSemaineClick(Byte tag);
};

// Shows the dialog modally, then frees it.
void AfficherParametresSuiviHebdomadaire();
