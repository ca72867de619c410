/*
 * Orders two records by one key field at a time, reading the raw bytes at the two addresses given.
 * The functions keep no state, so the caller must pair each comparator with a field wide enough
 * for it. Comparators of several values stop at the first pair that differs, and the descending
 * ones swap the operands or negate the ascending result.
 */
#include "framework/ComparateursCles.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "framework/DureeStockee.h"
#include "platform/Collation.h"

namespace {

template <class T>
T Charger(const void* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Compares instead of subtracting: as Cardinals, 0 - 4294967295 would wrap to 1 and give the wrong
// sign.
template <class T>
Integer Signe(T a, T b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

const Byte* Octets(const void* p) { return static_cast<const Byte*>(p); }

// One bit per week, lowest bit first: week 10 is bit 2 of byte 1.
bool Contient(const Byte* domaine, Integer semaine) { return (domaine[semaine >> 3] >> (semaine & 7)) & 1; }

}  // namespace

Integer ComparerOctets(const void* premier, const void* second, Integer extra) {
  if (extra <= 0) return 0;
  if (extra == 1) return Signe(*Octets(premier), *Octets(second));  // one-byte keys: kinds, flags
  const int r = std::memcmp(premier, second, std::size_t(extra));
  // memcmp promises only a sign; bringing it to -1, 0 or 1 keeps the negation in
  // ComparerOctetsInverse free of overflow.
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

Integer ComparerOctetsInverse(const void* premier, const void* second, Integer extra) {
  return -ComparerOctets(premier, second, extra);
}

Integer ComparerChainesCourtes(const void* premier, const void* second, Integer extra) {
  const Byte* a = Octets(premier);
  const Byte* b = Octets(second);
  std::size_t la = a[0], lb = b[0];
  if (extra >= 1) {
    // The length byte takes one of the field's bytes: a field of 21 holds at most 20 characters.
    const std::size_t max = std::size_t(extra - 1);
    la = std::min(la, max);
    lb = std::min(lb, max);
  }
  const int r = CollateStringCI(std::string_view(reinterpret_cast<const char*>(a + 1), la),
                                std::string_view(reinterpret_cast<const char*>(b + 1), lb));
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

Integer ComparerOctet(const void* premier, const void* second, Integer) {
  return Integer(*Octets(premier)) - Integer(*Octets(second));
}

Integer ComparerOctetInverse(const void* premier, const void* second, Integer) {
  return Integer(*Octets(second)) - Integer(*Octets(premier));
}

Integer ComparerCardinaux(const void* premier, const void* second, Integer) {
  return Signe(Charger<Cardinal>(premier), Charger<Cardinal>(second));
}

Integer ComparerCardinauxInverse(const void* premier, const void* second, Integer) {
  return Signe(Charger<Cardinal>(second), Charger<Cardinal>(premier));
}

Integer ComparerEntiers(const void* premier, const void* second, Integer) {
  return Signe(Charger<Integer>(premier), Charger<Integer>(second));
}

Integer ComparerSuiteCardinaux(const void* premier, const void* second, Integer extra) {
  const Byte* a = Octets(premier);
  const Byte* b = Octets(second);
  // Whole values only: with extra = 10, offsets 0 and 4 are compared and the last 2 bytes are
  // ignored.
  for (Integer i = 0; i + 4 <= extra; i += 4)
    if (const Integer r = Signe(Charger<Cardinal>(a + i), Charger<Cardinal>(b + i))) return r;
  return 0;
}

Integer ComparerDoubles(const void* premier, const void* second, Integer extra) {
  const Byte* a = Octets(premier);
  const Byte* b = Octets(second);
  for (Integer i = 0; i + 8 <= extra; i += 8)
    if (const Integer r = ComparerDureeValeur(TypeDureeStockee(Charger<double>(a + i)), Charger<double>(b + i)))
      return r;
  return 0;
}

Integer ComparerDomaines(const void* premier, const void* second, Integer) {
  const Byte* a = Octets(premier);
  const Byte* b = Octets(second);
  if (std::memcmp(a, b, 7) == 0) return 0;
  for (Integer s = 1; s <= 52; ++s) {
    const bool x = Contient(a, s), y = Contient(b, s);
    // Holding the earlier week sorts first: {3, 5} against {3, 7} is decided by week 5 and gives
    // -1.
    if (x != y) return x ? -1 : 1;
  }
  return 0;
}
