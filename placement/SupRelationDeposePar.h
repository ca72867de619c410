// Who displaced whom during one automatic placement: a course taken out of
// the way of another records that course as its displacer (one at a time),
// so that no course is ever displaced by a course it displaced itself,
// directly or through others, which would let two courses chase each other
// around the grid. The relation exists only while an automatic placement
// runs; every operation does nothing while it is absent.
//
// CoursDeplacable is the automatic placement's test of whether the course
// met at a place may be moved away for the course being valued.
#pragma once

#include <functional>

#include "platform/Types.h"

// Frees any relation and creates an empty one / frees it.
void CreerRelationDeposePar();
void LibererRelationDeposePar();
bool RelationDeposeParExiste();
// The current course was displaced by `deposant` (its former displacer forgotten).
void NoterDeposePar(Cardinal deposant);
// The displacers of the current course, each made current in turn (the
// current course restored afterwards); stops at the first true answer.
bool ParcourirDeposantsDuCours(const std::function<bool()>& routine);
// The courses the current course displaced, each made current in turn.
bool ParcourirDeposesParCours(const std::function<bool()>& routine);
// Every record naming p names q instead; one that would then repeat
// another is deleted (merging and splitting of courses).
void DeplacerDeposePar(Cardinal p, Cardinal q);
// The displacer of a course (0 when none).
Cardinal DeposantDe(Cardinal cours);

// Whether the current course O may be displaced for course C: O placed
// (not a shared room's course), easier to place than C, not C's sibling,
// a fixed O needing no more weeks than C within the displacement weeks,
// and neither of them reached from the other through the displacers.
// The current course is O again afterwards.
bool CoursDeplacable(Cardinal cours, bool sansDeplacementParSemaines);
