// The students and curricula page of the settings window ("OPT",
// "ETUDIANT"): the management of students switched on or off, how the
// students count against a diploma's headcount, and the management of
// modules and curricula. Switching the students off while students exist
// asks first; declining ticks the box again and keeps the stored value.
// Only the base's administrator outside consultation mode changes
// anything, and every change refuses anyone else whoever calls it.
// Qt-free.
#pragma once

#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/settings/PageEtudiants.h"

class TLabel;
class TQSPanelTitre;
class TQSSkinCheckBox;
class TQSSkinRadioButton;

class TFicheParametreEtablissementEtudiants : public TQSSkinFrame {
  Q_CLASS(TFicheParametreEtablissementEtudiants, TQSSkinFrame)
 public:
  explicit TFicheParametreEtablissementEtudiants(TComponent* owner = nullptr);

  TQSPanelTitre *PanelTitre = nullptr, *PanelTitreCursus = nullptr;
  TQSSkinCheckBox *CheckBoxGererEleve = nullptr, *CheckBoxGererCursus = nullptr;
  TLabel* LabelGestionEleve = nullptr;
  TQSSkinRadioButton *RBGestionEffectifEleve1 = nullptr, *RBGestionEffectifEleve2 = nullptr;
  // The controls' state from the settings (EtatEtudiants), as last applied.
  TVueEtudiants Vue;

  // The handlers; each answers whether it changed the settings (a refusal
  // puts the control back).
  bool CheckBoxGererEleveMouseUp();
  bool RBGestionEffectifEleveClick();
  bool CheckBoxGererCursusMouseUp();

 private:
  // The view computed from the settings and applied.
  void AppliquerVue();
  TControlesNommes controles_{this};
  bool creation_ = true;
};
