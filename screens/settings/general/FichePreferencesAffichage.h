// The display page of the preferences window: how the weeks are numbered
// (calendar weeks kept, or numbered from 1), the optional messages, and the
// list-reduction page of the main window hosted in a panel of its own
// (made through ServicesEcranPrincipalPreferences, since it lives above
// this library). Each control writes the user's preference at once; when
// the page goes, the main window's period bar takes the week numbering and
// the current display is refreshed.
//
//   auto* p = new TFicheParametrePreferencesGeneralesAffichage(fenetrePreferences);
#pragma once

#include "ui/skin/dialogs/QSSkinFrame.h"

class TQSSkinCheckBox;
class TQSSkinGroupBox;
class TQSSkinPanel;
class TQSSkinPanelTitre;
class TQSSkinRadioButton;

class TFicheParametrePreferencesGeneralesAffichage : public TQSSkinFrame {
  Q_CLASS(TFicheParametrePreferencesGeneralesAffichage, TQSSkinFrame)
 public:
  explicit TFicheParametrePreferencesGeneralesAffichage(TComponent* owner = nullptr);
  ~TFicheParametrePreferencesGeneralesAffichage() override;

  TQSSkinPanelTitre* PanelTitre = nullptr;
  TQSSkinGroupBox *BoxNumeroSemaine = nullptr, *GBOWKMessage = nullptr;
  // Tags: 1 calendar weeks kept, 0 numbered from 1.
  TQSSkinRadioButton *ButtonConserver = nullptr, *ButtonRenumeroter = nullptr;
  // Ticked when the optional messages are not shown.
  TQSSkinCheckBox* CBOWKMessage = nullptr;
  TQSSkinPanel* PanelReductionListe = nullptr;
  // The list-reduction page hosted (nullptr when the program gives none).
  TQSSkinFrame* ReductionListe() const { return reduction_; }

  void ButtonAffichageSemainesClick(TQSSkinRadioButton* bouton);
  void CBOWKMessageClick();

 private:
  TQSSkinFrame* reduction_ = nullptr;
  bool chargement_ = true;
};
