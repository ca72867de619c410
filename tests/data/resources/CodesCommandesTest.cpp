/*
 * Pins the table of command codes from several sides: the form and order of its entries, the
 * number of codes per module byte, a digest of the whole content, and single lookups by code. The
 * expected totals and the digest are constants, so adding, removing or renaming an entry means
 * updating them together with the table. The count per module narrows down where a difference
 * lies, while the digest also catches a changed text that leaves the counts alone.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "data/resources/PileTraitements.h"

namespace {

TEST(CodesCommandesTest, CountsAndForm) {
  const auto table = TableCodesCommandes();
  ASSERT_EQ(table.size(), 521u);
  std::size_t noms = 0, cles = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const TypeEntreeCodeCommande& e = table[i];
    EXPECT_EQ(e.Code & 0xFF000000u, 0x80000000u) << std::hex << e.Code;  // bit 31, bits 24-30 zero
    if (i > 0) {
      EXPECT_LT(table[i - 1].Code, e.Code);  // sorted, no repeats
    }
    const std::string texte = e.Texte;
    if (e.EstCle) {
      ++cles;
      // Searching backwards from position 0 can match only at the very start, so a result of 0
      // means the text begins with the prefix.
      EXPECT_EQ(texte.rfind("SupTraitement", 0), 0u) << texte;
    } else {
      ++noms;
      EXPECT_EQ(texte.rfind("CM_", 0), 0u) << texte;
    }
  }
  EXPECT_EQ(noms, 412u);
  EXPECT_EQ(cles, 109u);
}

TEST(CodesCommandesTest, CodesPerModule) {
  // The key is bits 16 to 23 of the code: 0x80190404 counts under 0x19. The 56 counts add up to
  // the 521 entries.
  const std::map<Cardinal, std::size_t> attendus = {
      {0x00, 1},  {0x01, 38}, {0x02, 2},  {0x03, 5},  {0x04, 3},  {0x05, 2},  {0x06, 6},  {0x07, 6},
      {0x08, 6},  {0x09, 8},  {0x0A, 6},  {0x0B, 7},  {0x0C, 7},  {0x0D, 8},  {0x0E, 24}, {0x0F, 5},
      {0x10, 7},  {0x11, 62}, {0x12, 7},  {0x13, 7},  {0x14, 8},  {0x15, 4},  {0x16, 10}, {0x17, 3},
      {0x18, 5},  {0x19, 60}, {0x1A, 9},  {0x1B, 5},  {0x1C, 3},  {0x1D, 5},  {0x1E, 5},  {0x1F, 6},
      {0x20, 5},  {0x21, 5},  {0x22, 10}, {0x23, 2},  {0x24, 5},  {0x25, 16}, {0x26, 2},  {0x27, 4},
      {0x28, 8},  {0x29, 6},  {0x2A, 30}, {0x2B, 8},  {0x2C, 3},  {0x2D, 7},  {0x2E, 6},  {0x2F, 10},
      {0x30, 9},  {0x31, 7},  {0x32, 9},  {0x33, 7},  {0x34, 8},  {0x35, 6},  {0x36, 7},  {0x37, 1}};
  std::map<Cardinal, std::size_t> vus;
  for (const TypeEntreeCodeCommande& e : TableCodesCommandes()) ++vus[(e.Code >> 16) & 0xFF];
  // Comparing whole maps also fails on a module that appears in the table but not in the expected
  // list.
  EXPECT_EQ(vus, attendus);
}

// A digest of every (code, text, kind) line, taken when the table was made
// from the list of codes; any change of an entry changes it.
TEST(CodesCommandesTest, WholeTableDigest) {
  // 32-bit FNV-1a: xor the byte, then multiply, with the product wrapping modulo 2^32. The order
  // of the entries counts too.
  Cardinal h = 0x811C9DC5u;
  char ligne[160];
  for (const TypeEntreeCodeCommande& e : TableCodesCommandes()) {
    // The first code with a name gives "80000000:CM_CREER_STRUCTURES_PAR_DEFAUT:N" and a newline.
    // A line must fit the buffer with its final zero, since n is the full length of the formatted
    // text.
    const int n = std::snprintf(ligne, sizeof ligne, "%08X:%s:%c\n", e.Code, e.Texte, e.EstCle ? 'K' : 'N');
    for (int i = 0; i < n; ++i) {
      h ^= Byte(ligne[i]);
      h *= 0x01000193u;
    }
  }
  EXPECT_EQ(h, 0x7025E3CFu);
}

TEST(CodesCommandesTest, Entries) {
  struct Cas {
    Cardinal code;
    const char* texte;
    bool cle;
  };
  const Cas cas[] = {
      {0x80000000, "CM_CREER_STRUCTURES_PAR_DEFAUT", false},
      {0x80010000, "CM_MODIFIER_PREMIEREDATE", false},
      {0x800100FF, "SupTraitementChangementVersion", true},
      {0x80010303, "SupTraitementModificationChoixAffichageEffectif", true},
      {0x80190300, "SupTraitementSuppression", true},
      {0x80190404, "CM_CASSER_COURS", false},
      {0x80191000, "SupTraitementPlacamentAutomatique", true},  // as the language module spells it
      {0x801D0001, "SupTraitementMoidifIndispoRessources", true},
      {0x80290001, "CM_CREER_LIEU", false},
      {0x80370000, "CM_ENVOYER_SAISIES_NET", false},
  };
  for (const Cas& c : cas) {
    const TypeEntreeCodeCommande* e = ChercherCodeCommande(c.code);
    // A missing code must end the test here, because the next lines dereference the entry.
    ASSERT_NE(e, nullptr) << std::hex << c.code;
    EXPECT_STREQ(e->Texte, c.texte);
    EXPECT_EQ(e->EstCle, c.cle);
  }
  // The absent codes include the one just after the last entry (0x80370001), a module past the
  // last (0x80380000) and an existing code without its bit 31 (0x00010000).
  for (Cardinal absent : {0u, 0x80010401u, 0x80010210u, 0x80380000u, 0x00010000u, 0x80370001u})
    EXPECT_EQ(ChercherCodeCommande(absent), nullptr) << std::hex << absent;
}

TEST(CodesCommandesTest, NamedConstantsMatchTheTable) {
  EXPECT_EQ(CM_CREER_ELEVES_PAR_DEFAUT, 0x802A0000u);
  EXPECT_EQ(CM_CREER_PARTITION, 0x80120100u);
  EXPECT_EQ(CM_SUPPRIMER_RELATIONCURSUSMODULE, 0x80350303u);
  EXPECT_STREQ(ChercherCodeCommande(CM_MODIFIER_DEMIJOURSLIBRES)->Texte, "CM_MODIFIER_DEMIJOURSLIBRES");
}

}  // namespace
