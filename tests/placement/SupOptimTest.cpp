#include "placement/SupOptim.h"

#include <gtest/gtest.h>

#include "data/courses/SupDisponibiliteCours.h"
#include "data/resources/SupRelationsRessources.h"
#include "placement/FixturePlacement.h"
#include "placement/SupDiscipline.h"
#include "netlib/Droits.h"

namespace {

class Resolution : public placementtest::BasePlacement {
 protected:
  void SetUp() override {
    BasePlacement::SetUp();
    prof = Ressource(GenreProfesseur, "P1");
  }
  // The course is unavailable on days d1 to d2, slots s1 to s2, in the weeks.
  static void Indisponible(Cardinal c, Integer d1, Integer d2, Integer s1, Integer s2,
                           const TypeDomaineHebdomadaire& semaines = Semaines(1, 52)) {
    ASSERT_TRUE(LireCours(c));
    ASSERT_EQ(AjouterIndisponibiliteCoursCourant(1, semaines, d1, d2, s1, s2), RIC_Fait);
  }
  // A failed course that can only start at place 40 (day 2, slot 0).
  Cardinal EchecEn40() { return EchecEn40(CoursDe({prof}, 2, -1, EC_EnEchec)); }
  static Cardinal EchecEn40(Cardinal c) {
    EXPECT_TRUE(LireCours(c));
    TableCours()->Etat = EC_EnEchec;
    TableCours()->Place = PlaceIndefinie();
    EXPECT_TRUE(ModifierCoursCourant());
    Indisponible(c, 0, 1, 0, 19);
    Indisponible(c, 2, 2, 2, 19);
    Indisponible(c, 3, 4, 0, 19);
    return c;
  }
  // The analysis of a failed course: its solver byte and blocking resource.
  static std::pair<Byte, Cardinal> Analyse(Cardinal c) {
    EXPECT_TRUE(LireCours(c));
    EchecSansSolution();
    const TypeCours f = Fiche(c);
    return {f.OctetSolveur, f.RessourceBloquante};
  }
  Cardinal prof = 0;
};

TEST_F(Resolution, ACourseInTheWayIsMovedElsewhere) {
  const Cardinal genant = CoursDe({prof}, 2, 40);
  const Cardinal c = EchecEn40();
  EXPECT_EQ(CompterEchecs(), 1);
  EXPECT_TRUE(ResoudreEchecs(0, 0));
  EXPECT_EQ(Fiche(c).Etat, EC_Place);
  EXPECT_EQ(Fiche(c).Place, 40u);
  EXPECT_EQ(Fiche(genant).Etat, EC_Place);
  EXPECT_NE(Fiche(genant).Place, 40u);
  EXPECT_EQ(EtatResolution.ModeRecherche, 0);
}

// The courses in the way are found through the resources of the course's
// card: a class brings the courses of its parts and a part those of its
// class; a shared room is left to the evaluation, so a course that holds
// its last free occurrence through another resource is the one moved.
TEST_F(Resolution, CoursesInTheWayThroughTiedResourcesAndASharedRoom) {
  const Cardinal a = Ressource(GenreClasse, "6A"), a1 = Ressource(GenrePartieTD, "6A1", 1, 1);
  const Cardinal b = Ressource(GenreClasse, "6B"), b1 = Ressource(GenrePartieTD, "6B1", 1, 1);
  ASSERT_TRUE(CreerRelation(a, a1));
  ASSERT_TRUE(CreerRelation(b, b1));
  const Cardinal salle = Ressource(GenreSalle, "Gymnase", 2), autre = Ressource(GenreProfesseur, "P2");
  struct Cas {
    Cardinal Genant, Echec;
  };
  const Cas cas[] = {
      {CoursDe({a1}, 2, 40), EchecEn40(CoursDe({a}, 2, -1, EC_EnEchec))},
      {CoursDe({b}, 2, 40), EchecEn40(CoursDe({b1}, 2, -1, EC_EnEchec))},
      {CoursDe({prof, salle}, 2, 40), EchecEn40(CoursDe({prof, salle}, 2, -1, EC_EnEchec))},
  };
  const Cardinal occupant = CoursDe({autre, salle}, 2, 40);  // the room's other occurrence
  EXPECT_EQ(CompterEchecs(), 3);
  EXPECT_TRUE(ResoudreEchecs(0, 0));
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Echec);
    EXPECT_EQ(Fiche(k.Echec).Etat, EC_Place);
    EXPECT_EQ(Fiche(k.Echec).Place, 40u);
    EXPECT_EQ(Fiche(k.Genant).Etat, EC_Place);
    EXPECT_NE(Fiche(k.Genant).Place, 40u);
  }
  EXPECT_EQ(Fiche(occupant).Place, 40u);
}

TEST_F(Resolution, ALockedCourseInTheWayBlocks) {
  const Cardinal verrouille = CoursDe({prof}, 2, 40, EC_Verrouille);
  const Cardinal c = EchecEn40();
  EXPECT_EQ(CompterEchecs(), 1);
  EXPECT_FALSE(ResoudreEchecs(0, 0));
  EXPECT_EQ(Fiche(c).Etat, EC_EnEchec);
  EXPECT_EQ(Fiche(c).OctetSolveur, RE_AucuneSolution);
  EXPECT_EQ(Fiche(verrouille).Etat, EC_Verrouille);
  EXPECT_EQ(Fiche(verrouille).Place, 40u);
}

TEST_F(Resolution, PlaceAndArrangeWhereTheCourseCannotStandChangesNothing) {
  const Cardinal c = CoursDe({prof}, 2, 30);
  Indisponible(c, 4, 4, 0, 19);
  const TypeCours avant = Fiche(c);
  ASSERT_TRUE(LireCours(c));
  EXPECT_FALSE(PlacerEtAmenager(85));
  const TypeCours apres = Fiche(c);
  EXPECT_EQ(apres.Etat, avant.Etat);
  EXPECT_EQ(apres.Place, avant.Place);
  EXPECT_EQ(apres.Semaines, avant.Semaines);
  // Where it can stand, it moves there.
  ASSERT_TRUE(LireCours(c));
  EXPECT_TRUE(PlacerEtAmenager(62));
  EXPECT_EQ(Fiche(c).Place, 62u);
}

TEST_F(Resolution, PlaceAndArrangeNeedsTheRightToChangeCourses) {
  const Cardinal c = CoursDe({prof}, 2, 30);
  ModeTravail = ModeConsultation;
  ASSERT_TRUE(LireCours(c));
  EXPECT_FALSE(PlacerEtAmenager(62));
  ModeTravail = ModeModification;
  EXPECT_EQ(Fiche(c).Place, 30u);
}

// A fixed course needs one start place free in all its weeks: free in each
// week somewhere is not enough. A variable course does not.
TEST_F(Resolution, NoFreeRangeForAFixedCourse) {
  const Cardinal c = CoursDe({prof}, 2, -1, EC_EnEchec, Semaines(1, 2));
  Indisponible(c, 0, 2, 0, 19, Semaines(1, 1));
  Indisponible(c, 3, 4, 0, 19, Semaines(2, 2));
  EXPECT_EQ(Analyse(c), std::make_pair(Byte(RE_AucunePlageLibre), Cardinal(0)));
  ASSERT_TRUE(LireCours(c));
  TableCours()->ModePlace = MP_Variable;
  TableCours()->OctetSolveur = 0;
  ASSERT_TRUE(ModifierCoursCourant());
  EXPECT_EQ(Analyse(c).first, RE_NonExamine);
}

// A teacher whose week is full, or whose weekly maximum would be exceeded,
// is the reason; a group never is.
TEST_F(Resolution, AResourceWithoutRoom) {
  for (Integer jour = 0; jour < 5; ++jour) CoursDe({prof}, 20, jour * 20);
  const Cardinal c = CoursDe({prof}, 2, -1, EC_EnEchec);
  EXPECT_EQ(Analyse(c), std::make_pair(Byte(RE_PasAssezDePlaces), prof));
  const Cardinal p2 = Ressource(GenreProfesseur, "P2");
  ASSERT_TRUE(XiLire(Ressources(), p2));
  Ressources()->MaxSemaine = 4;
  ASSERT_TRUE(UniteRessources.Modifier());
  CoursDe({p2}, 3, 0);
  const Cardinal d = CoursDe({p2}, 2, -1, EC_EnEchec);
  EXPECT_EQ(Analyse(d), std::make_pair(Byte(RE_MaximumHebdomadaire), p2));
  const Cardinal groupe = Ressource(GenreGroupe, "G1");
  for (Integer jour = 0; jour < 5; ++jour) CoursDe({groupe}, 20, jour * 20);
  const Cardinal e = CoursDe({groupe}, 2, -1, EC_EnEchec);
  EXPECT_EQ(Analyse(e).first, RE_NonExamine);
}

// The parts of a class are added to the class's load total by total, and
// the busy places week by week, each time from the heaviest: two parts of
// one partition (never at once) each fill one week, so the class has no
// room in either, though the heavier part overall is light in week 2.
TEST_F(Resolution, ThePartsOfAClassAreCombinedWeekByWeek) {
  const Cardinal classe = Ressource(GenreClasse, "6A");
  const Cardinal t1 = Ressource(GenrePartieTD, "6A1", 1, 1), t2 = Ressource(GenrePartieTD, "6A2", 1, 1);
  ASSERT_TRUE(CreerRelation(classe, t1));
  ASSERT_TRUE(CreerRelation(classe, t2));
  ASSERT_FALSE(SontRessourcesLiees(t1, t2));
  for (Integer jour = 0; jour < 5; ++jour) {
    CoursDe({t1}, 20, jour * 20, EC_Place, Semaines(1, 1));
    CoursDe({t2}, 20, jour * 20, EC_Place, Semaines(2, 2));
  }
  CoursDe({t1}, 4, 0, EC_Place, Semaines(2, 2));  // t1 is the heavier over both weeks
  const Cardinal c = CoursDe({classe}, 2, -1, EC_EnEchec, Semaines(1, 2));
  ASSERT_TRUE(LireCours(c));
  TableCours()->ModePlace = MP_Variable;
  ASSERT_TRUE(ModifierCoursCourant());
  EXPECT_EQ(Analyse(c), std::make_pair(Byte(RE_PasAssezDePlaces), classe));
}

TEST_F(Resolution, TheTestOfTheSearch) {
  const Cardinal a = CoursDe({prof}, 2, 10), b = CoursDe({prof}, 2, 12);
  ASSERT_TRUE(LireCours(a));
  EXPECT_TRUE(CoursDeplacableResolution(b));
  EXPECT_EQ(CoursCourant(), a);
  ASSERT_TRUE(LireCours(a));
  EXPECT_FALSE(CoursDeplacableResolution(a));  // its own family
  const Cardinal v = CoursDe({prof}, 2, 14, EC_VerrouilleSouple);
  ASSERT_TRUE(LireCours(v));
  EXPECT_FALSE(CoursDeplacableResolution(a));
}

TEST_F(Resolution, TheDisciplinesTableIsEmptyWithTheBase) {
  ASSERT_NE(TableDisciplines(), nullptr);
  EXPECT_EQ(XiNombreFiches(TableDisciplines()), 0u);
  LibererToutesLesTables();
  EXPECT_EQ(TableDisciplines(), nullptr);
  CreerToutesLesTables();
  EXPECT_NE(TableDisciplines(), nullptr);
}

}  // namespace
