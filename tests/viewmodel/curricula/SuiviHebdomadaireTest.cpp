// The weekly follow-up's rules: the selected teachers' contributions (a
// teacher without quota record at zero, differing weeks marked), the rows
// of the working domain, the total rows and their week sets (the realised
// weeks at the year's edges), the cell texts and red marks, the widths by
// screen size, and the quotity entry written to the chosen weeks only.
#include "viewmodel/curricula/SuiviHebdomadaire.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupControleCFA.h"
#include "data/resources/SupQuotites.h"
#include "data/resources/SupStatuts.h"
#include "framework/Traduction.h"

namespace suivihebdomadaire_test {

using Dom = TypeDomaineHebdomadaire;

class SuiviHebdomadaire : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Keep(AujourdhuiCompteursCFA);
    coursdetest::OuvrirBaseDeCours();
    InitialiserCompteursCFA();
  }
  void TearDown() override {
    LibererCompteursCFA();
    coursdetest::FermerBaseDeCours();
  }
  // A teacher; with `quotite` (hundredths) a quota record of that value on
  // weeks 1 to 10, else none; with `statut` that status.
  static Cardinal Enseignant(const std::string& nom, Integer quotite, Cardinal statut = 0) {
    InitialiserRessource(GenreProfesseur, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    EcrireChaineCourte(Ressources()->Code, 16, nom.substr(0, 3));
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    Ressources()->DefinirStatut(Integer(statut));
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    const Cardinal r = XiNumeroCourant(Ressources());
    if (quotite >= 0) {
      EXPECT_TRUE(ModifierQuotiteHebdomadaire(quotite, Dom::Intervalle(1, 10))) << nom;
    }
    return r;
  }
  static Integer Quotite(Cardinal enseignant, Integer semaine) {
    EXPECT_TRUE(XiLire(Ressources(), enseignant));
    TGardePosition garde(UniteQuotites);
    if (!AllerQuotite(enseignant)) return -100;
    return Quotites()->Valeurs[semaine - 1];
  }
  testsupport::HookGuard hooks_;
};

// One teacher: his name and his weeks; two that differ on weeks 1 to 10:
// "xx" there, the same "0h00" elsewhere, a count as title; a teacher
// without quota record counts as 0 every week, never another's values.
TEST_F(SuiviHebdomadaire, ContributionsOfTheSelection) {
  const Cardinal dupont = Enseignant("Dupont", 150), durand = Enseignant("Durand", 200),
                 sans = Enseignant("Sans", -1);
  TSuiviHebdomadaire s;
  CalculerQuotitesSelection({dupont}, s);
  EXPECT_EQ(s.NombreEnseignants, 1);
  EXPECT_NE(s.NomSelection.find("Dupont"), std::string::npos);
  EXPECT_EQ(TexteQuotiteSemaine(s, 1), "1h30");
  EXPECT_EQ(TexteQuotiteSemaine(s, 11), "0h00");

  CalculerQuotitesSelection({dupont, durand}, s);
  EXPECT_EQ(s.NomSelection, "2 SupConstEnseignants");
  EXPECT_EQ(TexteQuotiteSemaine(s, 10), "xx");
  EXPECT_EQ(TexteQuotiteSemaine(s, 11), "0h00");

  // The teacher without record, after one with values: all zero.
  CalculerQuotitesSelection({dupont, sans}, s);
  EXPECT_EQ(TexteQuotiteSemaine(s, 1), "xx");
  CalculerQuotitesSelection({sans}, s);
  for (Integer w = 1; w <= 52; ++w) EXPECT_EQ(s.Apports.Valeur(Byte(w)), 0) << w;
  EXPECT_EQ(Quotite(sans, 1), -100) << "reading makes no record";
}

// A sum over weeks holding the marker shows "xx" and adds nothing; an
// empty set or a sum of zero is blank.
TEST_F(SuiviHebdomadaire, ContributionSums) {
  TSuiviHebdomadaire s;
  s.NombreEnseignants = 2;
  s.Apports.AffecterSurDomaine(150, Dom::Intervalle(1, 4));
  s.Apports.SetValeur(3, ApportsDifferents);
  struct Cas {
    Dom Semaines;
    const char* Texte;
  };
  for (const Cas& c : {Cas{Dom::Intervalle(1, 2), "3h00"}, Cas{Dom::Intervalle(1, 4), "xx"}, Cas{Dom(), ""},
                       Cas{Dom::Intervalle(20, 30), ""}})
    EXPECT_EQ(TexteQuotiteDomaine(s, c.Semaines), c.Texte) << c.Texte;
}

// 52 rows, or the weeks of the working domain; the selected rows' weeks;
// the total rows by the options and their sets.
TEST_F(SuiviHebdomadaire, RowsAndTotalRows) {
  Dom travail = Dom::Intervalle(5, 9);
  travail.InclureIntervalle(20, 24);
  EXPECT_EQ(NombreLignesSuivi(0, travail), 52);
  EXPECT_EQ(NombreLignesSuivi(OptionSuiviPeriode, travail), 10);
  EXPECT_EQ(SemaineDeLigneSuivi(6, OptionSuiviPeriode, travail), 20);
  EXPECT_EQ(SemaineDeLigneSuivi(11, OptionSuiviPeriode, travail), 0);
  EXPECT_EQ(SemaineDeLigneSuivi(6, 0, travail), 6);
  EXPECT_EQ(SemaineDeLigneSuivi(53, 0, travail), 0);
  Dom attendu;
  attendu.Inclure(5).Inclure(21);
  EXPECT_EQ(SemainesDesLignesSuivi({1, 7, 40}, OptionSuiviPeriode, travail), attendu);

  EXPECT_EQ(LignesTotauxSuivi(0), std::vector<Integer>{});
  EXPECT_EQ(LignesTotauxSuivi(OptionSuiviTotalAnnee | OptionSuiviTotalRealise), (std::vector<Integer>{1, 3}));
  EXPECT_EQ(LignesTotauxSuivi(255), (std::vector<Integer>{1, 2, 3}));
  const Dom realisees = Dom::Intervalle(1, 3), selection = Dom::Intervalle(7, 8);
  EXPECT_EQ(DomaineLigneTotalSuivi(1, realisees, selection), realisees);
  EXPECT_EQ(DomaineLigneTotalSuivi(2, realisees, selection), selection);
  EXPECT_EQ(DomaineLigneTotalSuivi(3, realisees, selection), Dom::Intervalle(1, 52));
  EXPECT_EQ(DomaineLigneTotalSuivi(4, realisees, selection), Dom());
  // Weeks 53 to 55 of a set never reach a total.
  EXPECT_EQ(DomaineLigneTotalSuivi(2, realisees, Dom::Intervalle(50, 55)), Dom::Intervalle(50, 52));
}

// Today in week 1: nothing realised up to the previous week, week 1 up to
// the current one; after week 52 the whole year; before the base's first
// date nothing; by the working domain up to its last week.
TEST_F(SuiviHebdomadaire, RealisedWeeks) {
  const TDateTime debut = PremiereDateBase();
  struct Cas {
    TDateTime Aujourdhui;
    Byte Mode;
    Dom Attendu;
  };
  for (const Cas& c : {Cas{debut + 2, 0, Dom()}, Cas{debut + 2, 1, Dom::Intervalle(1, 1)},
                       Cas{debut + 7 * 60, 0, Dom::Intervalle(1, 52)}, Cas{debut + 7 * 60, 1, Dom::Intervalle(1, 52)},
                       Cas{debut - 3, 1, Dom()}, Cas{debut + 7 * 4, 0, Dom::Intervalle(1, 4)}}) {
    hooks_.Replace(AujourdhuiCompteursCFA, [c] { return c.Aujourdhui; });
    EXPECT_EQ(SemainesRealiseesCFA(c.Mode), c.Attendu) << c.Aujourdhui - debut << " mode " << int(c.Mode);
  }
}

// Column sets by the options, the keys (the week's with its 0xDD byte).
TEST_F(SuiviHebdomadaire, Columns) {
  EXPECT_EQ(ColonnesSuivi(0, false).size(), 9u);
  const std::vector<TColonneSuivi> toutes = ColonnesSuivi(255, true);
  ASSERT_EQ(toutes.size(), 14u);
  EXPECT_EQ(toutes[3], TColonneSuivi::T2Theorique);
  EXPECT_EQ(toutes[4], TColonneSuivi::T2);
  EXPECT_EQ(toutes[13], TColonneSuivi::HCM);
  EXPECT_EQ(CleColonneSuivi(TColonneSuivi::Semaine), std::string("N\xDD Semaine"));
  EXPECT_EQ(CleColonneSuivi(TColonneSuivi::Quotite), std::string("Quotit\xE9"));
  TColonneSuivi c{};
  EXPECT_TRUE(ColonneSuiviParCle("T2 R\xE9" "alis\xE9", c));
  EXPECT_EQ(c, TColonneSuivi::T2Realise);
  EXPECT_FALSE(ColonneSuiviParCle("N\xB0 Semaine", c));
  EXPECT_EQ(SousFamilleColonneSuivi(TColonneSuivi::A2), "A2");
  EXPECT_EQ(SousFamilleColonneSuivi(TColonneSuivi::Total1), "");
}

// Week cells: counters only for one teacher, the realised T2 and the gap
// written even at zero, T1 red above the weekly maximum, Total 2 red when
// it differs from the contribution. Totals: the T2 gap "0h00" while the
// others stay blank; blank (filled) for several teachers or no week; the
// red thresholds of the quotas.
TEST_F(SuiviHebdomadaire, CellsAndTotals) {
  TSuiviHebdomadaire s;
  s.NombreEnseignants = 1;
  s.MaxT1Hebdo = 100;  // 1h00
  s.Apports.AffecterSurDomaine(200, Dom::Intervalle(1, 52));
  TCompteursCFA& e = const_cast<TCompteursCFA&>(CompteursCFA());
  e.T1Semaine.SetValeur(2, 90);
  e.T1Semaine.SetValeur(3, 45);
  e.TotalA2Semaine.SetValeur(2, 120);
  e.TotalA2Semaine.SetValeur(3, 60);

  EXPECT_EQ(CelluleSemaineSuivi(s, TColonneSuivi::T1, 1).Texte, "");
  EXPECT_EQ(CelluleSemaineSuivi(s, TColonneSuivi::T2Realise, 1).Texte, "0h00");
  EXPECT_EQ(CelluleSemaineSuivi(s, TColonneSuivi::EcartT2, 1).Texte, "0h00");
  EXPECT_TRUE(CelluleSemaineSuivi(s, TColonneSuivi::T1, 2).Rouge);
  EXPECT_FALSE(CelluleSemaineSuivi(s, TColonneSuivi::T1, 3).Rouge);
  EXPECT_FALSE(CelluleSemaineSuivi(s, TColonneSuivi::Total2, 2).Rouge);  // 2h00 = 2h00
  EXPECT_TRUE(CelluleSemaineSuivi(s, TColonneSuivi::Total2, 3).Rouge);
  EXPECT_EQ(CelluleSemaineSuivi(s, TColonneSuivi::Quotite, 3).Texte, "2h00");

  const Dom annee = Dom::Intervalle(1, 52), vide = Dom::Intervalle(40, 41);
  EXPECT_EQ(CelluleTotalSuivi(s, TColonneSuivi::EcartT2, vide).Texte, "0h00");
  EXPECT_EQ(CelluleTotalSuivi(s, TColonneSuivi::T1, vide).Texte, "");
  EXPECT_EQ(CelluleTotalSuivi(s, TColonneSuivi::Total2, vide).Texte, "");
  EXPECT_EQ(CelluleTotalSuivi(s, TColonneSuivi::T1, annee).Texte, "2h15");
  EXPECT_FALSE(CelluleTotalSuiviVide(s, TColonneSuivi::T1, annee));
  EXPECT_TRUE(CelluleTotalSuiviVide(s, TColonneSuivi::T1, Dom()));

  // Red: T1 above its quota (2h15 over 2h00), not at it; the contribution
  // above the net annual quota.
  e.QuotaT1Proratise = 200;
  EXPECT_TRUE(CelluleTotalSuivi(s, TColonneSuivi::T1, annee).Rouge);
  e.QuotaT1Proratise = 225;
  EXPECT_FALSE(CelluleTotalSuivi(s, TColonneSuivi::T1, annee).Rouge);
  e.HeuresAnnuellesHorsA = 10399;
  EXPECT_TRUE(CelluleTotalSuivi(s, TColonneSuivi::Quotite, annee).Rouge);
  e.HeuresAnnuellesHorsA = 10400;
  EXPECT_FALSE(CelluleTotalSuivi(s, TColonneSuivi::Quotite, annee).Rouge);
  EXPECT_EQ(CelluleTotalSuivi(s, TColonneSuivi::Quotite, annee).Texte, "104h00");

  // Several teachers: counters blank, the contribution still shown.
  s.NombreEnseignants = 2;
  EXPECT_EQ(CelluleSemaineSuivi(s, TColonneSuivi::T1, 2).Texte, "");
  EXPECT_TRUE(CelluleTotalSuiviVide(s, TColonneSuivi::EcartT2, vide));
  EXPECT_EQ(CelluleSemaineSuivi(s, TColonneSuivi::Quotite, 2).Texte, "2h00");
}

// Halves to even; the widths of the nine mandatory columns at step 1
// (71 and 76 pixels), with every optional column shown, and at step 4.
TEST_F(SuiviHebdomadaire, Widths) {
  struct Arrondi {
    Integer N, D, Attendu;
  };
  for (const Arrondi& a : {Arrondi{5, 2, 2}, Arrondi{7, 2, 4}, Arrondi{45, 9, 5}, Arrondi{55, 9, 6},
                           Arrondi{9, 2, 4}, Arrondi{-5, 2, -2}})
    EXPECT_EQ(ArrondiPairSuivi(a.N, a.D), a.Attendu) << a.N << "/" << a.D;
  struct Cas {
    Integer Pas;
    Cardinal Options;
    bool HCM;
    Integer Liste, Semaine, Autre, ColonneHCM;
  };
  for (const Cas& c : {Cas{1, 0, false, 400, 76, 71, 81}, Cas{1, 255, true, 400, 50, 45, 55},
                       Cas{4, 0, false, 850, 70 + 35, 55 + 35, 95 + 35},
                       Cas{2, OptionSuiviT2Realise, true, 540, 55 + 3 * 4, 45 + 12, 65 + 12}}) {
    const TLargeursSuivi l = LargeursSuivi(c.Pas, ColonnesSuivi(c.Options, c.HCM));
    EXPECT_EQ(l.Liste, c.Liste) << c.Pas;
    EXPECT_EQ(l.Semaine, c.Semaine) << c.Pas << " " << c.Options;
    EXPECT_EQ(l.Autre, c.Autre) << c.Pas << " " << c.Options;
    EXPECT_EQ(l.HCM, c.ColonneHCM) << c.Pas << " " << c.Options;
  }
}

// The entry starts from the week's contribution when one known week is
// chosen, else from the first teacher's status (72h00 over 36 weeks); the
// value goes to the chosen weeks of every teacher, the one without record
// included, and nowhere else; nothing without teacher or week.
TEST_F(SuiviHebdomadaire, QuotityEntry) {
  ASSERT_TRUE(CreerStatut("Statut", 7200, 0, 0));
  ASSERT_TRUE(ModifierDomaineStatut(Dom::Intervalle(1, 36)));
  const Cardinal statut = XiNumeroCourant(Statuts());
  const Cardinal dupont = Enseignant("Dupont", 150, statut), sans = Enseignant("Sans", -1);
  EXPECT_EQ(ApportHebdomadaireParDefaut(dupont), 200);
  EXPECT_EQ(ApportHebdomadaireParDefaut(sans), 0);

  TSuiviHebdomadaire s;
  CalculerQuotitesSelection({dupont, sans}, s);
  Dom semaines;
  semaines.Inclure(3).Inclure(12).Inclure(30);
  EXPECT_EQ(QuotiteInitiale(s, Dom::Intervalle(12, 12), {dupont, sans}), 0);
  EXPECT_EQ(QuotiteInitiale(s, Dom::Intervalle(3, 3), {dupont, sans}), 200) << "differing week";
  EXPECT_EQ(QuotiteInitiale(s, semaines, {sans, dupont}), 0);

  EXPECT_FALSE(AffecterQuotiteSemaines({}, semaines, 300));
  EXPECT_FALSE(AffecterQuotiteSemaines({dupont}, Dom(), 300));
  EXPECT_TRUE(AffecterQuotiteSemaines({dupont, sans}, semaines, 300));
  for (Integer w : {1, 2, 4, 10}) EXPECT_EQ(Quotite(dupont, w), 150) << w;
  for (Integer w : {11, 13, 29, 31, 52}) {
    EXPECT_EQ(Quotite(dupont, w), 0) << w;
    EXPECT_EQ(Quotite(sans, w), 0) << w;
  }
  for (Integer w : {3, 12, 30}) {
    EXPECT_EQ(Quotite(dupont, w), 300) << w;
    EXPECT_EQ(Quotite(sans, w), 300) << w;
  }
  CalculerQuotitesSelection({dupont, sans}, s);
  EXPECT_EQ(TexteQuotiteSemaine(s, 12), "3h00");
  EXPECT_EQ(TexteQuotiteSemaine(s, 1), "xx");
}

// The settings dialog ticks each box of a bit the options hold, and the
// one week button of the setting.
TEST(SuiviHebdomadaireVue, TheSettingsTickTheirBitsAndTheirWeek) {
  const Cardinal options = OptionSuiviPeriode | OptionSuiviEcartT2 | OptionSuiviTotalAnnee;
  for (Byte semaine : {Byte(0), Byte(1), Byte(2), Byte(3)}) {
    SCOPED_TRACE(int(semaine));
    const TVueParamSuiviHebdomadaire v = VueParamSuiviHebdomadaire(options, semaine);
    Cardinal cochees = 0;
    for (const auto& [boite, bit] : CasesOptionsSuivi)
      if ((v.*boite).Coche) cochees |= bit;
    EXPECT_EQ(cochees, options);
    EXPECT_EQ(bool(v.RBSemaine0.Coche), semaine == 0);
    EXPECT_EQ(bool(v.RBSemaine1.Coche), semaine == 1);
    EXPECT_EQ(bool(v.RBSemaine2.Coche), semaine == 2);
  }
  // Each box has a bit of its own, and every bit has its box.
  Cardinal bits = 0;
  for (const auto& c : CasesOptionsSuivi) {
    EXPECT_EQ(bits & c.Bit, 0u);
    bits |= c.Bit;
  }
  EXPECT_EQ(bits, OptionSuiviPeriode | OptionSuiviTotalRealise | OptionSuiviTotalSelection | OptionSuiviTotalAnnee |
                      OptionSuiviT2Theorique | OptionSuiviT2Realise | OptionSuiviEcartT2 | OptionSuiviT2Programme);
}

// The follow-up shows its title and lists for a selection, the message
// without one.
TEST(SuiviHebdomadaireVue, TheListsOrTheMessage) {
  for (bool enseignants : {false, true}) {
    SCOPED_TRACE(enseignants);
    const TVueSuiviHebdomadaire v = VueSuiviHebdomadaire(enseignants);
    EXPECT_EQ(bool(v.LabelMessageAucuneSelection.Visible), !enseignants);
    for (const TEtatControle* e :
         {&v.PanelTitreSuiviHebdomadaireCFA, &v.ListeSuiviHebdomadaireCFA, &v.ListeTotauxSuiviHebdomadaireCFA})
      EXPECT_EQ(bool(e->Visible), enseignants);
  }
}

}  // namespace suivihebdomadaire_test
