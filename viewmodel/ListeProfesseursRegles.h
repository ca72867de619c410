// The rules of the teachers list frame that need no display: the columns
// it shows by display, management and rights, and which cells may be
// edited in which mode. Qt-free.
#pragma once

#include <string>
#include <vector>

// What decides the teachers list's columns.
struct TContexteListeProfesseurs {
  bool Presence = false;        // the "PRESENCE" display
  bool ModeCFA = false;         // the apprentice-centre management of the base
  bool DroitOccupation = false; // the right to consult the teachers' hours
  bool Administrateur = false;  // the user administers the base
};
// The columns in their order. The password column is offered to the
// base's administrator only (its cell shows a fixed mask).
std::vector<std::string> ColonnesListeProfesseurs(const TContexteListeProfesseurs& c);

// Visibility and the four apprentice-centre hour columns react in every
// mode; the others outside consultation with the right to change teachers.
bool ColonneProfesseurEditable(const std::string& cle, bool consultation, bool droitModifier);
