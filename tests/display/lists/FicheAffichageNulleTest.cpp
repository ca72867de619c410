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

// Built, before it is given any rectangle, it is already 0 x 0 (a plain
// frame is 320 x 240).
TEST(FicheAffichageNulle, ItIsBuiltTakingNoRoom) {
  TFicheAffichageNulle* fiche = TQSCustomFrame::Creer<TFicheAffichageNulle>(nullptr);
  EXPECT_EQ(fiche->Left(), 0);
  EXPECT_EQ(fiche->Top(), 0);
  EXPECT_EQ(fiche->Width(), 0);
  EXPECT_EQ(fiche->Height(), 0);
  fiche->Free();
}

}  // namespace fiche_affichage_nulle_test
