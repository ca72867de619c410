/*
 * Checks the text colour chosen against a cell's background: black on yellow or white, white on
 * dark blue.
 */
#include "print/modele/CouleursImpression.h"

#include <gtest/gtest.h>

TEST(CouleursImpression, TextOnACell) {
  EXPECT_EQ(CouleurTexteContrastee(RGB(255, 255, 0)), clBlack);
  EXPECT_EQ(CouleurTexteContrastee(RGB(0, 0, 128)), clWhite);
  EXPECT_EQ(CouleurTexteContrastee(clWhite), clBlack);
  // A system colour counts by its value.
  EXPECT_EQ(CouleurTexteContrastee(clWindowText), CouleurTexteContrastee(ColorToRGB(clWindowText)));
}
