// The families and headings editor's rules without widgets: the kinds it
// offers and the one it starts on, the naming of families and headings
// (cut to 13 characters, the apprentice-centre family and headings
// protected, duplicates refused) and the family the lists show after a
// deletion. Qt-free.
//
//   TRefusNomFamille r = NommerFamille(GF_Cursus, 0, "Filière");   // created
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

// The kinds offered, in the combo's order: subjects, teachers, diplomas,
// students (when students are managed), rooms, curricula and modules (when
// they are managed).
std::vector<Byte> GenresEditeurFamilles(bool eleves, bool modulesEtCursus);
// The kind the editor opens on: the services display's when it shows
// (teachers 1, diplomas 2, rooms 4, else 0), else the current tab's
// ("MODULESCURSUS": modules while the module frame exists, else curricula).
Byte GenreInitialEditeurFamilles(bool services, Byte genreServices, const std::string& onglet, bool ficheModules);

// What naming answered: done, nothing to do (an empty name), refused as
// protected or as a name taken.
enum class TNommageFamille : Byte { Fait, Rien, Protege, Doublon };
// Creates (famille 0) or renames a family of the kind; the name is trimmed
// and cut to 13 characters. The family made current on success.
TNommageFamille NommerFamille(Byte genre, Cardinal famille, const std::string& nom);
// The same for a heading (0: created in `famille`).
TNommageFamille NommerRubrique(Cardinal famille, Cardinal rubrique, const std::string& nom);
// The message key of a refusal (empty for the others).
std::string CleRefusNommage(TNommageFamille resultat, bool rubrique);

// Whether a family or heading may be deleted (the protected ones may not).
bool FamilleSupprimable(Cardinal famille);
bool RubriqueSupprimable(Cardinal rubrique);
// The rank the lists show for the kind after a deletion: the shown
// family's new rank when it remains, else 1 when the kind has a family,
// else 0.
Cardinal RangAfficheApresSuppression(Byte genre, Cardinal familleAffichee);
