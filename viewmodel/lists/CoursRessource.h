// The courses of the resources selected in a list, one line per course
// occurrence over the user's period, with subtotal lines per group of
// occurrences, per subject, per type (or sub-family) and per attached
// resource: hours, weighted hours, expected hours (a teacher's yearly
// quota) and the gap between them. The frame and the prints own the table
// of lines; this unit builds it and gives the texts of its columns. Logic
// only, no widget.
//
//   TTableCoursDeRessource lignes;
//   ConstruireCoursDeRessources(lignes, 3, {professeur}, 1, 4, 0, semaines, debut, fin);
//   for (Cardinal n : lignes.OrdreAffichage()) { ... lignes.Ligne(n).Heures ... }
//
// Levels: 4 a course occurrence, 3 a group of occurrences (same relation,
// type, subject and grouping key), 2 a subject within its type, 1 a type
// (or sub-family), 0 the attached resource's total. Durations in seconds.
//
// The courses of a resource: the lines (an occurrence, then subtotals of levels
// 3 to 0) are a table the caller owns, each line's key fields in a record and
// its three lists beside it under the same record number; the period weeks come
// from the routine the services use (viewmodel/lists/PeriodeCours.h). The display
// that shows them (screens/courses/EcrAffCoursDeRessource.h, registered by
// class name in display/main/SupOnglets.cpp) owns its table; which rows show,
// their folding (a row's Affichee mark) and the columns are plain functions
// (viewmodel/courses/SupCoursDeRessourceCadre.h). Its options dialog lives in
// screens/settings/ and is reached through ParametrerCoursDeRessourceHook,
// which the program's installer fills.
#pragma once

#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Types.h"

// The key fields of a line. Positions: relations in index 4 (names) of the
// resource relations, the type in index 1 of the types (or the sub-family
// in index 1 of the sub-families), the subject in the subjects' index 1
// (index 2 when subjects are named by code); in the students list the
// relation and attachment are the student's position in the students'
// index 2.
struct TLigneCoursDeRessource {
  Byte Affichee = 0;      // shown at the chosen detail level
  Cardinal Groupement = 0; // levels 3 and 4: the grouping key
  Cardinal Niveau = 0;
  Cardinal Cours = 0;     // level 4: the course's record number
  Cardinal Relation = 0;  // the line's resource relation
  Cardinal Rattachement = 0;  // the resource the line is attached to
  Cardinal Type = 0;
  Cardinal Matiere = 0;
  Integer Prevues = 0;    // expected hours
  Integer Ecart = 0;      // hours less expected hours, 0 when nothing is expected
  Integer Heures = 0;
  Integer HeuresPonderees = 0;
  Integer Reportees = 0;  // hours carried up from the level below
  Integer PondereesReportees = 0;
  TDateTime Date = 0;
  Cardinal Place = 0;
  Byte GenreCours = 0;
  Byte HorsDecompte = 0;  // the line's resource is out of count
  Byte PrevuesSeules = 0; // made only of expected hours
};

// What a line lists beside its key fields: the relations of the selected
// resources sharing the line, and the course's two detail sets (groups,
// classes and parts; rooms) as positions in the resources' index 1.
struct TListesLigneCoursDeRessource {
  std::vector<Cardinal> Relations;
  std::vector<Cardinal> Details1;
  std::vector<Cardinal> Details2;
};

// The table of lines of one build: each line's key fields and, under the
// same record number, its lists; freed together.
class TTableCoursDeRessource {
 public:
  Cardinal Ajouter(const TLigneCoursDeRessource& ligne, TListesLigneCoursDeRessource listes);
  TLigneCoursDeRessource& Ligne(Cardinal numero) { return lignes_[numero - 1]; }
  const TLigneCoursDeRessource& Ligne(Cardinal numero) const { return lignes_[numero - 1]; }
  TListesLigneCoursDeRessource& Listes(Cardinal numero) { return listes_[numero - 1]; }
  const TListesLigneCoursDeRessource& Listes(Cardinal numero) const { return listes_[numero - 1]; }
  Cardinal Nombre() const { return Cardinal(lignes_.size()); }
  // The lines in display order: shown first, then by attachment, relation,
  // type, subject, grouping key, date, place, course and level.
  std::vector<Cardinal> OrdreAffichage() const;
  // The first line whose given fields match (0: none).
  Cardinal Chercher(const TLigneCoursDeRessource& cle, bool avecRelation, bool avecType, bool avecMatiere,
                    bool avecGroupement, bool avecDate) const;
  void Vider();

 private:
  std::vector<TLigneCoursDeRessource> lignes_;
  std::vector<TListesLigneCoursDeRessource> listes_;
};

// The period of the build: for the teachers, classes, students and groups
// lists (types 3 to 6) with weeks, the dates given, moved to the first day
// of the set's first week and the last day shown of its last week when
// they lie in other weeks; otherwise both 0 (the whole year).
struct TPeriodeCoursDeRessource {
  TDateTime Debut = 0;
  TDateTime Fin = 0;
};
TPeriodeCoursDeRessource FixerPeriodeCoursDeRessource(Byte typeListe, const TypeDomaineHebdomadaire& semaines,
                                                      TDateTime debut, TDateTime fin);

// Builds the lines for the selected resources (record numbers) of a list
// (TypeListe: 3 teachers, 4 classes, 6 groups, 7 rooms; 5 students, the
// selection then holding students, each line standing for a student and
// giving the courses of the student's classes, options and TD parts):
// display mode 1
// cumulated with subtotals, 0 chronological with resource totals only;
// detail level 0 to 4; family mode 1 sub-families of subjects, 0 types.
// The resource, relation and course tables' positions are kept.
void ConstruireCoursDeRessources(TTableCoursDeRessource& table, Byte typeListe, const std::vector<Cardinal>& selection,
                                 Byte modeAffichage, Integer niveau, Byte modeFamille,
                                 const TypeDomaineHebdomadaire& semaines, TDateTime debut, TDateTime fin);

// A teacher's yearly quota in seconds (the current resource).
Integer QuotaRessourceCourante();
// The expected hours (seconds) of a subject and type for a class or part:
// the hours of the matching subject contribution of its curriculum; 0 when
// none or for any other resource.
Integer ApportMatiereRessource(Cardinal ressource, Cardinal matiere, Cardinal typologie);

// Column texts of a line (durations as hours and minutes).
std::string TexteHeuresCoursDeRessource(const TLigneCoursDeRessource& ligne);
std::string TexteGainPonderationCoursDeRessource(const TLigneCoursDeRessource& ligne);
std::string TexteHeuresPondereesCoursDeRessource(const TLigneCoursDeRessource& ligne);
std::string TextePrevuesCoursDeRessource(const TLigneCoursDeRessource& ligne);
std::string TexteEcartCoursDeRessource(const TLigneCoursDeRessource& ligne);
// Level 4: the names of the line's relations (students in the students
// list) joined by ", "; other levels the name of the line's resource (a class's total in the classes list,
// its parts not shown apart, says that its parts are in).
std::string TexteRessourcesCoursDeRessource(const TTableCoursDeRessource& table, Cardinal numero,
                                            Byte typeListe = 3);
// The type (or, in family mode, the sub-family) of a line, with the type's
// colour; the subject; the names of a detail set (1 or 2).
std::string TexteTypeCoursDeRessource(const TLigneCoursDeRessource& ligne, Byte modeFamille, TColor* couleur);
std::string TexteMatiereCoursDeRessource(const TLigneCoursDeRessource& ligne);
// The place of a course's line: a placed session's day, date and start
// hour; the week's dates of a course planned by lessons (none past the
// base's last date); nothing on total lines.
std::string TextePlaceCoursDeRessource(const TLigneCoursDeRessource& ligne);
std::string TexteDetailsCoursDeRessource(const TTableCoursDeRessource& table, Cardinal numero, Integer ensemble);
// The long forms of the expected hours and gap columns.
std::string TextePrevuesLongCoursDeRessource(const TLigneCoursDeRessource& ligne);
std::string TexteEcartLongCoursDeRessource(const TLigneCoursDeRessource& ligne, Byte typeListe);
