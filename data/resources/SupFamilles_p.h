// Helpers shared by the three family units (SupFamilles*.cpp).
#pragma once

#include <cstring>
#include <functional>
#include <string>

#include "data/resources/SupFamilles.h"
#include "data/resources/SupReferences_p.h"

namespace familles {

using references::Courant;

// A walk over `index` from the key `preparerCle` puts in the buffer (nil:
// from the first record) while `garder` accepts the record reached (nil:
// every record). With `sauver` the position is restored afterwards;
// without it the record on which the routine stopped stays current.
inline bool Parcourir(TUniteTableBase& unite, Integer index, const std::function<void()>& preparerCle,
                      const std::function<bool()>& garder, const std::function<bool()>& routine, bool sauver) {
  if (!unite.Existe()) return false;
  if (sauver) return unite.PourChaqueDepuis(index, preparerCle, garder, routine);
  void* t = unite.Handle();
  bool trouve;
  if (preparerCle) {
    unite.ViderTampon();
    preparerCle();
    XiChercher(t, index);
    trouve = XiStatut > 0;
  } else {
    trouve = XiPremier(t, index);
  }
  while (trouve && (!garder || garder())) {
    const Cardinal courant = XiNumeroCourant(t);
    XiSuivant(t, index);
    const Cardinal suivant = XiStatut > 0 ? XiNumeroCourant(t) : 0;
    if (XiLire(t, courant) && routine()) return true;
    trouve = suivant != 0 && XiLire(t, suivant);
  }
  return false;
}

inline std::string Nom13(const Byte* champ) { return LireChaineCourte(champ, LongueurNomFamille); }

}  // namespace familles
