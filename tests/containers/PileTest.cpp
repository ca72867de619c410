/*
 * Checks a pointer store that hands its contents back in stack or queue order, as chosen at
 * construction, with the stack as default. Small integers cast to pointers serve as values, so
 * order can be compared without allocating or dereferencing anything. The page count is tied to
 * the element count throughout: ten pointers to a page, rounded up, and no page when empty.
 */
#include "containers/Pile.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

void* P(std::uintptr_t n) { return reinterpret_cast<void*>(n); }
std::uintptr_t N(void* p) { return reinterpret_cast<std::uintptr_t>(p); }

TEST(Stockage, NewStoreIsEmptyAndAnswersNil) {
  TStockage pile;
  TStockage file(false);
  for (TStockage* s : {&pile, &file}) {
    EXPECT_FALSE(s->NonVide());
    EXPECT_EQ(s->Retirer(), nullptr);
    EXPECT_EQ(s->NombreElements(), 0u);
    EXPECT_EQ(s->NombrePages(), 0u);
  }
  EXPECT_TRUE(pile.EstPile());
  EXPECT_FALSE(file.EstPile());
  EXPECT_TRUE(TPile().EstPile());
}

TEST(Stockage, StackIsLastInFirstOutQueueFirstInFirstOut) {
  struct Cas { bool estPile; std::uintptr_t attendu[3]; };
  for (const Cas& c : {Cas{true, {3, 2, 1}}, Cas{false, {1, 2, 3}}}) {
    TStockage s(c.estPile);
    for (std::uintptr_t v : {1, 2, 3}) s.Deposer(P(v));
    for (std::uintptr_t v : c.attendu) EXPECT_EQ(N(s.Retirer()), v) << c.estPile;
    EXPECT_FALSE(s.NonVide());
  }
}

TEST(Stockage, PagesOfTenFollowTheCount) {
  for (bool estPile : {true, false}) {
    TStockage s(estPile);
    for (std::uintptr_t v = 1; v <= 10; ++v) s.Deposer(P(v));
    EXPECT_EQ(s.NombrePages(), 1u);
    s.Deposer(P(11));  // the 11th deposit adds a second page
    EXPECT_EQ(s.NombrePages(), 2u);
    // In the queue case the pointer leaving is 1, the oldest one, yet the page count drops all the
    // same: it follows the count, not the place the pointer came from.
    s.Retirer();  // 10 left: the second page goes
    EXPECT_EQ(s.NombrePages(), 1u);
    while (s.NombreElements() > 1) s.Retirer();
    EXPECT_EQ(s.NombrePages(), 1u);
    s.Retirer();  // the last pointer releases the block
    EXPECT_EQ(s.NombrePages(), 0u);
    s.Deposer(P(5));
    EXPECT_EQ(s.NombrePages(), 1u);
    EXPECT_EQ(N(s.Retirer()), 5u);
  }
}

// Alternating deposits and withdrawals across a page boundary (the pattern
// of nested record accesses) keep exact page counts and values.
TEST(Stockage, SwingAcrossPageBoundaryKeepsValues) {
  TPile s;
  for (std::uintptr_t v = 1; v <= 20; ++v) s.Deposer(P(v));
  for (int i = 0; i < 1000; ++i) {
    s.Deposer(P(100 + i));
    EXPECT_EQ(s.NombrePages(), 3u);
    EXPECT_EQ(N(s.Retirer()), 100u + i);
    EXPECT_EQ(s.NombrePages(), 2u);
  }
  for (std::uintptr_t v = 20; v >= 1; --v) ASSERT_EQ(N(s.Retirer()), v);
}

TEST(Stockage, NilComesBackAsNil) {
  TPile s;
  s.Deposer(nullptr);
  // Retirer answers nil both for a stored nil and for an empty store, so NonVide is what tells the
  // two apart.
  EXPECT_TRUE(s.NonVide());
  EXPECT_EQ(s.Retirer(), nullptr);
  EXPECT_FALSE(s.NonVide());
}

TEST(Stockage, DeposerTousKeepsTheOtherStoreOrderAndContent) {
  for (bool autreEstPile : {true, false}) {
    TStockage autre(autreEstPile);
    autre.Deposer(P(1));  // A
    autre.Deposer(P(2));  // B
    TPile pile;
    pile.DeposerTous(&autre);
    // Getting 2 first from the stack means the pointers were deposited as 1 then 2, their order of
    // arrival in the other store, even when that store is a stack.
    EXPECT_EQ(N(pile.Retirer()), 2u);
    EXPECT_EQ(N(pile.Retirer()), 1u);
    EXPECT_EQ(autre.NombreElements(), 2u);
    pile.DeposerTous(nullptr);
    EXPECT_FALSE(pile.NonVide());
  }
}

TEST(Stockage, DeposerTousOntoItselfDoublesOnce) {
  TStockage file(false);
  for (std::uintptr_t v = 1; v <= 12; ++v) file.Deposer(P(v));
  // The source grows while it is being copied, so the copy must stop at the 12 pointers present at
  // the start.
  file.DeposerTous(&file);
  EXPECT_EQ(file.NombreElements(), 24u);
  EXPECT_EQ(file.NombrePages(), 3u);
  for (std::uintptr_t i = 0; i < 24; ++i) EXPECT_EQ(N(file.Retirer()), i % 12 + 1);
}

TEST(Stockage, ManyDepositsThenWithdrawals) {
  TStockage file(false);
  // Starting from 0 sends a nil pointer through the queue as the first value.
  for (std::uintptr_t v = 0; v < 257; ++v) file.Deposer(P(v));
  EXPECT_EQ(file.NombrePages(), 26u);
  for (std::uintptr_t v = 0; v < 257; ++v) {
    ASSERT_EQ(N(file.Retirer()), v);
    const Cardinal n = file.NombreElements();
    ASSERT_EQ(file.NombrePages(), (n + 9) / 10);
  }
}

}  // namespace
