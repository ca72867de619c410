// The vector forms of the saturated addition over the weeks of a mask (see
// placement/Sature16_p.h). Each lane is one week value; the rule is the
// scalar one, lane by lane:
// - an infinite addend replaces the value of every week taken (and the
//   weeks are refused when it is minus infinity);
// - otherwise an infinite week value stays (refused when minus infinity);
// - a finite one takes the sum saturated at plus infinity (the processor's
//   saturated addition: from values and addends of 16 bits the exact sum
//   when it is below plus infinity, plus infinity when at or above), and a
//   sum at or below minus infinity (the processor saturating at the lowest
//   value, below minus infinity) is set just above it, the week refused.
//   Only a negative addend can sink a sum there: a non-negative one added
//   to a negative value gives a sum at least that value, and to the lowest
//   value (never produced, kept finite by the rule) its exact sum.
// The AVX2 and AVX-512BW forms are compiled for those sets function by
// function; the program itself assumes SSE2 only.
#include "placement/Sature16_p.h"

#if PLACEMENT_SATURE16_X86
#include <immintrin.h>

namespace placement {

namespace {

constexpr std::uint64_t SemainesAnnee = ((std::uint64_t(1) << 53) - 1) & ~std::uint64_t(1);

// Eight lanes: the new values of x where the week bits in b take them (the
// others left), the lanes refused set in refus.
inline __attribute__((always_inline)) __m128i Ajouter8(__m128i x, unsigned b, __m128i ajout, bool nInfini,
                                                       bool nNegatif, bool nMoinsInfini, __m128i& refus) {
  const __m128i bits = _mm_set_epi16(128, 64, 32, 16, 8, 4, 2, 1);
  const __m128i pris = _mm_cmpeq_epi16(_mm_and_si128(_mm_set1_epi16(SmallInt(b)), bits), bits);
  if (nInfini) {
    refus = nMoinsInfini ? pris : _mm_setzero_si128();
    return _mm_or_si128(_mm_and_si128(pris, ajout), _mm_andnot_si128(pris, x));
  }
  const __m128i plancher = _mm_set1_epi16(SmallInt(MoinsInfini16 + 1));
  const __m128i xMoins = _mm_cmpeq_epi16(x, _mm_set1_epi16(MoinsInfini16));
  const __m128i infini = _mm_or_si128(_mm_cmpeq_epi16(x, _mm_set1_epi16(PlusInfini16)), xMoins);
  const __m128i somme = _mm_adds_epi16(x, ajout);
  const __m128i bas = nNegatif ? _mm_cmpgt_epi16(plancher, somme) : _mm_setzero_si128();
  const __m128i fini = _mm_or_si128(_mm_and_si128(bas, plancher), _mm_andnot_si128(bas, somme));
  const __m128i resultat = _mm_or_si128(_mm_and_si128(infini, x), _mm_andnot_si128(infini, fini));
  refus = _mm_and_si128(pris, _mm_or_si128(xMoins, _mm_andnot_si128(infini, bas)));
  return _mm_or_si128(_mm_and_si128(pris, resultat), _mm_andnot_si128(pris, x));
}

inline __attribute__((always_inline)) unsigned Refus8(__m128i refus) {
  return unsigned(_mm_movemask_epi8(_mm_packs_epi16(refus, refus))) & 0xFFu;
}

// Weeks 49 to 52: four lanes over the last eight bytes.
inline __attribute__((always_inline)) std::uint64_t AjouterDerniers4(SmallInt (&valeurs)[52], std::uint64_t r,
                                                                     __m128i ajout, bool nInfini, bool nNegatif,
                                                                     bool nMoinsInfini) {
  const unsigned quatre = unsigned(r >> 49) & 0xFu;
  if (quatre == 0) return 0;
  __m128i* bloc = reinterpret_cast<__m128i*>(valeurs + 48);
  __m128i refus;
  _mm_storel_epi64(bloc, Ajouter8(_mm_loadl_epi64(bloc), quatre, ajout, nInfini, nNegatif, nMoinsInfini, refus));
  return std::uint64_t(Refus8(refus) & 0xFu) << 49;
}

}  // namespace

std::uint64_t AjouterSature16Sse2(SmallInt (&valeurs)[52], std::uint64_t r, SmallInt n) {
  const bool nInfini = n == PlusInfini16 || n == MoinsInfini16, nNegatif = n < 0, nMoins = n == MoinsInfini16;
  const __m128i ajout = _mm_set1_epi16(n);
  std::uint64_t refusees = 0;
  // Weeks 1 to 48 by groups of eight, those without a week of the mask
  // passed over.
  for (int k = 0; k < 6; ++k) {
    const unsigned octet = unsigned(r >> (8 * k + 1)) & 0xFFu;
    if (octet == 0) continue;
    __m128i* bloc = reinterpret_cast<__m128i*>(valeurs + 8 * k);
    __m128i refus;
    _mm_storeu_si128(bloc, Ajouter8(_mm_loadu_si128(bloc), octet, ajout, nInfini, nNegatif, nMoins, refus));
    refusees |= std::uint64_t(Refus8(refus)) << (8 * k + 1);
  }
  return refusees | AjouterDerniers4(valeurs, r, ajout, nInfini, nNegatif, nMoins);
}

__attribute__((target("avx2"))) std::uint64_t AjouterSature16Avx2(SmallInt (&valeurs)[52], std::uint64_t r,
                                                                   SmallInt n) {
  const bool nInfini = n == PlusInfini16 || n == MoinsInfini16, nNegatif = n < 0, nMoins = n == MoinsInfini16;
  const __m256i ajout = _mm256_set1_epi16(n);
  const __m256i bits = _mm256_setr_epi16(1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384,
                                         SmallInt(-32768));
  const __m256i plancher = _mm256_set1_epi16(SmallInt(MoinsInfini16 + 1));
  const __m256i plus = _mm256_set1_epi16(PlusInfini16), moins = _mm256_set1_epi16(MoinsInfini16);
  std::uint64_t refusees = 0;
  // Weeks 1 to 48 by groups of sixteen.
  for (int k = 0; k < 3; ++k) {
    const unsigned seize = unsigned(r >> (16 * k + 1)) & 0xFFFFu;
    if (seize == 0) continue;
    __m256i* bloc = reinterpret_cast<__m256i*>(valeurs + 16 * k);
    const __m256i x = _mm256_loadu_si256(bloc);
    const __m256i pris = _mm256_cmpeq_epi16(_mm256_and_si256(_mm256_set1_epi16(SmallInt(seize)), bits), bits);
    __m256i resultat, refus;
    if (nInfini) {
      resultat = ajout;
      refus = nMoins ? pris : _mm256_setzero_si256();
    } else {
      const __m256i xMoins = _mm256_cmpeq_epi16(x, moins);
      const __m256i infini = _mm256_or_si256(_mm256_cmpeq_epi16(x, plus), xMoins);
      const __m256i somme = _mm256_adds_epi16(x, ajout);
      const __m256i bas = nNegatif ? _mm256_cmpgt_epi16(plancher, somme) : _mm256_setzero_si256();
      resultat = _mm256_blendv_epi8(_mm256_blendv_epi8(somme, plancher, bas), x, infini);
      refus = _mm256_and_si256(pris, _mm256_or_si256(xMoins, _mm256_andnot_si256(infini, bas)));
    }
    _mm256_storeu_si256(bloc, _mm256_blendv_epi8(x, resultat, pris));
    const __m128i paires = _mm_packs_epi16(_mm256_castsi256_si128(refus), _mm256_extracti128_si256(refus, 1));
    refusees |= std::uint64_t(unsigned(_mm_movemask_epi8(paires)) & 0xFFFFu) << (16 * k + 1);
  }
  return refusees | AjouterDerniers4(valeurs, r, _mm_set1_epi16(n), nInfini, nNegatif, nMoins);
}

namespace {

// Sixteen lanes at p, those of the week bits k taken (the loads and stores
// masked): answers the lanes refused.
__attribute__((target("avx512bw,avx512vl"), always_inline)) inline std::uint64_t Ajouter16(SmallInt* p, __mmask16 k,
                                                                                           __m256i ajout,
                                                                                           bool nNegatif) {
  const __m256i x = _mm256_maskz_loadu_epi16(k, p);
  const __mmask16 xMoins = _mm256_mask_cmpeq_epi16_mask(k, x, _mm256_set1_epi16(MoinsInfini16));
  const __mmask16 finis = _mm256_mask_cmpneq_epi16_mask(k, x, _mm256_set1_epi16(PlusInfini16)) & ~xMoins;
  const __m256i somme = _mm256_adds_epi16(x, ajout);
  if (!nNegatif) {
    _mm256_mask_storeu_epi16(p, finis, somme);
    return xMoins;
  }
  const __m256i plancher = _mm256_set1_epi16(SmallInt(MoinsInfini16 + 1));
  const __mmask16 bas = _mm256_mask_cmplt_epi16_mask(finis, somme, plancher);
  _mm256_mask_storeu_epi16(p, finis, _mm256_mask_mov_epi16(somme, bas, plancher));
  return std::uint16_t(xMoins | bas);
}

}  // namespace

// The week bits are the lane masks of 256-bit vectors: weeks 1 to 16, 17 to
// 32, 33 to 48 and 49 to 52, the groups without a week of the mask passed
// over (nothing read or written past week 52, nor on a week not taken).
__attribute__((target("avx512bw,avx512vl"))) std::uint64_t AjouterSature16Avx512bw256(SmallInt (&valeurs)[52],
                                                                                       std::uint64_t r, SmallInt n) {
  const __m256i ajout = _mm256_set1_epi16(n);
  const bool nInfini = n == PlusInfini16 || n == MoinsInfini16, nNegatif = n < 0;
  std::uint64_t refusees = 0;
  for (int b = 0; b < 4; ++b) {
    const __mmask16 k = __mmask16((r >> (16 * b + 1)) & (b == 3 ? 0xFu : 0xFFFFu));
    if (k == 0) continue;
    if (nInfini)
      _mm256_mask_storeu_epi16(valeurs + 16 * b, k, ajout);
    else
      refusees |= Ajouter16(valeurs + 16 * b, k, ajout, nNegatif) << (16 * b + 1);
  }
  return n == MoinsInfini16 ? r & SemainesAnnee : refusees;
}

namespace {

// The same on sixteen lanes held in a register, for a finite addend.
__attribute__((target("avx512bw,avx512vl"), always_inline)) inline std::uint64_t Ajouter16Fini(__m256i& x, __mmask16 k,
                                                                                               __m256i ajout,
                                                                                               bool nNegatif) {
  const __mmask16 xMoins = _mm256_mask_cmpeq_epi16_mask(k, x, _mm256_set1_epi16(MoinsInfini16));
  const __mmask16 finis = _mm256_mask_cmpneq_epi16_mask(k, x, _mm256_set1_epi16(PlusInfini16)) & ~xMoins;
  const __m256i somme = _mm256_adds_epi16(x, ajout);
  if (!nNegatif) {
    x = _mm256_mask_mov_epi16(x, finis, somme);
    return xMoins;
  }
  const __m256i plancher = _mm256_set1_epi16(SmallInt(MoinsInfini16 + 1));
  const __mmask16 bas = _mm256_mask_cmplt_epi16_mask(finis, somme, plancher);
  x = _mm256_mask_mov_epi16(x, finis, _mm256_mask_mov_epi16(somme, bas, plancher));
  return std::uint16_t(xMoins | bas);
}

}  // namespace

// The 52 values read once into four registers, every addition made there
// in turn, those changed written once: a place's additions do not wait for
// the previous one's masked stores (which the processor does not pass on
// to a following load).
__attribute__((target("avx512bw,avx512vl"))) std::uint64_t AjouterSature16Avx512bw256(
    SmallInt (&valeurs)[52], const std::uint64_t* semaines, const SmallInt* ajouts, std::size_t n,
    std::uint64_t exclues) {
  __m256i x0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(valeurs));
  __m256i x1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(valeurs + 16));
  __m256i x2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(valeurs + 32));
  __m256i x3 = _mm256_maskz_loadu_epi16(__mmask16(0xF), valeurs + 48);
  std::uint64_t refusees = 0, prises = 0;
  for (std::size_t a = 0; a < n; ++a) {
    const std::uint64_t r = semaines[a] & ~exclues & SemainesAnnee;
    if (r == 0) continue;
    prises |= r;
    const SmallInt v = ajouts[a];
    const __m256i ajout = _mm256_set1_epi16(v);
    const __mmask16 k0 = __mmask16(r >> 1), k1 = __mmask16(r >> 17), k2 = __mmask16(r >> 33),
                    k3 = __mmask16((r >> 49) & 0xFu);
    if (v == PlusInfini16 || v == MoinsInfini16) {
      x0 = _mm256_mask_mov_epi16(x0, k0, ajout);
      x1 = _mm256_mask_mov_epi16(x1, k1, ajout);
      x2 = _mm256_mask_mov_epi16(x2, k2, ajout);
      x3 = _mm256_mask_mov_epi16(x3, k3, ajout);
      if (v == MoinsInfini16) refusees |= r;
      continue;
    }
    const bool nNegatif = v < 0;
    if (k0) refusees |= Ajouter16Fini(x0, k0, ajout, nNegatif) << 1;
    if (k1) refusees |= Ajouter16Fini(x1, k1, ajout, nNegatif) << 17;
    if (k2) refusees |= Ajouter16Fini(x2, k2, ajout, nNegatif) << 33;
    if (k3) refusees |= Ajouter16Fini(x3, k3, ajout, nNegatif) << 49;
  }
  if (prises & (std::uint64_t(0xFFFF) << 1)) _mm256_storeu_si256(reinterpret_cast<__m256i*>(valeurs), x0);
  if (prises & (std::uint64_t(0xFFFF) << 17)) _mm256_storeu_si256(reinterpret_cast<__m256i*>(valeurs + 16), x1);
  if (prises & (std::uint64_t(0xFFFF) << 33)) _mm256_storeu_si256(reinterpret_cast<__m256i*>(valeurs + 32), x2);
  if (prises & (std::uint64_t(0xF) << 49)) _mm256_mask_storeu_epi16(valeurs + 48, __mmask16(0xF), x3);
  return refusees;
}

VecteursSature16 VecteursDuProcesseur() {
  // The library's answers count the system's saving of the wide registers.
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl")) return VecteursSature16::Avx512bw;
  if (__builtin_cpu_supports("avx2")) return VecteursSature16::Avx2;
  return VecteursSature16::Sse2;
}

namespace {

// One addition after the other with the form f.
template <AjoutSature16Semaines f>
std::uint64_t AjouterUneAUne(SmallInt (&valeurs)[52], const std::uint64_t* semaines, const SmallInt* ajouts,
                             std::size_t n, std::uint64_t exclues) {
  std::uint64_t refusees = 0;
  for (std::size_t a = 0; a < n; ++a)
    if (const std::uint64_t r = semaines[a] & ~exclues; r != 0) refusees |= f(valeurs, r, ajouts[a]);
  return refusees;
}

void ChoisirFormes() {
  AjoutSature16Semaines f = AjouterSature16Sse2;
  AjoutSature16Plusieurs g = AjouterUneAUne<AjouterSature16Sse2>;
  switch (VecteursDuProcesseur()) {
    case VecteursSature16::Avx512bw:
      f = AjouterSature16Avx512bw256;
      g = AjouterSature16Avx512bw256;
      break;
    case VecteursSature16::Avx2:
      f = AjouterSature16Avx2;
      g = AjouterUneAUne<AjouterSature16Avx2>;
      break;
    case VecteursSature16::Sse2: break;
  }
  AjouterSature16Choisi.store(f, std::memory_order_relaxed);
  AjouterSature16PlusieursChoisi.store(g, std::memory_order_relaxed);
}

std::uint64_t AjouterSature16Premier(SmallInt (&valeurs)[52], std::uint64_t r, SmallInt n) {
  ChoisirFormes();
  return AjouterSature16Choisi.load(std::memory_order_relaxed)(valeurs, r, n);
}

std::uint64_t AjouterSature16PlusieursPremier(SmallInt (&valeurs)[52], const std::uint64_t* semaines,
                                              const SmallInt* ajouts, std::size_t n, std::uint64_t exclues) {
  ChoisirFormes();
  return AjouterSature16PlusieursChoisi.load(std::memory_order_relaxed)(valeurs, semaines, ajouts, n, exclues);
}

}  // namespace

std::uint64_t AjouterSature16Sse2(SmallInt (&valeurs)[52], const std::uint64_t* semaines, const SmallInt* ajouts,
                                  std::size_t n, std::uint64_t exclues) {
  return AjouterUneAUne<AjouterSature16Sse2>(valeurs, semaines, ajouts, n, exclues);
}

std::uint64_t AjouterSature16Avx2(SmallInt (&valeurs)[52], const std::uint64_t* semaines, const SmallInt* ajouts,
                                  std::size_t n, std::uint64_t exclues) {
  return AjouterUneAUne<AjouterSature16Avx2>(valeurs, semaines, ajouts, n, exclues);
}

std::atomic<AjoutSature16Semaines> AjouterSature16Choisi{AjouterSature16Premier};
std::atomic<AjoutSature16Plusieurs> AjouterSature16PlusieursChoisi{AjouterSature16PlusieursPremier};

}  // namespace placement
#endif
