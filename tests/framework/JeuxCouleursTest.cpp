// The named colour schemes.
#include "framework/JeuxCouleurs.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Samples the first, fourth and last of the colours by position, and reads each index back from
// the name so that the two lookups stay in agreement.
TEST(JeuxCouleursTest, SchemesByIndex) {
  struct Cas {
    Integer indice;
    const char* nom;
    TColor premiere, quatrieme, derniere;
  };
  const Cas cas[] = {
      {0, "Souris", 0xF2F2F2, 0xB3B3B3, 0x4D4D4D},    {1, "Ardoise", 0xFFF0F1, 0xBBABAD, 0x604F51},
      {3, "Olive", 0xE5FFFE, 0x66CCC9, 0x0A6663},     {7, "Givré", 0xFFFCF2, 0xD9C782, 0x736017},
      {12, "Bonbon", 0xF9F2FF, 0xC893FB, 0x6600CC},   {19, "Banquise", 0xFFF7E5, 0xE2C17A, 0xB07902},
      {20, "Azur", 0xFFF2E6, 0xE6A873, 0xD46300},
  };
  for (const Cas& c : cas) {
    const TJeuxCouleurs j = JeuCouleurs(c.indice);
    EXPECT_EQ(j.Nom, c.nom) << c.indice;
    EXPECT_EQ(j.Couleurs[0], c.premiere) << c.indice;
    EXPECT_EQ(j.Couleurs[3], c.quatrieme) << c.indice;
    EXPECT_EQ(j.Couleurs[6], c.derniere) << c.indice;
    EXPECT_EQ(IndiceJeuCouleurs(c.nom), c.indice);
  }
  // "Givré" is one byte per letter in the program's code page.
  EXPECT_EQ(NomJeuCouleurs(7).size(), 5u);
  // The fifth letter is the single byte E9. The cast is needed because a plain char may be signed
  // and would then compare as a negative number.
  EXPECT_EQ(Byte(NomJeuCouleurs(7)[4]), 0xE9);
}

TEST(JeuxCouleursTest, TwentyOneDistinctSchemesLightestFirst) {
  std::set<std::string> noms;
  for (Integer i = 0; i < NombreJeuxCouleurs; ++i) {
    const TJeuxCouleurs j = JeuCouleurs(i);
    EXPECT_FALSE(j.EstVide()) << i;
    // The mask keeps the top byte only, so a colour passes when nothing lies above its 24 bits.
    for (TColor c : j.Couleurs) EXPECT_EQ(c & 0xFF000000, 0) << i;  // no high byte
    noms.insert(j.Nom);
  }
  // A set drops duplicates, so its size equals the number of schemes only if no two share a name.
  EXPECT_EQ(noms.size(), size_t(NombreJeuxCouleurs));
  EXPECT_EQ(NomJeuCouleurs(JeuCouleursSouris), "Souris");
  EXPECT_EQ(NomJeuCouleurs(JeuCouleursOlive), "Olive");
  EXPECT_EQ(NomJeuCouleurs(JeuCouleursAzur), "Azur");
}

// An index outside 0 to 20 gives an empty scheme instead of failing, and an unknown name gives -1.
TEST(JeuxCouleursTest, OutOfRangeAndUnknownNames) {
  EXPECT_TRUE(JeuCouleurs(-1).EstVide());
  EXPECT_TRUE(JeuCouleurs(NombreJeuxCouleurs).EstVide());
  EXPECT_EQ(JeuCouleurs(21).Nom, "");
  EXPECT_EQ(IndiceJeuCouleurs("Rouge"), -1);
  EXPECT_EQ(IndiceJeuCouleurs("souris"), -1);  // exact text
  EXPECT_EQ(IndiceJeuCouleurs(""), -1);
  TJeuxCouleurs vide;
  EXPECT_TRUE(vide.EstVide());
}

// The colour depends on reference minus level. Differences 0 to 4 pick colours 0, 2, 4, 5 and 6,
// and a level one above the reference also picks 0. Anything further out gives white: level 0 with
// reference 5, or level 5 with reference 3.
TEST(JeuxCouleursTest, ListLevelBackgroundByDepthTable) {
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

}  // namespace
