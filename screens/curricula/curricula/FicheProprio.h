// The owner dialog: the selected subjects, students or resources get one of
// the users who may modify the current base as owner, chosen by code in a
// combo box (read-only for a user who does not administer the base). The
// rules are the data half's (viewmodel/curricula/ChoixProprietaire.h); the dialog
// shows the codes and forwards the choice. Qt-free.
//
//   bool suite = ChoisirProprietaireACote(liste);  // a list's owner cell
//   ModifierProprietaireSelection();               // the main menu's command
#pragma once

#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/curricula/ChoixProprietaire.h"

class TFicheProprio : public TQSSkinFormArrondie {
  Q_CLASS(TFicheProprio, TQSSkinFormArrondie)
 public:
  explicit TFicheProprio(TComponent* owner = nullptr);

  TLabel* LabelProprietaire = nullptr;
  TQSbsSkinComboBox* ComboBoxProprietaire = nullptr;
  TQSbsSkinButton* BtnValider = nullptr;
  TQSbsSkinButton* BtnAnnuler = nullptr;
  // The kind of the elements, set before the dialog is shown.
  TGenreProprietaire Genre = TGenreProprietaire::Ressources;

  void FormCreate(TObject* sender);
  // Fills the combo with the codes offered, the current owner selected.
  void FormShow(TObject* sender);
  // Writes the chosen owner into the current list's selected elements.
  void BtnValiderClick(TObject* sender);

 protected:
  void DoShow() override;
};

// Next to `controle` (its right edge): whether the dialog was validated.
bool ChoisirProprietaireACote(TControl* controle);
// The main menu's command: in modification mode, on a list of subjects,
// teachers, classes, students or groups with a selection, the dialog for the
// selected elements; once validated the list is sorted again where its
// order follows the owner, and shown again. Whether it was validated.
bool ModifierProprietaireSelection();
// The lists' owner cells open the dialog beside their list.
void InstallerFicheProprio();
void DesinstallerFicheProprio();
