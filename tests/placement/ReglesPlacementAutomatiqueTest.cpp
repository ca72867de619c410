// The automatic placement's rules on small bases: the size of the
// re-ranking cycle, which best places are acceptable, and the order in
// which courses are taken (children before simple courses).
#include <gtest/gtest.h>

#include "data/courses/SupDisponibiliteCours.h"
#include "placement/FixturePlacement.h"

namespace {

class Regles : public placementtest::BasePlacement {
 protected:
  void SetUp() override {
    BasePlacement::SetUp();
    prof = Ressource(GenreProfesseur, "P1");
  }
  static void Valeur(Cardinal c, Integer v) {
    ASSERT_TRUE(LireCours(c));
    TableCours()->ValeurPlacement = v;
    ASSERT_TRUE(XiModifier(TableCours()));
  }
  static void Option(bool fixesSurDomaine) {
    TValeursParametresUtilisateur v = ParametresUtilisateur()->Valeurs();
    v.CoursFixesSurDomaineTravail = fixesSurDomaine;
    ParametresUtilisateur()->Charger(v);
  }
  Cardinal prof = 0;
};

TEST_F(Regles, TheReRankingCycle) {
  const Cardinal a = CoursDe({prof}, 2, -1, EC_NonPlace), b = CoursDe({prof}, 2, -1, EC_NonPlace),
                 c = CoursDe({prof}, 2, -1, EC_NonPlace);
  Valeur(a, 5);
  Valeur(b, 7);
  Valeur(c, 9);
  EXPECT_EQ(TailleCycleReclassement(), 100);  // the first has a value of 0 or more
  Valeur(a, -5);
  Valeur(b, -3);
  EXPECT_EQ(TailleCycleReclassement(), 2);
  Valeur(c, 0);
  EXPECT_EQ(TailleCycleReclassement(), 3);
}

TEST_F(Regles, AcceptableBestPlaces) {
  struct Cas {
    const char* nom;
    TypeDomaineHebdomadaire meilleures;
    Integer valeur;
    Byte mode;
    bool option;
    bool attendu;
  };
  const Integer infini = -2147483647;
  const Cas cas[] = {
      {"no best weeks", {}, 0, MP_Fixe, false, false},
      {"a place offers every week", Semaines(1, 10), 12, MP_Fixe, false, true},
      {"part of the weeks, variable place", Semaines(1, 4), infini, MP_Variable, false, true},
      {"part of the weeks, fixed place", Semaines(1, 4), infini, MP_Fixe, false, false},
      {"fixed, over the working weeks only: all of them", Semaines(1, 10), infini, MP_Fixe, true, true},
      {"fixed, over the working weeks only: some", Semaines(1, 4), infini, MP_Fixe, true, false},
  };
  for (const Cas& k : cas) {
    Option(k.option);
    const Cardinal c = CoursDe({prof}, 2, -1, EC_NonPlace);
    ASSERT_TRUE(LireCours(c));
    TableCours()->MeilleuresSemaines = k.meilleures;
    TableCours()->MeilleureValeur = k.valeur;
    TableCours()->ModePlace = k.mode;
    ASSERT_TRUE(XiModifier(TableCours()));
    EXPECT_EQ(MeilleurePlaceAcceptable(), k.attendu) << k.nom;
  }
  Option(false);
}

// Two courses of one teacher, one place each (the other refused by an
// unavailability): the child is taken first, whatever the values (the
// simple course, harder to place then, may displace it afterwards).
TEST_F(Regles, ChildrenBeforeSimpleCourses) {
  const Cardinal simple = CoursDe({prof}, 2, -1, EC_NonPlace);
  const Cardinal pere = CoursDeGenre(GC_Pere, Semaines(1, 10));
  const Cardinal fils = CoursDeGenre(GC_Fils, Semaines(1, 10));
  ASSERT_TRUE(CreerRelationParenteCours(pere, fils));
  ASSERT_TRUE(AjouterRessourceAuCours(fils, prof, Semaines(1, 10)));
  // Both can only start at place 40; whoever comes first takes it.
  for (Cardinal c : {simple, fils}) {
    ASSERT_TRUE(LireCours(c));
    ASSERT_EQ(AjouterIndisponibiliteCoursCourant(1, Semaines(1, 52), 0, 1, 0, 19), RIC_Fait);
    ASSERT_EQ(AjouterIndisponibiliteCoursCourant(1, Semaines(1, 52), 2, 2, 2, 19), RIC_Fait);
    ASSERT_EQ(AjouterIndisponibiliteCoursCourant(1, Semaines(1, 52), 3, 4, 0, 19), RIC_Fait);
  }
  // The calculation window is told of each change, the course current.
  std::vector<Cardinal> places;
  ServicesCalcul.NoterChangementEtat = [&](Byte ancien, const TypeDomaineHebdomadaire&,
                                           const TypeDomaineHebdomadaire&) {
    if (ancien == EC_NonPlace && EtatPlace(TableCours()->Etat)) places.push_back(CoursCourant());
  };
  LancerPlacementAutomatique(0);
  ASSERT_FALSE(places.empty());
  EXPECT_EQ(places.front(), fils);
}

}  // namespace
