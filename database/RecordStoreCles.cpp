// The record store's key codes and index search: the codes an index keeps
// of its keys (fixed-width codes, prefix codes of texts and reals), and the
// search of a key's position in an index through them (RecordStore_p.h,
// invariant 3).
#include <algorithm>
#include <array>
#include <bit>

#include "database/ComparaisonsCles.h"
#include "database/RecordStore_p.h"
#include "platform/Collation.h"

using namespace xi;

namespace xi {

namespace {

// The code of each routine whose order is the unsigned order of some bytes
// of the field (ComparateursCles.h: memcmp order, one byte, 32-bit values).
std::pair<CodageCleXi, Cardinal> CodageDe(const TypeCleXi& cle) {
  const TypeComparateurCle r = cle.Routine;
  if (!r) return {CodageCleXi::Aucun, 0};
  if (r == ComparerOctets || r == ComparerOctetsInverse || r == ComparerOctetsDecroissant) {
    const Cardinal n = cle.Argument > 0 ? Cardinal(cle.Argument) : 0;
    if (n > 16) return {CodageCleXi::SansCode, 0};
    return {r == ComparerOctets ? CodageCleXi::Octets : CodageCleXi::OctetsInverses, n};
  }
  if (r == ComparerOctet) return {CodageCleXi::Octets, 1};
  if (r == ComparerOctetInverse || r == ComparerOctetDecroissant) return {CodageCleXi::OctetsInverses, 1};
  if (r == ComparerCardinaux || r == ComparerCardinal) return {CodageCleXi::Cardinal, 4};
  if (r == ComparerCardinauxInverse || r == ComparerCardinalDecroissant) return {CodageCleXi::CardinalInverse, 4};
  if (r == ComparerEntiers || r == ComparerEntier) return {CodageCleXi::Entier, 4};
  return {CodageCleXi::SansCode, 0};
}

}  // namespace

void DeterminerCodage(TypeIndexXi& ix) {
  Cardinal largeur = 0;
  bool codable = true;
  const bool textes = CollateStringCIPlainPrefixes();
  for (TypeCleXi& cle : ix.Cles) {
    const auto [codage, n] = CodageDe(cle);
    cle.Codage = codage;
    cle.Largeur = n;
    cle.Texte = textes && (cle.Routine == ComparerChaineCourte || cle.Routine == ComparerChainesCourtes);
    cle.Reel = (cle.Routine == ComparerReels || cle.Routine == ComparerDoubles) && cle.Argument == 8;
    if (codage == CodageCleXi::SansCode) codable = false;
    largeur += n;
  }
  ix.Codable = codable && largeur <= 16;
  // A prefix code for a key with a string after parts that have codes or
  // real numbers.
  ix.Prefixe = false;
  if (!ix.Codable) {
    for (const TypeCleXi& cle : ix.Cles) {
      if (cle.Texte) ix.Prefixe = true;
      if (cle.Texte || (cle.Codage == CodageCleXi::SansCode && !cle.Reel)) break;
    }
  }
  ix.Entrees.OterCodes();
  // Entries with codes move nine times the bytes of numbers alone at each
  // insertion or removal: their blocks are a quarter of the size.
  ix.Entrees.Dimensionner(ix.Codable || ix.Prefixe ? EntreesParBlocIndex / 4 : EntreesParBlocIndex);
}

// Each part's bytes in turn, the rest zero: comparing two codes compares
// the parts in order, each by its routine's order. The bytes are shifted
// into one 128-bit value from its low end (no byte buffer, no call), then
// moved up to the high end.
CleCodeeXi CoderCle(const TypeIndexXi& ix, const Byte* fiche) {
  return ix.Codable ? CoderParties(ix, fiche, 0, ix.Cles.size()) : CoderPrefixe(ix, fiche);
}

namespace {

// A-Z folded to a-z, every other byte as it is (the case the collation of
// short strings ignores, as far as a byte tells it).
constexpr std::array<Byte, 256> kPlis = [] {
  std::array<Byte, 256> t{};
  for (int c = 0; c < 256; ++c) t[c] = Byte(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return t;
}();

// The bytes of a 32-bit number past its leading zero bytes (0 for zero).
unsigned OctetsSignificatifs(std::uint32_t v) { return v == 0 ? 0 : unsigned(39 - std::countl_zero(v)) / 8; }

}  // namespace

CleCodeeXi CoderPrefixe(const TypeIndexXi& ix, const Byte* fiche, MasquesPrefixe* masques) {
  constexpr std::size_t kPlaces = kPlacesPrefixe;  // the state byte after them
  // A part with a code is written whole, then cut to the room.
  Byte octets[kPlaces + 16 + 1];
  std::size_t p = 0;
  MasquesPrefixe m;
  bool entier = true;
  static const bool* const suites = CollateStringCIContinuations();
  for (const TypeCleXi& cle : ix.Cles) {
    const Byte* champ = fiche + cle.Decalage;
    if (cle.Texte) {
      std::size_t n = champ[0];
      if (cle.Argument >= 1) n = std::min(n, std::size_t(cle.Argument - 1));
      const std::size_t bout = std::min(n, kPlaces - p);
      std::size_t i = 0;
      for (; i < bout; ++i) {
        const Byte c = kPlis[champ[1 + i]];
        if (c == 0 || (kOctetsRegles[c] && i + 1 < n && suites[champ[2 + i]])) break;
        octets[p + i] = c;
      }
      p += i;
      if (i < n || p == kPlaces) {
        entier = false;
        break;
      }
      octets[p++] = 0;
      continue;
    }
    // A real number whole or not at all: its bytes in an order of their
    // own, read back as the number where two codes first differ in them.
    if (cle.Reel) {
      if (p + 8 > kPlaces) {
        entier = false;
        break;
      }
      std::uint64_t v;
      std::memcpy(&v, champ, 8);
      v = __builtin_bswap64(v);
      std::memcpy(octets + p, &v, 8);
      m.Reels |= 0xFFu << p;
      m.DebutsReels |= 1u << p;
      p += 8;
      continue;
    }
    // The part's bytes as CoderParties writes them, big end first; a 32-bit
    // number as its significant bytes after a byte that orders their count
    // (and for a signed one, its sign): a zero takes one byte.
    Byte* vers = octets + p;
    std::size_t ecrits = cle.Largeur;
    switch (cle.Codage) {
      case CodageCleXi::Aucun:
        continue;
      case CodageCleXi::SansCode:
        entier = false;
        break;
      case CodageCleXi::Octets:
        std::memcpy(vers, champ, cle.Largeur);
        break;
      case CodageCleXi::OctetsInverses:
        for (Cardinal k = 0; k < cle.Largeur; ++k) vers[k] = Byte(~champ[k]);
        break;
      case CodageCleXi::Cardinal:
      case CodageCleXi::CardinalInverse:
      case CodageCleXi::Entier: {
        std::uint32_t v;
        std::memcpy(&v, champ, 4);
        if (cle.Codage == CodageCleXi::CardinalInverse) v = ~v;
        Byte entete;
        if (cle.Codage != CodageCleXi::Entier) {
          entete = Byte(OctetsSignificatifs(v));
        } else if (std::int32_t(v) >= 0) {
          entete = Byte(0x80 | OctetsSignificatifs(v));
        } else {
          entete = Byte(0x7F - OctetsSignificatifs(~v));
        }
        const unsigned n = cle.Codage != CodageCleXi::Entier ? entete : entete >= 0x80 ? entete - 0x80 : 0x7F - entete;
        vers[0] = entete;
        for (unsigned k = 0; k < n; ++k) vers[1 + k] = Byte(v >> (8 * (n - 1 - k)));
        ecrits = 1 + n;
        break;
      }
    }
    if (!entier) break;
    const std::size_t largeur = std::min<std::size_t>(ecrits, kPlaces - p);
    m.Exactes |= std::uint32_t(((std::uint64_t(1) << largeur) - 1) << p);
    p += largeur;
    if (largeur < ecrits) {
      entier = false;
      break;
    }
  }
  std::memset(octets + p, entier ? 0 : 0xFF, kPlaces + 1 - p);
  if (masques) *masques = m;
  std::uint64_t mots[4];
  std::memcpy(mots, octets, 32);
  return CleCodeeXi{__builtin_bswap64(mots[0]), __builtin_bswap64(mots[1]), __builtin_bswap64(mots[2]),
                    __builtin_bswap64(mots[3])};
}

Integer ComparerReelsPrefixes(const CleCodeeXi& a, const CleCodeeXi& b, unsigned place, std::uint32_t debuts) {
  const unsigned debut = unsigned(31 - std::countl_zero(debuts & std::uint32_t((std::uint64_t(2) << place) - 1)));
  auto octet = [](const CleCodeeXi& c, unsigned i) {
    const std::uint64_t mot = i < 8 ? c.Haut : i < 16 ? c.Bas : i < 24 ? c.Suite : c.Fin;
    return Byte(mot >> (56 - 8 * (i % 8)));
  };
  auto reel = [&](const CleCodeeXi& c) {
    Byte v[8];  // written big end first
    for (unsigned k = 0; k < 8; ++k) v[7 - k] = octet(c, debut + k);
    double d;
    std::memcpy(&d, v, 8);
    return d;
  };
  const double x = reel(a), y = reel(b);
  const Integer r = ComparerReels(&x, &y, 8);
  return r == 0 ? PrefixesIndecis : (r < 0 ? -1 : 1);
}

CleCherchee::CleCherchee(const TypeEnteteXi* e, TypeIndexXi& ix, const Byte* cle) : Cle(cle), Codes(CodesPrets(e, ix)) {
  if (Codes) Code = ix.Codable ? CoderCle(ix, cle) : CoderPrefixe(ix, cle, &Masques);
}

CleCodeeXi CoderParties(const TypeIndexXi& ix, const Byte* fiche, std::size_t premiere, std::size_t fin) {
  unsigned __int128 code = 0;
  Cardinal largeur = 0;
  for (std::size_t k = premiere; k < fin; ++k) {
    const TypeCleXi& cle = ix.Cles[k];
    const Byte* champ = fiche + cle.Decalage;
    switch (cle.Codage) {
      case CodageCleXi::Octets:
        for (Cardinal k = 0; k < cle.Largeur; ++k) code = (code << 8) | champ[k];
        break;
      case CodageCleXi::OctetsInverses:
        for (Cardinal k = 0; k < cle.Largeur; ++k) code = (code << 8) | Byte(~champ[k]);
        break;
      case CodageCleXi::Cardinal:
      case CodageCleXi::CardinalInverse:
      case CodageCleXi::Entier: {
        std::uint32_t v;
        std::memcpy(&v, champ, 4);
        if (cle.Codage == CodageCleXi::CardinalInverse) v = ~v;
        if (cle.Codage == CodageCleXi::Entier) v ^= 0x80000000u;
        code = (code << 32) | v;
        break;
      }
      default:
        break;
    }
    largeur += cle.Largeur;
  }
  if (largeur == 0) return {};
  code <<= 8 * (16 - largeur);
  return CleCodeeXi{std::uint64_t(code >> 64), std::uint64_t(code)};
}

Cardinal ChercherDansIndex(TypeEnteteXi* e, Integer index, const Byte* cle, Cardinal numero, bool exact) {
  TypeIndexXi& ix = e->Index[index];
  // 1. The cached position of the record itself (before any code is made).
  if (exact)
    if (const Cardinal p = PositionRetenue(e, ix, numero)) return p;
  return ChercherDansIndex(e, index, CleCherchee(e, ix, cle), numero, exact);
}

Cardinal ChercherDansIndex(TypeEnteteXi* e, Integer index, const CleCherchee& cle, Cardinal numero, bool exact) {
  TypeIndexXi& ix = e->Index[index];
  const TEntreesIndexXi& entrees = ix.Entrees;
  const Cardinal n = e->NombreFiches;
  // 1. The cached position of the record itself.
  if (exact)
    if (const Cardinal p = PositionRetenue(e, ix, numero)) return p;
  // 2. Index 0 is ordered by number alone. A search for number 0 (a lower
  // bound on the key alone) answers the first position.
  if (index == 0) {
    const Cardinal pos =
        Cardinal(entrees.PremierNonAvant([numero](Cardinal m, const CleCodeeXi*) { return m < numero; })) + 1;
    ix.DernierePosition = pos;
    return pos;
  }
  // The index's codes, when it has them, answer the comparisons below as
  // the rows would: all of them (Codable), or those their prefixes settle.
  const bool codes = cle.Codes;
  auto comparer = [&](Cardinal m, const CleCodeeXi* c) { return cle.Comparer(e, ix, m, c); };
  // 3. Records read from a file or created one after another mostly come
  // after every record of an index (addresses, identifiers, empty texts
  // ordered by number): a key past the last entry is placed there at once,
  // where the search below would have ended.
  if (!exact && n > 0) {
    const Cardinal m = entrees.Dernier();
    const Integer r = comparer(m, codes ? &entrees.CodeDernier() : nullptr);
    if (r < 0 || (r == 0 && m < numero)) {
      if (r == 0) ix.DernierePosition = n + 1;
      return n + 1;
    }
  }
  // 4. The first entry whose (key, number) is not below (cle, numero); the
  // record itself when it is looked for and met.
  bool egal = false;
  const std::size_t rang = entrees.PremierNonAvant([&](Cardinal m, const CleCodeeXi* c) {
    if (exact && m == numero) {
      egal = true;
      return false;
    }
    const Integer r = comparer(m, c);
    egal = r == 0;
    return r < 0 || (r == 0 && m < numero);
  });
  const Cardinal haut = Cardinal(rang) + 1;
  // 5. A search that ended on an equal key remembers its answer.
  if (egal) ix.DernierePosition = haut;
  return haut;
}

}  // namespace xi
