// The placement-preference page: what the preferences tick, what the
// session and the right of automatic placement enable.
#include "viewmodel/settings/PreferencePlacement.h"

#include <gtest/gtest.h>

#include "data/resources/PreferencesUtilisateur.h"

namespace preferenceplacementtest {

// The stored state of a manually placed course is one value shown by two boxes, so at most one of
// them is ticked.
TEST(PreferencePlacement, ThePreferencesTickTheBoxes) {
  struct {
    Byte etat;
    bool verrouille, toujoursPlace;
  } const etats[] = {{EtatPlaceVerrouille, true, false},
                     {EtatPlaceToujoursPlace, false, true},
                     {EtatPlaceNonVerrouille, false, false}};
  for (const auto& e : etats) {
    TValeursParametresUtilisateur p;
    p.EtatCoursPlaceManuellement = e.etat;
    p.PlacementJoursFeries = true;
    p.CoursFixesSurDomaineTravail = true;
    TVuePreferencePlacement v;
    // ToutAutoriser and Mono are handed over beside the preferences; the other ticks have to come
    // from p.
    EtatPreferencePlacement(p, {.Modifiable = true, .Calcul = true, .ToutAutoriser = true, .Mono = true}, v);
    EXPECT_EQ(v.CheckEtatPosition.Coche, e.verrouille) << int(e.etat);
    EXPECT_EQ(v.CheckEtatPositionSouple.Coche, e.toujoursPlace) << int(e.etat);
    EXPECT_TRUE(v.CheckVerrouillageSouple.Coche);
    EXPECT_TRUE(v.CheckVerrouillageSoupleMono.Coche);
    EXPECT_TRUE(v.CheckBoxAutoriserCalculateur.Coche);
    // Nothing set above asks for this box, so the expectation rests on the default preferences.
    EXPECT_FALSE(v.CBArretSur1Echec.Coche);
    EXPECT_TRUE(v.CBFractionnerFixes.Coche);
    EXPECT_FALSE(v.CBPlacementAutoAvecResoluteur.Coche);
  }
}

// Consultation mode refuses everything; the calculation's boxes need the
// right too; the sub-option needs the soft lock to allow everything.
TEST(PreferencePlacement, WhatMayChange) {
  // Calcul and ToutAutoriser each close only their own boxes, and only while Modifiable is true:
  // the second row loses the calculation's three boxes and keeps the rest, the last loses
  // everything with both still true.
  struct {
    TDonneesPreferencePlacement d;
    bool page, calcul, mono;
  } const cas[] = {
      {{.Modifiable = true, .Calcul = true, .ToutAutoriser = true}, true, true, true},
      {{.Modifiable = true, .Calcul = false, .ToutAutoriser = true}, true, false, true},
      {{.Modifiable = true, .Calcul = true, .ToutAutoriser = false}, true, true, false},
      {{.Modifiable = false, .Calcul = true, .ToutAutoriser = true}, false, false, false},
  };
  for (const auto& c : cas) {
    // Names the failing row by its three flags, 101 for the second.
    SCOPED_TRACE(testing::Message() << c.d.Modifiable << c.d.Calcul << c.d.ToutAutoriser);
    TVuePreferencePlacement v;
    // Default preferences are enough, as only the enabling is checked here, not the ticks.
    EtatPreferencePlacement(TValeursParametresUtilisateur{}, c.d, v);
    // These follow Modifiable alone, the criteria grid and the default button included.
    for (const TEtatControle* e : {&v.CheckEtatPosition, &v.CheckEtatPositionSouple, &v.CheckVerrouillageSouple,
                                   &v.CheckBoxAutoriserCalculateur, &v.GrilleCriteres, &v.ButtonDefaut})
      EXPECT_EQ(e->Actif, c.page);
    for (const TEtatControle* e : {&v.CBArretSur1Echec, &v.CBFractionnerFixes, &v.CBPlacementAutoAvecResoluteur})
      EXPECT_EQ(e->Actif, c.calcul);
    // Mono is left unset in each row: the sub-option can be enabled without being asked for.
    EXPECT_EQ(v.CheckVerrouillageSoupleMono.Actif, c.mono);
  }
}

}  // namespace preferenceplacementtest
