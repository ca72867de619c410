// The resource extraction dialog's criteria: the grid marks a brush paints,
// the free and busy marks against the resources' courses, the owner, the
// headings of a family, the limit and the parts of a diploma.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"

namespace sup_extraction_ressources_criteres_test {

using Marques = TMarquesGrilleExtraction;
using Ens = std::set<Cardinal>;

// A cell number splits into row (cell mod 4) and column (cell / 4). Cells 0 and 5 are row 0,
// column 0 and row 1, column 1, so the rectangle is {0, 1, 4, 5}. Cells 1 and 4 are its other two
// corners and give the same rectangle, so a stroke may run in either direction.
TEST(MarquesExtraction, ABrushPaintsOrClearsItsMarkOverTheRectangle) {
  // Four steps a day: cell = row + column x 4.
  const struct {
    const char* Nom;
    // The marks before the stroke. The first cell's state in them decides whether the brush paints
    // or clears: a stroke that starts on a mark of the brush's own kind clears that kind and
    // leaves the other one alone.
    Marques Copie;
    Integer Premiere, Courante;
    bool Occupe;
    Ens Occupees, Libres;
  } cas[] = {
      {"busy brush on empty cells", {}, 0, 5, true, {0, 1, 4, 5}, {}},
      {"free brush over busy marks turns them free", {{0, 1, 4, 5}, {}}, 1, 4, false, {}, {0, 1, 4, 5}},
      {"started on a busy mark: the busy marks go, the free ones stay", {{1, 5}, {0, 4}}, 1, 4, true, {}, {0, 4}},
      {"started on a free mark with the free brush", {{9}, {0, 1}}, 0, 1, false, {9}, {}},
      {"a single cell", {}, 6, 6, false, {}, {6}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const Marques m = PeindreMarquesExtraction(c.Copie, c.Premiere, c.Courante, 4, c.Occupe);
    EXPECT_EQ(m.Occupees, c.Occupees);
    EXPECT_EQ(m.Libres, c.Libres);
  }
}

class CriteresRessources : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesExtractionRessources);
    // The callback holds a pointer to this fixture, so it must not be called once the test object
    // is gone.
    ServicesExtractionRessources.ActualiserListeExtraction = [this] { ++actualisations; };
    for (const char* nom : {"A", "B", "C"}) {
      profs.push_back(Ressource(GenreProfesseur, nom));
      // The extraction flag read by Extraite lives in the relation of a resource with itself;
      // without that relation Extraite would answer false whatever was extracted.
      ASSERT_TRUE(CreerRelation(profs.back(), profs.back()));
    }
    // A at place 2, B at place 7, weeks 1-10; C has no course.
    Place(profs[0], 2);
    Place(profs[1], 7);
    Extraire({});
  }
  void Place(Cardinal prof, Cardinal place) {
    const Cardinal c = Cours(Semaines(1, 10), 1);
    ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 10)));
    FixerEtat(c, EC_Place, place);
  }
  static bool Extraite(Cardinal r) {
    TGardePosition garde(UniteRelationsRessources);
    return AllerRelationRessources(r, r) && RelationsRessources()->Extraction != 0;
  }
  // Replaces the whole extraction rather than adding to it: a teacher missing from the list is
  // taken out. Each resource is read first because the change acts on the current resource.
  void Extraire(const std::vector<Cardinal>& extraites) {
    for (Cardinal r : profs) {
      ASSERT_TRUE(XiLire(Ressources(), r));
      ChangerExtractionRessource(std::find(extraites.begin(), extraites.end(), r) != extraites.end());
    }
  }
  // The result follows the creation order A, B, C, so expected lists have to be written in that
  // order.
  std::vector<Cardinal> Extraites() const {
    std::vector<Cardinal> e;
    for (Cardinal r : profs)
      if (Extraite(r)) e.push_back(r);
    return e;
  }
  TCriteresRessourcesExtraction Criteres(Byte mode, Marques marques = {}) const {
    TCriteresRessourcesExtraction k;
    k.Genre = GenreProfesseur;
    k.Mode = mode;
    k.Semaines = Semaines(1, 10);
    k.Marques = marques;
    return k;
  }
  std::vector<Cardinal> profs;
  Integer actualisations = 0;
};

// Several busy marks are alternatives: {2, 7} accepts A through 2 and B through 7. Busy and free
// marks must both hold, so busy at 7 with free at 2 leaves B. C, having no course, passes each
// free mark and fails each busy one.
TEST_F(CriteresRessources, FreeAndBusyMarksAgainstTheCourses) {
  const Cardinal a = profs[0], b = profs[1], c = profs[2];
  const struct {
    const char* Nom;
    Marques Grille;
    std::vector<Cardinal> Attendues;
  } cas[] = {
      {"no mark: every teacher", {}, {a, b, c}},
      {"free at 2: not A", {{}, {2}}, {b, c}},
      {"busy at 2 or 7", {{2, 7}, {}}, {a, b}},
      {"busy at 7, free at 2", {{7}, {2}}, {b}},
      {"busy where nobody teaches", {{3}, {}}, {}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Nom);
    ExtraireRessourcesSelonCriteres(Criteres(0, k.Grille));
    EXPECT_EQ(Extraites(), k.Attendues);
  }
  // One refresh for each of the five cases. SetUp changes flags after the counter is installed, so
  // the count also shows that those direct changes do not refresh the list.
  EXPECT_EQ(actualisations, 5);
}

TEST_F(CriteresRessources, AddRemoveAndTheLimit) {
  const Cardinal a = profs[0], b = profs[1], c = profs[2];
  Extraire({c});
  // Mode 1 adds the matches to what is there: A is busy at 2 and joins C. Mode 2 below takes
  // matches out: B and C are free at 2, so C leaves and A stays.
  ExtraireRessourcesSelonCriteres(Criteres(1, {{2}, {}}));
  EXPECT_EQ(Extraites(), (std::vector<Cardinal>{a, c}));
  ExtraireRessourcesSelonCriteres(Criteres(2, {{}, {2}}));
  EXPECT_EQ(Extraites(), (std::vector<Cardinal>{a}));
  // A limited replacement never extracts B, though it passes.
  TCriteresRessourcesExtraction k = Criteres(0, {{7, 2}, {}});
  k.Limiter = true;
  ExtraireRessourcesSelonCriteres(k);
  EXPECT_EQ(Extraites(), (std::vector<Cardinal>{a}));
  (void)b;
}

TEST_F(CriteresRessources, OwnerAndHeadings) {
  const Cardinal a = profs[0], b = profs[1], c = profs[2];
  ASSERT_TRUE(XiLire(Ressources(), b));
  EcrireChaineCourte(Ressources()->Proprietaire, 3, "ABC");
  ASSERT_TRUE(XiModifier(Ressources()));
  TCriteresRessourcesExtraction k = Criteres(0);
  k.Proprietaire = "ABC";
  ExtraireRessourcesSelonCriteres(k);
  EXPECT_EQ(Extraites(), (std::vector<Cardinal>{b}));
  // A family of teachers: A in "T1", B in "T2", C in none.
  ASSERT_TRUE(CreerFamille(GF_Professeur, "Statut"));
  const Cardinal famille = UniteFamilles.Courant();
  ASSERT_TRUE(CreerSousFamille("T1", famille));
  const Cardinal t1 = UniteSousFamilles.Courant();
  ASSERT_TRUE(CreerSousFamille("T2", famille));
  const Cardinal t2 = UniteSousFamilles.Courant();
  ASSERT_TRUE(CreerRelationFamille(t1, a));
  ASSERT_TRUE(CreerRelationFamille(t2, b));
  // Fresh criteria drop the owner; kept, it would admit B alone, whose heading T2 is not asked
  // for.
  k = Criteres(0);
  k.Famille = famille;
  k.Rubriques = {t1};
  // Lets in the resources with no heading in the family, here C, besides those under T1. B has a
  // heading that was not chosen and stays out.
  k.SansRubrique = true;
  ExtraireRessourcesSelonCriteres(k);
  EXPECT_EQ(Extraites(), (std::vector<Cardinal>{a, c}));
}

}  // namespace sup_extraction_ressources_criteres_test
