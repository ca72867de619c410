// The sites page's rules: its controls' state, the pauses' moves and
// clicks.
#include "viewmodel/settings/PausesSites.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/Traduction.h"
#include "support/HookGuard.h"

namespace pausessitestest {

TEST(PausesSites, MovesPushTheLaterPausesInsideTheDay) {
  struct {
    TPlacesPauses avant;
    Integer tag, index;
    TPlacesPauses apres;
  } const cas[] = {
      {{1, 5, 9}, 0, 2, {3, 5, 9}},    // before pause 2: nothing pushed
      {{1, 5, 9}, 0, 5, {6, 7, 9}},    // reaches pause 2: pushed one place after
      {{1, 5, 6}, 1, 4, {1, 6, 7}},    // pause 2 reaches pause 3
      {{2, 4, 9}, 2, 1, {2, 4, 6}},    // pause 3 after pause 2
      // Pause 1 on the last place offered (10 places a day): the pushed
      // pauses stay on the last place of the day, not at 10 and 11.
      {{1, 5, 9}, 0, 8, {9, 9, 9}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(DeplacerPause(c.avant, c.tag, c.index, 10), c.apres) << c.tag << " " << c.index;
}

TEST(PausesSites, WhichBoxesAClickChanges) {
  EXPECT_FALSE(PauseBasculable(0, {true, false, false}, true));
  EXPECT_TRUE(PauseBasculable(1, {true, true, false}, true));
  EXPECT_FALSE(PauseBasculable(1, {true, true, true}, true));
  EXPECT_FALSE(PauseBasculable(2, {true, false, false}, true));
  EXPECT_TRUE(PauseBasculable(2, {true, true, false}, true));
}

// What the page shows, enables and ticks: management off, on at any time,
// only at the pauses (pause 1 shown even before it is stored in use), for
// who may change it or not, in consultation mode, and the pauses' boxes
// enabled while the pause before them leaves a place in the day.
TEST(PausesSites, TheControlsFollowTheModeAndThePauses) {
  testsupport::HookGuard hooks;
  hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  struct TCas {
    const char* quoi;
    TDonneesSites d;
    bool active, activeActif, options, toutMoment, surPauses;
    const char* gestion;
    std::array<bool, 3> montrees, boitesActives;
  } const cas[] = {
      {"off", {.Mode = 0, .Modifiable = true, .PlacesParJour = 10}, false, true, false, false, false,
       "EcrEtatGestionSiteInactive", {false, false, false}, {false, false, false}},
      {"at any time", {.Mode = 1, .Modifiable = true, .Actives = {true, true, false}, .PlacesParJour = 10}, true,
       true, true, true, false, "EcrEtatGestionSiteActivee", {false, false, false}, {false, false, false}},
      {"at the pauses", {.Mode = 2, .Modifiable = true, .Actives = {false, true, false}, .Places = {2, 5, 9},
       .PlacesParJour = 10}, true, true, true, false, true, "EcrEtatGestionSiteActivee", {true, true, false},
       {true, true, true}},
      // Pause 2 on the day's last place: pause 3's box off.
      {"pause 2 last", {.Mode = 2, .Modifiable = true, .Actives = {true, true, false}, .Places = {2, 9, 9},
       .PlacesParJour = 10}, true, true, true, false, true, "EcrEtatGestionSiteActivee", {true, true, false},
       {true, true, false}},
      {"pause 1 last", {.Mode = 2, .Modifiable = true, .Actives = {true, false, false}, .Places = {9, 9, 9},
       .PlacesParJour = 10}, true, true, true, false, true, "EcrEtatGestionSiteActivee", {true, false, false},
       {true, false, false}},
      // Not the administrator: shown as stored, nothing enabled but the
      // switch (its panel is off).
      {"not allowed", {.Mode = 2, .Actives = {true, true, true}, .Places = {2, 5, 8}, .PlacesParJour = 10}, true,
       true, false, false, true, "EcrEtatGestionSiteActivee", {true, true, true}, {false, false, false}},
      {"consultation", {.Mode = 1, .Consultation = true, .PlacesParJour = 10}, true, false, false, true, false,
       "EcrEtatGestionSiteActivee", {false, false, false}, {false, false, false}},
  };
  for (const TCas& c : cas) {
    TVueSites v;
    EtatSites(c.d, v);
    SCOPED_TRACE(c.quoi);
    EXPECT_EQ(v.ActiveSite.Coche, c.active);
    EXPECT_EQ(v.ActiveSite.Actif, c.activeActif);
    EXPECT_EQ(v.GBGestionSite.Legende, c.gestion);
    EXPECT_TRUE(v.ListeTrajetSite.Actif);
    for (const TEtatControle* o : {&v.GBTitreOptions, &v.RBToutMoment, &v.RBSurPauses, &v.ComboMaxProfs,
                                   &v.ComboMaxEleves, &v.ComboBoxPause0, &v.ComboBoxPause1, &v.ComboBoxPause2})
      EXPECT_EQ(o->Actif, c.options);
    EXPECT_EQ(v.RBToutMoment.Coche, c.toutMoment);
    EXPECT_EQ(v.RBSurPauses.Coche, c.surPauses);
    const TEtatControle* boites[] = {&v.PanelPause0, &v.PanelPause1, &v.PanelPause2};
    const TEtatControle* listes[] = {&v.ComboBoxPause0, &v.ComboBoxPause1, &v.ComboBoxPause2};
    for (std::size_t t = 0; t < 3; ++t) {
      EXPECT_EQ(boites[t]->Coche, c.montrees[t]) << t;
      EXPECT_EQ(listes[t]->Visible, c.montrees[t]) << t;
      EXPECT_EQ(boites[t]->Actif, c.boitesActives[t]) << t;
      EXPECT_TRUE(boites[t]->Ecrit());
    }
  }
}

}  // namespace pausessitestest
