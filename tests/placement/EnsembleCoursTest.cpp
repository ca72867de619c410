// The engine's sets of courses (the courses to rank again, the possible
// improvements, the courses an evaluation meets) answer as the std::set of
// the same numbers: members, count, order of the walk, highest number.
#include "placement/EnsembleCours.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace {

void MemesQueLeSet(const TEnsembleCours& e, const std::set<Cardinal>& m) {
  ASSERT_EQ(e.size(), m.size());
  ASSERT_EQ(e.empty(), m.empty());
  ASSERT_EQ(std::vector<Cardinal>(e.begin(), e.end()), std::vector<Cardinal>(m.begin(), m.end()));
  if (!m.empty()) {
    ASSERT_EQ(e.PlusGrand(), *m.rbegin());
  }
}

}  // namespace

TEST(EnsembleCours, EdgesOfTheWords) {
  TEnsembleCours e;
  MemesQueLeSet(e, {});
  e.clear();
  MemesQueLeSet(e, {});
  EXPECT_EQ(e.erase(5), 0u);
  EXPECT_EQ(e.count(1000), 0u);
  const std::set<Cardinal> bords{0, 1, 62, 63, 64, 65, 127, 128, 1000, 4095, 4096};
  for (Cardinal c : bords) EXPECT_TRUE(e.insert(c));
  for (Cardinal c : bords) EXPECT_FALSE(e.insert(c));
  MemesQueLeSet(e, bords);
  // The highest taken out: the next one below, across empty words.
  std::set<Cardinal> m = bords;
  for (Cardinal c : {4096u, 4095u, 1000u, 128u, 0u}) {
    EXPECT_EQ(e.erase(c), 1u);
    EXPECT_EQ(e.erase(c), 0u);
    m.erase(c);
    MemesQueLeSet(e, m);
  }
  TEnsembleCours copie = e;
  TEnsembleCours deplace = std::move(copie);
  MemesQueLeSet(deplace, m);
  MemesQueLeSet(copie, {});
  copie.insert(7);
  MemesQueLeSet(copie, {7});
  e.clear();
  MemesQueLeSet(e, {});
  e.insert(3);
  MemesQueLeSet(e, {3});
  const TEnsembleCours liste{9, 2, 9, 70};
  MemesQueLeSet(liste, {2, 9, 70});
}

// Random adds, removals, emptyings and copies, and the ranking walk (the
// highest taken, then removed, while adds come in) against std::set.
TEST(EnsembleCours, AnswersAsTheStdSetOfTheSameNumbers) {
  std::mt19937 alea(59);
  TEnsembleCours e;
  std::set<Cardinal> m;
  for (int i = 0; i < 20000; ++i) {
    const Cardinal c = Cardinal(alea() % (i < 10000 ? 300 : 9000));
    switch (alea() % 16) {
      case 0:
        if (alea() % 20 == 0) {
          e.clear();
          m.clear();
        }
        break;
      case 1:
      case 2:
      case 3:
        ASSERT_EQ(e.erase(c), m.erase(c));
        break;
      case 4:
        if (!m.empty()) {
          ASSERT_EQ(e.PlusGrand(), *m.rbegin());
          const Cardinal haut = e.PlusGrand();
          if (alea() % 2) {
            e.insert(c);
            m.insert(c);
          }
          e.erase(haut);
          m.erase(haut);
        }
        break;
      case 5:
        if (alea() % 50 == 0) {
          TEnsembleCours copie = e;
          e = std::move(copie);
        }
        break;
      default:
        ASSERT_EQ(e.insert(c), m.insert(c).second);
    }
    ASSERT_EQ(e.count(c), m.count(c));
    if (i % 97 == 0) MemesQueLeSet(e, m);
  }
  MemesQueLeSet(e, m);
}
