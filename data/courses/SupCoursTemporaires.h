// Temporary courses: working records of the course table (Transitoire = 1,
// with links flagged the same way) that the grid makes while it rates or
// searches places and deletes afterwards. They are added and written with
// the record store's own operations, unsignalled and unstamped, never reach
// the base's files, and are purged when a base is opened and before it is
// saved, so that a search stopped half-way leaves nothing behind.
//
//   const Cardinal t = CreerCoursTemporaire(matiere, 2, semaines, professeur);
//   ...
//   SupprimerCoursTemporaire(t);
//
// Every routine keeps the current course, link and resource.
//
// Temporary courses (the records flagged Transitoire) are written with the
// record store's own operations, unsignalled and unstamped; the base purges
// them after it is read and before it is written. The exchange search
// (viewmodel/grid/EvaluationEchanges.h) changes course records while it works and
// puts each one back, and deletes its copy, through a guard, whatever ends it
// (an exception included); a record it cannot put back is named to the user in
// one error message once the others are back.
#pragma once

#include <vector>

#include "data/courses/TypeCours.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

// The links of a course (index 2 order) and of a resource (index 1 order),
// as the course walks list them (RelationsCoursParcours.cpp).
std::vector<Cardinal> LiensDeCours(Cardinal cours);
std::vector<Cardinal> LiensDeRessource(Cardinal ressource);

// A new simple temporary course of the subject, duration and weeks (both
// its weeks and its placed weeks; as many sessions as weeks), not placed,
// linked to the resource over the weeks (a group: to each of its members
// too). 0 when the course or one of its links could not be added (nothing
// is left then).
Cardinal CreerCoursTemporaire(Cardinal matiere, Cardinal duree, const TypeDomaineHebdomadaire& semaines,
                              Cardinal ressource);
// A temporary copy of a course, its weeks and placed weeks (and those of
// each of its links) met with the weeks; 0 when it could not be made.
Cardinal DupliquerCoursTemporaire(Cardinal cours, const TypeDomaineHebdomadaire& semaines);
// Deletes a temporary course and its links; nothing for a course that does
// not exist or is not temporary.
void SupprimerCoursTemporaire(Cardinal cours);

// The current course taken off the grid in memory: not placed, no place,
// a course with mobile sessions loses its placed weeks; written unsignalled.
void DeplacerCoursHorsGrille();
// A course record as it stands, and written back as it was (unsignalled,
// unstamped); false when the course no longer exists.
TypeCours SauverCours(Cardinal cours);
bool RestaurerCours(Cardinal cours, const TypeCours& copie);

// Deletes every temporary course and temporary link; answers how many
// records went.
Integer PurgerCoursTemporaires();
