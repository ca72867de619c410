// The loop of a resource evaluation over classes of weeks, shared by the
// table (asking any evaluator) and the program's evaluator (asking its own
// values without an indirect call per place and class): for every start
// place not wholly refused, each class's value (that of its first week) is
// added to the class's weeks not refused there; weeks it sinks are refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "placement/Sature16_p.h"
#include "placement/Semaines64_p.h"
#include "placement/SupValPlaces.h"

namespace placement {

static_assert(offsetof(TEntreeValPlace, Refusees) == 0, "the refused weeks first, followed by the kept ones");

template <class FonctionValeur>
inline void EvaluerParClasses(TValPlaces& table, std::span<const std::uint64_t> classes, Integer duree,
                              FonctionValeur&& valeur) {
  if (table.Couches() != 2) return;
  const Integer places = table.Places();
  for (Integer i = 0; i <= places - duree; ++i) {
    TEntreeValPlace& e = table.Entree(i);
    const Masque refusees = EnMasqueSuivi(reinterpret_cast<const Byte*>(&e));
    if ((refusees & MasqueAnnee) == MasqueAnnee) continue;
    Masque v = 0;
    for (const Masque c : classes) {
      Masque r = c & MasqueAnnee & ~refusees;
      if (r == 0) continue;
      v |= AjouterSature16(e.Valeurs, r, valeur(i, PremiereSemaine(c & MasqueAnnee), duree));
    }
    if (v) UnirSuivi(reinterpret_cast<Byte*>(&e), v);
  }
}

}  // namespace placement
