/*
 * Checks a set of distinct Cardinal values kept in ascending order in a growable array and driven
 * through free functions that take the set record as first argument. Contents are read back one
 * index at a time by Membres, so most checks also rely on Nombre and ElementEnsemble being right.
 * Calls that must fail go through ExpectRangeError, and some tests then read the set again to show
 * that it did not change. Only some tests call InitialiserEnsemble first; the others count on a
 * freshly declared set being empty.
 */
#include "containers/TemplateEnsemble.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/Exceptions.h"

namespace {

std::vector<Cardinal> Membres(const TEnsembleCardinal& e) {
  std::vector<Cardinal> v;
  for (Integer i = 0; i < e.Nombre; ++i) v.push_back(ElementEnsemble(e, i));
  return v;
}

// Only ERangeError is caught, so another exception type escapes and fails the test. A missing
// throw is recorded without stopping the caller.
void ExpectRangeError(const std::function<void()>& f) {
  try {
    f();
    ADD_FAILURE() << "no range error";
  } catch (const ERangeError& e) {
    // The message holds single E9 bytes, not UTF-8 pairs. Each escape ends there because the next
    // letter, r or t, is no hex digit.
    EXPECT_EQ(e.Message, "Erreur de v\xE9rification d'\xE9tendue");
  }
}

TEST(TemplateEnsemble, AddingKeepsDistinctMembersInAscendingOrder) {
  TEnsembleCardinal e;
  InitialiserEnsemble(e);
  EXPECT_TRUE(AjouterDansEnsemble(e, 5u));
  EXPECT_TRUE(AjouterDansEnsemble(e, 3u));
  EXPECT_TRUE(AjouterDansEnsemble(e, 9u));
  EXPECT_FALSE(AjouterDansEnsemble(e, 3u));  // already there: nothing changes
  EXPECT_EQ(Membres(e), (std::vector<Cardinal>{3, 5, 9}));
  EXPECT_EQ(e.Nombre, 3);
}

TEST(TemplateEnsemble, ValuesCompareAsUnsignedNumbers) {
  TEnsembleCardinal e;
  // A signed comparison would read this value as -1 and sort it before 0.
  AjouterDansEnsemble(e, 4294967295u);
  AjouterDansEnsemble(e, 1u);
  AjouterDansEnsemble(e, 0u);
  EXPECT_EQ(Membres(e), (std::vector<Cardinal>{0, 1, 4294967295u}));
  EXPECT_TRUE(EstDansEnsemble(e, 4294967295u));
}

TEST(TemplateEnsemble, IndexesTable) {
  TEnsembleCardinal e;
  for (Cardinal v : {5u, 3u, 9u}) AjouterDansEnsemble(e, v);
  struct Cas {
    Integer indice;
    bool erreur;
    Cardinal attendu;
  };
  // Negative indexes count from the end: with 3 members, -1 becomes 2 and -3 becomes 0, while -4
  // becomes -1 and raises.
  const Cas cas[] = {{0, false, 3}, {2, false, 9}, {-1, false, 9}, {-3, false, 3}, {3, true, 0}, {-4, true, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.indice);
    if (c.erreur) {
      ExpectRangeError([&] { ElementEnsemble(e, c.indice); });
      EXPECT_EQ(Membres(e), (std::vector<Cardinal>{3, 5, 9}));
    } else {
      EXPECT_EQ(ElementEnsemble(e, c.indice), c.attendu);
    }
  }
}

TEST(TemplateEnsemble, SearchesTable) {
  TEnsembleCardinal e;
  for (Cardinal v : {10u, 20u, 30u}) AjouterDansEnsemble(e, v);
  struct Cas {
    Cardinal valeur;
    bool trouve;
    Integer position;
    Integer indice;
  };
  // An absent value gives its insertion point as position (15 goes to 1), but its index is the
  // complement of the count, ~3 = -4, wherever it would go.
  const Cas cas[] = {{5, false, 0, -4},   {10, true, 0, 0},  {15, false, 1, -4},
                     {30, true, 2, 2},    {31, false, 3, -4}, {4294967295u, false, 3, -4}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.valeur);
    Integer position = -99;
    EXPECT_EQ(ChercherDansEnsemble(e, c.valeur, position), c.trouve);
    EXPECT_EQ(position, c.position);
    EXPECT_EQ(IndiceDansEnsemble(e, c.valeur), c.indice);
    EXPECT_EQ(EstDansEnsemble(e, c.valeur), c.trouve);
  }
}

TEST(TemplateEnsemble, EmptySetAnswersNothingAndRaisesOnAnyIndex) {
  TEnsembleCardinal e;
  EXPECT_FALSE(EstDansEnsemble(e, 0u));
  // The complement of a count of 0 is -1.
  EXPECT_EQ(IndiceDansEnsemble(e, 7u), -1);
  for (Integer i : {0, -1, 1}) ExpectRangeError([&] { ElementEnsemble(e, i); });
}

TEST(TemplateEnsemble, StorageGrowsByTwentyOneSlots) {
  TEnsembleCardinal e;
  InitialiserEnsemble(e);
  EXPECT_EQ(e.Capacite(), 0);
  // The largest value goes in first, so every later addition has to move it up.
  AjouterDansEnsemble(e, 1000u);
  EXPECT_EQ(e.Capacite(), 21);
  for (Cardinal v = 1; v <= 20; ++v) AjouterDansEnsemble(e, v);
  EXPECT_EQ(e.Nombre, 21);
  EXPECT_EQ(e.Capacite(), 21);  // the 21st member fits
  AjouterDansEnsemble(e, 500u);
  EXPECT_EQ(e.Capacite(), 42);  // the 22nd grows the storage
  for (Integer i = e.Nombre; i < e.Capacite(); ++i) EXPECT_EQ(e.Elements[std::size_t(i)], 0u);

  InitialiserEnsemble(e);
  EXPECT_EQ(e.Nombre, 0);
  EXPECT_EQ(e.Capacite(), 0);
  AjouterDansEnsemble(e, 7u);
  EXPECT_EQ(e.Capacite(), 21);
}

TEST(TemplateEnsemble, DescendingAdditionsComeOutAscending) {
  TEnsembleCardinal e;
  // The bound of 1 matters: Cardinal is unsigned, so a test against 0 would never end.
  for (Cardinal v = 50; v >= 1; --v) AjouterDansEnsemble(e, v);
  std::vector<Cardinal> attendu;
  for (Cardinal v = 1; v <= 50; ++v) attendu.push_back(v);
  EXPECT_EQ(Membres(e), attendu);
  // Fifty members need three steps of 21.
  EXPECT_EQ(e.Capacite(), 63);
}

TEST(TemplateEnsemble, OpeningAGapOutsideTheMembersRaisesAndChangesNothing) {
  TEnsembleCardinal e;
  for (Cardinal v : {1u, 2u}) AjouterDansEnsemble(e, v);
  // Unlike ElementEnsemble, a gap position of -1 does not count from the end.
  ExpectRangeError([&] { DecalerElementsEnsemble(e, 3, 1); });
  ExpectRangeError([&] { DecalerElementsEnsemble(e, -1, 1); });
  EXPECT_EQ(Membres(e), (std::vector<Cardinal>{1, 2}));
  // The new slots count as members at once and break the ascending order until they are filled.
  DecalerElementsEnsemble(e, 1, 2);  // two zeroed slots between 1 and 2
  EXPECT_EQ(Membres(e), (std::vector<Cardinal>{1, 0, 0, 2}));
}

TEST(TemplateEnsemble, ASharedStorageIsCopiedBeforeAChange) {
  TEnsembleCardinal e;
  AjouterDansEnsemble(e, 4u);
  e.Partage = true;
  AjouterDansEnsemble(e, 2u);
  EXPECT_FALSE(e.Partage);
  EXPECT_EQ(Membres(e), (std::vector<Cardinal>{2, 4}));
}

}  // namespace
