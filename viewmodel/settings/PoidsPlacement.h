// The placement-preference page's criteria weights without widgets: the
// page shows criteria 1 to 4; criteria 2 and 3 (gaps of teachers and of
// classes, penalties) are stored as the opposite of what the user sees and
// types. Qt-free.
#pragma once

#include <array>
#include <string>

#include "data/resources/PreferencesUtilisateur.h"
#include "platform/Types.h"

using TPoidsPlacement = std::array<Integer, NombrePoidsPlacement>;

// The weight shown for criterion k (1 to 8).
Integer PoidsAffiche(const TPoidsPlacement& poids, Integer critere);
// The typed text (trimmed on the right) for criterion k: an integer is
// stored (its opposite for criteria 2 and 3) and true answered; any other
// text leaves the weights unchanged.
bool SaisirPoids(TPoidsPlacement& poids, Integer critere, const std::string& texte);
