// The resources a timetable print covers: the lines chosen, in display
// order and each once, and the resources each grid shows by the course
// filter, on the grid tests' base with its resources' own lines.
#include "print/grids/RessourcesAImprimer.h"

#include <gtest/gtest.h>

#include "BaseGrilleEssai.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"

namespace ressources_a_imprimer_test {

class RessourcesAImprimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grilleessai::OuvrirBase(base_);
    // "5Z" comes after the other classes in record order, first in display order.
    InitialiserRessource(GenreClasse, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, "5Z");
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    ASSERT_TRUE(UniteRessources.Ajouter());
    classe5Z_ = XiNumeroCourant(Ressources());
    for (Cardinal r : {base_.Classe2, classe5Z_, base_.Classe1, base_.Groupe}) ASSERT_TRUE(CreerRelation(r, r));
    for (Cardinal r : {base_.Classe1, base_.Classe2}) ASSERT_TRUE(CreerRelation(base_.Groupe, r));
  }
  void TearDown() override { grilleessai::FermerBase(); }

  // The resources of the listed lines, in the table's order.
  static std::vector<Cardinal> RessourcesDesLignes(const TTableauIndices& positions) {
    TypeRessourcesParGrille grilles;
    ListerRessourcesParGrille(positions, 0, grilles);
    std::vector<Cardinal> r;
    for (const auto& g : grilles) r.push_back(g.Ressource);
    return r;
  }
  // Makes the relation of r1 to r2 current.
  static bool AllerLigne(Cardinal r1, Cardinal r2) {
    const Byte g1 = UniteRessources.SurNumero(r1, Byte(0), [] { return Ressources()->Genre; });
    const Byte g2 = UniteRessources.SurNumero(r2, Byte(0), [] { return Ressources()->Genre; });
    return UniteRelationsRessources.Chercher(IndexRelationsRessources::Ressource1Ressource2, [&] {
      TFicheRelationRessource& r = *RelationsRessources();
      r.Genre1 = g1, r.Ressource1 = r1, r.Genre2 = g2, r.Ressource2 = r2;
    });
  }
  void ListerClasses(Integer choix, TTableauIndices& table) { ListerRessourcesAImprimer(choix, 4, table); }

  grilleessai::TBaseGrille base_;
  Cardinal classe5Z_ = 0;
};

}  // namespace ressources_a_imprimer_test

using ressources_a_imprimer_test::RessourcesAImprimerTest;

TEST_F(RessourcesAImprimerTest, NeverTwiceAndInDisplayOrder) {
  XiLire(Ressources(), base_.Classe2);
  const Cardinal courante = XiNumeroCourant(RelationsRessources());
  TTableauIndices table(8);
  // The current display's resource first, then the whole list, twice.
  ListerRessourcesAImprimer(1, TypeListeAffichageCourant, table);
  EXPECT_EQ(RessourcesDesLignes(table), std::vector<Cardinal>({base_.Classe2}));
  ListerClasses(ChoixTout, table);
  ListerClasses(ChoixTout, table);
  EXPECT_EQ(RessourcesDesLignes(table), std::vector<Cardinal>({classe5Z_, base_.Classe1, base_.Classe2}));
  // The current records are kept.
  EXPECT_EQ(XiNumeroCourant(Ressources()), base_.Classe2);
  EXPECT_EQ(XiNumeroCourant(RelationsRessources()), courante);

  // A selection made in another order than the display's.
  for (Cardinal r : {base_.Classe1, classe5Z_, base_.Classe2}) {
    ASSERT_TRUE(AllerLigne(r, r));
    RelationsRessources()->Listee = r == base_.Classe2 ? 0 : 1;
    ASSERT_TRUE(UniteRelationsRessources.Modifier());
  }
  TTableauIndices selection(8);
  ListerClasses(ChoixSelection, selection);
  EXPECT_EQ(RessourcesDesLignes(selection), std::vector<Cardinal>({classe5Z_, base_.Classe1}));
  // The groups' list holds the group's own line only.
  TTableauIndices groupes(8);
  ListerRessourcesAImprimer(ChoixTout, 6, groupes);
  EXPECT_EQ(RessourcesDesLignes(groupes), std::vector<Cardinal>({base_.Groupe}));
}

TEST_F(RessourcesAImprimerTest, LinkedResourcesByFilter) {
  struct Cas {
    Cardinal grilleessai::TBaseGrille::*ressource;
    Word filtre;
    std::vector<Cardinal grilleessai::TBaseGrille::*> attendues;
  };
  using B = grilleessai::TBaseGrille;
  const Cas cas[] = {
      {&B::Groupe, 0, {&B::Groupe}},
      {&B::Groupe, FiltreMembresGroupe, {&B::Groupe}},  // the members' own filter leaves the classes out
      {&B::Groupe, FiltreMembresGroupe | FiltreRessource, {&B::Groupe, &B::Classe1, &B::Classe2}},
      {&B::Classe1, 0, {}},
      {&B::Classe1, FiltreRessource, {&B::Classe1}},
      {&B::Professeur, 0, {&B::Professeur}},
  };
  for (const Cas& c : cas) {
    XiLire(Ressources(), base_.*c.ressource);
    std::vector<Cardinal> table;
    AjouterRessourcesLiees(table, c.filtre);
    std::vector<Cardinal> attendues;
    for (auto a : c.attendues) attendues.push_back(base_.*a);
    EXPECT_EQ(table, attendues) << c.filtre;
  }
  // Values already there stay first and are not repeated.
  XiLire(Ressources(), base_.Groupe);
  std::vector<Cardinal> table{base_.Classe2};
  AjouterRessourcesLiees(table, FiltreMembresGroupe | FiltreRessource);
  EXPECT_EQ(table, std::vector<Cardinal>({base_.Classe2, base_.Groupe, base_.Classe1}));
  EXPECT_EQ(XiNumeroCourant(Ressources()), base_.Groupe);
}

TEST_F(RessourcesAImprimerTest, GridsPerLineOrMergedUnderTheirHeading) {
  TTableauIndices groupes(8);
  for (Cardinal membre : {base_.Groupe, base_.Classe1, base_.Classe2}) {
    ASSERT_TRUE(AllerLigne(base_.Groupe, membre));
    groupes.AjouterTrie(XiPositionDeFiche(RelationsRessources(), XiNumeroCourant(RelationsRessources()),
                                          IndexRelationsRessources::Cles));
  }
  TypeRessourcesParGrille grilles;
  ListerRessourcesParGrille(groupes, FiltreRessource, grilles);
  ASSERT_EQ(grilles.size(), 3u);
  std::vector<Cardinal> tetes;
  for (const auto& g : grilles) tetes.push_back(g.Ressource);
  EXPECT_EQ(tetes, std::vector<Cardinal>({base_.Groupe, base_.Classe1, base_.Classe2}));
  EXPECT_EQ(grilles[1].Ressources, std::vector<Cardinal>({base_.Classe1}));

  ListerRessourcesParGrille(groupes, FiltreRessource | FiltreRegrouperParCle, grilles);
  ASSERT_EQ(grilles.size(), 1u);
  EXPECT_EQ(grilles[0].Position, Integer(groupes.Element(1)));
  EXPECT_EQ(grilles[0].Ressource, base_.Groupe);
  EXPECT_EQ(grilles[0].Ressources, std::vector<Cardinal>({base_.Groupe, base_.Classe1, base_.Classe2}));
}

TEST_F(RessourcesAImprimerTest, GroupMembersText) {
  EXPECT_EQ(TexteMembresGroupe(base_.Groupe), "6A, 6B");
  EXPECT_EQ(TexteMembresGroupe(base_.Classe1), "");
}
