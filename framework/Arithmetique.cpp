#include "framework/Arithmetique.h"

#include <bit>

namespace {

// Both widths share one rule, worked out in 64 bits so that no step can
// wrap, whatever the caller passes (even the never-produced lowest value).
// They differ in one order: a sum keeps its infinity whatever is added,
// while an infinite addend replaces a week value even when that value is
// itself infinite (a veto always lands on a week value).
template <typename T>
bool AjouterSatureT(T& x, T n, Int64 p, Int64 m, bool infiniAjouteDAbord) {
  const Int64 x64 = x, n64 = n;
  const bool nInfini = n64 == p || n64 == m;
  if ((x64 == p || x64 == m) && !(infiniAjouteDAbord && nInfini)) return x64 == m;
  if (nInfini) {
    x = n;
    return n64 == m;
  }
  if (x64 >= 0 && n64 >= 0) {
    x = x64 > p - n64 ? static_cast<T>(p) : static_cast<T>(x64 + n64);
    return false;
  }
  // The sum would reach minus infinity or below. From a positive X only the
  // never-produced lowest value of the width as N can get there.
  if (n64 < 0 && x64 + n64 <= m) {
    x = static_cast<T>(m + 1);
    return true;
  }
  x = static_cast<T>(x64 + n64);
  return false;
}

}  // namespace

bool TMethodesMathematique::AjouterSature(Integer& x, Integer n) {
  return AjouterSatureT<Integer>(x, n, PlusInfini, MoinsInfini, false);
}

bool TMethodesMathematique::AjouterSature16(SmallInt& x, SmallInt n) {
  return AjouterSatureT<SmallInt>(x, n, PlusInfini16, MoinsInfini16, true);
}

Integer TMethodesMathematique::MultiplierSature(Integer a, Integer b) {
  if (a == 0) return 0;
  const Int64 a64 = a, b64 = b;
  const Int64 absA = a64 < 0 ? -a64 : a64;
  const Int64 absB = b64 < 0 ? -b64 : b64;
  if (PlusInfini / absA > absB) return static_cast<Integer>(a64 * b64);
  return ((a >= 0) == (b >= 0)) ? PlusInfini : MoinsInfini;
}

Integer TMethodesMathematique::NombreBitsOctet(Byte octet) { return std::popcount(octet); }

Integer TMethodesMathematique::NombreBits(const void* bloc, Integer longueur) {
  const Byte* p = static_cast<const Byte*>(bloc);
  Integer n = 0;
  for (Integer i = 0; i < longueur; ++i) n += std::popcount(p[i]);
  return n;
}
