// What the verification of a base tells the user, course by course: each
// course named by its resources, subject and duration; its defects in the
// user's words; the courses whose stored values no course written by the
// program can have (a damaged courses' file), found as the base opens; and,
// around a repair, what it is about to change and what it changed.
//
//   std::vector<TCoursEnDefaut> avant = CoursAvecDefauts();   // after a full check
//   if (Question(TexteAvantReparation(avant))) {
//     VerifierBase(ModeReparation, true, &repares);
//     Information(TexteApresReparation(avant));
//   }
#pragma once

#include <string>
#include <vector>

#include "application/SupTests.h"
#include "platform/Types.h"

// A course named for the user: its resources (every link, whatever its
// weeks), then its subject and duration between brackets ("sans matière"
// for a subject that does not exist, no duration when it is impossible).
std::string DesignationCours(Cardinal cours);

// The defects of a set in the user's words, joined by ", ".
std::string LibellesDefauts(const TEnsembleAnomalies& anomalies);

// A course the last full check found something in, as it was before any
// repair.
struct TCoursEnDefaut {
  Cardinal Cours = 0;
  std::string Designation;
  TEnsembleAnomalies Anomalies;
  bool Place = false;
};
// The courses with defects after the last run (record order).
std::vector<TCoursEnDefaut> CoursAvecDefauts();

// The question before a repair: the records the opening left out, file by
// file (the first ones named); how many courses it will change, how many
// of the placed ones it will take off the grid, how many it may delete, and
// the first of them named with their defects.
std::string TexteAvantReparation(const std::vector<TCoursEnDefaut>& avant);
// After the repair: the records left out that it removed, then each course
// of `avant` with what became of it (deleted, taken off the grid, corrected).
std::string TexteApresReparation(const std::vector<TCoursEnDefaut>& avant);

// The courses whose stored values are impossible (kind, state, duration,
// place, place mode, session count, subject), each with what is wrong.
struct TCoursImpossible {
  Cardinal Cours = 0;
  std::string Designation;
  std::string Valeurs;
};
std::vector<TCoursImpossible> CoursAuxValeursImpossibles();
// The message of the opening for them: the courses' file named, each course
// named, and where to repair them; "" when there are none.
std::string TexteCoursImpossibles(const std::vector<TCoursImpossible>& cours, const std::string& fichier);
