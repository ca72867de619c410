// The availability grid's data: the cells of the selected resources loaded
// from their records and combined, and a stroke written to the records.
#include "viewmodel/lists/DonneesGrilleDisponibilites.h"

#include <gtest/gtest.h>

#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "support/HookGuard.h"

namespace {

using SemainesDispo = TypeDomaineHebdomadaire;

// Two teachers in a week of 5 days of 10 places, no base file: A
// unavailable at places 0 and 1 every week and wishing place 5 in weeks 1
// and 2; B unavailable at place 0 in weeks 1 and 2.
class DonneesGrilleDisponibilitesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(RessourceInaccessibleHook);
    hooks_.Keep(PlacesParJourHook);
    hooks_.Keep(CompterCoursHook);
    ReferencesRessource = {};
    // Five days of 10 places make the 50 cells given to DimensionnerGrillesDisponibilite below;
    // the two must agree, since a cell's index is day * 10 + place.
    PlacesParJourHook = [] { return 10; };
    RessourceInaccessibleHook = [](Cardinal) { return false; };
    // The grid size is shared by the whole program, so it is saved before the change and put back
    // by TearDown.
    places_ = PlacesSemaineGrilles;
    DimensionnerGrillesDisponibilite(50);
    NouveauxParametresBase();
    CompteurIdentifiantsRessources = 0;
    CreerTableRessources();
    CreerTableIndisponibilites();
    a = Creer("Arnaud", 1);
    b = Creer("Blanc", 2);
    // After the resource come 1 for an unavailability or 0 for a wish, then the first and last
    // place, both included, and the weeks.
    AjouterIndisponibilite(a, 1, 0, 1, SemainesDispo::Intervalle(1, 52));
    AjouterIndisponibilite(a, 0, 5, 5, SemainesDispo::Intervalle(1, 2));
    AjouterIndisponibilite(b, 1, 0, 0, SemainesDispo::Intervalle(1, 2));
  }
  void TearDown() override {
    LibererDisponibiliteCalculee();
    LibererTableIndisponibilites();
    LibererTableRessources();
    LibererParametresBase();
    DimensionnerGrillesDisponibilite(places_);
  }
  // Returns the new record's number, or 0 when the record could not be added.
  Cardinal Creer(const std::string& nom, Integer adresse) {
    InitialiserRessource(GenreProfesseur, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    Ressources()->Adresse = adresse;
    return UniteRessources.Ajouter() ? XiNumeroCourant(Ressources()) : 0;
  }
  // Removes the value bits of a cell so that the tests compare its flags alone.
  static Cardinal Drapeaux(Cardinal c) { return c & ~MasqueValeurCellule; }

  testsupport::HookGuard hooks_;
  Cardinal a = 0, b = 0;
  Integer places_ = 0;
};

// The all-weeks flag is judged against the weeks asked for, here 1 to 4. Weeks 1 to 52 cover all
// four, so places 0 and 1 carry it; the wish at place 5 covers only two and keeps its plain flag.
TEST_F(DonneesGrilleDisponibilitesTest, OneResourceOverTheWorkingWeeks) {
  auto d = CreerDisponibilite(SemainesDispo::Intervalle(1, 4));
  ChargerDisponibilitesRessources({a}, GenreGrilleSemaine, SemainesDispo::Intervalle(1, 4), *d);
  const TGrilleDisponibilite& g = d->Grilles[1];
  ASSERT_EQ(g.size(), 50u);
  EXPECT_EQ(Drapeaux(g[0]), BitIndisponible | BitIndispoToutesSemaines);
  EXPECT_EQ(Drapeaux(g[1]), BitIndisponible | BitIndispoToutesSemaines);
  EXPECT_EQ(Drapeaux(g[5]), BitSouhait);  // two weeks of four: hatched
  EXPECT_EQ(Drapeaux(g[2]), 0u);
}

// One unavailable resource is enough to mark a cell, but the all-weeks flag needs all of them. At
// place 0 B covers two weeks of four, and at place 1 B has nothing, so both cells lose the flag
// that A alone would give them.
TEST_F(DonneesGrilleDisponibilitesTest, SeveralResourcesKeepAnAllWeeksFlagOnlyWhereEveryOneHasIt) {
  auto d = CreerDisponibilite(SemainesDispo::Intervalle(1, 4));
  ChargerDisponibilitesRessources({a, b}, GenreGrilleSemaine, SemainesDispo::Intervalle(1, 4), *d);
  const TGrilleDisponibilite& g = d->Grilles[1];
  EXPECT_EQ(Drapeaux(g[0]), BitIndisponible);
  EXPECT_EQ(Drapeaux(g[1]), BitIndisponible);
  EXPECT_EQ(CouleursCelluleDisponibilite(g[1]).Hachure1, CouleursCelluleDisponibilite(BitIndisponible).Hachure1);
}

// Here the grid's index is the week, and each week is compared with itself. B's weeks 1 and 2 are
// thus both complete, although they are only half of the four weeks asked for; week 3 stays empty.
TEST_F(DonneesGrilleDisponibilitesTest, ThePlanningLoadsEachWeekAlone) {
  auto d = CreerDisponibilite(SemainesDispo::Intervalle(1, 4));
  ChargerDisponibilitesRessources({b}, GenreGrillePlanning, SemainesDispo::Intervalle(1, 4), *d);
  EXPECT_EQ(Drapeaux(d->Grilles[1][0]), BitIndisponible | BitIndispoToutesSemaines);  // solid in week 1
  EXPECT_EQ(Drapeaux(d->Grilles[2][0]), BitIndisponible | BitIndispoToutesSemaines);
  EXPECT_EQ(Drapeaux(d->Grilles[3][0]), 0u);
}

TEST_F(DonneesGrilleDisponibilitesTest, AStrokeIsWrittenToTheRecords) {
  // Day 1 counts from 0, so places 2 to 4 of that day are cells 12 to 14 and cell 15 is the first
  // one left alone. The three places count as one write.
  const TComptesDisponibilites c =
      MarquerJourDisponibilites({b}, SemainesDispo::Intervalle(1, 4), 1, 2, 4, PinceauIndispo, true);
  EXPECT_EQ(c.Ecrites, 1);
  EXPECT_EQ(c.Protegees, 0);
  auto d = CreerDisponibilite(SemainesDispo::Intervalle(1, 4));
  ChargerDisponibilitesRessources({b}, GenreGrilleSemaine, SemainesDispo::Intervalle(1, 4), *d);
  for (Integer p : {12, 13, 14}) EXPECT_EQ(Drapeaux(d->Grilles[1][std::size_t(p)]), BitIndisponible | BitIndispoToutesSemaines) << p;
  EXPECT_EQ(Drapeaux(d->Grilles[1][15]), 0u);
  // Cleared again; a protected resource is counted and left.
  RessourceInaccessibleHook = [this](Cardinal r) { return r == a; };
  const TComptesDisponibilites e = MarquerRectangleDisponibilites({a, b}, SemainesDispo::Intervalle(1, 4), 1, 2, 1, 4,
                                                                  PinceauIndispo, false);
  EXPECT_EQ(e.Ecrites, 1);
  EXPECT_EQ(e.Protegees, 1);
  // Loading again into the same object replaces its cells: cell 13, marked by the previous load,
  // comes back without flags.
  ChargerDisponibilitesRessources({b}, GenreGrilleSemaine, SemainesDispo::Intervalle(1, 4), *d);
  EXPECT_EQ(Drapeaux(d->Grilles[1][13]), 0u);
}

}  // namespace
