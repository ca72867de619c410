/*
 * Checks that list sorts obtain occupation totals through the global ServicesTriListes, which
 * answers only while the display is open. Totals are stored by kind and resource, then asked for
 * by kind, criterion and resource. The hooks are shared state that outlives the test body, so
 * installing comes first and uninstalling last.
 */
#include "viewmodel/settings/EtatAffichageOccupation.h"

#include <gtest/gtest.h>

#include "data/resources/SupRessource.h"
#include "viewmodel/lists/SupTriListes.h"

namespace etataffichageoccupationtest {

// Through the installed hooks, as the lists' sorts ask them.
TEST(EtatAffichageOccupation, TheSortsTakeTheShownTotalsOnlyWhileTheDisplayIsInitialised) {
  InstallerAffichageOccupation();
  Integer v = -1;
  FixerTotalOccupation(GenreSalle, 7, 80);  // before opening: not kept
  EXPECT_FALSE(ServicesTriListes.AffichageTauxOccupationActif());
  EXPECT_FALSE(ServicesTriListes.ValeurTri(GenreSalle, 8, 7, v));

  OuvrirAffichageOccupation();
  EXPECT_TRUE(ServicesTriListes.AffichageTauxOccupationActif());
  // Number 3 serves under three kinds with different totals, so a lookup that ignored the kind
  // would fail.
  FixerTotalOccupation(GenreProfesseur, 3, 120);
  FixerTotalOccupation(GenreClasse, 3, 45);
  FixerTotalOccupation(GenreSalle, 3, 100);
  struct Cas {
    Byte genre, critere;
    Cardinal ressource;
    bool repond;
    Integer valeur;
  };
  // Room 7 was given 80 before opening; its refusal here shows that opening does not bring that
  // total back.
  const Cas cas[] = {
      {GenreProfesseur, 52, 3, true, 120}, {GenreClasse, 11, 3, true, 45}, {GenreSalle, 8, 3, true, 100},
      {GenreSalle, 8, 7, false, 0},        // a room not shown
      {GenreProfesseur, 11, 3, false, 0},  // another kind's criterion
      {GenreGroupe, 52, 3, false, 0},      {GenreSalle, 48, 3, false, 0},
  };
  for (const Cas& c : cas) {
    Integer valeur = -1;
    EXPECT_EQ(ServicesTriListes.ValeurTri(c.genre, c.critere, c.ressource, valeur), c.repond)
        << int(c.genre) << " " << int(c.critere);
    if (c.repond) {
      EXPECT_EQ(valeur, c.valeur);
    }
  }

  FermerAffichageOccupation();
  EXPECT_FALSE(ServicesTriListes.AffichageTauxOccupationActif());
  EXPECT_FALSE(ServicesTriListes.ValeurTri(GenreSalle, 8, 3, v));
  OuvrirAffichageOccupation();  // opening again starts without totals
  EXPECT_FALSE(ServicesTriListes.ValeurTri(GenreSalle, 8, 3, v));
  // Called with the display still open, so the false that follows comes from uninstalling, not
  // from closing.
  DesinstallerAffichageOccupation();
  EXPECT_FALSE(ServicesTriListes.AffichageTauxOccupationActif());
}

}  // namespace etataffichageoccupationtest
