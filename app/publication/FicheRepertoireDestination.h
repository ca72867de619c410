// The publication folder dialog: the root folder and root file of the
// open base's publication, the change tracking option, and the button that
// chooses another root file (renaming the old one in its folder, or
// copying the site into another folder once the user agrees). The folder
// chosen or typed here is agreed for this machine; a typed folder is kept
// when the dialog closes. The base keeps the file system's names; the field
// shows them as text, and the text typed becomes a name where it is taken.
// Qt-free.
#pragma once

#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"

class TPanel;

class TFicheRepertoireDestination : public TQSSkinFormArrondie {
  Q_CLASS(TFicheRepertoireDestination, TQSSkinFormArrondie)
 public:
  explicit TFicheRepertoireDestination(TComponent* owner = nullptr);

  TPanel* PanelPrefDossierHTML = nullptr;
  TLabel *LabelInfo1 = nullptr, *LabelInfo2 = nullptr, *LabelInfo3 = nullptr, *LabelRacine = nullptr;
  TQSbsSkinEdit* EditPath = nullptr;
  TQSbsSkinButton* BtnModifier = nullptr;
  TQSSkinCheckBox* CheckBoxSuiviModification = nullptr;
  TQSbsSkinButton* ButtonFermer = nullptr;

  // The base parameters' folder, root file and tracking option shown.
  void MettreAJourAffichage();
  void CheckBoxSuiviModificationClick(TObject* sender);
  // Asks for the new root file in a save dialog and applies it.
  void BtnModifierClick(TObject* sender);
  // The folder typed in EditPath, when it changed: made when missing, the
  // root file moved there (as the save dialog's choice would), the folder
  // agreed for this machine and stored. False, after a message, for a
  // folder that is not absolute or cannot be made: the dialog stays.
  bool AppliquerDossierSaisi();
};

// Shows the dialog (modal) over the open base's parameters.
void OuvrirRepertoireDestination();
