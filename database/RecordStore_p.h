// The record store's inner layout, shared by its source files only.
//
// One allocation holds the header (TypeEnteteXi) followed by the current-
// record buffer; the handle is the buffer's address, so the header sits
// kTailleEnteteXi bytes below it.
//
// Invariants (checked by XiVerifierCoherence):
//  1. Live numbers are 1..H where H = NombreFiches + (free count), minus the
//     free numbers; the free numbers are sorted, unique and all below H.
//  2. Record N lives in block (N-1) div FichesParBloc at row (N-1) mod
//     FichesParBloc; FichesAllouees = blocks * FichesParBloc >= H, and the
//     last block holds at least one live record (or there is no block).
//  3. Every index holds exactly the live numbers, sorted by (key, number);
//     index 0 by number alone; the numbers lie in blocks (RecordStoreIndex.h,
//     with their own invariants). During a batch of additions (XiDebutLot) a
//     non-unique index may lack the numbers added since (AjoutsEnLot) and
//     end with EnAttente numbers not yet in order, during the batch and
//     after it until that index is used: a read through an index appends
//     and orders its own (EnteteIndex), a change those whose key it
//     changes, an addition outside a batch, a deletion or an inspection
//     all of them (Entete); the reads by number need none.
//  4. Rows without a live record are all zero; a block's count is the number
//     of its live rows.
//  5. FicheCourante is the row of NumeroCourant, nil when NumeroCourant is 0.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "containers/Pile.h"
#include "containers/TableIndices.h"
#include "database/RecordStore.h"
#include "database/RecordStoreGenerations.h"
#include "database/RecordStoreIndex.h"

// How a key part's value is written into an index's key code (below): as
// its bytes, their complements, a 32-bit unsigned or signed value (big end
// first, the sign bit flipped for signed) or complemented; nothing for a
// part that compares equal. Other routines (texts, reals) have no code.
enum class CodageCleXi : Byte { Aucun, Octets, OctetsInverses, Cardinal, CardinalInverse, Entier, SansCode };

struct TypeCleXi {
  TypeComparateurCle Routine = nullptr;  // nil: the part compares equal
  Cardinal Decalage = 0;                 // offset of the field in the record
  Integer Argument = 0;                  // extra argument of the routine
  CodageCleXi Codage = CodageCleXi::Aucun;
  Cardinal Largeur = 0;                  // bytes of the part in the key code
  bool Texte = false;                    // a short string in a prefix code (CoderPrefixe)
  bool Reel = false;                     // a real number (ComparerReels) in a prefix code
};

struct TypeIndexXi {
  std::vector<TypeCleXi> Cles;     // key parts, part 1 first
  Cardinal DernierePosition = 0;   // last position found (a cache), 0 none
  // Record numbers in key order (record-count entries), position p at rank
  // p - 1, with their key codes while the entries keep them: the searches
  // read the codes instead of the rows (no row read, no routine called,
  // for a prefix code but where it does not settle the comparison).
  // The codes are made again at the first search after a sort of the index.
  xi::TEntreesIndexXi Entrees;
  Cardinal EnAttente = 0;          // trailing numbers added during a batch, not yet in order
  bool Unique = false;
  bool Codable = false;            // every key part has a code
  bool Prefixe = false;            // not Codable, its key has a prefix code (CoderPrefixe)
};

struct TypeBlocXi {
  Cardinal NombreFiches = 0;  // live records whose rows lie in this block
  Byte* Fiches = nullptr;     // TailleBloc bytes, zero-filled when allocated
};

struct TypeEnteteXi {
  Cardinal TailleBloc = 0;
  Integer Capacite = -1;
  Cardinal NombreFiches = 0;
  Cardinal NumeroCourant = 0;
  Cardinal TailleFiche = 0;
  Cardinal FichesParBloc = 0;
  // FichesParBloc's shift when it is a power of two, else 64 and its
  // inverse (QuotientBloc).
  Byte DecalageBloc = 64;
  std::uint64_t InverseBloc = 0;
  Cardinal NombreIndex = 0;
  Cardinal PositionCourante = 0;
  Integer IndexCourant = -1;
  Byte* Tampon = nullptr;
  Byte* FicheCourante = nullptr;
  std::vector<TypeIndexXi> Index;
  TypeTableIndices NumerosLibres{};
  Cardinal FichesAllouees = 0;
  std::vector<TypeBlocXi> Blocs;
  TPile* Pile = nullptr;
  bool EnLot = false;    // additions leave the non-unique indexes to be ordered later
  bool EnRetard = false;  // some index has numbers waiting to be ordered
  // The numbers added during a batch and not yet at the end of the
  // non-unique indexes (Rattraper appends them there, then orders them).
  std::vector<Cardinal> AjoutsEnLot;
  // Generations (RecordStoreGenerations.h): of every write, and of the
  // writes that change a watched field range (offset, size in the record),
  // by watch channel.
  std::uint64_t Generation = 0;
  std::array<std::uint64_t, XiCanauxSurveilles> GenerationSurveillee{};
  std::array<std::vector<std::pair<Cardinal, Cardinal>>, XiCanauxSurveilles> Surveillees;
  // The writes that moved channel 0's watched generation since
  // JournalDepuis (one of its watched generations): their generation and
  // record, in order; the oldest half is dropped when it is full.
  std::vector<std::pair<std::uint64_t, Cardinal>> Journal;
  std::uint64_t JournalDepuis = 0;
  std::vector<std::uint64_t> MarquesJournal;  // scratch of XiFichesChangeesDepuis: one bit a record number
  bool APart = false;  // its writes leave the common generation as it is
};

// Header size rounded so that the buffer is aligned for any field type.
constexpr std::size_t kTailleEnteteXi = (sizeof(TypeEnteteXi) + 15) & ~std::size_t(15);

namespace xi {

// A new number of the generation counter that all tables share.
std::uint64_t NouvelleGeneration();
// The common generation moves to the generation of each write of a table
// not set apart.
void NoterGenerationCommune(const TypeEnteteXi* e);
// A write that may change any field: the table's creation or copy (the
// journal starts again), or an addition or deletion of the record `numero`.
inline void Ecrit(TypeEnteteXi* e) {
  e->Generation = NouvelleGeneration();
  e->GenerationSurveillee.fill(e->Generation);
  e->Journal.clear();
  e->JournalDepuis = e->Generation;
  NoterGenerationCommune(e);
}
void Journaliser(TypeEnteteXi* e, Cardinal numero);
inline void Ecrit(TypeEnteteXi* e, Cardinal numero) {
  e->Generation = NouvelleGeneration();
  e->GenerationSurveillee.fill(e->Generation);
  Journaliser(e, numero);
  NoterGenerationCommune(e);
}

// Puts the numbers added during a batch in order in every index.
void Rattraper(TypeEnteteXi* e);
// The same for one index only: a batch's reading leaves every index to be
// ordered at its first use, so that those nothing walks cost nothing.
void RattraperIndex(TypeEnteteXi* e, Integer index);
// Sorts the `n` record numbers from `debut` on the key of `ix`, then by
// number: a merge sort of our own, since the key routines need not give the
// strict weak order a library sort requires (RecordStoreTri.cpp).
void TrierNumeros(const TypeEnteteXi* e, const TypeIndexXi& ix, Cardinal* debut, std::size_t n);

// The header as it stands (additions of a batch, freeing).
inline TypeEnteteXi* EnteteBrut(void* table) {
  return table ? reinterpret_cast<TypeEnteteXi*>(static_cast<Byte*>(table) - kTailleEnteteXi) : nullptr;
}

// The header with every index in order: what the deletions, declarations,
// copies and inspections use.
inline TypeEnteteXi* Entete(void* table) {
  TypeEnteteXi* e = EnteteBrut(table);
  if (e && e->EnRetard) Rattraper(e);
  return e;
}

// The header with `index` in order: what a read through that index uses
// (index 0, the numbers' order, always is; the reads by number use the raw
// header).
inline TypeEnteteXi* EnteteIndex(void* table, Integer index) {
  TypeEnteteXi* e = EnteteBrut(table);
  if (e && e->EnRetard && index > 0 &&
      (!e->AjoutsEnLot.empty() || (Cardinal(index) < e->NombreIndex && e->Index[index].EnAttente != 0)))
    RattraperIndex(e, index);
  return e;
}

inline Cardinal NombreLibres(const TypeEnteteXi* e) { return e->NumerosLibres.NombreElements; }

// Sets the rows per block and what QuotientBloc divides by.
inline void NoterFichesParBloc(TypeEnteteXi* e, Cardinal fichesParBloc) {
  e->FichesParBloc = fichesParBloc;
  e->DecalageBloc = 64;
  e->InverseBloc = 0;
  if (fichesParBloc != 0 && (fichesParBloc & (fichesParBloc - 1)) == 0) {
    e->DecalageBloc = Byte(__builtin_ctz(fichesParBloc));
  } else if (fichesParBloc != 0) {
    e->InverseBloc = ~std::uint64_t{0} / fichesParBloc + 1;  // ceil(2^64 / d), d not a power of two
  }
}

// i div FichesParBloc without a division (every read finds its row so): a
// shift for a power of two; else the high half of the product of i by
// c = ceil(2^64 / d), which is the quotient for every 32-bit i because
// c / 2^64 - 1 / d < 1 / 2^64 <= 1 / (d * 2^32) (Lemire, Kaser and Kurz,
// "Faster remainder by direct computation", 2019, theorem 1).
inline Cardinal QuotientBloc(const TypeEnteteXi* e, Cardinal i) {
  if (e->DecalageBloc != 64) return i >> e->DecalageBloc;
  return Cardinal((static_cast<unsigned __int128>(e->InverseBloc) * i) >> 64);
}

inline Byte* Ligne(const TypeEnteteXi* e, Cardinal numero) {
  const Cardinal i = numero - 1;
  const Cardinal bloc = QuotientBloc(e, i);
  return e->Blocs[bloc].Fiches + std::size_t(i - bloc * e->FichesParBloc) * e->TailleFiche;
}

// Not 0, not above record count + free count, and not a free number.
bool NumeroValide(const TypeEnteteXi* e, Cardinal numero);

// Compares two records on an index's key parts: -1, 0 or 1.
Integer ComparerFiches(const TypeIndexXi& index, const Byte* a, const Byte* b);

// The index's key code of a record (the index Codable or Prefixe).
CleCodeeXi CoderCle(const TypeIndexXi& index, const Byte* fiche);
// A key's prefix code (the index Prefixe), for a key whose parts begin with
// parts that have codes or real numbers and at least one short string
// compared by ComparerChaineCourte (the collation's plain prefixes usable):
// its first 31 bytes and a state byte, big end first. The parts' bytes
// follow one another from the first part, each part with a code as in
// CoderParties but a 32-bit number (its count of significant bytes, with
// its sign for a signed one, then those bytes), a real number
// (ComparerReels, 8 bytes) as its bytes whole or not at all, a string as
// its bytes with A-Z folded to a-z and a zero byte after its end, up to the first part of none of these kinds. A
// string's byte that is not settled on its own and whose difference could
// not be told from the others' (a zero byte in the string, a blank, digit
// or letter before a byte that continues a contraction) ends the code
// there, as the room does. The bytes past the end are 0xFF, the state byte
// 0xFF; a code that holds the whole key ends with zeros and a state byte 0.
// `masques` (when given) gets one bit a byte, from bit 0 for the first, for
// the bytes of the parts with a code, of the real numbers and of their
// first bytes.
constexpr std::size_t kPlacesPrefixe = 31;
struct MasquesPrefixe {
  std::uint32_t Exactes = 0, Reels = 0, DebutsReels = 0;
};
CleCodeeXi CoderPrefixe(const TypeIndexXi& index, const Byte* fiche, MasquesPrefixe* masques = nullptr);
// What the prefix codes of an index tell of two keys' order: -1, 0 or 1 as
// ComparerFiches would answer, PrefixesIndecis where the rows must tell.
// Two codes first differ in the same part of both keys (the parts before
// are the same); that byte orders them when it is a byte of a part with a
// code (`masques`, of `b`), or when both bytes are settled, string bytes
// that are blanks, digits or letters (CollateStringCIPlainPrefixes) or the
// end of one of the strings; in a real number, the two numbers read back
// order them as the routine does unless it finds them equal. Equal codes
// are equal keys when they hold them whole.
constexpr Integer PrefixesIndecis = 2;
inline constexpr std::array<bool, 256> kOctetsRegles = [] {
  std::array<bool, 256> t{};
  t[0] = t[' '] = true;
  for (int c = '0'; c <= '9'; ++c) t[c] = true;
  for (int c = 'a'; c <= 'z'; ++c) t[c] = true;
  return t;
}();
// The real numbers at the byte `place` of both codes (a place of a real
// number of `debuts`, CoderPrefixe's DebutsReels) compared by ComparerReels.
Integer ComparerReelsPrefixes(const CleCodeeXi& a, const CleCodeeXi& b, unsigned place, std::uint32_t debuts);
inline Integer ComparerPrefixes(const CleCodeeXi& a, const CleCodeeXi& b, const MasquesPrefixe& masques) {
  std::uint64_t x = a.Haut, y = b.Haut;
  unsigned premier = 0;
  if (x == y) {
    x = a.Bas;
    y = b.Bas;
    premier = 8;
    if (x == y) {
      x = a.Suite;
      y = b.Suite;
      premier = 16;
      if (x == y) {
        x = a.Fin;
        y = b.Fin;
        premier = 24;
        if (x == y) return (x & 0xFF) == 0 ? 0 : PrefixesIndecis;
      }
    }
  }
  // The bits above the first byte that differs.
  const unsigned avant = unsigned(std::countl_zero(x ^ y)) & ~7u;
  const unsigned place = premier + avant / 8;
  if ((masques.Exactes >> place) & 1) return x < y ? -1 : 1;
  if ((masques.Reels >> place) & 1) return ComparerReelsPrefixes(a, b, place, masques.DebutsReels);
  if (!(kOctetsRegles[Byte(x >> (56 - avant))] && kOctetsRegles[Byte(y >> (56 - avant))])) return PrefixesIndecis;
  return x < y ? -1 : 1;
}
// The same of parts [premiere, fin) (each with a code, 16 bytes at most),
// the rest zero.
CleCodeeXi CoderParties(const TypeIndexXi& index, const Byte* fiche, std::size_t premiere, std::size_t fin);
// Whether the index's parts have codes (after a declaration); its codes
// are then made again at the next search.
void DeterminerCodage(TypeIndexXi& index);
// The index's codes in step with its numbers (made when they are not).
inline bool CodesPrets(const TypeEnteteXi* e, TypeIndexXi& index);

// A key looked for in an index, with its code when the index's entries keep
// codes: Comparer answers an entry's order against it as ComparerFiches of
// the entry's row and the key, from the entry's code alone where that
// settles it.
struct CleCherchee {
  const Byte* Cle = nullptr;
  CleCodeeXi Code{};
  MasquesPrefixe Masques;     // of a prefix code (CoderPrefixe)
  bool Codes = false;         // the index's entries keep codes (CodesPrets)
  CleCherchee(const TypeEnteteXi* e, TypeIndexXi& index, const Byte* cle);
  // The order an entry's code tells (nil: none), PrefixesIndecis when it
  // does not.
  Integer ParCode(const TypeIndexXi& index, const CleCodeeXi* code) const {
    if (!code) return PrefixesIndecis;
    return index.Codable ? ComparerCodes(*code, Code) : ComparerPrefixes(*code, Code, Masques);
  }
  Integer Comparer(const TypeEnteteXi* e, const TypeIndexXi& index, Cardinal numero, const CleCodeeXi* code) const {
    if (const Integer r = ParCode(index, code); r != PrefixesIndecis) return r;
    return ComparerFiches(index, Ligne(e, numero), Cle);
  }
  // The entry at a rank of the index.
  Integer ComparerRang(const TypeEnteteXi* e, const TypeIndexXi& index, std::size_t rang) const {
    return Comparer(e, index, index.Entrees.Numero(rang), Codes ? &index.Entrees.Code(rang) : nullptr);
  }
};

// The first position of the index whose (key, number) is not below (cle,
// numero). `exact`: the record `numero` itself is looked for (the last
// position cache and a stop on the number are allowed).
Cardinal ChercherDansIndex(TypeEnteteXi* e, Integer index, const Byte* cle, Cardinal numero, bool exact);
// The same for a key whose code is made (`cle` of this index).
Cardinal ChercherDansIndex(TypeEnteteXi* e, Integer index, const CleCherchee& cle, Cardinal numero, bool exact);

// The index's cached position when it holds record `numero`, else 0: the
// first step of an exact search (ChercherDansIndex), on its own for the
// callers that mostly meet it (the next step of a walk by number).
inline Cardinal PositionRetenue(const TypeEnteteXi* e, const TypeIndexXi& ix, Cardinal numero) {
  const Cardinal p = ix.DernierePosition;
  return p != 0 && p <= e->NombreFiches && ix.Entrees.Numero(p - 1) == numero ? p : 0;
}

// Reads record `numero` into the buffer (the common part of XiLire, XiAllerA,
// XiDepilerPosition and XiDupliquer).
bool LireFiche(TypeEnteteXi* e, Cardinal numero);

inline bool CodesPrets(const TypeEnteteXi* e, TypeIndexXi& index) {
  if (!index.Codable && !index.Prefixe) return false;
  if (!index.Entrees.AvecCodes()) index.Entrees.FaireCodes([&](Cardinal n) { return CoderCle(index, Ligne(e, n)); });
  return true;
}

inline bool IndexValide(const TypeEnteteXi* e, Integer index) {
  return index >= 0 && Cardinal(index) < e->NombreIndex;
}

}  // namespace xi
