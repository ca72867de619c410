// What the calculation and solver windows count and show: hours by state
// over a small course base, the fixed courses and the work filter, the
// counters' texts, the elapsed time, the result line and the gauge.
#include "viewmodel/courses/CompteursCalcul.h"

#include <gtest/gtest.h>

#include <string>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupCours.h"
#include "data/courses/TypeCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "support/HookGuard.h"

namespace compteurs_calcul_test {

class CompteursCalcul : public coursdetest::BaseDeCours {
 protected:
  // A course of duration 2 over weeks a-b in a state, visible, in the
  // working weeks, extracted or not.
  Cardinal CoursEtat(Byte etat, bool extrait, Integer a = 1, Integer b = 10, Byte genre = GC_Simple,
                     Byte mode = MP_Variable) {
    const Cardinal c = Cours(Semaines(a, b));
    EXPECT_TRUE(LireCours(c));
    TypeCours& k = *TableCours();
    k.Etat = etat;
    k.Genre = genre;
    k.ModePlace = mode;
    k.Visible = k.DansPeriode = 1;
    k.Extrait = extrait ? 1 : 0;
    k.SeancesMobiles = 0;
    k.Duree = 2;
    EXPECT_TRUE(ModifierCoursCourant());
    return c;
  }
};

TEST_F(CompteursCalcul, ExtractedCoursesCountInBothCountersParentsAndNotPlaceableNever) {
  const TypeDomaineHebdomadaire annee = Semaines(1, 52);
  CoursEtat(EC_NonPlace, true);                    // 10 weeks x 2 in both
  CoursEtat(EC_Place, false);                      // 20 in all only
  CoursEtat(EC_EnEchec, true, 1, 5);               // 10 in both
  CoursEtat(EC_NonPlace, true, 1, 10, GC_Pere);    // never
  CoursEtat(EC_NonPlacable, true);                 // never
  CoursEtat(EC_VerrouilleSouple, true, 1, 2);      // 4 in both
  const Cardinal cache = CoursEtat(EC_NonPlace, true);
  ASSERT_TRUE(LireCours(cache));
  TableCours()->Visible = 0;                       // not visible: never
  ASSERT_TRUE(ModifierCoursCourant());
  const Cardinal courant = CoursEtat(EC_Place, false, 40, 41);
  ASSERT_TRUE(LireCours(courant));
  TCompteursCalcul k;
  EXPECT_TRUE(CompterHeures(annee, k));
  EXPECT_EQ(CoursCourant(), courant);
  TCompteursCalcul attendu;
  attendu.Tous = {10, 0, 24, 20, 0, 4};
  attendu.Extraits = {10, 0, 0, 20, 0, 4};
  attendu.TotalExtraits = 34;
  EXPECT_EQ(k, attendu);
  // The counters' texts take half places: 20 steps are 20 hours.
  const std::array<std::string, 8> textes = TextesCompteursCalcul(k);
  std::string h20;
  TexteHeureOption(40, h20, nullptr, true);
  EXPECT_EQ(textes[6], h20);
  EXPECT_EQ(textes[7], h20);
  // Outside the count's weeks nothing is counted, and no extracted course.
  EXPECT_FALSE(CompterHeures(Semaines(20, 30), k));
  EXPECT_EQ(k.Tous[EC_Place], 0);
}

TEST_F(CompteursCalcul, AFixedCourseCountsTheWholeYearUnlessKeptToTheWorkFilter) {
  const Cardinal fixe = CoursEtat(EC_Place, true, 1, 10, GC_Simple, MP_Fixe);
  ASSERT_TRUE(ParametresBase()->ModifierDomaineVerrouillage(Semaines(1, 2)));
  TParametresUtilisateur* u = ParametresUtilisateur();
  const bool avant = u->Valeurs().CoursFixesSurDomaineTravail;
  const struct {
    bool surFiltre;
    Integer heures;
  } cas[] = {{false, 8 * 2}, {true, 3 * 2}};
  for (const auto& k : cas) {
    u->ModifierCoursFixesSurDomaineTravail(k.surFiltre);
    ASSERT_TRUE(LireCours(fixe));
    EXPECT_EQ(HeuresCoursDansDomaine(Semaines(1, 5)), k.heures) << k.surFiltre;
  }
  u->ModifierCoursFixesSurDomaineTravail(avant);
  // A mobile course waiting to be placed: the smaller of its sessions and
  // its potential weeks; a cumulable one its sessions.
  const Cardinal mobile = CoursEtat(EC_NonPlace, true);
  ASSERT_TRUE(LireCours(mobile));
  TableCours()->SeancesMobiles = 1;
  TableCours()->NombreSeances = 4;
  TableCours()->SemainesPotentielles = Semaines(1, 5);
  ASSERT_TRUE(ModifierCoursCourant());
  EXPECT_EQ(HeuresCoursDansDomaine(Semaines(1, 52)), 3 * 2);
  TableCours()->NombreSeances = 2;
  EXPECT_EQ(HeuresCoursDansDomaine(Semaines(1, 52)), 2 * 2);
  TableCours()->ModePlace = MP_VariableCumulable;
  TableCours()->NombreSeances = 7;
  EXPECT_EQ(HeuresCoursDansDomaine(Semaines(1, 52)), 7 * 2);
}

TEST(TextesCalcul, ElapsedTimeResultLineAndGauge) {
  const struct {
    Integer minutes;
    const char* texte;
  } temps[] = {{0, "0mn"}, {59, "59mn"}, {60, "1h0mn"}, {61, "1h1mn"}, {125, "2h5mn"}};
  for (const auto& t : temps) EXPECT_EQ(TexteTempsEcoule(t.minutes * 30), t.texte) << t.minutes;
  // One tick short of a minute still reads the minute before.
  EXPECT_EQ(TexteTempsEcoule(59 * 30 + 29), "59mn");
  testsupport::HookGuard cles(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  EXPECT_EQ(TexteResultatResolution(0), "EcrSolutTousEchecsResolus");
  EXPECT_EQ(TexteResultatResolution(1), "EcrSolutEchecNonResolu");
  EXPECT_EQ(TexteResultatResolution(3), "EcrSolutIlReste 3 EcrSolutEchecsNonResolus");
  EXPECT_EQ(MaximumJaugeResolution(1000), 301000u);
  EXPECT_EQ(MaximumJaugeResolution(4294667294u), 4294967294u);
  EXPECT_EQ(MaximumJaugeResolution(4294667296u), 4294967295u);
  EXPECT_EQ(MaximumJaugeResolution(4294967295u), 4294967295u);
}

// The calculation window's view: a run leaves only the stop button
// enabled and the reset box as ticked; out of it the launch needs an
// extracted course.
TEST(VueCalcul, TheRunEnablesTheStopAlone) {
  const struct {
    bool enCours, lancable, reinitialiser;
    bool lancer, reste, abandonner;
  } cas[] = {{false, true, false, true, true, false},
             {false, false, false, false, true, false},
             {true, true, true, false, false, true},
             {true, false, false, false, false, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.enCours << c.lancable << c.reinitialiser);
    TVueCalcul v;
    ReglerVueCalcul(c.enCours, c.lancable, c.reinitialiser, v);
    EXPECT_EQ(v.BoutonLancerCalcul.Actif, c.lancer);
    for (const TEtatControle* e : {&v.BoutonAnnuler, &v.PanelCriteres, &v.SkinPanelArrondi, &v.CheckInit})
      EXPECT_EQ(e->Actif, c.reste);
    EXPECT_EQ(v.BoutonAbandonner.Actif, c.abandonner);
    EXPECT_EQ(v.CheckInit.Coche, c.reinitialiser);
    EXPECT_TRUE(v.CheckInit.Coche.Ecrit());
    // The solver pass's controls are the other rule's.
    EXPECT_FALSE(v.JaugeResolution.Ecrit() || v.Coursreclasser.Ecrit());
  }
}

// A solver pass names itself on the line of the courses to value again
// and shows its gauge once it lasts a second; out of a pass the gauge is
// hidden whatever the time.
TEST(VueCalcul, TheSolverPassShowsItsGaugeAfterASecond) {
  testsupport::HookGuard cles(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  const struct {
    bool passe;
    Cardinal ecoule;
    const char* ligne;
    bool jauge;
  } cas[] = {{true, 0, "EcrCalcuPasseResoluteur", false},
             {true, DelaiJaugeResolution - 1, "EcrCalcuPasseResoluteur", false},
             {true, DelaiJaugeResolution, "EcrCalcuPasseResoluteur", true},
             {false, 5000, "EcrCalcuCoursReclasser", false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.passe << " " << c.ecoule);
    TVueCalcul v;
    ReglerVueResolution(c.passe, c.ecoule, v);
    EXPECT_EQ(v.Coursreclasser.Legende, c.ligne);
    EXPECT_EQ(v.JaugeResolution.Visible, c.jauge);
    EXPECT_EQ(v.LabelResolution.Visible, c.jauge);
    EXPECT_FALSE(v.BoutonLancerCalcul.Ecrit());
  }
}

}  // namespace compteurs_calcul_test
