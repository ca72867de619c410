/*
 * Checks the translation of edit masks to Qt input masks, the adding and removing of literals, and
 * a mask edit that uses both.
 */
#include "platform/qt/Mask.h"

#include <gtest/gtest.h>

TEST(Mask, EditMasksBecomeInputMasks) {
  struct Case {
    const char* edit;
    const char* qt;
  } cases[] = {
      {"!99 99 99 99 99 99;0;-", "00 00 00 00 00 00;-"},
      {"000", "999;_"},
      {"00/00/0000;1;_", "99/99/9999;_"},
      {">LL-00", ">AA-99;_"},
      {"<>aa", "!nn;_"},
      {"\\A0", "\\A9;_"},    // an escaped mask character stays literal
      {"D#", "\\D#;_"},      // a literal the toolkit would read as a mask character
      {"", ""},
  };
  // The digits swap meaning between the notations: 0 becomes 9 and 9 becomes 0.
  for (const Case& c : cases) EXPECT_EQ(QtInputMaskOf(c.edit), c.qt) << c.edit;
}

TEST(Mask, TextWithAndWithoutLiterals) {
  EXPECT_EQ(FormatMaskText("!99 99 99 99 99;0;-", "0612345678"), "06 12 34 56 78");
  EXPECT_EQ(MaskedTextToText("!99 99 99 99 99;0;-", "06 12 34 56 78"), "0612345678");
  // Blanks are dropped along with the spaces, so a half-filled number gives only its digits.
  EXPECT_EQ(MaskedTextToText("!99 99 99 99 99;0;-", "06 12 -- -- --"), "0612");
  EXPECT_EQ(FormatMaskText("00/00/0000;1;_", "01/09/2007"), "01/09/2007");
  // With 1 in the second field the slashes belong to the value.
  EXPECT_EQ(MaskedTextToText("00/00/0000;1;_", "01/09/2007"), "01/09/2007");
  TEditMaskParts p = SplitEditMask("99\\;9;0;*");
  // The escaped semicolon stays in the mask and does not end its field.
  EXPECT_EQ(p.Mask, "99\\;9");
  EXPECT_FALSE(p.SaveLiterals);
  EXPECT_EQ(p.Blank, '*');
}

TEST(Mask, MaskEditKeepsTheValueApartFromTheLiterals) {
  TMaskEdit e;
  e.SetEditMask("!99 99 99 99 99;0;_");
  e.SetText("0612345678");
  EXPECT_EQ(e.EditText(), "06 12 34 56 78");
  EXPECT_EQ(e.Text(), "0612345678");
  e.SetEditMask("");
  EXPECT_EQ(e.Text(), "0612345678");
}
