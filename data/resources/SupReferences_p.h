// The change helpers shared by the table units (the reading, searching and
// position helpers are the table kit's, data/resources/UniteTable.h).
#pragma once

#include "data/resources/PileTraitements.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "netlib/Droits.h"

namespace references {

// Changes are refused while the working mode is consultation.
inline bool ModificationPermise() { return ModeTravail != ModeConsultation; }

// One change of the current record under its code: `changer` edits the
// buffer, the record is rewritten; a refused write reads the record back so
// the buffer never holds a value that was not written.
template <class F>
bool ModifierCourant(TUniteTableBase& unite, CodeCommandeModification code, F changer) {
  if (!unite.Existe() || !ModificationPermise()) return false;
  TEmpilementTraitement traitement(code);
  const Cardinal numero = unite.Courant();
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
  const Cardinal avant = unite.Courant();
  unite.ViderTampon();
  remplir();
  if (unite.Ajouter()) return true;
  XiLire(unite.Handle(), avant);
  return false;
}

}  // namespace references
