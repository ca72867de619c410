// The placement properties of a course (its place mode and its sessions
// mode) and the splitting of a course into parts.
//
// Sessions mode: 0 no mobile sessions, 1 mobile sessions, 2 mobile and
// cumulable sessions (only with a variable place). Changing a property
// keeps the weeks, potential weeks and links of a family consistent; the
// changes are refused (false, nothing changed) for a child, in consultation
// mode, without the right to modify courses and for a course protected
// against the user.
//
// Splitting cuts some sessions over some weeks off a course: a simple
// course becomes a parent with two children, a child gets a new sibling.
// Merging is held for the whole split.
#pragma once

#include "containers/TableIndices.h"
#include "data/courses/TypeCours.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

// The courses a split leaves: the one carrying the sessions split off (the
// placed course) and the one carrying the others (the remainder).
struct TResultatFractionnement {
  Cardinal CoursPlace = 0;
  Cardinal CoursReste = 0;
};

bool CoursAPlaceVariable();
Byte ModeSeancesCours();
// Bit m for each sessions mode m the current course may take (never its own).
Byte ModesSeancesPermis();
bool PlaceFixePossible();
bool ProprietesPlacementPossibles(bool placeVariable, Byte modeSeances);

bool ChangerPlaceVariable(bool placeVariable);
bool ChangerModeSeances(Byte modeSeances);
bool ChangerProprietesPlacement(bool placeVariable, Byte modeSeances);
// Each course of the list; the list keeps those for which it answered true.
bool ChangerPlaceVariableListe(TypeTableIndices& cours, bool placeVariable);
bool ChangerModeSeancesListe(TypeTableIndices& cours, Byte modeSeances);
bool ChangerProprietesPlacementListe(TypeTableIndices& cours, bool placeVariable, Byte modeSeances);

// Whether k sessions over the weeks D can be split off the current course.
bool PeutFractionnerCours(const TypeDomaineHebdomadaire& d, Cardinal k);
// Splits the current course for the weeks W (n sessions at most for mobile
// sessions not placed; E the weeks of evaluation); true when it was split.
// Afterwards the current course is the placed course for a child, the
// former simple course (now the parent) for a simple course.
bool FractionnerCours(const TypeDomaineHebdomadaire& w, Cardinal n, const TypeDomaineHebdomadaire& e,
                      TResultatFractionnement& resultat);
