/*
 * Exercises TOWKList, a growable list of pointers whose positions start at 1. Count and capacity
 * are checked apart, since removing an item lowers the first and keeps the second. Calls expected
 * to fail go through MessageListe, which turns the EListError into its text for comparison.
 */
#include "framework/OWKList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Exceptions.h"

namespace {

// Only the addresses serve, as distinct items; the values are not read.
int a, b, c, d;

// The message of the EListError that `f` raises ("" when it raises none).
template <class F>
std::string MessageListe(F f) {
  try {
    f();
  } catch (const EListError& e) {
    return e.Message;
  }
  return {};
}

TEST(OWKList, GrowthStepsFromEmpty) {
  TOWKList l;
  std::vector<Integer> capacites;
  for (int i = 0; i < 95; ++i) {
    const Integer avant = l.Capacite();
    EXPECT_EQ(l.Ajouter(&a), i + 1);
    if (l.Capacite() != avant) capacites.push_back(l.Capacite());
  }
  // The block grows by 4 up to 12, then by 16 up to 76, then by a quarter: 76 + 19 = 95. Each step
  // happens on adding to a full block, so the last one comes with the 77th item.
  EXPECT_EQ(capacites, (std::vector<Integer>{4, 8, 12, 28, 44, 60, 76, 95}));
}

TEST(OWKList, PositionsAreOneBasedAndRemovalMovesDown) {
  TOWKList l;
  for (int* p : {&a, &b, &c, &d}) l.Ajouter(p);
  EXPECT_EQ(l.Element(1), &a);
  // Liste() gives the raw block, indexed from 0, so position p is at index p - 1.
  EXPECT_EQ(l.Liste()[0], &a);
  l.Supprimer(2);
  ASSERT_EQ(l.Nombre(), 3);
  EXPECT_EQ(l.Element(2), &c);
  EXPECT_EQ(l.Element(3), &d);
  EXPECT_EQ(l.Capacite(), 4);
}

TEST(OWKList, ChecksRaiseTheLibraryMessagesAndChangeNothing) {
  TOWKList l;
  for (int* p : {&a, &b, &c}) l.Ajouter(p);
  struct Cas { std::function<void()> operation; const char* message; };
  // The operations share one list of three items. SetCapacite(2) fails because it is below the
  // count; 134217728 is one more than MaxCapacite.
  const Cas cas[] = {
      {[&] { l.Element(0); }, "Indice de liste hors limites (0)"},
      {[&] { l.Element(4); }, "Indice de liste hors limites (4)"},
      {[&] { l.Supprimer(-1); }, "Indice de liste hors limites (-1)"},
      {[&] { l.SetCapacite(2); }, "Capacité de liste hors limites (2)"},
      {[&] { l.SetCapacite(TOWKList::MaxCapacite + 1); }, "Capacité de liste hors limites (134217728)"},
      {[&] { l.SetNombre(-1); }, "Compte de liste hors limites (-1)"},
      {[&] { l.SetNombre(TOWKList::MaxCapacite + 1); }, "Compte de liste hors limites (134217728)"},
  };
  for (const Cas& x : cas) EXPECT_EQ(MessageListe(x.operation), x.message);
  EXPECT_EQ(l.Nombre(), 3);
  EXPECT_EQ(l.Capacite(), 4);
  EXPECT_EQ(l.Element(3), &c);
}

TEST(OWKList, SetNombreFillsWithNilAndCompacterRemovesThem) {
  TOWKList l;
  l.SetNombre(10);
  EXPECT_EQ(l.Nombre(), 10);
  // Setting the count reserves exactly that many places, not the 12 that growth by adding would
  // reach.
  EXPECT_EQ(l.Capacite(), 10);
  for (Integer p = 1; p <= 10; ++p) EXPECT_EQ(l.Element(p), nullptr);
  l.Compacter();
  EXPECT_EQ(l.Nombre(), 0);

  // Nil items among others: the others keep their order.
  l.Ajouter(nullptr);
  l.Ajouter(&a);
  l.Ajouter(nullptr);
  l.Ajouter(nullptr);
  l.Ajouter(&b);
  l.Compacter();
  ASSERT_EQ(l.Nombre(), 2);
  EXPECT_EQ(l.Element(1), &a);
  EXPECT_EQ(l.Element(2), &b);

  // Shrinking the count and growing it again shows nil, not the old items.
  l.SetNombre(1);
  l.SetNombre(2);
  // The place that held &b must be cleared when it comes back into use.
  EXPECT_EQ(l.Element(2), nullptr);
}

TEST(OWKList, ViderEmptiesTheBlock) {
  TOWKList l;
  l.Ajouter(&a);
  l.Vider();
  EXPECT_EQ(l.Nombre(), 0);
  EXPECT_EQ(l.Capacite(), 0);
  // The block itself is given up, not just the count, and the next Ajouter starts again at
  // position 1.
  EXPECT_EQ(l.Liste(), nullptr);
  EXPECT_EQ(l.Ajouter(&b), 1);
}

}  // namespace
