// The Edit menu's grouping items: the classes and parts of the course on
// the card made the members of a new group, named by the user, which the
// course takes; the card's group renamed. Each checks the working mode and
// the right to modify courses. Qt-free.
#pragma once

#include <string>

// A new group of that name (refused with a message when the name is
// already used): the card's classes, TD and option parts become its
// members, it is extracted and given to the card's first course over the
// modifiable weeks; the selection is kept and the card reopened. Nothing
// for an empty name. Whether the group was made.
bool NommerRegroupement(const std::string& nom);
// The card's first group takes the name (a name already used refused with
// a message). Whether it was renamed.
bool RenommerRegroupement(const std::string& nom);
// The name of the card's first group (empty without one).
std::string NomRegroupementFiche();

// The menu items: the name asked in the one-line dialog, then the above.
void NommerRegroupementMenu();
void ModifierNomRegroupementMenu();
