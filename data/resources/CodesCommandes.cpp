// The texts of the modification-command codes, from the one list of codes
// (CodesCommandes.inc): each code with its command name, answered as it
// stands, or a translation key (Sup...).
#include "data/resources/CodesCommandes_p.h"
#include "framework/Traduction.h"

const TypeEntreeCodeCommande kTableCodesCommandes[] = {
#define CODE_COMMANDE(nom, code) {code, #nom, false},
#define CODE_COMMANDE_CLE(code, cle) {code, cle, true},
#include "data/resources/CodesCommandes.inc"
#undef CODE_COMMANDE
#undef CODE_COMMANDE_CLE
};

const std::size_t kNombreCodesCommandes = sizeof(kTableCodesCommandes) / sizeof(kTableCodesCommandes[0]);
