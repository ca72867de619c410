// The application's context-menu entries (its table of commands of the main
// window's menus, by block) given to a screen's context-menu builder: the
// entries of the blocks asked for, each pointing at its menu command, whose
// caption, click and state the menu copies when it pops up.
//
//   AjouterEntreesApplication(*liste->MenuContextuel(), {5, 7, 9});
//
// Context menus of lists and grids take the application's table of commands
// (TApplicationClientGraphique::ElementsMenuContextuel, entries
// TEntreeMenuContextuel naming a command of the main window's menus) through
// AjouterEntreesApplication, which resolves each name with
// TApplicationClientGraphique::CommandeMenu (filled with MenusExistent by the
// main window's installer) and gives the skinned builder (TMenuContextuel,
// ui/skin/MenuContextuel.h) the blocks a screen asks for. Nothing is added
// while the menus do not exist.
#pragma once

#include <vector>

#include "platform/Types.h"

class TMenuContextuel;

// Nothing is added while the menus do not exist; an entry whose command the
// menus lack is left out. Answers the number of entries added.
Integer AjouterEntreesApplication(TMenuContextuel& menu, const std::vector<Integer>& blocs);
