// The two read-only panes under the curricula and modules lists: the
// diplomas (classes) that follow the selected curricula, and the curricula
// that hold the selected modules. Each row counts under how many selected
// elements it was found, so that a row not shared by every selected element
// is drawn grey. Rows are unique by their text (case ignored, as the
// kernel's name indexes compare). Qt-free.
//
//   RemplirVoletDiplomes(cursus, false);
//   for (bool lu = XiPremier(TableDiplomesCursus, 1); lu; lu = XiSuivant(TableDiplomesCursus, 1)) ...
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

struct LigneDiplomeCursus {
  Cardinal Diplome;      // the class (resource)
  Byte TexteTri[51];     // 50: code and name, or name and code
  Integer NombreCursus;  // selected curricula it follows
};
struct LigneCursusDesModules {
  Cardinal Cursus;
  Byte Libelle[51];  // 50: LibelleCursus
  Integer Nombre;    // selected modules the curriculum holds
};

extern LigneDiplomeCursus* TableDiplomesCursus;
extern LigneCursusDesModules* TableCursusDesModules;

// Re-creates the table with the classes of each curriculum, in the classes'
// name order: the sort text is code and name with `parCode`, else name and
// code (each trimmed); a class found again counts one more curriculum.
void RemplirVoletDiplomes(const std::vector<Cardinal>& cursus, bool parCode);
void LibererVoletDiplomes();
// Re-creates the table with the curricula of each module; a label found
// again counts one more module (two curricula of one label make one row).
void RemplirListeCursusDesModules(const std::vector<Cardinal>& modules);
void LibererListeCursusDesModules();

// A row whose count is not the number of selected elements is drawn grey.
inline bool LigneVoletPartielle(Integer nombre, Integer selectionnes) { return nombre != selectionnes; }
