// The dialog that sends a base to the support team: its controls pinned.
#include "display/main/FicheEnvoiBaseAssistance.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/DescriptionControles.h"

namespace fiche_envoi_base_assistance_test {

TEST(FicheEnvoiBaseAssistance, ControlsPinned) {
  std::unique_ptr<TFicheEnvoieBaseAsssitance> f(new TFicheEnvoieBaseAsssitance(nullptr));
  testsupport::EpinglerFormulaire(__FILE__, "controles_envoi_base_assistance.txt", *f);
}

}  // namespace fiche_envoi_base_assistance_test
