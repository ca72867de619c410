/*
 * Checks the table that ties resource names to numbers, then loads the program's resource map into
 * a translation table and verifies that names and default texts come back through those numbers.
 */
#include "framework/TableRessources.h"

#include <gtest/gtest.h>

#include <set>

#include "TraductionEssais.h"
#include "framework/EntitesSgml.h"
#include "platform/CodePages.h"
#include "platform/SysConst.h"

using namespace essais_traduction;

TEST(TableRessources, IdentifiersAreFiveDigitNumbersWithTheFixedOnes) {
  const auto table = TableRessources();
  ASSERT_GT(table.size(), 50u);
  std::set<Integer> vus;
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_GE(table[i].Id, 10000) << table[i].Nom;
    EXPECT_LE(table[i].Id, 65535) << table[i].Nom;
    // The insertion fails on a number already seen, which catches duplicates.
    EXPECT_TRUE(vus.insert(table[i].Id).second) << table[i].Nom;
    // Compares the text, not the pointers; strict ascending order also rules out duplicate names.
    if (i) { EXPECT_LT(std::string_view(table[i - 1].Nom), std::string_view(table[i].Nom)); }
  }
  EXPECT_TRUE(vus.count(65535));
  EXPECT_EQ(IdentifiantRessource("EntiteSgml_RS_EntiteNonTerminee_SD"), 65180);
  EXPECT_EQ(IdentifiantRessource("EntiteSgml_RS_EntiteHorsBorne_SSD"), 65181);
  EXPECT_EQ(IdentifiantRessource("EntiteSgml_RS_EntiteInconnue_S"), 65182);
  // An unknown name gives 0, which cannot clash with a real number since those start at 10000.
  EXPECT_EQ(IdentifiantRessource("PasUneRessource"), 0);
  EXPECT_EQ(IdentifiantRessource("slistindexerror"), 0);  // exact spelling
}

TEST(TableRessources, TheMapGivesBackEveryDeclaredText) {
  TTableTraductions t;
  TDictionnaire::ChargerDefinitions(&t, std::string(TexteDRCProgramme()), HInstance);
  // Equal counts mean that no entry was lost in loading.
  EXPECT_EQ(t.NombreArticles(), static_cast<Integer>(TableRessources().size()));
  const TResourceString* declarees[] = {&SListIndexError, &SRegFileDamaged, &EntiteSgml_RS_EntiteHorsBorne_SSD,
                                        &ChaineUnicode_RS_PageDeCodeInconnue_D, &SInvalidInteger};
  // One working article receives each translation found and is given back at the end.
  auto* w = static_cast<TTraduction*>(TArticle::ObtenirTransitoire(TTraduction::StaticClass(), nullptr, NumeroAucun));
  for (const TResourceString* rs : declarees) {
    ASSERT_TRUE(t.ChercherParRessource(IdentifiantRessource(rs->Name), HInstance, w)) << rs->Name;
    EXPECT_EQ(w->Cle(), rs->Name);
    EXPECT_EQ(w->ChaineUnicode()->GetTexteAnsi(0), rs->DefaultText) << rs->Name;
  }
  w->Restituer();
}
