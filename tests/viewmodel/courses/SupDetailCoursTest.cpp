// The course detail rows: sessions week by week with their summaries, the
// two sorts, the weekly average of an unplaced mobile course, and the
// courses read from a small base.
#include "viewmodel/courses/SupDetailCours.h"

#include <gtest/gtest.h>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupCours.h"

namespace sup_detail_cours_test {

// The duration is the same for all courses built here, so their summaries differ by place alone.
// The number of sessions is free and may exceed the number of weeks.
TCoursDetail Place(Cardinal numero, Cardinal place, Integer seances, TypeDomaineHebdomadaire semaines) {
  TCoursDetail c;
  c.Numero = numero;
  c.AvecPlace = true;
  c.Place = place;
  c.Duree = 2;
  c.Seances = seances;
  c.Semaines = semaines;
  return c;
}

TEST(SupDetailCours, TenSessionsGiveTenDatedRowsAndOneSummary) {
  std::vector<TLigneSeance> l = LignesSeances({Place(1, 0, 10, TypeDomaineHebdomadaire::Intervalle(1, 10))});
  ASSERT_EQ(l.size(), 11u);
  for (Integer i = 0; i < 10; ++i) {
    EXPECT_FALSE(l[std::size_t(i)].Resume);
    EXPECT_EQ(l[std::size_t(i)].Semaine, i + 1);
  }
  EXPECT_TRUE(l[10].Resume);
  EXPECT_EQ(l[10].Nombre, 10);
  // The sort returns the number of rows left visible. Sort 1 keeps the summary, giving 11; sorts 2
  // and 3 give 10, with the summary hidden at the end rather than removed from the vector.
  EXPECT_EQ(TrierLignesSeances(l, 1), 11);
  EXPECT_EQ(TrierLignesSeances(l, 2), 10);
  EXPECT_FALSE(l[10].Visible);
  EXPECT_EQ(TrierLignesSeances(l, 3), 10);
}

TEST(SupDetailCours, SessionsPassOverTheWeeksAgainAndAWeeklessCourseStops) {
  // Four sessions over two weeks: two passes.
  std::vector<TLigneSeance> l = LignesSeances({Place(1, 5, 4, TypeDomaineHebdomadaire::Intervalle(3, 4))});
  ASSERT_EQ(l.size(), 5u);
  // The rows run over weeks 3, 4, 3, 4 and then the summary, so index 2 opens the second pass,
  // whose number is 1 because passes count from 0.
  EXPECT_EQ(l[2].Semaine, 3);
  EXPECT_EQ(l[2].Tour, 1);
  // A place but no week: nothing written, and the walk ends.
  EXPECT_TRUE(LignesSeances({Place(2, 5, 3, {})}).empty());
}

TEST(SupDetailCours, SummariesByPlaceAndDurationWithTheUnplacedFirst) {
  TCoursDetail sansPlace;
  sansPlace.Numero = 9;
  sansPlace.Seances = 3;
  std::vector<TLigneSeance> l = LignesSeances({Place(1, 20, 2, TypeDomaineHebdomadaire::Intervalle(1, 2)),
                                               Place(2, 4, 1, TypeDomaineHebdomadaire::Intervalle(5, 5)),
                                               sansPlace, Place(3, 20, 1, TypeDomaineHebdomadaire::Intervalle(3, 3))});
  // Four dated sessions and three summaries make 7. The unplaced course has no dated row, only its
  // summary.
  ASSERT_EQ(TrierLignesSeances(l, 1), 7);
  // Not placed, then place 4 (a session and its summary), then place 20.
  EXPECT_TRUE(l[0].Resume);
  EXPECT_FALSE(l[0].AvecPlace);
  EXPECT_EQ(l[0].Nombre, 3);
  EXPECT_EQ(l[1].Place, 4u);
  EXPECT_TRUE(l[2].Resume);
  EXPECT_EQ(l[2].Nombre, 1);
  EXPECT_TRUE(l[5].Resume == false && l[5].Place == 20u);
  EXPECT_TRUE(l[6].Resume);
  // Courses 1 and 3 share place 20 and the duration, so one summary adds their 2 and 1 sessions.
  EXPECT_EQ(l[6].Nombre, 3);
  // By date: weeks 1, 2, 3, 5.
  ASSERT_EQ(TrierLignesSeances(l, 2), 4);
  EXPECT_EQ(l[0].Semaine, 1);
  EXPECT_EQ(l[3].Semaine, 5);
}

// Three sessions of 50 minutes make 150, and over four weeks that is 37 with 2 left over. The
// first two possible weeks take one minute more: 38 + 38 + 37 + 37 = 150. A request for several
// weeks, or for a week outside the possible ones, gets the plain 37.
TEST(SupDetailCours, WeeklyAverageOfAnUnplacedMobileCourse) {
  const TypeDomaineHebdomadaire potentielles = TypeDomaineHebdomadaire::Intervalle(11, 14);
  const struct {
    TypeDomaineHebdomadaire Demandees;
    Integer Minutes;
  } cas[] = {
      {TypeDomaineHebdomadaire::Intervalle(1, 52), 37},
      {TypeDomaineHebdomadaire::Intervalle(11, 11), 38},
      {TypeDomaineHebdomadaire::Intervalle(12, 12), 38},
      {TypeDomaineHebdomadaire::Intervalle(13, 13), 37},
      {TypeDomaineHebdomadaire::Intervalle(20, 20), 37},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(TMethodesDomaine::PremiereSemaine(c.Demandees));
    EXPECT_EQ(MoyenneHebdomadaireNonPlace(50, 3, potentielles, c.Demandees), c.Minutes);
  }
  // With no possible week the answer is 0, and no division takes place.
  EXPECT_EQ(MoyenneHebdomadaireNonPlace(50, 3, {}, potentielles), 0);
}

class DetailCours : public coursdetest::BaseDeCours {};

TEST_F(DetailCours, TheCurrentCourseOrItsFamilyIsRead) {
  const Cardinal fixe = Cours(Semaines(1, 10));
  EXPECT_TRUE(CoursDetailDuCoursCourant().empty());  // no place
  // Place 0 is a real place, so being unplaced has to be told by the state and not by a zero.
  FixerEtat(fixe, EC_Place, 0);
  ASSERT_TRUE(LireCours(fixe));
  std::vector<TCoursDetail> d = CoursDetailDuCoursCourant();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].Seances, 10);
  EXPECT_EQ(LignesSeances(d).size(), 11u);
  const TFamille f = Famille();
  FixerEtat(f.Place, EC_Place, 3);
  ASSERT_TRUE(LireCours(f.Pere));
  d = CoursDetailDuCoursCourant();
  ASSERT_EQ(d.size(), 2u);
  // Reading the family moves through other courses, yet the parent must be the current one again
  // afterwards.
  EXPECT_EQ(CoursCourant(), f.Pere);
}

}  // namespace sup_detail_cours_test
