// The data side of the course-creation tests on a grid: the placement
// engine's work data and a course card for the
// test base, the answer to the confirmation, and what the tests read back.
#pragma once

#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Types.h"

namespace creationessai {

// The placement engine installed before grilleessai::OuvrirBase; after it,
// the engine's data, a course card, messages answered with `oui` and
// recorded; all undone before FermerBase.
void Installer();
void Preparer(bool oui);
void Terminer();
void RepondreOui(bool oui);
const std::vector<std::string>& Messages();

struct TCoursLu {
  Cardinal Numero = 0;
  std::string Matiere;
  Cardinal Place = 0, Duree = 0;
  Byte Etat = 0;
  TypeDomaineHebdomadaire Semaines;
};
// The courses linked to the resource (working copies left out), by number.
std::vector<TCoursLu> CoursDeRessource(Cardinal ressource);
Cardinal NombreMatieres();
bool MatiereNommee(const std::string& nom);
Integer NombreCoursTemporaires();
// The modifiable weeks (own) of the user.
TypeDomaineHebdomadaire ModifiablesPropres();

}  // namespace creationessai
