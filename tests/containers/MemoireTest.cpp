/*
 * Exercises a block allocator whose release and resize calls take the block's current size from
 * the caller and write the new address, or nil, back into the caller's own variable. Each test
 * carries one block through its life, so the size passed at a step must match what the step before
 * left.
 */
#include "containers/Memoire.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/Types.h"

namespace {

TEST(Memoire, AllouerGivesZeroedBlocksAndNilForZero) {
  EXPECT_EQ(MemoireAllouer(0), nullptr);
  auto* p = static_cast<Byte*>(MemoireAllouer(32));
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(p[i], 0);
  MemoireLiberer(p, 32);
  EXPECT_EQ(p, nullptr);
  MemoireLiberer(p, 32);  // a nil variable is accepted
}

TEST(Memoire, RedimensionnerKeepsThePrefixAndZeroesTheRest) {
  auto* p = static_cast<Byte*>(MemoireAllouer(8));
  std::memset(p, 0xAB, 8);
  Byte* same = MemoireRedimensionner(p, 8, 8);
  EXPECT_EQ(same, p);
  Byte* grown = MemoireRedimensionner(p, 8, 16);
  EXPECT_EQ(grown, p);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(p[i], 0xAB);
  for (int i = 8; i < 16; ++i) EXPECT_EQ(p[i], 0);
  MemoireRedimensionner(p, 16, 4);
  EXPECT_EQ(p[3], 0xAB);
  EXPECT_EQ(MemoireRedimensionner(p, 4, 0), nullptr);
  EXPECT_EQ(p, nullptr);
  // A nil variable with an old size of 0 turns the resize into a first allocation.
  void* fresh = nullptr;
  EXPECT_NE(MemoireRedimensionner(fresh, 0, 12), nullptr);
  MemoireLiberer(fresh);
}

}  // namespace
