// Reads the current course into what the course list print's rows need
// (print/modele/LignesCoursListe.h): its kind, state and place mode, its
// weeks within the working weeks, the texts of its columns with whether its
// family shares them, and its teachers, groups (else classes and parts) and
// rooms over those weeks with each link's weeks. Qt-free; the course table
// is left on the same course.
#pragma once

#include "framework/Semaines.h"
#include "print/modele/LignesCoursListe.h"

// `travail`: the user's working weeks. `couleur`: the colours of the
// subject, typology and site are read (colour printing).
TCoursImprime LireCoursImprimeCourant(const TypeDomaineHebdomadaire& travail, bool couleur);
