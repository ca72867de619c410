/*
 * Checks the stack of treatment codes and the texts given for those codes. Pushing and popping act
 * on one global stack, which the fixture frees before and after each test so that no code is
 * carried over. The current code is the first one pushed, so nested treatments do not change it. A
 * code's text is either a fixed name or a key looked up through a hook, which the fixture answers
 * from a small map while noting the keys asked for.
 */
#include "data/resources/PileTraitements.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/Traduction.h"
#include "support/HookGuard.h"
#include "support/TextesDesCles.h"

namespace {

class PileTraitementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(TexteDeCleHook);
    LibererPileTraitements();
    TexteDeCleHook = [this](const std::string& cle, Integer codePage) {
      demandes.push_back(cle);
      auto it = dictionnaire.find(cle);
      // A key that is missing from the map gives an empty text, which one row of NamesOfCodes
      // relies on.
      return it == dictionnaire.end() ? std::string() : it->second;
    };
  }
  void TearDown() override {
    LibererPileTraitements();
  }
  std::map<std::string, std::string> dictionnaire = {
      {"SupTraitementSuppression", "Suppression"},
      {"SupTraitementInconnu", "Traitement inconnu (%d)"},
  };
  std::vector<std::string> demandes;
  testsupport::HookGuard hooks_;
};

TEST_F(PileTraitementsTest, EmptyStack) {
  EXPECT_EQ(CodeTraitementEnCours(), 0u);
  // Popping an empty stack must leave the unsigned count at 0 rather than wrap round, and must not
  // allocate the buffer.
  DepilerTraitement();
  EXPECT_EQ(PileTraitements.Nombre, 0u);
  EXPECT_EQ(PileTraitements.Capacite, 0u);
}

TEST_F(PileTraitementsTest, OutermostCode) {
  const Cardinal a = CM_MODIFIER_NOM_SITE, b = CM_CREER_SITE;
  EXPECT_EQ(EmpilerTraitement(a), 1u);
  EXPECT_EQ(EmpilerTraitement(b), 2u);
  EXPECT_EQ(CodeTraitementEnCours(), a);
  DepilerTraitement();
  EXPECT_EQ(CodeTraitementEnCours(), a);
  DepilerTraitement();
  EXPECT_EQ(CodeTraitementEnCours(), 0u);
}

TEST_F(PileTraitementsTest, CapacityGrowsAndShrinksBy50) {
  EmpilerTraitement(1);
  EXPECT_EQ(PileTraitements.Capacite, 50u);
  for (Cardinal i = 2; i <= 101; ++i) {
    EXPECT_EQ(EmpilerTraitement(i), i);
    // The capacity grows when the stack is full: push 50 still fits in 50, push 51 takes it to 100
    // and push 101 to 150.
    const Cardinal attendue = i <= 50 ? 50 : (i <= 100 ? 100 : 150);
    ASSERT_EQ(PileTraitements.Capacite, attendue) << i;
  }
  EXPECT_EQ(PileTraitements.Tampon[100], 101u);
  // Popping from 101: the pop that leaves 49 shrinks to 100, no later one.
  for (Cardinal reste = 100;; --reste) {
    DepilerTraitement();
    ASSERT_EQ(PileTraitements.Nombre, reste);
    ASSERT_EQ(PileTraitements.Capacite, reste >= 50 ? 150u : 100u) << reste;
    ASSERT_EQ(PileTraitements.Tampon.size(), PileTraitements.Capacite);
    // The exit stands here because reste is unsigned and cannot go below 0, and because the next
    // line reads index reste - 1.
    if (reste == 0) break;
    ASSERT_EQ(PileTraitements.Tampon[reste - 1], reste);  // contents kept
  }
  EXPECT_EQ(CodeTraitementEnCours(), 0u);
  // A capacity of 50 never shrinks.
  LibererPileTraitements();
  EmpilerTraitement(7);
  DepilerTraitement();
  EXPECT_EQ(PileTraitements.Capacite, 50u);
}

TEST_F(PileTraitementsTest, GuardPopsOnEveryPath) {
  EmpilerTraitement(CM_CREER_PAYS);
  try {
    // The constructor pushes and the destructor pops, so the throw below unwinds the stack of
    // codes as well.
    TEmpilementTraitement t(CM_MODIFIER_PAYS);
    EXPECT_EQ(PileTraitements.Nombre, 2u);
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(PileTraitements.Nombre, 1u);
  EXPECT_EQ(CodeTraitementEnCours(), CM_CREER_PAYS);
}

TEST_F(PileTraitementsTest, NamesOfCodes) {
  struct Cas {
    Cardinal code;
    std::string attendu;
  };
  // Codes are printed as signed 32-bit numbers: 0x80010401 is 2147550209, and less 4294967296 that
  // gives -2147417087.
  const Cas cas[] = {
      {0x80010000, "CM_MODIFIER_PREMIEREDATE"},
      {0x80190300, "Suppression"},
      {0x80190301, "Suppression"},                         // several codes, one key
      {0x80010401, "Traitement inconnu (-2147417087)"},    // no entry: signed code
      {0, "Traitement inconnu (0)"},
      {0x80010210, "Traitement inconnu (-2147417584)"},    // between two entries
      {0x80380000, "Traitement inconnu (-2143813632)"},    // module not listed
      {0x80190200, ""},                                    // a key the dictionary lacks
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteCodeTraitement(c.code), c.attendu) << std::hex << c.code;
  std::string texte = "ancien";
  NomCodeTraitement(0x80010000, texte);
  EXPECT_EQ(texte, "CM_MODIFIER_PREMIEREDATE");
  // Names are answered as they stand, without the dictionary.
  demandes.clear();
  TexteCodeTraitement(CM_CREER_SITE);
  EXPECT_TRUE(demandes.empty());
}

TEST_F(PileTraitementsTest, WithoutDictionaryKeysGiveEmptyTexts) {
  TexteDeCleHook = nullptr;
  // The text for an unknown code is itself looked up by key, so without the hook it is empty too;
  // fixed names still come out.
  EXPECT_EQ(TexteCodeTraitement(0x80190300), "");
  EXPECT_EQ(TexteCodeTraitement(0x80380000), "");
  EXPECT_EQ(TexteCodeTraitement(CM_CREER_SITE), "CM_CREER_SITE");
}

}  // namespace
