// The treatment stack: every change of the timetable data runs inside a
// treatment, named by a 32-bit modification-command code pushed when the
// operation starts and popped on every way out of it. Operations it calls
// push their own codes above it, so the outermost code tells which treatment
// the user started, and any code can be turned into a text (a command name or
// a translated label).
//
//   EmpilerTraitement(CM_MODIFIER_NOM_SITE);
//   ... if (refuse) { DepilerTraitement(); return false; } ...
//   DepilerTraitement();
//
// or, with the guard that pops on every path:
//
//   TEmpilementTraitement traitement(CM_MODIFIER_NOM_SITE);
//
// One stack for the process, used by the main thread only.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/resources/CodesCommandes.h"
#include "platform/Types.h"

// 0x80MMnnnn: bit 31 set, MM the data module, nnnn the operation.
using CodeCommandeModification = Cardinal;

// The stack's state. Invariants: Capacite is a multiple of 50 and equals
// Tampon.size(); Nombre <= Capacite; Tampon[0] is the outermost code.
struct TypePileTraitements {
  Cardinal Nombre = 0;
  Cardinal Capacite = 0;
  std::vector<Cardinal> Tampon;
};
extern TypePileTraitements PileTraitements;

// Pushes a code; answers the new depth. The buffer grows by 50 entries when
// full.
Cardinal EmpilerTraitement(CodeCommandeModification code);
// Removes the innermost code (without checking it); nothing on an empty
// stack. The buffer shrinks by 50 entries when more than 100 are unused.
void DepilerTraitement();
// The outermost code on the stack, 0 when empty.
CodeCommandeModification CodeTraitementEnCours();
// The name of a code: its command name, or the translated text of its key;
// a code the table lacks gives the text of "SupTraitementInconnu" formatted
// with the code as a signed 32-bit integer.
void NomCodeTraitement(CodeCommandeModification code, std::string& texte);
std::string TexteCodeTraitement(CodeCommandeModification code);
// Frees the buffer (program end); the stack is then empty with capacity 0.
void LibererPileTraitements();

// Pushes a code for the lifetime of the guard, popping it when the guard goes
// (early returns and exceptions included).
class TEmpilementTraitement {
 public:
  explicit TEmpilementTraitement(CodeCommandeModification code) { EmpilerTraitement(code); }
  ~TEmpilementTraitement() { DepilerTraitement(); }
  TEmpilementTraitement(const TEmpilementTraitement&) = delete;
  TEmpilementTraitement& operator=(const TEmpilementTraitement&) = delete;
};

// An entry of the table of codes: the code and either its command name
// (EstCle false) or its translation key.
struct TypeEntreeCodeCommande {
  Cardinal Code;
  const char* Texte;
  bool EstCle;
};
// The 521 entries, sorted by code.
std::span<const TypeEntreeCodeCommande> TableCodesCommandes();
// The entry of a code, nil when the table lacks it.
const TypeEntreeCodeCommande* ChercherCodeCommande(CodeCommandeModification code);
