// The order of the course list: the keys the sort writes into the course
// records put unplaced courses first in state order, each child just
// below its parent, the course changed last first, and alternate the two
// band colours down the groupings. The sort leaves the current course
// current and stamps nothing.
#include <gtest/gtest.h>

#include <vector>

#include "application/ReglagesUtilisateur.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupRegroupementCours.h"
#include "viewmodel/lists/CellulesCours.h"
#include "viewmodel/lists/SupTriListes.h"
#include "viewmodel/lists/TriCours.h"

namespace {

namespace k = colonne_cours;

// Base for the sort tests. The sort criteria and TriCours are global, so they are put back around
// each test; otherwise the pair chosen by one test would be the starting state of the next.
class TriCoursTest : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    // Saved before a test can choose its own criteria, and written back in TearDown while the base
    // is still up.
    criteres_ = ReglagesConserves.CriteresTri;
    TriCours = {};
  }
  void TearDown() override {
    ReglagesConserves.CriteresTri = criteres_;
    TriCours = {};
    BaseDeCours::TearDown();
  }
  // Sorts the list on the screen pair.
  static void Trier(Byte premier, Byte second) {
    FixerCritereEcranCours(0, premier);
    FixerCritereEcranCours(1, second);
    // Both keys are requested. TrierListeCours takes the request by reference and clears what it
    // has done, hence the check for 0 afterwards.
    Byte aFaire = TriCoursCle1 | TriCoursCle2;
    TrierListeCours(aFaire, 0, false, false, false);
    EXPECT_EQ(aFaire, 0);
  }
  // The rows of the list: the shown courses in index 3 order.
  static std::vector<Cardinal> Lignes() {
    std::vector<Cardinal> lignes;
    TGardeCours garde;
    const Integer n = NombreCoursPrecedantCle();
    // Positions in the index start at 1, so the last row is n itself. XiAllerA makes the row
    // current, and CoursCourant then reads its number.
    for (Integer p = 1; p <= n; ++p) {
      EXPECT_TRUE(XiAllerA(TableCours(), IndexCours::Liste, Cardinal(p)));
      lignes.push_back(CoursCourant());
    }
    return lignes;
  }
  // A course unplaced in `etat`, or placed at `place`.
  Cardinal CoursEnEtat(Byte etat, Cardinal place) {
    // The record is created first and changed afterwards through EcrireCours, so state and place
    // can be combined freely, even a placed state with no place.
    const Cardinal c = Cours(Semaines(1, 10));
    EcrireCours(c, [&](TypeCours& f) {
      f.Etat = etat;
      f.Place = place;
    });
    return c;
  }
  // A parent with its children (their places given).
  std::vector<Cardinal> Famille(const std::vector<Cardinal>& places) {
    // The result holds the parent at 0, then the children in the order of the places given: for
    // {30, 8}, f[1] is the child at 30 and f[2] the one at 8. Only the children receive a state
    // and a place here.
    const Cardinal pere = CoursDeGenre(GC_Pere, Semaines(1, 10));
    std::vector<Cardinal> famille{pere};
    for (Cardinal place : places) {
      const Cardinal fils = CoursDeGenre(GC_Fils, Semaines(1, 10));
      EcrireCours(fils, [&](TypeCours& f) {
        f.Etat = EC_Place;
        f.Place = place;
      });
      EXPECT_TRUE(CreerRelationParenteCours(pere, fils));
      famille.push_back(fils);
    }
    return famille;
  }
  std::array<Integer, NombreCriteresTri> criteres_{};
};

// The six ranks are distinct and run from 0 to 5. They decide the order among unplaced courses, as
// the next test shows on real rows.
TEST_F(TriCoursTest, OrdreDesEtats) {
  EXPECT_EQ(OrdreEtatPlacement(EC_EnEchec), 0);
  EXPECT_EQ(OrdreEtatPlacement(EC_Verrouille), 1);
  EXPECT_EQ(OrdreEtatPlacement(EC_VerrouilleSouple), 2);
  EXPECT_EQ(OrdreEtatPlacement(EC_Place), 3);
  EXPECT_EQ(OrdreEtatPlacement(EC_NonPlace), 4);
  EXPECT_EQ(OrdreEtatPlacement(EC_NonPlacable), 5);
}

// The courses are created in a mixed order, so creation order cannot give the expected rows by
// chance. The names e0 to e5 do not follow the ranks: e5 has rank 2, e2 rank 3, e3 rank 4 and e4
// rank 5.
TEST_F(TriCoursTest, LesCoursNonPlacesViennentDAbordDansLOrdreDesEtats) {
  const Cardinal sansPlace = PlaceIndefinie();
  const Cardinal place10 = CoursEnEtat(EC_Place, 10);
  const Cardinal e4 = CoursEnEtat(EC_NonPlacable, sansPlace);
  const Cardinal e3 = CoursEnEtat(EC_NonPlace, sansPlace);
  // Having no place is what puts a course in the first part, not its state: this one is EC_Place
  // and still comes before place3.
  const Cardinal e2 = CoursEnEtat(EC_Place, sansPlace);
  const Cardinal e5 = CoursEnEtat(EC_VerrouilleSouple, sansPlace);
  const Cardinal place3 = CoursEnEtat(EC_Verrouille, 3);
  const Cardinal e1 = CoursEnEtat(EC_Verrouille, sansPlace);
  const Cardinal e0 = CoursEnEtat(EC_EnEchec, sansPlace);
  Trier(k::JourHeure, k::Prof);
  EXPECT_EQ(Lignes(), (std::vector<Cardinal>{e0, e1, e5, e2, e3, e4, place3, place10}));
}

TEST_F(TriCoursTest, LesFilsSuiventLeurPereEtSontRangesEntreEux) {
  const Cardinal s1 = CoursEnEtat(EC_Place, 5);
  const Cardinal s2 = CoursEnEtat(EC_Place, 20);
  const std::vector<Cardinal> f = Famille({30, 8});  // parent, child at 30, child at 8
  // The parent takes its earliest child's place key: 8 + 6, before s2.
  Trier(k::JourHeure, k::Prof);
  // The child at 30 stays above s2, which is at 20: a child follows its parent, and its own place
  // only orders it among its siblings, 8 before 30.
  EXPECT_EQ(Lignes(), (std::vector<Cardinal>{s1, f[0], f[2], f[1], s2}));
  // Whatever the criterion: on the duration, the parent ties with s2 and
  // comes first on the second key; its children stay under it.
  EcrireCours(s1, [](TypeCours& c) { c.Duree = 3; });
  // With the duration as first key, s1 drops from first to last because of its 3, although it has
  // the earliest place.
  Trier(k::Duree, k::JourHeure);
  EXPECT_EQ(Lignes(), (std::vector<Cardinal>{f[0], f[2], f[1], s2, s1}));
}

TEST_F(TriCoursTest, LeCoursModifieEnDernierVientDAbord) {
  const Cardinal jamais = Cours(Semaines(1, 10));
  const Cardinal hier = Cours(Semaines(1, 10));
  const Cardinal aujourdhui = Cours(Semaines(1, 10));
  // A course never changed has the date 0 and must come after those that carry a date.
  EcrireCours(jamais, [](TypeCours& c) { c.DateMarque = 0; });
  EcrireCours(hier, [](TypeCours& c) { c.DateMarque = 45000.5; });
  EcrireCours(aujourdhui, [](TypeCours& c) { c.DateMarque = 45001.25; });
  Trier(k::DateModif, k::Prof);
  EXPECT_EQ(Lignes(), (std::vector<Cardinal>{aujourdhui, hier, jamais}));
  // The key goes down as the date goes up, which puts the latest change first in an ascending
  // index. Day 34700 and anything before it give CleTriFin, the last position; one day later the
  // key is 86400 lower, the seconds in a day.
  EXPECT_EQ(CleDateModification(34700), CleTriFin);
  EXPECT_EQ(CleDateModification(34699.9), CleTriFin);
  EXPECT_EQ(CleDateModification(34701), CleTriFin - 86400);
}

TEST_F(TriCoursTest, LesBandesDeRegroupementAlternent) {
  ASSERT_TRUE(CreerRegroupement("A"));
  // The number is read straight after the creation, while the new grouping is still the current
  // record; creating B moves it.
  const Cardinal a = XiNumeroCourant(TableRegroupements());
  ASSERT_TRUE(CreerRegroupement("B"));
  const Cardinal b = XiNumeroCourant(TableRegroupements());
  const Cardinal c1 = Cours(Semaines(1, 10));
  const Cardinal c2 = Cours(Semaines(1, 10));
  const Cardinal c3 = Cours(Semaines(1, 10));
  // Left without a grouping: it is expected after all the grouped courses.
  const Cardinal sans = Cours(Semaines(1, 10));
  EcrireCours(c1, [&](TypeCours& c) { c.Regroupement = a; });
  EcrireCours(c2, [&](TypeCours& c) { c.Regroupement = b; });
  EcrireCours(c3, [&](TypeCours& c) { c.Regroupement = a; });
  Trier(k::Regroupement, k::Prof);
  // c3 joins c1 although c2 was created between them. The colour changes with the grouping, not
  // with the row, so c1 and c3 share band A and c2 takes band B.
  EXPECT_EQ(Lignes(), (std::vector<Cardinal>{c1, c3, c2, sans}));
  EXPECT_EQ(Fiche(c1).CouleurListe, CouleurBandeA);
  EXPECT_EQ(Fiche(c3).CouleurListe, CouleurBandeA);
  EXPECT_EQ(Fiche(c2).CouleurListe, CouleurBandeB);
}

TEST_F(TriCoursTest, LeTriGardeLeCoursCourantEtNeMarqueRien) {
  const Cardinal c1 = CoursEnEtat(EC_NonPlace, PlaceIndefinie());
  const Cardinal c2 = CoursEnEtat(EC_EnEchec, PlaceIndefinie());
  // A known stamp, so that a sort which marked the records as changed would show as another value.
  EcrireCours(c1, [](TypeCours& c) { c.DateMarque = 45000; });
  ASSERT_TRUE(LireCours(c1));
  Trier(k::JourHeure, k::Prof);
  // Checked straight after the sort, before the walk in Lignes makes other courses current. The
  // sort did have work to do: c2 in failure (rank 0) goes above c1, not placed (rank 4).
  EXPECT_EQ(CoursCourant(), c1);
  EXPECT_EQ(Fiche(c1).DateMarque, 45000);
  EXPECT_EQ(Lignes(), (std::vector<Cardinal>{c2, c1}));
}

TEST_F(TriCoursTest, SansTriEnAttenteSeulLaPaireChange) {
  const Cardinal c = Cours(Semaines(1, 10));
  const TypeCours avant = Fiche(c);
  FixerCritereEcranCours(0, k::Eff);
  FixerCritereEcranCours(1, k::Memo);
  // No key is requested: the call records the new pair in TriCours.Courant but leaves the keys in
  // the records as they were.
  Byte aFaire = 0;
  TrierListeCours(aFaire, 0, false, false, false);
  EXPECT_EQ(TriCours.Courant, (std::array<Byte, 2>{k::Eff, k::Memo}));
  EXPECT_EQ(Fiche(c).ClesTri[3], avant.ClesTri[3]);
}

TEST_F(TriCoursTest, RetrierLeCoursCourantLeRemetASaPlace) {
  const Cardinal c1 = CoursEnEtat(EC_Place, 5);
  const Cardinal c2 = CoursEnEtat(EC_Place, 10);
  Trier(k::JourHeure, k::Prof);
  ASSERT_EQ(Lignes(), (std::vector<Cardinal>{c1, c2}));
  // The walk in Lignes moved the current record, so c1 has to be read again: the next two lines
  // act on whichever course is current.
  ASSERT_TRUE(LireCours(c1));
  // Changes only the current record in memory. RetrierCoursCourant then works out its keys from
  // that and moves the row: place 20 now falls after c2 at 10, where 5 came before.
  TableCours()->Place = 20;
  RetrierCoursCourant();
  EXPECT_EQ(Lignes(), (std::vector<Cardinal>{c2, c1}));
}

TEST_F(TriCoursTest, EffectifLesCoursSimplesApresLesFamilles) {
  const Cardinal simple = Cours(Semaines(1, 10));
  const Cardinal zero = Cours(Semaines(1, 10));
  const std::vector<Cardinal> f = Famille({4});
  EcrireCours(simple, [](TypeCours& c) { c.Effectif = 3; });
  EcrireCours(f[0], [](TypeCours& c) { c.Effectif = 2; });
  EcrireCours(f[1], [](TypeCours& c) { c.Effectif = 2; });
  Trier(k::Eff, k::Prof);
  // The family comes first with an Effectif of 2 although the simple course has 3, so the kind of
  // course counts before the number. The course left as created closes the list.
  EXPECT_EQ(Lignes(), (std::vector<Cardinal>{f[0], f[1], simple, zero}));
}

}  // namespace
