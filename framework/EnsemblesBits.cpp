#include "framework/EnsemblesBits.h"

#include <algorithm>
#include <bit>

namespace {

constexpr BitSet Plein = 0xFFFFFFFFu;

// Bits 0..k-1 (k in 0..32).
constexpr BitSet Bas(Integer k) { return k >= 32 ? Plein : (BitSet(1) << k) - 1; }

Integer MotsPour(Integer n) { return n <= 0 ? 0 : Integer((std::int64_t(n) + 31) / 32); }

// Position (0..31) of the k-th set bit of x, k counting from 1 (k <= popcount).
Integer NiemeDansMot(BitSet x, Integer k) {
  Integer position = 0;
  for (Integer largeur : {16, 8, 4}) {
    Integer bas = std::popcount(x & ((BitSet(1) << largeur) - 1));
    if (k > bas) {
      k -= bas;
      x >>= largeur;
      position += largeur;
    }
  }
  for (Integer i = 1; i < k; ++i) x &= x - 1;
  return position + std::countr_zero(x);
}

}  // namespace

// ---------------------------------------------------------------------------
// TMethodesBitSet

void TMethodesBitSet::Inclure(Word n, std::span<BitSet> mots) {
  if (std::size_t(n / 32) < mots.size()) mots[n / 32] |= BitSet(1) << (n % 32);
}

void TMethodesBitSet::Exclure(Word n, std::span<BitSet> mots) {
  if (std::size_t(n / 32) < mots.size()) mots[n / 32] &= ~(BitSet(1) << (n % 32));
}

bool TMethodesBitSet::Contient(Word n, std::span<const BitSet> mots) {
  return std::size_t(n / 32) < mots.size() && (mots[n / 32] >> (n % 32)) & 1;
}

bool TMethodesBitSet::EstVide(std::span<const BitSet> mots, Integer n) {
  std::size_t k = std::min<std::size_t>(MotsPour(n), mots.size());
  for (std::size_t i = 0; i < k; ++i)
    if (mots[i] != 0) return false;
  return true;
}

void TMethodesBitSet::Union(std::span<const BitSet> a, std::span<const BitSet> b,
                            std::span<BitSet> r, Integer n) {
  std::size_t k = std::min({std::size_t(MotsPour(n)), a.size(), b.size(), r.size()});
  for (std::size_t i = 0; i < k; ++i) r[i] = a[i] | b[i];
}

void TMethodesBitSet::Intersection(std::span<const BitSet> a, std::span<const BitSet> b,
                                   std::span<BitSet> r, Integer n) {
  std::size_t k = std::min({std::size_t(MotsPour(n)), a.size(), b.size(), r.size()});
  for (std::size_t i = 0; i < k; ++i) r[i] = a[i] & b[i];
}

std::string TMethodesBitSet::EnTexte(BitSet mot) {
  std::string texte = "[";
  bool premier = true;
  Integer debut = -1;
  // Bit 32 counts as absent so that a run reaching 31 is closed.
  for (Integer i = 0; i <= 32; ++i) {
    bool present = i < 32 && ((mot >> i) & 1);
    if (present && debut < 0) {
      debut = i;
    } else if (!present && debut >= 0) {
      if (!premier) texte += ',';
      premier = false;
      texte += std::to_string(debut);
      if (i - 1 > debut) texte += ".." + std::to_string(i - 1);
      debut = -1;
    }
  }
  return texte + "]";
}

// ---------------------------------------------------------------------------
// TArrayOfBit

TArrayOfBit::TArrayOfBit(Integer nombreBits) : prefixes_(1, 0) { SetTaille(nombreBits); }

void TArrayOfBit::Modifie(Integer mot) const {
  if (mot < prefixesValides_) prefixesValides_ = mot;
}

void TArrayOfBit::PrefixesJusqua(Integer mot) const {
  for (Integer k = prefixesValides_; k < mot; ++k)
    prefixes_[k + 1] = prefixes_[k] + std::popcount(FMots[k]);
  if (mot > prefixesValides_) prefixesValides_ = mot;
}

void TArrayOfBit::SetTaille(Integer n) {
  if (n < 0) n = 0;
  Integer mots = MotsPour(n);
  if (mots != FNombreMots) {
    FMots.resize(mots, 0);
    // Memory of a big map that shrank a lot goes back; otherwise it is kept
    // for the next growth.
    if (FMots.capacity() > 64 && std::size_t(mots) < FMots.capacity() / 4) FMots.shrink_to_fit();
    prefixes_.resize(std::size_t(mots) + 1, 0);
    FNombreMots = mots;
    Modifie(std::max<Integer>(mots - 1, 0));
  }
  if (n < FTaille && mots > 0 && (n & 31) != 0) {
    // Bits above the new size inside the last word are cleared.
    BitSet garde = Bas(n & 31);
    if (FMots[mots - 1] & ~garde) {
      FMots[mots - 1] &= garde;
      Modifie(mots - 1);
    }
  }
  FTaille = n;
  if (libreMin_ > n) libreMin_ = n;
  BornerPleins();
}

void TArrayOfBit::BornerPleins() const {
  if (pleinsJusqua_ > FTaille) pleinsJusqua_ = FTaille;
  if (pleinsJusqua_ <= libreMin_) pleinsJusqua_ = libreMin_ + 1;
}

bool TArrayOfBit::GetBit(Integer i) const {
  return i >= 0 && (i >> 5) < FNombreMots && (FMots[i >> 5] >> (i & 31)) & 1;
}

void TArrayOfBit::SetBit(Integer i, bool valeur) {
  if (i < 0 || (i >> 5) >= FNombreMots) return;
  BitSet& mot = FMots[i >> 5];
  BitSet masque = BitSet(1) << (i & 31);
  if (bool(mot & masque) == valeur) return;
  if (valeur) {
    mot |= masque;
    // The first clear bit was filled: the run of set bits after it follows.
    if (i == libreMin_ && i < FTaille) {
      libreMin_ = pleinsJusqua_;
      pleinsJusqua_ = libreMin_ + 1;
      BornerPleins();
    }
  } else {
    mot &= ~masque;
    if (i < libreMin_) {
      pleinsJusqua_ = libreMin_;
      libreMin_ = i;
    } else if (i > libreMin_ && i < pleinsJusqua_) {
      pleinsJusqua_ = i;
    }
  }
  Modifie(i >> 5);
}

Integer TArrayOfBit::PremierBitLibre() const {
  // Words that are full are skipped whole; the scan starts from the lowest
  // position that may still be clear.
  Integer debut = libreMin_;
  if (debut < FTaille && GetBit(debut)) debut = std::max(debut + 1, pleinsJusqua_);
  Integer resultat = FTaille;
  Integer w = debut >> 5;
  if (debut < FTaille) {
    BitSet libres = ~FMots[w] & ~Bas(debut & 31);
    while (libres == 0 && ++w < FNombreMots) libres = ~FMots[w];
    if (libres != 0) resultat = std::min(FTaille, (w << 5) + std::countr_zero(libres));
  }
  if (resultat != libreMin_) {
    libreMin_ = resultat;
    pleinsJusqua_ = resultat + 1;
    BornerPleins();
  }
  return resultat;
}

Integer TArrayOfBit::DernierBit() const {
  for (Integer w = FNombreMots - 1; w >= 0; --w) {
    BitSet x = FMots[w];
    if (w == FNombreMots - 1 && (FTaille & 31) != 0) x &= Bas(FTaille & 31);
    if (x != 0) return (w << 5) + 31 - std::countl_zero(x);
  }
  return -1;
}

Integer TArrayOfBit::PositionNiemeBit(Integer n) const {
  if (n < 1) return -1;
  // Bits below the first clear bit are all set: a packed map answers at once
  // (the first clear bit is found from the last one known, usually at once).
  if (n <= libreMin_ || n <= PremierBitLibre()) return n - 1;
  if (FNombreMots == 0) return FTaille;
  PrefixesJusqua(FNombreMots);
  if (prefixes_[FNombreMots] < n) return FTaille;
  // K: the first k with prefixes_[k] >= n (the n-th bit is in word K - 1).
  // Guessed from the mean density, then bracketed by doubling steps, then
  // searched by halves: evenly spread maps answer in a few probes.
  Integer nm = FNombreMots, total = prefixes_[nm];
  Integer g = Integer(1 + std::int64_t(n - 1) * nm / total);
  g = std::clamp<Integer>(g, 1, nm);
  Integer lo, hi;  // prefixes_[lo] < n <= prefixes_[hi]
  if (prefixes_[g] >= n) {
    hi = g;
    lo = g - 1;
    for (Integer pas = 1; lo > 0 && prefixes_[lo] >= n; pas *= 2) {
      hi = lo;
      lo = std::max(g - 2 * pas, 0);
    }
  } else {
    lo = g;
    hi = std::min(g + 1, nm);
    for (Integer pas = 1; hi < nm && prefixes_[hi] < n; pas *= 2) {
      lo = hi;
      hi = std::min(g + 2 * pas, nm);
    }
  }
  auto it = std::lower_bound(prefixes_.begin() + lo + 1, prefixes_.begin() + hi + 1, n);
  Integer w = Integer(it - prefixes_.begin()) - 1;
  Integer position = (w << 5) + NiemeDansMot(FMots[w], n - prefixes_[w]);
  return std::min(position, FTaille);
}

Integer TArrayOfBit::NiemeBitLibreApres(Integer n, Integer p) const {
  if (n <= 0 || p + 1 < 0 || p + 1 >= FTaille) return -1;
  Integer debut = p + 1;
  Integer w = debut >> 5;
  Integer dernierMot = (FTaille - 1) >> 5;
  BitSet libres = ~FMots[w] & ~Bas(debut & 31);
  for (;;) {
    if (w == dernierMot) libres &= Bas(((FTaille - 1) & 31) + 1);
    Integer nb = std::popcount(libres);
    if (nb >= n) return (w << 5) + NiemeDansMot(libres, n);
    n -= nb;
    if (++w > dernierMot) return -1;
    libres = ~FMots[w];
  }
}

Integer TArrayOfBit::BitSuivant(Integer p) const {
  if (p < 0) p = 0;
  if (p >= FTaille) return -1;
  Integer w = p >> 5;
  BitSet x = FMots[w] & ~Bas(p & 31);
  while (x == 0 && ++w < FNombreMots) x = FMots[w];
  if (x == 0) return -1;
  Integer position = (w << 5) + std::countr_zero(x);
  return position < FTaille ? position : -1;
}

void TArrayOfBit::SupprimerBit(Integer p) {
  if (p < 0 || (p >> 5) >= FNombreMots) return;
  Integer wp = p >> 5, b = p & 31;
  BitSet x = FMots[wp];
  BitSet haut = b == 31 ? 0 : (x >> (b + 1)) << b;
  BitSet suivant = wp + 1 < FNombreMots ? (FMots[wp + 1] & 1) : 0;
  FMots[wp] = (x & Bas(b)) | haut | (suivant << 31);
  // The words above take, in their top bit, the lowest bit of the word above
  // them (read before that word is shifted). Words inside the run of set bits
  // below libreMin_, whose upper neighbour is full too, do not change.
  for (Integer w = std::max(wp + 1, (libreMin_ >> 5) - 1); w < FNombreMots; ++w) {
    BitSet entrant = w + 1 < FNombreMots ? (FMots[w + 1] & 1) : 0;
    FMots[w] = (FMots[w] >> 1) | (entrant << 31);
  }
  Modifie(wp);
  // The known runs of set bits shift with the bits above p.
  if (p < libreMin_) {
    --libreMin_;
    --pleinsJusqua_;
  } else if (p == libreMin_) {
    pleinsJusqua_ = std::max(pleinsJusqua_ - 1, libreMin_ + 1);
  } else if (p < pleinsJusqua_) {
    --pleinsJusqua_;
  }
  BornerPleins();
}

void TArrayOfBit::InsererBit(Integer p) {
  if (p < 0 || (p >> 5) >= FNombreMots) return;
  Integer wp = p >> 5, b = p & 31;
  // From the top down, each word takes in bit 0 the top bit of the word below
  // (still unshifted). Full words below the first clear bit, whose lower
  // neighbour is full too, do not change.
  Integer bas = std::max(wp + 1, libreMin_ >> 5);
  for (Integer w = FNombreMots - 1; w >= bas; --w) FMots[w] = (FMots[w] << 1) | (FMots[w - 1] >> 31);
  BitSet x = FMots[wp];
  FMots[wp] = (x & Bas(b)) | ((x & ~Bas(b)) << 1);
  Modifie(wp);
  // Bit p is clear now; the bits set below the old first clear bit moved up
  // by one behind it.
  if (p < libreMin_) {
    pleinsJusqua_ = libreMin_ + 1;
    libreMin_ = p;
  } else if (p == libreMin_) {
    pleinsJusqua_ = libreMin_ + 1;
  } else if (p < pleinsJusqua_) {
    pleinsJusqua_ = p;
  }
  BornerPleins();
}

Integer TArrayOfBit::NombreBits(Integer a, Integer b) const {
  if (FNombreMots == 0) return 0;
  if (a == Borne || a < 0) a = 0;
  if (b == Borne) b = FTaille - 1;
  if (b < a) return 0;
  Integer wa = a >> 5, wb = b >> 5;
  if (wb >= FNombreMots) {
    wb = FNombreMots - 1;
    b = (wb << 5) + 31;
  }
  if (wa > wb) return 0;
  if (wa == wb) return std::popcount(FMots[wa] & ~Bas(a & 31) & Bas((b & 31) + 1));
  // Whole words between come from the prefix counts.
  PrefixesJusqua(wb);
  Integer total = prefixes_[wb] - prefixes_[wa];
  total -= std::popcount(FMots[wa] & Bas(a & 31));
  total += std::popcount(FMots[wb] & Bas((b & 31) + 1));
  return total;
}
