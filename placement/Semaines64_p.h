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
inline Integer Nombre(Masque m) { return std::popcount(m & MasqueAnnee); }
// The lowest week of a non-empty mask, and the mask without it.
inline Integer PremiereSemaine(Masque m) { return std::countr_zero(m); }

}  // namespace placement
