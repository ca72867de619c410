#include "placement/SupContraintesSites.h"

#include <gtest/gtest.h>

#include "data/courses/CoursDeTest.h"
#include "data/resources/Sites.h"
#include "data/resources/SupSite.h"
#include "placement/SupContrain.h"

namespace {

// Sites A and B, a teacher, rooms on A and on B; 20 places a day (2 an
// hour), Monday to Friday.
class ContraintesSites : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    ASSERT_TRUE(ParametresBase()->ModifierJoursOuvres(0b0111110));
    ServicesSites.NombrePlacesParHeure = [] { return 2; };
    TSites* s = SitesInstance();
    ASSERT_TRUE(s->CreerSite("A", 0x0000FF));
    a = XiNumeroCourant(TableSites());
    ASSERT_TRUE(s->CreerSite("B", 0x00FF00));
    b = XiNumeroCourant(TableSites());
    ASSERT_TRUE(s->SetModeSites(1));
    prof = Ressource(GenreProfesseur, "P1");
    salleA = Salle("SA", a);
    salleB = Salle("SB", b);
  }
  void TearDown() override {
    LibererSitesInstance();
    BaseDeCours::TearDown();
  }
  Cardinal Salle(const std::string& nom, Cardinal site) {
    const Cardinal r = Ressource(GenreSalle, nom);
    EXPECT_TRUE(XiLire(Ressources(), r));
    Ressources()->SlotC = Integer(site);
    EXPECT_TRUE(XiModifier(Ressources()));
    return r;
  }
  void Trajet(Cardinal de, Cardinal vers, Integer valeur) {
    ASSERT_TRUE(ModifierValeurTrajetNumero(TrajetEntre(de, vers), valeur));
  }
  Cardinal CoursDe(std::initializer_list<Cardinal> ressources, Cardinal duree, Integer place = -1,
                   const TypeDomaineHebdomadaire& semaines = Semaines(1, 10)) {
    const Cardinal c = Cours(semaines, duree);
    for (Cardinal r : ressources) EXPECT_TRUE(AjouterRessourceAuCours(c, r, semaines));
    EXPECT_TRUE(LireCours(c));
    if (place >= 0) {
      TableCours()->Place = Cardinal(place);
      TableCours()->Etat = EC_Place;
    }
    EXPECT_TRUE(ModifierCoursCourant());
    return c;
  }
  void Evaluer(Cardinal cours) {
    table = std::make_unique<TValPlaces>(100, 2);
    diag = std::make_unique<TDiagnostics>(100);
    ASSERT_TRUE(LireCours(cours));
    EvaluerContraintesCours(*table, diag.get(), Semaines(1, 10), false, {}, 0, false, false);
  }
  std::vector<Integer> Refusees(Integer semaine, Byte cause, Cardinal ressource = 0) const {
    std::vector<Integer> r;
    for (Integer p = 0; p < 100; ++p) {
      const TEntreeDiagnostic& e = ressource ? diag->Ressources().Entree(p) : diag->Toutes().Entree(p);
      if (table->Entree(p).Refusees.Contient(semaine) && e.Causes[cause].Contient(semaine)) r.push_back(p);
    }
    return r;
  }
  Cardinal a = 0, b = 0, prof = 0, salleA = 0, salleB = 0;
  std::unique_ptr<TValPlaces> table;
  std::unique_ptr<TDiagnostics> diag;
};

TEST_F(ContraintesSites, TravelTimeBeforeAndAfterAnotherCourse) {
  CoursDe({prof, salleA}, 2, 24);  // Tuesday slots 4 and 5 on A
  const Cardinal c = CoursDe({prof, salleB}, 2);
  Evaluer(c);
  EXPECT_TRUE(Refusees(3, CD_TrajetSites).empty());  // no travel entry: nothing
  Trajet(a, b, 60);  // two places from A to B
  Evaluer(c);
  EXPECT_EQ(Refusees(3, CD_TrajetSites), (std::vector<Integer>{26, 27}));
  Trajet(b, a, 60);
  Evaluer(c);
  EXPECT_EQ(Refusees(3, CD_TrajetSites), (std::vector<Integer>{21, 22, 26, 27}));
  EXPECT_TRUE(Refusees(3, CD_ChangementSiteHorsPause).empty());  // changes at any moment
  EXPECT_TRUE(Refusees(11, CD_TrajetSites).empty());
}

TEST_F(ContraintesSites, NoSitesNoRefusal) {
  CoursDe({prof, salleA}, 2, 24);
  Trajet(a, b, 60);
  ASSERT_TRUE(SitesInstance()->SetModeSites(0));
  Evaluer(CoursDe({prof, salleB}, 2));
  for (Byte cause = CD_ChangementSiteHorsPause; cause <= CD_SitesIncompatibles; ++cause)
    EXPECT_TRUE(Refusees(3, cause).empty()) << int(cause);
}

TEST_F(ContraintesSites, RoomsOnTwoSitesInTheSameWeeks) {
  const Cardinal c = CoursDe({prof, salleA, salleB}, 2);
  Evaluer(c);
  EXPECT_EQ(Refusees(3, CD_SitesIncompatibles).size(), 100u);
  for (Cardinal r : {prof, salleA, salleB}) {
    const TDiagnostic* liste = nullptr;
    for (Cardinal l = 1; l <= XiNombreFiches(TableRelationsCours()) && !liste; ++l)
      liste = diag->DiagnosticRessource(r, l, false);
    ASSERT_NE(liste, nullptr) << r;
  }
}

TEST_F(ContraintesSites, ChangesOnlyAtThePauses) {
  ASSERT_TRUE(SitesInstance()->SetModeSites(2));
  ASSERT_TRUE(SitesInstance()->SetPauseActive(1, true));
  ASSERT_TRUE(SitesInstance()->SetPositionPause(1, 8));
  ASSERT_TRUE(SitesInstance()->SetPositionPause(3, 16));
  ASSERT_TRUE(SitesInstance()->SetPauseActive(3, true));  // pause 2 inactive: only pause 1 counts
  Trajet(a, b, 0);
  Trajet(b, a, 0);
  CoursDe({prof, salleA}, 2, 30);  // Tuesday slots 10 and 11 on A
  Evaluer(CoursDe({prof, salleB}, 2));
  // Before it: end by the pause at slot 8 (start at 6 at the latest); after
  // it: no pause after slot 12, nothing fits on another site.
  std::vector<Integer> attendu = {27, 28};
  for (Integer p = 32; p <= 38; ++p) attendu.push_back(p);
  EXPECT_EQ(Refusees(3, CD_ChangementSiteHorsPause), attendu);
}

TEST_F(ContraintesSites, DelayOfOneDayRefusesTheRestOfTheDayOnly) {
  Trajet(a, b, -1);
  Trajet(b, a, -1);
  CoursDe({prof, salleA}, 2, 30);
  Evaluer(CoursDe({prof, salleB}, 2));
  std::vector<Integer> attendu;
  for (Integer p = 20; p <= 28; ++p) attendu.push_back(p);
  for (Integer p = 32; p <= 38; ++p) attendu.push_back(p);
  EXPECT_EQ(Refusees(3, CD_DelaiSites), attendu);
}

TEST_F(ContraintesSites, MaximumChangesPerDay) {
  ASSERT_TRUE(SitesInstance()->SetMaxChangements(GenreProfesseur, 1));
  CoursDe({prof, salleA}, 2, 20, Semaines(1, 10));  // Tuesday morning on A
  CoursDe({prof, salleB}, 2, 24, Semaines(1, 5));   // then on B in weeks 1 to 5
  CoursDe({prof, salleA}, 2, 24, Semaines(6, 10));  // and on A in weeks 6 to 10
  Evaluer(CoursDe({prof, salleA}, 2));
  const std::vector<Integer> r3 = Refusees(3, CD_MaxChangementsSite), r8 = Refusees(8, CD_MaxChangementsSite);
  EXPECT_TRUE(std::find(r3.begin(), r3.end(), 30) != r3.end());  // A, B, then A: two changes
  EXPECT_TRUE(r8.empty());                                        // A, A, A: none
}

}  // namespace

namespace {

TEST_F(ContraintesSites, ADelayOfDaysRunsOnIntoTheNextWeek) {
  Trajet(a, b, -4);            // from A to B: not before four days
  CoursDe({prof, salleA}, 2, 90);  // Friday slots 10 and 11 on A, weeks 1 to 10
  Evaluer(CoursDe({prof, salleB}, 2));
  std::vector<Integer> lundi;
  for (Integer p = 0; p <= 18; ++p) lundi.push_back(p);
  std::vector<Integer> semaine3 = lundi;
  for (Integer p = 92; p <= 98; ++p) semaine3.push_back(p);  // the rest of Friday
  EXPECT_EQ(Refusees(3, CD_DelaiSites), semaine3);
  const std::vector<Integer> semaine1 = Refusees(1, CD_DelaiSites);
  EXPECT_TRUE(semaine1.empty() || semaine1.front() >= 92);  // no Monday before the first course
}

}  // namespace
