// The courses of a day: the date's day and week, the dates accepted, and
// the extraction of the courses placed that day over a small base.
#include "screens/courses/SupCoursDuJour.h"

#include <gtest/gtest.h>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupExtractionCours.h"
#include "platform/SysUtils.h"

namespace sup_cours_du_jour_test {

// Monday 4 September 2023.
const TDateTime Lundi = EncodeDate(2023, 9, 4);

TEST(SupCoursDuJour, DatesGiveTheirDayFromMondayAndTheirWeek) {
  const struct {
    Integer Decalage;
    TJourCoursDuJour Attendu;
  } cas[] = {{0, {0, 1}}, {6, {6, 1}}, {7, {0, 2}}, {9, {2, 2}}, {363, {6, 52}}, {364, {0, 53}}, {-1, {6, 0}}};
  // Days count from 0 and weeks from 1: offset 9 is one full week and 2 days, so day 2 of week 2.
  // Offset -1 must round down, to day 6 of week 0. The added half day checks that the time is
  // ignored.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Decalage);
    EXPECT_EQ(JourCoursDuJour(Lundi + c.Decalage + 0.5, Lundi), c.Attendu);
  }
}

TEST(SupCoursDuJour, TheDialogKeepsToTheBaseYearsFiftyTwoWeeks) {
  // 52 weeks of 7 days are 364 days, so the last one is at offset 363.
  EXPECT_EQ(DerniereDateCoursDuJour(Lundi), Lundi + 363);
  const struct {
    Integer Decalage;
    bool Ouvree;
    TIssueDateCoursDuJour Issue;
    TDateTime Initiale;
  } cas[] = {
      {0, true, TIssueDateCoursDuJour::Acceptee, Lundi},
      {100, true, TIssueDateCoursDuJour::Acceptee, Lundi + 100},
      {363, true, TIssueDateCoursDuJour::Acceptee, Lundi + 363},
      // The day after the 52nd week would be week 53.
      {364, true, TIssueDateCoursDuJour::HorsLimites, Lundi},
      {-1, true, TIssueDateCoursDuJour::HorsLimites, Lundi},
      {-1, false, TIssueDateCoursDuJour::NonOuvree, Lundi},
      {6, false, TIssueDateCoursDuJour::NonOuvree, Lundi + 6},
  };
  // A closed day is reported before the limits are looked at, as offset -1 shows with both
  // outcomes. The initial date ignores closed days: it keeps any date within the year, without its
  // time, and falls back to the first Monday.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Decalage);
    EXPECT_EQ(VerifierDateCoursDuJour(Lundi + c.Decalage, Lundi, c.Ouvree), c.Issue);
    EXPECT_EQ(DateInitialeCoursDuJour(Lundi + c.Decalage + 0.25, Lundi), c.Initiale);
  }
}

TEST(SupCoursDuJour, TheDatesWeekIsAddedToTheShownWeeks) {
  const TypeDomaineHebdomadaire un_a_cinq = TypeDomaineHebdomadaire::Intervalle(1, 5);
  TypeDomaineHebdomadaire attendu = un_a_cinq;
  attendu.Inclure(10);
  EXPECT_EQ(SemainesAvecSemaineDuJour(un_a_cinq, 10), attendu);
  EXPECT_EQ(SemainesAvecSemaineDuJour(un_a_cinq, 3), un_a_cinq);
  // Week 53 lies outside the year's weeks and leaves the set unchanged.
  EXPECT_EQ(SemainesAvecSemaineDuJour(un_a_cinq, 53), un_a_cinq);
}

class CoursDuJour : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    InstallerExtractionCours();
  }
  // Reads the flag from a copy of the stored record, so the result does not depend on which course
  // is current.
  static bool Extrait(Cardinal c) { return CopieCours(c).Extrait != 0; }
};

// Ten places a day: place 25 is day 2.
constexpr Integer PlacesJour = 10;

TEST_F(CoursDuJour, OnlyCoursesPlacedThatDayInThatWeekAreExtracted) {
  const Cardinal place = Cours(Semaines(1, 10));
  FixerEtat(place, EC_Place, 25);
  const Cardinal verrouille = Cours(Semaines(1, 10));
  FixerEtat(verrouille, EC_Verrouille, 21);
  const Cardinal autreJour = Cours(Semaines(1, 10));
  FixerEtat(autreJour, EC_Place, 35);
  const Cardinal nonPlace = Cours(Semaines(1, 10));
  // Places 25 and 21 divided by 10 give day 2, place 35 gives day 3. Week 3 is within weeks 1 to
  // 10, so two courses are counted.
  EXPECT_EQ(ExtraireCoursDuJour({2, 3}, PlacesJour), 2);
  EXPECT_TRUE(Extrait(place));
  EXPECT_TRUE(Extrait(verrouille));
  EXPECT_FALSE(Extrait(autreJour));
  EXPECT_FALSE(Extrait(nonPlace));
  // Placed that day but not in week 11.
  EXPECT_EQ(ExtraireCoursDuJour({2, 11}, PlacesJour), 0);
  // The first call had extracted this course: a new extraction clears the former one even when it
  // finds nothing.
  EXPECT_FALSE(Extrait(place));
}

TEST_F(CoursDuJour, AParentIsExtractedThroughAChildPlacedThatDay) {
  const TFamille f = Famille();
  FixerEtat(f.Place, EC_Place, 25);
  // The count is 1 because the parent stands for its placed child, which is not counted as well.
  EXPECT_EQ(ExtraireCoursDuJour({2, 3}, PlacesJour), 1);
  EXPECT_TRUE(Extrait(f.Pere));
  // Its children lie on another day, or the week is not theirs.
  EXPECT_EQ(ExtraireCoursDuJour({1, 3}, PlacesJour), 0);
  EXPECT_FALSE(Extrait(f.Pere));
  EXPECT_EQ(ExtraireCoursDuJour({2, 7}, PlacesJour), 0);
}

}  // namespace sup_cours_du_jour_test
