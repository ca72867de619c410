// The iCalendar export's dialog: the teachers, the students or the rooms
// (the list's selection, its extraction or all of them, through the grid
// print's resources frame) written as one ".ics" file each into a folder,
// optionally dated in their names and the folder opened at the end. A
// student's calendar holds the courses of his classes and parts that have
// one in the year. Its folder, options and choice live in the option tree
// of its kind's print definition. The files are TExportICAL's
// (exchange/ical/ExportICAL.h).
#pragma once

#include <string>
#include <vector>

#include "data/resources/SupRessource.h"
#include "exchange/ical/ExportICAL.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"

class TFrameImpGrilleChoixDonnees;
class TLabel;
class TProprietes;

// The list types the dialog exports.
enum : Byte { TypeListeICALProfesseurs = 3, TypeListeICALEtudiants = 5, TypeListeICALSalles = 7 };

class TFicheExportICAL : public TQSSkinFormArrondie {
  Q_CLASS(TFicheExportICAL, TQSSkinFormArrondie)
 public:
  // Teachers, students or rooms (list type 3, 5 or 7); the folder
  // "ICAL/<kind>" beside the open base.
  explicit TFicheExportICAL(TComponent* owner = nullptr, Byte typeListe = TypeListeICALProfesseurs);

  TLabel* LabelExplications = nullptr;
  TQSbsSkinEdit* EditRepertoire = nullptr;
  TQSbsSkinButton *BtnParcourir = nullptr, *BtnExporter = nullptr, *BtnAnnuler = nullptr;
  // The data choice (selection, extraction, all, with their counts).
  TFrameImpGrilleChoixDonnees* ChoixDonnees = nullptr;
  TQSSkinCheckBox *CheckBoxDateFichier = nullptr, *CheckBoxOuvertureDossier = nullptr;

  // The option tree read and written (none: not kept).
  TProprietes* Options = nullptr;
  void LireOptions();
  void EcrireOptions();

  Byte TypeListe() const { return typeListe_; }
  bool Etudiants() const { return typeListe_ == TypeListeICALEtudiants; }
  // The print definition keeping the options ("ImpExportICALEnseignant",
  // "ImpExportICALEtudiant", "ImpExportICALSalle").
  std::string CleDefinition() const;
  std::string RepertoireParDefaut() const;
  // The calendars of the choice: each listed teacher or room with itself
  // (never the kind's nameless model resource); each listed student with
  // his classes and parts that have a course in weeks 1 to 52.
  std::vector<TElementICAL> ElementsChoisis() const;
  void BtnParcourirClick(TObject* sender);
  // The files written; true when the folder could be made.
  bool BtnExporterClick(TObject* sender);

 private:
  Byte typeListe_;
};

// "Exporter au format iCalendar...": the students from the students list,
// the rooms from the rooms list or tab, the teachers otherwise.
void CommandeExportICAL();
