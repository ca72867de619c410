// The spacing page of the settings window ("GEN", "INTERC"): the smallest
// gap the automatic placement keeps between two courses of a diploma and
// between two courses of a teacher, from none to one hour, each chosen in
// a list of durations (one item per place of the hour). Both are base
// parameters: only the base's administrator outside consultation mode
// changes them, the controls are disabled for anyone else and a change
// refuses them whoever calls it. Qt-free.
#pragma once

#include "ui/skin/dialogs/QSSkinFrame.h"

class TLabel;
class TQSPanelTitre;
class TQSbsSkinComboBox;

class TFicheParametresListeIntercours : public TQSSkinFrame {
  Q_CLASS(TFicheParametresListeIntercours, TQSSkinFrame)
 public:
  explicit TFicheParametresListeIntercours(TComponent* owner = nullptr);

  TQSPanelTitre* PanelTitre = nullptr;
  TLabel *LabelEspacementMinimum = nullptr, *LabelDiplomes = nullptr, *LabelEnseignants = nullptr;
  TQSbsSkinComboBox *ComboBoxEspacementMinimumClasse = nullptr, *ComboBoxEspacementMinimumProfesseur = nullptr;

  // The chosen item stored as the gap in places; true when it changed (a
  // refusal puts the stored gap back).
  bool ComboBoxEspacementMinimumClasseClick();
  bool ComboBoxEspacementMinimumProfesseurClick();

 private:
  bool Choisir(TQSbsSkinComboBox* combo, Integer& stocke, bool (*modifier)(Integer));
};
