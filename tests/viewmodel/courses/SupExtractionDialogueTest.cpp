// The course extraction dialog's rules: its boxes read into the criteria,
// the master boxes, the grid drag, and the range of places as the criteria
// test applies it to a placed course.
#include "viewmodel/courses/SupExtractionDialogue.h"

#include <gtest/gtest.h>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupCours.h"

namespace sup_extraction_dialogue_test {

TEST(SupExtractionDialogue, BoxesLeftAloneAdmitEveryCourse) {
  TCriteresExtractionCours c;
  c.Etats = 0;
  c.Peres = c.Simples = c.SansPropriete = false;
  AppliquerCasesExtraction({}, c);
  const TCriteresExtractionCours tout;
  EXPECT_EQ(c.Etats, tout.Etats);
  EXPECT_TRUE(c.Peres && c.Simples && c.SansPropriete);
  EXPECT_TRUE(c.FixeNonMobile && c.FixeMobile && c.VariableSimple && c.VariableMobile && c.VariableCumulable);
}

TEST(SupExtractionDialogue, BoxesGiveStatesSplitAndProperties) {
  TCasesExtraction k;
  k.Verrouilles = true;
  k.EnEchec = true;
  k.NonFractionnes = true;
  k.Variable = TEtatCase::Grisee;
  k.VariableMobiles = true;
  TCriteresExtractionCours c;
  AppliquerCasesExtraction(k, c);
  EXPECT_EQ(c.Etats, EnsembleEtats({EC_Verrouille, EC_VerrouilleSouple, EC_EnEchec}));
  EXPECT_FALSE(c.Peres);
  EXPECT_TRUE(c.Simples);
  EXPECT_FALSE(c.SansPropriete);
  EXPECT_FALSE(c.FixeNonMobile || c.FixeMobile || c.VariableSimple || c.VariableCumulable);
  EXPECT_TRUE(c.VariableMobile);
}

TEST(SupExtractionDialogue, MasterBoxesFollowTheirSubBoxes) {
  EXPECT_EQ(EtatCaseMaitre(0, 3), TEtatCase::NonCochee);
  EXPECT_EQ(EtatCaseMaitre(2, 3), TEtatCase::Grisee);
  EXPECT_EQ(EtatCaseMaitre(3, 3), TEtatCase::Cochee);
  EXPECT_EQ(ClicCaseMaitre(TEtatCase::Cochee), TEtatCase::NonCochee);
  EXPECT_EQ(ClicCaseMaitre(TEtatCase::NonCochee), TEtatCase::Cochee);
  EXPECT_EQ(ClicCaseMaitre(TEtatCase::Grisee), TEtatCase::Cochee);
}

// The weighting choice reads the fraction, then the coefficient.
TEST(SupExtractionDialogue, AWeightingItemReadsItsFractionThenItsCoefficient) {
  EXPECT_EQ(TexteChoixPonderation(54000), "3/2   1,500");
  EXPECT_EQ(TexteChoixPonderation(36000), "1   1,000");
}

TEST(SupExtractionDialogue, ADragAddsOrRemovesItsRectangle) {
  // Four steps a day: from day 0 step 1 to day 1 step 2.
  EXPECT_EQ(SelectionGlissee({}, 1, 6, 4), (std::set<Cardinal>{1, 2, 5, 6}));
  // Started on a selected cell: the rectangle goes.
  EXPECT_EQ(SelectionGlissee({1, 2, 3, 5}, 5, 2, 4), (std::set<Cardinal>{3}));
  EXPECT_EQ(SelectionGlissee({7}, 7, 7, 0), (std::set<Cardinal>{7}));
}

class PlageExtraction : public coursdetest::BaseDeCours {};

TEST_F(PlageExtraction, ACourseOfTwoSlotsIsEntirelyWithinOnlyWhenBothPlacesAre) {
  const Cardinal c = Cours(Semaines(1, 10), 2);
  FixerEtat(c, EC_Place, 4);
  ASSERT_TRUE(LireCours(c));
  TCriteresExtractionCours k;
  k.Places = {4};
  k.EntierementDansPlage = true;
  EXPECT_FALSE(CoursSatisfaitCriteresExtraction(k));
  k.Places = {4, 5};
  EXPECT_TRUE(CoursSatisfaitCriteresExtraction(k));
  k.Places = {5};
  k.EntierementDansPlage = false;
  EXPECT_TRUE(CoursSatisfaitCriteresExtraction(k));
  k.Places = {6};
  EXPECT_FALSE(CoursSatisfaitCriteresExtraction(k));
}

}  // namespace sup_extraction_dialogue_test
