// The tables of the export to Velbrik (a school-records program): dBase III
// files "OWK_<table>.DBF" written through the dBase writer
// (exchange/files/DBase.h) into a destination folder. The records refer to
// each other by identifier: a record's 1-based position in its table's
// index 1 (`IdentVelbrik`), 0 for a missing record.
//
//   TypeParametreEcritureDBase p{.RepertoireDestination = "/tmp/velbrik"};
//   EcrireTableMatieresVelbrik(p);   // OWK_MATIERE.DBF
//
// The nineteen tables, in the order they are written: MATIERE, CIVILITE,
// DISCIPLINE, PONDERATION, PROFESSEUR, GROUPE, CLASSE, PARTITION, PARTIE,
// SALLE, RELATIONRESSOURCE, COURS, RELATIONCOURS (of a given list of
// courses), JOURFERIE, CONSTANTE, LIBELLEHEURE, LIEU, PAYS and ELEVE. A
// table that cannot be written answers false, keeps the earlier file and
// leaves its reason in the parameter record. A number too wide for its
// field is written as the widest value the field holds ("999" in N(3)) and
// listed in the parameter record: the table is still written.
//
// The Velbrik tables: one writer per "OWK_<table>.DBF" file through the dBase
// writer, walking its record table in index order with the table's current
// record kept; records refer to each other by their position in index 1
// (IdentVelbrik). A table that fails (a number too wide included: a weighting
// of 10 is reported, not cut) keeps the earlier file and leaves the writer's
// reason in the parameter record. EcrireTablesVelbrik writes the nineteen in
// order, each only while the earlier ones succeeded, the courses being a list
// the caller gives. The run (exchange/velbrik/ExportVelbrik.h,
// ExporterVersVelbrik, "now" given by the caller) splits the exported courses
// per week and gives every course of several classes or parts a group of
// exactly that audience (ChercherGroupeDeComposition, else a new "_GR_nnnnn"),
// writes the tables, then removes its links and merges the families again
// whatever ends the writing (an exception passes on after the restoration); a
// refused group creation is reported, not retried. The automatic export
// (exchange/velbrik/ExportVelbrikAuto.h, filling ExportVelbrikHook from the
// program's installer) writes only into a folder this machine confirmed for
// that base: pairs kept in the machine settings under "ExportVelbrik", an
// unknown pair asked once through ConfirmerExportAutoVelbrikHook, a refusal
// kept; the base's stored block is never changed. Each stage of the run
// (preparation, tables, restoration, deletion of the groups) runs through
// EtapeExportVelbrikHook, which the screens fill with a wait window.
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

// A number written capped: the table, the 1-based record of its file, the
// field and the number the base holds.
struct TValeurPlafonneeVelbrik {
  std::string Table;
  Integer Enregistrement = 0;
  std::string Champ;
  double Valeur = 0;
};

struct TypeParametreEcritureDBase {
  std::string RepertoireDestination;
  bool Reussi = true;  // every table written so far
  std::string Erreur;  // the writer's reason for the first failure
  std::vector<TValeurPlafonneeVelbrik> ValeursPlafonnees;
};

// The line of the report and of the log for a capped value.
std::string TexteValeurPlafonneeVelbrik(const TValeurPlafonneeVelbrik& v);

// The identifier of record `numero` of a record table: its position in
// index `index` (1; 2 for students), 0 when it does not exist. The table's
// current record is kept.
Cardinal IdentVelbrik(void* table, Cardinal numero, Integer index = 1);
// Minutes of a count of places: count x (60 div places per hour); -1 (not
// set) gives 0.
Integer MinutesDePlaces(Integer places);
// The path of a table's file in the destination folder ("OWK_" name ".DBF").
// The kind text of a resource kind (its low 7 bits): "Professeur",
// "Groupe", "Classe", "PartieDivision" (TD and option parts), "Salle",
// else "???".
std::string TexteGenreVelbrik(Byte genre);
// The day start: minutes from midnight of the first place's start label.
Integer CalculerDebutJournee();
// Minutes from Monday 00:00 of a place's start; a place outside the week
// gives 4294967295 (-1 as an unsigned 32-bit value).
Int64 MinutesDePlace(Integer place, Integer debutJournee);
std::string FichierTableVelbrik(const TypeParametreEcritureDBase& p, const std::string& table);

// The nineteen tables in order, each only while every earlier one was
// written; answers `Reussi`.
bool EcrireTablesVelbrik(TypeParametreEcritureDBase& p, const std::vector<Cardinal>& cours, TDateTime dateExport);

// One table each: true when written; false (and `Reussi` false, `Erreur`
// set) when the writer failed.
bool EcrireTableMatieresVelbrik(TypeParametreEcritureDBase& p);
bool EcrireTableCivilitesVelbrik(TypeParametreEcritureDBase& p);
bool EcrireTableDisciplinesVelbrik(TypeParametreEcritureDBase& p);
bool EcrireTablePonderationsVelbrik(TypeParametreEcritureDBase& p);
// Teachers, groups, classes, TD and option parts, rooms: in the resources'
// index 1 order, each kind's default record included. A teacher's and a
// class's "MH" is its maximum per day in minutes; INFOSPROF stays blank.
bool EcrireTableProfesseursVelbrik(TypeParametreEcritureDBase& p);
bool EcrireTableClassesVelbrik(TypeParametreEcritureDBase& p);
bool EcrireTableGroupesVelbrik(TypeParametreEcritureDBase& p);
bool EcrireTablePartiesVelbrik(TypeParametreEcritureDBase& p);
bool EcrireTableSallesVelbrik(TypeParametreEcritureDBase& p);
// The partitions (their own numbers as identifiers) and the holidays.
bool EcrireTablePartitionsVelbrik(TypeParametreEcritureDBase& p);
bool EcrireTableJoursFeriesVelbrik(TypeParametreEcritureDBase& p);
// The relations between resources, both ends by identifier and kind text.
bool EcrireTableRelationsRessourcesVelbrik(TypeParametreEcritureDBase& p);
// The one record of the base's constants, with the export date.
bool EcrireTableConstantesVelbrik(TypeParametreEcritureDBase& p, TDateTime dateExport);
// One record per place of the day: its start and end labels.
bool EcrireTableLibellesHeuresVelbrik(TypeParametreEcritureDBase& p);
// The places (by name, each with its country's name) and the countries (by
// name).
bool EcrireTableLieuxVelbrik(TypeParametreEcritureDBase& p);
bool EcrireTablePaysVelbrik(TypeParametreEcritureDBase& p);
// The courses of the sorted list `cours` (the run's collected courses), in
// the courses' index 1 order, and the course links of those courses.
bool EcrireTableCoursVelbrik(TypeParametreEcritureDBase& p, const std::vector<Cardinal>& cours);
bool EcrireTableRelationsCoursVelbrik(TypeParametreEcritureDBase& p, const std::vector<Cardinal>& cours);
// The students (identifiers from their index 2), each with its class and
// the groups holding one of its classes or parts (IG1 to IGn, n the groups
// of the base after the default one).
bool EcrireTableElevesVelbrik(TypeParametreEcritureDBase& p);
