// The course detail dialogs' rows without widgets: the sessions of a
// course (or of a parent's family) one row per session, week by week, with
// a summary row per place and duration (and one for the sessions without
// place), their two sorts, and the weekly average of an unplaced mobile
// course in the heading detail. Qt-free.
//
//   std::vector<TLigneSeance> l = LignesSeances(CoursDetailDuCoursCourant());
//   TrierLignesSeances(l, 1);
#pragma once

#include <vector>

#include "data/courses/TypeCours.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

// What the session rows need of one course.
struct TCoursDetail {
  Cardinal Numero = 0;
  bool AvecPlace = false;
  Cardinal Place = 0;
  Cardinal Duree = 0;  // grid slots
  Integer Seances = 0;
  TypeDomaineHebdomadaire Semaines;
};

// A session row (Semaine 1 to 52, Tour the pass over the weeks, from 0) or
// a summary row (Resume, Nombre sessions; no course, no week).
struct TLigneSeance {
  Cardinal Cours = 0;
  bool Resume = false;
  bool AvecPlace = false;
  Cardinal Place = 0, Duree = 0;
  Integer Semaine = 0, Tour = 0;
  Integer Nombre = 0;
  bool Visible = true;
};

// The session rows of the courses, then the summary rows (the one without
// place first, then by place and duration). A course with a place but no
// week writes no session row: its sessions go to nothing rather than
// passing over the weeks for ever.
std::vector<TLigneSeance> LignesSeances(const std::vector<TCoursDetail>& cours);
// Column 1: every row by place (the rows without place first), a
// summary after the sessions of its place; column 2 (a sort asked on
// column 3 too): the session rows by date, the summaries hidden. Answers
// the number of visible rows, which come first.
Integer TrierLignesSeances(std::vector<TLigneSeance>& lignes, Integer colonne);

// The weekly minutes of an unplaced mobile course: its minutes over its
// potential weeks, plus one when exactly one week is asked for and it is
// among the first potential weeks that take the remainder. 0 without a
// potential week.
Integer MoyenneHebdomadaireNonPlace(Integer minutesSeance, Integer seances,
                                    const TypeDomaineHebdomadaire& potentielles,
                                    const TypeDomaineHebdomadaire& demandees);

// A course counted in a heading: its two list-order keys and its minutes
// over the weeks counted.
struct TLigneDetailRubrique {
  Cardinal Cours = 0;
  Integer Cle1 = 0, Cle2 = 0;
  Integer Minutes = 0;
};
// The minutes of a course over the weeks counted: its sessions' minutes in
// each counted week, or for an unplaced mobile course its sessions spread
// over its potential weeks; an unplaced course counts only when the user
// counts unplaced courses.
Integer MinutesCoursSurSemaines(const TypeCours& cours, const TypeDomaineHebdomadaire& comptees, Integer minutesPlace,
                                bool nonPlaces);
// The courses of the subjects linked to the heading (a sub-family of the
// subjects): no parent; a placed course by its weeks, another by its
// potential weeks, meeting the weeks asked for; the weeks counted are the
// teacher's links' weeks to the course (every course without a teacher)
// within them, never empty. In the order of the two keys.
std::vector<TLigneDetailRubrique> LignesDetailRubrique(Cardinal rubrique, const TypeDomaineHebdomadaire& semaines,
                                                       Cardinal professeur);

// The current course, or a parent's family, as the session dialog reads
// them from the course table (nothing for a course that does not exist).
std::vector<TCoursDetail> CoursDetailDuCoursCourant();
