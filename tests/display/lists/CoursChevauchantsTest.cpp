// The courses overlapping a span of places and weeks, collected by a walk
// over the course table: a course counts when its places meet the span's
// and one of its weeks is the span's; touching the span's edge is not
// meeting it.
#include <gtest/gtest.h>

#include <vector>

#include "data/courses/CoursDeTest.h"
#include "viewmodel/lists/LiensParties.h"

namespace {

class CoursChevauchantsTest : public coursdetest::BaseDeCours {};

TEST_F(CoursChevauchantsTest, ACourseCountsWhenItsPlacesAndWeeksMeetTheSpans) {
  // Places 10 and 11 over weeks 1-10; another at 20-21 over weeks 11-20.
  const Cardinal a = Cours(Semaines(1, 10));
  FixerEtat(a, EC_Place, 10);
  const Cardinal b = Cours(Semaines(11, 20));
  FixerEtat(b, EC_Place, 20);
  struct Cas {
    Integer debut, fin, semaineA, semaineB;
    std::vector<Cardinal> attendus;
  };
  const std::vector<Cas> cas = {
      {10, 12, 1, 10, {a}},        // exactly the first course's places and weeks
      {11, 21, 1, 52, {a, b}},     // both, each by one place
      {0, 10, 1, 52, {}},          // ends where the first course starts
      {12, 20, 1, 52, {}},         // between the two
      {22, 30, 1, 52, {}},         // starts where the second ends
      {10, 12, 11, 52, {}},        // the first course's places, not its weeks
      {0, 100, 10, 11, {a, b}},    // one week of each
  };
  for (const Cas& c : cas) {
    TPlageCours plage;
    plage.Debut = c.debut;
    plage.Fin = c.fin;
    plage.Semaines = Semaines(c.semaineA, c.semaineB);
    const Cardinal courant = CoursCourant();
    PourChaqueCours([&plage] { return CoursChevauchants(plage); });
    EXPECT_EQ(plage.Cours, c.attendus) << c.debut << "-" << c.fin << " weeks " << c.semaineA << "-" << c.semaineB;
    EXPECT_EQ(CoursCourant(), courant);
  }
}

}  // namespace
