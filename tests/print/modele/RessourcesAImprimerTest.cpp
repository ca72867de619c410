// The resources a timetable print covers: the lines chosen, in display
// order and each once, and the resources each grid shows by the course
// filter, on the grid tests' base with its resources' own lines.
#include "print/modele/RessourcesAImprimer.h"

#include <gtest/gtest.h>

#include "BaseGrilleEssai.h"
#include "containers/TableIndices.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "print/modele/RessourcesGrilles.h"
#include "support/HookGuard.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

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

  // The list's selection, made in another order than the display's: its
  // lines of the list's kind that exist, not every listed line; the marked
  // choice keeps those of the extraction.
  std::vector<Cardinal> lignes;
  for (Cardinal r : {base_.Classe1, base_.Groupe, classe5Z_}) {
    ASSERT_TRUE(AllerLigne(r, r));
    lignes.push_back(XiNumeroCourant(RelationsRessources()));
    RelationsRessources()->Listee = 1;
    RelationsRessources()->Extraction = r == base_.Classe1 ? 1 : 0;
    ASSERT_TRUE(UniteRelationsRessources.Modifier());
  }
  lignes.push_back(999999);
  Integer typeLu = -1;
  testsupport::HookGuard selectionListe(ServicesAffichage.SelectionDeListe,
                                        [&](Integer type, TypeTableIndices& s) {
                                          typeLu = type;
                                          for (Cardinal l : lignes) TableIndAjouter(l, s);
                                        });
  const Cardinal ligneCourante = XiNumeroCourant(RelationsRessources());
  TTableauIndices selection(8);
  ListerClasses(ChoixSelection, selection);
  EXPECT_EQ(typeLu, 4);
  EXPECT_EQ(RessourcesDesLignes(selection), std::vector<Cardinal>({classe5Z_, base_.Classe1}));
  TTableauIndices marquee(8);
  ListerClasses(ChoixSelectionMarquee, marquee);
  EXPECT_EQ(RessourcesDesLignes(marquee), std::vector<Cardinal>({base_.Classe1}));
  EXPECT_EQ(XiNumeroCourant(RelationsRessources()), ligneCourante);
  // The groups' list holds the group's own line only.
  TTableauIndices groupes(8);
  ListerRessourcesAImprimer(ChoixTout, 6, groupes);
  EXPECT_EQ(RessourcesDesLignes(groupes), std::vector<Cardinal>({base_.Groupe}));
}

// List type 8 while the multi-resource planning display is active: its
// rows' relations in display order, each once, a deleted one left out;
// once it is not active, the current resource's own line again.
TEST_F(RessourcesAImprimerTest, CurrentDisplayIsThePlanningsRowsWhileItIsActive) {
  const auto relation = [](Cardinal r) {
    return AllerLigne(r, r) ? XiNumeroCourant(RelationsRessources()) : Cardinal(0);
  };
  const std::vector<Cardinal> lignes = {relation(base_.Classe1), relation(base_.Groupe), relation(classe5Z_),
                                        relation(base_.Classe1), 999999};
  bool actif = true;
  testsupport::HookGuard planning(ServicesRessourcesAImprimer.RelationsPlanningGeneral,
                                  [&]() -> std::optional<std::vector<Cardinal>> {
                                    if (!actif) return std::nullopt;
                                    return lignes;
                                  });
  XiLire(Ressources(), base_.Classe2);
  TTableauIndices table(8);
  ListerRessourcesAImprimer(ChoixTout, TypeListeAffichageCourant, table);
  // The groups' lines come before the classes' in display order.
  EXPECT_EQ(RessourcesDesLignes(table), std::vector<Cardinal>({base_.Groupe, classe5Z_, base_.Classe1}));
  EXPECT_EQ(XiNumeroCourant(Ressources()), base_.Classe2);
  actif = false;
  TTableauIndices courante(8);
  ListerRessourcesAImprimer(ChoixTout, TypeListeAffichageCourant, courante);
  EXPECT_EQ(RessourcesDesLignes(courante), std::vector<Cardinal>({base_.Classe2}));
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

// A class list's lines handed to the timetable source as positions: the
// class's own line and its TD part's line make two grids, or with the
// merge of lines one grid showing both; a grid headed by the part alone is
// titled with its class when lines are merged.
TEST_F(RessourcesAImprimerTest, AllWithTheCompositionAddsThePartsAndComponentsLines) {
  InitialiserRessource(GenrePartieTD, 0);
  EcrireChaineCourte(Ressources()->Nom, 30, "G1");
  Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
  ASSERT_TRUE(UniteRessources.Ajouter());
  const Cardinal partie = XiNumeroCourant(Ressources());
  ASSERT_TRUE(CreerRelation(base_.Classe1, partie));
  auto trie = [](std::vector<Cardinal> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  struct Cas {
    Byte typeListe;
    Integer choix;
    std::vector<Cardinal> ressources;
  } const cas[] = {
      {4, ChoixTout, {classe5Z_, base_.Classe1, base_.Classe2}},
      {4, ChoixToutComposition, {classe5Z_, base_.Classe1, base_.Classe2, partie}},
      {6, ChoixTout, {base_.Groupe}},
      {6, ChoixToutComposition, {base_.Groupe, base_.Classe1, base_.Classe2}},
  };
  for (const Cas& c : cas) {
    TTableauIndices table(8);
    ListerRessourcesAImprimer(c.choix, c.typeListe, table);
    // Each line once, in display order (the table is sorted by position).
    EXPECT_EQ(trie(RessourcesDesLignes(table)), trie(c.ressources)) << int(c.typeListe) << " " << c.choix;
    for (Integer i = 2; i <= table.NombreElements(); ++i) EXPECT_LT(table.Element(i - 1), table.Element(i));
  }
}

TEST_F(RessourcesAImprimerTest, ClassListLinesReachTheTimetableSource) {
  testsupport::HookGuard garde;
  garde.Replace(ServicesRelations.ClasseDePartition, [this](Integer partition) {
    return partition == 7 ? base_.Classe1 : Cardinal(0);
  });
  InitialiserRessource(GenrePartieTD, 0);
  Ressources()->Partition = 7;
  EcrireChaineCourte(Ressources()->Nom, 30, "G1");
  Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
  ASSERT_TRUE(UniteRessources.Ajouter());
  const Cardinal partie = XiNumeroCourant(Ressources());
  ASSERT_TRUE(CreerRelation(base_.Classe1, partie));
  auto position = [this](Cardinal r1, Cardinal r2) {
    EXPECT_TRUE(AllerLigne(r1, r2));
    return XiPositionDeFiche(RelationsRessources(), XiNumeroCourant(RelationsRessources()),
                             IndexRelationsRessources::Cles);
  };
  const Cardinal ligneClasse = position(base_.Classe1, base_.Classe1);
  const Cardinal lignePartie = position(base_.Classe1, partie);
  TOptionsImprimableEmploi o;
  o.ContenuTitre = TitreNom;
  std::array<Byte, 7> octets{};
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(2, 3);
  std::memcpy(octets.data(), semaines.Octets, 7);
  o.DefinirDomaineSemaines(octets);
  struct Cas {
    std::vector<Cardinal> lignes;
    Word filtre;
    std::vector<std::vector<Cardinal>> grilles;
    std::string titre;  // of the first grid
  } const cas[] = {
      {{ligneClasse, lignePartie}, FiltreRessource, {{base_.Classe1}, {partie}}, "6A"},
      {{ligneClasse, lignePartie}, FiltreRessource | FiltreRegrouperParCle, {{base_.Classe1, partie}}, "6A"},
      {{lignePartie}, FiltreRessource, {{partie}}, "G1"},
      {{lignePartie}, FiltreRessource | FiltreRegrouperParCle, {{partie}}, "6A"},
  };
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    const Cas& c = cas[i];
    o.FiltreCours = c.filtre;
    TRessourcesGrilles source(GenreClasse);
    TTableauIndices t(8);
    for (Cardinal l : c.lignes) t.AjouterTrie(l);
    source.DefinirPositions(t);
    ASSERT_EQ(source.Preparer(o), Integer(c.grilles.size())) << i;
    for (std::size_t k = 0; k < c.grilles.size(); ++k) EXPECT_EQ(source.Entrees()[k].Ressources, c.grilles[k]) << i;
    EXPECT_EQ(source.TitreGrille(o, 0, false), c.titre) << i;
  }
  // The part's course texts with lines merged are its class's: every
  // class of the course, not only the one carrying the part.
  ASSERT_TRUE(AjouterRessourceAuCours(base_.CoursA, partie, semaines));
  auto pieces = [&](Word filtre) {
    o.FiltreCours = filtre;
    TCoursDansGrilleEmploi g(false, partie, {partie}, false, semaines, 0);
    g.Initialiser(o, false);
    g.AllerAuDebut();
    std::vector<std::string> r;
    while (g.CoursSuivant()) {
      if (g.NumeroCours() != base_.CoursA) continue;
      TypeInfosCours infos;
      g.TexteCours(o, infos);
      for (const TypeInfoCours& info : infos) r.push_back(info.Texte);
    }
    return r;
  };
  auto avec = [](const std::vector<std::string>& p, const char* t) { return std::find(p.begin(), p.end(), t) != p.end(); };
  const auto propres = pieces(FiltreRessource), classe = pieces(FiltreRessource | FiltreRegrouperParCle);
  EXPECT_TRUE(avec(propres, "6A"));
  EXPECT_FALSE(avec(propres, "6B"));
  EXPECT_TRUE(avec(classe, "6A") && avec(classe, "6B"));

  // Record numbers again: the resource heads its own grid.
  TRessourcesGrilles source(GenreClasse);
  TTableauIndices t(8);
  t.Ajouter(partie);
  source.DefinirPositions(t);
  source.DefinirRessources(t);
  EXPECT_FALSE(source.ParPositions());
  ASSERT_EQ(source.Preparer(o), 1);
  EXPECT_EQ(source.Entrees()[0].Ressource, partie);
}
