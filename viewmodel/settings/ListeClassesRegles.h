// The rules of the classes list frame that need no display: the columns it
// shows by display and by the base's options, their widths at creation (the
// catalogue then gives its own), and which cells may be edited in which
// mode. Qt-free.
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

// What decides the classes list's columns.
struct TContexteListeClasses {
  bool Presence = false;       // the "PRESENCE" display
  bool ElevesGeres = false;    // the students managed one by one
  bool ModeCFA = false;        // the apprentice-centre management of the base
  bool ModulesCursus = false;  // the modules and curricula management
};
// The columns in their order: in the presence display code, name,
// identifier, presence days and weeks; otherwise every column the options
// allow.
std::vector<std::string> ColonnesListeClasses(const TContexteListeClasses& c);
Integer LargeurInitialeColonneClasse(const std::string& cle);

// Only the visibility column may be clicked in consultation mode (and its
// toggle writes nothing then); the others outside consultation with the
// right to change classes or TD parts.
bool ColonneClasseEditable(const std::string& cle, bool consultation, bool droitModifier);
