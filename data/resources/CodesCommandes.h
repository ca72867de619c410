// Named modification-command codes, from the one list of codes
// (CodesCommandes.inc). Codes whose text is a translation key have no name
// here and are written as numbers by their users.
#pragma once

#include "platform/Types.h"

#define CODE_COMMANDE(nom, code) constexpr Cardinal nom = code;
#define CODE_COMMANDE_CLE(code, cle)
#include "data/resources/CodesCommandes.inc"
#undef CODE_COMMANDE
#undef CODE_COMMANDE_CLE
