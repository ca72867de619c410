#include "placement/MargesCours.h"

#include <gtest/gtest.h>

#include "data/courses/SupDisponibiliteCours.h"
#include "placement/DonneesPlacement.h"
#include "placement/FixturePlacement.h"
#include "placement/SupCalcu.h"

namespace marges_cours_test {

// A teacher's course of 2 places at place 4 of Monday, his other course at
// place 8, and the first course unavailable at place 2 (20 places a day).
class MargesCours : public placementtest::BasePlacement {
 protected:
  void SetUp() override {
    BasePlacement::SetUp();
    prof = Ressource(GenreProfesseur, "P1");
    cours = CoursDe({prof}, 2, 4);
    CoursDe({prof}, 1, 8);
    ASSERT_TRUE(LireCours(cours));
    ASSERT_EQ(AjouterIndisponibiliteCoursCourant(1, Semaines(1, 52), 0, 0, 2, 2), RIC_Fait);
  }
  Integer Marge(Cardinal c, bool avant, bool sansDiagnostics) {
    EXPECT_TRUE(LireCours(c));
    return MargesCoursEvaluees(avant, sansDiagnostics, Semaines(1, 52));
  }
  Cardinal prof = 0, cours = 0;
};

// Only another course closes a start; the refusals of the place values
// (the unavailability) close it too without diagnostics. Towards the end
// the other course stops both.
TEST_F(MargesCours, TheOccupationCausesCloseAStart) {
  EXPECT_EQ(Marge(cours, true, false), 2 + 4);
  EXPECT_EQ(Marge(cours, true, true), 2 + 1);
  EXPECT_EQ(Marge(cours, false, false), 2 + 2);
  EXPECT_EQ(Marge(cours, false, true), 2 + 2);
}

// An unplaced course, or one outside the weeks, is bounded by its duration;
// without a current course, by the day.
TEST_F(MargesCours, UnplacedOrOutsideTheWeeks) {
  const Cardinal libre = CoursDe({prof}, 3);
  EXPECT_EQ(Marge(libre, true, false), 3);
  EXPECT_TRUE(LireCours(cours));
  EXPECT_EQ(MargesCoursEvaluees(false, false, Semaines(30, 40)), 2);
}

// The margins leave the valuation and the diagnostics the grids read as
// they were; filled into the course commands by the engine's installer.
TEST_F(MargesCours, TheMainValuationIsKept) {
  const Cardinal libre = CoursDe({prof}, 1);
  ASSERT_TRUE(LireCours(cours));
  EvaluerPlacesCours(true, false, false, false, 0, false, PoidsParDefaut(), Semaines(1, 10));
  const TypeDomaineHebdomadaire refusees = ValPlacesPrincipale()->SemainesRefuseesDePlace(7);
  const TypeDomaineHebdomadaire causes = DiagnosticsPrincipaux()->TroisiemesSemainesDePlace(7, 0);
  ASSERT_FALSE(refusees.EstVide());
  ASSERT_FALSE(causes.EstVide());
  const Cardinal evalue = EtatCalcul.DernierCoursEvalue;
  ASSERT_TRUE(LireCours(libre));
  EXPECT_EQ(ServicesCommandesCours.MargesCours(true, Semaines(1, 52)), 1);
  EXPECT_EQ(Marge(cours, true, false), 2 + 4);
  EXPECT_EQ(ValPlacesPrincipale()->SemainesRefuseesDePlace(7), refusees);
  EXPECT_EQ(DiagnosticsPrincipaux()->TroisiemesSemainesDePlace(7, 0), causes);
  EXPECT_EQ(EtatCalcul.DernierCoursEvalue, evalue);
}

}  // namespace marges_cours_test
