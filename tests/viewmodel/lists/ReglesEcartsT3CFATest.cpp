// The rules of the T3 deviations list: its columns and titles by the kind
// of remaining volume, the header's bands, the widths by size step and the
// widening of the names, and a negative remaining volume in red.
#include "viewmodel/lists/ReglesEcartsT3CFA.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "support/HookGuard.h"

namespace regles_ecarts_t3_cfa_test {

// Translated keys come back between angle brackets, which separates them in the expected texts
// from the hours, dates and line breaks that the rules add themselves.
class ReglesEcartsT3CFA : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return "<" + cle + ">"; });
  }
  testsupport::HookGuard hooks_;
};

TEST_F(ReglesEcartsT3CFA, FourteenColumnsWhoseConventionalT2TitleFollowsTheVolume) {
  // The second argument is in hundredths of an hour: 3500 appears as "35h00" in the hint of column
  // 3.
  const std::vector<TColonneEcartsT3> c = ColonnesEcartsT3(0, 3500);
  std::vector<std::string> cles;
  for (const TColonneEcartsT3& x : c) cles.push_back(x.Cle);
  EXPECT_EQ(cles, (std::vector<std::string>{"ColProfNom", "ColProfPrenom", "ColProfT1Realise", "ColProfT2ThRealise",
                                            "ColProfT3Realise", "ColProfA1Realise", "ColProfTotal1Realise",
                                            "ColProfA2Realise", "ColProfTempDisponible", "ColProfT1Restant",
                                            "ColProfT2ThRestant", "ColProfT3Restant", "ColProfA1Restant",
                                            "ColProfA2Restant"}));
  // Columns 0 to 8 hold the names, the hours done and the available time; the five remaining
  // volumes start at 9 and alone turn red below zero.
  for (std::size_t n = 0; n < c.size(); ++n) EXPECT_EQ(c[n].RougeSiNegatif, n >= 9) << c[n].Cle;
  struct Cas {
    Byte volume;
    const char* titre;
  } const cas[] = {{0, "SupConstT22"}, {1, "SupConstT2_conv.5"}, {2, "SupConstT22"}};
  // Index 10 is ColProfT2ThRestant, whose title differs for volume 1 and is the same for 0 and 2.
  for (const Cas& k : cas) EXPECT_EQ(ColonnesEcartsT3(k.volume, 3500)[10].CleTitre, k.titre) << int(k.volume);
  EXPECT_EQ(c[3].Bulle, "<SupConstSi_(t1_+_t2_programm\xE9_+_t3_+_a1)_>25> 35h00\n<EcrQuotiteCFAHintT2RealiseHebdo2>\n"
                        "<EcrQuotiteCFAHintT2RealiseHebdo3>");
  EXPECT_EQ(c[6].Bulle, "<EcrQuotiteCFAHintTotal1Hebdo>");
  EXPECT_TRUE(c[2].Bulle.empty());
}

TEST_F(ReglesEcartsT3CFA, TheHeaderBands) {
  // Columns 0, 1 and 8 stand alone over two rows, while 2 to 7 and 9 to 13 share a band. Column 14
  // lies past the last one and has neither. Without a band both bounds must read 0.
  struct Cas {
    Integer colonne;
    bool deuxRangs, bande;
    Integer premiere, derniere;
  } const cas[] = {{0, true, false, 0, 0}, {1, true, false, 0, 0},  {2, false, true, 2, 7},  {7, false, true, 2, 7},
                   {8, true, false, 0, 0}, {9, false, true, 9, 13}, {13, false, true, 9, 13}, {14, false, false, 0, 0}};
  for (const Cas& k : cas) {
    Integer p = 0, d = 0;
    EXPECT_EQ(ColonneEcartsT3SurDeuxRangs(k.colonne), k.deuxRangs) << k.colonne;
    EXPECT_EQ(BandeEcartsT3(k.colonne, p, d), k.bande) << k.colonne;
    EXPECT_EQ(p, k.premiere) << k.colonne;
    EXPECT_EQ(d, k.derniere) << k.colonne;
  }
  // A Monday, the first day of week 1, from which the dates of the other weeks are counted.
  const TDateTime premiere = EncodeDate(2026, 8, 31);
  // The literal is cut after \xE9 because a hexadecimal escape takes in every hexadecimal digit
  // that follows, and the "a" of the next part is one. Kinds 0 and 1 give their text even with no
  // working weeks.
  EXPECT_EQ(BandeRealiseEcartsT3(0, {}, premiere), "<SupConstR\xE9" "alis\xE9_\xE0_la_fin_de_la_semaine_derni\xE8re12>");
  EXPECT_EQ(BandeRealiseEcartsT3(1, {}, premiere), "<SupConstR\xE9" "alis\xE9_\xE0_la_fin_de_cette_semaine10>");
  // Empty working weeks: an empty band.
  EXPECT_EQ(BandeRealiseEcartsT3(2, {}, premiere), "");
  // The date is the end of the last week in the range: week 5 begins 28 days after 31/08/2026, on
  // 28/09, and its Sunday is 04/10/2026.
  EXPECT_EQ(BandeRealiseEcartsT3(2, TypeDomaineHebdomadaire::Intervalle(3, 5), premiere),
            "<EcrListeEcartsT3ProfesseurCFARealiseSemaineFiltre> 04/10/2026");
  EXPECT_EQ(BandeRestantEcartsT3(0), "<EcrListeEcartsT3ProfesseurCFAVolumeHoraireProgrammeRestant>");
  EXPECT_EQ(BandeRestantEcartsT3(1), "<EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueRestant>");
  EXPECT_EQ(BandeRestantEcartsT3(2), "<EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueNonProgrammeRestant>");
  // A kind beyond the three known ones gives an empty band.
  EXPECT_EQ(BandeRestantEcartsT3(3), "");
}

TEST_F(ReglesEcartsT3CFA, WidthsByStepAndTheNamesWidening) {
  // Indexed by size step, 0 to 7. The names stop growing at 250 from step 5, the totals at 59 from
  // step 3.
  const Integer noms[] = {95, 105, 115, 135, 200, 250, 250, 250};
  const Integer totaux[] = {45, 50, 50, 59, 59, 59, 59, 59};
  for (Byte pas = 0; pas < 8; ++pas) {
    EXPECT_EQ(LargeurNomsCFA(pas), noms[pas]) << int(pas);
    EXPECT_EQ(LargeurTotauxCFA(pas), totaux[pas]) << int(pas);
  }
  // The gain per name column is half of what the title exceeds the list by, less 8: (1000 - 800 -
  // 8) / 2 = 96. At 992 nothing is left, a list wider than the title gives 0 and not a negative
  // width, and 3000 against 800 would give 1096 but is held at 346.
  struct Cas {
    Integer titre, liste, gain;
  } const cas[] = {{1000, 800, 96}, {1000, 990, 1}, {1000, 992, 0}, {800, 1000, 0}, {3000, 800, 346}};
  for (const Cas& k : cas) EXPECT_EQ(ElargissementNomsEcartsT3(k.titre, k.liste), k.gain) << k.titre << " " << k.liste;
}

// The colour follows the counter and the column's flag, not the text: "- 0h30" is passed in all
// four cases and only the first is red.
TEST_F(ReglesEcartsT3CFA, ANegativeRemainingVolumeIsRedOnlyInTheRemainingColumns) {
  struct Cas {
    bool rougeSiNegatif;
    Integer compteur;
    bool rouge;
  } const cas[] = {{true, -30, true}, {true, 0, false}, {true, 45, false}, {false, -30, false}};
  for (const Cas& k : cas) {
    const TCelluleRessource c = CelluleCompteurEcartsT3("- 0h30", k.rougeSiNegatif, k.compteur, true);
    EXPECT_EQ(c.Rouge, k.rouge) << k.compteur;
    EXPECT_EQ(c.Texte, "- 0h30");
    EXPECT_EQ(c.Alignement, TAlignementCellule::Droite);
    EXPECT_TRUE(c.Colorer);
  }
}

// In the upper row, a band over several columns gives the default cursor, while the titled cells
// that span both rows do not. In the lower row a titled column does not either. A cell without a
// title gives the default cursor in both rows.
TEST_F(ReglesEcartsT3CFA, TheDefaultCursorOverTheHeader) {
  struct Cas {
    Integer rang;
    const char* cle;
    bool avecTitre, defaut;
  } const cas[] = {
      {0, "ColProfT1Realise", true, true}, {0, "ColProfNom", true, false},     {0, "ColProfTempDisponible", true, false},
      {0, "ColProfNom", false, true},      {1, "ColProfNom", false, true},     {1, "ColProfT1Realise", false, true},
      {1, "ColProfT1Realise", true, false},
  };
  for (const Cas& k : cas) EXPECT_EQ(CurseurDefautEcartsT3(k.rang, k.cle, k.avecTitre), k.defaut) << k.rang << " " << k.cle;
}

}  // namespace regles_ecarts_t3_cfa_test
