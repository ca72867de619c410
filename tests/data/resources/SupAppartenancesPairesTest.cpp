// The work tables of the dialog of parts sharing students: headings stored
// once and first, pairs in state 1, students by membership.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "data/resources/SupAppartenances.h"
#include "data/resources/SupRessource.h"
#include "support/HookGuard.h"

namespace {

// Holds four TD parts, with partitions 10 to 13, and two sorted tables of student numbers that a
// test fills for the two sides of a pair.
class PairesDePartiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ReferencesRessource);
    ReferencesRessource = {};
    CreerTableRessources();
    CreerTablesElevesEnCommun();
    for (Integer i = 0; i < 4; ++i) parties.push_back(Partie(10 + i));
  }
  void TearDown() override {
    LibererTablesElevesEnCommun();
    LibererTableRessources();
    // The index tables are plain members filled by the test, so they are released here by hand.
    for (TypeTableIndices* t : {&e1, &e2}) TableIndLiberer(*t);
  }
  Cardinal Partie(Integer partition) {
    InitialiserRessource(GenrePartieTD, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, "TD " + std::to_string(partition));
    Ressources()->Partition = partition;
    Ressources()->Identifiant = Cardinal(partition);
    EXPECT_TRUE(UniteRessources.Ajouter());
    return XiNumeroCourant(Ressources());
  }
  // Reads the pairs in the order of index 1: class, first part, second part. The expected lists
  // depend on this order.
  static std::vector<std::tuple<Cardinal, Cardinal, Cardinal, Byte>> Paires() {
    std::vector<std::tuple<Cardinal, Cardinal, Cardinal, Byte>> v;
    for (bool lu = XiPremier(PairesDeParties, 1); lu; lu = XiSuivant(PairesDeParties, 1))
      v.emplace_back(PairesDeParties->Classe, PairesDeParties->Partie1, PairesDeParties->Partie2,
                     PairesDeParties->Etat);
    return v;
  }
  // Reads the students in the order of index 1: pair, membership, student.
  static std::vector<std::tuple<Cardinal, Byte, Cardinal, Cardinal>> Eleves() {
    std::vector<std::tuple<Cardinal, Byte, Cardinal, Cardinal>> v;
    for (bool lu = XiPremier(ElevesDesPaires, 1); lu; lu = XiSuivant(ElevesDesPaires, 1))
      v.emplace_back(ElevesDesPaires->Paire, ElevesDesPaires->Appartenance, ElevesDesPaires->Eleve,
                     ElevesDesPaires->AppartenanceModifiee);
    return v;
  }
  std::vector<Cardinal> parties;
  TypeTableIndices e1{}, e2{};
  testsupport::HookGuard hooks_;
};

TEST_F(PairesDePartiesTest, EnTetesPairesEtEleves) {
  static_assert(sizeof(TFichePaireDeParties) == 24 && sizeof(TFicheEleveDePaire) == 16);
  for (Cardinal e : {1u, 2u, 3u}) TableIndInsererTrie(e, e1);
  for (Cardinal e : {3u, 4u}) TableIndInsererTrie(e, e2);
  const Cardinal classe = 50;
  // The first part has students 1, 2, 3 and the second 3, 4. Student 3 is in both and gets
  // membership 3; 1 and 2, of the first part alone, get 2; student 4, of the second alone, gets 1.
  const Cardinal p = AjouterPaireElevesEnCommun(classe, parties[0], parties[1], e1, e2);
  ASSERT_NE(p, 0u);
  // After the call the current record is the pair itself, not the heading of its class.
  EXPECT_EQ(PairesDeParties->PartitionPartie1, 10u);
  EXPECT_EQ(PairesDeParties->PartitionPartie2, 11u);
  // A second pair of the same class, and one of different classes.
  const Cardinal q = AjouterPaireElevesEnCommun(classe, parties[2], parties[3], e2, e2);
  AjouterPaireElevesEnCommun(0, parties[0], parties[3], e1, e1);
  // The same pair again: answered, its students untouched.
  EXPECT_EQ(AjouterPaireElevesEnCommun(classe, parties[0], parties[1], e2, e1), p);

  using P = std::tuple<Cardinal, Cardinal, Cardinal, Byte>;
  // A heading has 0 for both parts, which sorts it before the pairs of its class. Class 50 has two
  // pairs but one heading.
  EXPECT_EQ(Paires(), (std::vector<P>{{0, 0, 0, 1},
                                      {0, parties[0], parties[3], 1},
                                      {classe, 0, 0, 1},
                                      {classe, parties[0], parties[1], 1},
                                      {classe, parties[2], parties[3], 1}}));
  using E = std::tuple<Cardinal, Byte, Cardinal, Cardinal>;
  std::vector<E> dePaire;
  for (const E& e : Eleves())
    if (std::get<0>(e) == p) dePaire.push_back(e);
  // The modified membership starts out equal to the stored one.
  EXPECT_EQ(dePaire, (std::vector<E>{{p, 1, 4, 1}, {p, 2, 1, 2}, {p, 2, 2, 2}, {p, 3, 3, 3}}));
  std::vector<E> deQ;
  for (const E& e : Eleves())
    if (std::get<0>(e) == q) deQ.push_back(e);
  // With the same table on both sides, each student belongs to both parts.
  EXPECT_EQ(deQ, (std::vector<E>{{q, 3, 3, 3}, {q, 3, 4, 3}}));

  // Freed, then made again empty.
  CreerTablesElevesEnCommun();
  // Creating the tables over existing ones empties them.
  EXPECT_EQ(XiNombreFiches(PairesDeParties), 0u);
  LibererTablesElevesEnCommun();
  // Without tables the addition answers 0 and does not create them.
  EXPECT_EQ(AjouterPaireElevesEnCommun(classe, parties[0], parties[1], e1, e2), 0u);
  EXPECT_EQ(PairesDeParties, nullptr);
}

}  // namespace
