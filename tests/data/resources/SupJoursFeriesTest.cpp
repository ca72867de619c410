// Public holidays: periods added, removed, merged and clipped; both stored
// layouts (fixtures from tools/generer_jours_feries.py).
#include "data/resources/SupJoursFeries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupParametres.h"
#include "netlib/BaseDeTest.h"
#include "platform/ByteOrder.h"
#include "platform/SysUtils.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace {

const TDateTime Mai1 = EncodeDate(2026, 5, 1);

using Periode = std::pair<double, double>;

// Returns the periods as pairs of first and last day, both inclusive. They are sorted, so the
// comparisons do not depend on the order of the records in the table. The callback returns false
// to go on to the next period.
std::vector<Periode> Periodes() {
  std::vector<Periode> r;
  PourChaqueJourFerieExport([&r](TDateTime d, TDateTime f) {
    r.emplace_back(d, f);
    return false;
  });
  std::sort(r.begin(), r.end());
  return r;
}

class SupJoursFeriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(SignalerModificationHook);
    hooks_.Keep(FabriqueNetBaseHook);
    CreerTableJoursFeries();
    // Counts the modification signals, so a test can tell a real change from a call that changed
    // nothing.
    SignalerModificationHook = [this] { ++marques; };
  }
  void TearDown() override {
    LibererTableJoursFeries();
    // Done after each test, though only the search test creates the parameters.
    LibererParametresBase();
  }
  Integer marques = 0;
  testsupport::HookGuard hooks_;
};

TEST_F(SupJoursFeriesTest, JoursAjoutesFusionnesPuisRetires) {
  EXPECT_TRUE(AjouterUnJourFerie(Mai1));
  EXPECT_TRUE(AjouterUnJourFerie(Mai1 + 2));
  EXPECT_EQ(Periodes(), (std::vector<Periode>{{Mai1, Mai1}, {Mai1 + 2, Mai1 + 2}}));
  // 1.5 counts as day 1, which fills the gap between day 0 and day 2: the two periods become one.
  EXPECT_TRUE(AjouterUnJourFerie(Mai1 + 1.5));  // the time of day does not count
  EXPECT_EQ(Periodes(), (std::vector<Periode>{{Mai1, Mai1 + 2}}));
  // Removing the middle day of the three splits the period in two again.
  EXPECT_TRUE(SupprimerUnJourFerie(Mai1 + 1));
  EXPECT_EQ(Periodes(), (std::vector<Periode>{{Mai1, Mai1}, {Mai1 + 2, Mai1 + 2}}));
  EXPECT_GT(marques, 0);
}

TEST_F(SupJoursFeriesTest, CasDAjout) {
  struct Cas {
    const char* nom;
    std::vector<double> avant;  // days added first, relative to 1 May
    double jour;
    bool ajoute;
    std::vector<Periode> apres;  // relative to 1 May
  };
  const Cas cas[] = {
      {"table vide", {}, 0, true, {{0, 0}}},
      {"avant une periode", {5}, 4, true, {{4, 5}}},
      {"loin avant", {5}, 2, true, {{2, 2}, {5, 5}}},
      {"apres la derniere", {5}, 6, true, {{5, 6}}},
      {"loin apres", {5}, 8, true, {{5, 5}, {8, 8}}},
      {"dedans", {5, 6, 7}, 6, false, {{5, 7}}},
      {"entre deux", {5, 7}, 6, true, {{5, 7}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Creating the table again empties it, so no period of the previous case remains.
    CreerTableJoursFeries();
    for (double j : c.avant) AjouterUnJourFerie(Mai1 + j);
    // The preparatory additions have signalled too; the count restarts so that only the addition
    // under test is measured.
    marques = 0;
    EXPECT_EQ(AjouterUnJourFerie(Mai1 + c.jour), c.ajoute);
    std::vector<Periode> attendu;
    for (auto [d, f] : c.apres) attendu.emplace_back(Mai1 + d, Mai1 + f);
    EXPECT_EQ(Periodes(), attendu);
    // A day already inside a period changes nothing, so it must not mark the base as modified
    // either.
    if (!c.ajoute) { EXPECT_EQ(marques, 0); }
  }
}

TEST_F(SupJoursFeriesTest, CasDeRetrait) {
  struct Cas {
    const char* nom;
    double jour;
    bool retire;
    std::vector<Periode> apres;  // from the period 1 to 5 May
  };
  const Cas cas[] = {
      {"milieu", 2, true, {{0, 1}, {3, 4}}},
      {"fin", 4, true, {{0, 3}}},
      {"debut", 0, true, {{1, 4}}},
      {"hors periode", 6, false, {{0, 4}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    CreerTableJoursFeries();
    // Both ends are included: offsets 0 to 4 are five days. Removing offset 2 leaves 0 to 1 and 3
    // to 4, while removing an end only shortens the period.
    AjouterJoursFeries(Mai1, Mai1 + 4);
    EXPECT_EQ(SupprimerUnJourFerie(Mai1 + c.jour), c.retire);
    std::vector<Periode> attendu;
    for (auto [d, f] : c.apres) attendu.emplace_back(Mai1 + d, Mai1 + f);
    EXPECT_EQ(Periodes(), attendu);
  }
  CreerTableJoursFeries();
  AjouterUnJourFerie(Mai1);
  EXPECT_TRUE(SupprimerUnJourFerie(Mai1));  // a single-day period goes
  EXPECT_TRUE(Periodes().empty());
}

TEST_F(SupJoursFeriesTest, LesPeriodesHorsDeLAnneeSontSupprimeesOuRognees) {
  // The limits are offsets 0 to 10. This first period ends before them and disappears, the second,
  // -2 to 20, is cut at both ends to 0 to 10, and the single day at 35 disappears.
  AjouterJoursFeries(Mai1 - 10, Mai1 - 8);
  AjouterJoursFeries(Mai1 - 2, Mai1 + 20);
  AjouterUnJourFerie(Mai1 + 5 + 30);
  EXPECT_TRUE(SupprimerJoursFeriesHorsDates(Mai1, Mai1 + 10));
  EXPECT_EQ(Periodes(), (std::vector<Periode>{{Mai1, Mai1 + 10}}));
  LibererTableJoursFeries();
  EXPECT_TRUE(SupprimerJoursFeriesHorsDates(Mai1, Mai1 + 10));  // no table: true
}

TEST_F(SupJoursFeriesTest, RecherchesDeJoursFeries) {
  const TDateTime lundi = EncodeDate(2026, 5, 4);
  // Weeks are numbered from the first date of the base, so it must be this Monday for offsets 7 to
  // 13 to be week 2 and offset 16 the Wednesday of week 3.
  NouveauxParametresBase(lundi);
  ASSERT_EQ(PremiereDateBase(), lundi);
  AjouterJoursFeries(lundi + 7, lundi + 13);  // week 2 entirely
  AjouterUnJourFerie(lundi + 14 + 2);        // Wednesday of week 3
  EXPECT_TRUE(EstJourFerie(lundi + 9));
  EXPECT_FALSE(EstJourFerie(lundi + 14));
  EXPECT_TRUE(SemaineEntierementFeriee(2));
  EXPECT_FALSE(SemaineEntierementFeriee(3));
  const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 52);
  EXPECT_EQ(SemainesEntierementFeriees(semaines), TypeDomaineHebdomadaire::Intervalle(2, 2));
  // This search counts Monday as 0, so Wednesday is 2; DomaineJoursFeries and
  // NombreJoursFeriesDuJour below take 3 for the same day.
  EXPECT_TRUE(JourFerieDansDomaine(2, TypeDomaineHebdomadaire::Intervalle(3, 3)));
  EXPECT_FALSE(JourFerieDansDomaine(1, TypeDomaineHebdomadaire::Intervalle(3, 3)));
  EXPECT_EQ(DomaineJoursFeries(3, semaines, lundi), TypeDomaineHebdomadaire::Intervalle(2, 3));
  // Bit n of the day set stands for day n, so 0x08 is Wednesday. Week 2 and week 3 each have a
  // holiday on that day, which gives 2.
  EXPECT_EQ(NombreJoursFeriesDuJour(3, semaines, 0x08, lundi), 2);
  EXPECT_EQ(NombreJoursFeriesDuJour(3, semaines, 0x04, lundi), 0);  // Wednesday not in the day set
  // Monday to Saturday work: six days of week 2 and the Wednesday of week 3.
  EXPECT_EQ(NombreJoursOuvresFeries(semaines, lundi, lundi + 364), 7);
  // Restricting the weeks to the third leaves only its Wednesday; an empty set of weeks gives 0.
  EXPECT_EQ(NombreJoursOuvresFeries(TypeDomaineHebdomadaire::Intervalle(3, 3), lundi, lundi + 364), 1);
  EXPECT_EQ(NombreJoursOuvresFeries(TypeDomaineHebdomadaire{}, lundi, lundi + 364), 0);
}

// --- stored layouts ------------------------------------------------------------------------

class TBaseJoursFeries : public TNetBase {
 public:
  TBaseJoursFeries()
      : TNetBase(CreerFormatterBinaire, [](TNetBase* b, TClasseFormatter c) -> TNetControleBase* {
          return new nettest::TControleTest(b, c);
        }) {}
  ~TBaseJoursFeries() override { OublierTables(); }
  void DeclarerTables(const TypeVersionBase&) override {
    // A table that already exists is kept; it is created here only when there is none to declare.
    if (!JoursFeries()) CreerTableJoursFeries();
    DeclarerTableJoursFeries();
  }
  TypeVersionBase Version() const override { return {"Test", 6, 0, 0, 0}; }
};

TEST_F(SupJoursFeriesTest, LesDeuxDispositionsSeChargentEtSeReecriventEn16Octets) {
  nettest::EnvironnementBase env;
  testsupport::TempDir dir;
  // The factory is set before the first request for base 0, because that request builds the object
  // and the cast relies on its type.
  FabriqueNetBaseHook = [] { return new TBaseJoursFeries(); };
  auto* base = static_cast<TBaseJoursFeries*>(NetBaseNumero(0));
  ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  const auto ici = std::filesystem::path(__FILE__).parent_path() / "data";
  struct Cas {
    const char* fichier;
    TypeVersionBase version;
    std::vector<Periode> periodes;
  };
  // Day numbers counted from 30 December 1899: 46143 is 1 May 2026 and 46217 is 14 July 2026.
  const double mai = 46143, juillet = 46217;
  const Cas cas[] = {
      {"jrf_avant_2014.JRF", {"", 2, 0, 13, 9}, {{mai, mai}, {mai + 7, mai + 7}, {juillet, juillet}}},
      {"jrf_courant.JRF", {"", 2, 0, 14, 0}, {{mai, mai + 2}, {juillet, juillet}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    CreerTableJoursFeries();
    base->ChangerVersion(c.version);
    // The fixture takes the name the base gives its table file. Overwriting is needed because the
    // previous case has left its rewritten file there.
    std::filesystem::copy_file(ici / c.fichier, dir.File("PLAN.JRF"),
                               std::filesystem::copy_options::overwrite_existing);
    TCustomNetTable* table = base->Table(NumerosTables[NT_JRF]);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Fichier()->Lire(nullptr, true), nullptr);
    EXPECT_EQ(Periodes(), c.periodes);
    // Back to a recent version before writing, so both cases are written in the same 16-byte
    // layout, whichever one was read.
    base->ChangerVersion({"Test", 6, 0, 0, 0});
    ASSERT_EQ(base->Ecrire(), nullptr);
    const std::vector<Byte> octets = testsupport::ReadFileBytes(dir.File("PLAN.JRF"));
    // One block of 16 bytes comes before the records, so three periods make 64 bytes. The loop
    // below starts at 1 to skip that block; each record holds the first day, then the last day 8
    // bytes further.
    ASSERT_EQ(octets.size(), 16 * (c.periodes.size() + 1));
    std::vector<Periode> relues;
    for (std::size_t i = 1; i <= c.periodes.size(); ++i) {
      relues.emplace_back(GetLEDouble(octets.data() + 16 * i), GetLEDouble(octets.data() + 16 * i + 8));
    }
    std::sort(relues.begin(), relues.end());
    EXPECT_EQ(relues, c.periodes);
  }
  // The table numbers are global, so the one given by this base is cleared for the tests that
  // follow.
  NumerosTables[NT_JRF] = 0;
}

}  // namespace
