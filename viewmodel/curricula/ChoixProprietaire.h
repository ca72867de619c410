// The data half of the owner choice: which users may be given as owner of
// subjects, students or resources, for which lists the choice is offered,
// and the writing of the chosen owner into a set of elements. The owner
// dialog (the lists' owner cells and the main menu's command) calls it.
// Qt-free.
#pragma once

#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "platform/Types.h"

enum class TGenreProprietaire : Byte { Matieres = 0, Eleves = 1, Ressources = 2 };

// The lists whose selection names the elements: subjects (1), teachers (3),
// diplomas (4), students (5) and groups (6). The others (rooms among them)
// are not offered the command.
bool ChoixProprietaireOffert(Integer typeListe);
// Subjects for list type 1, students for 5, resources otherwise.
TGenreProprietaire GenreProprietaireDeListe(Integer typeListe);
// The owner's code of the current subject, student or resource ("" when
// its table is not open).
std::string ProprietaireCourant(TGenreProprietaire genre);
// The codes offered, in the users table's order: every user who may modify
// the current base (the supervisor, or a profile for it other than
// consultation), never the guest.
std::vector<std::string> ProprietairesPossibles();
// The index of `actuel` among the codes; -1 when none matches.
Integer IndexProprietaire(const std::vector<std::string>& codes, const std::string& actuel);
// Whether the connected user may choose (an administrator of the base); the
// others see the current owner only.
bool ChoixProprietaireModifiable();
// Writes the code as owner of the elements (each setter skips what the
// user may not modify). Refused (false, nothing changed) in consultation
// mode, for an empty code and for a code not offered.
bool AppliquerProprietaire(TGenreProprietaire genre, TypeTableIndices& elements, const std::string& code);
