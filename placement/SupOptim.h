// The resolution of failures: the courses the automatic placement left in
// failure are taken one by one and searched for with a depth-limited
// backtracking search (put the course where it fits; otherwise take the
// courses in its way out, put it there and place them elsewhere, one level
// deeper each time; a branch that fails puts back every course it moved).
// Successive passes allow one more level. Before searching, the first pass
// asks the failure analysis whether any search could succeed at all; the
// reason it finds is kept in the course's solver byte (and the resource
// named by it in its blocking resource) for the course screens.
#pragma once

#include <string>
#include <vector>

#include "data/courses/TypeCours.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

// Solver bytes of a failed course.
enum TRaisonEchec : Byte {
  RE_NonExamine = 0,
  RE_AucuneSolution = 1,
  RE_AucunePlageLibre = 2,
  RE_PasAssezDePlaces = 3,
  RE_MaximumHebdomadaire = 4,
  RE_MaximumJournalier = 5,
  RE_MatiereParSemaine = 6,
  RE_MatiereParJour = 7,
  RE_MatiereNombreJours = 8,
};

struct TEtatResolution {
  Byte ModeRecherche = 0;  // 0 none, 1 failure resolution, 3 place and arrange
  Integer NiveauMaximum = 1;
  bool LimiteNiveauAtteinte = false;
  bool ResolutionEnCours = false;
  Integer NombreEchecs = 0;
  Integer LimiteCoursDeplaces = 3;
};
extern TEtatResolution EtatResolution;

// Counts the failures to resolve (visible, extracted, not parents, over
// the working weeks) and clears their solver bytes.
Integer CompterEchecs();
// Resolves the failures (course `cours` alone when not 0) in at most
// `passesMaximum` passes (0: no limit); true when no failure remains.
bool ResoudreEchecs(Cardinal cours, Integer passesMaximum);
// The automatic placement's call for the current course.
bool ResoudreEchecCourant(Integer passesMaximum);
// The grid's search for the current course at a place, up to 10 levels.
// Refused (false, nothing changed) in consultation mode and without the
// right to modify courses.
bool PlacerEtAmenager(Cardinal place);
// Whether the current course may be displaced for `cours` during a search.
bool CoursDeplacableResolution(Cardinal cours);

// The failure analysis of the current failed course: true when a reason
// was found and stored (solver byte 2 to 8, blocking resource for 3 to 8).
bool EchecSansSolution();

// The translation key(s) that explain a solver byte (kinds' names for the
// resource-bound reasons), for the course screens.
std::vector<std::string> ClesRaisonEchec(Byte octetSolveur, Byte genreRessource);
