// The block lists of a resource day over a small course base: the walks
// skip nil items, the overlap collection widens the range to rebuild, and a
// parent stands for its children.
#include "grid/SupListeBlocs.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupCours.h"
#include "data/courses/TypeCours.h"
#include "framework/OWKList.h"
#include "grid/Blocs.h"

namespace sup_liste_blocs_test {

// A block without shapes, at a place and of a length, holding courses;
// it counts the blocks alive.
class TBlocEssai : public TBloc {
 public:
  TBlocEssai(Integer place, Integer duree, std::vector<Cardinal> cours, Integer& vivants)
      : TBloc(nullptr), vivants_(vivants) {
    // A block takes its first course's place: the test's own comes after.
    for (Cardinal c : cours) AjouterCours(c);
    SetPlace(Cardinal(place));
    SetDuree(Cardinal(duree));
    ++vivants_;
  }
  ~TBlocEssai() override { --vivants_; }
  void CreerFormes() override {}
  void CreerAutresFormes() override {}

 private:
  Integer& vivants_;
};

class ListeBlocs : public coursdetest::BaseDeCours {
 protected:
  void TearDown() override {
    ViderBlocs(liste);
    EXPECT_EQ(vivants, 0);
    BaseDeCours::TearDown();
  }
  // A placed course at a place and of a duration.
  Cardinal CoursA(Cardinal place, Cardinal duree) {
    const Cardinal c = Cours(Semaines(1, 10));
    FixerEtat(c, EC_Place, place);
    EXPECT_TRUE(LireCours(c));
    TableCours()->Duree = duree;
    EXPECT_TRUE(ModifierCoursCourant());
    return c;
  }
  Integer Bloc(Integer place, Integer duree, std::vector<Cardinal> cours = {}) {
    return AjouterBloc(new TBlocEssai(place, duree, std::move(cours), vivants), liste);
  }
  std::vector<Integer> Places() {
    std::vector<Integer> places;
    for (Integer i = 1; i <= liste.Nombre(); ++i)
      places.push_back(Integer(static_cast<TBloc*>(liste.Element(i))->Place()));
    return places;
  }
  Integer vivants = 0;
  TOWKList liste;
};

TEST_F(ListeBlocs, TheOverlappingBlocksGoAndTheRangeCoversThemAndTheCourse) {
  const struct {
    std::vector<std::pair<Integer, Integer>> blocs;  // place, length
    Integer premiere, longueur;
    std::vector<Integer> restent;
  } cas[] = {
      // 4/2 and 8/2 around a course at 5 for 4 places.
      {{{4, 2}, {8, 2}, {20, 2}}, 4, 6, {20}},
      // Touching blocks do not overlap.
      {{{3, 2}, {9, 2}}, 5, 4, {3, 9}},
      // No block at all.
      {{}, 5, 4, {}},
      // One block inside the course.
      {{{6, 1}}, 5, 4, {}},
  };
  const Cardinal cours = CoursA(5, 4);
  const Cardinal autre = CoursA(30, 2);
  for (const auto& k : cas) {
    ViderBlocs(liste);
    for (const auto& [place, longueur] : k.blocs) Bloc(place, longueur);
    ASSERT_TRUE(LireCours(autre));
    Integer premiere = -1, longueur = -1;
    EnleverBlocsChevauchantCours(cours, liste, premiere, longueur);
    EXPECT_EQ(premiere, k.premiere);
    EXPECT_EQ(longueur, k.longueur);
    EXPECT_EQ(Places(), k.restent);
    EXPECT_EQ(vivants, Integer(k.restent.size()));
    // The current course is kept.
    EXPECT_EQ(CoursCourant(), autre);
  }
}

TEST_F(ListeBlocs, WalksSkipNilItemsAndAHidingWalkVisitsEveryBlock) {
  Bloc(1, 1);
  liste.Ajouter(nullptr);
  Bloc(3, 1);
  std::vector<Integer> visites;
  Integer indice = 0;
  const bool trouve = ChercherBloc(
      liste,
      [&](TOWKList& l, Integer i) {
        visites.push_back(i);
        return AfficherBlocListe(l, i, false);
      },
      indice);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(visites, (std::vector<Integer>{1, 3}));
  EXPECT_EQ(indice, 3);
  TOWKList vide;
  Integer inchange = 7;
  EXPECT_FALSE(ChercherBloc(vide, [](TOWKList&, Integer) { return true; }, inchange));
  EXPECT_EQ(inchange, 7);
}

TEST_F(ListeBlocs, TheBlockOfACourseAndThoseOfAParentsChildren) {
  const TFamille f = Famille();
  const Cardinal seul = CoursA(40, 2);
  Bloc(10, 2, {f.Place});
  Bloc(12, 2, {seul, f.Reste});
  Bloc(14, 2);
  Integer indice = 0, position = -1;
  ASSERT_TRUE(ChercherBlocDuCours(f.Reste, liste, indice, position));
  EXPECT_EQ(indice, 2);
  EXPECT_EQ(position, static_cast<TBloc*>(liste.Element(2))->PositionCours(f.Reste));
  EXPECT_FALSE(ChercherBlocDuCours(f.Pere, liste, indice, position));
  TypeTableIndices indices{};
  CollecterBlocsDuCours(f.Pere, liste, indices);
  EXPECT_EQ(indices.NombreElements, 2U);
  TableIndVider(indices);
  CollecterBlocsDuCours(seul, liste, indices);
  ASSERT_EQ(indices.NombreElements, 1U);
  EXPECT_EQ(indices.Elements[0], 2U);
  TableIndLiberer(indices);
  // Removing a block frees it and moves those behind it down.
  SupprimerBloc(1, liste);
  EXPECT_EQ(Places(), (std::vector<Integer>{12, 14}));
  EXPECT_EQ(vivants, 2);
}

}  // namespace sup_liste_blocs_test
