#include "ui/skin/LimitesMemo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  // Without limits Enter is the memo's own.
  EXPECT_FALSE(TLimitesMemo{}.Caractere(std::vector<std::string>(10, "x"), 9, 0, '\r').Refusee);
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

// The scroll-bar memo's repair after a change, on its "\r\n" text.
TEST(LimitesMemo, RepairRemovesOnlyTheFinalBreak) {
  TLimitesMemo m;
  m.NombreMaxLignes = 3;
  const struct {
    const char* avant;
    const char* apres;
    bool change;
  } cas[] = {
      {"a\r\nb\r\nc\r\n", "a\r\nb\r\nc", true},   // the final break goes, whatever the caret
      {"a\r\nb\r\nc\r\nd", "a\r\nb\r\nc", true},  // a fourth line goes
      {"a\r\nb\r\nc", "a\r\nb\r\nc", false},
      {"a\r\nb", "a\r\nb", false},
      {"a\r\nb\r\ncd\r\n", "a\r\nb\r\ncd", true},
  };
  for (const auto& c : cas) {
    std::string t = c.avant;
    EXPECT_EQ(m.ReparerTexte(t), c.change) << c.avant;
    EXPECT_EQ(t, c.apres) << c.avant;
  }
  std::string t = "a\r\nb\r\nc\r\nd";
  EXPECT_FALSE(TLimitesMemo{}.ReparerTexte(t));
}

TEST(LimitesMemo, PasteIntoText) {
  TLimitesMemo m;
  m.NombreMaxCaracteresParLigne = 10;
  std::string t = "abcde";
  Integer caret = -1;
  // 8 characters on a line of 5 with a limit of 10: refused, nothing changes.
  EXPECT_TRUE(m.CollerDansTexte(t, 2, 2, "12345678", caret).Refusee);
  EXPECT_EQ(t, "abcde");
  EXPECT_EQ(caret, 2);
  // The caret's line counts, not the whole text.
  t = "0123456789\r\nab";
  EXPECT_FALSE(m.CollerDansTexte(t, 13, 0, "12345678", caret).Refusee);
  EXPECT_EQ(t, "0123456789\r\na12345678b");
  // Two characters before the last of three: inserted there.
  t = "abc";
  EXPECT_FALSE(TLimitesMemo{}.CollerDansTexte(t, 2, 0, "XY", caret).Refusee);
  EXPECT_EQ(t, "abXYc");
  EXPECT_EQ(caret, 4);
  // The selection is replaced.
  t = "abcdef";
  EXPECT_FALSE(m.CollerDansTexte(t, 1, 3, "Z", caret).Refusee);
  EXPECT_EQ(t, "aZef");
}
