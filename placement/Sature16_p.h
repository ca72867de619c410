// The engine's saturated 16-bit addition of a value to a week value, the
// rule of TMethodesMathematique::AjouterSature16 written inline for the
// loops that add one value to many weeks: plus and minus infinity absorb,
// an infinite addend replaces, a sum reaching minus infinity stops above
// it and answers true (the week is refused).
#pragma once

#include <bit>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The same addition to the values of the weeks of a mask (bit w: week w,
// value at [w - 1]); answers the weeks it refused. Eight weeks at a time
// where the processor allows and the mask holds more than a few weeks
// (the groups of eight without a week of the mask passed over).
inline std::uint64_t AjouterSature16(SmallInt (&valeurs)[52], std::uint64_t r, SmallInt n) {
  std::uint64_t refusees = 0;
#if defined(__SSE2__)
  const bool nInfini = n == PlusInfini16 || n == MoinsInfini16;
  // More than four weeks: left after four of them are cleared (the count
  // of bits is a library call where the processor's instruction is not
  // assumed).
  std::uint64_t cinquieme = r & (r - 1);
  cinquieme &= cinquieme - 1;
  cinquieme &= cinquieme - 1;
  cinquieme &= cinquieme - 1;
  if (!nInfini && cinquieme != 0) {
    // Weeks 1 to 48 by vectors read where they stand.
    const __m128i ajout = _mm_set1_epi16(n);
    const __m128i plus = _mm_set1_epi16(PlusInfini16), moins = _mm_set1_epi16(MoinsInfini16);
    const __m128i plancher = _mm_set1_epi16(SmallInt(MoinsInfini16 + 1));
    const __m128i bits = _mm_set_epi16(128, 64, 32, 16, 8, 4, 2, 1);
    // The saturated sum of the lanes of x taken by the week bits in b;
    // answers the new lanes and sets the refused ones in refus.
    const auto ajouter = [&](__m128i x, std::uint64_t b, __m128i& refus) {
      const __m128i pris = _mm_cmpeq_epi16(_mm_and_si128(_mm_set1_epi16(SmallInt(b)), bits), bits);
      const __m128i xMoins = _mm_cmpeq_epi16(x, moins);
      const __m128i infini = _mm_or_si128(_mm_cmpeq_epi16(x, plus), xMoins);
      const __m128i somme = _mm_adds_epi16(x, ajout);
      // A negative addend that reaches minus infinity stops above it.
      const __m128i bas = n < 0 ? _mm_cmpgt_epi16(plancher, somme) : _mm_setzero_si128();
      const __m128i fini = _mm_or_si128(_mm_and_si128(bas, plancher), _mm_andnot_si128(bas, somme));
      const __m128i resultat = _mm_or_si128(_mm_and_si128(infini, x), _mm_andnot_si128(infini, fini));
      refus = _mm_and_si128(pris, _mm_or_si128(xMoins, _mm_andnot_si128(infini, bas)));
      return _mm_or_si128(_mm_and_si128(pris, resultat), _mm_andnot_si128(pris, x));
    };
    const auto refuses = [](__m128i refus) { return unsigned(_mm_movemask_epi8(_mm_packs_epi16(refus, refus))); };
    for (int k = 0; k < 6; ++k) {
      const std::uint64_t octet = (r >> (8 * k + 1)) & 0xFF;
      if (octet == 0) continue;  // none of these eight weeks
      __m128i* bloc = reinterpret_cast<__m128i*>(valeurs + 8 * k);
      __m128i refus;
      _mm_storeu_si128(bloc, ajouter(_mm_loadu_si128(bloc), octet, refus));
      refusees |= std::uint64_t(refuses(refus) & 0xFFu) << (8 * k + 1);
    }
    // Weeks 49 to 52: the same lanes over the last eight bytes (four weeks).
    if (const std::uint64_t quatre = (r >> 49) & 0xF; quatre != 0) {
      __m128i* bloc = reinterpret_cast<__m128i*>(valeurs + 48);
      __m128i refus;
      _mm_storel_epi64(bloc, ajouter(_mm_loadl_epi64(bloc), quatre, refus));
      refusees |= std::uint64_t(refuses(refus) & 0xFu) << 49;
    }
    r = 0;
  }
#endif
  for (; r != 0; r &= r - 1) {
    const int w = std::countr_zero(r);
    if (AjouterSature16(valeurs[w - 1], n)) refusees |= std::uint64_t(1) << w;
  }
  return refusees;
}

}  // namespace placement
