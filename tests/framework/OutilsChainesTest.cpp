/*
 * Checks the TMethodesChaine helpers that pad, copy, strip and split strings. Those that trim or
 * split change the string they are given: trimming returns the number of characters removed, and
 * splitting moves the head into a second string.
 */
#include "framework/OutilsChaines.h"

#include <gtest/gtest.h>

#include <vector>

TEST(OutilsChaines, CompleterADroite) {
  std::string r;
  TMethodesChaine::CompleterADroite("ab", r, 5);
  EXPECT_EQ(r, "ab   ");
  std::string long300(300, 'x');
  // A text longer than the width is kept whole, not cut to 255.
  TMethodesChaine::CompleterADroite(long300, r, 255);
  EXPECT_EQ(r, long300);
  TMethodesChaine::CompleterADroite("abc", r, 3);
  EXPECT_EQ(r, "abc");
}

TEST(OutilsChaines, CopierDansTamponWritesExactlyTheWidth) {
  std::vector<char> tampon(3002, '#');
  // A width of 3000 fills 3001 bytes, indexes 0 to 3000.
  TMethodesChaine::CopierDansTampon(std::string(5000, 'a'), tampon.data(), 3000);
  EXPECT_EQ(std::string(tampon.data(), 3001), std::string(3001, 'a'));
  EXPECT_EQ(tampon[3001], '#');  // no terminating zero, nothing beyond
  TMethodesChaine::CopierDansTampon("abc", tampon.data(), 5);
  // Width 5 writes six bytes, "abc" and three spaces; the "a" after them is left from the first
  // copy.
  EXPECT_EQ(std::string(tampon.data(), 7), "abc   a");
}

TEST(OutilsChaines, SupprimerCaracteres) {
  std::string s = "Lycée: \"A/B\"*?é";
  // The set holds byte values, so the accented letter must be a single byte; the cast keeps that
  // value from being negative.
  TMethodesChaine::SupprimerCaracteres(s, TEnsembleCaracteres{':', '"', '/', '*', '?', static_cast<unsigned char>('é')});
  EXPECT_EQ(s, "Lyce AB");
}

TEST(OutilsChaines, BlanksAreOnlySpaceAndTab) {
  // In the first row 3 blanks go in front and 2 behind, 5 in all, while the one between a and b
  // stays. A text of 4 blanks counts them once, not once from each side.
  struct Case {
    const char* texte;
    const char* debut;
    Integer nDebut;
    const char* fin;
    Integer nFin;
    const char* deux;
    Integer nDeux;
  } cases[] = {
      {" \t a b \t", "a b \t", 3, " \t a b", 2, "a b", 5},
      {" \t \t", "", 4, "", 4, "", 4},
      {"\r\na\n", "\r\na\n", 0, "\r\na\n", 0, "\r\na\n", 0},
      {"", "", 0, "", 0, "", 0},
  };
  for (const Case& c : cases) {
    std::string s = c.texte;
    EXPECT_EQ(TMethodesChaine::SupprimerBlancsDebut(s), c.nDebut);
    EXPECT_EQ(s, c.debut);
    // Restored each time, because the call before changed it.
    s = c.texte;
    EXPECT_EQ(TMethodesChaine::SupprimerBlancsFin(s), c.nFin);
    EXPECT_EQ(s, c.fin);
    s = c.texte;
    EXPECT_EQ(TMethodesChaine::SupprimerBlancs(s), c.nDeux);
    EXPECT_EQ(s, c.deux);
  }
}

TEST(OutilsChaines, ExtraireJusquaYieldsTheItemsInOrder) {
  std::string s = "1,2", tete;
  TMethodesChaine::ExtraireJusqua(s, ',', tete);
  EXPECT_EQ(tete, "1");
  EXPECT_EQ(s, "2");
  // Without a separator the whole rest becomes the head and the string ends up empty.
  TMethodesChaine::ExtraireJusqua(s, ',', tete);
  EXPECT_EQ(tete, "2");
  EXPECT_EQ(s, "");
  TMethodesChaine::ExtraireJusqua(s, ',', tete);
  EXPECT_EQ(tete, "");
  EXPECT_EQ(s, "");

  std::vector<std::string> items;
  s = "a;;b;";
  // The final separator leaves s empty, so no empty item follows "b"; the one between two
  // separators is kept.
  while (!s.empty()) {
    TMethodesChaine::ExtraireJusqua(s, ';', tete);
    items.push_back(tete);
  }
  EXPECT_EQ(items, (std::vector<std::string>{"a", "", "b"}));

  s = "un<->deux<->trois";
  // The whole separator text is removed, at its first occurrence only.
  TMethodesChaine::ExtraireJusquaTexte(s, "<->", tete);
  EXPECT_EQ(tete, "un");
  EXPECT_EQ(s, "deux<->trois");
}
