/*
 * Checks the calendar's date logic without opening a window. TReglesCalendrier holds the limits
 * and the forbidden weekdays, and the same rules decide which months are offered, how a date is
 * clamped and whether a typed text is accepted. The step functions and the grid geometry are
 * tested on their own, with dates chosen around month ends, leap years and the limits.
 */
#include "ui/skin/Calendrier.h"

#include <gtest/gtest.h>

namespace {

TDateTime D(Word a, Word m, Word j) { return EncodeDate(a, m, j); }

}  // namespace

// Offered months are packed at the front of the array and the rest is filled with 0, so a month's
// index differs from its number once a limit cuts the year.
TEST(Calendrier, MonthsOfferedUnderTheLimits) {
  TReglesCalendrier r;
  r.DateMin = D(2008, 3, 15);
  r.DateMax = D(2008, 6, 10);
  std::array<Integer, 12> attendu{3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(r.MoisOfferts(2008), attendu);
  EXPECT_EQ(r.Borner(D(2008, 1, 1)), D(2008, 3, 15));
  EXPECT_EQ(r.Borner(D(2008, 12, 25)), D(2008, 6, 10));
  // The time of day is dropped even when the date is within the limits.
  EXPECT_EQ(r.Borner(D(2008, 4, 2) + 0.75), D(2008, 4, 2));
  r.DateMax = D(2009, 2, 1);
  std::array<Integer, 12> fin2008{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0};
  std::array<Integer, 12> debut2009{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(r.MoisOfferts(2008), fin2008);
  EXPECT_EQ(r.MoisOfferts(2009), debut2009);
  EXPECT_EQ(TReglesCalendrier{}.MoisOfferts(1900)[11], 12);
  EXPECT_EQ(IndexMoisOffert(fin2008, 5), 2);
  // A month that is not offered falls back to the nearest end: January precedes March, so index 0;
  // below, July follows February, so the last offered index, 1.
  EXPECT_EQ(IndexMoisOffert(fin2008, 1), 0);
  EXPECT_EQ(IndexMoisOffert(debut2009, 7), 1);
}

TEST(Calendrier, MonthAndYearSteps) {
  EXPECT_EQ(ChangerMoisCalendrier(D(2008, 1, 31), 1), D(2008, 2, 29));
  EXPECT_EQ(ChangerMoisCalendrier(D(2009, 1, 31), 1), D(2009, 2, 28));
  EXPECT_EQ(ChangerMoisCalendrier(D(2008, 12, 5), 1), D(2008, 1, 5));  // the year stays
  EXPECT_EQ(ChangerMoisCalendrier(D(2008, 1, 5), -1), D(2008, 12, 5));
  TDateTime r = 0;
  ASSERT_TRUE(ChangerAnneeCalendrier(D(2008, 2, 29), 1, r));
  EXPECT_EQ(r, D(2009, 2, 28));
  TDateTime garde = 123;
  // The lowest year reached is 1761: stepping back from 1762 works, from 1761 it is refused. A
  // refused step leaves the output untouched, hence the 123.
  EXPECT_FALSE(ChangerAnneeCalendrier(D(1761, 6, 1), -1, garde));
  EXPECT_FALSE(ChangerAnneeCalendrier(D(9999, 6, 1), 1, garde));
  EXPECT_EQ(garde, 123);
  EXPECT_TRUE(ChangerAnneeCalendrier(D(1762, 6, 1), -1, r));
}

TEST(Calendrier, ForbiddenDays) {
  TReglesCalendrier r;
  r.JoursInterdits = {Sat, Sun};
  EXPECT_TRUE(r.JourInterdit(D(2008, 3, 1)));   // a Saturday
  EXPECT_TRUE(r.JourInterdit(D(2008, 3, 2)));   // a Sunday
  EXPECT_FALSE(r.JourInterdit(D(2008, 3, 3)));  // a Monday
  EXPECT_EQ(JourSkin(D(2008, 3, 2)), Sun);
  EXPECT_EQ(JourSkin(D(2008, 3, 3)), Mon);
  r.JoursInterdits = {};
  r.DateMin = D(2008, 3, 15);
  EXPECT_TRUE(r.JourInterdit(D(2008, 3, 14)));
  // Noon on the first allowed day still counts as that day.
  EXPECT_FALSE(r.JourInterdit(D(2008, 3, 15) + 0.5));
}

TEST(Calendrier, TheFirstCellOfTheGrid) {
  // September 2008 starts on a Monday, the first day of the week.
  EXPECT_EQ(PremierJourGrille(D(2008, 9, 1), Mon), 1);
  // July 2008 starts on a Tuesday: a blank first cell.
  EXPECT_EQ(PremierJourGrille(D(2008, 7, 1), Mon), 0);
  // June 2008 starts on a Sunday: the last cell of the first row.
  EXPECT_EQ(PremierJourGrille(D(2008, 6, 1), Mon), -5);
  // The result is the day number the first cell would hold, 1 minus the blanks before the 1st.
  // With Monday first, a Sunday start gives 1 - 6 = -5; with Sunday first there is no blank.
  EXPECT_EQ(PremierJourGrille(D(2008, 6, 1), Sun), 1);
  TGrilleCalendrier g({0, 0, 200, 150}, 29, 14, D(2008, 7, 14), Mon);
  EXPECT_EQ(g.LargeurColonne, 28);
  EXPECT_EQ(g.YJours, 37);
  EXPECT_EQ(g.YLigne, 52);
  EXPECT_EQ(g.HauteurLigne, 15);
  EXPECT_EQ(g.JourCellule(1, 0), 0);
  EXPECT_EQ(g.JourCellule(1, 1), 1);
  // Rows count from 1 and columns from 0: 0 + 4 x 7 + 3 = 31. The next cell would be 32, past the
  // end of July, and answers 0 like the blank first cell.
  EXPECT_EQ(g.JourCellule(5, 3), 31);
  EXPECT_EQ(g.JourCellule(5, 4), 0);
  TRect c = g.CelluleJour(14);
  EXPECT_EQ(g.JourEnPosition(c.Left + 3, c.Top + 3), 14);
  EXPECT_EQ(g.JourEnPosition(g.Cellule(1, 0).Left + 3, g.Cellule(1, 0).Top + 3), 0);
  EXPECT_EQ(g.JourEnPosition(250, 100), 0);
}

TEST(Calendrier, TheTwoRings) {
  TRegionData ferme = RegionAnneau(true, 0, 0), ouvert = RegionAnneau(false, 10, 20);
  EXPECT_EQ(ferme.Bounds(), TRect(0, 1, 30, 14));
  EXPECT_TRUE(ferme.Contains(12, 1));          // the closing stroke
  // The same point as for the closed ring, shifted by the open ring's origin (10, 20).
  EXPECT_FALSE(ouvert.Contains(10 + 12, 21 + 1));
  EXPECT_TRUE(ouvert.Contains(10 + 0, 20));   // the overshooting stroke
  EXPECT_EQ(ouvert.CheckInvariants(), std::string());
}

TEST(Calendrier, TypedDateTexts) {
  TFormatSettings fr = TFormatSettings::French();
  TReglesCalendrier libre;
  TReglesCalendrier sansDimanche;
  sansDimanche.JoursInterdits = {Sun};
  struct Cas {
    const char* texte;
    const TReglesCalendrier* regles;
    bool accepte;
  } cas[] = {
      {"__/__/____", &libre, true},      {"3_/__/____", &libre, true},  {"15/03/2008", &libre, true},
      {"31/02/2008", &libre, false},     {"32/01/2008", &libre, false}, {"12/13/2008", &libre, false},
      {"29/02/2008", &libre, true},      {"29/02/2009", &libre, false}, {"02/03/2008", &sansDimanche, false},
      {"03/03/2008", &sansDimanche, true}, {"00/03/2008", &libre, false}, {"15/03/0000", &libre, false},
  };
  // A mask still holding blanks is accepted, so typing can go on; only a complete date is held to
  // the calendar and the rules. 2 March 2008 is a Sunday, the 3rd a Monday.
  for (const Cas& c : cas) EXPECT_EQ(TexteDateAcceptable(c.texte, *c.regles, fr), c.accepte) << c.texte;
  TFormatSettings us = fr;
  us.ShortDateFormat = "mm/dd/yyyy";
  EXPECT_TRUE(TexteDateAcceptable("12/31/2008", libre, us));
  EXPECT_FALSE(TexteDateAcceptable("31/12/2008", libre, us));
}
