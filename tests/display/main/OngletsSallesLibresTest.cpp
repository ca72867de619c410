// The "RESERVATIONSALLE" display of the rooms and courses tabs is made with
// the free-room search frame, found by its class name.
#include <gtest/gtest.h>

#include <string>

#include "display/main/SupOnglets.h"
#include "screens/courses/EcrLibre.h"

namespace onglets_salles_libres_test {

TEST(OngletsSallesLibres, TheFreeRoomDisplaysAreTheSearchFrame) {
  int affichages = 0;
  for (const TLigneOnglet& onglet : LignesOnglets()) {
    for (const TLigneAffichageOnglet& a : onglet.Affichages) {
      if (std::string(a.Cle) != "RESERVATIONSALLE") continue;
      ++affichages;
      EXPECT_EQ(ClasseFicheNommee(a.ClasseFiche, true), TFicRechercheSallesLibres::StaticClass()) << onglet.Cle;
    }
  }
  EXPECT_EQ(affichages, 2);
}

}  // namespace onglets_salles_libres_test
