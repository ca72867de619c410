/*
 * Checks the functions that order index keys. They share one signature, two pointers to raw field
 * bytes and an extra integer, and answer a negative, zero or positive number. For bytes, short
 * strings, reals and week sets that integer is a size in bytes. The helpers build the raw fields,
 * and most tests run a table of cases with the expected results.
 */
#include "database/ComparaisonsCles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "containers/TableIndices.h"
#include "database/RecordStore.h"

namespace {

// Builds a short string field: a length byte, the characters, then zeros. The text must fit in
// taille - 1 bytes, 30 by default, as the copy is not checked.
std::vector<Byte> Courte(const std::string& s, std::size_t taille = 31) {
  std::vector<Byte> v(taille, 0);
  v[0] = Byte(s.size());
  std::memcpy(v.data() + 1, s.data(), s.size());
  return v;
}

// Week s is bit s & 7 of byte s >> 3, so week 40 is bit 0 of byte 5. Seven bytes hold positions 0
// to 55, and a larger number would write outside the field.
std::vector<Byte> Domaine(std::initializer_list<int> semaines) {
  std::vector<Byte> d(7, 0);
  for (int s : semaines) d[std::size_t(s >> 3)] |= Byte(1u << (s & 7));
  return d;
}

// The values are moved as plain bytes, so T must be a type that can be copied that way.
template <class T>
Integer Appliquer(TypeComparateurCle f, T a, T b, Integer extra) {
  // Unaligned fields, as in rows of odd-sized records.
  Byte ba[sizeof(T) + 1], bb[sizeof(T) + 1];
  std::memcpy(ba + 1, &a, sizeof a);
  std::memcpy(bb + 1, &b, sizeof b);
  return f(ba + 1, bb + 1, extra);
}

TEST(ComparaisonsClesTest, Integers) {
  // The operands are bit patterns that each function reads in its own way: 0xFFFFFFFF is the
  // largest cardinal but -1 as an integer. The last case sets the lowest integer against the
  // highest, where a plain subtraction would overflow and give the wrong sign.
  struct Cas {
    TypeComparateurCle f;
    Cardinal a, b;
    Integer attendu;
  };
  const Cas cas[] = {
      {ComparerCardinal, 1, 2, -1},
      {ComparerCardinal, 0xFFFFFFFF, 1, 1},  // unsigned
      {ComparerCardinal, 5, 5, 0},
      {ComparerCardinalDecroissant, 1, 2, 1},
      {ComparerCardinalDecroissant, 0xFFFFFFFF, 1, -1},
      {ComparerEntier, 0xFFFFFFFF, 1, -1},  // -1 < 1
      {ComparerEntier, 7, 3, 1},
      {ComparerEntier, 0x80000000, 0x7FFFFFFF, -1},
  };
  for (const Cas& c : cas) EXPECT_EQ(Appliquer(c.f, c.a, c.b, 4), c.attendu) << c.a << " " << c.b;
}

TEST(ComparaisonsClesTest, Bytes) {
  const Byte a[] = {1, 2, 0xFF}, b[] = {1, 3, 0x00};
  EXPECT_EQ(ComparerOctets(a, b, 3), -1);
  EXPECT_EQ(ComparerOctets(a, b, 1), 0);
  EXPECT_EQ(ComparerOctets(a, b, 0), 0);
  EXPECT_EQ(ComparerOctetsDecroissant(a, b, 3), 1);
  // The size of the result is not uniform: ascending gives 255 - 0 = 255, while descending gives
  // -1. Callers can rely only on the sign.
  EXPECT_EQ(ComparerOctet(a + 2, b + 2, 1), 255);  // unsigned: the difference
  EXPECT_EQ(ComparerOctetDecroissant(a + 2, b + 2, 1), -1);
  EXPECT_EQ(ComparerOctet(a, b, 1), 0);
}

TEST(ComparaisonsClesTest, ShortStrings) {
  struct Cas {
    std::string a, b;
    Integer attendu;
  };
  // Letters decide first, then accents, and case not at all. Between "c\xF4te" and "cot\xE9" the
  // letters are equal and the accents are weighed from the end of the word: plain e against é
  // settles it before ô is considered.
  const Cas cas[] = {
      {"ABC", "abc", 0},
      {"abc", "abd", -1},
      {"", "a", -1},
      {"cote", "c\xF4te", -1},  // côte, accents weigh less than letters
      {"c\xF4te", "cot\xE9", -1},
      {"\xC9t\xE9", "ETE", 1},  // Été after ETE, but next to it
      {"\xC9t\xE9", "EU", -1},
      {"a-b", "ab", -1},        // string sort: the hyphen is a symbol
      {"Zo\xE9", "zo\xC9", 0},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ComparerChaineCourte(Courte(c.a).data(), Courte(c.b).data(), 31), c.attendu) << c.a << " / " << c.b;
    // Swapping the operands must reverse the sign, otherwise the order of an index would depend on
    // which key is passed first.
    EXPECT_EQ(ComparerChaineCourte(Courte(c.b).data(), Courte(c.a).data(), 31), -c.attendu) << c.a << " / " << c.b;
  }
}

TEST(ComparaisonsClesTest, DamagedLengthByteStaysInsideTheField) {
  // Fields of 4 bytes (3 characters) whose length bytes claim 200: only the
  // 3 characters are compared, nothing beyond the field is read.
  std::vector<Byte> a = {200, 'a', 'b', 'c'}, b = {200, 'A', 'B', 'C'};
  EXPECT_EQ(ComparerChaineCourte(a.data(), b.data(), 4), 0);
  // A difference in the third character is still seen, so the limit does not cut the field too
  // short.
  b[3] = 'D';
  EXPECT_EQ(ComparerChaineCourte(a.data(), b.data(), 4), -1);
}

TEST(ComparaisonsClesTest, Reals) {
  struct Cas {
    double a, b;
    Integer attendu;
  };
  // The tolerance is 1e-12 times the smaller magnitude, but never below 1e-12. Around 1e6 it is
  // about 1e-6, so a gap of 1e-7 is equal and one of 1e-5 is not.
  const Cas cas[] = {
      {1.0, 2.0, -1},
      {1.0, 1.0 + 1e-13, 0},    // within 1e-12
      {1e6, 1e6 + 1e-7, 0},     // within 1e-12 of the smaller magnitude
      {1e6, 1e6 + 1e-5, -1},
      {0.0, 5e-13, 0},          // at least 1e-12
      {0.0, 2e-12, -1},
      {-3.0, -4.0, 1},
  };
  for (const Cas& c : cas) EXPECT_EQ(Appliquer(ComparerReels, c.a, c.b, 8), c.attendu) << c.a << " " << c.b;
  const double x[] = {1.0, 2.0}, y[] = {1.0, 3.0};
  // The extra value counts bytes: 16 compares two doubles and the second decides, 8 stops after
  // the equal first one, and 0 compares nothing.
  EXPECT_EQ(ComparerReels(x, y, 16), -1);
  EXPECT_EQ(ComparerReels(x, y, 8), 0);
  EXPECT_EQ(ComparerReels(x, y, 0), 0);
}

TEST(ComparaisonsClesTest, WeekSets) {
  struct Cas {
    std::vector<Byte> a, b;
    Integer attendu;
  };
  // The lowest week held by one side only decides, and the side that holds it comes first. {1, 52}
  // therefore precedes {1}, and an empty set comes after any set that holds a week.
  const Cas cas[] = {
      {Domaine({3}), Domaine({40}), -1},  // week 3 held by the first only
      {Domaine({40}), Domaine({3}), 1},
      {Domaine({1, 2, 52}), Domaine({1, 2, 52}), 0},
      {Domaine({1, 52}), Domaine({1}), -1},
      {Domaine({0, 5}), Domaine({5}), 0},     // position 0 is no week
      {Domaine({5, 53}), Domaine({5, 55}), 0},  // beyond week 52
      {Domaine({}), Domaine({52}), 1},
  };
  for (const Cas& c : cas) EXPECT_EQ(ComparerDomaines(c.a.data(), c.b.data(), 7), c.attendu);
}

TEST(ComparaisonsClesTest, RecordNumberSets) {
  TEnsembleNumeros a, b;
  TableIndInitialiser(a);
  TableIndInitialiser(b);
  for (Cardinal v : {1u, 5u}) TableIndAjouter(v, a);
  for (Cardinal v : {1u, 4u, 9u}) TableIndAjouter(v, b);
  EXPECT_EQ(Appliquer<TypeTableIndices>(TableIndComparer, a, b, 12), -1);  // fewer values
  // Both sets now have three values, so the values decide. They are compared in the order they
  // were added: 1, 5, 2 against 1, 4, 9. Sorted, 2 would meet 4 and the answer would be -1.
  TableIndAjouter(2, a);
  EXPECT_EQ(Appliquer<TypeTableIndices>(TableIndComparer, a, b, 12), 1);   // 5 > 4
  EXPECT_EQ(Appliquer<TypeTableIndices>(TableIndComparer, b, b, 12), 0);
}

}  // namespace
