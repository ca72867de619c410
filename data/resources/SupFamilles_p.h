// Helpers shared by the three family units (SupFamilles*.cpp).
#pragma once

#include <cstring>
#include <functional>
#include <string>

#include "data/resources/SupFamilles.h"
#include "data/resources/SupReferences_p.h"

namespace familles {

// A walk over `index` from the key `preparerCle` puts in the buffer (nil:
// from the first record) while `garder` accepts the record reached (nil:
// every record). With `sauver` the position is restored afterwards;
// without it the record on which the routine stopped stays current.
inline bool Parcourir(TUniteTableBase& unite, Integer index, const std::function<void()>& preparerCle,
                      const std::function<bool()>& garder, const std::function<bool()>& routine, bool sauver) {
  return sauver ? unite.PourChaqueDepuis(index, preparerCle, garder, routine)
                : unite.ParcourirDepuis(index, preparerCle, garder, routine);
}

inline std::string Nom13(const Byte* champ) { return LireChaineCourte(champ, LongueurNomFamille); }

}  // namespace familles
