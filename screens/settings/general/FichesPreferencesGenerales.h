// Two general frames of the settings window. The backup frame ("AUT",
// "GENSAU"): the automatic backup switched on or off, its folder chosen
// with the folder dialog, its frequency (the actions are the application's,
// application/SauvegardeAutomatique.h). The journal frame ("AUT",
// "GENJOU"): today's journal file, whether the trace is kept and for how
// many days (1 to 30). Each writes a change at once. Both edit base-wide
// settings: only the base's administrator outside consultation mode
// changes anything, the controls are disabled for anyone else and every
// change refuses them whoever calls it (the backup tab is also hidden from
// them, which is not relied on). Qt-free.
#pragma once

#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/settings/PreferencesGenerales.h"

class TLabel;
class TQSFlatBoutonImage;
class TQSPanelTitre;
class TQSSkinCheckBox;
class TQSbsSkinComboBox;
class TQSbsSkinEdit;

// The base's administrator outside consultation mode.
bool ReglagesBaseModifiables();

class TFicheParametrePreferencesGeneralesSauvegarde : public TQSSkinFrame {
  Q_CLASS(TFicheParametrePreferencesGeneralesSauvegarde, TQSSkinFrame)
 public:
  explicit TFicheParametrePreferencesGeneralesSauvegarde(TComponent* owner = nullptr);

  TQSPanelTitre* PanelTitre = nullptr;
  TQSSkinCheckBox* CheckBoxActiverSauvegarde = nullptr;
  TLabel *LabelRepertoire = nullptr, *LabelFrequence = nullptr, *LabelProchaineSauvegarde = nullptr;
  TQSbsSkinEdit* EditPathRepertoire = nullptr;
  TQSFlatBoutonImage* BtnModifier = nullptr;
  TQSbsSkinComboBox* ComboBoxFrequenceSauvegarde = nullptr;
  // The controls' state from the settings (EtatSauvegarde), as last applied.
  TVueSauvegarde Vue;

  // The handlers; each answers whether it changed the settings (a refusal
  // puts the control back).
  bool CheckBoxActiverSauvegardeClick();
  bool ComboBoxFrequenceSauvegardeChange();
  bool BtnModifierClick();
  // The view applied (the controls enabled with the switch) and the folder
  // shown (an empty setting first takes the base's folder).
  void AfficherRepertoire();

 private:
  TControlesNommes controles_{this};
};

class TFicheParametrePreferencesGeneralesJournal : public TQSSkinFrame {
  Q_CLASS(TFicheParametrePreferencesGeneralesJournal, TQSSkinFrame)
 public:
  explicit TFicheParametrePreferencesGeneralesJournal(TComponent* owner = nullptr);
  // The journal files older than kept are deleted.
  ~TFicheParametrePreferencesGeneralesJournal() override;

  TQSPanelTitre* PanelTitre = nullptr;
  TLabel *LabelRepertoire = nullptr, *LabelPendant = nullptr;
  TQSbsSkinEdit* LabelPathRepertoire = nullptr;
  TQSSkinCheckBox* CheckBoxConserverTrace = nullptr;
  TQSbsSkinComboBox* ComboBoxNbJours = nullptr;
  // The controls' state from the settings (EtatJournal), as last applied.
  TVueJournal Vue;

  bool CheckBoxConserverTraceClick();
  bool ComboBoxNbJoursChange();

 private:
  // The view computed from the settings and applied.
  void AppliquerVue();
  TControlesNommes controles_{this};
};
