// What follows the reading of a base (or the conversion of one): the
// repairs and conversions that older bases need, then the state the
// program keeps for an open base, in one fixed order. Each step runs
// always, or only for a base read below some version (the version of the
// base as read, VersionBaseOuverte), or only in a conversion.
//
//   TraitementsApresLecture(conversion);   // LireLaBase, a new or converted base
//
// The steps that belong to units not in the data layer (the main window's
// calendars, the course grids, the timers, the verification's report...)
// are hooks of ServicesApresLecture, each doing nothing until its unit
// fills it; the others call the data units directly.
#pragma once

#include <vector>

#include <functional>

#include "platform/Hook.h"
#include "platform/Types.h"

struct TServicesApresLecture {
  // The course grids' globals (steps 1 and every close).
  THook<void()> ReinitialiserGrilleCours;
  // Below 6.0.6: a part of a class gets the family relations of its class.
  THook<void()> EtendreFamillesClassesAuxParties;
  // Below 2.0.9: the relations joining a TD part and an option part.
  THook<void()> SupprimerRelationsTdOption;
  // Always: the availabilities of the first room and of every part, and
  // the stored count of every group.
  THook<void()> NettoyerDisponibilitesEtEffectifs;
  // The test of a course against the others, made once for a check of
  // every course: whether another placed course takes one of its places in
  // one of its weeks (the placement check keeps the course placed only when
  // not). Made only when some course is to be tested; none: no conflict.
  THook<std::function<bool(Cardinal cours)>()> ControleConflits;
  // Below 3.1.0: the course memos, and the resources' old default weeks.
  THook<void()> ConvertirMemosEtSemaines;
  // Below 4.0.99: the TD/option part links made to exist both ways.
  THook<void()> CompleterLiensParties;
  // Below 5.0.1: the subject-contribution links.
  THook<void()> ReconstruireRelationsApportPeriode;
  // Below 5.0.6: the modules-and-curricula management switched on when the
  // base has a module or a curriculum.
  THook<void()> ActiverModulesEtCursusSelonBase;
  // Below 6.0.7: the verification's repair report; true when some course
  // was repaired (the base is then to be repaired).
  THook<bool()> RapportReparation;
  // The main window's calendars, the user's selected.
  THook<void()> InitialiserCalendriers;
  // Above 6.0.3.1 and below 6.0.6: the course-editing repair of courses.
  THook<void()> ReparerCours;
  // Below 2.0.9, 3.0.99 and 2.0.14: class labels, room labels, public
  // holidays.
  THook<void()> ReconstruireLibellesClasses;
  THook<void()> ReconstruireLibellesSalles;
  THook<void()> ReparerJoursFeries;
  // Below 4.0.3 with the headcount option: the courses' headcounts.
  THook<void()> RecalculerEffectifsCours;
  // Always: the default weighting remembered, the placement search reset.
  THook<void()> ReinitialiserRecherchePlacement;
  // Below 2.0.18: the partitions' repair.
  THook<void()> ReparerPartitions;
  // Always: the partitions of every class, the course card.
  THook<void()> RafraichirPartitionsClasses;
  THook<void()> CreerFicheCours;
  // Always: the automatic closing and backup timers.
  THook<void()> ArmerClotureAutomatique;
  THook<void()> ArmerSauvegardeAutomatique;
};
extern TServicesApresLecture ServicesApresLecture;

// Runs the steps, in their order, for the open base (tables made and
// read). `conversion`: the base is being converted to a new grid. Answers
// whether a step changed what the user must find saved: a course whose
// placement the check set back, the contributions made yearly. The other
// steps' work (default records, references and settings brought to their
// current form) is done again at every opening.
bool TraitementsApresLecture(bool conversion);

// The placement check of every course against the grid (one step of the
// above): in a conversion a placed course goes back to unplaced; a placed
// course keeps its state only at a place of the grid where it fits within
// its day and no other course conflicts (ControleConflits), else it fails
// (state 0); an unplaced course has no place; a course without duration
// gets a whole day and fails. A parent course keeps its state (its
// children's make it). Every changed course is written and the session
// marked modified. Answers the number of courses changed. The courses of
// `laisses` (record numbers, sorted: those whose stored values are
// impossible, for the base's repair) are only taken off the grid (failed,
// their place as read), and neither counted nor marking the session.
Integer VerifierPlacementsCours(bool conversion, const std::vector<Cardinal>& laisses = {});
