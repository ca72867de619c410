/*
 * Checks the relation that records which course displaced which, and the decision whether a placed
 * course may give way to another. Both work on the current course: the displaced one is read
 * first, then the displacer is passed by number. The fixture creates the relation before each
 * test, and a test that needs an empty one frees it and creates it again.
 */
#include "placement/SupRelationDeposePar.h"

#include <gtest/gtest.h>

#include "placement/FixturePlacement.h"

namespace {

class DeposePar : public placementtest::BasePlacement {
 protected:
  void SetUp() override {
    BasePlacement::SetUp();
    prof = Ressource(GenreProfesseur, "P1");
    CreerRelationDeposePar();
    SemainesDeplacement = Semaines(1, 52);
  }
  // A placed course of the given placement value.
  Cardinal Place(Integer valeur, Byte etat = EC_Place, Byte mode = MP_Fixe,
                 const TypeDomaineHebdomadaire& semaines = Semaines(1, 10)) {
    const Cardinal c = CoursDe({prof}, 2, 20, etat, semaines);
    // The value and the mode are written through the current record, so the new course must be
    // read before they are set and saved.
    EXPECT_TRUE(LireCours(c));
    TableCours()->ValeurPlacement = valeur;
    TableCours()->ModePlace = mode;
    EXPECT_TRUE(XiModifier(TableCours()));
    return c;
  }
  static void Noter(Cardinal depose, Cardinal deposant) {
    ASSERT_TRUE(LireCours(depose));
    NoterDeposePar(deposant);
  }
  // Asks whether o may be displaced by c, and checks that the answer leaves o current even if
  // other courses were read on the way.
  static bool Deplacable(Cardinal o, Cardinal c, bool g = false) {
    EXPECT_TRUE(LireCours(o));
    const bool r = CoursDeplacable(c, g);
    EXPECT_EQ(CoursCourant(), o);
    return r;
  }
  Cardinal prof = 0;
};

TEST_F(DeposePar, ASecondDisplacerReplacesTheFirst) {
  const Cardinal a = Place(1), b = Place(2), c = Place(3);
  Noter(a, b);
  Noter(a, c);
  EXPECT_EQ(DeposantDe(a), c);
  std::vector<Cardinal> vus;
  ASSERT_TRUE(LireCours(c));
  ParcourirDeposesParCours([&] {
    vus.push_back(CoursCourant());
    return false;
  });
  EXPECT_EQ(vus, std::vector<Cardinal>{a});
  // The callback sees each displaced course as the current one, so the walk has to bring c back
  // when it ends.
  EXPECT_EQ(CoursCourant(), c);
  // Absent relation: nothing recorded.
  LibererRelationDeposePar();
  Noter(b, c);
  EXPECT_EQ(DeposantDe(b), 0u);
}

TEST_F(DeposePar, MovedToAnotherCourse) {
  const Cardinal a = Place(1), b = Place(2), c = Place(3);
  Noter(a, b);
  Noter(c, b);
  DeplacerDeposePar(b, a);  // (a, a) and (c, a)
  EXPECT_EQ(DeposantDe(c), a);
  EXPECT_EQ(DeposantDe(a), a);
  // The first call changed the displacer of the records; this one changes the displaced course,
  // turning (c, a) into a second (a, a).
  DeplacerDeposePar(c, a);  // (a, a) repeated: one record
  EXPECT_EQ(DeposantDe(a), a);
}

TEST_F(DeposePar, WhoMayDisplaceWhom) {
  const Cardinal c = Place(5, EC_NonPlace);
  struct Cas {
    const char* nom;
    Integer valeur;
    Byte etat;
    Byte mode;
    TypeDomaineHebdomadaire semaines;
    bool attendu;
  };
  // Against c, of value 5 over weeks 1 to 10, only a strictly higher value gives way: 9 does, 5
  // does not.
  const Cas cas[] = {
      {"easier to place", 9, EC_Place, MP_Fixe, Semaines(1, 10), true},
      {"equal values", 5, EC_Place, MP_Fixe, Semaines(1, 10), false},
      {"harder to place", 2, EC_Place, MP_Fixe, Semaines(1, 10), false},
      {"soft-locked", 9, EC_VerrouilleSouple, MP_Fixe, Semaines(1, 10), false},
      {"fixed, more sessions than needed", 9, EC_Place, MP_Fixe, Semaines(1, 20), false},
      {"variable, more sessions than needed", 9, EC_Place, MP_Variable, Semaines(1, 20), true},
  };
  for (const Cas& k : cas) {
    const Cardinal o = Place(k.valeur, k.etat, k.mode, k.semaines);
    EXPECT_EQ(Deplacable(o, c), k.attendu) << k.nom;
  }
}

TEST_F(DeposePar, NoChaseAroundTheGrid) {
  const Cardinal c = Place(5, EC_NonPlace), o = Place(9), x = Place(7);
  EXPECT_TRUE(Deplacable(o, c));
  Noter(c, o);  // o displaced c: c may not displace o
  EXPECT_FALSE(Deplacable(o, c));
  LibererRelationDeposePar();
  CreerRelationDeposePar();
  Noter(c, x);  // through a chain: o displaced x, which displaced c
  Noter(x, o);
  EXPECT_FALSE(Deplacable(o, c));
  // Without a new relation, (c, x) would remain and form a loop with the (x, c) noted below.
  LibererRelationDeposePar();
  CreerRelationDeposePar();
  Noter(o, x);  // c displaced x, which displaced o: o is reached from... itself
  Noter(x, c);
  EXPECT_FALSE(Deplacable(o, c));
}

TEST_F(DeposePar, SiblingsNeverDisplaceEachOther) {
  const Cardinal pere = CoursDeGenre(GC_Pere, Semaines(1, 10));
  const Cardinal a = Place(5, EC_NonPlace), b = Place(9);
  for (Cardinal f : {a, b}) {
    ASSERT_TRUE(LireCours(f));
    TableCours()->Genre = GC_Fils;
    ASSERT_TRUE(ModifierCoursCourant());
    ASSERT_TRUE(CreerRelationParenteCours(pere, f));
  }
  // With 9 against 5 and the same weeks, b would give way to a; only their common parent prevents
  // it.
  EXPECT_FALSE(Deplacable(b, a));
}

}  // namespace
