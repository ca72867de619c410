#include "print/modele/CopiesParFeuille.h"

#include <gtest/gtest.h>

// Every offered count fits its sheet, in portrait and landscape; a count
// between two offered ones takes the larger one's sheet.
TEST(CopiesParFeuille, EveryOfferedCountFitsItsSheet) {
  const std::vector<Integer>& valeurs = ValeursCopiesParFeuille();
  ASSERT_FALSE(valeurs.empty());
  EXPECT_EQ(valeurs.front(), 1);
  EXPECT_EQ(valeurs.back(), 64);
  Integer precedente = 0;
  for (Integer v : valeurs) {
    EXPECT_GT(v, precedente);
    Integer colonnes = 0, rangees = 0, colonnesPaysage = 0, rangeesPaysage = 0;
    DispositionCopiesParFeuille(v, 0, colonnes, rangees);
    DispositionCopiesParFeuille(v, 1, colonnesPaysage, rangeesPaysage);
    EXPECT_GE(colonnes * rangees, v) << v;
    EXPECT_LE(colonnes, rangees) << v;
    EXPECT_EQ(colonnesPaysage, rangees) << v;
    EXPECT_EQ(rangeesPaysage, colonnes) << v;
    if (precedente > 0 && v > precedente + 1) {
      Integer c = 0, r = 0;
      DispositionCopiesParFeuille(v - 1, 0, c, r);
      EXPECT_EQ(c, colonnes) << v - 1;
      EXPECT_EQ(r, rangees) << v - 1;
    }
    precedente = v;
  }
}
