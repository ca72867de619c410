/*
 * Exercises free functions that work on a plain record holding an array of unsigned values, some
 * of them relying on ascending order and some not. Positions given to or returned by the functions
 * start at 1, while direct reads of Elements start at 0. The visible capacity, NombreMaxElements,
 * moves in steps of five, and many tests check it along with the values. The random tests compare
 * the bulk operations with a simple model or with removals made one at a time, using fixed seeds
 * so that a failure can be repeated.
 */
#include "containers/TableIndices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using Values = std::vector<Cardinal>;

// A record released at the end of the test.
struct Table {
  TypeTableIndices t;
  Table() = default;
  explicit Table(const Values& v) {
    // Values are appended in the order given, without sorting, so a test of a routine that needs a
    // sorted set must list them in ascending order.
    for (Cardinal x : v) TableIndAjouter(x, t);
  }
  // Runs whatever state the test left, including a record that has no block or whose block was
  // already released by a last removal.
  ~Table() { TableIndLiberer(t); }
  // A record without a block has a nil Elements, which reads as an empty list here.
  Values values() const { return t.Elements ? Values(t.Elements, t.Elements + t.NombreElements) : Values{}; }
};

TEST(TableIndices, ChercherAnswersPresenceAndInsertionPosition) {
  struct Case {
    Values held;
    Cardinal searched;
    bool found;
    // When the value is absent this is the place where it would be inserted, counted from 1:
    // searching 4 in {1, 3, 5} gives 3, and searching 7 gives 4, one past the last value.
    Cardinal position;
  } cases[] = {
      {{}, 5, false, 1},
      {{1, 3, 5}, 7, false, 4},
      {{1, 3, 5}, 0, false, 1},
      {{1, 3, 5}, 3, true, 2},
      {{1, 3, 5}, 4, false, 3},
      {{1, 3, 5}, 5, true, 3},
      // Values compare unsigned: 0x80000000 is above 7, 0xFFFFFFFF is the largest.
      {{5, 0x80000000u}, 7, false, 2},
      {{1, 0x80000000u, 0xFFFFFFFFu}, 0xFFFFFFFFu, true, 3},
  };
  for (const auto& c : cases) {
    Table t(c.held);
    // An arbitrary start value, so the checks show that the position is written even when the
    // search fails or the set is empty.
    Cardinal position = 12345;
    EXPECT_EQ(TableIndChercher(c.searched, t.t, position), c.found) << c.searched;
    EXPECT_EQ(position, c.position) << c.searched;
    EXPECT_EQ(TableIndContient(t.t, c.searched), c.found);
  }
}

TEST(TableIndices, SortedInsertionRefusesRepeatsUnlessAskedTo) {
  Table t;
  EXPECT_TRUE(TableIndInsererTrie(3, t.t));
  EXPECT_TRUE(TableIndInsererTrie(1, t.t));
  // Here the record comes first and the value second, the reverse of TableIndInsererTrie.
  EXPECT_TRUE(TableIndAjouterTrie(t.t, 2));
  EXPECT_EQ(t.values(), (Values{1, 2, 3}));
  EXPECT_FALSE(TableIndInsererTrie(2, t.t));
  EXPECT_EQ(t.values(), (Values{1, 2, 3}));
  EXPECT_TRUE(TableIndInsererTrieAvecDoublons(2, t.t));
  EXPECT_EQ(t.values(), (Values{1, 2, 2, 3}));
  EXPECT_TRUE(TableIndInsererTrie(0xFFFFFFFFu, t.t));
  EXPECT_TRUE(TableIndInsererTrie(0x80000000u, t.t));
  EXPECT_EQ(t.values(), (Values{1, 2, 2, 3, 0x80000000u, 0xFFFFFFFFu}));
}

TEST(TableIndices, CapacityStepsByFiveAndTheBlockGoesAtZero) {
  Table t;
  // Initialising gives an empty set a block of five entries straight away, unlike an all-zero
  // record, which has none.
  TableIndInitialiser(t.t);
  EXPECT_EQ(t.t.NombreMaxElements, 5u);
  for (Cardinal v = 1; v <= 5; ++v) TableIndInsererTrie(v, t.t);
  EXPECT_EQ(t.t.NombreMaxElements, 5u);
  TableIndInsererTrie(6, t.t);
  EXPECT_EQ(t.t.NombreMaxElements, 10u);
  TableIndSupprimer(6, t.t);
  EXPECT_EQ(t.t.NombreMaxElements, 5u);  // 5 values left in 10 entries
  for (Cardinal v = 1; v <= 4; ++v) TableIndSupprimer(v, t.t);
  EXPECT_EQ(t.t.NombreMaxElements, 5u);
  // Only the value 5 is left at this point, so removing position 1 empties the set and releases
  // the block. The insertion that follows must then allocate a new one.
  TableIndSupprimerALaPosition(1, t.t);
  EXPECT_EQ(t.t.NombreMaxElements, 0u);
  EXPECT_EQ(t.t.Elements, nullptr);
  TableIndInsererTrie(9, t.t);
  EXPECT_EQ(t.t.NombreMaxElements, 5u);
  EXPECT_EQ(t.values(), (Values{9}));
}

TEST(TableIndices, LongListsKeepTheVisibleCapacityExact) {
  Table t;
  for (Cardinal v = 0; v < 10001; ++v) TableIndAjouter(v, t.t);
  // 10001 values rounded up to a multiple of five. The real capacity may be larger, but callers
  // see this exact figure.
  EXPECT_EQ(t.t.NombreMaxElements, 10005u);
  EXPECT_GE(t.t.CapaciteReelle, t.t.NombreMaxElements);
  // The position is read from the current count at each turn, so every call removes the last
  // value: 10001 - 9000 leaves 0 to 1000.
  for (Cardinal v = 0; v < 9000; ++v) TableIndSupprimerALaPosition(t.t.NombreElements, t.t);
  EXPECT_EQ(t.t.NombreElements, 1001u);
  EXPECT_EQ(t.t.NombreMaxElements, 1005u);
  EXPECT_EQ(t.t.Elements[1000], 1000u);
  EXPECT_EQ(t.t.Elements[1001], 0u);  // vacated entries read as zero
}

TEST(TableIndices, AllZeroRecordIsAValidEmptySet) {
  {
    Table t;
    EXPECT_TRUE(TableIndInsererTrie(4, t.t));
    EXPECT_EQ(t.t.NombreMaxElements, 5u);
  }
  {
    Table t;
    EXPECT_TRUE(TableIndAjouter(4, t.t));
    EXPECT_EQ(t.values(), (Values{4}));
  }
  {
    TypeTableIndices t{};
    TableIndLiberer(t);
    EXPECT_EQ(t.Elements, nullptr);
  }
  // With a target that has no block, merging and concatenating give the same result: a copy in a
  // block of its own, with 7 values rounded up to 10 entries.
  for (auto routine : {&TableIndFusionner, &TableIndConcatener}) {
    Table source({1, 4, 6, 8, 9, 11, 12});
    Table cible;
    routine(source.t, cible.t);
    EXPECT_EQ(cible.values(), source.values());
    EXPECT_EQ(cible.t.NombreMaxElements, 10u);
    EXPECT_NE(cible.t.Elements, source.t.Elements);
  }
  {
    Table source({1, 2});
    Table cible;
    // There is nothing to remove, yet the blank target comes out initialised, with a block of five
    // entries and no values.
    TableIndSoustraire(source.t, cible.t);
    EXPECT_EQ(cible.t.NombreMaxElements, 5u);
    EXPECT_EQ(cible.t.NombreElements, 0u);
    EXPECT_NE(cible.t.Elements, nullptr);
  }
}

// The union as the insertion walk describes it, on plain vectors.
Values ReferenceUnion(const Values& source, Values target) {
  // i advances through the target and j through the source, both sorted. A source value equal to
  // the current target value is dropped, and i stays put so that further repeats of it are dropped
  // too: {2, 2} into {2} gives {2}.
  std::size_t i = 0, j = 0;
  while (j < source.size()) {
    while (i < target.size() && source[j] > target[i]) ++i;
    if (i < target.size() && source[j] == target[i]) {
      ++j;
    } else if (i < target.size()) {
      target.insert(target.begin() + i, source[j]);
      // Stepping past the inserted value keeps repeats that the target did not hold. With {2, 2}
      // into {1, 3}, the second 2 is compared with 3, not with the 2 just inserted, and the result
      // is {1, 2, 2, 3}.
      ++i, ++j;
    } else {
      // The target is used up, so the rest of the source goes in as it stands, repeats included.
      target.insert(target.end(), source.begin() + j, source.end());
      break;
    }
  }
  return target;
}

TEST(TableIndices, FusionnerIsASortedUnion) {
  struct Case {
    Values source, target, expected;
    Cardinal max;
  } cases[] = {
      {{2, 5, 9}, {1, 5, 7}, {1, 2, 5, 7, 9}, 10},  // grown for 6 although 5 remain
      {{8, 9}, {1, 2}, {1, 2, 8, 9}, 5},
      {{2, 2}, {1, 3}, {1, 2, 2, 3}, 5},
      {{2, 2}, {2}, {2}, 5},
      {{}, {1}, {1}, 5},
      {{0xFFFFFFFFu, 3}, {4}, {3, 4, 0xFFFFFFFFu}, 5},
  };
  for (auto& c : cases) {
    Table source, target(c.target);
    if (c.target.empty()) TableIndInitialiser(target.t);
    // TableIndAjouter does not sort, and the last case lists its source out of order, so it is
    // sorted here before the merge.
    std::sort(c.source.begin(), c.source.end());
    for (Cardinal v : c.source) TableIndAjouter(v, source.t);
    TableIndFusionner(source.t, target.t);
    EXPECT_EQ(target.values(), c.expected);
    EXPECT_EQ(target.t.NombreMaxElements, c.max);
  }
}

TEST(TableIndices, FusionnerMatchesTheInsertionWalkOnRandomSets) {
  std::mt19937 random(3);
  for (int round = 0; round < 300; ++round) {
    // The target always gets at least one value, so it owns a block before the merge.
    Values s(random() % 30), t(1 + random() % 30);
    for (auto& v : s) v = random() % 40;
    for (auto& v : t) v = random() % 40;
    std::sort(s.begin(), s.end());
    std::sort(t.begin(), t.end());
    Table source(s), target(t);
    TableIndFusionner(source.t, target.t);
    ASSERT_EQ(target.values(), ReferenceUnion(s, t));
    const Cardinal needed = static_cast<Cardinal>(s.size() + t.size());
    const Cardinal before = static_cast<Cardinal>((t.size() + 4) / 5 * 5);
    // Room is made for both counts together before repeats are known, and the surplus is kept.
    // With 5 source and 7 target values, 12 are needed and the capacity becomes 15 even if fewer
    // remain.
    ASSERT_EQ(target.t.NombreMaxElements, std::max(before, (needed + 4) / 5 * 5));
  }
}

TEST(TableIndices, ConcatenerAppendsEvenOntoItself) {
  Table a({1, 2}), b({2, 1});
  TableIndConcatener(b.t, a.t);
  EXPECT_EQ(a.values(), (Values{1, 2, 2, 1}));
  // Source and target are the same record, so its count and block change while it is being read.
  // The four original values must be added exactly once, giving 8 values in 10 entries.
  TableIndConcatener(a.t, a.t);
  EXPECT_EQ(a.values(), (Values{1, 2, 2, 1, 1, 2, 2, 1}));
  EXPECT_EQ(a.t.NombreMaxElements, 10u);
}

TEST(TableIndices, SoustraireRemovesWhatTheSourceHolds) {
  Table source({2, 4, 9}), cible({1, 2, 3, 4});
  // The 9 is not in the target and is simply passed over.
  TableIndSoustraire(source.t, cible.t);
  EXPECT_EQ(cible.values(), (Values{1, 3}));
  TableIndSoustraire(cible.t, cible.t);
  EXPECT_EQ(cible.values(), Values{});
}

TEST(TableIndices, IntersecterKeepsCommonValues) {
  {
    Table t({1, 3, 5, 7}), autre({3, 4, 7});
    // The answer tells whether any value is left. Only the first record changes.
    EXPECT_TRUE(TableIndIntersecter(t.t, autre.t));
    EXPECT_EQ(t.values(), (Values{3, 7}));
    EXPECT_EQ(autre.values(), (Values{3, 4, 7}));
  }
  {
    Table t({1, 3, 5, 7}), vide;
    EXPECT_FALSE(TableIndIntersecter(t.t, vide.t));
    EXPECT_EQ(t.t.NombreElements, 0u);
    EXPECT_EQ(t.t.NombreMaxElements, 0u);  // the last removal released the block
    EXPECT_EQ(t.t.Elements, nullptr);
  }
}

TEST(TableIndices, IntersecterEndsWithTheCapacityOfRemovalsOneByOne) {
  std::mt19937 random(11);
  for (int round = 0; round < 300; ++round) {
    Values a(1 + random() % 40), b(random() % 40);
    for (auto& v : a) v = random() % 50;
    for (auto& v : b) v = random() % 50;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    Table t(a), reference(a), autre(b);
    if (round % 3 == 0) {  // a union with itself leaves the capacity well above the count
      // Room is made for twice the count, then every source value is dropped as a repeat. 12
      // values, for instance, end up in 25 entries, so the shrinking during the intersection has
      // something to undo.
      TableIndFusionner(t.t, t.t);
      TableIndFusionner(reference.t, reference.t);
      ASSERT_EQ(t.values(), a);
    }
    // The walk from the end, removing one position at a time.
    for (Cardinal j = reference.t.NombreElements; j >= 1; --j)
      if (!std::binary_search(b.begin(), b.end(), reference.t.Elements[j - 1]))
        TableIndSupprimerALaPosition(j, reference.t);
    EXPECT_EQ(TableIndIntersecter(t.t, autre.t), reference.t.NombreElements > 0);
    ASSERT_EQ(t.values(), reference.values());
    ASSERT_EQ(t.t.NombreMaxElements, reference.t.NombreMaxElements);
    ASSERT_EQ(t.t.Elements == nullptr, reference.t.Elements == nullptr);
  }
}

TEST(TableIndices, RetirerCommunsRemovesSharedValuesFromBoth) {
  Table a({1, 2, 3}), b({2, 3, 4});
  // Both records lose the shared values, so each keeps what the other did not hold.
  TableIndRetirerCommuns(a.t, b.t);
  EXPECT_EQ(a.values(), (Values{1}));
  EXPECT_EQ(b.values(), (Values{4}));
}

TEST(TableIndices, ComparerOrdersByCountThenValues) {
  struct Case {
    // The count decides first, so {1, 2} comes before {1, 2, 3}. With equal counts the first
    // difference decides, unsigned: {1, 5} comes before {2, 3} because 1 is below 2.
    Values a, b;
    Integer expected;
  } cases[] = {
      {{1, 2}, {1, 2, 3}, -1},
      {{1, 2, 3}, {1, 2}, 1},
      {{1, 5}, {2, 3}, -1},
      {{0xFFFFFFFFu}, {1}, 1},
      {{}, {}, 0},
      {{4, 8}, {4, 8}, 0},
  };
  for (const auto& c : cases) {
    Table a(c.a), b(c.b);
    EXPECT_EQ(TableIndComparer(a.t, b.t), c.expected);
  }
}

// Counts its calls through data, which must therefore point to an int. The count shows that the
// walk ends at the 7 without visiting the 9.
bool StopsOnSeven(Cardinal v, void* data) {
  ++*static_cast<int*>(data);
  return v == 7;
}
bool Never(Cardinal, void*) { return false; }

TEST(TableIndices, ParcourirStopsWhereTheCallbackSaysSo) {
  Table t({3, 7, 9}), vide;
  int calls = 0;
  Cardinal position = 99;
  EXPECT_TRUE(TableIndParcourir(t.t, &StopsOnSeven, &calls, position));
  EXPECT_EQ(position, 2u);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(TableIndParcourir(t.t, &Never, nullptr, position));
  // Without a stop the position is that of the last value visited, or 0 for an empty set, so the
  // return value is needed to tell a stop on the last value from a full walk.
  EXPECT_EQ(position, 3u);
  EXPECT_FALSE(TableIndParcourir(vide.t, &Never, nullptr, position));
  EXPECT_EQ(position, 0u);
  Cardinal sum = 0;
  EXPECT_FALSE(TableIndParcourir(t.t, [&](Cardinal v) { sum += v; return false; }, position));
  EXPECT_EQ(sum, 19u);
}

TEST(TableIndices, UnsortedSearchAndRemovalUseTheFirstOccurrence) {
  Table t({5, 1, 5});
  Cardinal position = 77;
  EXPECT_TRUE(TableIndChercherNonTrie(5, t.t, position));
  EXPECT_EQ(position, 1u);
  // Unlike the sorted search, a failed unsorted search leaves the position as it was, since there
  // is no insertion place to report.
  position = 77;
  EXPECT_FALSE(TableIndChercherNonTrie(4, t.t, position));
  EXPECT_EQ(position, 77u);
  EXPECT_TRUE(TableIndSupprimerNonTrie(5, t.t));
  EXPECT_EQ(t.values(), (Values{1, 5}));
  EXPECT_FALSE(TableIndSupprimerNonTrie(4, t.t));
}

TEST(TableIndices, CopierGivesAnIndependentBlock) {
  Table source;
  for (Cardinal v = 1; v <= 7; ++v) TableIndInsererTrie(v * 10, source.t);
  ASSERT_EQ(source.t.NombreMaxElements, 10u);
  Table copie;
  TableIndCopier(source.t, copie.t);
  // The copy takes over the capacity of the source as well as its values.
  EXPECT_EQ(copie.t.NombreMaxElements, 10u);
  EXPECT_EQ(copie.values(), source.values());
  EXPECT_NE(copie.t.Elements, source.t.Elements);
  TableIndSupprimer(10, copie.t);
  EXPECT_EQ(source.t.Elements[0], 10u);
}

TEST(TableIndices, ViderLeavesAnInitialisedEmptySet) {
  Table t({1, 2, 3, 4, 5, 6});
  TableIndVider(t.t);
  EXPECT_EQ(t.t.NombreElements, 0u);
  // Emptying goes back to the initial five entries from the ten that six values needed. It does
  // not leave the record without a block, as removing the last value does.
  EXPECT_EQ(t.t.NombreMaxElements, 5u);
  EXPECT_NE(t.t.Elements, nullptr);
}

}  // namespace
