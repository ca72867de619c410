#include "framework/TachesParalleles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

// Every task runs once, whether workers share them or the calling thread
// takes them all (no worker, or fewer tasks than workers), and Finir waits
// for the last one; a second Finir and the destruction do nothing more.
TEST(TachesParalleles, ChaqueTacheEstFaiteUneFoisQuelQueSoitLeNombreDAides) {
  for (const std::size_t aides : {std::size_t{0}, std::size_t{1}, std::size_t{4}})
    for (const std::size_t taches : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{200}}) {
      SCOPED_TRACE(testing::Message() << aides << " aides, " << taches << " taches");
      std::vector<std::atomic<int>> faites(taches);
      {
        TTachesParalleles t(taches, aides, [&](std::size_t i) { ++faites[i]; });
        t.Finir();
        for (const std::atomic<int>& f : faites) EXPECT_EQ(f.load(), 1);
        t.Finir();
      }
      for (const std::atomic<int>& f : faites) EXPECT_EQ(f.load(), 1);
    }
  EXPECT_EQ(TTachesParalleles::Aides(0), 0u);
  EXPECT_GE(TTachesParalleles::Aides(1), 1u);
  EXPECT_LE(TTachesParalleles::Aides(100), 4u);
}
