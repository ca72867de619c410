/*
 * Checks the functions that turn a contribution mode, from 0 to 8, into a label key, an entry kind
 * and an initial value, along with the month range and the weekly to yearly conversion. Each test
 * passes plain values and needs no base or fixture. Stored durations are in hundredths of an hour,
 * while entered ones are in minutes.
 */
#include "viewmodel/curricula/ModesApport.h"

#include <gtest/gtest.h>

namespace modes_apport_test {

TEST(ModesApport, LabelKeysAndTheirColon) {
  struct Cas {
    Byte mode;
    bool cfa;
    bool annuel;
    const char* cle;
    bool deuxPoints;
  };
  // Only mode 0 is tried with different flags: cfa gives the total, otherwise annuel picks the
  // yearly or weekly label.
  const Cas cas[] = {
      {0, true, false, "EcrApporApportTotal", false},
      {0, false, true, "SupConstApport_annuel2", true},
      {0, false, false, "SupConstApport_hebdo.3", true},
      {1, true, true, "EcrApporApportHSem", true},
      {2, true, true, "EcrApporApportT1", true},
      {3, true, true, "EcrApporApportT3", true},
      {4, true, true, "EcrApporNBMoisTravail", false},
      {5, true, true, "EcrApporT1MaxParSemaine", true},
      {6, true, true, "EcrApporT1MaxParCycle", true},
      {7, true, true, "EcrApporApportMensuel", true},
      {8, true, true, "EcrApporApportDureeModule", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(int(c.mode));
    EXPECT_EQ(CleLibelleApport(c.mode, c.cfa, c.annuel), c.cle);
    EXPECT_EQ(LibelleApportAvecDeuxPoints(c.mode, c.cfa), c.deuxPoints);
    EXPECT_EQ(SaisieDuModeApport(c.mode), c.mode == 4 ? SaisieApport::NombreMois : SaisieApport::Duree);
  }
}

TEST(ModesApport, InitialValuesInMinutesOrMonths) {
  TDefautsApport d;
  d.ApportStatut = 72000;  // 720h
  d.QuotiteHebdoStatut = 3550;  // 35h30
  d.T1Statut = 25;  // 15 minutes
  d.T3Statut = 100;
  d.ApportBase = 50;
  d.MoisTravailBase = 10;
  // Hundredths of an hour become minutes by x 60 / 100: 72000 gives 43200 and 3550 gives 2130.
  // Mode 4 returns its 10 months unconverted.
  EXPECT_EQ(ValeurInitialeApport(0, true, d), 43200);
  EXPECT_EQ(ValeurInitialeApport(0, false, d), 30);
  EXPECT_EQ(ValeurInitialeApport(1, true, d), 2130);
  EXPECT_EQ(ValeurInitialeApport(2, true, d), 15);
  EXPECT_EQ(ValeurInitialeApport(3, true, d), 60);
  EXPECT_EQ(ValeurInitialeApport(4, true, d), 10);
  for (Byte mode : {5, 6, 7, 8}) EXPECT_EQ(ValeurInitialeApport(mode, true, d), 0) << int(mode);
}

TEST(ModesApport, MonthsOfWorkFromOneToTwelve) {
  for (Integer mois : {0, 13, -1}) EXPECT_FALSE(NombreMoisTravailAccepte(mois)) << mois;
  for (Integer mois : {1, 12}) EXPECT_TRUE(NombreMoisTravailAccepte(mois)) << mois;
}

TEST(ModesApport, WeeklyAmountOverTheStatusWeeks) {
  EXPECT_EQ(ApportAnnuelDepuisHebdomadaire(120, 36), 7200);  // 2h x 36 weeks = 72h
  // 3 x 20 minutes is one hour, so 100; rounding each week to 33 would give 99.
  EXPECT_EQ(ApportAnnuelDepuisHebdomadaire(20, 3), 100);     // rounded once, not per week
  EXPECT_EQ(ApportAnnuelDepuisHebdomadaire(0, 36), 0);
  // The result stops at the largest signed 32-bit value instead of overflowing.
  EXPECT_EQ(ApportAnnuelDepuisHebdomadaire(DureeApportMaximale, 52), 2147483647);
}

}  // namespace modes_apport_test
