// What the course tables ask of units built after them: the tables they
// refer to (typologies, groupings, memos), the course operations that come
// later (merging families, extraction, working period, protection, changed
// weeks of resources) and the grids. The units that provide these fill the
// members; until then each member's default applies (written with the
// member, or a blank answer), chosen so that the courses work and stay safe
// without them:
//  - typologies: none counted (no bound on their record numbers);
//  - groupings and memos: none exists (a course read keeps none; a memo
//    text of an old layout makes no memo);
//  - AccesAuCoursProtege: false (no course is protected against the user);
//  - CoursDansPeriodeUtilisateur: true (every course is in the period);
//  - ChangerExtractionCours, RecalculerDifferencesFamille,
//    NoterSemainesModifieesRessources, ActualiserCoursSurGrilles: nothing;
//  - GrillesConversion: false (no place is converted).
// The subjects are reached through ServicesMatieres (SupRelationsMatieres.h)
// and the typologies' lookups through ServicesApports (SupApports.h), which
// the subjects' and typologies' units fill.
#pragma once

#include <string>

#include "data/courses/ConversionPlaces.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

struct TypeCours;

struct TServicesCours {
  // The number of typologies (0: unknown, no bound).
  THook<Integer()> NombreTypologies;
  // Groupings (".RGC"): a record number from a stored address (0 when none
  // has it) and back (0 when it does not exist).
  THook<Cardinal(Integer adresse)> RegroupementDAdresse;
  THook<Integer(Cardinal regroupement)> AdresseRegroupement;
  // Memos (".MCR"): the record of a memo's own number (0 when none), a
  // memo's own number (0 when it does not exist), and a new memo holding a
  // text, answering its record number (0 when none was made).
  THook<Cardinal(Cardinal numero)> MemoDeNumero;
  THook<Cardinal(Cardinal memo)> NumeroDeMemo;
  THook<Cardinal(const std::string& texte)> CreerMemoCours;

  // Whether the current user may not change the current course.
  THook<bool()> AccesAuCoursProtege;
  // The in-period value of a course: with `enregistre`, the current course
  // (the course buffer, a record of the table); without, a record being
  // read that the table does not hold yet, judged on its own values.
  THook<bool(const TypeCours& cours, bool enregistre)> CoursDansPeriodeUtilisateur{
      [](const TypeCours&, bool) { return true; }};
  // Sets the extraction flag of the current course's family (value, force).
  THook<void(bool valeur, bool forcer)> ChangerExtractionCours;
  // Recomputes the family differences of the current parent course.
  THook<void()> RecalculerDifferencesFamille;
  // Notes weeks as changed on the current course's resources: with
  // `liens` each link's own weeks, else the given weeks within them.
  THook<void(bool liens, const TypeDomaineHebdomadaire& semaines, bool forcer)>
      NoterSemainesModifieesRessources;
  // Adds (or removes) the blocks of a course on the open timetable grids.
  THook<void(Cardinal cours, bool ajouter)> ActualiserCoursSurGrilles;
  // While a base is read whose week grid differs from the current one: the
  // file's grid and the current one; false when the places stay as read.
  THook<bool(TGrilleSemaine& fichier, TGrilleSemaine& courante)> GrillesConversion;
};
extern TServicesCours ServicesCours;

// The members; no grouping, memo or text (0, "") answers "none" without
// asking.
Integer NombreTypologiesCours();
Cardinal RegroupementDAdresse(Integer adresse);
Integer AdresseRegroupement(Cardinal regroupement);
Cardinal MemoDeNumero(Cardinal numero);
Cardinal NumeroDeMemo(Cardinal memo);
Cardinal CreerMemoCours(const std::string& texte);
bool AccesAuCoursProtege();
bool CoursDansPeriodeUtilisateur();
// The in-period value of a course record being read.
bool CoursLuDansPeriodeUtilisateur(const TypeCours& cours);
void ChangerExtractionCours(bool valeur, bool forcer);
void RecalculerDifferencesFamille();
void NoterSemainesModifieesRessources(bool liens, const TypeDomaineHebdomadaire& semaines, bool forcer);
void ActualiserCoursSurGrilles(Cardinal cours, bool ajouter);
