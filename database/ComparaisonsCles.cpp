#include "database/ComparaisonsCles.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "containers/TableIndices.h"
#include "platform/Collation.h"

namespace {

template <class T>
T Charger(const void* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class T>
Integer Signe(T a, T b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

// Equal texts after folding ASCII letters are equal after any case folding:
// answers true for them without asking the collation.
bool EgalesSansCasseAscii(const Byte* a, const Byte* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    Byte x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = Byte(x + 32);
    if (y >= 'A' && y <= 'Z') y = Byte(y + 32);
    if (x != y) return false;
  }
  return true;
}

bool RealsEgaux(double a, double b) {
  const double tolerance = std::max(1e-12 * std::min(std::fabs(a), std::fabs(b)), 1e-12);
  return std::fabs(a - b) <= tolerance;
}

bool Contient(const Byte* d, Integer semaine) { return (d[semaine >> 3] >> (semaine & 7)) & 1; }

}  // namespace

Integer ComparerCardinal(const void* premier, const void* second, Integer) {
  return Signe(Charger<Cardinal>(premier), Charger<Cardinal>(second));
}

Integer ComparerCardinalDecroissant(const void* premier, const void* second, Integer) {
  return -Signe(Charger<Cardinal>(premier), Charger<Cardinal>(second));
}

Integer ComparerEntier(const void* premier, const void* second, Integer) {
  return Signe(Charger<Integer>(premier), Charger<Integer>(second));
}

Integer ComparerOctets(const void* premier, const void* second, Integer extra) {
  if (extra <= 0) return 0;
  const int r = std::memcmp(premier, second, std::size_t(extra));
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

Integer ComparerOctetsDecroissant(const void* premier, const void* second, Integer extra) {
  return -ComparerOctets(premier, second, extra);
}

Integer ComparerOctet(const void* premier, const void* second, Integer) {
  return Signe(*static_cast<const Byte*>(premier), *static_cast<const Byte*>(second));
}

Integer ComparerOctetDecroissant(const void* premier, const void* second, Integer extra) {
  return -ComparerOctet(premier, second, extra);
}

Integer ComparerChaineCourte(const void* premier, const void* second, Integer extra) {
  const Byte* a = static_cast<const Byte*>(premier);
  const Byte* b = static_cast<const Byte*>(second);
  std::size_t la = a[0], lb = b[0];
  if (extra >= 1) {
    const std::size_t max = std::size_t(extra - 1);
    la = std::min(la, max);
    lb = std::min(lb, max);
  }
  if (la == lb && EgalesSansCasseAscii(a + 1, b + 1, la)) return 0;
  return CollateStringCI(std::string(reinterpret_cast<const char*>(a + 1), la),
                         std::string(reinterpret_cast<const char*>(b + 1), lb));
}

Integer ComparerReels(const void* premier, const void* second, Integer extra) {
  const Byte* a = static_cast<const Byte*>(premier);
  const Byte* b = static_cast<const Byte*>(second);
  for (Integer i = 0; i + 8 <= extra; i += 8) {
    const double x = Charger<double>(a + i), y = Charger<double>(b + i);
    if (!RealsEgaux(x, y)) return x < y ? -1 : 1;
  }
  return 0;
}

Integer ComparerDomaines(const void* premier, const void* second, Integer) {
  const Byte* a = static_cast<const Byte*>(premier);
  const Byte* b = static_cast<const Byte*>(second);
  if (std::memcmp(a, b, 7) == 0) return 0;
  for (Integer s = 1; s <= 52; ++s) {
    const bool x = Contient(a, s), y = Contient(b, s);
    if (x != y) return x ? -1 : 1;
  }
  return 0;
}

Integer TableIndComparer(const void* premier, const void* second, Integer) {
  return TableIndComparer(Charger<TypeTableIndices>(premier), Charger<TypeTableIndices>(second));
}
