// The engine's saturated 16-bit addition of a value to a week value, the
// rule of TMethodesMathematique::AjouterSature16 written inline for the
// loops that add one value to many weeks: plus and minus infinity absorb,
// an infinite addend replaces, a sum reaching minus infinity stops above
// it and answers true (the week is refused).
#pragma once

#include "framework/Arithmetique.h"
#include "platform/Types.h"

namespace placement {

inline bool AjouterSature16(SmallInt& x, SmallInt n) {
  constexpr Int64 p = PlusInfini16, m = MoinsInfini16;
  const Int64 x64 = x, n64 = n;
  const bool nInfini = n64 == p || n64 == m;
  if ((x64 == p || x64 == m) && !nInfini) return x64 == m;
  if (nInfini) {
    x = n;
    return n64 == m;
  }
  if (x64 >= 0 && n64 >= 0) {
    x = SmallInt(x64 > p - n64 ? p : x64 + n64);
    return false;
  }
  if (n64 < 0 && x64 + n64 <= m) {
    x = SmallInt(m + 1);
    return true;
  }
  x = SmallInt(x64 + n64);
  return false;
}

}  // namespace placement
