// The timetable options (defaults and stored keys) and the availability
// state of a grid cell from the resources' records.
#include "print/modele/SourcesGrillesZV.h"

#include <gtest/gtest.h>

#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "print/modele/OptionsEmploi.h"
#include "support/HookGuard.h"

namespace sources_grilles_zv_test {

using Semaines = TypeDomaineHebdomadaire;

// Teachers in a week of 5 days of 10 places, no base file.
class SourcesGrillesZVTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(RessourceInaccessibleHook);
    hooks_.Keep(PlacesParJourHook);
    ReferencesRessource = {};
    PlacesParJourHook = [] { return 10; };
    RessourceInaccessibleHook = [](Cardinal) { return false; };
    NouveauxParametresBase();
    // Restarting the counter gives each test the same identifiers: the first resource created gets
    // 1, the second 2.
    CompteurIdentifiantsRessources = 0;
    CreerTableRessources();
    CreerTableIndisponibilites();
  }
  // Released in the reverse of SetUp's order: the parameters were created first and go last.
  void TearDown() override {
    LibererTableIndisponibilites();
    LibererTableRessources();
    LibererParametresBase();
  }
  // Adds a teacher and gives its record number, or 0 when the record could not be added. The
  // identifier and Adresse take the same counter value, so two teachers of one test never share
  // either.
  Cardinal Creer(const std::string& nom) {
    InitialiserRessource(GenreProfesseur, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    Ressources()->Adresse = Integer(CompteurIdentifiantsRessources);
    return UniteRessources.Ajouter() ? XiNumeroCourant(Ressources()) : 0;
  }
  testsupport::HookGuard hooks_;
};

}  // namespace sources_grilles_zv_test

using sources_grilles_zv_test::Semaines;
using sources_grilles_zv_test::SourcesGrillesZVTest;

TEST(OptionsImprimableEmploi, DefaultsAndStoredKeys) {
  TOptionsImprimableEmploi o;
  EXPECT_EQ(o.GrilleAImprimer, GrillePeriode);
  EXPECT_EQ(o.ContenuTitre, TitreNom | TitreDates | TitrePeriodes);
  EXPECT_EQ(o.ComplementTitre, ComplementCivilite);
  // Not a stored flag: only GrilleAImprimer changes between this check and the next one, and the
  // answer flips.
  EXPECT_FALSE(o.EstUneLigneParSemaine());
  o.GrilleAImprimer = GrilleLigneParSemaine;
  EXPECT_TRUE(o.EstUneLigneParSemaine());
  o.ContenuTitre = TitreCode | TitreSemaines;
  o.ComplementTitre = ComplementPrenom | ComplementCapacite;
  o.PeriodesCalendrierEnBasPage = o.CumulDebutAnneePourProf = o.GenererEmploisModifies = true;
  o.MoisAImprimer.set(3);
  TProprietes p;
  o.EcrireProprietes(p);
  // A fresh object, so the non-default values checked below can only have come through p.
  TOptionsImprimableEmploi l;
  l.LireProprietes(p);
  EXPECT_EQ(l.GrilleAImprimer, GrilleLigneParSemaine);
  EXPECT_EQ(l.ContenuTitre, TitreCode | TitreSemaines);
  EXPECT_EQ(l.ComplementTitre, ComplementPrenom | ComplementCapacite);
  EXPECT_TRUE(l.PeriodesCalendrierEnBasPage && l.CumulDebutAnneePourProf && l.GenererEmploisModifies);
  // These two were left unset in o, so reading the three flags that are set must not switch on
  // their neighbours.
  EXPECT_FALSE(l.RecapitulatifKMWAPourProf || l.CompositionRegroupements);
  EXPECT_TRUE(l.MoisAImprimer.none());  // not stored
  Byte octet = 0;
  // The key is read raw as well, which fixes its name and its one-byte size, not just the round
  // trip.
  EXPECT_TRUE(p.LireDonnees("ContenuTitre", &octet, 1));
  EXPECT_EQ(octet, TitreCode | TitreSemaines);
  // An absent key leaves the field as it is.
  TProprietes vide;
  // l holds non-default values here; a read that fell back to the defaults would bring
  // GrillePeriode back.
  l.LireProprietes(vide);
  EXPECT_EQ(l.GrilleAImprimer, GrilleLigneParSemaine);
}

// Three conditions must hold together: the option, the activation in the base's parameters (hence
// the fixture) and a grid other than one line per week. Each is missing in turn.
TEST_F(SourcesGrillesZVTest, ApprenticeshipSummaryOnlyForACentreAndWholeGrids) {
  TOptionsImprimableEmploi o;
  o.RecapitulatifKMWAPourProf = true;
  EXPECT_FALSE(o.AvecRecapitulatifKMWA());
  ASSERT_TRUE(ParametresBase()->ModifierActivationCFA(true));
  for (Byte g : {GrillePeriode, GrillePeriodesInchangees, GrilleSemaine, GrilleMois}) {
    o.GrilleAImprimer = g;
    EXPECT_TRUE(o.AvecRecapitulatifKMWA()) << int(g);
  }
  o.GrilleAImprimer = GrilleLigneParSemaine;
  EXPECT_FALSE(o.AvecRecapitulatifKMWA());
  // Back to a grid kind accepted above, so the last refusal comes from the option alone.
  o.GrilleAImprimer = GrillePeriode;
  o.RecapitulatifKMWAPourProf = false;
  EXPECT_FALSE(o.AvecRecapitulatifKMWA());
}

TEST_F(SourcesGrillesZVTest, AvailabilityOfACell) {
  const Cardinal a = Creer("Arnaud"), b = Creer("Blanc");
  // A: unavailable at places 0-1 in weeks 1-2 and at place 1 in weeks 1-4;
  // a wish over places 4-6 in weeks 1-4, then a partial one at place 5.
  AjouterIndisponibilite(a, 1, 0, 1, Semaines::Intervalle(1, 2));
  AjouterIndisponibilite(a, 1, 1, 1, Semaines::Intervalle(1, 4));
  AjouterIndisponibilite(a, 0, 4, 6, Semaines::Intervalle(1, 4));
  // Lies inside the previous wish, in week 3 only, and is added after it: the case at place 5 must
  // still report a complete wish.
  AjouterIndisponibilite(a, 0, 5, 5, Semaines::Intervalle(3, 3));
  // B: unavailable at place 0 in weeks 3-4, a partial wish at place 8.
  AjouterIndisponibilite(b, 1, 0, 0, Semaines::Intervalle(3, 4));
  AjouterIndisponibilite(b, 0, 8, 8, Semaines::Intervalle(2, 2));
  TOptionsImprimableGrille o;
  o.RenduGrille.Disponibilites = DispoIndisponibilites | DispoVoeux;
  struct Cas {
    std::vector<Cardinal> ressources;
    Integer place;
    Semaines domaine;
    // Mask of the kinds to show; 3 shows both. The same place 5 has a wish with 3 and none with
    // DispoIndisponibilites.
    Byte disponibilites;
    // The plain flag means at least one week of domaine is touched, the Complet one that all are.
    // At place 0, A's weeks 1-2 are partial over 1-4 but complete over 1-2. Resources are not
    // added up: A's weeks 1-2 and B's 3-4 together fill 1-4 and still give partial, while at place
    // 1 A alone covers 1-4 and makes the cell complete, though B is listed first and is free
    // there.
    bool indispo, indispoComplet, voeu, voeuComplet;
  } cas[] = {
      {{a}, 0, Semaines::Intervalle(1, 4), 3, true, false, false, false},   // some weeks
      {{a}, 0, Semaines::Intervalle(1, 2), 3, true, true, false, false},    // all of them
      {{a}, 1, Semaines::Intervalle(1, 4), 3, true, true, false, false},    // a second record covers them
      {{a}, 0, Semaines::Intervalle(5, 9), 3, false, false, false, false},  // other weeks
      {{a}, 5, Semaines::Intervalle(1, 4), 3, false, false, true, true},    // a full wish is never downgraded
      {{a}, 2, Semaines::Intervalle(1, 4), 3, false, false, false, false},
      {{a, b}, 0, Semaines::Intervalle(1, 4), 3, true, false, false, false},
      {{b, a}, 1, Semaines::Intervalle(1, 4), 3, true, true, false, false},
      {{b}, 8, Semaines::Intervalle(1, 4), 3, false, false, true, false},
      {{a}, 1, Semaines::Intervalle(1, 4), 0, false, false, false, false},  // nothing shown
      {{a}, 5, Semaines::Intervalle(1, 4), DispoIndisponibilites, false, false, false, false},
      {{}, 0, Semaines::Intervalle(1, 4), 3, false, false, false, false},
  };
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    const Cas& c = cas[i];
    o.RenduGrille.Disponibilites = c.disponibilites;
    // A new state for each case, so no flag carries over from the one before.
    TDisponibilitesImp cellule;
    TSourcesGrillesZV::CalculerDisponibilite(o, c.ressources, c.place, c.domaine, cellule);
    EXPECT_EQ(cellule.Present(TDisponibilitesImp::Indisponibilite), c.indispo) << i;
    EXPECT_EQ(cellule.Complet(TDisponibilitesImp::Indisponibilite), c.indispoComplet) << i;
    EXPECT_EQ(cellule.Present(TDisponibilitesImp::Voeu), c.voeu) << i;
    EXPECT_EQ(cellule.Complet(TDisponibilitesImp::Voeu), c.voeuComplet) << i;
  }
}

TEST(MatriceDisponibilitesZV, CellsAreAvailabilityStates) {
  TMatriceDisponibilitesZV m;
  m.Dimensionner(2, 3);
  // Indices start at 0, so (1, 2) is the last cell of a 2 by 3 matrix. The cast checks the cell's
  // runtime type and would also fail on a null cell.
  EXPECT_NE(dynamic_cast<TDisponibilitesImp*>(m.Cellule(1, 2)), nullptr);
  // A first index equal to the dimension is out of range and gives null.
  EXPECT_EQ(m.Cellule(2, 0), nullptr);
}
