/*
 * Checks sets of bits held in 32-bit words, first through functions on raw word runs, then through
 * TArrayOfBit, a resizable array that can also insert and remove positions. Bits may lie in the
 * last word above the array's size: searches ignore them, but shifts move them and explicit counts
 * see them. The array remembers positions such as its first clear bit, so tests mix queries with
 * changes to catch a remembered value gone stale. Small cases fix the answers for nothing found,
 * and a random run compares the array with a plain vector.
 */
#include "framework/EnsemblesBits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

// Passed for both limits of NombreBits, this asks for a count over the array's whole size instead
// of an explicit range.
constexpr Integer B = TArrayOfBit::Borne;

std::unique_ptr<TArrayOfBit> Avec(Integer taille, std::initializer_list<Integer> bits) {
  auto a = std::make_unique<TArrayOfBit>(taille);
  for (Integer b : bits) a->SetBit(b, true);
  return a;
}

TEST(TMethodesBitSetTest, EnTexte) {
  struct Cas {
    BitSet mot;
    const char* texte;
  } cas[] = {
      {0, "[]"},
      {0x80000007u, "[0..2,31]"},
      {0x8Fu, "[0..3,7]"},
      {0xFFFFFFFFu, "[0..31]"},
      {0x5u, "[0,2]"},
      {0xC0000000u, "[30..31]"},
  };
  // Neighbouring bits are joined into a range, even when there are just two: 0xC0000000 gives
  // 30..31. For 0x8F, binary 1000 1111, bits 0 to 3 form one range and bit 7 stands alone.
  for (const Cas& c : cas) EXPECT_EQ(TMethodesBitSet::EnTexte(c.mot), c.texte) << c.mot;
}

TEST(TMethodesBitSetTest, WordRuns) {
  BitSet a[3] = {}, b[3] = {0, 0, 0x10}, r[3] = {};
  EXPECT_TRUE(TMethodesBitSet::EstVide(a, 96));
  EXPECT_TRUE(TMethodesBitSet::EstVide(a, 0));
  // Bit n lives in word n div 32 at place n mod 32. Bit 33 is place 1 of the second word, value 2,
  // and bit 95 is the top place of the third, 0x80000000.
  TMethodesBitSet::Inclure(33, a);
  TMethodesBitSet::Inclure(95, a);
  TMethodesBitSet::Inclure(200, a);  // beyond the run: ignored
  EXPECT_TRUE(TMethodesBitSet::Contient(33, a));
  EXPECT_FALSE(TMethodesBitSet::Contient(34, a));
  EXPECT_FALSE(TMethodesBitSet::Contient(200, a));
  EXPECT_TRUE(TMethodesBitSet::EstVide(a, 32));   // only the first word looked at
  EXPECT_FALSE(TMethodesBitSet::EstVide(a, 33));  // (33 + 31) div 32 = 2 words
  TMethodesBitSet::Union(a, b, r, 96);
  EXPECT_EQ(r[1], 2u);
  EXPECT_EQ(r[2], 0x80000010u);
  // The length is in bits: 64 covers two words, so r[2] keeps what the union stored there, while
  // r[1] becomes 2 and 0 = 0.
  TMethodesBitSet::Intersection(a, b, r, 64);  // the third word is left alone
  EXPECT_EQ(r[1], 0u);
  EXPECT_EQ(r[2], 0x80000010u);
  TMethodesBitSet::Exclure(95, a);
  EXPECT_FALSE(TMethodesBitSet::Contient(95, a));
}

TEST(TArrayOfBitTest, EmptyArray) {
  TArrayOfBit a(0);
  EXPECT_EQ(a.NombreMots(), 0);
  // The answers for nothing found differ by method: the first clear bit and the nth set bit give
  // the size, here 0, while the last set bit and the nth clear bit give -1.
  EXPECT_EQ(a.PremierBitLibre(), 0);
  EXPECT_EQ(a.DernierBit(), -1);
  EXPECT_EQ(a.NombreBits(B, B), 0);
  EXPECT_EQ(a.PositionNiemeBit(1), 0);
  EXPECT_EQ(a.NiemeBitLibreApres(1, -1), -1);
}

TEST(TArrayOfBitTest, FullFirstWord) {
  // Forty bits take two words, so 24 places of the second word lie above the size.
  TArrayOfBit a(40);
  for (Integer i = 0; i < 32; ++i) a.SetBit(i, true);
  EXPECT_EQ(a.PremierBitLibre(), 32);
  // Both limits are included: 0 to 5 is six bits.
  EXPECT_EQ(a.NombreBits(0, 5), 6);
  EXPECT_EQ(a.NombreBits(B, B), 32);
  EXPECT_EQ(a.PositionNiemeBit(32), 31);
  EXPECT_EQ(a.PositionNiemeBit(33), 40);
  // The search starts after position 3, and the first clear bits are 32 and 33, so the second is
  // 33. The eighth is 39, the last place; a ninth would lie beyond the size and gives -1.
  EXPECT_EQ(a.NiemeBitLibreApres(2, 3), 33);
  EXPECT_EQ(a.NiemeBitLibreApres(8, 3), 39);
  EXPECT_EQ(a.NiemeBitLibreApres(9, 3), -1);
  EXPECT_EQ(a.DernierBit(), 31);
}

TEST(TArrayOfBitTest, ShiftsAcrossWords) {
  auto pa = Avec(40, {31});
  TArrayOfBit& a = *pa;
  // Removing a position moves the bits above it down by one, so 31 becomes 30; inserting at 0
  // moves it back up and leaves a clear bit at 0.
  a.SupprimerBit(0);
  EXPECT_EQ(a.Mots()[0], 1u << 30);
  EXPECT_EQ(a.Mots()[1], 0u);
  a.InsererBit(0);
  EXPECT_EQ(a.Mots()[0], 1u << 31);
  EXPECT_EQ(a.Mots()[1], 0u);

  // The top used bit moves above the size and stays in the word; searches
  // ignore it, an explicit count up to it sees it.
  auto pb = Avec(40, {39});
  TArrayOfBit& b = *pb;
  b.InsererBit(0);
  EXPECT_EQ(b.Taille(), 40);
  EXPECT_FALSE(b.GetBit(39));
  EXPECT_TRUE(b.GetBit(40));
  EXPECT_EQ(b.DernierBit(), -1);
  EXPECT_EQ(b.NombreBits(B, B), 0);
  EXPECT_EQ(b.NombreBits(0, 40), 1);

  // A bit crossing the word boundary downwards.
  auto pc = Avec(64, {32, 5});
  TArrayOfBit& c = *pc;
  // Bit 32 drops to 31, from the lowest place of the second word to the highest of the first, and
  // bit 5 drops to 4 within its word.
  c.SupprimerBit(3);
  EXPECT_TRUE(c.GetBit(31));
  EXPECT_TRUE(c.GetBit(4));
  EXPECT_EQ(c.NombreBits(B, B), 2);
}

TEST(TArrayOfBitTest, NthSetBit) {
  auto pa = Avec(40, {1, 4});
  TArrayOfBit& a = *pa;
  // Ranks start at 1. Rank 0 gives -1, while a rank above the number of set bits gives the size.
  EXPECT_EQ(a.PositionNiemeBit(0), -1);
  EXPECT_EQ(a.PositionNiemeBit(1), 1);
  EXPECT_EQ(a.PositionNiemeBit(2), 4);
  EXPECT_EQ(a.PositionNiemeBit(3), 40);
}

TEST(TArrayOfBitTest, ShrinkingClearsTheBitsAboveTheNewSize) {
  auto pa = Avec(40, {10, 20, 30});
  TArrayOfBit& a = *pa;
  a.SetTaille(15);
  // Bits 20 and 30 sit in the same word as the new size 15. Unless shrinking cleared them, growing
  // back to 40 would bring them to light again.
  a.SetTaille(40);
  EXPECT_TRUE(a.GetBit(10));
  EXPECT_FALSE(a.GetBit(20));
  EXPECT_FALSE(a.GetBit(30));
  EXPECT_EQ(a.NombreBits(B, B), 1);
  EXPECT_EQ(a.DernierBit(), 10);
}

// Shifts below a run of set bits starting at 0, whose first clear bit is known,
// at word boundaries and inside words.
TEST(TArrayOfBitTest, ShiftsBelowTheFirstClearBit) {
  for (Integer plein : {31, 32, 33, 63, 64, 65, 96}) {
    for (Integer p : {0, 5, 31, 32, 33, 40, 64}) {
      if (p >= plein) continue;
      for (bool inserer : {true, false}) {
        TArrayOfBit a(160);
        for (Integer i = 0; i < plein; ++i) a.SetBit(i, true);
        // This bit past the gap must move with the shift too. With plein = 33 and p = 5, inserting
        // makes 5 the first clear bit; removing makes it 32.
        a.SetBit(plein + 3, true);
        ASSERT_EQ(a.PremierBitLibre(), plein);
        std::vector<bool> m(160);
        for (Integer i = 0; i < plein; ++i) m[i] = true;
        m[plein + 3] = true;
        if (inserer) {
          a.InsererBit(p);
          m.insert(m.begin() + p, false);
        } else {
          a.SupprimerBit(p);
          m.erase(m.begin() + p);
          // The model must stay at 160 entries: removal adds a clear bit at the top, while
          // insertion makes 161 and the resize below cuts the last one off.
          m.push_back(false);
        }
        m.resize(160);
        for (Integer i = 0; i < 160; ++i)
          ASSERT_EQ(a.GetBit(i), m[i]) << plein << " " << p << " " << inserer << " bit " << i;
        Integer premier = Integer(std::find(m.begin(), m.end(), false) - m.begin());
        ASSERT_EQ(a.PremierBitLibre(), premier);
        // Filling the first clear bit forces a search for the next. In the example above, that is
        // 34 after the insertion and 33 after the removal.
        a.SetBit(premier, true);
        m[premier] = true;
        ASSERT_EQ(a.PremierBitLibre(), Integer(std::find(m.begin(), m.end(), false) - m.begin()));
      }
    }
  }
}

// Random operations against a plain vector of every bit of every word.
TEST(TArrayOfBitTest, RandomOperationsMatchAPlainBitVector) {
  // The fixed seed makes a failing run repeatable with the same standard library.
  std::mt19937 alea(7);
  auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
  for (int essai = 0; essai < 40; ++essai) {
    TArrayOfBit a(entre(0, 100));
    // The model holds every place of the allocated words, not just the size: 40 bits give 64
    // entries. Bits pushed above the size by an insertion can thus be followed.
    std::vector<bool> m(((a.Taille() + 31) / 32) * 32);
    int taille = a.Taille();
    // Every other trial keeps the map dense: long runs of set bits from 0,
    // as the used-slot maps of packed arrays have.
    int effacer = essai % 2 ? 3 : 60;
    for (int pas = 0; pas < 600; ++pas) {
      int mots = int(m.size());
      // The value 10 matches no branch, so some steps change nothing and only query.
      int choix = entre(0, 10);
      if (choix < 4 && taille > 0) {
        int i = entre(0, taille - 1);
        // A bit is cleared once in 3 draws in odd trials and once in 60 in even ones, which keeps
        // the latter dense.
        bool v = entre(0, effacer - 1) != 0;
        a.SetBit(i, v);
        m[i] = v;
      } else if (choix == 4 && mots > 0) {
        int p = entre(0, mots - 1);
        a.InsererBit(p);
        // The model is shifted from the top down, so each bit is read before it is overwritten;
        // the topmost one falls off. Removal runs the other way for the same reason.
        for (int i = mots - 1; i > p; --i) m[i] = m[i - 1];
        m[p] = false;
      } else if (choix == 5 && mots > 0) {
        int p = entre(0, mots - 1);
        a.SupprimerBit(p);
        for (int i = p; i + 1 < mots; ++i) m[i] = m[i + 1];
        m[mots - 1] = false;
      } else if (choix == 7) {
        // Fill the first clear bit, as arrays do when they add.
        int f = a.PremierBitLibre();
        // An answer equal to the size means that no bit is clear, and there is nothing to fill.
        if (f < taille) {
          a.SetBit(f, true);
          m[f] = true;
        }
      } else if (choix == 8 && taille > 0) {
        // Open a slot just below the first clear bit, as sorted inserts do.
        int p = std::max(0, a.PremierBitLibre() - entre(0, 40));
        // When the array is full and its size is a multiple of 32, p can equal the number of
        // places and would be out of range.
        if (p < mots) {
          a.InsererBit(p);
          for (int i = mots - 1; i > p; --i) m[i] = m[i - 1];
          m[p] = false;
        }
      } else if (choix == 9 && taille > 0) {
        // Close a slot below the first clear bit, as sorted removals do.
        int p = std::max(0, a.PremierBitLibre() - entre(1, 70));
        if (p < mots) {
          a.SupprimerBit(p);
          for (int i = p; i + 1 < mots; ++i) m[i] = m[i + 1];
          m[mots - 1] = false;
        }
      } else if (choix == 6) {
        int n = entre(0, 130);
        a.SetTaille(n);
        // Only shrinking clears bits. When the array grows, bits that an insertion left above the
        // old size stay and become visible below the new one.
        if (n < taille)
          for (int i = n; i < mots; ++i) m[i] = false;
        m.resize(((n + 31) / 32) * 32);
        taille = n;
      }
      ASSERT_EQ(a.Taille(), taille);
      if (entre(0, 2) != 0) continue;  // the remembered positions must also survive unqueried steps
      int premierLibre = taille, dernier = -1, total = 0;
      for (int i = 0; i < taille; ++i) {
        if (!m[i] && premierLibre == taille) premierLibre = i;
        if (m[i]) dernier = i, ++total;
      }
      ASSERT_EQ(a.PremierBitLibre(), premierLibre) << essai << "/" << pas;
      ASSERT_EQ(a.DernierBit(), dernier);
      ASSERT_EQ(a.NombreBits(), total);
      // The ranks drawn include -1, 0 and values above the total. Set bits above the size count
      // towards the rank, but a position found there is cut back to the size.
      int n = entre(-1, total + 2), vu = 0, attendu = n < 1 ? -1 : taille;
      for (int i = 0; i < int(m.size()) && n >= 1; ++i)
        if (m[i] && ++vu == n) {
          attendu = std::min(i, taille);
          break;
        }
      ASSERT_EQ(a.PositionNiemeBit(n), attendu) << "n=" << n;
      int x = entre(-1, int(m.size())), y = entre(-1, int(m.size()));
      int compte = 0;
      // Limits outside the words are clipped, and a range whose lower limit exceeds its upper one
      // counts 0.
      for (int i = std::max(x, 0); i <= y && i < int(m.size()); ++i) compte += m[i];
      ASSERT_EQ(a.NombreBits(x, y), compte) << x << ".." << y;
      int p = entre(-2, taille), k = entre(0, 3), libre = -1;
      // The search for clear bits starts just after p, so p = -1 starts at 0, while p = -2 or k =
      // 0 gives -1.
      if (k > 0 && p + 1 >= 0 && p + 1 < taille)
        for (int i = p + 1, c = 0; i < taille; ++i)
          if (!m[i] && ++c == k) {
            libre = i;
            break;
          }
      ASSERT_EQ(a.NiemeBitLibreApres(k, p), libre) << k << " after " << p;
      int suivant = -1;
      // Unlike the search for clear bits, BitSuivant includes p itself; a negative p starts at 0.
      for (int i = std::max(p, 0); i < taille; ++i)
        if (m[i]) {
          suivant = i;
          break;
        }
      ASSERT_EQ(a.BitSuivant(p), suivant);
    }
  }
}

}  // namespace
