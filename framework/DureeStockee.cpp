#include "framework/DureeStockee.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

// Rank of the value's class in the total order: -inf, finite, +inf, NaN.
int Classe(double v) {
  if (std::isnan(v)) return 3;
  if (std::isinf(v)) return v > 0 ? 2 : 0;
  return 1;
}

Integer ComparerValeurs(double a, double b) {
  const int ca = Classe(a), cb = Classe(b);
  if (ca != cb) return ca < cb ? -1 : 1;
  if (ca != 1) return 0;  // the same infinity, or both not-a-number
  const double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
  if (std::fabs(a - b) <= tolerance) return 0;
  return a < b ? -1 : 1;
}

}  // namespace

double DureeMultipliee(const TypeDureeStockee& d, Integer n) { return d.Valeur * n; }

bool DureeEstInfinie(const TypeDureeStockee& d) { return std::isinf(d.Valeur); }

bool DureeEstIndefinie(const TypeDureeStockee& d) { return std::isnan(d.Valeur); }

Integer ComparerDurees(const TypeDureeStockee& d1, const TypeDureeStockee& d2) {
  return ComparerValeurs(d1.Valeur, d2.Valeur);
}

Integer ComparerDureeValeur(const TypeDureeStockee& d, double x) {
  return ComparerValeurs(d.Valeur, x);
}

bool DureeEgaleA(const TypeDureeStockee& d, double x) { return ComparerDureeValeur(d, x) == 0; }

bool DureeSuperieureA(const TypeDureeStockee& d, double x) { return ComparerDureeValeur(d, x) > 0; }

void DureeDepuisOctets(TypeDureeStockee& d, const Byte octets[8]) {
  UInt64 bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | octets[i];
  d.Valeur = std::bit_cast<double>(bits);
}

double ValeurDuree(const TypeDureeStockee& d) { return d.Valeur; }
