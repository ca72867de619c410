// The planning frame: the general planning's buttons or a list's days, and
// what the command buttons need.
#include "viewmodel/lists/VuePlanning.h"

#include <gtest/gtest.h>

namespace vueplanningtest {

TEST(VuePlanning, TheGeneralPlanningShowsItsButtonsAListsItsDays) {
  for (bool general : {false, true}) {
    TVueCadrePlanning v;
    ReglerVuePlanningGeneral(general, v);
    EXPECT_EQ(v.PanelBoutons.Visible, general);
    EXPECT_EQ(v.ListeJoursPlanning.Visible, !general);
    // The buttons' enabling is not this rule's.
    EXPECT_FALSE(v.BtnEnleverSelection.Ecrit());
    EXPECT_FALSE(v.BtnCoursNonPlaces.Ecrit());
  }
}

TEST(VuePlanning, WhatTheCommandsNeed) {
  struct {
    TDonneesCommandesPlanning d;
    bool enlever, cours;
  } const cas[] = {
      {{}, false, false},
      {{.ListeCourante = false, .LigneSelectionnee = 1}, true, false},
      // A planning the resources list drives has no rows of its own to remove.
      {{.ListeCourante = true, .LigneSelectionnee = 3, .FicheCoursVisible = true}, false, true},
      {{.ListeCourante = false, .LigneSelectionnee = 0, .FicheCoursVisible = true}, false, true},
      {{.ListeCourante = false, .LigneSelectionnee = -1}, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.d.ListeCourante << " " << c.d.LigneSelectionnee << c.d.FicheCoursVisible);
    TVueCadrePlanning v;
    ReglerCommandesPlanning(c.d, v);
    EXPECT_EQ(v.BtnEnleverSelection.Actif, c.enlever);
    EXPECT_EQ(v.BtnCours.Actif, c.cours);
    EXPECT_FALSE(v.BtnCoursNonPlaces.Ecrit());
    EXPECT_FALSE(v.PanelBoutons.Ecrit());
  }
  for (bool avec : {false, true}) {
    TVueCadrePlanning v;
    ReglerCoursNonPlacesPlanning(avec, v);
    EXPECT_EQ(v.BtnCoursNonPlaces.Actif, avec);
    EXPECT_FALSE(v.BtnCours.Ecrit());
  }
}

}  // namespace vueplanningtest
