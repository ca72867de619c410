// The sites page's pause rules.
#include "viewmodel/settings/PausesSites.h"

#include <gtest/gtest.h>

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

}  // namespace pausessitestest
