// A small course base for the course list frame's tests, built in memory
// through the data layer: a teacher, a class
// and a room; simple courses in every placement state, two of them in a
// grouping; a parent whose two children have the same duration and one
// whose children differ; a course changed today and one with a memo.
#pragma once

#include <vector>

#include "platform/Types.h"

namespace listecoursessai {

struct TBaseListeCours {
  std::vector<Cardinal> Simples;   // states 0 to 5, then two grouped courses
  Cardinal PereMemeDuree = 0;
  std::vector<Cardinal> FilsMemeDuree;
  Cardinal PereDurees = 0;
  std::vector<Cardinal> FilsDurees;
  Cardinal ModifieAujourdhui = 0;
};

// Builds the base (the supervisor connected, keys read as their own text).
void OuvrirBase(TBaseListeCours& base);
void FermerBase();
// `nombre` more simple courses over weeks 1 to 10.
std::vector<Cardinal> AjouterCours(Integer nombre);
// Fields of a course record.
Cardinal DureeCours(Cardinal cours);
Cardinal TypologieCours(Cardinal cours);
Integer EffectifCours(Cardinal cours);

}  // namespace listecoursessai
