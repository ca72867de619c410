// The Edit menu's commands that change a property of the elements selected
// in the current list: publication, the students' sex and class, the TD
// parts' hours out of the count, identifiers cleared, visibility, the
// subjects' colour, the classes' part links and the duplication of
// classes. Each checks the working mode (and the rights it needs) itself:
// the menu may have been opened before the mode or the rights changed.
// Which elements an operation takes is a plain function of the list's
// rows, tested by tables. Qt-free.
//
//   RemplirCommandesMenusRessources(Menus->Commandes);
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "display/main/CommandesMenusEdition.h"
#include "platform/Types.h"

class TMenuItem;

// The resources of the selected rows of a resource list (each row a
// relation: the resource it shows), sorted; `genre` keeps only the rows
// whose resource is of that kind (-1: every kind).
std::vector<Cardinal> RessourcesDesLignes(const TypeTableIndices& relations, Integer genre = -1);

// Publishable or not for the selection of the current list: subjects and
// students by their records, the other lists by their rows' resources.
// Nothing in consultation mode or without a selection; whether it ran.
bool ModifierPublicationMenu(bool publiable);
// The students selected become female (or male). Same conditions.
bool ModifierSexeMenu(bool feminin);
// The TD parts among the selected rows of the classes list get their
// hours counted out of the services (or in). Same conditions.
bool ModifierHorsDecompteMenu(bool horsDecompte);

// Whether the identifier of a resource of that kind, shown in that list,
// may be cleared with these rights: teachers, rooms by their right, groups
// always, in the classes list a class by the classes' right and a part by
// the parts' right; never in consultation.
bool IdentifiantEffacable(Integer typeListe, Byte genre, const TDroitsEdition& droits);
// The resources of the selected rows whose identifier may be cleared.
std::vector<Cardinal> RessourcesIdentifiantsEffacables(Integer typeListe, const TypeTableIndices& relations,
                                                       const TDroitsEdition& droits);
// After the question: the identifiers of the selection cleared (subjects,
// students, or the resources allowed above), the current list refreshed
// without its selection. Whether something was cleared.
bool EffacerIdentifiantsMenu();

// The selection made visible (tag 1) or not (tag 2), then the shown flags
// recomputed; every element of the list's kind made visible.
void ModifierVisibiliteMenu(Integer tag);
void RendreTousVisiblesMenu();

// Duplicates the classes among the selected rows (relations), in order:
// each copy extracted; `continuer`, asked after each class, stops the
// walk when false. The copies' record numbers.
std::vector<Cardinal> DupliquerClasses(const TypeTableIndices& relations, const std::function<bool()>& continuer);
// The command: the question, the wait window with its gauge (which may
// interrupt), then the classes list selecting exactly the copies, sorted
// and refreshed.
void DupliquerClassesMenu();

// Fills these commands, by handler name.
void RemplirCommandesMenusRessources(std::map<std::string, std::function<void(TMenuItem*)>>& commandes);
