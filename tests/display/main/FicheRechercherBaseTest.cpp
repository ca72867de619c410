// The base search dialog: its controls pinned (the starting folder set by
// the test, so that the pin holds wherever it runs).
#include "display/main/FicheRechercherBase.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/DescriptionControles.h"

namespace fiche_rechercher_base_test {

TEST(FicheRechercherBase, ControlsPinned) {
  std::unique_ptr<TFicheRechercherBase> f(new TFicheRechercherBase(nullptr));
  f->SetDossierDepart("/");
  testsupport::EpinglerFormulaire(__FILE__, "controles_rechercher_base.txt", *f);
}

}  // namespace fiche_rechercher_base_test
