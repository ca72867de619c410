#include "ui/skin/LimitesMemo.h"

#include <gtest/gtest.h>

TEST(LimitesMemo, LineLimit) {
  TLimitesMemo m;
  m.NombreMaxLignes = 3;
  std::vector<std::string> lignes{"un", "deux", "trois"};
  auto d = m.Caractere(lignes, 2, 1, '\r');
  EXPECT_TRUE(d.Refusee);
  EXPECT_EQ(d.Message, "3 lignes maximum.");
  EXPECT_TRUE(d.DeplacerCurseur);
  EXPECT_EQ(d.Ligne, 2);
  EXPECT_EQ(d.Colonne, 5);
  d = m.Caractere(lignes, 0, 1, '\r');
  EXPECT_TRUE(d.Refusee);
  EXPECT_EQ(d.Message, "");
  EXPECT_EQ(d.Ligne, 1);
  EXPECT_EQ(d.Colonne, 0);
  EXPECT_FALSE(m.Caractere({"un", "deux"}, 1, 0, '\r').Refusee);
  EXPECT_EQ(m.LigneEnTrop(4), 3);
  EXPECT_EQ(m.LigneEnTrop(3), -1);
}

TEST(LimitesMemo, CharacterLimit) {
  TLimitesMemo m;
  m.NombreMaxCaracteresParLigne = 10;
  struct Cas {
    std::vector<std::string> lignes;
    Integer ligne, colonne;
    char touche;
    bool refusee;
  } cas[] = {
      {{"0123456789"}, 0, 10, 'a', true},    // an eleventh character
      {{"012345678"}, 0, 9, 'a', false},
      {{"01234", "567890"}, 1, 0, 8, true},  // Backspace joining 11 characters
      {{"01234", "56789"}, 1, 0, 8, false},
      {{"0123456789"}, 0, 3, 8, false},      // Backspace inside a line
  };
  for (const auto& c : cas) {
    auto d = m.Caractere(c.lignes, c.ligne, c.colonne, c.touche);
    EXPECT_EQ(d.Refusee, c.refusee);
    if (c.refusee) {
      EXPECT_EQ(d.Message, "10 caractères maximum par ligne.");
    }
  }
  EXPECT_TRUE(m.Suppression({"01234", "567890"}, 0, 5).Refusee);
  EXPECT_FALSE(m.Suppression({"01234", "567890"}, 0, 3).Refusee);
  m.NombreMaxLignes = 1;
  EXPECT_FALSE(m.Suppression({"01234", "567890"}, 0, 5).Refusee);  // the last allowed line
}

TEST(LimitesMemo, PasteTooLongIsRefused) {
  TLimitesMemo m;
  m.NombreMaxCaracteresParLigne = 10;
  EXPECT_FALSE(m.Collage("abc", 7).Refusee);
  auto d = m.Collage("abcd", 7);
  EXPECT_TRUE(d.Refusee);
  EXPECT_EQ(d.Message,
            "Collage impossible : le nombre de caractères du presse-papier excède celui autorisé sur une ligne.");
  m.NombreMaxCaracteresParLigne = 0;
  EXPECT_FALSE(m.Collage(std::string(500, 'x'), 7).Refusee);
}
