// The students of the resources selected in the classes and groups lists.
#include "display/lists/ElevesSelection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "database/RecordStore.h"
#include "support/HookGuard.h"
#include "viewmodel/EtatListes.h"
#include "viewmodel/SupTriListes.h"

namespace elevesselectiontest {

class ElevesSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    hooks_.Keep(ServicesAppartenances);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(TriEtudiants);
    hooks_.Replace(SignalerModificationHook, [] {});
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTableEleves();
    CreerTableRelationsRessourceEleve();
    CreerTableLiensPartie();
    c1 = Ressource(GenreClasse, "C1", 0);
    c2 = Ressource(GenreClasse, "C2", 0);
    p1 = Ressource(GenrePartieTD, "P1", 1);
    groupe = Ressource(GenreGroupe, "G", 0);
    ServicesAppartenances.RessourceDeRattachement = [this](Cardinal r) { return r == p1 ? c1 : r; };
    for (Cardinal r : {c1, c2, p1, groupe}) relations.push_back(Relation(r, r));
    relations.push_back(Relation(groupe, c2));
    relations.push_back(Relation(groupe, p1));
    // Surnames in reverse creation order, so the rows' order is the names'.
    for (int i = 0; i < 6; ++i) {
      ASSERT_TRUE(CreerEleve("Nom" + std::to_string(9 - i), "Prenom", 0));
      eleves.push_back(XiNumeroCourant(Eleves()));
    }
    // 0, 1, 2 in C1 (1 also in P1); 3, 4 in C2 (4 also in P1); 5 in C2 but unseen by the user.
    for (int i : {0, 1, 2}) ASSERT_TRUE(AjouterEleveARessource(eleves[i], c1));
    for (int i : {3, 4, 5}) ASSERT_TRUE(AjouterEleveARessource(eleves[i], c2));
    for (int i : {1, 4}) ASSERT_TRUE(AjouterEleveARessource(eleves[i], p1));
    ASSERT_TRUE(XiLire(Eleves(), eleves[5]));
    Eleves()->Visible = 0;
    ASSERT_TRUE(UniteEleves.Modifier());
  }
  void TearDown() override {
    LibererTableLiensPartie();
    LibererTableRelationsRessourceEleve();
    LibererTableEleves();
    LibererTableRelationsRessources();
    LibererTableRessources();
    LibererTablesUtilisateurs();
  }
  Cardinal Ressource(TGenreRessource genre, const std::string& nom, Integer partition) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Partition = partition;
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    return XiNumeroCourant(Ressources());
  }
  // The relation line from r1 to r2 (its record number).
  Cardinal Relation(Cardinal r1, Cardinal r2) {
    EXPECT_TRUE(CreerRelation(r1, r2));
    const Cardinal relation = XiNumeroCourant(RelationsRessources());
    EXPECT_TRUE(AllerRessourceDeRelation(relation));
    EXPECT_EQ(XiNumeroCourant(Ressources()), r2);
    return relation;
  }
  // The students of the rows in display order, as indexes into `eleves`.
  std::vector<int> Lignes(const std::vector<Cardinal>& choisies, Byte typeListe) {
    TEnsembleNumeros selection;
    for (Cardinal r : choisies) TableIndInsererTrie(r, selection);
    TTableLignesEleves table;
    table.Ajouter(999);  // emptied first
    RemplirLignesElevesSelection(selection, typeListe, table);
    std::vector<int> v;
    for (Cardinal p = 1; p <= table.Nombre(); ++p) {
      const Cardinal e = table.EleveALaPosition(p);
      int i = 0;
      while (i < int(eleves.size()) && eleves[std::size_t(i)] != e) ++i;
      v.push_back(i);
    }
    return v;
  }

  testsupport::HookGuard hooks_;
  Cardinal c1 = 0, c2 = 0, p1 = 0, groupe = 0;
  std::vector<Cardinal> relations;  // own lines of C1, C2, P1, G; then G->C2, G->P1
  std::vector<Cardinal> eleves;
};

TEST_F(ElevesSelectionTest, LesElevesVisiblesDesRessourcesChoisiesUneFoisChacun) {
  struct Cas {
    const char* nom;
    std::vector<std::size_t> lignes;  // indexes into `relations`
    Byte typeListe;
    std::vector<int> attendus;        // by name: the higher index first
  };
  const std::vector<Cas> cas = {
      {"nothing selected", {}, TypeListeClasses, {}},
      {"a class", {0}, TypeListeClasses, {2, 1, 0}},
      {"a class with an unseen student", {1}, TypeListeClasses, {4, 3}},
      {"a TD part", {2}, TypeListeClasses, {4, 1}},
      {"a group: its members' students", {3}, TypeListeGroupes, {4, 3, 1}},
      {"a group and its member's line", {3, 4}, TypeListeGroupes, {4, 3, 1}},
      {"a class and a part sharing students", {0, 2}, TypeListeClasses, {4, 2, 1, 0}},
      {"another list type reads no resource", {0}, TypeListeEleves, {}},
  };
  for (const Cas& c : cas) {
    std::vector<Cardinal> choisies;
    for (std::size_t i : c.lignes) choisies.push_back(relations[i]);
    EXPECT_EQ(Lignes(choisies, c.typeListe), c.attendus) << c.nom;
  }
}

TEST_F(ElevesSelectionTest, LesTextesDeTriSuiventLaPaireDeLaListeDesEleves) {
  // First names decide first: student 0 gets the first in the alphabet.
  ASSERT_TRUE(XiLire(Eleves(), eleves[0]));
  EcrireChaineCourte(Eleves()->Prenom, 25, "Anne");
  ASSERT_TRUE(UniteEleves.Modifier());
  TriEtudiants.Courant = {2, 1};
  EXPECT_EQ(Lignes({relations[0]}, TypeListeClasses), (std::vector<int>{0, 2, 1}));
  // The current records are kept.
  ASSERT_TRUE(XiLire(Eleves(), eleves[3]));
  ASSERT_TRUE(XiLire(Ressources(), c2));
  Lignes({relations[3]}, TypeListeGroupes);
  EXPECT_EQ(XiNumeroCourant(Eleves()), eleves[3]);
  EXPECT_EQ(XiNumeroCourant(Ressources()), c2);
}

}  // namespace elevesselectiontest
