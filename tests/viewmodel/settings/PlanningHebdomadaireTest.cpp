// The weekly planning frame: the title band and the button with a
// selection, the message without; the button enabled by unplaced courses.
#include "viewmodel/settings/PlanningHebdomadaire.h"

#include <gtest/gtest.h>

namespace planninghebdomadairetest {

TEST(PlanningHebdomadaire, TheSelectionAndTheResourceShowAndEnable) {
  struct {
    TDonneesPlanningHebdomadaire d;
    bool titre, bouton, actif;
  } const cas[] = {
      {{.Selection = false}, false, false, false},
      // A selection whose current element is none: the title, no button.
      {{.Selection = true, .Ressource = false}, true, false, false},
      {{.Selection = true, .Ressource = true}, true, true, false},
      {{.Selection = true, .Ressource = true, .CoursNonPlaces = true}, true, true, true},
      // The button hidden without a selection keeps its enabling from the resource.
      {{.Selection = false, .Ressource = true, .CoursNonPlaces = true}, false, false, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.d.Selection << c.d.Ressource << c.d.CoursNonPlaces);
    TVuePlanningHebdomadaire v;
    ReglerVuePlanningHebdomadaire(c.d, v);
    EXPECT_EQ(v.TitrePlanningHebdomadaire.Visible, c.titre);
    EXPECT_EQ(v.LabelMessageAucuneSelection.Visible, !c.d.Selection);
    EXPECT_EQ(v.BtnCoursNonPlaces.Visible, c.bouton);
    EXPECT_EQ(v.BtnCoursNonPlaces.Actif, c.actif);
  }
}

}  // namespace planninghebdomadairetest
