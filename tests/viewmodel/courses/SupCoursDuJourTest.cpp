// The courses of a day: the date's day and week, the dates accepted, and
// the extraction of the courses placed that day over a small base.
#include "viewmodel/courses/SupCoursDuJour.h"

#include <gtest/gtest.h>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupExtractionCours.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupRelationsRessources.h"
#include "platform/SysUtils.h"

namespace sup_cours_du_jour_test {

// Monday 4 September 2023.
const TDateTime Lundi = EncodeDate(2023, 9, 4);

// Days count from 0 for Monday and weeks from 1: offset 9 is 7 + 2, hence day 2 of week 2. Nothing
// is clamped at either end, so offset 364 gives week 53 and the day before the first Monday gives
// day 6 of week 0.
TEST(SupCoursDuJour, DatesGiveTheirDayFromMondayAndTheirWeek) {
  const struct {
    Integer Decalage;
    TJourCoursDuJour Attendu;
  } cas[] = {{0, {0, 1}}, {6, {6, 1}}, {7, {0, 2}}, {9, {2, 2}}, {363, {6, 52}}, {364, {0, 53}}, {-1, {6, 0}}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Decalage);
    // Half a day is added to show that the time is ignored. It matters most for offset -1, where
    // the difference is -0.5: rounding toward zero would give the first Monday instead of the
    // Sunday before it.
    EXPECT_EQ(JourCoursDuJour(Lundi + c.Decalage + 0.5, Lundi), c.Attendu);
  }
}

TEST(SupCoursDuJour, TheDialogKeepsToTheBaseYearsFiftyTwoWeeks) {
  // 52 weeks are 364 days, so the last one lies 363 days after the first Monday.
  EXPECT_EQ(DerniereDateCoursDuJour(Lundi), Lundi + 363);
  // A closed day is reported before the limits are looked at: offset -1 is NonOuvree when closed
  // and HorsLimites when open. The initial date depends on the limits alone, so the closed day at
  // offset 6 is kept, while dates outside the year fall back to the first Monday.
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
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Decalage);
    EXPECT_EQ(VerifierDateCoursDuJour(Lundi + c.Decalage, Lundi, c.Ouvree), c.Issue);
    // The quarter day must vanish: the initial date is a whole day.
    EXPECT_EQ(DateInitialeCoursDuJour(Lundi + c.Decalage + 0.25, Lundi), c.Initiale);
  }
}

TEST(SupCoursDuJour, TheDatesWeekIsAddedToTheShownWeeks) {
  const TypeDomaineHebdomadaire un_a_cinq = TypeDomaineHebdomadaire::Intervalle(1, 5);
  TypeDomaineHebdomadaire attendu = un_a_cinq;
  attendu.Inclure(10);
  // Week 10 joins the set without filling the gap from 6 to 9. A week already present changes
  // nothing, and week 53 is left out.
  EXPECT_EQ(SemainesAvecSemaineDuJour(un_a_cinq, 10), attendu);
  EXPECT_EQ(SemainesAvecSemaineDuJour(un_a_cinq, 3), un_a_cinq);
  EXPECT_EQ(SemainesAvecSemaineDuJour(un_a_cinq, 53), un_a_cinq);
}

class CoursDuJour : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    InstallerExtractionCours();
  }
  static bool Extrait(Cardinal c) { return CopieCours(c).Extrait != 0; }
};

// Ten places a day: place 25 is day 2.
constexpr Integer PlacesJour = 10;

// The day is the place divided by ten: 25 and 21 fall on day 2, 35 on day 3. Placed and locked
// courses both count, which gives 2.
TEST_F(CoursDuJour, OnlyCoursesPlacedThatDayInThatWeekAreExtracted) {
  const Cardinal place = Cours(Semaines(1, 10));
  FixerEtat(place, EC_Place, 25);
  const Cardinal verrouille = Cours(Semaines(1, 10));
  FixerEtat(verrouille, EC_Verrouille, 21);
  const Cardinal autreJour = Cours(Semaines(1, 10));
  FixerEtat(autreJour, EC_Place, 35);
  const Cardinal nonPlace = Cours(Semaines(1, 10));
  EXPECT_EQ(ExtraireCoursDuJour({2, 3}, PlacesJour), 2);
  EXPECT_TRUE(Extrait(place));
  EXPECT_TRUE(Extrait(verrouille));
  EXPECT_FALSE(Extrait(autreJour));
  EXPECT_FALSE(Extrait(nonPlace));
  // Placed that day but not in week 11.
  EXPECT_EQ(ExtraireCoursDuJour({2, 11}, PlacesJour), 0);
  // Each extraction replaces the last one, so a course that no longer fits loses its flag.
  EXPECT_FALSE(Extrait(place));
}

TEST_F(CoursDuJour, AParentIsExtractedThroughAChildPlacedThatDay) {
  const TFamille f = Famille();
  FixerEtat(f.Place, EC_Place, 25);
  // The count is 1 because the parent stands for its child, which is not counted beside it.
  EXPECT_EQ(ExtraireCoursDuJour({2, 3}, PlacesJour), 1);
  EXPECT_TRUE(Extrait(f.Pere));
  // Its children lie on another day, or the week is not theirs.
  EXPECT_EQ(ExtraireCoursDuJour({1, 3}, PlacesJour), 0);
  EXPECT_FALSE(Extrait(f.Pere));
  EXPECT_EQ(ExtraireCoursDuJour({2, 7}, PlacesJour), 0);
}

// The resources' mode: a teacher is extracted exactly when one of its
// courses lies on the day in the week, and loses a flag it had otherwise.
TEST_F(CoursDuJour, TeachersWithACourseThatDayAreExtracted) {
  // Kept before the assignments below, which replace hooks shared with other tests.
  hooks_.Keep(ServicesExtractionRessources);
  ServicesExtractionRessources.AffichageSalles = [] { return false; };
  ServicesExtractionRessources.OptionRessourcesRattachees = [](Byte) { return false; };
  const Cardinal a = Ressource(GenreProfesseur, "A");
  const Cardinal b = Ressource(GenreProfesseur, "B");
  const Cardinal sans = Ressource(GenreProfesseur, "C");
  // The extraction flag is read from the record linking a resource to itself, so each teacher
  // needs one; without it extraite returns false.
  for (Cardinal r : {a, b, sans}) ASSERT_TRUE(CreerRelation(r, r));
  const Cardinal jour2 = Cours(Semaines(1, 10));
  FixerEtat(jour2, EC_Place, 25);
  const Cardinal jour3 = Cours(Semaines(1, 10));
  FixerEtat(jour3, EC_Verrouille, 31);
  ASSERT_TRUE(AjouterRessourceAuCours(jour2, a, Semaines(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(jour3, b, Semaines(1, 10)));
  // Looks for the record whose two sides are both r. Other records are passed over, and the answer
  // stays false if none matches.
  auto extraite = [](Cardinal r) {
    bool flag = false;
    UniteRelationsRessources.PourChaque([&] {
      if (RelationsRessources()->Ressource1 != r || RelationsRessources()->Ressource2 != r) return false;
      flag = RelationsRessources()->Extraction != 0;
      return true;
    });
    return flag;
  };
  // Place 25 puts A on day 2 and place 31 puts B on day 3. Week 11 is past both courses and day 4
  // has none, so those cases mark nobody.
  const struct {
    TJourCoursDuJour jour;
    Integer marquees;
    bool a, b;
  } cas[] = {{{2, 3}, 1, true, false}, {{3, 3}, 1, false, true}, {{2, 11}, 0, false, false}, {{4, 3}, 0, false, false}};
  for (const auto& c : cas) {
    // The teacher without courses is made the current record and flagged before each case, since
    // the change applies to the current resource. The last check of the loop then shows that the
    // extraction removes a flag and does not merely add some.
    ASSERT_TRUE(XiLire(Ressources(), sans));
    ChangerExtractionRessource(true);
    EXPECT_EQ(ExtraireRessourcesDuJour(GenreProfesseur, c.jour, PlacesJour), c.marquees);
    EXPECT_EQ(extraite(a), c.a) << c.jour.Jour << " " << c.jour.Semaine;
    EXPECT_EQ(extraite(b), c.b) << c.jour.Jour << " " << c.jour.Semaine;
    EXPECT_FALSE(extraite(sans));
  }
}

}  // namespace sup_cours_du_jour_test
