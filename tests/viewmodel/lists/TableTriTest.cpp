#include "viewmodel/lists/TableTri.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/RecordStore.h"
#include "platform/SysUtils.h"

namespace {

struct LigneTri {
  std::string a, b, c;
  Cardinal numero;
};

// The record numbers in the order an index walks them.
std::vector<Cardinal> Ordre(TypeTableTri* table, Integer index) {
  std::vector<Cardinal> ordre;
  for (bool lu = XiPremier(table, index); lu; lu = XiSuivant(table, index)) ordre.push_back(table->Numero);
  return ordre;
}

class TableTriTest : public ::testing::Test {
 protected:
  void SetUp() override { CreerTableTri(table); }
  void TearDown() override { LibererTableTri(table); }
  void Ajouter(const std::vector<LigneTri>& lignes) {
    for (const LigneTri& l : lignes) {
      CopierTexteCourt(l.a, table->Texte1);
      CopierTexteCourt(l.b, table->Texte2);
      CopierTexteCourt(l.c, table->Texte3);
      table->Numero = l.numero;
      ASSERT_TRUE(XiAjouter(table)) << l.numero;
    }
  }
  TypeTableTri* table = nullptr;
};

TEST_F(TableTriTest, TheThreeIndexesOrderTheRows) {
  Ajouter({{"Durand", "Paul", "", 11},
           {"bernard", "Zoé", "", 12},
           {"Bernard", "Anne", "", 13},
           {"durand", "paul", "b", 14},
           {"Émile", "", "", 15},
           {"adam", "", "", 16}});
  // Ascending, letter case ignored, accents in the French order (É after D).
  EXPECT_EQ(Ordre(table, IndexTriCroissant), (std::vector<Cardinal>{16, 13, 12, 11, 14, 15}));
  // Descending on the lower-case bytes: "émile" (0xE9) above every ASCII letter.
  EXPECT_EQ(Ordre(table, IndexTriDecroissant), (std::vector<Cardinal>{15, 14, 11, 12, 13, 16}));
  // By record number, and an element's row found back.
  EXPECT_EQ(Ordre(table, IndexTriNumero), (std::vector<Cardinal>{11, 12, 13, 14, 15, 16}));
  table->Numero = 14;
  XiChercher(table, IndexTriNumero);
  EXPECT_EQ(XiStatut, 1);
  EXPECT_EQ(LireTexteTri(table->Texte3), "b");
}

TEST_F(TableTriTest, KeysDifferingOnlyInCaseAreEqualForTheAscendingIndex) {
  Ajouter({{"MARTIN", "Luc", "", 2}, {"martin", "luc", "", 1}});
  // Equal keys: the index keeps them in the order they came.
  EXPECT_EQ(Ordre(table, IndexTriCroissant), (std::vector<Cardinal>{2, 1}));
  EXPECT_EQ(ComparerTexteDecroissant("MARTIN", "martin"), 0);
}

TEST_F(TableTriTest, TheRecordNumberIsUnique) {
  Ajouter({{"a", "", "", 5}});
  CopierTexteCourt("b", table->Texte1);
  table->Numero = 5;
  EXPECT_FALSE(XiAjouter(table));
  EXPECT_EQ(XiNombreFiches(table), 1u);
}

TEST(TableTri, DescendingComparisonAndTexts) {
  struct Cas {
    const char* a;
    const char* b;
    Integer attendu;
  };
  for (const Cas& c : {Cas{"a", "b", 1}, Cas{"b", "a", -1}, Cas{"Abc", "aBC", 0}, Cas{"", "a", 1}, Cas{"ab", "a", -1}})
    EXPECT_EQ(ComparerTexteDecroissant(c.a, c.b), c.attendu) << c.a << " / " << c.b;
  Byte texte[LongueurTexteTri + 1];
  CopierTexteCourt(std::string(50, 'x') + "y", texte);
  EXPECT_EQ(LireTexteTri(texte), std::string(40, 'x'));
  TexteDateTri(texte, EncodeDate(2026, 3, 7));
  EXPECT_EQ(LireTexteTri(texte), "20260307");
  TypeTableTri* table = nullptr;
  LibererTableTri(table);  // nothing held: nothing done
  CreerTableTri(table);
  TypeTableTri* premiere = table;
  CreerTableTri(table);  // frees the first
  EXPECT_NE(table, nullptr);
  (void)premiere;
  LibererTableTri(table);
  EXPECT_EQ(table, nullptr);
}

}  // namespace
