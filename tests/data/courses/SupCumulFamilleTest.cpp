/*
 * Checks how course minutes are added up per resource into records keyed by family and sub-family,
 * and how those records are read back. Some tests place a course and recalculate the current
 * resource; others feed values straight to the cumulating calls, which isolates one rule at a
 * time. Both paths end in the same table, read either through the array readers, which work on the
 * resource made current by XiLire, or record by record with LireCumulFamille. The table, the list
 * of cumulated families and the current records are shared state, so the order of selecting,
 * cumulating and reading matters.
 */
#include "data/courses/SupCumulFamille.h"

#include <gtest/gtest.h>

#include <cmath>

#include "TotauxDeTest.h"

namespace {

using totauxdetest::BaseDeTotaux;

class SupCumulFamille : public BaseDeTotaux {};

// Values of one course: `minutes` in each week of the set, months left 0.
void ValeursCours(TValeursCoursFamille& v, const TypeDomaineHebdomadaire& semaines, Integer minutes) {
  v.Hebdo1.AffecterSurDomaine(minutes, semaines);
  v.Hebdo2.AffecterSurDomaine(minutes, semaines);
  // The whole total goes to month 1 whichever weeks are given: 45 minutes in week 5 alone give 45
  // in month 1. Tests that read months must therefore ask for month 1.
  v.Mens1.SetValeur(1, minutes * TMethodesDomaine::NombreSemaines(semaines));
  v.Mens2.SetValeur(1, minutes * TMethodesDomaine::NombreSemaines(semaines));
  v.MinutesPeriode = v.MinutesAnnee = minutes * TMethodesDomaine::NombreSemaines(semaines);
  // Weighted and plain minutes start equal, so a difference seen later comes from the cumulating
  // code and not from this input.
  v.MinutesPeriodePonderees = v.MinutesAnneePonderees = v.MinutesPeriode;
}

TEST_F(SupCumulFamille, ATOneCourseEarnsTTwoByTheLargerOfCoefficientAndStatusRatio) {
  const Cardinal cfa = ActiverCFA();
  const Cardinal t1 = SousFamille(cfa, "T1");
  ASSERT_NE(t1, 0u);
  Classer(2, t1);
  CoefficientMatiere(2, 8000);  // 80.00: factor 0.8
  const Cardinal prof = Professeur("P", 21000, 10000);
  ASSERT_NEAR(RapportT2T1StatutNumero(Cardinal(Ressources()->Statut())), 1.1, 1e-9);
  const Cardinal c = CoursPlace(2, prof, Semaine(1));
  ASSERT_NE(c, 0u);

  // The recalculation takes no resource argument, so the teacher must be made current first.
  XiLire(Ressources(), prof);
  RecalculerRessourceCourante();
  auto t1Valeurs = ValeursHebdoSousFamille(TypeDomaineHebdomadaire::Intervalle(1, 52), NomFamilleCFA, "T1");
  // The sub-family keeps the plain 60 minutes; the factor shows only in the family's total below.
  EXPECT_EQ(t1Valeurs->Valeur(1), 60);
  auto t2 = ValeursHebdoFamille(GenreCumulRessource, TypeDomaineHebdomadaire::Intervalle(1, 52), NomFamilleCFA);
  // The larger of 0.8 and 1.1 applies: 60 x 1.1 = 66. The coefficient alone would have given 48.
  EXPECT_EQ(t2->Valeur(1), 66);
  EXPECT_EQ(t2->SommeSurDomaine(TypeDomaineHebdomadaire::Intervalle(1, 52)), 66);

  // A coefficient above the ratio wins.
  CoefficientMatiere(2, 15000);
  XiLire(Ressources(), prof);
  RecalculerRessourceCourante();
  t2 = ValeursHebdoFamille(GenreCumulRessource, TypeDomaineHebdomadaire::Intervalle(1, 52), NomFamilleCFA);
  EXPECT_EQ(t2->Valeur(1), 90);
}

TEST_F(SupCumulFamille, MultipliedValuesRoundHalvesToEven) {
  const Cardinal cfa = ActiverCFA();
  const Cardinal prof = Ressource(GenreProfesseur, "P");
  TFixedArrayOfValeurHebdomadaire h;
  TFixedArrayOfValeurMensuelle m;
  struct Cas {
    Integer Valeur;
    double Facteur;
    Integer Attendu;
  };
  // 2.5 goes down to 2 while 3.5 goes up to 4, and 12.5 gives 12; rounding halves away from zero
  // would give 3, 4 and 13. The negative case, -2.5 to -2, shows the rule is symmetric around
  // zero.
  const Cas cas[] = {{5, 0.5, 2}, {7, 0.5, 4}, {3, 0.5, 2}, {-5, 0.5, -2}, {10, 1.25, 12}, {60, 1.1, 66}};
  for (const Cas& k : cas) {
    // A fresh table for each case keeps the previous case's minutes out of the sum, since the same
    // resource, family, week and month are used again.
    CreerTableCumulsFamille();
    h.SetValeur(3, k.Valeur);
    m.SetValeur(2, k.Valeur);
    AjouterCumulFamille(GenreCumulRessource, prof, cfa, k.Facteur, m, h);
    XiLire(Ressources(), prof);
    auto hebdo = ValeursHebdoFamille(GenreCumulRessource, Semaine(3), NomFamilleCFA);
    TypeEnsembleMois mois;
    mois.Inclure(2);
    auto mens = ValeursMensFamille(GenreCumulRessource, mois, NomFamilleCFA);
    EXPECT_EQ(hebdo->Valeur(3), k.Attendu) << k.Valeur << " x " << k.Facteur;
    EXPECT_EQ(mens->Valeur(2), k.Attendu) << k.Valeur << " x " << k.Facteur;
    // A record made here has no minute counts.
    TFicheCumulFamille f;
    // Sub-family 0 is the key of the record held for the family itself.
    ASSERT_TRUE(LireCumulFamille(GenreCumulRessource, prof, cfa, 0, f));
    EXPECT_EQ(f.MinutesAnnee, 0);
  }
}

TEST_F(SupCumulFamille, ASubjectInTwoSubFamiliesCountsInTheFirstRelationOnly) {
  const Cardinal cfa = ActiverCFA();
  const Cardinal t3 = SousFamille(cfa, "T3"), a1 = SousFamille(cfa, "A1");
  // Two relations of one subject with one family, as an old base may hold.
  for (Cardinal s : {a1, t3}) {
    // Clears the shared record buffer so that nothing from the previous relation is carried into
    // the next one.
    UniteRelationsFamille.ViderTampon();
    RelationsFamille()->Element = 4;
    RelationsFamille()->Famille = cfa;
    RelationsFamille()->SousFamille = s;
    ASSERT_TRUE(XiAjouter(RelationsFamille()));
  }
  // The relation that counts is the one with the lower sub-family number, whatever order the two
  // were added in.
  const Cardinal premiere = std::min(t3, a1), seconde = std::max(t3, a1);
  const Cardinal prof = Ressource(GenreProfesseur, "P");
  TValeursCoursFamille v;
  ValeursCours(v, Semaine(5), 45);
  CumulerCoursFamilles(GenreCumulRessource, prof, 4, v);
  TFicheCumulFamille f;
  EXPECT_TRUE(LireCumulFamille(GenreCumulRessource, prof, cfa, premiere, f));
  EXPECT_EQ(f.MinutesAnnee, 45);
  EXPECT_FALSE(LireCumulFamille(GenreCumulRessource, prof, cfa, seconde, f));
  // A second course adds to the same record.
  CumulerCoursFamilles(GenreCumulRessource, prof, 4, v);
  ASSERT_TRUE(LireCumulFamille(GenreCumulRessource, prof, cfa, premiere, f));
  EXPECT_EQ(f.MinutesAnnee, 90);
  // One record in total: the second call found the existing one, and neither the other sub-family
  // nor the family itself received its own.
  EXPECT_EQ(XiNombreFiches(CumulsFamille()), 1u);
}

TEST_F(SupCumulFamille, WithoutTheApprenticeCentreNothingIsCumulated) {
  ParametresBase()->ModifierActivationCFA(true);
  CreerFamillesParDefaut();
  CreerSousFamillesParDefaut();
  ASSERT_TRUE(AllerFamille(NomFamilleCFA, GF_Matiere));
  const Cardinal cfa = UniteFamilles.Courant();
  Classer(2, SousFamille(cfa, "T1"));
  // Switched off only after the family exists and the subject is classified, so the empty result
  // comes from the setting and not from missing data. The selection is then run again to take the
  // change into account.
  ParametresBase()->ModifierActivationCFA(false);
  SelectionnerFamillesCumulees();
  EXPECT_TRUE(FamillesCumulees().empty());
  const Cardinal prof = Professeur("P", 21000, 10000);
  CoursPlace(2, prof, Semaine(1));
  XiLire(Ressources(), prof);
  RecalculerRessourceCourante();
  EXPECT_EQ(XiNombreFiches(CumulsFamille()), 0u);
}

TEST_F(SupCumulFamille, ReadersOfUnknownFamiliesAnswerEmptyArraysAndKeepTheCurrentFamily) {
  const Cardinal cfa = ActiverCFA();
  const Cardinal prof = Ressource(GenreProfesseur, "P");
  TValeursCoursFamille v;
  ValeursCours(v, Semaine(2), 30);
  Classer(3, SousFamille(cfa, "T2"));
  CumulerCoursFamilles(GenreCumulRessource, prof, 3, v);
  XiLire(Ressources(), prof);
  // Sets a known current family, so the check after the reads can tell whether the readers moved
  // it.
  XiLire(Familles(), cfa);
  const TypeDomaineHebdomadaire tout = TypeDomaineHebdomadaire::Intervalle(1, 52);
  TypeEnsembleMois mois;
  mois.Inclure(1);
  // The result is dereferenced at once: an unknown name must yield an array of zeros, not a null
  // pointer.
  EXPECT_EQ(ValeursHebdoFamille(GenreCumulRessource, tout, "NEXISTEPAS")->SommeSurDomaine(tout), 0);
  EXPECT_EQ(ValeursHebdoSousFamille(tout, "NEXISTEPAS", "T2")->SommeSurDomaine(tout), 0);
  EXPECT_EQ(ValeursHebdoSousFamille(tout, NomFamilleCFA, "ZZ")->SommeSurDomaine(tout), 0);
  EXPECT_EQ(ValeursMensSousFamille(mois, NomFamilleCFA, "ZZ")->SommeSurMois(mois), 0);
  EXPECT_EQ(ValeursHebdoSousFamille(tout, NomFamilleCFA, "T2")->Valeur(2), 30);
  EXPECT_EQ(ValeursHebdoSousFamille2(tout, NomFamilleCFA, "T2")->Valeur(2), 30);
  EXPECT_EQ(ValeursMensSousFamille(mois, NomFamilleCFA, "T2")->Valeur(1), 30);
  // Only the weeks of the set are read.
  EXPECT_EQ(ValeursHebdoSousFamille(Semaine(3), NomFamilleCFA, "T2")->SommeSurDomaine(tout), 0);
  EXPECT_EQ(UniteFamilles.Courant(), cfa);

  // Emptying the resource's records keeps them, all at 0.
  ViderCumulsRessourceCourante();
  EXPECT_EQ(XiNombreFiches(CumulsFamille()), 1u);
  EXPECT_EQ(ValeursHebdoSousFamille(tout, NomFamilleCFA, "T2")->SommeSurDomaine(tout), 0);
  TFicheCumulFamille f;
  ASSERT_TRUE(LireCumulFamille(GenreCumulRessource, prof, cfa, SousFamille(cfa, "T2"), f));
  EXPECT_EQ(f.MinutesPeriode + f.MinutesAnnee + f.MinutesPeriodePonderees + f.MinutesAnneePonderees, 0);

  // The table is freed with its arrays; readers then answer empty arrays.
  LibererTableCumulsFamille();
  EXPECT_FALSE(ExisteTableCumulsFamille());
  EXPECT_EQ(ValeursHebdoSousFamille(tout, NomFamilleCFA, "T2")->SommeSurDomaine(tout), 0);
  EXPECT_TRUE(FamillesCumulees().empty());
}

}  // namespace
