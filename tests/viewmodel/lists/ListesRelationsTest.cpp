/*
 * Checks how the relations of the current resource become the selection of a list, and how
 * commands on the current list reach its frame. Two recording frames stand in the global
 * InfosListes table, so the tests read both the shared list state and the calls that the frames
 * received. A test makes a resource current, gives it a relation to itself, makes the resource
 * current again and then calls ChoisirGenreRelationsCourant. The list state is global and is reset
 * after each test, before the base is closed.
 */
#include "viewmodel/lists/ListesRelations.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/viewmodel/BaseGrilleEssai.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "support/HookGuard.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"

namespace {

// A list frame that records what it is asked.
class ListeFactice : public IAffichageListe {
 public:
  // No list control exists behind this frame, so what the tests can observe is the recorded calls.
  TQSSkinListe* Liste() const override { return nullptr; }
  // The elements are copied, so a later change to the selection cannot alter what was recorded.
  void AppliquerSelection(const TypeTableIndices& s) override {
    appliquees.emplace_back(s.Elements, s.Elements + s.NombreElements);
  }
  void Actualiser(bool garder) override { actualisations.push_back(garder); }
  std::vector<std::vector<Cardinal>> appliquees;
  std::vector<bool> actualisations;
};

class ListesRelationsTest : public ::testing::Test {
 protected:
  // A fatal failure inside OuvrirBase leaves only that helper, so it is tested here before the
  // setup goes on. The frames are plugged in once the base is open.
  void SetUp() override {
    hooks_.Keep(ServicesListesGrille);
    grilleessai::OuvrirBase(base);
    if (HasFatalFailure()) return;
    // The global table receives the addresses of members of this fixture, valid only while the
    // test object lives.
    InfosListes[TypeListeProfesseurs].Liste = &professeurs;
    InfosListes[TypeListeSalles].Liste = &salles;
  }
  void TearDown() override {
    ReinitialiserEtatListes();
    grilleessai::FermerBase();
  }
  // The resource's own relation, with its two flags or not.
  Cardinal RelationPropre(Cardinal ressource, bool drapeaux) {
    EXPECT_TRUE(CreerRelation(ressource, ressource));  // the new relation is current
    // The flags are written in the current record and then saved with XiModifier; the number
    // returned is that of the same record.
    RelationsRessources()->Extraction = drapeaux;
    RelationsRessources()->Listee = drapeaux;
    EXPECT_TRUE(XiModifier(RelationsRessources()));
    return XiNumeroCourant(RelationsRessources());
  }
  // Only the first NombreElements entries of the table count.
  static std::vector<Cardinal> Valeurs(const TypeTableIndices& t) {
    return std::vector<Cardinal>(t.Elements, t.Elements + t.NombreElements);
  }

  testsupport::HookGuard hooks_;
  grilleessai::TBaseGrille base;
  ListeFactice professeurs, salles;
};

TEST_F(ListesRelationsTest, AnExtractedListedRelationIsSelectedInItsList) {
  ASSERT_TRUE(XiLire(Ressources(), base.Professeur));
  const Cardinal relation = RelationPropre(base.Professeur, true);
  // ChoisirGenreRelationsCourant receives no resource, so the teacher is made current again after
  // the relation's creation.
  ASSERT_TRUE(XiLire(Ressources(), base.Professeur));
  // Starting from 5, the value expected for a room, proves that the call itself writes the
  // teachers' 0.
  GenreListeCourante = 5;
  ChoisirGenreRelationsCourant(true);
  EXPECT_EQ(GenreListeCourante, 0);
  EXPECT_EQ(InfosListes[TypeListeProfesseurs].ElementCourant, base.Professeur);
  EXPECT_EQ(Valeurs(InfosListes[TypeListeProfesseurs].Selection), (std::vector<Cardinal>{relation}));
  EXPECT_EQ(Valeurs(InfosListes[TypeListeProfesseurs].SelectionAffichee), (std::vector<Cardinal>{relation}));
  ASSERT_EQ(professeurs.appliquees.size(), 1u);
  EXPECT_EQ(professeurs.appliquees[0], (std::vector<Cardinal>{relation}));
  // The teacher must still be the current resource after the relations have been gone through.
  EXPECT_EQ(UniteRessources.Courant(), base.Professeur);
}

TEST_F(ListesRelationsTest, ARelationNotShownIsKeptButNotSelected) {
  ASSERT_TRUE(XiLire(Ressources(), base.Salle));
  const Cardinal relation = RelationPropre(base.Salle, false);
  ASSERT_TRUE(XiLire(Ressources(), base.Salle));
  ChoisirGenreRelationsCourant(true);
  EXPECT_EQ(GenreListeCourante, 5);
  EXPECT_EQ(OccurrencesSalleCourante, 1);
  EXPECT_FALSE(SalleCourantePartagee);
  // Without the two flags the relation enters Selection but not SelectionAffichee.
  EXPECT_EQ(Valeurs(InfosListes[TypeListeSalles].Selection), (std::vector<Cardinal>{relation}));
  EXPECT_TRUE(InfosListes[TypeListeSalles].SelectionAffichee.NombreElements == 0);
  // The extraction's refresh keeps the list's own selection then.
  TypeListeCourante = TypeListeSalles;
  // The relation is put in the displayed selection by hand, so that the refresh has one to keep;
  // the frame must then be asked once, with true.
  TableIndInsererTrie(relation, InfosListes[TypeListeSalles].SelectionAffichee);
  ActualiserListeExtraction();
  EXPECT_EQ(salles.actualisations, (std::vector<bool>{true}));
}

TEST_F(ListesRelationsTest, DeleteGoesToTheCurrentListsOwnDeletion) {
  Integer ressources = 0;
  // The deletion is replaced by a counter, so the test sees the routing and no resource is
  // removed.
  ServicesListesGrille.SupprimerRessources = [&] { ++ressources; };
  SupprimerSelectionListeCourante();  // no tab: a resource list
  EXPECT_EQ(ressources, 1);
  TypeListeCourante = TypeListeProfesseurs;
  // Selecting everything reaches the current list's frame as a single refresh that keeps the
  // selection.
  SelectionnerTout();
  EXPECT_EQ(professeurs.actualisations, (std::vector<bool>{true}));
}

}  // namespace
