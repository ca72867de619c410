#include "platform/Collation.h"

#include <gtest/gtest.h>

#include <unicode/coll.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "platform/CodePages.h"

namespace {

std::vector<std::string> Sorted(std::vector<std::string> v, int (*cmp)(std::string_view, std::string_view)) {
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

TEST(Collation, AnswersStayRightWhenManyDifferentTextsAreCompared) {
  // More texts than the comparisons keep at hand: each answer is still the
  // collation's, before and after the kept keys are let go.
  for (int i = 0; i < 40000; ++i) {
    const std::string n = std::to_string(100000 + i);
    ASSERT_EQ(CollateStringCI("élève " + n, "Élève " + n), 0) << i;
    ASSERT_EQ(CollateStringCI("élève " + n, "eleve " + n), 1) << i;
    ASSERT_EQ(CollateWordCI("élève " + n, "élève 099999"), 1) << i;
  }
}

// Texts drawn from a small alphabet with plain and accented letters, case,
// digits, blanks, punctuation and the middle dot that makes a contraction
// after l, sharing long beginnings so most pairs differ late.
std::vector<std::string> TirerTextes(int nombre) {
  const std::string alphabet = "aAbeEéÉèlLmMoœŒ0129 -'.·_";
  std::mt19937 gen(20261214);
  std::vector<std::string> textes;
  for (int i = 0; i < nombre; ++i) {
    std::string t = i > 0 && gen() % 2 ? textes[gen() % textes.size()].substr(0, gen() % 6) : "";
    for (std::size_t n = gen() % 5; n > 0; --n) t += alphabet[gen() % alphabet.size()];
    textes.push_back(t);
  }
  return textes;
}

int Signe(int r) { return r < 0 ? -1 : r > 0 ? 1 : 0; }

TEST(Collation, QuickAnswersAgreeWithTheCollator) {
  // The narrow-text comparisons settle most pairs without the collator; the
  // wide-text one always asks it: both give the same answers. The string sort
  // is checked against a collator set up here the same way.
  UErrorCode st = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> chaine(icu::Collator::createInstance(icu::Locale("fr", "FR"), st));
  ASSERT_TRUE(U_SUCCESS(st));
  chaine->setAttribute(UCOL_FRENCH_COLLATION, UCOL_ON, st);
  chaine->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, st);
  chaine->setStrength(icu::Collator::IDENTICAL);
  auto directe = [&](const std::string& a, const std::string& b) {
    const WideString wa = AnsiToUtf16(a), wb = AnsiToUtf16(b);
    icu::UnicodeString ua(wa.data(), int32_t(wa.size())), ub(wb.data(), int32_t(wb.size()));
    ua.toLower(icu::Locale("fr", "FR"));
    ub.toLower(icu::Locale("fr", "FR"));
    UErrorCode e = U_ZERO_ERROR;
    return Signe(chaine->compare(ua, ub, e));
  };
  const std::vector<std::string> textes = TirerTextes(600);
  for (std::size_t i = 0; i + 1 < textes.size(); ++i) {
    for (std::size_t j : {i + 1, (i * 7) % textes.size()}) {
      const std::string &a = textes[i], &b = textes[j];
      ASSERT_EQ(CollateWordCI(a, b), CollateWordCI(AnsiToUtf16(a), AnsiToUtf16(b))) << a << " / " << b;
      ASSERT_EQ(CollateStringCI(a, b), directe(a, b)) << a << " / " << b;
      if (CollateWordCI(a, b) != 0) { ASSERT_EQ(CollateCS(a, b), CollateWordCI(a, b)) << a << " / " << b; }
    }
  }
  // A blank, digits, letters; a longer text after its beginning; the middle
  // dot after l weighs like a contraction, not like a sign of its own.
  EXPECT_EQ(CollateStringCI("Saint Jean", "Sainte"), -1);
  EXPECT_EQ(CollateStringCI("R9", "r10"), 1);
  EXPECT_EQ(CollateStringCI("Élève", "Élève 1"), -1);
  EXPECT_EQ(CollateStringCI("pal·la", "palma"), directe("pal·la", "palma"));
}

TEST(Collation, AsciiCompareTextFoldsOnlyAsciiLetters) {
  EXPECT_EQ(CompareText("TArrayOfInteger", "tarrayofinteger"), 0);
  EXPECT_NE(CompareText("é", "É"), 0);
  EXPECT_LT(CompareText("abc", "ABCD"), 0);
  EXPECT_LT(CompareStr("ABC", "abc"), 0);
}
