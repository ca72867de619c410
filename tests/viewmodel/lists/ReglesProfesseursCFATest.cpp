// The rules of the apprentice-centre teachers list: the column sets of its
// three displays by the right to consult the teachers' hours and the
// summary's optional columns, the titles and hints, the header's bands by
// display and annual base, and the widths by size step.
#include "viewmodel/lists/ReglesProfesseursCFA.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "support/HookGuard.h"

namespace regles_professeurs_cfa_test {

using A = TAffichageCFA;
using V = std::vector<std::string>;

// Keys are returned between angle brackets, so an expected hint shows which parts are translated
// and which are figures put in by the rules.
class ReglesProfesseursCFA : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return "<" + cle + ">"; });
  }
  testsupport::HookGuard hooks_;
};

TEST_F(ReglesProfesseursCFA, TheColumnSetsByDisplayRightAndOptions) {
  EXPECT_EQ(AffichageCFADeCle("CFASUIVIHEBDO"), A::SuiviHebdomadaire);
  EXPECT_EQ(AffichageCFADeCle("CFABASESTATUTAIRE"), A::BaseStatutaire);
  EXPECT_EQ(AffichageCFADeCle("CFARECAPANNUEL"), A::RecapitulatifAnnuel);
  // The six columns common to the summary's variants below, whatever the right and the options.
  const V annee = {"ColProfT1Annuel", "ColProfT2ThAnnuel", "ColProfT3AnnuelPourHS", "ColProfA1",
                   "ColProfT1Disponible", "ColProfT3Disponible"};
  // The first list is taken by value, so the additions go to a copy and annee can be used again.
  auto joindre = [](V a, const V& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // The right to the hours decides most of the statutory display, which falls back to the three
  // identity columns without it, and adds four columns to the summary. The options act on the
  // summary alone: 7 shows the three optional columns, 6 drops ColProfHSS, 0 leaves only ColProfA2
  // after the common six. The weekly display ignores both.
  struct Cas {
    A affichage;
    bool droit;
    Cardinal options;
    V colonnes;
  } const cas[] = {
      {A::SuiviHebdomadaire, true, 7, {"ColProfCivilite", "ColProfNom", "ColProfPrenom"}},
      {A::SuiviHebdomadaire, false, 0, {"ColProfCivilite", "ColProfNom", "ColProfPrenom"}},
      {A::BaseStatutaire, false, 7, {"ColProfCivilite", "ColProfNom", "ColProfPrenom"}},
      {A::BaseStatutaire, true, 7,
       {"ColProfCivilite", "ColProfNom", "ColProfPrenom", "ColProfApportAnnuel", "ColProfNbMois",
        "ColProfQuotiteMensuelle", "ColProfModeCalcul", "ColProfT1", "ColProfStatut", "ColProfCoefficient",
        "ColProfT2Th", "ColProfT3", "ColProfT1MaxHebdo", "ColProfT1MaxCycle"}},
      {A::RecapitulatifAnnuel, false, 0, joindre(joindre({"ColProfNom", "ColProfPrenom"}, annee), {"ColProfA2"})},
      {A::RecapitulatifAnnuel, true, 7,
       joindre(joindre({"ColProfNom", "ColProfPrenom", "ColProfApportAnnuel", "ColProfT1", "ColProfT2Th", "ColProfT3"},
                       annee),
               {"ColProfHSS", "ColProfHSA", "ColProfA2", "ColProfHC"})},
      // Unticking the weekly overtime takes its column away.
      {A::RecapitulatifAnnuel, false, 6,
       joindre(joindre({"ColProfNom", "ColProfPrenom"}, annee), {"ColProfHSA", "ColProfA2", "ColProfHC"})},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(ColonnesProfesseursCFA(k.affichage, k.droit, k.options), k.colonnes)
        << int(k.affichage) << " " << k.droit << " " << k.options;
}

TEST_F(ReglesProfesseursCFA, TitlesHintsAndEntries) {
  EXPECT_EQ(CleTitreProfesseursCFA("ColProfT3Disponible"), "EcrProfesseurT3Dispo");
  EXPECT_EQ(CleTitreProfesseursCFA("ColProfHSA"), "SupConstHs/a4");
  TContexteProfesseursCFA c;
  c.Affichage = A::RecapitulatifAnnuel;
  // Both amounts are in hundredths of an hour: 143500 shows as "1435h00" and 13000 as "130h00".
  c.ReferenceAnnuelle = 143500;
  c.MaximumHeuresSup = 13000;
  c.SemainesCycleT1 = 1;
  EXPECT_EQ(BulleProfesseursCFA("ColProfHSA", c), "<EcrProfesseurHintHSA> 1435h00 [<EcrListeprofesseurCfaMax> = 130h00]");
  EXPECT_EQ(BulleProfesseursCFA("ColProfT1MaxCycle", c), "<EcrProfesseurHintQuotiteT1MaxCycle> 1 <EcrProfesseurSemaineSansS>");
  // The unit follows the number of weeks: one week takes the singular key, three take the plural.
  c.SemainesCycleT1 = 3;
  EXPECT_EQ(BulleProfesseursCFA("ColProfT1MaxCycle", c), "<EcrProfesseurHintQuotiteT1MaxCycle> 3 <SupConstSemaines>");
  // While the base is not brought up to date, ColProfT1 has no hint in the summary. Setting
  // BaseActualisee gives it one and also changes the hint of ColProfApportAnnuel.
  EXPECT_EQ(BulleProfesseursCFA("ColProfT1", c), "");
  EXPECT_EQ(BulleProfesseursCFA("ColProfApportAnnuel", c), "<EcrProfesseurHintQuotite2>");
  c.BaseActualisee = true;
  EXPECT_EQ(BulleProfesseursCFA("ColProfT1", c),
            "<EcrProfesseurHintQuotiteT1> 1435h00 <SupConst-_a1_-_a2)_/12> 1435h00");
  EXPECT_EQ(BulleProfesseursCFA("ColProfApportAnnuel", c), "<EcrProfesseurHintQuotite1>");
  EXPECT_EQ(BulleProfesseursCFA("ColProfT2Th", c), "<EcrProfesseurHintQuotiteT2-1>");
  EXPECT_EQ(BulleProfesseursCFA("ColProfHC", c), "<EcrProfesseurHintHCA>\n<EcrProfesseurHintHCASuite>");
  for (const char* cle : {"ColProfT1Annuel", "ColProfA1", "ColProfA2"}) EXPECT_TRUE(ColonneCFAToujoursEditable(cle));
  EXPECT_FALSE(ColonneCFAToujoursEditable("ColProfNom"));
  // These keys are tested without a context: the answer depends on the column alone, not on the
  // display or the rights.
  EXPECT_TRUE(EditionBaseSeulement("ColProfT3"));
  EXPECT_FALSE(EditionBaseSeulement("ColProfNbMois"));
}

TEST_F(ReglesProfesseursCFA, TheBandsByDisplayAndAnnualBase) {
  // A band that reaches the end of the grid closes at nombre - 1, so its end moves with the
  // optional columns: the summary's second band ends at 15 with 16 columns and at 12 with 13.
  // BaseActualisee is seen to change the title of the summary's first band, from 2 to 5, not its
  // bounds.
  struct Cas {
    A affichage;
    bool actualisee;
    Integer colonne, nombre;
    bool bande;
    Integer premiere, derniere;
    const char* cle;
  } const cas[] = {
      {A::SuiviHebdomadaire, false, 1, 3, false, 0, 0, ""},
      {A::BaseStatutaire, false, 2, 14, false, 0, 0, ""},
      {A::BaseStatutaire, false, 3, 14, true, 3, 13, "SupConstBase_annuelle_statutaire3"},
      {A::BaseStatutaire, false, 13, 14, true, 3, 13, "SupConstBase_annuelle_statutaire3"},
      {A::RecapitulatifAnnuel, false, 1, 16, false, 0, 0, ""},
      {A::RecapitulatifAnnuel, false, 2, 16, true, 2, 5, "SupConstBase_annuelle_statutaire3"},
      {A::RecapitulatifAnnuel, true, 5, 16, true, 2, 5, "EcrProfesseurBaseAnnuelleActualisee"},
      {A::RecapitulatifAnnuel, true, 6, 16, true, 6, 15, "SupConstR\xE9" "capitulatif_annuel3"},
      {A::RecapitulatifAnnuel, true, 12, 13, true, 6, 12, "SupConstR\xE9" "capitulatif_annuel3"},
  };
  for (const Cas& k : cas) {
    TContexteProfesseursCFA c;
    c.Affichage = k.affichage;
    c.BaseActualisee = k.actualisee;
    Integer p = 0, d = 0;
    // Fresh outputs for each case, so a value left by the previous one cannot make this one pass.
    std::string cle;
    EXPECT_EQ(BandeProfesseursCFA(c, k.colonne, k.nombre, p, d, cle), k.bande) << k.colonne;
    // Without a band only the returned false matters; the bounds and the key are not compared.
    if (!k.bande) continue;
    EXPECT_EQ(p, k.premiere) << k.colonne;
    EXPECT_EQ(d, k.derniere) << k.colonne;
    EXPECT_EQ(cle, k.cle) << k.colonne;
  }
}

TEST_F(ReglesProfesseursCFA, WidthsByStep) {
  // Widths are matched to the columns by position, so the list comes from the same function, with
  // the same display and right as the call that follows. The result has one width per column, 16
  // here.
  const V recap = ColonnesProfesseursCFA(A::RecapitulatifAnnuel, true, 7);
  EXPECT_EQ(LargeursProfesseursCFA(A::RecapitulatifAnnuel, true, recap, 0),
            (std::vector<Integer>{63, 63, 32, 32, 32, 32, 45, 45, 45, 32, 45, 45, 32, 32, 32, 45}));
  // Without the weekly overtime the positions shift: the next two the A1
  // width, the one after the totals' width.
  const V sansHSS = ColonnesProfesseursCFA(A::RecapitulatifAnnuel, false, 6);
  // At step 3 the names take 103, the A1 column 50 and the totals 59. With ColProfHSS gone,
  // ColProfHSA and ColProfA2 take the 50 and ColProfHC the 59.
  EXPECT_EQ(LargeursProfesseursCFA(A::RecapitulatifAnnuel, false, sansHSS, 3),
            (std::vector<Integer>{103, 103, 59, 59, 59, 50, 59, 59, 50, 50, 59}));
  // Options 0 still give the 14 columns of the statutory display, since the options concern only
  // the summary.
  const V base = ColonnesProfesseursCFA(A::BaseStatutaire, true, 0);
  EXPECT_EQ(LargeursProfesseursCFA(A::BaseStatutaire, true, base, 6),
            (std::vector<Integer>{38, 235, 235, 59, 59, 59, 45, 59, 120, 45, 59, 59, 49, 49}));
  // Each name column gains half of the difference: (1000 - 800) / 2 = 100. A single pixel halves
  // to 0, and 2000 against 800 would give 600 but is held at 350. The weekly display gets 0 even
  // with 900 pixels to spare.
  EXPECT_EQ(ElargissementNomsProfesseursCFA(A::BaseStatutaire, 1000, 800), 100);
  EXPECT_EQ(ElargissementNomsProfesseursCFA(A::BaseStatutaire, 1000, 999), 0);
  EXPECT_EQ(ElargissementNomsProfesseursCFA(A::RecapitulatifAnnuel, 2000, 800), 350);
  EXPECT_EQ(ElargissementNomsProfesseursCFA(A::SuiviHebdomadaire, 1000, 100), 0);
}

TEST_F(ReglesProfesseursCFA, TheCursorOverTheCells) {
  using C = TCurseurListeCFA;
  // The display is tested first: the weekly one leaves the cursor as it is even over a cell.
  // Elsewhere the double-click cursor marks the entries T1Annuel, A1 and A2, and a header changes
  // to the default cursor only where it has no title.
  struct Cas {
    A affichage;
    bool entete;
    const char* cle;
    bool avecTitre;
    C curseur;
  } const cas[] = {
      {A::SuiviHebdomadaire, false, "ColProfNom", true, C::Inchange},
      {A::RecapitulatifAnnuel, false, "ColProfT1Annuel", true, C::DoubleClic},
      {A::RecapitulatifAnnuel, false, "ColProfA2", true, C::DoubleClic},
      {A::RecapitulatifAnnuel, false, "ColProfHSA", true, C::Defaut},
      {A::BaseStatutaire, false, "ColProfA1", true, C::DoubleClic},
      {A::BaseStatutaire, true, "ColProfT1", true, C::Inchange},
      {A::BaseStatutaire, true, "ColProfT1", false, C::Defaut},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(CurseurProfesseursCFA(k.affichage, k.entete, k.cle, k.avecTitre), k.curseur) << k.cle << " " << k.entete;
}

// The summary's options dialog: each box ticked by its own bit only, and a
// click setting or clearing that bit alone.
TEST(RecapitulatifAnnuelCFA, EachBoxByItsBit) {
  struct {
    Cardinal options;
    bool hss, hsa, hc;
  } const cas[] = {{0, false, false, false},
                   {ColonneBilanHSS, true, false, false},
                   {ColonneBilanHSA | ColonneBilanHC, false, true, true},
                   // Bits of no box change nothing.
                   {ColonneBilanHSS | ColonneBilanHSA | ColonneBilanHC | 8, true, true, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.options);
    // A new view for each case, so that a box found written was written by this very call.
    TVueRecapitulatifAnnuelCFA v;
    ReglerVueRecapitulatifAnnuelCFA(c.options, v);
    EXPECT_EQ(v.CheckBoxHSS.Coche, c.hss);
    EXPECT_EQ(v.CheckBoxHSA.Coche, c.hsa);
    EXPECT_EQ(v.CheckBoxHC.Coche, c.hc);
    // An unticked box must be written too, not left at its initial state; otherwise a box ticked
    // earlier could stay ticked.
    for (const TEtatControle* e : {&v.CheckBoxHSS, &v.CheckBoxHSA, &v.CheckBoxHC}) EXPECT_TRUE(e->Coche.Ecrit());
  }
  // Bit 8 belongs to no box and must come through the click unchanged, beside the bit kept for HSS
  // and the one added for HC.
  EXPECT_EQ(OptionsBilanCFACochees(ColonneBilanHSS | 8, ColonneBilanHC, true), ColonneBilanHSS | ColonneBilanHC | 8);
  EXPECT_EQ(OptionsBilanCFACochees(ColonneBilanHSS | ColonneBilanHC, ColonneBilanHSS, false), ColonneBilanHC);
  // Clearing a bit that is already clear changes nothing, which a plain toggle of the bit would
  // not respect.
  EXPECT_EQ(OptionsBilanCFACochees(ColonneBilanHSA, ColonneBilanHC, false), ColonneBilanHSA);
}

}  // namespace regles_professeurs_cfa_test
