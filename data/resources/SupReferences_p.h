// Helpers shared by the reference-table units (SupReferences.cpp,
// SupCivilitesPonderations.cpp).
#pragma once

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>

#include "data/resources/PileTraitements.h"
#include "data/resources/UniteTable.h"
#include "database/ComparaisonsCles.h"
#include "database/RecordStore.h"
#include "netlib/Droits.h"

namespace references {

struct CleDecalage {
  std::size_t Decalage;
  Integer Extra;
  TypeComparateurCle Routine;
};

inline void DeclarerIndex(TUniteTableBase& unite, Integer index, bool unique, std::initializer_list<CleDecalage> cles) {
  void* t = unite.Handle();
  XiDeclarerIndex(t, index, Integer(cles.size()), unique);
  Integer partie = 1;
  for (const CleDecalage& c : cles) XiDeclarerCle(t, index, partie++, static_cast<Byte*>(t) + c.Decalage, c.Extra, c.Routine);
}

inline Cardinal Courant(const TUniteTableBase& unite) { return unite.Existe() ? XiNumeroCourant(unite.Handle()) : 0; }

// Changes are refused while the working mode is consultation.
inline bool ModificationPermise() { return ModeTravail != ModeConsultation; }

// Reads record `numero` inside a saved position and answers `lire()` of it,
// or `defaut` when it does not exist.
template <class R, class F>
R SurNumero(TUniteTableBase& unite, Cardinal numero, R defaut, F lire) {
  if (!unite.Existe()) return defaut;
  unite.SauverPointeur();
  R r = numero != 0 && XiLire(unite.Handle(), numero) ? R(lire()) : defaut;
  unite.RestaurerPointeur();
  return r;
}

// The record with that address in the index, inside a saved position (0 when none).
inline Cardinal NumeroDAdresse(TUniteTableBase& unite, Integer adresse, Integer index) {
  if (!unite.Existe() || adresse == 0) return 0;
  unite.SauverPointeur();
  const Cardinal n = unite.AllerAAdresse(adresse, index) ? Courant(unite) : 0;
  unite.RestaurerPointeur();
  return n;
}

// One change of the current record under its code: `changer` edits the
// buffer, the record is rewritten; a refused write reads the record back so
// the buffer never holds a value that was not written.
template <class F>
bool ModifierCourant(TUniteTableBase& unite, CodeCommandeModification code, F changer) {
  if (!unite.Existe() || !ModificationPermise()) return false;
  TEmpilementTraitement traitement(code);
  const Cardinal numero = Courant(unite);
  if (numero == 0) return false;
  changer();
  if (unite.Modifier()) return true;
  XiLire(unite.Handle(), numero);
  return false;
}

// A new record made by `remplir` from a zero buffer; a refused one leaves the
// former current record read back.
template <class F>
bool Creer(TUniteTableBase& unite, CodeCommandeModification code, F remplir) {
  if (!unite.Existe() || !ModificationPermise()) return false;
  TEmpilementTraitement traitement(code);
  const Cardinal avant = Courant(unite);
  unite.ViderTampon();
  remplir();
  if (unite.Ajouter()) return true;
  XiLire(unite.Handle(), avant);
  return false;
}

}  // namespace references
