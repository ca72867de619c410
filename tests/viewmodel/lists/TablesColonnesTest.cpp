/*
 * Checks the fixed column tables that TableCleColonnes returns for a list number, then the rule
 * that makes a services column mandatory. List numbers go in pairs, the even one for the screen
 * and the odd one for print, and both numbers of a pair give the same table. Entry 0 of each table
 * is a placeholder with no title, so real columns start at index 1. Trouver fetches an entry by
 * key for the tests that look at titles, widths and marks.
 */
#include "viewmodel/lists/TablesColonnes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Returns the table's own entry rather than a copy, or null when no key matches. The comparison is
// exact, case included.
const TColonneDeTable* Trouver(Byte liste, const char* cle) {
  for (const TColonneDeTable& e : TableCleColonnes(liste)) {
    if (std::strcmp(e.Cle, cle) == 0) return &e;
  }
  return nullptr;
}

TEST(TablesColonnes, EachListHasItsCountAndBothNumbersOfAPairShareTheTable) {
  // Indexed by pair, not by list number: nombres[7] = 26 is the size for lists 14 and 15.
  const std::vector<size_t> nombres = {14, 5, 65, 9, 22, 13, 19, 26, 10, 12, 10, 9};
  for (Byte paire = 0; paire < 12; ++paire) {
    const auto ecran = TableCleColonnes(Byte(2 * paire));
    const auto impression = TableCleColonnes(Byte(2 * paire + 1));
    EXPECT_EQ(ecran.size(), nombres[paire]) << int(paire);
    // Comparing the data pointers shows that the two numbers share storage; two equal copies would
    // not pass.
    EXPECT_EQ(ecran.data(), impression.data()) << int(paire);
  }
  // 24 is the first number past the twelve pairs and 255 the largest Byte: both give an empty
  // table.
  EXPECT_TRUE(TableCleColonnes(24).empty());
  EXPECT_TRUE(TableCleColonnes(255).empty());
}

TEST(TablesColonnes, OnlyTheFirstEntryIsTheDummyAndKeysAreUniqueAndFit) {
  std::set<std::string> toutes;
  size_t total = 0;
  // The step of two visits each shared table once. Taking the print numbers as well would count
  // every key twice, 428 in total against 214 distinct.
  for (Byte liste = 0; liste < NombreListesColonnes; liste += 2) {
    const auto table = TableCleColonnes(liste);
    for (size_t i = 0; i < table.size(); ++i) {
      const TColonneDeTable& e = table[i];
      const bool bidon = std::strstr(e.Cle, "Bidon") != nullptr;
      EXPECT_EQ(bidon, i == 0) << e.Cle;
      EXPECT_EQ((e.Marques & MarqueBidon) != 0, i == 0) << e.Cle;
      EXPECT_LE(std::strlen(e.Cle), 30u) << e.Cle;
      if (bidon) {
        EXPECT_EQ(e.TitreCourt, nullptr) << e.Cle;
      }
      toutes.insert(e.Cle);
      ++total;
    }
  }
  EXPECT_EQ(total, 214u);
  // As many distinct keys as entries: a key is unique across all the lists, not just within its
  // own. 214 is also the sum of the twelve sizes checked above.
  EXPECT_EQ(toutes.size(), 214u);
}

TEST(TablesColonnes, TitlesWidthsAndMarksOfNotedColumns) {
  const TColonneDeTable* fractionnement = Trouver(14, "ColCoursFractionnement");
  ASSERT_NE(fractionnement, nullptr);
  EXPECT_STREQ(fractionnement->TitreCourt, "SupConstSp.3");
  EXPECT_STREQ(fractionnement->TitreLong, "SupColonMaxHebdoLong");
  EXPECT_STREQ(Trouver(14, "ColCoursDureeAnnuelle")->TitreLong, "SupColonDureeAnuelleLong");
  EXPECT_STREQ(Trouver(14, "ColCoursProprietaire")->TitreCourt, "SupConstAccès2");
  EXPECT_STREQ(Trouver(14, "ColCoursProprietaire")->TitreLong, "SupConstAccès2");
  // Index 25 is the last of the 26 entries, so this also pins the order at the end of the table.
  EXPECT_STREQ(TableCleColonnes(14)[25].Cle, "ColCoursDerniereModif");

  const TColonneDeTable& eleves = TableCleColonnes(12)[0];
  for (int32_t l : eleves.Largeurs) EXPECT_EQ(l, 0);
  // This placeholder has a print width although its screen widths are zero; those of lists 16 to
  // 22 below have neither.
  EXPECT_EQ(eleves.LargeurImpression, 16);
  for (Byte liste = 16; liste < 24; liste += 2) {
    const TColonneDeTable& bidon = TableCleColonnes(liste)[0];
    for (int32_t l : bidon.Largeurs) EXPECT_EQ(l, 0);
    EXPECT_EQ(bidon.LargeurImpression, 0);
  }

  const TColonneDeTable* t1 = Trouver(4, "ColProfT1");
  EXPECT_STREQ(t1->TitreCourt, "T1");
  // Equality on the whole mask, so an extra mark fails as surely as a missing one.
  EXPECT_EQ(t1->Marques, MarqueAffichee | MarqueRetireeSansCFA | MarqueTitreCourtFixe | MarqueTitreLongFixe);
  EXPECT_EQ(Trouver(4, "ColProfApport")->Marques, MarqueJamaisProposee);
  EXPECT_EQ(Trouver(4, "ColProfNom")->Marques, MarqueObligatoire | MarqueAffichee);
  EXPECT_STREQ(Trouver(4, "ColProfT2ThRealise")->TitreLong, "T2 réal.");
  const TColonneDeTable& libelle = TableCleColonnes(0)[3];
  EXPECT_STREQ(libelle.Cle, "ColMatiereLibelle");
  EXPECT_EQ(libelle.Largeurs[0], 120);
  EXPECT_EQ(libelle.Largeurs[6], 170);
  EXPECT_EQ(libelle.LargeurImpression, 70);
}

TEST(TablesColonnes, TheNeverOfferedTeacherColumnsAreTheThirtyFourTheCatalogueClears) {
  int jamais = 0, cfa = 0, sansCfa = 0;
  for (const TColonneDeTable& e : TableCleColonnes(4)) {
    // Each comparison adds 0 or 1, so a column holding several marks counts once in each total
    // concerned.
    jamais += (e.Marques & MarqueJamaisProposee) != 0;
    cfa += (e.Marques & MarqueCFASeulement) != 0;
    sansCfa += (e.Marques & MarqueRetireeSansCFA) != 0;
  }
  EXPECT_EQ(jamais, 34);
  EXPECT_EQ(cfa, 4);
  EXPECT_EQ(sansCfa, 4);
}

TEST(TablesColonnes, MandatoryServicesColumnsDifferBetweenScreenAndPrint) {
  struct Cas {
    Byte liste;
    const char* cle;
    bool feries;
    bool obligatoire;
  };
  // The same key is asked under both numbers of a pair, since only the answer differs, not the
  // table. ColDureeSurFeriesSM needs both conditions: print (17) and feries true; either one alone
  // gives false. List 14 stands for the lists that are not services lists.
  for (const Cas& c : std::vector<Cas>{
           {16, "ColFamilleSM", false, true},
           {16, "ColDureeEnseigneeSM", false, false},
           {17, "ColDureeEnseigneeSM", false, true},
           {17, "ColDureeSurFeriesSM", false, false},
           {17, "ColDureeSurFeriesSM", true, true},
           {16, "ColDureeSurFeriesSM", true, false},
           {19, "ColMatiereSP", false, true},
           {20, "ColComposanteSC", false, false},
           {21, "ColComposanteSC", false, true},
           {23, "ColDiplomeSS", false, true},
           {14, "ColCoursDuree", false, false},
       })
    EXPECT_EQ(ColonneServiceObligatoire(c.liste, c.cle, c.feries), c.obligatoire) << int(c.liste) << " " << c.cle;
}

}  // namespace
