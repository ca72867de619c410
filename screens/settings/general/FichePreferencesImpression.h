// The printing page of the preferences window: the establishment name
// printed on documents (empty: the establishment's own name) and the
// page-count alert of the shared print options.
//
//   auto* p = new TFicheParametrePreferencesGeneralesImpression(fenetrePreferences);
#pragma once

#include <string>

#include "platform/Hook.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TLabel;
class TOptionsImpressionCommun;
class TQSSkinCheckBox;
class TQSSkinGroupBox;
class TQSSkinPanelTitre;
class TQSbsSkinEdit;
class TQSbsSkinSpinEdit;

// The print options shared by the user's print screens: those of the
// program's print definitions, filled by the program's installers. Default:
// nullptr (the page-count alert is then shown disabled).
extern THook<TOptionsImpressionCommun*()> OptionsImpressionCommunesHook;

class TFicheParametrePreferencesGeneralesImpression : public TQSSkinFrame {
  Q_CLASS(TFicheParametrePreferencesGeneralesImpression, TQSSkinFrame)
 public:
  explicit TFicheParametrePreferencesGeneralesImpression(TComponent* owner = nullptr);

  TQSSkinPanelTitre* PanelTitre = nullptr;
  TQSSkinGroupBox *GroupBoxNomEtablissement = nullptr, *GroupBoxAlerteImpression = nullptr;
  TQSbsSkinEdit* EditNomEtablissement = nullptr;
  TQSSkinCheckBox* CheckBoxAlerte = nullptr;
  TQSbsSkinSpinEdit* EditLimite = nullptr;
  TLabel* LabelPages = nullptr;

  // The in-place entry over the name, then NomSaisi.
  void EditNomEtablissementClick();
  // A validated name: trimmed; the establishment's own name stores an
  // empty one; shown again as printed.
  void NomSaisi(const std::string& texte);
  void CheckBoxAlerteClick();
  void EditLimiteChange();
};
