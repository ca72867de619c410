// The students' pick list: its sizes, the filter boxes' places, and on a
// small students table the students offered (without a class only when
// asked; not those already in the class) and their order (a student
// without a first name last on the first-name column).
#include "viewmodel/courses/ListeSelectionEleves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "database/RecordStore.h"
#include "support/HookGuard.h"
#include "viewmodel/RessourcesEssai.h"

namespace liste_selection_eleves_test {

TEST(TailleListeSelectionEleves, RowsShownFromFiveToTen) {
  const struct { Integer lignes, montrees; } cas[] = {{3, 5}, {7, 7}, {40, 10}, {0, 5}};
  for (const auto& c : cas)
    EXPECT_EQ(TailleListeSelection(c.lignes, 1, 19, 35, 600, 0, 0).LignesMontrees, c.montrees) << c.lignes;
  // Ten rows: (1 + 10) x 20 + 4 + 35 + 26 = 285, raised to 300; a comment
  // and the filters add their heights (two fixed rows: 305).
  EXPECT_EQ(TailleListeSelection(40, 1, 19, 35, 600, 0, 0).Hauteur, 300);
  EXPECT_EQ(TailleListeSelection(40, 2, 19, 35, 600, 30, 23).Hauteur, 305 + 53);
  EXPECT_EQ(TailleListeSelection(40, 1, 19, 35, 600, 0, 0).Largeur, 608);
  EXPECT_EQ(TailleListeSelection(40, 1, 19, 35, 150, 0, 0).Largeur, 160);
}

TEST(TailleListeSelectionEleves, FilterBoxesInTwoColumns) {
  EXPECT_EQ(PlaceFiltre(0, 1, 300).Gauche, 10);
  EXPECT_EQ(PlaceFiltre(0, 1, 300).Haut, 18);
  EXPECT_EQ(PlaceFiltre(0, 1, 300).Largeur, 280);
  EXPECT_EQ(PlaceFiltre(1, 0, 300).Gauche, 150);
  EXPECT_EQ(HauteurFiltres(1, 2), 41);
}

class ListeSelectionEleves : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesRelations);
    ReferencesRessource = {};
    ServicesRelations = {};
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTableEleves();
    CreerTableRelationsRessourceEleve();
    CreerTableLiensPartie();
  }
  void TearDown() override {
    LibererTableLiensPartie();
    LibererTableRelationsRessourceEleve();
    LibererTableEleves();
    LibererTableRelationsRessources();
    LibererTableRessources();
    LibererTablesUtilisateurs();
  }
  static Cardinal Eleve(const std::string& nom, const std::string& prenom) {
    EXPECT_TRUE(CreerEleve(nom, prenom, 0)) << nom;
    Eleves()->Visible = 1;
    XiModifier(Eleves());
    return XiNumeroCourant(Eleves());
  }
  testsupport::HookGuard hooks_;
};

TEST_F(ListeSelectionEleves, StudentsOfferedAndTheirOrder) {
  const Cardinal classe = testsupport::CreerRessourceEssai(GenreClasse, "3A");
  const Cardinal autre = testsupport::CreerRessourceEssai(GenreClasse, "3B");
  const Cardinal dupont = Eleve("DUPONT", "");
  const Cardinal durand = Eleve("DURAND", "Ana");
  const Cardinal martin = Eleve("MARTIN", "Zoe");
  const Cardinal libre = Eleve("ZOLA", "Emile");
  ASSERT_TRUE(AjouterRelationRessourceEleve(autre, dupont));
  ASSERT_TRUE(AjouterRelationRessourceEleve(autre, durand));
  ASSERT_TRUE(AjouterRelationRessourceEleve(classe, martin));
  std::vector<TLigneListeEleve> lignes = RemplirListeEleves(classe, false);
  auto eleves = [&] {
    std::vector<Cardinal> e;
    for (const TLigneListeEleve& l : lignes) e.push_back(l.Eleve);
    return e;
  };
  // MARTIN is in the class already; ZOLA has no class.
  EXPECT_EQ(eleves(), (std::vector<Cardinal>{dupont, durand}));
  lignes = RemplirListeEleves(classe, true);
  EXPECT_EQ(eleves(), (std::vector<Cardinal>{dupont, durand, libre}));
  EXPECT_TRUE(lignes.back().SansClasse);
  TrierListeEleves(lignes, "Prenom", "Nom");
  EXPECT_EQ(eleves(), (std::vector<Cardinal>{durand, libre, dupont}));
  EXPECT_EQ(lignes.back().Tri1, "zzzz");
  EXPECT_EQ(TexteCleTriEleve(dupont, "Diplome"), "3B");
}

}  // namespace liste_selection_eleves_test
