#include "framework/ComparateursCles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using Comparateur = Integer (*)(const void*, const void*, Integer);

std::vector<Byte> Courte(const std::string& s) {
  std::vector<Byte> v(32, 0);
  v[0] = Byte(s.size());
  std::memcpy(v.data() + 1, s.data(), s.size());
  return v;
}

std::vector<Byte> Domaine(std::initializer_list<int> semaines) {
  std::vector<Byte> d(7, 0);
  for (int s : semaines) d[std::size_t(s >> 3)] |= Byte(1u << (s & 7));
  return d;
}

// The values laid out one after the other from an odd address, as fields of
// odd-sized records are.
template <class T>
std::vector<Byte> Champ(std::initializer_list<T> valeurs) {
  std::vector<Byte> v(1 + valeurs.size() * sizeof(T));
  std::size_t o = 1;
  for (T x : valeurs) {
    std::memcpy(v.data() + o, &x, sizeof x);
    o += sizeof x;
  }
  return v;
}

template <class T>
Integer Appliquer(Comparateur f, std::initializer_list<T> a, std::initializer_list<T> b, Integer extra) {
  const std::vector<Byte> x = Champ(a), y = Champ(b);
  return f(x.data() + 1, y.data() + 1, extra);
}

TEST(ComparateursCles, ScalarValues) {
  struct Cas { Comparateur f; Cardinal a, b; Integer attendu; };
  const Cas cas[] = {
      {ComparerCardinaux, 1, 2, -1},
      {ComparerCardinaux, 0xFFFFFFFF, 1, 1},  // unsigned
      {ComparerCardinaux, 7, 7, 0},
      {ComparerCardinauxInverse, 1, 2, 1},
      {ComparerCardinauxInverse, 0xFFFFFFFF, 1, -1},
      {ComparerEntiers, 0xFFFFFFFF, 1, -1},   // -1 below 1
      {ComparerEntiers, 0x80000000, 0x7FFFFFFF, -1},
  };
  for (const Cas& c : cas) EXPECT_EQ(Appliquer<Cardinal>(c.f, {c.a}, {c.b}, 4), c.attendu) << c.a << " " << c.b;

  const Byte x = 0xF0, y = 0x10;
  EXPECT_EQ(ComparerOctet(&x, &y, 1), 0xE0);   // the difference, unsigned
  EXPECT_EQ(ComparerOctetInverse(&x, &y, 1), -0xE0);
  EXPECT_EQ(ComparerOctet(&x, &x, 1), 0);
}

TEST(ComparateursCles, ByteRuns) {
  const Byte a[] = {1, 2, 0xFF}, b[] = {1, 3, 0x00}, c[] = {1, 2, 0x00};
  EXPECT_EQ(ComparerOctets(a, b, 3), -1);
  EXPECT_EQ(ComparerOctets(a, c, 3), 1);  // 0xFF above 0x00
  EXPECT_EQ(ComparerOctets(a, b, 1), 0);
  EXPECT_EQ(ComparerOctets(a, b, 0), 0);
  EXPECT_EQ(ComparerOctetsInverse(a, b, 3), 1);
  EXPECT_EQ(ComparerOctetsInverse(a, b, 0), 0);
}

TEST(ComparateursCles, RunsOfCardinalsAndDoubles) {
  EXPECT_EQ(Appliquer<Cardinal>(ComparerSuiteCardinaux, {1, 0xFFFFFFFF}, {1, 2}, 8), 1);
  EXPECT_EQ(Appliquer<Cardinal>(ComparerSuiteCardinaux, {1, 0xFFFFFFFF}, {1, 2}, 4), 0);
  EXPECT_EQ(Appliquer<Cardinal>(ComparerSuiteCardinaux, {0, 9}, {1, 2}, 8), -1);
  EXPECT_EQ(Appliquer<Cardinal>(ComparerSuiteCardinaux, {5}, {6}, 0), 0);

  constexpr double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Cas { double a, b; Integer attendu; };
  const Cas cas[] = {
      {1.0, 2.0, -1},
      {1.0, 1.0 + 1e-13, 0},  // within the tolerance
      {1e6, 1e6 + 1e-7, 0},
      {1e6, 1e6 + 1e-5, -1},
      {0.0, 5e-13, 0},        // at least 1e-12
      {inf, inf, 0},          // an infinity equals itself only
      {-inf, inf, -1},
      {inf, 1e308, 1},
      {nan, inf, 1},          // not-a-number last, equal to itself
      {nan, nan, 0},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(Appliquer<double>(ComparerDoubles, {c.a}, {c.b}, 8), c.attendu) << c.a << " " << c.b;
    EXPECT_EQ(Appliquer<double>(ComparerDoubles, {c.b}, {c.a}, 8), -c.attendu) << c.a << " " << c.b;
  }
  EXPECT_EQ(Appliquer<double>(ComparerDoubles, {1.0, 2.0}, {1.0, 3.0}, 16), -1);
  EXPECT_EQ(Appliquer<double>(ComparerDoubles, {1.0, 2.0}, {1.0, 3.0}, 8), 0);
  EXPECT_EQ(Appliquer<double>(ComparerDoubles, {1.0}, {3.0}, 0), 0);
}

TEST(ComparateursCles, ShortStringsCollateIgnoringCase) {
  struct Cas { std::string a, b; Integer attendu; };
  const Cas cas[] = {
      {"ABC", "abc", 0},
      {"abc", "abd", -1},
      {"", "a", -1},
      {"cote", "c\xF4te", -1},   // côte: accents weigh less than letters
      {"c\xF4te", "cot\xE9", -1},  // accents compared from the end
      {"a-b", "ab", -1},         // string sort: the hyphen counts
      {"Zo\xE9", "zo\xC9", 0},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ComparerChainesCourtes(Courte(c.a).data(), Courte(c.b).data(), 32), c.attendu) << c.a << "/" << c.b;
    EXPECT_EQ(ComparerChainesCourtes(Courte(c.b).data(), Courte(c.a).data(), 32), -c.attendu) << c.a << "/" << c.b;
  }
  // A damaged length byte is cut to the field: nothing past it is read.
  const Byte x[] = {200, 'a', 'b', 'c'}, y[] = {200, 'A', 'B', 'D'};
  EXPECT_EQ(ComparerChainesCourtes(x, y, 4), -1);
  EXPECT_EQ(ComparerChainesCourtes(x, x, 4), 0);
}

TEST(ComparateursCles, WeekSetsByLowestDifferingWeek) {
  struct Cas { std::vector<Byte> a, b; Integer attendu; };
  const Cas cas[] = {
      {Domaine({3}), Domaine({40}), -1},
      {Domaine({40}), Domaine({3}), 1},
      {Domaine({1, 2, 52}), Domaine({1, 2, 52}), 0},
      {Domaine({1, 52}), Domaine({1}), -1},
      {Domaine({}), Domaine({52}), 1},
      {Domaine({0, 5}), Domaine({5}), 0},       // bit 0 is no week
      {Domaine({5, 53}), Domaine({5, 55}), 0},  // past week 52
  };
  for (const Cas& c : cas) EXPECT_EQ(ComparerDomaines(c.a.data(), c.b.data(), 7), c.attendu);
}

}  // namespace
