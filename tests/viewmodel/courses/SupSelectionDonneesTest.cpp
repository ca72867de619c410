// The selection dialog's candidates read from a small base in memory:
// rooms by name and by capacity, the extraction box with the empty choice,
// and a group's classes with their parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupPartition.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "database/RecordStore.h"
#include "support/HookGuard.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/RessourcesEssai.h"
#include "viewmodel/courses/SupSelection.h"

namespace sup_selection_donnees_test {

// Each test gets freshly created resource, relation and partition tables and default selection
// settings, fills the global TableSelection() through RemplirSelection, then reads the rows back
// from it. Family tables are not part of the fixture; the test that needs them creates and frees
// its own.
class SelectionDonnees : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    // The guard takes the hooks before anything is cleared. ServicesSelection is kept too because
    // the planning test installs its own functions in it.
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(ServicesSelection);
    ReferencesRessource = {};
    ServicesRelations = {};
    // The identifier counter is global, so it restarts here instead of carrying on from the
    // previous test.
    CompteurIdentifiantsRessources = 0;
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTablePartitions();
    ReinitialiserEtatListes();
    InitialiserReglagesSelection();
  }
  void TearDown() override {
    // The rows refer to resources by number, so they go first; the tables are then freed in the
    // reverse order of their creation.
    TableSelection().Vider();
    LibererTablePartitions();
    LibererTableRelationsRessources();
    LibererTableRessources();
    LibererTablesUtilisateurs();
    ReinitialiserEtatListes();
    InitialiserReglagesSelection();
  }
  // Visible rows only, in row order. Headings are not filtered out, so this suits lists without
  // them. Each lookup moves the current record of the resource table, which is where the name is
  // read.
  static std::vector<std::string> Noms() {
    std::vector<std::string> noms;
    for (const TypeLigneSelection& l : TableSelection().Lignes())
      if (l.Visible) {
        XiLire(Ressources(), l.Element);
        noms.push_back(NomRessourceCourante());
      }
    return noms;
  }
  testsupport::HookGuard hooks_;
};

TEST_F(SelectionDonnees, RoomsByNameThenByCapacity) {
  // Created out of name order, with capacities (10, 40, 20) that sort the opposite way to the
  // names, so neither expected order can come from creation or from the other criterion.
  testsupport::CreerRessourceEssai(GenreSalle, "S3", 10);
  testsupport::CreerRessourceEssai(GenreSalle, "S1", 40);
  testsupport::CreerRessourceEssai(GenreSalle, "S2", 20);
  TypeReglagesSelection r = ReglagesSelection(GS_Salles);
  // r is a copy: changing it leaves the stored settings for rooms as they were.
  r.ExtraitsUniquement = 0;
  TDemandeSelection d;
  d.Genre = GS_Salles;
  EXPECT_TRUE(RemplirSelection(d, r));
  EXPECT_EQ(Noms(), (std::vector<std::string>{"S1", "S2", "S3"}));
  // One criterion serves two meanings: capacity for rooms, code for subjects.
  r.CritereTri = CS_CodeOuCapacite;
  RemplirSelection(d, r);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"S3", "S2", "S1"}));
  EXPECT_EQ(NombreLignesVisiblesSelection(), 3);
}

// Nothing extracted: only the empty choice is offered, first.
TEST_F(SelectionDonnees, ExtractsOnlyWithTheEmptyChoice) {
  // The empty choice is itself a resource, the nameless teacher, so the default resources must
  // exist before the fill.
  CreerRessourcesParDefaut();
  const Cardinal p = testsupport::CreerRessourceEssai(GenreProfesseur, "DUPONT");
  // The extraction mark sits on the teacher's relation to itself, which must be the current one
  // when the mark is cleared.
  ASSERT_TRUE(AllerRelationRessources(p, p));
  AffecterExtractionRelation(false);
  TDemandeSelection d;
  d.Genre = GS_Professeurs;
  d.AvecAucun = true;
  RemplirSelection(d, ReglagesSelection(GS_Professeurs));
  // Nombre counts hidden rows as well, so DUPONT has no row at all rather than a hidden one.
  ASSERT_EQ(TableSelection().Nombre(), 1);
  EXPECT_EQ(TableSelection().Ligne(1).Element, RessourceSansNomDeGenre(GenreProfesseur));
  EXPECT_EQ(TableSelection().Ligne(1).Cle, 0);
}

// A family chosen: the rooms without a sub-family first, then each
// sub-family's heading with its rooms.
TEST_F(SelectionDonnees, RoomsUnderTheSubFamiliesOfAFamily) {
  CreerTableFamilles();
  CreerTableSousFamilles();
  CreerTableRelationsFamille();
  const Cardinal s1 = testsupport::CreerRessourceEssai(GenreSalle, "S1");
  const Cardinal s2 = testsupport::CreerRessourceEssai(GenreSalle, "S2");
  const Cardinal s3 = testsupport::CreerRessourceEssai(GenreSalle, "S3");
  ASSERT_TRUE(CreerFamille(GF_Salle, "Batiment"));
  // The new family is the current record only until the next creation, so its number is read at
  // once; the sub-families below work the same way.
  const Cardinal famille = XiNumeroCourant(Familles());
  ASSERT_TRUE(CreerSousFamille("A", famille));
  const Cardinal a = XiNumeroCourant(SousFamilles());
  ASSERT_TRUE(CreerSousFamille("B", famille));
  const Cardinal b = XiNumeroCourant(SousFamilles());
  // S1 goes under B, S3 under A and S2 under neither, so the expected order differs from the order
  // by name.
  ASSERT_TRUE(CreerRelationFamille(b, s1));
  ASSERT_TRUE(CreerRelationFamille(a, s3));
  TypeReglagesSelection r = ReglagesSelection(GS_Salles);
  r.ExtraitsUniquement = 0;
  r.FamilleTri = 1;
  EXPECT_EQ(FamilleDeTri(GS_Salles, r), famille);
  TDemandeSelection d;
  d.Genre = GS_Salles;
  // Open headings are given by key: 1 for the rooms without a sub-family, otherwise the
  // sub-family's number plus 1, so sub-family 20 would be opened by 21.
  d.RubriquesOuvertes = {1, Integer(a) + 1, Integer(b) + 1};
  RemplirSelection(d, r);
  // Headings are recorded with 1000 added to tell them from rooms; the one without a sub-family
  // has element 0 and gives plain 1000.
  std::vector<Cardinal> elements;
  for (const TypeLigneSelection& l : TableSelection().Lignes())
    if (l.Visible) elements.push_back(l.Rubrique ? 1000 + l.Element : l.Element);
  EXPECT_EQ(elements, (std::vector<Cardinal>{1000, s2, 1000 + a, s3, 1000 + b, s1}));
  // Closed headings hide their rooms.
  d.RubriquesOuvertes = {};
  RemplirSelection(d, r);
  // The three rows still visible are the headings themselves.
  EXPECT_EQ(NombreLignesVisiblesSelection(), 3);
  LibererTableRelationsFamille();
  LibererTableSousFamilles();
  LibererTableFamilles();
}

TEST_F(SelectionDonnees, ClassesOfTheCurrentGroup) {
  const Cardinal a = testsupport::CreerRessourceEssai(GenreClasse, "3A", 30);
  const Cardinal b = testsupport::CreerRessourceEssai(GenreClasse, "3B", 30);
  const Integer demi = testsupport::PartitionEssai("demi", b);
  testsupport::CreerRessourceEssai(GenrePartieTD, "3B1", 15, demi, b);
  testsupport::CreerRessourceEssai(GenrePartieTD, "3B2", 15, demi, b);
  const Cardinal g = testsupport::CreerRessourceEssai(GenreGroupe, "G");
  ASSERT_TRUE(CreerRelation(g, a));
  // The request does not name the group: it is taken from the lists' state, as the current element
  // of list type 6, so both must be set before the fill.
  TypeListeCourante = 6;
  InfosListes[6].ElementCourant = g;
  TDemandeSelection d;
  d.Genre = GS_ClassesDuGroupe;
  TypeReglagesSelection r = ReglagesSelection(GS_ClassesDuGroupe);
  EXPECT_TRUE(RemplirSelection(d, r));
  // 3A, carried by the group, is left out; 3B opens onto its partition.
  EXPECT_EQ(Noms(), std::vector<std::string>{"3B"});
  const TypeLigneSelection& classe = TableSelection().Ligne(1);
  EXPECT_TRUE(classe.LigneClasse && classe.AvecPartitions && classe.Selectionnable);
  // 3B, its partition and its two parts make four rows; Noms saw only the first because the other
  // three stay hidden until the class is opened.
  EXPECT_EQ(TableSelection().Nombre(), 4);
}

TEST_F(SelectionDonnees, ClassesForTheOpenPlanning) {
  const Cardinal a = testsupport::CreerRessourceEssai(GenreClasse, "3A", 30);
  const Cardinal b = testsupport::CreerRessourceEssai(GenreClasse, "3B", 30);
  const Integer demi = testsupport::PartitionEssai("demi", b);
  const Cardinal b1 = testsupport::CreerRessourceEssai(GenrePartieTD, "3B1", 15, demi, b);
  const Cardinal b2 = testsupport::CreerRessourceEssai(GenrePartieTD, "3B2", 15, demi, b);
  TDemandeSelection d;
  d.Genre = GS_Classes;
  TypeReglagesSelection r = ReglagesSelection(GS_Classes);
  // Without a planning the classes are plain resources; with one, the
  // classes it shows stay listed but cannot be chosen, and the parts it
  // does not show come under their class.
  EXPECT_TRUE(RemplirSelection(d, r));
  // Chercher gives 0 when no row holds the element, so this checks that the part is absent, not
  // merely hidden.
  EXPECT_EQ(TableSelection().Chercher(b2), 0);
  ServicesSelection.PlanningOuvert = [] { return true; };
  // The numbers are captured by value; the planning shows the whole of 3A but only one of 3B's two
  // parts.
  ServicesSelection.RessourcesDuPlanning = [a, b1] { return std::vector<Cardinal>{a, b1}; };
  EXPECT_TRUE(RemplirSelection(d, r));
  EXPECT_EQ(Noms(), (std::vector<std::string>{"3A", "3B"}));
  EXPECT_FALSE(TableSelection().Ligne(TableSelection().Chercher(a)).Selectionnable);
  // Having one part on the planning does not block 3B, whereas a group that already holds a part
  // makes the whole class unselectable.
  EXPECT_TRUE(TableSelection().Ligne(TableSelection().Chercher(b)).Selectionnable);
  EXPECT_TRUE(TableSelection().Ligne(TableSelection().Chercher(b)).AvecPartitions);
  EXPECT_EQ(TableSelection().Chercher(b1), 0);
  // 3B2 has a row but a hidden one, which is why Noms lists just the two classes.
  EXPECT_NE(TableSelection().Chercher(b2), 0);
}

}  // namespace sup_selection_donnees_test
