// The record store: creation, declaration, reading and writing. Walks,
// cursors and the inspection routines are in RecordStoreWalks.cpp.
#include "database/RecordStore.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <new>

#include "containers/Memoire.h"
#include "database/ComparaisonsCles.h"
#include "database/RecordStoreGenerations.h"
#include "database/RecordStoreLectures.h"
#include "database/RecordStore_p.h"
#include "platform/Collation.h"

thread_local Integer XiStatut = 0;
thread_local Cardinal XiIndexEnDoublon = 0;

using namespace xi;

namespace xi {

std::uint64_t NouvelleGeneration() {
  static std::atomic<std::uint64_t> compteur{0};
  return compteur.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::atomic<std::uint64_t> generationCommune{0};

void NoterGenerationCommune(const TypeEnteteXi* e) {
  if (!e->APart) generationCommune.store(e->Generation, std::memory_order_relaxed);
}

bool NumeroValide(const TypeEnteteXi* e, Cardinal numero) {
  if (numero == 0 || numero > e->NombreFiches + NombreLibres(e)) return false;
  Cardinal position;
  return !TableIndChercher(numero, e->NumerosLibres, position);
}

Integer ComparerFiches(const TypeIndexXi& index, const Byte* a, const Byte* b) {
  for (const TypeCleXi& cle : index.Cles) {
    if (!cle.Routine) continue;
    const Integer r = cle.Routine(a + cle.Decalage, b + cle.Decalage, cle.Argument);
    // A routine that answers a difference rather than -1/0/1 still orders
    // by its sign.
    if (r != 0) return r > 0 ? 1 : -1;
  }
  return 0;
}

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

bool LireFiche(TypeEnteteXi* e, Cardinal numero) {
  if (NumeroValide(e, numero)) {
    Byte* ligne = Ligne(e, numero);
    e->NumeroCourant = numero;
    e->FicheCourante = ligne;
    if (e->IndexCourant == -1 || ComparerFiches(e->Index[e->IndexCourant], e->Tampon, ligne) == 0)
      XiStatut = XiStatutLu;
    else
      XiStatut = XiStatutCleDifferente;
    std::memcpy(e->Tampon, ligne, e->TailleFiche);
    return true;
  }
  e->NumeroCourant = 0;
  e->FicheCourante = nullptr;
  XiStatut = XiStatutRien;
  std::memset(e->Tampon, 0, e->TailleFiche);
  return false;
}

namespace {

// How an index's entries are compared while sorted: in stages, each of the
// key's parts in turn, a stage deciding what its parts' routines would and
// the next one comparing when it finds them equal. A stage is a run of parts
// that have a code (CoderParties, at most 16 bytes), compared by their code,
// or a short string compared by the collation (ComparerChaineCourte, whose
// order on blanks, digits and letters is their folded bytes' order),
// compared by the strings' prefixes where they settle it and by the routine
// where they do not. The parts past the stages are compared by their
// routines.
constexpr std::size_t kEtapes = 4;

struct EtapeTri {
  std::size_t Premiere = 0, Fin = 0;  // the stage's parts
  bool Texte = false;
};

struct TriIndex {
  EtapeTri Etapes[kEtapes];
  std::size_t Nombre = 0;  // stages
  std::size_t Suite = 0;   // the first part past them
};

TriIndex TriDe(const TypeIndexXi& ix) {
  TriIndex t;
  const bool prefixes = CollateStringCIPlainPrefixes();
  std::size_t k = 0;
  while (k < ix.Cles.size() && t.Nombre < kEtapes) {
    EtapeTri& etape = t.Etapes[t.Nombre];
    etape.Premiere = k;
    const TypeCleXi& cle = ix.Cles[k];
    if (prefixes && (cle.Routine == ComparerChaineCourte || cle.Routine == ComparerChainesCourtes)) {
      etape.Texte = true;
      ++k;
    } else {
      Cardinal largeur = 0;
      for (; k < ix.Cles.size(); ++k) {
        const TypeCleXi& c = ix.Cles[k];
        if (c.Codage == CodageCleXi::SansCode || largeur + c.Largeur > 16) break;
        largeur += c.Largeur;
      }
      if (k == etape.Premiere) break;  // a part with neither a code nor a prefix
    }
    etape.Fin = k;
    ++t.Nombre;
  }
  t.Suite = k;
  return t;
}

// A record's value at a stage: the code of the stage's parts (high word
// first), or its string's first 16 bytes with A-Z folded (big end first in
// two words, zeros past its end). Sixteen rather than eight: names such as
// "Groupes 107" or "Niveau 15" share their first eight bytes.
struct ValeurTri {
  std::uint64_t Mots[2] = {0, 0};
  // Bytes of the string, and how many of its first places a difference of
  // the prefixes settles (the byte there and the next one blanks, digits or
  // letters, or the string ending after the first).
  Byte Longueur = 0, Tranche = 0;
};

// A record of an index being sorted, with its row found once and its value
// at each stage.
struct EntreeTri {
  const Byte* Ligne;
  Cardinal Numero;
  ValeurTri Valeurs[kEtapes]{};
};

// (key, number) order of two records of an index.
bool Precede(const TypeIndexXi& ix, const EntreeTri& a, const EntreeTri& b) {
  const Integer r = ComparerFiches(ix, a.Ligne, b.Ligne);
  return r < 0 || (r == 0 && a.Numero < b.Numero);
}

bool Precede(const TypeEnteteXi* e, const TypeIndexXi& ix, Cardinal a, Cardinal b) {
  return Precede(ix, EntreeTri{Ligne(e, a), a}, EntreeTri{Ligne(e, b), b});
}

constexpr std::size_t kPrefixe = 16;  // bytes of a string's prefix

// Each byte folded (A-Z to a-z) when it is a blank, a digit or a letter
// A-Z, zero for any other: one look-up per byte of a prefix.
constexpr std::array<Byte, 256> kSimples = [] {
  std::array<Byte, 256> t{};
  t[' '] = ' ';
  for (int c = '0'; c <= '9'; ++c) t[c] = Byte(c);
  for (int c = 'a'; c <= 'z'; ++c) t[c] = t[c - 32] = Byte(c);
  return t;
}();

void Prefixer(const TypeCleXi& texte, const Byte* ligne, ValeurTri& valeur) {
  const Byte* champ = ligne + texte.Decalage;
  std::size_t n = champ[0];
  if (texte.Argument >= 1) n = std::min(n, std::size_t(texte.Argument - 1));
  // The plain bytes that start the string, one past the prefix at most
  // (the settled places are the same for any more).
  const std::size_t bout = std::min(n, kPrefixe);
  std::size_t simples = 0;
  std::uint64_t mots[2] = {0, 0};
  for (; simples < bout; ++simples) {
    const Byte c = kSimples[champ[1 + simples]];
    if (c == 0) break;
    mots[simples / 8] = (mots[simples / 8] << 8) | c;
  }
  if (simples == kPrefixe && n > kPrefixe && kSimples[champ[1 + kPrefixe]] != 0) ++simples;
  // Big end first, zeros past the plain bytes.
  auto aligner = [](std::uint64_t mot, std::size_t octets) { return octets == 0 ? 0 : mot << (8 * (8 - octets)); };
  valeur.Mots[0] = aligner(mots[0], std::min<std::size_t>(simples, 8));
  valeur.Mots[1] = aligner(mots[1], simples > 8 ? std::min<std::size_t>(simples - 8, 8) : 0);
  // The bytes past the plain ones stay out of the prefix: two prefixes
  // differ only where both strings are plain or one has ended.
  valeur.Longueur = Byte(n);
  valeur.Tranche = Byte(std::min<std::size_t>(simples == n ? n : (simples > 0 ? simples - 1 : 0), kPrefixe));
}

void Valoriser(const TypeIndexXi& ix, const TriIndex& t, EntreeTri& entree) {
  for (std::size_t s = 0; s < t.Nombre; ++s) {
    const EtapeTri& etape = t.Etapes[s];
    ValeurTri& valeur = entree.Valeurs[s];
    if (etape.Texte) {
      Prefixer(ix.Cles[etape.Premiere], entree.Ligne, valeur);
    } else {
      const CleCodeeXi code = CoderParties(ix, entree.Ligne, etape.Premiere, etape.Fin);
      valeur.Mots[0] = code.Haut;
      valeur.Mots[1] = code.Bas;
    }
  }
}

// Precede through the stages: equal codes are equal parts, different ones
// order them as their routines do; a difference of the prefixes in the
// settled places of both strings (or past the end of one) orders them as
// the collation does; two strings of at most 16 blanks, digits and letters
// with the same prefix are the same but for case, which the collation
// ignores; any other pair of strings is compared by the routine.
bool PrecedeTri(const TypeIndexXi& ix, const TriIndex& t, const EntreeTri& a, const EntreeTri& b) {
  for (std::size_t s = 0; s < t.Nombre; ++s) {
    const ValeurTri& x = a.Valeurs[s];
    const ValeurTri& y = b.Valeurs[s];
    if (!t.Etapes[s].Texte) {
      if (x.Mots[0] != y.Mots[0]) return x.Mots[0] < y.Mots[0];
      if (x.Mots[1] != y.Mots[1]) return x.Mots[1] < y.Mots[1];
      continue;
    }
    // The word of the first difference.
    const std::size_t mot = x.Mots[0] != y.Mots[0] ? 0 : 1;
    if (const std::uint64_t difference = x.Mots[mot] ^ y.Mots[mot]) {
      const std::size_t place = 8 * mot + std::size_t(std::countl_zero(difference)) / 8;
      if ((place < x.Tranche || place >= x.Longueur) && (place < y.Tranche || place >= y.Longueur))
        return x.Mots[mot] < y.Mots[mot];
    } else if (x.Tranche == x.Longueur && y.Tranche == y.Longueur && x.Longueur <= kPrefixe &&
               y.Longueur <= kPrefixe) {
      continue;
    }
    const TypeCleXi& cle = ix.Cles[t.Etapes[s].Premiere];
    if (const Integer r = cle.Routine(a.Ligne + cle.Decalage, b.Ligne + cle.Decalage, cle.Argument)) return r < 0;
  }
  for (std::size_t k = t.Suite; k < ix.Cles.size(); ++k) {
    const TypeCleXi& cle = ix.Cles[k];
    if (!cle.Routine) continue;
    // A routine that answers a difference rather than -1/0/1 still orders
    // by its sign.
    if (const Integer r = cle.Routine(a.Ligne + cle.Decalage, b.Ligne + cle.Decalage, cle.Argument)) return r < 0;
  }
  return a.Numero < b.Numero;
}

// A merge sort written out: the key routines need not give a strict weak
// order (ComparerReels has a tolerance), which the library sorts require;
// this one stays within its ranges whatever the answers. Numbers already in
// order (addresses, identifiers, empty texts) cost one comparison each. The
// entries stay in place: their addresses are merged.
template <class Avant>
void TrierNumeros(const TypeIndexXi& ix, const std::vector<EntreeTri>& entrees, Cardinal* debut, Avant precede) {
  const std::size_t n = entrees.size();
  std::size_t k = 1;
  while (k < n && precede(ix, entrees[k - 1], entrees[k])) ++k;
  if (k >= n) return;
  std::vector<const EntreeTri*> adresses(2 * n);
  const EntreeTri** de = adresses.data();
  const EntreeTri** vers = de + n;
  for (std::size_t q = 0; q < n; ++q) de[q] = &entrees[q];
  for (std::size_t largeur = 1; largeur < n; largeur *= 2) {
    for (std::size_t g = 0; g < n; g += 2 * largeur) {
      const std::size_t m = std::min(g + largeur, n), fin = std::min(g + 2 * largeur, n);
      std::size_t i = g, j = m, q = g;
      while (i < m && j < fin) vers[q++] = precede(ix, *de[j], *de[i]) ? de[j++] : de[i++];
      while (i < m) vers[q++] = de[i++];
      while (j < fin) vers[q++] = de[j++];
    }
    std::swap(de, vers);
  }
  for (std::size_t q = 0; q < n; ++q) debut[q] = de[q]->Numero;
}

// The stages' values made once per record.
void TrierNumeros(const TypeEnteteXi* e, const TypeIndexXi& ix, Cardinal* debut, std::size_t n) {
  std::vector<EntreeTri> entrees;
  entrees.reserve(n);
  for (std::size_t k = 0; k < n; ++k) entrees.push_back({Ligne(e, debut[k]), debut[k]});
  if (const TriIndex t = TriDe(ix); t.Nombre > 0) {
    for (EntreeTri& entree : entrees) Valoriser(ix, t, entree);
    TrierNumeros(ix, entrees, debut, [&t](const TypeIndexXi& i, const EntreeTri& a, const EntreeTri& b) {
      return PrecedeTri(i, t, a, b);
    });
  } else {
    TrierNumeros(ix, entrees, debut, [](const TypeIndexXi& i, const EntreeTri& a, const EntreeTri& b) {
      return Precede(i, a, b);
    });
  }
}

// An index with codes: every entry's code made once, the waiting ones
// sorted on them (TrierEntreesCodees) and merged with the ordered ones; the
// index keeps the codes (its next search would make them). The work spaces
// stay from one index to the next (a base's reading orders some tens of
// them).
void RattraperAvecCodes(const TypeEnteteXi* e, TypeIndexXi& ix, std::size_t attente) {
  thread_local std::vector<EntreeCodeeXi> v;
  thread_local std::vector<EntreeCodeeXi> tampon;
  v.clear();
  v.reserve(ix.Entrees.Taille());
  ix.Entrees.PourChaqueNumero([&](Cardinal numero) { v.push_back({CoderCle(ix, Ligne(e, numero)), numero}); });
  const auto milieu = v.end() - std::ptrdiff_t(attente);
  // Records read from a file or added after every other one are in order.
  if (!std::is_sorted(milieu, v.end())) TrierEntreesCodees(&*milieu, attente, tampon);
  if (milieu != v.begin() && milieu != v.end() && *milieu < *(milieu - 1)) std::inplace_merge(v.begin(), milieu, v.end());
  ix.Entrees.RemplacerAvecCodes(v.size(), [](std::size_t k) { return std::pair{v[k].Numero, v[k].Code}; });
  if (v.capacity() > (std::size_t(1) << 20)) v = {};
  if (tampon.capacity() > (std::size_t(1) << 20)) tampon = {};
}

}  // namespace

// The numbers a batch added go at the end of every non-unique index at
// once, as XiAjouter would have put them one by one.
void VerserAjoutsEnLot(TypeEnteteXi* e) {
  if (e->AjoutsEnLot.empty()) return;
  for (Cardinal index = 1; index < e->NombreIndex; ++index) {
    TypeIndexXi& ix = e->Index[index];
    if (ix.Unique) continue;
    ix.Entrees.AjouterALaFin(e->AjoutsEnLot.data(), e->AjoutsEnLot.size());
    ix.EnAttente += Cardinal(e->AjoutsEnLot.size());
  }
  e->AjoutsEnLot.clear();
}

namespace {

// The waiting numbers of one index are sorted, then merged into the ordered
// ones: a few by inserting each at its place, many by one walk through both.
void OrdonnerIndex(const TypeEnteteXi* e, TypeIndexXi& ix) {
  TEntreesIndexXi& entrees = ix.Entrees;
  const std::size_t attente = std::min<std::size_t>(ix.EnAttente, entrees.Taille());
  const std::size_t tries = entrees.Taille() - attente;
  ix.EnAttente = 0;
  ix.DernierePosition = 0;
  if (ix.Codable) {
    RattraperAvecCodes(e, ix, attente);
    return;
  }
  entrees.OterCodes();
  std::vector<Cardinal> w = entrees.RetirerALaFin(attente);
  TrierNumeros(e, ix, w.data(), w.size());
  std::size_t log2 = 1;
  while ((std::size_t(1) << log2) < tries) ++log2;
  if (attente * log2 < tries) {
    for (Cardinal numero : w) {
      const EntreeTri cible{Ligne(e, numero), numero};
      const std::size_t place = entrees.PremierNonAvant(
          [&](Cardinal m, const CleCodeeXi*) { return Precede(ix, EntreeTri{Ligne(e, m), m}, cible); });
      entrees.Inserer(place, numero);
    }
  } else {
    const std::vector<Cardinal> v = entrees.Numeros();
    std::vector<Cardinal> fusion;
    fusion.reserve(v.size() + w.size());
    std::size_t i = 0, j = 0;
    while (i < v.size() && j < w.size()) fusion.push_back(Precede(e, ix, w[j], v[i]) ? w[j++] : v[i++]);
    fusion.insert(fusion.end(), v.begin() + std::ptrdiff_t(i), v.end());
    fusion.insert(fusion.end(), w.begin() + std::ptrdiff_t(j), w.end());
    entrees.Remplacer(fusion);
  }
}

}  // namespace

void Rattraper(TypeEnteteXi* e) {
  e->EnRetard = false;
  VerserAjoutsEnLot(e);
  for (Cardinal index = 1; index < e->NombreIndex; ++index)
    if (e->Index[index].EnAttente != 0) OrdonnerIndex(e, e->Index[index]);
}

void RattraperIndex(TypeEnteteXi* e, Integer index) {
  VerserAjoutsEnLot(e);
  if (index >= 1 && Cardinal(index) < e->NombreIndex && e->Index[index].EnAttente != 0)
    OrdonnerIndex(e, e->Index[index]);
  e->EnRetard = std::any_of(e->Index.begin(), e->Index.end(), [](const TypeIndexXi& ix) { return ix.EnAttente != 0; });
}

}  // namespace xi

namespace {

void Detruire(TypeEnteteXi* e) {
  for (TypeBlocXi& b : e->Blocs) MemoireLiberer(b.Fiches);
  TableIndLiberer(e->NumerosLibres);
  delete e->Pile;
  void* bloc = e;
  e->~TypeEnteteXi();
  MemoireLiberer(bloc);
}

TypeEnteteXi* Allouer(Cardinal tailleFiche) {
  void* bloc = MemoireAllouer(kTailleEnteteXi + tailleFiche);
  auto* e = new (bloc) TypeEnteteXi;
  e->Tampon = static_cast<Byte*>(bloc) + kTailleEnteteXi;
  return e;
}

// Fills an index with every live number (number order), then sorts it on its
// key (TrierNumeros: no library sort, see there).
void ReconstruireIndex(TypeEnteteXi* e, Integer index) {
  TypeIndexXi& ix = e->Index[index];
  std::vector<Cardinal> numeros = e->Index[0].Entrees.Numeros();
  ix.DernierePosition = 0;
  ix.EnAttente = 0;
  if (index != 0) TrierNumeros(e, ix, numeros.data(), numeros.size());
  ix.Entrees.Remplacer(numeros);
}

// Whether two records' strings or real numbers of an index with a prefix
// code differ (its other parts with a code are the same bytes when they
// compare equal; real numbers within the routine's margin compare equal).
bool TextesDifferents(const TypeIndexXi& ix, const Byte* a, const Byte* b) {
  for (const TypeCleXi& cle : ix.Cles) {
    const Byte* x = a + cle.Decalage;
    const Byte* y = b + cle.Decalage;
    if (cle.Reel && std::memcmp(x, y, 8) != 0) return true;
    if (!cle.Texte) continue;
    std::size_t n = std::max(x[0], y[0]);
    if (cle.Argument >= 1) n = std::min(n, std::size_t(cle.Argument - 1));
    if (std::memcmp(x, y, 1 + n) != 0) return true;
  }
  return false;
}

// Duplicate test of a modify: the first unique index holding the buffer's
// key under another number than the current one. An index whose key the
// modify leaves as it is cannot gain a duplicate.
bool Doublon(TypeEnteteXi* e) {
  XiIndexEnDoublon = 0;
  const Byte* ligne = Ligne(e, e->NumeroCourant);
  for (Cardinal i = 1; i < e->NombreIndex; ++i) {
    TypeIndexXi& ix = e->Index[i];
    if (!ix.Unique || ComparerFiches(ix, ligne, e->Tampon) == 0) continue;
    const CleCherchee cle(e, ix, e->Tampon);
    const Cardinal pos = ChercherDansIndex(e, Integer(i), cle, 0, false);
    if (pos > e->NombreFiches) continue;
    const Cardinal m = ix.Entrees.Numero(pos - 1);
    if (m != e->NumeroCourant && cle.ComparerRang(e, ix, pos - 1) == 0) {
      XiIndexEnDoublon = i;
      return true;
    }
  }
  return false;
}

void AjouterBloc(TypeEnteteXi* e) {
  TypeBlocXi b;
  b.Fiches = static_cast<Byte*>(MemoireAllouer(e->TailleBloc));
  e->Blocs.push_back(b);
  e->FichesAllouees += e->FichesParBloc;
}

// The position of `numero` in an index, found by the search and confirmed; a
// linear scan when the search does not land on it (an index misordered by a
// compare routine whose tolerance is not transitive).
Cardinal PositionExacte(TypeEnteteXi* e, Integer index, const Byte* cle, Cardinal numero) {
  const TEntreesIndexXi& entrees = e->Index[index].Entrees;
  const Cardinal pos = ChercherDansIndex(e, index, cle, numero, true);
  if (pos >= 1 && pos <= entrees.Taille() && entrees.Numero(pos - 1) == numero) return pos;
  const std::size_t rang = entrees.RangParParcours(numero);
  return rang == entrees.Taille() ? 0 : Cardinal(rang) + 1;
}

}  // namespace

// ---------------------------------------------------------------------------
// Creation and declaration

void XiCreer(void*& table, Integer capacite, Integer tailleFiche, Integer nombreIndex) {
  table = nullptr;
  if (tailleFiche <= 0 || Cardinal(tailleFiche) > XiTailleBlocMax || capacite < -1 || nombreIndex < 0) {
    XiStatut = XiStatutDeclarationInvalide;
    return;
  }
  const Cardinal taille = (Cardinal(tailleFiche) + 1) & ~Cardinal(1);
  TypeEnteteXi* e = Allouer(taille);
  e->TailleFiche = taille;
  UInt64 voulues;
  if (capacite == 0 || capacite == -1) {
    e->Capacite = -1;
    voulues = XiFichesParBlocSansLimite;
  } else {
    e->Capacite = capacite;
    voulues = Cardinal(capacite);
  }
  e->TailleBloc = Cardinal(std::min<UInt64>(voulues * taille, XiTailleBlocMax));
  NoterFichesParBloc(e, e->TailleBloc / taille);
  e->NombreIndex = Cardinal(nombreIndex) + 1;
  e->Index.resize(e->NombreIndex);
  e->Pile = new TPile();
  Ecrit(e);
  table = e->Tampon;
  XiStatut = XiStatutRien;
}

void XiDeclarerIndex(void* table, Integer index, Integer nombreCles, bool unique) {
  TypeEnteteXi* e = Entete(table);
  if (!e) return;
  if (index < 1 || Cardinal(index) >= e->NombreIndex || nombreCles < 0) {
    XiStatut = XiStatutDeclarationInvalide;
    return;
  }
  TypeIndexXi& ix = e->Index[index];
  ix.Cles.assign(Cardinal(nombreCles), TypeCleXi{});
  ix.Unique = unique;
  DeterminerCodage(ix);
  ReconstruireIndex(e, index);
  if (e->IndexCourant == index) e->IndexCourant = -1;
}

void XiDeclarerCle(void* table, Integer index, Integer partie, const void* champ, Integer extra,
                   TypeComparateurCle routine) {
  TypeEnteteXi* e = Entete(table);
  if (!e) return;
  const Byte* p = static_cast<const Byte*>(champ);
  if (index < 1 || Cardinal(index) >= e->NombreIndex || partie < 1 ||
      Cardinal(partie) > e->Index[index].Cles.size() || p < e->Tampon || p >= e->Tampon + e->TailleFiche) {
    XiStatut = XiStatutDeclarationInvalide;
    return;
  }
  TypeCleXi& cle = e->Index[index].Cles[partie - 1];
  cle.Routine = routine;
  cle.Decalage = Cardinal(p - e->Tampon);
  cle.Argument = extra;
  DeterminerCodage(e->Index[index]);
  if (e->NombreFiches > 0) {
    ReconstruireIndex(e, index);
    if (e->IndexCourant == index) e->IndexCourant = -1;
  }
}

void XiLiberer(void* table) {
  if (TypeEnteteXi* e = EnteteBrut(table)) {
    // A table gone changes what the other tables' readers find.
    if (!e->APart) generationCommune.store(NouvelleGeneration(), std::memory_order_relaxed);
    Detruire(e);
  }
}

void XiDupliquer(void* table, void*& copie) {
  copie = nullptr;
  TypeEnteteXi* s = Entete(table);
  if (!s) return;
  TypeEnteteXi* c = Allouer(s->TailleFiche);
  Byte* tampon = c->Tampon;
  c->TailleBloc = s->TailleBloc;
  c->Capacite = s->Capacite;
  c->NombreFiches = s->NombreFiches;
  c->NumeroCourant = s->NumeroCourant;
  c->TailleFiche = s->TailleFiche;
  NoterFichesParBloc(c, s->FichesParBloc);
  c->NombreIndex = s->NombreIndex;
  c->PositionCourante = s->PositionCourante;
  c->Index = s->Index;
  if (s->NumerosLibres.Elements) TableIndCopier(s->NumerosLibres, c->NumerosLibres);
  c->FichesAllouees = s->FichesAllouees;
  c->Blocs.reserve(s->Blocs.size());
  for (const TypeBlocXi& b : s->Blocs) {
    TypeBlocXi nb;
    nb.NombreFiches = b.NombreFiches;
    nb.Fiches = static_cast<Byte*>(MemoireAllouer(s->TailleBloc));
    std::memcpy(nb.Fiches, b.Fiches, s->TailleBloc);
    c->Blocs.push_back(nb);
  }
  c->Pile = new TPile();
  c->Pile->DeposerTous(s->Pile);
  c->Surveillees = s->Surveillees;
  Ecrit(c);
  std::memcpy(tampon, s->Tampon, s->TailleFiche);
  c->IndexCourant = -1;
  LireFiche(c, c->NumeroCourant);
  copie = tampon;
  XiStatut = XiStatutRien;
}

// ---------------------------------------------------------------------------
// Reading

bool XiLire(void* table, Cardinal numero) {
  TypeEnteteXi* e = EnteteBrut(table);
  if (!e) {
    XiStatut = XiStatutRien;
    return false;
  }
  e->IndexCourant = -1;
  return LireFiche(e, numero);
}

bool XiCopierFiche(void* table, Cardinal numero, void* tampon) {
  TypeEnteteXi* e = EnteteBrut(table);
  if (!e || !tampon) return false;
  if (!NumeroValide(e, numero)) {
    std::memset(tampon, 0, e->TailleFiche);
    return false;
  }
  std::memcpy(tampon, Ligne(e, numero), e->TailleFiche);
  return true;
}

Cardinal XiTrouver(void* table, Integer index, const void* cle) {
  TypeEnteteXi* e = EnteteIndex(table, index);
  if (!e || !cle || !IndexValide(e, index)) return 0;
  const Byte* octets = static_cast<const Byte*>(cle);
  TypeIndexXi& ix = e->Index[index];
  const CleCherchee cherchee(e, ix, octets);
  const Cardinal pos = ChercherDansIndex(e, index, cherchee, 0, false);
  if (pos == 0 || pos > e->NombreFiches) return 0;
  const Cardinal numero = ix.Entrees.Numero(pos - 1);
  Integer r = cherchee.ParCode(ix, cherchee.Codes ? &ix.Entrees.Code(pos - 1) : nullptr);
  if (r == PrefixesIndecis) r = ComparerFiches(ix, octets, Ligne(e, numero));
  return r == 0 ? numero : 0;
}

bool XiCopierChamp(void* table, Cardinal numero, const void* champ, Integer taille, void* vers) {
  TypeEnteteXi* e = EnteteBrut(table);
  if (!e || !champ || !vers || taille < 0) return false;
  const Byte* p = static_cast<const Byte*>(champ);
  if (p < e->Tampon || p > e->Tampon + e->TailleFiche) return false;
  const std::size_t decalage = std::size_t(p - e->Tampon);
  if (std::size_t(taille) > e->TailleFiche - decalage || !NumeroValide(e, numero)) return false;
  std::memcpy(vers, Ligne(e, numero) + decalage, std::size_t(taille));
  return true;
}

bool XiAllerA(void* table, Integer index, Cardinal position) {
  TypeEnteteXi* e = EnteteIndex(table, index);
  if (!e) {
    XiStatut = XiStatutRien;
    return false;
  }
  if (!IndexValide(e, index)) {
    e->NumeroCourant = 0;
    e->FicheCourante = nullptr;
    std::memset(e->Tampon, 0, e->TailleFiche);
    XiStatut = XiStatutRien;
    return false;
  }
  TypeIndexXi& ix = e->Index[index];
  e->IndexCourant = index;
  if (position == 0 || position > e->NombreFiches) {
    e->PositionCourante = 0;
    ix.DernierePosition = 0;
    return LireFiche(e, 0);
  }
  e->PositionCourante = position;
  ix.DernierePosition = position;
  return LireFiche(e, ix.Entrees.Numero(position - 1));
}

Cardinal XiChercher(void* table, Integer index) {
  TypeEnteteXi* e = EnteteIndex(table, index);
  if (!e || !IndexValide(e, index)) {
    XiAllerA(table, -1, 0);
    return 0;
  }
  const Cardinal pos = ChercherDansIndex(e, index, e->Tampon, 0, false);
  XiAllerA(table, index, pos);
  return pos;
}

bool XiPremier(void* table, Integer index) { return XiAllerA(table, index, 1); }

bool XiDernier(void* table, Integer index) { return XiAllerA(table, index, XiNombreFiches(table)); }

bool XiSuivant(void* table, Integer index) { return XiAllerA(table, index, XiPosition(table, index) + 1); }

Cardinal XiNumeroSuivant(void* table, Integer index) {
  TypeEnteteXi* e = EnteteIndex(table, index);
  if (!e) return 0;
  if (!IndexValide(e, index)) {
    // XiSuivant reads nothing and the XiLire after it forgets the index.
    e->IndexCourant = -1;
    return 0;
  }
  // XiSuivant's XiAllerA without LireFiche; the XiLire after it makes no
  // index current.
  const Cardinal position = XiPosition(table, index) + 1;
  TypeIndexXi& ix = e->Index[index];
  e->IndexCourant = -1;
  if (position == 0 || position > e->NombreFiches) {
    e->PositionCourante = 0;
    ix.DernierePosition = 0;
    return 0;
  }
  e->PositionCourante = position;
  ix.DernierePosition = position;
  return ix.Entrees.Numero(position - 1);
}

bool XiPrecedent(void* table, Integer index) {
  const Cardinal pos = XiPosition(table, index);
  return pos != 0 ? XiAllerA(table, index, pos - 1) : XiDernier(table, index);
}

Cardinal XiPosition(void* table, Integer index) {
  TypeEnteteXi* e = EnteteIndex(table, index);
  if (!e || !IndexValide(e, index)) return 0;
  if (index == e->IndexCourant) return e->PositionCourante;
  if (e->NumeroCourant == 0) return 0;
  // A walk's next step finds the current record where the last step left
  // the index: no call of the search.
  Cardinal pos = PositionRetenue(e, e->Index[index], e->NumeroCourant);
  if (pos == 0) pos = ChercherDansIndex(e, index, e->FicheCourante, e->NumeroCourant, true);
  e->PositionCourante = pos;
  e->IndexCourant = index;
  return pos;
}

Cardinal XiPositionDeFiche(void* table, Cardinal numero, Integer index) {
  TypeEnteteXi* e = EnteteIndex(table, index);
  if (!e || !IndexValide(e, index) || !NumeroValide(e, numero)) return 0;
  XiEmpilerPosition(table);
  XiLire(table, numero);
  const Cardinal pos = XiPosition(table, index);
  XiDepilerPosition(table);
  return pos;
}

Cardinal XiFicheALaPosition(void* table, Cardinal position, Integer index) {
  TypeEnteteXi* e = EnteteIndex(table, index);
  if (!e || !IndexValide(e, index) || position == 0 || position > e->NombreFiches) return 0;
  XiEmpilerPosition(table);
  XiAllerA(table, index, position);
  const Cardinal numero = e->NumeroCourant;
  XiDepilerPosition(table);
  return numero;
}

Cardinal XiNumeroCourant(void* table) {
  TypeEnteteXi* e = EnteteBrut(table);
  return e ? e->NumeroCourant : 0;
}

Cardinal XiNombreFiches(void* table) {
  TypeEnteteXi* e = EnteteBrut(table);
  return e ? e->NombreFiches : 0;
}

// ---------------------------------------------------------------------------
// Writing

bool XiAjouter(void* table) {
  TypeEnteteXi* e = EnteteBrut(table);
  if (!e) {
    XiStatut = XiStatutRien;
    return false;
  }
  // Outside a batch every index takes the number at its place: a batch's
  // numbers must be in order first, once the addition is sure (the unique
  // indexes that may refuse it always are).
  const bool ordonner = !e->EnLot && e->EnRetard;
  // 1. The lowest free number, else the next one.
  const Cardinal ancien = e->NumeroCourant;
  Byte* ancienneFiche = e->FicheCourante;
  const bool libre = NombreLibres(e) > 0;
  const Cardinal numero = libre ? e->NumerosLibres.Elements[0] : e->NombreFiches + 1;
  e->NumeroCourant = numero;
  // 2, 3. Full table, duplicate key.
  if (e->Capacite >= 0 && e->NombreFiches == Cardinal(e->Capacite)) {
    e->NumeroCourant = ancien;
    XiStatut = XiStatutTablePleine;
    return false;
  }
  // Each index's place is found once: a unique index already holds the key
  // when an entry next to that place has it (equal keys are adjacent).
  // The key's code in each index is made once, for its search, its
  // neighbours and its entry.
  thread_local std::vector<Cardinal> places;
  thread_local std::vector<CleCodeeXi> codes;
  places.assign(e->NombreIndex, 0);
  codes.resize(e->NombreIndex);
  XiIndexEnDoublon = 0;
  for (Cardinal i = 1; i < e->NombreIndex; ++i) {
    TypeIndexXi& ix = e->Index[i];
    if ((e->EnLot || ordonner) && !ix.Unique) continue;
    const CleCherchee cle(e, ix, e->Tampon);
    const Cardinal pos = ChercherDansIndex(e, Integer(i), cle, numero, false);
    places[i] = pos;
    codes[i] = cle.Code;
    if (!ix.Unique || XiIndexEnDoublon != 0) continue;
    if ((pos > 1 && cle.ComparerRang(e, ix, pos - 2) == 0) ||
        (pos <= e->NombreFiches && cle.ComparerRang(e, ix, pos - 1) == 0))
      XiIndexEnDoublon = i;
  }
  if (XiIndexEnDoublon != 0) {
    e->NumeroCourant = ancien;
    e->FicheCourante = ancienneFiche;
    XiStatut = XiStatutDoublonAjout;
    return false;
  }
  if (ordonner) {
    Rattraper(e);
    for (Cardinal i = 1; i < e->NombreIndex; ++i) {
      if (e->Index[i].Unique) continue;
      const CleCherchee cle(e, e->Index[i], e->Tampon);
      places[i] = ChercherDansIndex(e, Integer(i), cle, numero, false);
      codes[i] = cle.Code;
    }
  }
  // 4, 5. Take the number; a new block when it lies beyond the rows.
  if (libre) TableIndSupprimerALaPosition(1, e->NumerosLibres);
  if (numero > e->FichesAllouees) AjouterBloc(e);
  // 6. The row.
  Byte* ligne = Ligne(e, numero);
  std::memcpy(ligne, e->Tampon, e->TailleFiche);
  ++e->Blocs[(numero - 1) / e->FichesParBloc].NombreFiches;
  // 7. Every index: index 0 at the number itself (the lowest free number has
  // no free number below it); the others after the equal keys of lower
  // numbers.
  // In a batch, the non-unique indexes get the number later, with the
  // batch's other numbers (VerserAjoutsEnLot): one list for all of them.
  e->Index[0].Entrees.Inserer(numero - 1, numero);
  if (e->EnLot) {
    e->AjoutsEnLot.push_back(numero);
    e->EnRetard = true;
  }
  for (Cardinal i = 1; i < e->NombreIndex; ++i) {
    TypeIndexXi& ix = e->Index[i];
    if (e->EnLot && !ix.Unique) continue;
    // The entries keep codes only where the search made its key's.
    ix.Entrees.Inserer(places[i] - 1, numero, ix.Entrees.AvecCodes() ? codes[i] : CleCodeeXi{});
  }
  // 8.
  ++e->NombreFiches;
  Ecrit(e, numero);
  e->FicheCourante = ligne;
  e->IndexCourant = -1;
  XiStatut = XiStatutLu;
  return true;
}

void XiDebutLot(void* table) {
  if (TypeEnteteXi* e = EnteteBrut(table)) e->EnLot = true;
}

void XiFinLot(void* table) {
  if (TypeEnteteXi* e = EnteteBrut(table)) e->EnLot = false;
}

bool XiModifier(void* table) {
  TypeEnteteXi* e = EnteteBrut(table);
  if (!e || !NumeroValide(e, e->NumeroCourant)) {
    XiStatut = XiStatutModificationSansFiche;
    return false;
  }
  if (Doublon(e)) {
    XiStatut = XiStatutDoublonModification;
    return false;
  }
  const Cardinal c = e->NumeroCourant;
  Byte* ligne = Ligne(e, c);
  for (Cardinal i = 1; i < e->NombreIndex; ++i) {
    TypeIndexXi& ix = e->Index[i];
    if (ComparerFiches(ix, ligne, e->Tampon) == 0) {
      // The record keeps its place; its prefix code changes with a case
      // that the routine ignores and A-Z folding does not fold (an E acute,
      // capital or small), or a real number within the routine's margin.
      if (ix.Prefixe && ix.Entrees.AvecCodes() && TextesDifferents(ix, ligne, e->Tampon)) {
        const CleCodeeXi code = CoderPrefixe(ix, e->Tampon);
        if (!(code == CoderPrefixe(ix, ligne))) {
          if (e->EnRetard) RattraperIndex(e, Integer(i));
          const Cardinal place = ix.Entrees.AvecCodes() ? PositionExacte(e, Integer(i), ligne, c) : 0;
          if (place != 0) ix.Entrees.ChangerCode(place - 1, code);
        }
      }
      continue;
    }
    // An index still to be ordered is ordered before the record moves in
    // it; one whose key stays waits on.
    if (e->EnRetard) RattraperIndex(e, Integer(i));
    const Cardinal ancienne = PositionExacte(e, Integer(i), ligne, c);
    const CleCherchee cle(e, ix, e->Tampon);
    const Cardinal nouvelle = ChercherDansIndex(e, Integer(i), cle, c, false);
    if (ancienne == 0) continue;  // cannot happen while the invariants hold
    // Out of its old place, into its new one (a place counted with the
    // record still at its old one).
    const Cardinal place = ancienne < nouvelle ? nouvelle - 1 : nouvelle;
    const CleCodeeXi code = ix.Entrees.AvecCodes() ? cle.Code : CleCodeeXi{};
    if (place != ancienne) {
      ix.Entrees.Supprimer(ancienne - 1);
      ix.Entrees.Inserer(place - 1, c, code);
    } else if (ix.Entrees.AvecCodes()) {
      ix.Entrees.ChangerCode(place - 1, code);
    }
  }
  e->Generation = NouvelleGeneration();
  NoterGenerationCommune(e);
  for (Byte canal = 0; canal < XiCanauxSurveilles; ++canal) {
    bool surveille = e->Surveillees[canal].empty();
    for (const auto& [decalage, taille] : e->Surveillees[canal])
      if (std::memcmp(ligne + decalage, e->Tampon + decalage, taille) != 0) surveille = true;
    if (surveille) {
      e->GenerationSurveillee[canal] = e->Generation;
      if (canal == 0) Journaliser(e, c);
    }
  }
  std::memcpy(ligne, e->Tampon, e->TailleFiche);
  e->FicheCourante = ligne;
  e->IndexCourant = -1;
  XiStatut = XiStatutRien;
  return true;
}

bool XiSupprimer(void* table) {
  TypeEnteteXi* e = Entete(table);
  if (!e || !NumeroValide(e, e->NumeroCourant)) {
    XiStatut = XiStatutSuppressionSansFiche;
    return false;
  }
  const Cardinal c = e->NumeroCourant;
  // 1. Free numbers stay below the highest live number.
  const TEntreesIndexXi& parNumero = e->Index[0].Entrees;
  const Cardinal plusHaut = parNumero.Dernier();
  if (c < plusHaut) {
    TableIndInsererTrie(c, e->NumerosLibres);
  } else {
    const Cardinal suivant = e->NombreFiches >= 2 ? parNumero.Numero(e->NombreFiches - 2) : 0;
    TypeTableIndices& libres = e->NumerosLibres;
    while (libres.NombreElements > 0 && libres.Elements[libres.NombreElements - 1] > suivant)
      TableIndSupprimerALaPosition(libres.NombreElements, libres);
  }
  // 2. Out of every index, found by the row's own key.
  Byte* ligne = Ligne(e, c);
  std::memcpy(e->Tampon, ligne, e->TailleFiche);
  for (Cardinal i = 0; i < e->NombreIndex; ++i) {
    const Cardinal pos = PositionExacte(e, Integer(i), e->Tampon, c);
    if (pos == 0) continue;  // cannot happen while the invariants hold
    TypeIndexXi& ix = e->Index[i];
    ix.Entrees.Supprimer(pos - 1);
    if (ix.DernierePosition > ix.Entrees.Taille()) ix.DernierePosition = 0;
  }
  // 3.
  --e->NombreFiches;
  Ecrit(e, c);
  std::memset(ligne, 0, e->TailleFiche);
  --e->Blocs[(c - 1) / e->FichesParBloc].NombreFiches;
  // 4. Release the empty blocks at the end.
  while (!e->Blocs.empty() && e->Blocs.back().NombreFiches == 0) {
    MemoireLiberer(e->Blocs.back().Fiches);
    e->Blocs.pop_back();
    e->FichesAllouees -= e->FichesParBloc;
  }
  if (e->Blocs.empty()) {
    for (TypeIndexXi& ix : e->Index) ix.Entrees.Vider();
  }
  // 5.
  e->NumeroCourant = 0;
  e->FicheCourante = nullptr;
  std::memset(e->Tampon, 0, e->TailleFiche);
  XiStatut = XiStatutRien;
  return true;
}

// ---------------------------------------------------------------------------
// Generations

std::uint64_t XiGeneration(void* table) {
  const TypeEnteteXi* e = EnteteBrut(table);
  return e ? e->Generation : 0;
}

std::uint64_t XiGenerationSurveillee(void* table, Byte canal) {
  const TypeEnteteXi* e = EnteteBrut(table);
  if (!e) return 0;
  return canal < XiCanauxSurveilles ? e->GenerationSurveillee[canal] : e->Generation;
}

void XiMettreAPart(void* table) {
  if (TypeEnteteXi* e = EnteteBrut(table)) e->APart = true;
}

std::uint64_t XiGenerationCommune() { return generationCommune.load(std::memory_order_relaxed); }

void XiSurveiller(void* table, const void* champ, Cardinal taille, Byte canal) {
  TypeEnteteXi* e = EnteteBrut(table);
  if (!e || !champ || taille == 0 || canal >= XiCanauxSurveilles) return;
  const std::ptrdiff_t decalage = static_cast<const Byte*>(champ) - e->Tampon;
  if (decalage < 0 || std::size_t(decalage) + taille > e->TailleFiche) return;
  const std::pair<Cardinal, Cardinal> plage{Cardinal(decalage), taille};
  auto& plages = e->Surveillees[canal];
  if (std::find(plages.begin(), plages.end(), plage) != plages.end()) return;
  plages.push_back(plage);
  e->GenerationSurveillee[canal] = NouvelleGeneration();
  if (canal == 0) {
    e->Journal.clear();
    e->JournalDepuis = e->GenerationSurveillee[0];
  }
}

namespace xi {

void Journaliser(TypeEnteteXi* e, Cardinal numero) {
  constexpr std::size_t kJournalMax = 4096;
  if (e->Journal.size() == kJournalMax) {
    const std::size_t moitie = kJournalMax / 2;
    e->JournalDepuis = e->Journal[moitie - 1].first;
    e->Journal.erase(e->Journal.begin(), e->Journal.begin() + moitie);
  }
  e->Journal.emplace_back(e->GenerationSurveillee[0], numero);
}

}  // namespace xi

namespace {

// The journal's writes after the watched generation `depuis` of channel 0:
// false when the table cannot tell (see XiChangementsDepuis); `debut` is
// then the journal's end.
bool DebutDesChangements(const TypeEnteteXi* e, std::uint64_t depuis,
                         std::vector<std::pair<std::uint64_t, Cardinal>>::const_iterator& debut) {
  debut = e->Journal.end();
  if (depuis == 0) return false;
  if (depuis == e->GenerationSurveillee[0]) return true;
  // Only a watched generation this table had since its journal starts: a
  // number of another table, or one older than the journal, cannot tell.
  debut = e->Journal.begin();
  if (depuis != e->JournalDepuis) {
    debut = std::lower_bound(e->Journal.begin(), e->Journal.end(), depuis,
                             [](const std::pair<std::uint64_t, Cardinal>& a, std::uint64_t g) { return a.first < g; });
    if (debut == e->Journal.end() || debut->first != depuis) {
      debut = e->Journal.end();
      return false;
    }
    ++debut;
  }
  return true;
}

}  // namespace

bool XiChangementsDepuis(void* table, std::uint64_t depuis, std::vector<Cardinal>& numeros) {
  numeros.clear();
  const TypeEnteteXi* e = EnteteBrut(table);
  std::vector<std::pair<std::uint64_t, Cardinal>>::const_iterator debut;
  if (!e || !DebutDesChangements(e, depuis, debut)) return false;
  for (auto i = debut; i != e->Journal.cend(); ++i) numeros.push_back(i->second);
  return true;
}

// A few writes are sorted; many are marked in a bit set of the record
// numbers, which is then read in order (the writes of a placement run
// repeat records and number in the thousands, where a sort cost more than
// the bit set's walk).
bool XiFichesChangeesDepuis(void* table, std::uint64_t depuis, std::vector<Cardinal>& numeros) {
  numeros.clear();
  TypeEnteteXi* e = EnteteBrut(table);
  std::vector<std::pair<std::uint64_t, Cardinal>>::const_iterator debut;
  if (!e || !DebutDesChangements(e, depuis, debut)) return false;
  const std::size_t n = std::size_t(e->Journal.cend() - debut);
  if (n == 0) return true;
  Cardinal plusHaut = 0;
  for (auto i = debut; i != e->Journal.cend(); ++i) plusHaut = std::max(plusHaut, i->second);
  const std::size_t mots = std::size_t(plusHaut) / 64 + 1;
  if (n < 32 || n * 4 < mots) {
    for (auto i = debut; i != e->Journal.cend(); ++i) numeros.push_back(i->second);
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return true;
  }
  std::vector<std::uint64_t>& marques = e->MarquesJournal;
  if (marques.size() < mots) marques.resize(mots, 0);  // all zero between calls
  for (auto i = debut; i != e->Journal.cend(); ++i) marques[i->second / 64] |= std::uint64_t(1) << (i->second % 64);
  for (std::size_t m = 0; m < mots; ++m) {
    std::uint64_t bits = marques[m];
    marques[m] = 0;
    while (bits != 0) {
      numeros.push_back(Cardinal(m * 64 + std::size_t(std::countr_zero(bits))));
      bits &= bits - 1;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// Position stack

void XiEmpilerPosition(void* table) {
  TypeEnteteXi* e = EnteteBrut(table);
  if (!e) return;
  e->Pile->Deposer(reinterpret_cast<void*>(static_cast<std::uintptr_t>(e->NumeroCourant)));
}

bool XiDepilerPosition(void* table) {
  TypeEnteteXi* e = EnteteBrut(table);
  if (!e || !e->Pile->NonVide()) return false;
  const auto numero = static_cast<Cardinal>(reinterpret_cast<std::uintptr_t>(e->Pile->Retirer()));
  e->IndexCourant = -1;
  return LireFiche(e, numero);
}
