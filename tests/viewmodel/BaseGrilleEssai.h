// A small timetable base for the timetable-grid tests, built in memory
// through the data layer: a teacher's week of
// five days of 20 places (08h00 to 18h00 by half hours) with two overlapping
// courses, a course locked red, one locked green, a protected one, a course
// of five children overlapping in one block, and Wednesday a public holiday
// in weeks 2 and 3.
#pragma once

#include <vector>

#include "framework/Semaines.h"
#include "platform/Types.h"

namespace grilleessai {

struct TBaseGrille {
  Cardinal Professeur = 0, Classe1 = 0, Classe2 = 0, Salle = 0, Groupe = 0;  // the group has no course
  Cardinal CoursA = 0, CoursB = 0;       // Monday, A 09h00-10h30, B 09h30-10h30
  Cardinal Verrouille = 0;               // Tuesday 10h00, locked red
  Cardinal VerrouilleVert = 0;           // Thursday 09h00, locked green
  Cardinal Protege = 0;                  // Tuesday 13h00, protected
  Cardinal Temporaire = 0;               // Friday 08h00, a working copy
  std::vector<Cardinal> Fils;            // Friday 14h00, five children of one parent
  Cardinal Pere = 0;
  TypeDomaineHebdomadaire Semaines;      // weeks 2 and 3
};

// Builds the base (the supervisor connected); the courses' records are
// placed and linked to the teacher (the classes and the room to A).
void OuvrirBase(TBaseGrille& base);
void FermerBase();
// Whether a course is protected (its protection byte).
bool CoursProtegeEssai(Cardinal cours);
// Adds a course of the teacher at a place over the weeks; a temporary one
// when asked.
Cardinal AjouterCoursEssai(Cardinal professeur, Cardinal place, Cardinal duree, const TypeDomaineHebdomadaire& semaines,
                           Byte etat = 2, bool temporaire = false);

}  // namespace grilleessai

namespace grilleessai {
// Whether the connected user administers the base (until FermerBase); the
// working mode: consultation or modification.
void AdministrateurEssai(bool administrateur);
void ModeConsultationEssai(bool consultation);
}  // namespace grilleessai
