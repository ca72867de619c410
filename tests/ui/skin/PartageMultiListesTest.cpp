#include "ui/skin/PartageMultiListes.h"

#include <gtest/gtest.h>

using namespace PartageMultiListes;

TEST(PartageMultiListes, RowsSharedByRowCounts) {
  // 87 pixels with rows of 15: 5 rows for lists of 1, 8 and 2 rows.
  std::vector<Integer> nombres{1, 8, 2}, ordre{1, 2, 3};
  Ordonner(ordre, nombres);
  EXPECT_EQ(ordre, (std::vector<Integer>{3, 2, 1}));
  Integer a = LignesDisponibles(87, 15);
  EXPECT_EQ(a, 5);
  EXPECT_EQ(Partager(a, ordre, nombres), (std::vector<Integer>{1, 2, 2}));
}

TEST(PartageMultiListes, Cases) {
  struct Cas {
    Integer disponibles;
    std::vector<Integer> nombres, attendu;
  } cas[] = {
      {20, {1, 8, 2}, {1, 8, 2}},     // room for everything
      {0, {1, 8, 2}, {0, 0, 0}},
      {7, {10, 10}, {4, 3}},          // the first in sharing order takes the larger half
      {6, {0, 4, 4}, {0, 3, 3}},      // a list without rows takes none
      {5, {2, 1, 9}, {2, 1, 2}},
  };
  for (const auto& c : cas) {
    std::vector<Integer> ordre;
    for (Integer i = 1; i <= Integer(c.nombres.size()); ++i) ordre.push_back(i);
    Ordonner(ordre, c.nombres);
    EXPECT_EQ(Partager(c.disponibles, ordre, c.nombres), c.attendu) << c.disponibles;
  }
  EXPECT_EQ(HauteurLignes(1, 3, 15), 49);
  EXPECT_EQ(HauteurLignes(1, 0, 15), 2);
}
