// The teaching-team frame's rules: its width by step, the columns' shares
// of the list, the title; and the small base of the frame's tests.
#include "viewmodel/lists/EquipePedagogiqueDonnees.h"

#include <gtest/gtest.h>

#include <string>

#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "database/RecordStore.h"
#include "display/lists/EquipeEssai.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "support/HookGuard.h"
#include "viewmodel/lists/EtatListes.h"

namespace {

// Steps count from 1, so step pas is at index pas - 1: steps 3 to 7 share 700 and step 8, past the
// last width, gives 0.
TEST(EquipePedagogique, WidthByStepAndColumnShares) {
  const Integer attendues[] = {400, 540, 700, 700, 700, 700, 700, 0};
  for (Byte pas = 1; pas <= 8; ++pas) EXPECT_EQ(LargeurFicheEquipe(pas), attendues[pas - 1]) << int(pas);
  struct Cas {
    Integer largeur;
    bool duree;
    TLargeursEquipe attendu;
  };
  // With the hours column the shares are 22, 20 and 5 forty-sevenths, without it 25 and 22. Each
  // share is cut down by itself and the rest is not handed out: 100 gives 46.8, 42.5 and 10.6, so
  // 46, 42 and 10, which add up to 98.
  const Cas cas[] = {
      {470, true, {220, 200, 50}},
      {470, false, {250, 220, 0}},
      {100, true, {46, 42, 10}},
      {100, false, {53, 46, 0}},
      {0, false, {0, 0, 0}},
  };
  for (const Cas& c : cas) EXPECT_EQ(LargeursColonnesEquipe(c.largeur, c.duree), c.attendu) << c.largeur;
}

TEST(EquipePedagogique, TheTitleNamesOneResourceOrCountsThem) {
  testsupport::HookGuard hooks;
  hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  equipeessai::PreparerBase();
  ReinitialiserEtatListes();
  const Cardinal a = equipeessai::CreerRessource(GenreClasse, "3A");
  const Cardinal b = equipeessai::CreerRessource(GenreClasse, "3B");
  const Cardinal salle = equipeessai::CreerRessource(GenreSalle, "101");
  TypeTableIndices une{}, deux{}, s{};
  TableIndAjouter(a, une);
  TableIndAjouter(a, deux);
  TableIndAjouter(b, deux);
  TableIndAjouter(salle, s);
  EXPECT_EQ(TitreEquipePedagogique(TypeListeClasses, une, une),
            "3A EcrAffEquipePedagogiqueEtSesTDOptions - EcrAffEquipePedagogiqueTitre");
  OptionsComposition[GenreClasse] = true;  // the classes list shows its parts
  EXPECT_EQ(TitreEquipePedagogique(TypeListeClasses, une, une), "3A - EcrAffEquipePedagogiqueTitre");
  // The list's own selection receives the same two lines as deux, so both agree on the 2 that the
  // title shows.
  TableIndAjouter(a, InfosListes[TypeListeClasses].Selection);
  TableIndAjouter(b, InfosListes[TypeListeClasses].Selection);
  EXPECT_EQ(TitreEquipePedagogique(TypeListeClasses, deux, deux), "2 SupConstDiplomes1 - EcrAffEquipePedagogiqueTitre");
  // A room takes no suffix, though no option was set for its kind.
  EXPECT_EQ(TitreEquipePedagogique(TypeListeSalles, s, s), "101 - EcrAffEquipePedagogiqueTitre");
  // The three local tables are freed by hand; the lines added to InfosListes are left to the reset
  // of the lists' state.
  for (TypeTableIndices* t : {&une, &deux, &s}) TableIndLiberer(*t);
  ReinitialiserEtatListes();
  equipeessai::LibererBase();
}

}  // namespace

namespace equipeessai {

// Empties the services first, so that nothing set by an earlier test answers here, and restarts
// the identifiers. Resources are created before the relations that link them; LibererBase goes the
// other way.
void PreparerBase() {
  ReferencesRessource = {};
  ServicesRelations = {};
  CompteurIdentifiantsRessources = 0;
  CreerTableRessources();
  CreerTableRelationsRessources();
}

void LibererBase() {
  LibererTableRelationsRessources();
  LibererTableRessources();
  LibererTablesUtilisateurs();
}

// The listed line is a relation of the resource with itself. The checks are EXPECT because gtest's
// ASSERT cannot be used in a function that returns a value.
Cardinal CreerRessource(Byte genre, const std::string& nom) {
  InitialiserRessource(TGenreRessource(genre), 0);
  EcrireChaineCourte(Ressources()->Nom, 30, nom);
  // Incremented before use: the first resource gets 1.
  Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
  EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
  const Cardinal numero = XiNumeroCourant(Ressources());
  EXPECT_TRUE(CreerRelation(numero, numero)) << nom;
  TFicheRelationRessource cle{};
  TypeParcoursXi parcours;
  // The walk starts from a zeroed key and passes over other pairs until both sides are numero. The
  // answer is the relation's record number, or 0 when no such line is met.
  XiDebutParcours(parcours, RelationsRessources(), IndexRelationsRessources::Ressource1Ressource2, &cle);
  TFicheRelationRessource f{};
  while (XiParcoursSuivant(parcours, &f))
    if (f.Ressource1 == numero && f.Ressource2 == numero) return parcours.Numero;
  return 0;
}

bool ConnecterSuperviseur() { return supervisortest::ConnecterSuperviseur() == 0; }

}  // namespace equipeessai
