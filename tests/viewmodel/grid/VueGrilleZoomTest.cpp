// The zoom frame: the unplaced courses' button and the message without a
// resource.
#include "viewmodel/grid/VueGrilleZoom.h"

#include <gtest/gtest.h>

namespace vuegrillezoomtest {

// The button shows only with a resource, a zero Zoom and no students' list. Its active state
// follows AvecNonPlaces alone, even while it is hidden.
TEST(VueGrilleZoom, TheUnplacedCoursesButtonOfASingleGridsResource) {
  struct {
    TDonneesCoursNonPlacesZoom d;
    bool visible, actif;
  } const cas[] = {
      {{.Ressource = 4, .AvecNonPlaces = true}, true, true},
      {{.Ressource = 4, .AvecNonPlaces = false}, true, false},
      {{.Ressource = 0}, false, false},
      // Several grids, or the students' list: never shown.
      {{.Zoom = 1, .Ressource = 4, .AvecNonPlaces = true}, false, true},
      {{.ListeEleves = true, .Ressource = 4, .AvecNonPlaces = true}, false, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.d.ListeEleves << " " << c.d.Zoom << " " << c.d.Ressource);
    // A new view for each case, so Ecrit reports this call's writes only: setting the button must
    // leave the message label unwritten.
    TVueGrilleZoom v;
    ReglerCoursNonPlacesZoom(c.d, v);
    EXPECT_EQ(v.BtnCoursNonPlaces.Visible, c.visible);
    EXPECT_EQ(v.BtnCoursNonPlaces.Actif, c.actif);
    EXPECT_FALSE(v.LabelMessageAucuneSelection.Ecrit());
  }
  // The message is the reverse of the flag, and setting it must not write to the button.
  for (bool avec : {false, true}) {
    TVueGrilleZoom v;
    ReglerMessageZoom(avec, v);
    EXPECT_EQ(v.LabelMessageAucuneSelection.Visible, !avec);
    EXPECT_FALSE(v.BtnCoursNonPlaces.Ecrit());
  }
}

}  // namespace vuegrillezoomtest
