// The list editing dialog's size.
#include "viewmodel/settings/DimensionsEditionListes.h"

#include <gtest/gtest.h>

namespace dimensionseditionlistestest {

TEST(DimensionsEditionListes, RowsShownAndTheScrollBar) {
  // The count is held between 8 and 12: 7 gives 8, 10 passes through, 13 gives 12.
  struct {
    Integer lignes, affichees;
  } const cas[] = {{0, 8}, {3, 8}, {7, 8}, {8, 8}, {10, 10}, {12, 12}, {13, 12}, {20, 12}};
  for (const auto& c : cas) EXPECT_EQ(LignesAfficheesEditionListes(c.lignes), c.affichees) << c.lignes;
  const TMetriquesEditionListes m;
  // 3 entries: 8 rows high, no scroll bar.
  const TDimensionsEditionListes trois = DimensionnerEditionListes(3, {200}, m);
  // One row height more than the rows shown: 8 + 1 times 19 makes 171.
  EXPECT_EQ(trois.HauteurListe, 19 * 9);
  EXPECT_EQ(trois.HauteurDialogue, 19 * 9 + 40 + 6 + 22 + 10);
  EXPECT_FALSE(trois.AvecAscenseur);
  EXPECT_EQ(trois.LargeurListe, 3 + 201);
  // 204 is the list width checked just above, so the dialogue's width follows the list's.
  EXPECT_EQ(trois.LargeurDialogue, 6 + 204 + 4);
  // 20 entries: 12 rows high, with the scroll bar.
  const TDimensionsEditionListes vingt = DimensionnerEditionListes(20, {200}, m);
  EXPECT_EQ(vingt.HauteurListe, 19 * 13);
  EXPECT_TRUE(vingt.AvecAscenseur);
  // The same 204 as for 3 entries, plus 17 now that the scroll bar is there.
  EXPECT_EQ(vingt.LargeurListe, 3 + 201 + 17);
}

}  // namespace dimensionseditionlistestest
