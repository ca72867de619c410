/*
 * Exercises a lock whose mutex exists only while someone uses it: Compteur joins a count of users
 * to an existence flag, and Section points to the mutex. The cases go from one entry to nested
 * entries, a waiting thread and eight competing threads. They end by checking that Compteur is
 * back to 0.
 */
#include "framework/SectionCritique.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(SectionCritique, ExistsOnlyWhileUsed) {
  TypeSectionCritique s;
  EntrerSectionCritique(s);
  EXPECT_EQ(s.Compteur.load(), TypeSectionCritique::kExiste | 1);
  EXPECT_NE(s.Section.load(), nullptr);
  SortirSectionCritique(s);
  EXPECT_EQ(s.Compteur.load(), 0u);
  EXPECT_EQ(s.Section.load(), nullptr);
}

TEST(SectionCritique, NestedEntryKeepsTheSectionUntilTheLastExit) {
  TypeSectionCritique s;
  EntrerSectionCritique(s);
  EntrerSectionCritique(s);
  SortirSectionCritique(s);
  // Entries from one thread count separately: two entries less one exit leave one user.
  EXPECT_EQ(s.Compteur.load(), TypeSectionCritique::kExiste | 1);
  EXPECT_NE(s.Section.load(), nullptr);
  SortirSectionCritique(s);
  EXPECT_EQ(s.Compteur.load(), 0u);
}

TEST(SectionCritique, SecondThreadWaitsForTheHolder) {
  TypeSectionCritique s;
  EntrerSectionCritique(s);
  std::recursive_mutex* premiere = s.Section.load();
  std::atomic<bool> entre{false};
  std::thread t([&] {
    EntrerSectionCritique(s);
    entre = true;
    SortirSectionCritique(s);
  });
  // The other thread counts itself a user, then waits in the same section.
  while ((s.Compteur.load() & TypeSectionCritique::kUtilisateurs) != 2) std::this_thread::yield();
  EXPECT_FALSE(entre.load());
  // The waiter must share the holder's mutex; with a second one, both threads would be inside.
  EXPECT_EQ(s.Section.load(), premiere);
  SortirSectionCritique(s);
  t.join();
  EXPECT_TRUE(entre.load());
  EXPECT_EQ(s.Compteur.load(), 0u);
  EXPECT_EQ(s.Section.load(), nullptr);
}

TEST(SectionCritique, ManyThreadsExcludeEachOtherAndLeaveNothingBehind) {
  TypeSectionCritique s;
  long total = 0;  // guarded by the section only
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) {
        TVerrouSectionCritique verrou(s);
        // A plain addition, so an update lost between threads would leave the total under 16000.
        total = total + 1;
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(total, 8 * 2000);
  EXPECT_EQ(s.Compteur.load(), 0u);
  EXPECT_EQ(s.Section.load(), nullptr);
}
