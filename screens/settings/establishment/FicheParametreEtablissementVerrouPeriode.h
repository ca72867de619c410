// The locked-weeks page of the settings window ("GEN", "PERIODES"): the
// weeks nobody may change any more, edited on a week editor, and the
// automatic closing of elapsed weeks (which locks every week before the
// current one and keeps them locked). While closing is on, the weeks
// before the current one cannot be unlocked; a user who does not
// administer the base can change no week. Only the base's administrator
// outside consultation mode changes anything, and every change refuses
// anyone else whoever calls it. Qt-free.
#pragma once

#include "framework/Semaines.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TQSPanelTitre;
class TQSSkinCheckBox;
class TQSSkinCustomDomaine;

class TFicheParametreEtablissementVerrouPeriode : public TQSSkinFrame {
  Q_CLASS(TFicheParametreEtablissementVerrouPeriode, TQSSkinFrame)
 public:
  explicit TFicheParametreEtablissementVerrouPeriode(TComponent* owner = nullptr);

  TQSPanelTitre* PanelTitre = nullptr;
  TQSSkinCustomDomaine* DomaineVerrouillage = nullptr;
  TQSSkinCheckBox* CheckBoxCloture = nullptr;

  // The weeks the editor lets the user change: 1 to 52, from the current
  // week while closing is on, none for anyone but the administrator.
  static TypeDomaineHebdomadaire SemainesModifiables(bool cloture, bool administrateur, Integer semaineCourante);

  // The editor's weeks stored as the locked weeks (refused: the editor
  // shows the stored ones again). True when stored.
  bool DomaineVerrouillagePostModification();
  // The closing switched with the tick; on, the elapsed weeks are locked
  // at once and the timer armed; off, the timer stops.
  bool CheckBoxClotureClick();

 private:
  void AfficherSemaines();
};
