// The placement of a window beside another and the left edges of a legend
// sheet, as tables.
#include "viewmodel/settings/PlacementFenetres.h"

#include <gtest/gtest.h>

namespace placementfenetrestest {

TEST(PlacementFenetres, BesideTheReference) {
  const TRect moniteur{0, 0, 1280, 1024};
  const TRect carte{400, 300, 900, 700};  // the reference, 500 x 400
  struct Cas {
    TRect Fenetre;
    TRect Reference;
    bool Forcer;
    bool Place;
    TPoint Position;
  };
  const TRect dessus{600, 350, 929, 673};  // 329 x 323 over the card
  for (const Cas& c : {
           Cas{dessus, carte, false, true, {71, 300}},                               // left, tops aligned
           Cas{{0, 0, 329, 323}, carte, false, false, {}},                           // moved away: stays
           Cas{{0, 0, 329, 323}, carte, true, true, {71, 300}},                      // forced
           Cas{dessus, {100, 300, 600, 600}, true, true, {100, 600}},               // no room left: under
           Cas{dessus, {100, 600, 600, 900}, true, true, {100, 277}},               // nor under: above
           Cas{dessus, {100, 200, 600, 900}, true, true, {600, 200}},               // nor above: right
           Cas{{0, 0, 900, 323}, {100, 200, 600, 900}, true, false, {}},             // nowhere: not moved
       }) {
    TPoint p{-1, -1};
    EXPECT_EQ(PlacerFenetrePres(c.Fenetre, c.Reference, moniteur, c.Forcer, p), c.Place)
        << c.Reference.Left << "," << c.Reference.Top;
    if (c.Place) {
      EXPECT_EQ(p, c.Position) << c.Reference.Left << "," << c.Reference.Top;
    }
  }
}

TEST(PlacementFenetres, LegendEdges) {
  // A red label 40 wide at 3, "+" 8 wide, two 10-pixel locks, the text.
  const Integer plus = GaucheApres(3, 40, ML_Etiquette);
  const Integer verrou1 = GaucheApres(plus, 8, ML_Etiquette);
  const Integer verrou2 = GaucheApres(verrou1, 10, ML_Accolee);
  const Integer texte = GaucheApres(verrou2, 10, ML_Etiquette);
  EXPECT_EQ(plus, 45);
  EXPECT_EQ(verrou1, 55);
  EXPECT_EQ(verrou2, 65);
  EXPECT_EQ(texte, 77);
  // A longer label pushes all of them right by as much.
  EXPECT_EQ(GaucheApres(GaucheApres(GaucheApres(GaucheApres(3, 70, ML_Etiquette), 8, ML_Etiquette), 10, ML_Accolee), 10,
                        ML_Etiquette),
            texte + 30);
  EXPECT_EQ(GaucheApres(3, 16, ML_Image), 26);
}

}  // namespace placementfenetrestest
