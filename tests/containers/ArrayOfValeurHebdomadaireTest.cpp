// Weekly and monthly value arrays: the week and month operations, weeks and
// ranks beyond the 52 or 13 entries, and the spreading of a weekly value over
// the months checked against a calendar computed here with std::chrono.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ArrayOfTestSupport.h"
#include "containers/ArrayOfValeurHebdomadaire.h"
#include "containers/ArrayOfValeurMensuelle.h"
#include "framework/GestionnaireNomsDeClasse.h"

using arraytest::AllerRetour;

namespace {

using D = TypeDomaineHebdomadaire;
namespace chr = std::chrono;

// Checks the 52-week arrays and the 13-month arrays, then the step joining them: a value given to
// weeks and counted in the month where each week's chosen day falls. Those counts are compared
// with Repartition, which works them out again from std::chrono dates so that both sides do not
// share a mistake. Sets of weeks or ranks reaching past the last entry are used on purpose, to
// show that they neither grow an array nor change a sum.
TypeEnsembleMois Mois(std::initializer_list<Integer> rangs) {
  TypeEnsembleMois m;
  for (Integer r : rangs) m.Inclure(r);
  return m;
}

// The date as days since 1899-12-30, without the code under test.
TDateTime Date(chr::year_month_day jour) {
  return double((chr::sys_days(jour) - chr::sys_days(chr::year(1899) / 12 / 30)).count());
}

// The 13 counts of RepartirSurMois(valeur, weeks, decalage, debut) from the
// calendar: week i's chosen day is debut + decalage + 7 (i - 1), counted in
// its month's rank from the month of week 1's chosen day.
std::vector<Integer> Repartition(Integer valeur, const D& semaines, Integer decalage, chr::year_month_day debut) {
  std::vector<Integer> r(13, 0);
  chr::sys_days premier = chr::sys_days(debut) + chr::days(decalage);
  chr::year_month_day ymd0(premier);
  // The bound of 52 drops weeks 53 to 55 even when the set contains them.
  for (Integer i = 1; i <= 52; ++i) {
    if (!semaines.Contient(i)) continue;
    chr::year_month_day ymd(premier + chr::days(7 * (i - 1)));
    // With week 1 on 31 January 2011, week 52 falls 357 days later on 23 January 2012: 1 * 12 + 1
    // - 1 + 1 = 13. As 357 days never reach beyond the same month of the next year, the rank stays
    // within 1 to 13.
    int rang = (int(ymd.year()) - int(ymd0.year())) * 12 + int(unsigned(ymd.month())) -
               int(unsigned(ymd0.month())) + 1;
    r[rang - 1] += valeur;
  }
  return r;
}

// Reads ranks 1 to 13 into positions 0 to 12, the layout Repartition answers, so the two can be
// compared directly.
std::vector<Integer> Entrees(const TFixedArrayOfValeurMensuelle& t) {
  std::vector<Integer> v;
  for (Integer r = 1; r <= 13; ++r) v.push_back(t.Valeur(Byte(r)));
  return v;
}

}  // namespace

TEST(ArrayOfValeurHebdomadaireTest, NewArrayHolds52Zeros) {
  TFixedArrayOfValeurHebdomadaire t;
  EXPECT_EQ(t.NombreTotalElements(), 52);
  // All 52 entries count as in use before anything is set.
  EXPECT_EQ(t.NombreElements(), 52);
  for (Integer s = 1; s <= 52; ++s) EXPECT_EQ(t.Valeur(Byte(s)), 0);
  EXPECT_EQ(t.Minimum(), 0);
}

TEST(ArrayOfValeurHebdomadaireTest, WeekOperationsOfTheExamples) {
  TFixedArrayOfValeurHebdomadaire t;
  t.AffecterSurDomaine(5, D::Intervalle(1, 3));
  // Weeks 2 and 3 hold 5 each and weeks 4 to 10 hold 0, hence 10.
  EXPECT_EQ(t.SommeSurDomaine(D::Intervalle(2, 10)), 10);
  D positives;
  t.SemainesPositives(D::Intervalle(1, 52), positives);
  // Zero is not positive, so the weeks never assigned are left out.
  EXPECT_EQ(positives, D::Intervalle(1, 3));
  t.SetValeur(1, 7);
  EXPECT_EQ(t.Valeur(129), 7) << "129 and $7F is week 1";
  t.SetValeur(40, -3);
  EXPECT_EQ(t.Minimum(), -3);

  TFixedArrayOfValeurHebdomadaire u;
  // Week 1 of t holds 7 but lies outside the set, so u keeps its 0 there.
  u.AjouterSurDomaine(t, D::Intervalle(2, 40));
  EXPECT_EQ(u.Valeur(1), 0);
  EXPECT_EQ(u.Valeur(2), 5);
  EXPECT_EQ(u.Valeur(40), -3);
  u.AjouterSurDomaine(t, D::Intervalle(2, 2));
  // The second addition comes on top of the first: 5 + 5.
  EXPECT_EQ(u.Valeur(2), 10);

  TFixedArrayOfValeurHebdomadaire c;
  c.Copier(t);
  for (Integer s = 1; s <= 52; ++s) EXPECT_EQ(c.Valeur(Byte(s)), t.Valeur(Byte(s))) << s;
}

TEST(ArrayOfValeurHebdomadaireTest, WeeksBeyond52AreNeverReadOrGrown) {
  D large = D::Intervalle(1, 55);
  TFixedArrayOfValeurHebdomadaire a;
  a.AffecterSurDomaine(1, large);
  TFixedArrayOfValeurHebdomadaire b;
  b.AjouterSurDomaine(a, large);
  b.SetValeur(53, 9);
  b.SetValeur(0, 9);
  // Week -1 is dropped like 0 and 53: no entry is written and the array keeps its size.
  b.SetValeur(-1, 9);
  EXPECT_EQ(b.NombreTotalElements(), 52);
  EXPECT_EQ(a.NombreTotalElements(), 52);
  // One for each real week; weeks 53 to 55 add nothing.
  EXPECT_EQ(b.SommeSurDomaine(large), 52);
  EXPECT_EQ(b.Valeur(53), 0);
  EXPECT_EQ(b.Valeur(0), 0);
  EXPECT_EQ(b.Valeur(128), 0) << "128 and $7F is week 0";
  D positives;
  b.SemainesPositives(large, positives);
  EXPECT_EQ(positives, D::Intervalle(1, 52));
}

TEST(ArrayOfValeurHebdomadaireTest, SavedAsAFixedIntegerArray) {
  TFixedArrayOfValeurHebdomadaire t;
  t.SetValeur(52, 12);
  // The reload starts from a blank array, so its size of 52 is checked again along with the value.
  auto lu = AllerRetour<TFixedArrayOfValeurHebdomadaire>(t);
  EXPECT_EQ(lu->NombreTotalElements(), 52);
  EXPECT_EQ(lu->Valeur(52), 12);
  EXPECT_EQ(TGestionnaireNomsDeClasse::Chercher("TFixedArrayOfValeurHebdomadaire"),
            TFixedArrayOfValeurHebdomadaire::StaticClass());
  EXPECT_TRUE(TFixedArrayOfValeurHebdomadaire::StaticClass()->InheritsFrom(TFixedArrayOfInteger::StaticClass()));
}

// ---------------------------------------------------------------------------
// Months

TEST(ArrayOfValeurMensuelleTest, MonthOperationsKeepToRanks1To13) {
  TFixedArrayOfValeurMensuelle a;
  EXPECT_EQ(a.NombreTotalElements(), 13);
  for (Integer r = 1; r <= 13; ++r) a.SetValeur(r, r);
  a.SetValeur(14, 99);
  a.SetValeur(0, 99);
  EXPECT_EQ(a.NombreTotalElements(), 13);
  // The top bit is masked off: 141 and $7F is 13.
  EXPECT_EQ(a.Valeur(13 + 128), 13);
  EXPECT_EQ(a.Valeur(14), 0);
  // Ranks 1, 2 and 13 give 1 + 2 + 13 = 16; ranks 14 and 15 do not exist and add nothing.
  EXPECT_EQ(a.SommeSurMois(Mois({1, 2, 13, 14, 15})), 16);
  TFixedArrayOfValeurMensuelle b;
  b.AjouterSurMois(a, Mois({2, 13, 14, 15}));
  b.AjouterSurMois(a, Mois({2}));
  // Rank 2 was added twice, 2 + 2 = 4, and rank 13 once; the attempts on 14 and 15 left no trace.
  EXPECT_EQ(Entrees(b), (std::vector<Integer>{0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 13}));
  EXPECT_EQ(b.NombreTotalElements(), 13);
  TFixedArrayOfValeurMensuelle c;
  c.Copier(a);
  EXPECT_EQ(Entrees(c), Entrees(a));
}

TEST(ArrayOfValeurMensuelleTest, RepartirSurMoisFromSeptember2007AgreesWithTheCalendar) {
  const chr::year_month_day debut = chr::year(2007) / 9 / 3;  // a Monday
  TDateTime s = Date(debut);
  TFixedArrayOfValeurMensuelle t;
  t.RepartirSurMois(1, D::Intervalle(1, 52), 0, s);
  std::vector<Integer> attendu = Repartition(1, D::Intervalle(1, 52), 0, debut);
  EXPECT_EQ(Entrees(t), attendu);
  // A calendar month holds four or five Mondays, which checks the reference itself and not just
  // its agreement with the array.
  for (Integer r = 0; r < 12; ++r) EXPECT_TRUE(attendu[r] == 4 || attendu[r] == 5) << "rank " << r + 1;
  // The last of the 52 Mondays is still in rank 12, so the thirteenth entry stays empty.
  EXPECT_EQ(attendu[12], 0);
  // Week 52 starts on 25 August 2008, in rank 12.
  EXPECT_EQ(chr::year_month_day(chr::sys_days(debut) + chr::days(7 * 51)), chr::year(2008) / 8 / 25);

  struct Cas {
    Integer valeur;
    D semaines;
    Integer decalage;
    chr::year_month_day debut;
  };
  D impaires;
  for (Integer i = 1; i <= 55; i += 2) impaires.Inclure(i);
  // The last case starts on 30 August 2023 with its offset of 2. Week 40 is then 273 days later,
  // on 29 May 2024, so the negative counts begin at rank 10.
  const Cas cas[] = {
      {3, D::Intervalle(1, 52), 6, debut},                  // Sundays
      {2, impaires, 4, debut},                              // Fridays of odd weeks, 53 and 55 ignored
      {1, D::Intervalle(1, 52), 0, chr::year(2011) / 1 / 31},  // week 52 falls in January again: rank 13
      {-1, D::Intervalle(40, 52), 2, chr::year(2023) / 8 / 28},
  };
  for (const Cas& c : cas) {
    TFixedArrayOfValeurMensuelle u;
    u.RepartirSurMois(c.valeur, c.semaines, c.decalage, Date(c.debut));
    EXPECT_EQ(Entrees(u), Repartition(c.valeur, c.semaines, c.decalage, c.debut)) << int(c.debut.year());
  }
}

TEST(ArrayOfValeurMensuelleTest, NegativeOffsetOrFlagLeavesEveryEntryAtZero) {
  TDateTime s = Date(chr::year(2007) / 9 / 3);
  TFixedArrayOfValeurMensuelleZV t;
  // A value already present shows that the refused call clears the entries instead of leaving them
  // as they were.
  t.SetValeur(3, 8);
  t.RepartirSurMois(1, D::Intervalle(1, 52), -1, s);
  EXPECT_EQ(Entrees(t), std::vector<Integer>(13, 0));
  t.RepartirSurJour(1, D::Intervalle(1, 52), false, 1, s);
  // Day 1 matches offset 0 and day 7, below, offset 6.
  EXPECT_EQ(Entrees(t), Repartition(1, D::Intervalle(1, 52), 0, chr::year(2007) / 9 / 3));
  t.RepartirSurJour(1, D::Intervalle(1, 52), false, 7, s);
  // The counts replace those of the previous call; had they been added up, they would exceed the
  // reference.
  EXPECT_EQ(Entrees(t), Repartition(1, D::Intervalle(1, 52), 6, chr::year(2007) / 9 / 3));
  t.RepartirSurJour(1, D::Intervalle(1, 52), true, 1, s);
  // With the flag set, the result is all zeros even though the previous call left counts in the
  // array.
  EXPECT_EQ(Entrees(t), std::vector<Integer>(13, 0));
}
