#include "platform/Collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<std::string> Sorted(std::vector<std::string> v, int (*cmp)(const std::string&, const std::string&)) {
  std::stable_sort(v.begin(), v.end(), [cmp](const std::string& a, const std::string& b) { return cmp(a, b) < 0; });
  return v;
}

}  // namespace

TEST(Collation, FrenchDictionaryOrderOfAccents) {
  // Accents count after letters, and from the end of the word.
  std::vector<std::string> expected = {"cote", "côte", "coté", "côté", "coter"};
  EXPECT_EQ(Sorted({"côté", "coter", "coté", "cote", "côte"}, CollateWordCI), expected);
  EXPECT_EQ(Sorted({"côté", "coter", "coté", "cote", "côte"}, CollateCS), expected);
  EXPECT_EQ(Sorted({"côté", "coter", "coté", "cote", "côte"}, CollateStringCI), expected);
}

TEST(Collation, CaseInsensitiveComparisonsIgnoreOnlyCase) {
  struct Case {
    const char* a;
    const char* b;
    int word;
  } cases[] = {
      {"abc", "ABC", 0},           {"Élève", "élève", 0},       {"ŒUVRE", "œuvre", 0},
      {"ÿ", "Ÿ", 0},               {"élève", "eleve", 1},       {"œuvre", "oeuvre", 1},
      {"œuvre", "ovale", -1},      {"oeuf", "œuvre", -1},       {"Élève", "enseignant", -1},
      {"zèbre", "Zoé", -1},        {"côte", "coter", -1},       {"Ça", "cab", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CollateWordCI(c.a, c.b), c.word) << c.a << " / " << c.b;
    EXPECT_EQ(CollateWordCI(c.b, c.a), -c.word) << c.b << " / " << c.a;
    EXPECT_EQ(CollateStringCI(c.a, c.b), c.word) << c.a << " / " << c.b;
  }
}

TEST(Collation, AccentedWordsStayNextToTheirPlainForm) {
  // élève sorts right after eleve, before anything that differs by a letter.
  EXPECT_EQ(Sorted({"elfe", "élève", "élan", "eleve", "Élevé"}, CollateWordCI),
            (std::vector<std::string>{"élan", "eleve", "élève", "Élevé", "elfe"}));
}

TEST(Collation, CaseSensitiveOrderPutsLowerCaseFirst) {
  EXPECT_LT(CollateCS("abc", "ABC"), 0);
  EXPECT_LT(CollateCS("ABC", "abd"), 0);  // letters before case
  EXPECT_EQ(CollateCS("Élève", "Élève"), 0);
  EXPECT_NE(CollateCS("élève", "Élève"), 0);
}

TEST(Collation, WordSortWeighsHyphenAndApostropheLessThanLetters) {
  // Word sort: "co-op" stays next to "coop"; string sort: the hyphen is a
  // symbol and sorts before every letter.
  EXPECT_EQ(Sorted({"cope", "co-op", "coop", "col"}, CollateWordCI),
            (std::vector<std::string>{"col", "coop", "co-op", "cope"}));
  EXPECT_EQ(Sorted({"cope", "co-op", "coop", "col"}, CollateStringCI),
            (std::vector<std::string>{"co-op", "col", "coop", "cope"}));
  EXPECT_EQ(Sorted({"larbre", "l'arbre", "lac"}, CollateWordCI),
            (std::vector<std::string>{"lac", "larbre", "l'arbre"}));
  EXPECT_EQ(Sorted({"Sainte", "Saint-Éloi", "Saint Jean"}, CollateWordCI),
            (std::vector<std::string>{"Saint Jean", "Sainte", "Saint-Éloi"}));
  EXPECT_NE(CollateWordCI("coop", "co-op"), 0);
}

TEST(Collation, EqualOnlyForTheSameText) {
  // Characters the collation ignores still tell two texts apart.
  EXPECT_NE(CollateWordCI("ab", std::string("a\x01" "b")), 0);
  EXPECT_NE(CollateCS("ab", std::string("a\x01" "b")), 0);
}

TEST(Collation, AsciiCompareTextFoldsOnlyAsciiLetters) {
  EXPECT_EQ(CompareText("TArrayOfInteger", "tarrayofinteger"), 0);
  EXPECT_NE(CompareText("é", "É"), 0);
  EXPECT_LT(CompareText("abc", "ABCD"), 0);
  EXPECT_LT(CompareStr("ABC", "abc"), 0);
}
