/*
 * Checks that the colour depends on reference minus level: -1 and 0 give entry 0, 1 to 4 give
 * entries 2, 4, 5 and 6, while -2 and 5 give white.
 */
#include "ui/skin/CouleursListe.h"

#include <gtest/gtest.h>

TEST(CouleursListe, LevelBackgroundByDepthTable) {
  const TJeuxCouleurs jeu = JeuCouleurs(JeuCouleursOlive);
  struct Cas {
    Integer niveau, reference;
    TColor attendue;
  } cas[] = {
      {4, 3, jeu.Couleurs[0]}, {3, 3, jeu.Couleurs[0]}, {2, 3, jeu.Couleurs[2]}, {1, 3, jeu.Couleurs[4]},
      {0, 3, jeu.Couleurs[5]}, {1, 5, jeu.Couleurs[6]}, {0, 5, TColor(0xFFFFFF)}, {5, 3, TColor(0xFFFFFF)},
  };
  for (const Cas& c : cas) EXPECT_EQ(CouleurNiveauJeu(jeu, c.niveau, c.reference), c.attendue) << c.niveau << " " << c.reference;
}
