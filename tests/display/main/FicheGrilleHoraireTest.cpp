// The hour grid's settings dialog: its controls pinned, with the
// apprentice-centre switch and for a conversion.
#include "display/main/FicheGrilleHoraire.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/DescriptionControles.h"

namespace fiche_grille_horaire_test {

TEST(FicheGrilleHoraire, ControlsPinned) {
  for (bool conversion : {false, true}) {
    std::unique_ptr<TFicheParametresAutorisations> f(new TFicheParametresAutorisations(nullptr, conversion));
    testsupport::EpinglerFormulaire(__FILE__, conversion ? "controles_grille_horaire_conversion.txt"
                                                         : "controles_grille_horaire.txt", *f);
  }
}

}  // namespace fiche_grille_horaire_test
