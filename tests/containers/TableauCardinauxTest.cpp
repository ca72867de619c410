/*
 * Checks a growable array of cardinals, indexed from 1, that raises an error when an index, a
 * count or a capacity is out of range. The message carries the rejected number, and a refused
 * change leaves count and capacity untouched.
 */
#include "containers/TableauCardinaux.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

void ExpectErreur(const std::function<void()>& f, const std::string& message) {
  try {
    f();
    // Reached only when f returns normally; an exception of another type leaves this helper and
    // fails the test by itself.
    ADD_FAILURE() << "no error, expected " << message;
  } catch (const ETableauCardinauxError& e) {
    EXPECT_EQ(e.Message, message);
  }
}

TEST(TableauCardinaux, SetNombreGivesZerosAndCheckedAccess) {
  TTableauCardinaux t;
  t.SetNombre(3);
  EXPECT_EQ(t.Nombre(), 3);
  EXPECT_EQ(t.Capacite(), 3);
  for (Integer i = 1; i <= 3; ++i) EXPECT_EQ(t.Element(i), 0u);
  ExpectErreur([&] { t.Element(0); }, "Indice de liste hors limites (0)");
  ExpectErreur([&] { t.Element(4); }, "Indice de liste hors limites (4)");
  ExpectErreur([&] { t.SetElement(4, 1); }, "Indice de liste hors limites (4)");
  t.SetElement(2, 42);
  EXPECT_EQ(t.Element(2), 42u);
  EXPECT_EQ(t.IndiceDe(42), 2);
  EXPECT_EQ(t.IndiceDe(7), -1);
}

TEST(TableauCardinaux, CapacityAndCountBounds) {
  TTableauCardinaux t;
  t.SetNombre(3);
  // The accented letter is a single byte here, so the text must match byte for byte.
  ExpectErreur([&] { t.SetCapacite(2); }, "Capacit\xE9 de liste hors limites (2)");
  ExpectErreur([&] { t.SetCapacite(134217728); }, "Capacit\xE9 de liste hors limites (134217728)");
  ExpectErreur([&] { t.SetNombre(-1); }, "Compte de liste hors limites (-1)");
  ExpectErreur([&] { t.SetNombre(134217728); }, "Compte de liste hors limites (134217728)");
  EXPECT_EQ(t.Nombre(), 3);
  EXPECT_EQ(t.Capacite(), 3);
}

TEST(TableauCardinaux, EntriesComeBackAsZeroAfterShrinking) {
  TTableauCardinaux t;
  t.SetNombre(2);
  t.SetElement(2, 9);
  t.SetNombre(1);
  // The entry given up by the smaller count must not reappear with its old 9.
  t.SetNombre(2);
  EXPECT_EQ(t.Element(2), 0u);
  t.Vider();
  EXPECT_EQ(t.Nombre(), 0);
  EXPECT_EQ(t.Capacite(), 0);
}

TEST(TableauCardinaux, AgrandirSteps) {
  TTableauCardinaux t;
  std::vector<Integer> capacites;
  for (int i = 0; i < 8; ++i) {
    t.Agrandir();
    capacites.push_back(t.Capacite());
  }
  // The steps are 4 up to a capacity of 8, then 16 from 12 to 60, then a quarter of the capacity:
  // 76 + 76 / 4 = 95.
  EXPECT_EQ(capacites, (std::vector<Integer>{4, 8, 12, 28, 44, 60, 76, 95}));
}

}  // namespace
