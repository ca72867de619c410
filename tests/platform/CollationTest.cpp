#include "platform/Collation.h"

#include <gtest/gtest.h>

TEST(Collation, FrenchOrderIgnoresCaseAndPlacesAccentsAfterBaseLetter) {
  EXPECT_EQ(CollateWordCI("abc", "ABC"), 0);
  EXPECT_LT(CollateWordCI("cote", "côte"), 0);
  EXPECT_LT(CollateWordCI("côte", "coter"), 0);
  EXPECT_LT(CollateWordCI("Élève", "enseignant"), 0);
  EXPECT_LT(CollateWordCI("zèbre", "Zoé"), 0);
  EXPECT_NE(CollateCS("abc", "ABC"), 0);
}

TEST(Collation, AsciiCompareTextFoldsOnlyAsciiLetters) {
  EXPECT_EQ(CompareText("TArrayOfInteger", "tarrayofinteger"), 0);
  EXPECT_NE(CompareText("é", "É"), 0);
  EXPECT_LT(CompareStr("ABC", "abc"), 0);
}
