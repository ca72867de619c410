// Large sets of small integers held as bits.
//
// - TMethodesBitSet: operations on a caller-owned run of 32-bit words, element
//   n being bit n mod 32 of word n div 32.
// - TArrayOfBit: a growable bit array. Every typed array keeps one as its map
//   of used slots (bit i set: slot i holds an element) and asks it for the
//   first free slot, the n-th used slot and the next free slot, and shifts it
//   when elements are inserted or removed in the middle.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Types.h"

// Element of a BitSet: 0..31.
using TypeBitSetInterval = Byte;
// One 32-bit word; element n is bit n (bit 0 the least significant).
using BitSet = std::uint32_t;

// Class operations on runs of BitSet words (never instantiated). N is a
// number of bits. Indices beyond the run are ignored (reads answer false).
class TMethodesBitSet {
 public:
  TMethodesBitSet() = delete;

  static void Inclure(Word n, std::span<BitSet> mots);
  static void Exclure(Word n, std::span<BitSet> mots);
  static bool Contient(Word n, std::span<const BitSet> mots);
  // True when the (N + 31) div 32 first words are all 0 (true for N = 0).
  static bool EstVide(std::span<const BitSet> mots, Integer n);
  // R[i] := A[i] or B[i] for the (N + 31) div 32 first words.
  static void Union(std::span<const BitSet> a, std::span<const BitSet> b, std::span<BitSet> r,
                    Integer n);
  // R[i] := A[i] and B[i] likewise.
  static void Intersection(std::span<const BitSet> a, std::span<const BitSet> b,
                           std::span<BitSet> r, Integer n);
  // "[0..3,7]": the elements of one word, runs joined by "..", "[]" when empty.
  static std::string EnTexte(BitSet mot);
};

// A growable array of bits, all 0 at creation.
//
// Bits of the last word above Taille() - 1 are ignored by every search; only
// InsererBit can move a bit there (owners enlarge the array before inserting),
// and shrinking clears the bits above the new size so that a later growth
// never shows stale bits.
//
// Rank queries (PositionNiemeBit, NombreBits) are answered from a cache of
// per-word prefix counts rebuilt lazily from the lowest word changed since the
// last query, and the first free bit from a remembered lower bound; both are
// invisible to callers but make an array that is one object on one thread
// (the caches are updated by const queries).
class TArrayOfBit : public TObject {
  Q_CLASS(TArrayOfBit, TObject)
 public:
  // "From the start" / "to the end" for NombreBits.
  static constexpr Integer Borne = std::numeric_limits<Integer>::min();

  TArrayOfBit() : TArrayOfBit(0) {}
  explicit TArrayOfBit(Integer nombreBits);

  Integer Taille() const { return FTaille; }
  // Resizes to n bits; new bits are 0 and the bits above n are cleared.
  void SetTaille(Integer n);
  Integer NombreMots() const { return FNombreMots; }
  const BitSet* Mots() const { return FMots.data(); }

  // Bit i (false outside the words); setting outside the words is ignored.
  bool GetBit(Integer i) const;
  void SetBit(Integer i, bool valeur);

  // Lowest clear bit; Taille() when every bit is set.
  Integer PremierBitLibre() const;
  // Highest set bit; -1 when none.
  Integer DernierBit() const;
  // Position of the n-th set bit counting from 1; Taille() when there are
  // fewer than n; -1 for n < 1.
  Integer PositionNiemeBit(Integer n) const;
  // Position of the n-th clear bit among p+1 .. Taille()-1; -1 when there are
  // fewer, when n <= 0, or when p+1 is negative or not below Taille().
  Integer NiemeBitLibreApres(Integer n, Integer p) const;
  // Lowest set bit at or above p; -1 when none below Taille().
  Integer BitSuivant(Integer p) const;
  // Every bit above p moves down one position; the top bit of the last word
  // becomes 0.
  void SupprimerBit(Integer p);
  // Every bit from p upwards moves up one position; bit p becomes 0; the top
  // bit of the last word is lost.
  void InsererBit(Integer p);
  // Number of set bits among positions a..b inclusive; a = Borne means from
  // 0, b = Borne to Taille()-1.
  Integer NombreBits(Integer a = Borne, Integer b = Borne) const;

 private:
  void Modifie(Integer mot) const;        // word `mot` changed
  void PrefixesJusqua(Integer mot) const;  // makes prefixes_[0..mot] valid
  void BornerPleins() const;               // restores invariant 3 below

  std::vector<BitSet> FMots;
  Integer FTaille = 0;
  Integer FNombreMots = 0;

  // Caches. Invariants:
  //  1. prefixes_.size() == FNombreMots + 1 and, for k <= prefixesValides_,
  //     prefixes_[k] is the number of set bits of words 0..k-1;
  //  2. every bit below libreMin_ is set, and libreMin_ <= FTaille;
  //  3. libreMin_ < pleinsJusqua_ <= max(FTaille, libreMin_ + 1), and every bit
  //     strictly between them is set (so filling the first clear bit of a
  //     packed map, or of one just opened by InsererBit, needs no scan).
  mutable std::vector<Integer> prefixes_;
  mutable Integer prefixesValides_ = 0;
  mutable Integer libreMin_ = 0;
  mutable Integer pleinsJusqua_ = 1;
};
