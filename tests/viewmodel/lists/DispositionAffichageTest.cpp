#include "viewmodel/lists/DispositionAffichage.h"

#include <gtest/gtest.h>

namespace {

TEST(DispositionAffichage, KeptListWidthsWithinThePanel) {
  EXPECT_EQ(ZoneDisponible(1000, 700).Largeur, 990);
  EXPECT_EQ(ZoneDisponible(1000, 700).Hauteur, 690);
  const TZoneAffichage zone{600, 690};
  struct Cas {
    Integer largeur, panneau, bornee, affichee, parDefaut;
  } cas[] = {
      {10, 1000, 20, 20, 0},      // raised to the narrowest list; no wider than the frame leaves: none by default
      {300, 1000, 300, 300, 0},   // the frame's 600 pixels leave the list 386
      {500, 1000, 500, 500, 505}, // wanted wider than 386: kept from x = 5
      {700, 1000, 700, 586, 586}, // the frame keeps its 400 readable pixels
      {990, 1000, 980, 586, 586},
      {300, 420, 300, 300, 305},  // no room for both: the kept width stands
      {10, 30, 10, 10, 10},       // first raised, then lowered
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.largeur);
    EXPECT_EQ(BornerLargeurListe(c.largeur, c.panneau), c.bornee);
    EXPECT_EQ(LargeurListeAffichee(c.largeur, c.panneau), c.affichee);
    EXPECT_EQ(LargeurListeParDefaut(c.largeur, c.panneau, zone), c.parDefaut);
  }
  EXPECT_EQ(LargeurListeParDefaut(0, 1000, zone), 0);
}

TEST(DispositionAffichage, ListSplitterAndFrameSideBySide) {
  const TZoneAffichage zone{600, 690};
  // No kept width, or a fixed frame: the list ends where the frame leaves it.
  EXPECT_EQ(RectangleListe(1000, zone, false, 0), TRect(5, 5, 386, 695));
  EXPECT_EQ(RectangleListe(1000, zone, true, 300), TRect(5, 5, 386, 695));
  EXPECT_EQ(RectangleListe(1000, zone, false, 300), TRect(5, 5, 300, 695));
  EXPECT_EQ(RectangleSeparateur(386, zone), TRect(391, 5, 395, 695));
  EXPECT_EQ(RectangleFiche(300, 1000, zone, false), TRect(309, 5, 995, 695));
  EXPECT_EQ(RectangleFiche(300, 1000, zone, true), TRect(309, 5, 909, 695));
}

}  // namespace
