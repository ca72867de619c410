/*
 * Checks how TMethodesCalendrier turns dates into weeks and months, and back, for a year that
 * starts on a given date. Weeks and month ranks count from 1 at that start, which is passed to the
 * calls that depend on it, so the tests share only constants and can run in any order. One test
 * goes through a reference table of 52 weeks starting at kDebut. The others take the edges: ISO
 * weeks around New Year, dates before the start, a start in mid-month, and weeks shared by two
 * months.
 */
#include "framework/Calendrier.h"

#include <gtest/gtest.h>

#include "platform/SysUtils.h"

namespace {

const TDateTime kDebut = EncodeDate(2007, 9, 3);  // a Monday

// The included rows fill these fields by position. All are Integer, so a swapped pair would still
// compile and only show up as failing comparisons.
struct SemaineDeReference {
  Integer semaine, annee, mois, jour, isoLundi, isoDimanche, moisDeLaSemaine, rang, premiere, derniere;
};
constexpr SemaineDeReference kReference[] = {
#include "framework/data/semaines_2007.inc"
};

}  // namespace

TEST(Calendrier, MonthsOfWeeksFromTheExamples) {
  struct Case {
    Integer semaine, mois, rang, premiere, derniere;
  } cases[] = {
      {5, 10, 2, 5, 8},     // 31 October is a Wednesday: week 9 is November's
      {18, 1, 5, 18, 22},   // 31 December to 6 January
      {52, 8, 12, 49, 52},
  };
  // Week 5 starts 28 days after 3 September, on 1 October: calendar month 10, second month from
  // the start, covering weeks 5 to 8.
  for (const Case& c : cases) {
    Integer mois, rang, premiere, derniere;
    TMethodesCalendrier::MoisDeLaSemaine(c.semaine, kDebut, mois, rang, premiere, derniere);
    EXPECT_EQ(mois, c.mois) << c.semaine;
    EXPECT_EQ(rang, c.rang) << c.semaine;
    EXPECT_EQ(premiere, c.premiere) << c.semaine;
    EXPECT_EQ(derniere, c.derniere) << c.semaine;
  }
}

TEST(Calendrier, AgreesWithPythonDatetimeForEveryWeekOfTheYear) {
  // Stops at once if the table is incomplete; the loop alone would pass on a shorter one.
  ASSERT_EQ(std::size(kReference), 52u);
  for (const SemaineDeReference& r : kReference) {
    SCOPED_TRACE(r.semaine);
    TDateTime lundi = EncodeDate(static_cast<Word>(r.annee), static_cast<Word>(r.mois), static_cast<Word>(r.jour));
    // Ties the table to kDebut: week 18 is 3 September + 7 * 17 days, that is 31 December.
    EXPECT_EQ(lundi, kDebut + 7 * (r.semaine - 1));
    EXPECT_EQ(TMethodesCalendrier::SemaineDeLaDate(false, lundi, kDebut), r.semaine);
    // The fraction of a TDateTime is the time of day, so this is Sunday at 18:00, still inside the
    // week.
    EXPECT_EQ(TMethodesCalendrier::SemaineDeLaDate(false, lundi + 6.75, kDebut), r.semaine);
    EXPECT_EQ(TMethodesCalendrier::SemaineDeLaDate(true, lundi, kDebut), r.isoLundi);
    EXPECT_EQ(TMethodesCalendrier::SemaineDeLaDate(true, lundi + 6, kDebut), r.isoDimanche);
    EXPECT_EQ(TMethodesCalendrier::LibelleSemaine(r.semaine, true, kDebut), std::to_string(r.isoLundi));
    EXPECT_EQ(TMethodesCalendrier::LibelleSemaine(r.semaine, false, kDebut), std::to_string(r.semaine));
    Integer mois, rang, premiere, derniere;
    TMethodesCalendrier::MoisDeLaSemaine(r.semaine, kDebut, mois, rang, premiere, derniere);
    EXPECT_EQ(mois, r.moisDeLaSemaine);
    EXPECT_EQ(rang, r.rang);
    EXPECT_EQ(premiere, r.premiere);
    EXPECT_EQ(derniere, r.derniere);
  }
}

TEST(Calendrier, IsoWeeksAtYearEnds) {
  struct Case {
    Word a, m, j;
    Integer iso;
  } cases[] = {{2008, 12, 29, 1}, {2010, 1, 3, 53}, {2009, 12, 31, 53}, {2021, 1, 1, 53}, {2024, 12, 30, 1},
               {2026, 1, 1, 1},    {2027, 1, 3, 53}};
  // An ISO week belongs to the year of its Thursday. 29 December 2008 is a Monday whose Thursday
  // is 1 January 2009, hence week 1; 3 January 2010 is a Sunday still in week 53 of 2009.
  for (const Case& c : cases) EXPECT_EQ(TMethodesCalendrier::SemaineIso(EncodeDate(c.a, c.m, c.j)), c.iso) << c.a;
}

TEST(Calendrier, PlainWeekOfADateBeforeTheStart) {
  // The division by 7 must round down: one to seven days before the start is week 0, eight days is
  // week -1. Rounding towards zero would put the day before the start in week 1.
  EXPECT_EQ(TMethodesCalendrier::SemaineDeLaDate(false, kDebut - 1, kDebut), 0);
  EXPECT_EQ(TMethodesCalendrier::SemaineDeLaDate(false, kDebut - 7, kDebut), 0);
  EXPECT_EQ(TMethodesCalendrier::SemaineDeLaDate(false, kDebut - 8, kDebut), -1);
}

TEST(Calendrier, SemainesDuMoisFromAMidMonthStart) {
  TDateTime debut = EncodeDate(2010, 9, 15);  // a Wednesday
  Integer premiere, derniere;
  TMethodesCalendrier::SemainesDuMois(1, false, debut, premiere, derniere);
  EXPECT_EQ(premiere, 1);  // raised from -1
  // 30 September is 15 days after the start, in the third week.
  EXPECT_EQ(derniere, 3);
  TMethodesCalendrier::SemainesDuMois(13, true, debut, premiere, derniere);
  // Month 13 is September 2011, whose last day is 380 days after the start, in week 55. The flag
  // limits the answer to 52.
  EXPECT_EQ(derniere, 52);
  TMethodesCalendrier::SemainesDuMois(13, false, debut, premiere, derniere);
  EXPECT_EQ(derniere, 55);
}

TEST(Calendrier, FourDayRuleAtMonthEdges) {
  // Base starting Monday 2 September 2013: 1 November 2013 is a Friday, so
  // its week (28 October - 3 November) is October's and November starts a
  // week later; 31 December 2013 is a Tuesday, so its week is January's.
  TDateTime debut = EncodeDate(2013, 9, 2);
  Integer mois, rang, premiere, derniere;
  TMethodesCalendrier::MoisDeLaSemaine(9, debut, mois, rang, premiere, derniere);  // 28 Oct - 3 Nov
  EXPECT_EQ(mois, 10);
  EXPECT_EQ(derniere, 9);
  TMethodesCalendrier::MoisDeLaSemaine(10, debut, mois, rang, premiere, derniere);
  EXPECT_EQ(mois, 11);
  EXPECT_EQ(rang, 3);
  EXPECT_EQ(premiere, 10);
  TMethodesCalendrier::MoisDeLaSemaine(18, debut, mois, rang, premiere, derniere);  // 30 Dec - 5 Jan
  EXPECT_EQ(mois, 1);
  EXPECT_EQ(rang, 5);
  EXPECT_EQ(premiere, 18);
  // Week 17 runs from 23 to 29 December, so it is the last of December, next to January's week 18.
  TMethodesCalendrier::MoisDeLaSemaine(17, debut, mois, rang, premiere, derniere);
  EXPECT_EQ(mois, 12);
  EXPECT_EQ(derniere, 17);
}

TEST(Calendrier, MonthsAndDays) {
  EXPECT_EQ(TMethodesCalendrier::NombreJoursDuMois(2008, 2), 29);
  // Century years are leap years only when divisible by 400: 2000 is, 1900 is not.
  EXPECT_EQ(TMethodesCalendrier::NombreJoursDuMois(1900, 2), 28);
  EXPECT_EQ(TMethodesCalendrier::NombreJoursDuMois(2000, 2), 29);
  EXPECT_EQ(TMethodesCalendrier::NumeroDuMois(1, kDebut), 9);
  EXPECT_EQ(TMethodesCalendrier::NumeroDuMois(4, kDebut), 12);
  // The rank wraps at the end of the calendar year: 9 + 4 passes 12 and gives January.
  EXPECT_EQ(TMethodesCalendrier::NumeroDuMois(5, kDebut), 1);
  EXPECT_EQ(TMethodesCalendrier::NumeroDuMois(13, kDebut), 9);
  EXPECT_EQ(TMethodesCalendrier::DebutDeMois(3, false, kDebut), EncodeDate(2007, 11, 1));
  // 1 November 2007 is a Thursday; with the flag the month starts on the Monday of that week, even
  // though that day is in October.
  EXPECT_EQ(TMethodesCalendrier::DebutDeMois(3, true, kDebut), EncodeDate(2007, 10, 29));
  EXPECT_EQ(TMethodesCalendrier::DebutDeMois(5, true, kDebut), EncodeDate(2007, 12, 31));
  EXPECT_EQ(TMethodesCalendrier::DebutDeMois(2, true, kDebut), EncodeDate(2007, 10, 1));  // already a Monday
}

TEST(Calendrier, LundiLePlusProche) {
  // 3 September 2007 is a Monday; the days around it move to the nearest Monday.
  const Integer attendu[] = {0, 0, 0, 0, 7, 7, 7};  // Monday..Sunday, days from kDebut
  // The turn lies between Thursday (k = 3, back to kDebut) and Friday (k = 4, on to kDebut + 7).
  // The added half day checks that the time is dropped from the result.
  for (Integer k = 0; k < 7; ++k)
    EXPECT_EQ(TMethodesCalendrier::LundiLePlusProche(kDebut + k + 0.5), kDebut + attendu[k]) << k;
}

TEST(Calendrier, FrenchMonthNamesWhateverTheLocale) {
  EXPECT_EQ(TMethodesCalendrier::NomDuMois(2, true, false), "février");
  EXPECT_EQ(TMethodesCalendrier::NomDuMois(2, false, false), "févr.");
  EXPECT_EQ(TMethodesCalendrier::NomDuMois(8, true, true), "Août");  // "a" becomes "A"
  EXPECT_EQ(TMethodesCalendrier::NomDuMois(12, true, true), "Décembre");
  // Here 1 means one week after kDebut: 3 + 7 gives 10 September, written day first.
  EXPECT_EQ(TMethodesCalendrier::DateDeLaSemaineEnTexte(1, kDebut), "10/09/2007");
}
