// The main window without a base: its controls pinned as built (the tab
// strip, the container with the display panel and the period selector),
// and the panel and the selector laid out in the container at the window's
// usual size, a large one and a small one.
#include "display/main/EcranSup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "application/ApplicationZV.h"
#include "application/Registre.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/RegistreDansDossier.h"
#include "support/TestSupport.h"

namespace ecran_sup_test {

// A main window in a settings folder of its own.
class EcranPrincipalTest : public ::testing::Test {
 protected:
  void SetUp() override { ecran = new TEcranPrincipal(); }
  void TearDown() override { delete ecran; }
  testsupport::TempDir dir;
  testsupport::TRegistreDansDossier registre{dir.File("config")};
  TEcranPrincipal* ecran = nullptr;
};

TEST_F(EcranPrincipalTest, ControlsPinned) {
  testsupport::EpinglerFormulaire(__FILE__, "controles_ecran_principal.txt", *ecran);
}

TEST_F(EcranPrincipalTest, LayoutPinned) {
  testsupport::EpinglerDispositions(__FILE__, "disposition_ecran_principal.txt", *ecran,
                                    {{1024, 740}, {1600, 1200}, {120, 100}});
}

}  // namespace ecran_sup_test
