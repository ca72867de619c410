// The lunch-break page's bar drag.
#include "viewmodel/settings/BarresDemiPension.h"

#include <gtest/gtest.h>

namespace barresdemipensiontest {

TEST(BarresDemiPension, TheDraggedBarStaysInTheDayAndOnItsSide) {
  // Rows of 20 pixels, 10 places, a window of 200 pixels, no offset.
  const TGeometrieBarre g{20, 200, 0, 10};
  struct {
    Integer y, haut;
    bool preservee, demiJournee;
    Integer attendu;
  } const cas[] = {
      {5, 95, false, true, 5},      // 5 + 95 + 10 = 110: place 5
      {-500, 0, false, true, 0},    // above the grid: place 0
      {900, 0, false, true, 10},    // below it: the day's end
      {5, 135, true, true, 5},      // the half-day bar stops above the end bar (6)
      {5, 15, true, false, 5},      // the end bar stops below the half-day bar (4)
      {5, 155, true, false, 8},     // free below
  };
  for (const auto& c : cas)
    EXPECT_EQ(PlaceBarreGlissee(g, c.y, c.haut, c.preservee, c.demiJournee, 4, 6), c.attendu) << c.y << " " << c.haut;
  // The offset row taken at mouse-down.
  EXPECT_EQ(PlaceBarreGlissee(TGeometrieBarre{20, 200, 2, 10}, 5, 95, false, true, 0, 0), 3);
}

}  // namespace barresdemipensiontest
