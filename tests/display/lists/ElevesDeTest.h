// A base of students for the tests of the students list frame, built with
// the data layer's headers in a unit of its own (the frame's tests include
// the widget layer's).
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

namespace elevesdetest {

// Connects the supervisor and makes the students, resources and membership
// tables with `nombre` students named Nom100, Nom101..., the first
// `extraits` of them extracted. Answers their record numbers.
std::vector<Cardinal> CreerBase(int nombre, int extraits);
void LibererBase();
// The surname of a student.
std::string Nom(Cardinal eleve);
// A student's first name and birth date (days, 0 for none); the date given.
std::string Prenom(Cardinal eleve);
double DateNaissance(Cardinal eleve);
void DonnerDateNaissance(Cardinal eleve, double date);
// The record of the student of that surname, 0 when none.
Cardinal EleveDeNom(const std::string& nom);
Cardinal NombreEleves();

}  // namespace elevesdetest
