// The main window's tool bar as the menus build it: its controls pinned
// (the tool buttons, the clock, the hidden labels and panels, the exclusive
// mode's button), the clock and the working mode set by the test.
#include "display/main/EcrMenus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "application/ApplicationZV.h"
#include "application/Registre.h"
#include "display/EpinglageAffichage.h"
#include "display/main/EcranSup.h"
#include "netlib/Droits.h"
#include "platform/qt/ExtCtrls.h"
#include "support/HookGuard.h"
#include "support/RegistreDansDossier.h"
#include "support/TestSupport.h"
#include "ui/skin/Arrondi.h"

namespace ecr_menus_test {

TEST(BarreOutils, ControlsPinned) {
  testsupport::TempDir dir;
  // In consultation whatever ran before: the mail button's rule reads the
  // working mode.
  testsupport::HookGuard mode;
  mode.Keep(ModeTravail);
  ModeTravail = ModeConsultation;
  testsupport::TRegistreDansDossier registre(dir.File("config"));
  auto* ecran = new TEcranPrincipal();
  ecran->SetWidth(1024);
  auto* menus = new TFicheMenus(ecran);
  menus->PanelHeure->SetCaption("12:00");  // the clock's time told, so that the pin holds at any time
  testsupport::ComparerAuxAttendus(__FILE__, "controles_barre_outils.txt",
                                   testsupport::ArbresAffichage({menus->SpeedPanel, menus->PanelModeExclusif}));
  delete ecran;
}

}  // namespace ecr_menus_test
