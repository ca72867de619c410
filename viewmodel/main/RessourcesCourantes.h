// The current element of the resource lists kept per user with his
// settings (item 40 of the settings file): by kind (teachers, groups,
// classes, TD parts, option parts, rooms, students) the record of the
// list's current element. Noted before the settings are written, given
// back to the lists (their current element and the line they select) when
// a base opens, so a base reopens on the teacher, class or room the user
// was on. A record that is gone, or no longer of its kind, is left out.
//
//   ServicesReglagesUtilisateur.NoterRessourcesCourantes = NoterRessourcesCourantes;
//   ReinitialiserEtatListes();
//   RetablirRessourcesCourantes();
#pragma once

#include <array>

#include "platform/Types.h"

constexpr Integer NombreGenresCourants = 7;  // the six resource kinds, then the students

// The lists' current resource of each kind (0 for none).
std::array<Cardinal, NombreGenresCourants> RessourcesCourantesDesListes();
// Into ReglagesConserves.RessourcesCourantes.
void NoterRessourcesCourantes();
// From ReglagesConserves.RessourcesCourantes into the lists' state: the
// classes list takes the class, else the TD part, else the option part.
void RetablirRessourcesCourantes();
