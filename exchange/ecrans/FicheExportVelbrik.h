// The two dialogs of the export to Velbrik. The manual one asks the date
// from which the timetable is valid (kept within the base's year) and the
// destination folder, remembered in the option tree of its print
// definition. The automatic one edits the automatic export's settings of
// the base (BlocExportAutoVelbrik): on, the trigger (each closing or each
// save; a time of day and an interval can be stored but are neither offered
// nor run), the folder and whether the groups the export creates are kept.
// A folder validated in it is confirmed for this machine (ExportVelbrikAuto.h).
#pragma once

#include <string>

#include "data/resources/SupParametres.h"
#include "exchange/velbrik/ReglesExportationAutoVelbrik.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"

class TLabel;
class TPanel;
class TProprietes;

class TFicheExportManuelVelbrik : public TQSSkinFormArrondie {
  Q_CLASS(TFicheExportManuelVelbrik, TQSSkinFormArrondie)
 public:
  // Dated now, into the open base's folder.
  explicit TFicheExportManuelVelbrik(TComponent* owner = nullptr);

  TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
  TQSbsSkinDateEdit* SaisieDateDuJour = nullptr;
  TQSbsSkinEdit* EditRepertoire = nullptr;
  TQSbsSkinButton *Parcourir = nullptr, *BtnValider = nullptr, *BtnAnnule = nullptr;

  // The option tree read at showing and written at validation (none: not kept).
  TProprietes* Options = nullptr;

  TDateTime DateExport() const { return date_; }
  // The folder, the file system's name: once validated, the one the text
  // of EditRepertoire gives (typed, or chosen with Parcourir). The field
  // shows it as text; the options keep it as settings keep names
  // (FileNameToSetting).
  const std::string& Repertoire() const { return repertoire_; }
  // The date when it lies within the base's year, else the year's first date.
  void SetDateExport(TDateTime date);
  void SetRepertoire(const std::string& dossier);
  // "OptionsExportManuelVelbrik.Repertoire" and ".DateSaisie" of the tree.
  void LireOptions();
  void EcrireOptions();
  // What the showing does: the options read, the date entry bounded by the
  // base's year.
  void Preparer();
  void ParcourirClick(TObject* sender);
  void BtnValiderClick(TObject* sender);

 private:
  TDateTime date_ = 0;
  std::string repertoire_;
};

// Asks for the date and the folder of an export by hand; true when the user
// chose to export.
bool DemanderExportManuelVelbrik(TDateTime& date, std::string& dossier);

class TFicheExportationAutoVelbrik : public TQSSkinFormArrondie {
  Q_CLASS(TFicheExportationAutoVelbrik, TQSSkinFormArrondie)
 public:
  explicit TFicheExportationAutoVelbrik(TComponent* owner = nullptr);

  TQSSkinCheckBox* CheckBoxActiver = nullptr;
  TQSbsSkinEdit* EditChemin1Etab = nullptr;
  TQSbsSkinButton* ParcourirOne = nullptr;
  TQSSkinRadioButton *RadioFermeture = nullptr, *RadioSave = nullptr, *RadioHeureFixe = nullptr,
                     *RadioIntervalleHeures = nullptr, *RadioConserver = nullptr, *RadioSupprimer = nullptr;
  TPanel* PanelHeureExport = nullptr;
  TQSbsSkinComboBox* CBFrequence = nullptr;
  TLabel *LabelModification = nullptr, *LabelCheminPrincipal = nullptr, *LabelCommentaire = nullptr;
  TLabel *PuceTitreCours = nullptr, *PuceTitreGroupe = nullptr;
  TQSbsSkinButton *BtnValider = nullptr, *BtnFermer = nullptr;

  // Shows the settings and keeps a copy of them.
  void ChargerParametres(const BlocExportAutoVelbrik& bloc);
  // The settings: those loaded, or those validated last.
  const BlocExportAutoVelbrik& Parametres() const { return bloc_; }
  bool Charge() const { return charge_; }
  // The rules' view of the controls (ReglesExportationAutoVelbrik.h).
  TVueExportationAutoVelbrik Vue;
  // Whether the folder exists; a missing one is reported while the export
  // is ticked.
  bool RepertoireValide(const std::string& dossier);
  void ParcourirOneClick(TObject* sender);
  // A valid folder: the settings built from the controls, and the dialog
  // closes. A missing folder keeps it open while the export is ticked, and
  // closes it with the settings unchanged otherwise.
  void BtnValiderClick(TObject* sender);

 private:
  // The folder's name shown in EditChemin1Etab as text (loaded or chosen).
  void MontrerDossier(const std::string& dossier);
  // A box clicked, `k` its member of the view: the rule, then the view
  // copied onto the controls.
  void Cliquer(TEtatControle& k, bool coche);

  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};

  BlocExportAutoVelbrik bloc_;
  std::string dossierMontre_;
  bool charge_ = false;
};

// Stores the dialog's settings in the open base's parameters (those loaded
// after a cancel); validated with the export on, its folder is confirmed
// for this base on this machine.
void EnregistrerExportationAutoVelbrik(const TFicheExportationAutoVelbrik& fiche, bool valide);
// Edits the open base's automatic export settings (the dialog, modal) and
// stores them.
void OuvrirExportationAutoVelbrik();
