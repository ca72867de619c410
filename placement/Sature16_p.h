// The engine's saturated 16-bit addition of a value to a week value, the
// rule of TMethodesMathematique::AjouterSature16 written inline for the
// loops that add one value to many weeks: plus and minus infinity absorb,
// an infinite addend replaces, a sum reaching minus infinity stops above
// it and answers true (the week is refused).
#pragma once

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "framework/Arithmetique.h"
#include "platform/Types.h"

// The x86-64 vector forms of the addition over a mask (SSE2 always there,
// AVX2 and AVX-512BW chosen at run time by the processor).
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define PLACEMENT_SATURE16_X86 1
#else
#define PLACEMENT_SATURE16_X86 0
#endif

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
// value at [w - 1]; the mask holds weeks 1 to 52 only); answers the weeks
// it refused. Week by week.
inline std::uint64_t AjouterSature16Semaines(SmallInt (&valeurs)[52], std::uint64_t r, SmallInt n) {
  std::uint64_t refusees = 0;
  for (; r != 0; r &= r - 1) {
    const int w = std::countr_zero(r);
    if (AjouterSature16(valeurs[w - 1], n)) refusees |= std::uint64_t(1) << w;
  }
  return refusees;
}

// Several additions in turn to the weeks of a place: addend ajouts[a] to
// the weeks of semaines[a] less those of exclues, a = 0 to n - 1; answers
// the weeks any of them refused. Week by week.
inline std::uint64_t AjouterSature16Semaines(SmallInt (&valeurs)[52], const std::uint64_t* semaines,
                                             const SmallInt* ajouts, std::size_t n, std::uint64_t exclues) {
  std::uint64_t refusees = 0;
  for (std::size_t a = 0; a < n; ++a) refusees |= AjouterSature16Semaines(valeurs, semaines[a] & ~exclues, ajouts[a]);
  return refusees;
}

#if PLACEMENT_SATURE16_X86
// The vector forms (placement/Sature16.cpp): each gives the values and the
// refused weeks of the week-by-week addition, for any mask and addend. The
// AVX2 and AVX-512 ones may be called only where the processor has them.
std::uint64_t AjouterSature16Sse2(SmallInt (&valeurs)[52], std::uint64_t r, SmallInt n);
std::uint64_t AjouterSature16Avx2(SmallInt (&valeurs)[52], std::uint64_t r, SmallInt n);
// The AVX-512BW form takes the week bits as the lane masks of 256-bit
// vectors (with AVX-512VL). Not 512-bit ones: on the Xeon (Skylake) of the
// measures the whole placement ran about a fifth slower with them (the
// core's lower clock while 512-bit instructions run), though the addition
// alone was faster.
std::uint64_t AjouterSature16Avx512bw256(SmallInt (&valeurs)[52], std::uint64_t r, SmallInt n);
// The same for several additions in turn (the AVX-512BW one holds the
// values in registers between them; the others call the one-mask form).
std::uint64_t AjouterSature16Sse2(SmallInt (&valeurs)[52], const std::uint64_t* semaines, const SmallInt* ajouts,
                                  std::size_t n, std::uint64_t exclues);
std::uint64_t AjouterSature16Avx2(SmallInt (&valeurs)[52], const std::uint64_t* semaines, const SmallInt* ajouts,
                                  std::size_t n, std::uint64_t exclues);
std::uint64_t AjouterSature16Avx512bw256(SmallInt (&valeurs)[52], const std::uint64_t* semaines,
                                         const SmallInt* ajouts, std::size_t n, std::uint64_t exclues);

enum class VecteursSature16 { Sse2, Avx2, Avx512bw };
// The widest set this processor (and its system) runs (Avx512bw: with
// AVX-512VL).
VecteursSature16 VecteursDuProcesseur();

// The form chosen at the first call from the processor's set (SSE2, AVX2,
// or the 256-bit AVX-512BW one): a trampoline until then, one indirect
// call after.
using AjoutSature16Semaines = std::uint64_t (*)(SmallInt (&)[52], std::uint64_t, SmallInt);
extern std::atomic<AjoutSature16Semaines> AjouterSature16Choisi;
using AjoutSature16Plusieurs = std::uint64_t (*)(SmallInt (&)[52], const std::uint64_t*, const SmallInt*,
                                                 std::size_t, std::uint64_t);
extern std::atomic<AjoutSature16Plusieurs> AjouterSature16PlusieursChoisi;
#endif

// The addition over a mask as the loops call it: the processor's widest
// vectors when the mask holds more than a few weeks, week by week below.
inline std::uint64_t AjouterSature16(SmallInt (&valeurs)[52], std::uint64_t r, SmallInt n) {
#if PLACEMENT_SATURE16_X86
  // More than four weeks: left after four of them are cleared (the count
  // of bits is a library call where the processor's instruction is not
  // assumed).
  std::uint64_t cinquieme = r & (r - 1);
  cinquieme &= cinquieme - 1;
  cinquieme &= cinquieme - 1;
  cinquieme &= cinquieme - 1;
  if (cinquieme != 0) return AjouterSature16Choisi.load(std::memory_order_relaxed)(valeurs, r, n);
#endif
  return AjouterSature16Semaines(valeurs, r, n);
}

// Several additions in turn as the loops call them (see above).
inline std::uint64_t AjouterSature16(SmallInt (&valeurs)[52], const std::uint64_t* semaines, const SmallInt* ajouts,
                                     std::size_t n, std::uint64_t exclues) {
#if PLACEMENT_SATURE16_X86
  return AjouterSature16PlusieursChoisi.load(std::memory_order_relaxed)(valeurs, semaines, ajouts, n, exclues);
#else
  return AjouterSature16Semaines(valeurs, semaines, ajouts, n, exclues);
#endif
}

}  // namespace placement
