// Week sets as 64-bit masks inside the engine's loops: bit n is week n, as
// in the 7 stored bytes (little-endian), so conversions are plain copies.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "framework/Semaines.h"

namespace placement {

using Masque = std::uint64_t;

// Weeks 1 to 52.
inline constexpr Masque MasqueAnnee = ((Masque(1) << 53) - 1) & ~Masque(1);

inline Masque EnMasque(const TypeDomaineHebdomadaire& d) {
  Masque m = 0;
  std::memcpy(&m, d.Octets, 7);
  return m;
}
inline TypeDomaineHebdomadaire EnDomaine(Masque m) {
  TypeDomaineHebdomadaire d;
  std::memcpy(d.Octets, &m, 7);
  return d;
}
inline void Unir(TypeDomaineHebdomadaire& d, Masque m) {
  const Masque r = EnMasque(d) | m;
  std::memcpy(d.Octets, &r, 7);
}
// A week set that another byte of the same object follows (the refused
// weeks first in a table entry, a place's course sets), given by its
// object's bytes: read and written as eight bytes, the eighth read along
// and written back as it was. A copy of seven bytes takes three loads or
// stores, and a load of a set just written waits for the stores to land;
// one store of eight bytes passes straight to the next load.
inline constexpr Masque SeptOctets = (Masque(1) << 56) - 1;
inline Masque EnMasqueSuivi(const Byte* d) {
  Masque m;
  std::memcpy(&m, d, 8);
  return m & SeptOctets;
}
inline void UnirSuivi(Byte* d, Masque m) {
  Masque v;
  std::memcpy(&v, d, 8);
  v |= m & SeptOctets;
  std::memcpy(d, &v, 8);
}
inline Integer Nombre(Masque m) { return std::popcount(m & MasqueAnnee); }
// The lowest week of a non-empty mask, and the mask without it.
inline Integer PremiereSemaine(Masque m) { return std::countr_zero(m); }

}  // namespace placement
