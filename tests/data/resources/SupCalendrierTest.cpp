// Calendars: default periods, stored layouts (fixtures from
// tools/generer_calendriers.py), creation, renaming and deletion.
#include "data/resources/SupCalendrier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "data/resources/SupRessource.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;

namespace {

// Runs the calendar table with a fresh resource table beside it, so that a test starts with the
// default calendar alone. Tests mostly work on the current record: creating or finding a calendar
// makes it the one that Calendriers() gives, and its number is then taken with XiNumeroCourant.
// Resources matter here because they refer to calendars, by number in memory and by address
// through the ReferencesRessource hooks.
class SupCalendrierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ReferencesRessource);
    // Emptied before the tables are created: the last test expects the Calendrier hook to be set,
    // so it must come from the setup that follows and not from an earlier test.
    ReferencesRessource = {};
    CreerTableRessources();
    CreerTableCalendriers();
    CreerCalendriersParDefaut();
  }
  void TearDown() override {
    // Freed in the reverse order of creation, calendars before the resources.
    LibererTableCalendriers();
    LibererTableRessources();
  }
  testsupport::HookGuard hooks_;
};

TEST_F(SupCalendrierTest, UnCalendrierSansModeleALesPeriodesParDefaut) {
  ASSERT_TRUE(CreerCalendrier("Trimestres", 0));
  const TFicheCalendrier& c = *Calendriers();
  // Period 0 is the whole year; periods 1 and 4 are its first and last quarters, 13 weeks each (1
  // to 13, 40 to 52).
  EXPECT_EQ(c.Periodes[0].Semaines, TypeDomaineHebdomadaire::Intervalle(1, 52));
  EXPECT_EQ(c.Periodes[1].Semaines, TypeDomaineHebdomadaire::Intervalle(1, 13));
  EXPECT_EQ(c.Periodes[4].Semaines, TypeDomaineHebdomadaire::Intervalle(40, 52));
  EXPECT_EQ(NombreCalendriers(), 2);
  EXPECT_FALSE(CreerCalendrier("trimestres", 0));  // names compare without case
  // A refused creation leaves no current calendar, so the number is 0 and not that of
  // "Trimestres".
  EXPECT_EQ(XiNumeroCourant(Calendriers()), 0u);
}

TEST_F(SupCalendrierTest, LesDeuxDispositionsSeLisentEtSEcriventEn131Octets) {
  const std::vector<Byte> ancien = FixtureBytes(__FILE__, "cal_avant_5099.bin");
  const std::vector<Byte> courant = FixtureBytes(__FILE__, "cal_courant.bin");
  ASSERT_EQ(Integer(ancien.size()), DispositionsCalendrier()[0].Taille);
  ASSERT_EQ(Integer(courant.size()), DispositionsCalendrier()[1].Taille);
  for (std::size_t rang : {std::size_t(0), std::size_t(1)}) {
    TFicheCalendrier f{};
    ASSERT_TRUE(LireCalendrierStocke(rang, (rang == 0 ? ancien : courant).data(), f, 131));
    EXPECT_EQ(LireChaineCourte(f.Nom, 30), "Alternance");
    EXPECT_EQ(LireChaineCourte(f.Periodes[2].Nom, 12), "S2");
    EXPECT_EQ(f.Periodes[1].Semaines, TypeDomaineHebdomadaire::Intervalle(1, 26));
    std::vector<Byte> ecrit(TailleStockeeCalendrier);
    EcrireCalendrierStocke(f, ecrit.data());
    // Both fixtures hold the same calendar, so the old layout read at rank 0 must also come out as
    // the current bytes.
    EXPECT_EQ(ecrit, courant);
  }
}

TEST_F(SupCalendrierTest, PeriodesEtRenommage) {
  ASSERT_TRUE(CreerCalendrier("Alternance", 0));
  TFicheCalendrier f = *Calendriers();
  EcrireChaineCourte(f.Periodes[1].Nom, 12, "Stage");
  f.Periodes[1].Semaines = TypeDomaineHebdomadaire::Intervalle(10, 12);
  // The address belongs to the table: a caller's copy with another one changes the periods but not
  // the address.
  f.Adresse = 999;
  ASSERT_TRUE(ModifierCalendrier(f));
  EXPECT_NE(Calendriers()->Adresse, 999);
  TypeDomaineHebdomadaire s;
  EXPECT_TRUE(PeriodeDeCalendrier(" alternance ", " STAGE", s));
  EXPECT_EQ(s, TypeDomaineHebdomadaire::Intervalle(10, 12));
  EXPECT_FALSE(PeriodeDeCalendrier("Alternance", "Vacances", s));
  // A failed search empties the weeks instead of leaving the 10 to 12 found just before.
  EXPECT_TRUE(s.EstVide());
  ASSERT_TRUE(ModifierLibelleCalendrier("Apprentis"));
  EXPECT_TRUE(AllerCalendrierParNom("APPRENTIS"));
  f.Periodes[3].Semaines = {};
  ModifierCalendrier(f);
  // Period 3 has lost its weeks: false skips it and gives 4, true counts it and gives 5.
  EXPECT_EQ(NombrePeriodesCalendrier(false), 4);
  EXPECT_EQ(NombrePeriodesCalendrier(true), 5);
}

TEST_F(SupCalendrierTest, SupprimerUnCalendrierUtiliseRendLeCalendrierParDefaut) {
  const Cardinal defaut = CalendrierParDefaut();
  ASSERT_NE(defaut, 0u);
  ASSERT_TRUE(CreerCalendrier("Alternance", 0));
  const Cardinal alternance = XiNumeroCourant(Calendriers());
  InitialiserRessource(GenreClasse, 0);
  EcrireChaineCourte(Ressources()->Nom, 30, "BTS1");
  Ressources()->DefinirCalendrier(Integer(alternance));
  Ressources()->Identifiant = 1;
  ASSERT_TRUE(UniteRessources.Ajouter());
  const Cardinal classe = XiNumeroCourant(Ressources());
  EXPECT_TRUE(CalendrierNumeroUtilise(alternance));
  EXPECT_FALSE(CalendrierNumeroUtilise(defaut));
  ASSERT_TRUE(SupprimerCalendrierNumero(alternance));
  // Read again by number, to check the stored resource and not the buffer filled above.
  XiLire(Ressources(), classe);
  EXPECT_EQ(Cardinal(Ressources()->Calendrier()), defaut);
  EXPECT_EQ(NombreCalendriers(), 1);
  EXPECT_FALSE(SupprimerCalendrierNumero(defaut));  // the default calendar stays
  EXPECT_EQ(NombreCalendriers(), 1);
}

TEST_F(SupCalendrierTest, LesRessourcesRetrouventLeurCalendrierParSonAdresse) {
  ASSERT_TRUE(CreerCalendrier("Alternance", 0));
  const Cardinal n = XiNumeroCourant(Calendriers());
  Calendriers()->Adresse = 4321;
  ASSERT_TRUE(UniteCalendriers.Modifier());
  ASSERT_TRUE(ReferencesRessource.Calendrier);
  EXPECT_EQ(ReferencesRessource.Calendrier(4321), n);
  // An address that no calendar has gives 0, the number for none.
  EXPECT_EQ(ReferencesRessource.Calendrier(1), 0u);
  EXPECT_EQ(ReferencesRessource.AdresseCalendrier(n), 4321);
}

}  // namespace
