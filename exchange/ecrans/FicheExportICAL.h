// The iCalendar export's dialog: the teachers or the rooms (every one, or
// those of the user's extraction) written as one ".ics" file each into a
// folder, optionally dated in their names and the folder opened at the
// end. Its folder, options and choice live in the option tree of its print
// definition. The files are TExportICAL's (exchange/ical/ExportICAL.h).
#pragma once

#include <string>

#include "data/resources/SupRessource.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"

class TLabel;
class TProprietes;

class TFicheExportICAL : public TQSSkinFormArrondie {
  Q_CLASS(TFicheExportICAL, TQSSkinFormArrondie)
 public:
  // Teachers or rooms; the folder "ICAL/<kind>" beside the open base.
  explicit TFicheExportICAL(TComponent* owner = nullptr, TGenreRessource genre = GenreProfesseur);

  TLabel* LabelExplications = nullptr;
  TQSbsSkinEdit* EditRepertoire = nullptr;
  TQSbsSkinButton *BtnParcourir = nullptr, *BtnExporter = nullptr, *BtnAnnuler = nullptr;
  TQSSkinRadioButton *RadioTout = nullptr, *RadioExtraction = nullptr;
  TQSSkinCheckBox *CheckBoxDateFichier = nullptr, *CheckBoxOuvertureDossier = nullptr;

  // The option tree read and written (none: not kept).
  TProprietes* Options = nullptr;
  void LireOptions();
  void EcrireOptions();

  TGenreRessource Genre() const { return genre_; }
  std::string RepertoireParDefaut() const;
  // The resources of the kind for the choice: every one, or the extraction's.
  std::vector<Cardinal> RessourcesChoisies() const;
  void BtnParcourirClick(TObject* sender);
  // The files written; true when the folder could be made.
  bool BtnExporterClick(TObject* sender);

 private:
  TGenreRessource genre_;
};

// "Exporter au format iCalendar...": the rooms from the rooms tab, the
// teachers otherwise.
void CommandeExportICAL();
