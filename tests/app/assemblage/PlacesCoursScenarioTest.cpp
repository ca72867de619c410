// A course's places on the grids of the assembled program: a teacher's
// course placed, another course of the same teacher valued by the engine;
// the grid's rating marks the places where the valuation found enough free
// weeks, as the move blocks do, never the first course's place. Placed in
// turn, the second course may grow up to the first one and up to the end
// of its day; asking so leaves the valuation the grid shows as it was. The
// outer test runs this test program again, the inner run does the work in
// a process of its own (the program starts once per process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/InstallationProgramme.h"
#include "app/assemblage/BaseAssemblee.h"
#include "app/assemblage/ScenarioAssemble.h"
#include "application/ApplicationQuillon.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupSite.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "placement/DonneesPlacement.h"
#include "placement/SupCalcu.h"
#include "support/TestSupport.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/grid/NotationPlacesDonnees.h"

namespace places_cours_scenario_test {

using base_assemblee_test::CoursDe;
using base_assemblee_test::RessourceNommee;

TEST(PlacesCoursScenario, TheRatingMarksThePlacesWithEnoughFreeWeeks) {
  if (std::getenv("QUILLON_PLACES_COURS_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_PLACES_COURS_INTERNE", "PlacesCoursScenarioInterne.*");
}

TEST(PlacesCoursScenarioInterne, TheRatingMarksThePlacesWithEnoughFreeWeeks) {
  if (!std::getenv("QUILLON_PLACES_COURS_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBaseDurand(dir));
  const Cardinal prof = RessourceNommee(GenreProfesseur, "Durand");
  ASSERT_NE(prof, 0u);
  const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
  constexpr Integer occupee = 3, libre = 1;
  ASSERT_NE(CoursDe(prof, semaines, occupee), 0u);
  const Cardinal second = CoursDe(prof, semaines, -1);
  ASSERT_NE(second, 0u);

  // Its places valued as the grid values them: the rating's mark is the
  // move blocks' mark.
  EvaluerPlacesCoursGrille(second, SemainesModifiables());
  EXPECT_EQ(MarquePlace(libre), 1);
  EXPECT_EQ(MarquePlace(occupee), 0);
  EXPECT_TRUE(PlaceMarquee(libre));
  EXPECT_FALSE(PlaceMarquee(occupee));
  EXPECT_FALSE(PlaceMarquee(-1));

  // The second course placed two places after the first, a third course of
  // the teacher valued as a grid shows it: blocked at both places.
  constexpr Integer apres = occupee + 2;
  ASSERT_TRUE(LireCours(second));
  ASSERT_TRUE(ServicesCommandesCours.PoserCoursCourant(Cardinal(apres), EC_Place, semaines));
  const Cardinal troisieme = CoursDe(prof, semaines, -1);  // a third course, kept unplaced
  ASSERT_NE(troisieme, 0u);
  EvaluerPlacesCoursGrille(troisieme, SemainesModifiables());
  const TDiagnostics* diagnostics = DiagnosticsPrincipaux();
  ASSERT_NE(diagnostics, nullptr);
  const TypeDomaineHebdomadaire bloqueesOccupee = diagnostics->TroisiemesSemainesDePlace(occupee, 0),
                                bloqueesApres = diagnostics->TroisiemesSemainesDePlace(apres, 0);
  ASSERT_FALSE(bloqueesApres.EstVide());
  const Cardinal evalue = EtatCalcul.DernierCoursEvalue;

  // Its margins: one free start before it (the first course's place is
  // taken), every start after it up to the end of the day.
  const TDureesPossibles d = DureesPossiblesCours(second, SemainesModifiables());
  EXPECT_EQ(d.VersDebut, 2);
  EXPECT_EQ(d.VersFin, NombrePlacesParJour() - apres);
  EXPECT_EQ(d.Minimum, 1);
  ASSERT_EQ(DiagnosticsPrincipaux(), diagnostics);
  EXPECT_EQ(diagnostics->TroisiemesSemainesDePlace(occupee, 0), bloqueesOccupee);
  EXPECT_EQ(diagnostics->TroisiemesSemainesDePlace(apres, 0), bloqueesApres);
  EXPECT_EQ(EtatCalcul.DernierCoursEvalue, evalue);

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace places_cours_scenario_test
