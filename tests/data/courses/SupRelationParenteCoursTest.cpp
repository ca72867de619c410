// Parent and child courses: links and their refusals, the accessors of a
// family, the walks (routines that stop them or delete links on the way),
// the counts and week sets, and the stored record.
#include <gtest/gtest.h>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "platform/ByteOrder.h"

#include <stdexcept>

namespace {

using coursdetest::BaseDeCours;

// One family for each test of this fixture: a parent over weeks 1 to 20, three linked children,
// and a course outside the family. The order of fils is the order in which the links are created.
class SupRelationParenteCours : public BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    pere = CoursDeGenre(GC_Pere, Semaines(1, 20));
    for (Integer i = 0; i < 3; ++i) {
      // Child i takes weeks 1 + 5i to 4 + 5i, so 1 to 4, 6 to 9 and 11 to 14. The sets are
      // disjoint, which lets a test tell from a week set which child it came from.
      fils.push_back(CoursDeGenre(GC_Fils, Semaines(1 + 5 * i, 4 + 5 * i)));
      ASSERT_TRUE(CreerRelationParenteCours(pere, fils.back()));
    }
    simple = Cours(Semaines(1, 4));
  }
  // Leaves cours as the current course, so callers read the course they want to work on
  // afterwards. SeancesMobiles is rewritten on each call, to false when the argument is left out.
  void Etat(Cardinal cours, TypeEtatCours etat, bool mobiles = false) {
    ASSERT_TRUE(LireCours(cours));
    TableCours()->Etat = etat;
    TableCours()->SeancesMobiles = mobiles;
    ASSERT_TRUE(ModifierCoursCourant());
  }
  Cardinal pere = 0, simple = 0;
  std::vector<Cardinal> fils;
};

TEST_F(SupRelationParenteCours, LesAccesseursDUneFamille) {
  struct Cas {
    const char* nom;
    Cardinal* cours;
    Integer nombreFils;
    bool allerAuPere;
    bool pereCourant;  // after AllerAuCoursPere
  };
  Cardinal fils0 = fils[0];
  const Cas cas[] = {
      {"simple", &simple, 0, false, false},
      {"père", &pere, 3, true, true},
      {"fils", &fils0, 0, true, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    ASSERT_TRUE(LireCours(*k.cours));
    EXPECT_EQ(NombreCoursFils(), k.nombreFils);
    EXPECT_EQ(CoursCourant(), *k.cours);
    // A course outside a family answers its own number, and so does the parent; a child answers
    // its parent's. The checks of CoursCourant on either side show that asking moves nothing,
    // unlike AllerAuCoursPere below, which makes the parent current.
    EXPECT_EQ(CoursPere(), k.cours == &simple ? simple : pere);
    EXPECT_EQ(CoursCourant(), *k.cours);
    EXPECT_EQ(AllerAuCoursPere(), k.allerAuPere);
    EXPECT_EQ(CoursCourant(), k.pereCourant ? pere : *k.cours);
  }
  ASSERT_TRUE(LireCours(pere));
  ASSERT_TRUE(AllerAuPremierCoursFils());
  EXPECT_EQ(CoursCourant(), fils[0]);
}

TEST_F(SupRelationParenteCours, UnFilsSansLienResteCourant) {
  ASSERT_TRUE(LireCours(fils[1]));
  ParcourirRelationsParenteDuCours(SupprimerRelationParenteCourante);
  ASSERT_TRUE(LireCours(fils[1]));
  EXPECT_FALSE(AllerAuCoursPere());
  EXPECT_EQ(CoursCourant(), fils[1]);
  // A child without a link answers 0 here, not its own number as a course outside a family does.
  EXPECT_EQ(CoursPere(), 0u);
  EXPECT_FALSE(ParcourirCoursFreres([] { return true; }, true));
  ASSERT_TRUE(LireCours(pere));
  EXPECT_EQ(NombreCoursFils(), 2);
}

TEST_F(SupRelationParenteCours, LesLiensRefuses) {
  const Cardinal autrePere = CoursDeGenre(GC_Pere, Semaines(1, 20));
  const Cardinal liens = XiNombreFiches(TableRelationsParenteCours());
  EXPECT_FALSE(CreerRelationParenteCours(autrePere, fils[0]));  // a child has one parent
  EXPECT_FALSE(CreerRelationParenteCours(simple, fils[0]));     // not a parent
  EXPECT_FALSE(CreerRelationParenteCours(autrePere, simple));   // not a child
  EXPECT_FALSE(CreerRelationParenteCours(999, fils[0]));
  EXPECT_FALSE(CreerRelationParenteCours(autrePere, 999));
  EXPECT_EQ(XiNombreFiches(TableRelationsParenteCours()), liens);
}

TEST_F(SupRelationParenteCours, LesParcoursDesFils) {
  ASSERT_TRUE(LireCours(pere));
  std::vector<Cardinal> vus;
  auto noter = [&vus] {
    vus.push_back(CoursCourant());
    return false;
  };
  // The flag asks for the starting course too, ahead of its children. The routine answers false
  // each time, which keeps the walk going to its end, and a walk that is not stopped answers false
  // itself.
  EXPECT_FALSE(ParcourirCoursFils(noter, true));
  EXPECT_EQ(vus, (std::vector<Cardinal>{pere, fils[0], fils[1], fils[2]}));
  EXPECT_EQ(CoursCourant(), pere);
  // A true answer on the parent itself ends the walk before any child.
  vus.clear();
  EXPECT_TRUE(ParcourirCoursFils([&] { noter(); return true; }, true));
  EXPECT_EQ(vus, (std::vector<Cardinal>{pere}));
  // A routine that deletes the current child's link does not stop the
  // walk; a child whose link is gone by its turn is skipped.
  vus.clear();
  ParcourirCoursFils(
      [&] {
        noter();
        // On fils[0] the routine deletes two links: that of the child being visited and that of
        // fils[2], still to come. The walk then goes on to fils[1] and ends, so vus holds two
        // children and one link of three remains.
        if (CoursCourant() == fils[0]) {
          ParcourirRelationsParenteDuCours(SupprimerRelationParenteCourante);
          TGardeCours garde;
          LireCours(fils[2]);
          ParcourirRelationsParenteDuCours(SupprimerRelationParenteCourante);
        }
        return false;
      },
      false);
  EXPECT_EQ(vus, (std::vector<Cardinal>{fils[0], fils[1]}));
  EXPECT_EQ(CoursCourant(), pere);
  EXPECT_EQ(NombreCoursFils(), 1);
}

// A routine that throws: the course and the link current before the walk
// are current again, each stack as deep as before.
TEST_F(SupRelationParenteCours, UneExceptionRendLesEnregistrementsCourants) {
  XiLire(TableRelationsParenteCours(), 2);
  const Cardinal profondeurCours = UniteCours.ProfondeurPile();
  const Cardinal profondeurLiens = UniteRelationsParenteCours.ProfondeurPile();
  const std::vector<std::function<bool(const TRoutineCours&)>> parcours = {
      [](const TRoutineCours& r) { return ParcourirCoursFils(r, false); },
      [](const TRoutineCours& r) { return ParcourirCoursFreres(r, false); },
      [](const TRoutineCours& r) { return ParcourirRelationsParenteDuCours(r); },
  };
  for (std::size_t i = 0; i < parcours.size(); ++i) {
    SCOPED_TRACE(i);
    const Cardinal depart = i == 1 ? fils[1] : pere;
    ASSERT_TRUE(LireCours(depart));
    EXPECT_THROW(parcours[i]([this]() -> bool {
      // Both current records are moved away from depart and from link 2 before the throw, so the
      // checks below pass only if the walk puts them back.
      LireCours(simple);
      XiLire(TableRelationsParenteCours(), 3);
      throw std::runtime_error("interrompu");
    }),
                 std::runtime_error);
    EXPECT_EQ(CoursCourant(), depart);
    EXPECT_EQ(XiNumeroCourant(TableRelationsParenteCours()), 2u);
    EXPECT_EQ(UniteCours.ProfondeurPile(), profondeurCours);
    EXPECT_EQ(UniteRelationsParenteCours.ProfondeurPile(), profondeurLiens);
  }
}

TEST_F(SupRelationParenteCours, LesFreresEtLesSemainesDeLaFamille) {
  Etat(fils[0], EC_Place);
  Etat(fils[2], EC_NonPlace);
  ASSERT_TRUE(LireCours(fils[1]));
  std::vector<Cardinal> vus;
  ParcourirCoursFreres([&] { vus.push_back(CoursCourant()); return false; }, false);
  EXPECT_EQ(vus, (std::vector<Cardinal>{fils[0], fils[2]}));
  EXPECT_EQ(CoursCourant(), fils[1]);
  // Of the two siblings only fils[0] is placed, which gives weeks 1 to 4; fils[2] is unplaced with
  // fixed sessions and gives 11 to 14. The weeks taken are the union of both, and the 8 sessions
  // are 4 from each.
  EXPECT_TRUE(SemainesPlaceesCoursFreres() == Semaines(1, 4));
  EXPECT_TRUE(SemainesFixesCoursFreresNonPlaces() == Semaines(11, 14));
  EXPECT_TRUE(SemainesPriseesParCoursFreres() == Semaines(1, 4) + Semaines(11, 14));
  EXPECT_TRUE(SemainesPlaceesCoursPere() == Semaines(1, 20));
  EXPECT_EQ(NombreSeancesCoursFreres(), 8u);
  EXPECT_EQ(NombreSeancesCoursPere(), 20u);
  EXPECT_EQ(CoursCourant(), fils[1]);
  // A cumulable place mode takes no week of its siblings.
  TableCours()->ModePlace = MP_VariableCumulable;
  ASSERT_TRUE(ModifierCoursCourant());
  EXPECT_TRUE(SemainesPriseesParCoursFreres().EstVide());
  ASSERT_TRUE(LireCours(pere));
  EXPECT_EQ(NombreCoursFilsPlaces(), 1);
  EXPECT_EQ(NombreCoursFilsNonPlaces(), 2);
  EXPECT_TRUE(SemainesPlaceesCoursFils() == Semaines(1, 4));
}

TEST_F(SupRelationParenteCours, ListerLesFilsSelonLeursEtats) {
  Etat(fils[0], EC_Place);
  Etat(fils[1], EC_Verrouille);
  TEnsembleNumeros liste;
  // 777 is put in first to show that the listing adds to what the list holds instead of clearing
  // it.
  TableIndInsererTrie(777, liste);
  ASSERT_TRUE(LireCours(simple));
  EXPECT_FALSE(ListerCoursFilsSelonEtats(liste, EnsembleEtats({EC_Place}), Semaines(1, 52)));
  EXPECT_EQ(liste.NombreElements, 1u);  // left as it was
  ASSERT_TRUE(LireCours(pere));
  // A partial overlap is enough: fils[1] has weeks 6 to 9 and meets 1 to 8 in weeks 6 to 8.
  EXPECT_TRUE(ListerCoursFilsSelonEtats(liste, EnsembleEtats({EC_Place, EC_Verrouille}), Semaines(1, 8)));
  EXPECT_EQ(liste.NombreElements, 3u);  // 777 and the two children meeting weeks 1 to 8
  TypeTableIndices vide{};
  EXPECT_FALSE(ListerCoursFilsSelonEtats(vide, EnsembleEtats({EC_Place}), Semaines(30, 40)));
}

TEST_F(SupRelationParenteCours, SupprimerLesLiensDUnCours) {
  EXPECT_FALSE(SupprimerRelationsParenteCours(999));
  EXPECT_TRUE(SupprimerRelationsParenteCours(pere));
  EXPECT_EQ(XiNombreFiches(TableRelationsParenteCours()), 0u);
}

TEST_F(SupRelationParenteCours, LEnregistrementStocke) {
  ASSERT_TRUE(LireCours(pere));
  // The stored record names its courses by Adresse and not by number: the parent's in the first
  // four bytes, the child's in the next four, both little-endian. Loading turns them back into
  // course numbers, so the addresses must be written to the courses first.
  TableCours()->Adresse = 102;
  ASSERT_TRUE(ModifierCoursCourant());
  ASSERT_TRUE(LireCours(fils[0]));
  TableCours()->Adresse = 204;
  ASSERT_TRUE(ModifierCoursCourant());
  RelationParenteCours lien{0, pere, fils[0]};
  Byte s[TailleStockeeRelationParenteCours];
  ASSERT_TRUE(EcrireRelationParenteCoursStockee(lien, s));
  EXPECT_EQ(GetLEInt32(s), 102);
  EXPECT_EQ(GetLEInt32(s + 4), 204);
  RelationParenteCours lu{};
  ASSERT_TRUE(LireRelationParenteCoursStockee(s, lu));
  EXPECT_EQ(lu.Pere, pere);
  EXPECT_EQ(lu.Fils, fils[0]);
  // A missing parent or child: the link is not loaded.
  PutLEInt32(s + 4, 306);
  EXPECT_FALSE(LireRelationParenteCoursStockee(s, lu));
  PutLEInt32(s, 0);
  // The child is put back to 204, so the parent's 0 alone can cause the refusal.
  PutLEInt32(s + 4, 204);
  EXPECT_FALSE(LireRelationParenteCoursStockee(s, lu));
}

}  // namespace
