// The sites' settings in the assembled program: a base opened as the
// program opens it takes a change of the sites' mode and pauses, marks itself
// modified, and holds them once saved, closed and opened again. The outer
// test runs this test program again, the inner run does the work in a
// process of its own (the program starts once per process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/assemblage/BaseAssemblee.h"
#include "application/SupFichiers.h"
#include "data/resources/Sites.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "netlib/Session.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace parametres_sites_scenario_test {

bool BaseModifiee() { return NetBaseNumero(NumeroNetBaseCourante)->Session()->Modifiee(); }

TEST(ParametresSitesScenario, LesReglagesDesSitesSontGardesAvecLaBase) {
  if (std::getenv("QUILLON_PARAMETRES_SITES_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_PARAMETRES_SITES_INTERNE", "ParametresSitesScenarioInterne.*");
}

TEST(ParametresSitesScenarioInterne, LesReglagesDesSitesSontGardesAvecLaBase) {
  if (!std::getenv("QUILLON_PARAMETRES_SITES_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  const std::string base = dir.File("Sites.SMP");
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, base, [] { return true; }));
  testsupport::HookGuard hooks(AfficherMessageHook, [](Integer, const std::string&, const std::string&, Integer) {
    return ID_Non;
  });
  ASSERT_TRUE(EnregistrerBase(false, true));
  ASSERT_FALSE(BaseModifiee());

  TSites* sites = SitesInstance();
  ASSERT_EQ(sites->ModeSites(), 0);
  EXPECT_TRUE(sites->SetModeSites(1));
  EXPECT_TRUE(sites->SetPauseActive(2, true));
  EXPECT_EQ(sites->ModeSites(), 1);
  EXPECT_TRUE(BaseModifiee());
  ASSERT_TRUE(EnregistrerBase(false, true));

  ASSERT_TRUE(FermerBaseAvecQuestion(false));
  SitesInstance()->InitialiserParametres();  // what follows comes from the file
  ASSERT_TRUE(LireLaBase(base));
  EXPECT_EQ(SitesInstance()->ModeSites(), 1);
  EXPECT_TRUE(SitesInstance()->PauseActive(2));
}

}  // namespace parametres_sites_scenario_test
