// The empty detail frame takes no room: whatever the size step and the
// rectangle it is given, it asks for no width and stays 0 x 0.
#include "display/lists/FicheAffichageNulle.h"

#include <gtest/gtest.h>

#include "ui/skin/EcrTaill.h"

namespace fiche_affichage_nulle_test {

TEST(FicheAffichageNulle, ItTakesNoRoomWhateverItIsGiven) {
  TFicheAffichageNulle fiche;
  for (const Integer pas : {1, 4, 7}) {
    TypeTailleAffichage taille;
    taille.IndiceLargeur = pas;
    TZoneAffichage zone{300, 200};
    bool fixe = false;
    fiche.LargeurListe(taille, zone, fixe);
    EXPECT_EQ(zone.Largeur, 0) << pas;
    EXPECT_TRUE(fixe) << pas;
    TRect rectangle{10, 20, 10 + 100 * pas, 400};
    fiche.Positionner(taille, zone, rectangle);
    EXPECT_EQ(fiche.Width(), 0) << pas;
    EXPECT_EQ(fiche.Height(), 0) << pas;
  }
}

}  // namespace fiche_affichage_nulle_test
