// The extraction of resource lines and subjects: the relation rules, the
// subject list's commands and criteria, the extraction grid's place sets.
#include "data/courses/SupExtractionRessources.h"

#include <gtest/gtest.h>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/SupRelationsRessources.h"

namespace {

using coursdetest::BaseDeCours;

class ExtractionRessources : public BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesExtractionRessources);
  }
  // The flag of the relation in which r1 carries r2 (false when none).
  static bool Flag(Cardinal r1, Cardinal r2) {
    bool flag = false;
    UniteRelationsRessources.PourChaque([&] {
      if (RelationsRessources()->Ressource1 != r1 || RelationsRessources()->Ressource2 != r2) return false;
      flag = RelationsRessources()->Extraction != 0;
      return true;
    });
    return flag;
  }
  static void AllerA(Cardinal r1, Cardinal r2) {
    Cardinal n = 0;
    UniteRelationsRessources.PourChaque([&] {
      if (RelationsRessources()->Ressource1 != r1 || RelationsRessources()->Ressource2 != r2) return false;
      n = UniteRelationsRessources.Courant();
      return true;
    });
    ASSERT_TRUE(n != 0 && XiLire(RelationsRessources(), n));
  }
  static bool Extraite(Cardinal matiere) {
    TFicheMatiere m{};
    EXPECT_TRUE(XiCopierFiche(TableMatieres(), matiere, &m));
    return m.Extraite != 0;
  }
};

TEST_F(ExtractionRessources, LaRelationEntreDeuxSallesNePortePasLeFlag) {
  const Cardinal groupe = Ressource(GenreSalle, "G");
  const Cardinal salle = Ressource(GenreSalle, "S");
  for (auto [a, b] : {std::pair{groupe, groupe}, {salle, salle}, {groupe, salle}}) ASSERT_TRUE(CreerRelation(a, b));
  AllerA(groupe, salle);
  AffecterExtractionRelation(true);
  EXPECT_FALSE(Flag(groupe, salle));
  EXPECT_TRUE(Flag(salle, salle));
  AllerA(groupe, salle);
  AffecterExtractionRelation(false);
  EXPECT_FALSE(Flag(salle, salle));
}

TEST_F(ExtractionRessources, LesRessourcesPorteesSuiventLOption) {
  const Cardinal groupe = Ressource(GenreGroupe, "G");
  const Cardinal classe = Ressource(GenreClasse, "C");
  for (auto [a, b] : {std::pair{groupe, groupe}, {classe, classe}, {groupe, classe}}) ASSERT_TRUE(CreerRelation(a, b));
  bool option = false;
  ServicesExtractionRessources.OptionRessourcesRattachees = [&](Byte) { return option; };
  AllerA(groupe, classe);
  AffecterExtractionRelation(true);
  EXPECT_FALSE(Flag(groupe, classe));
  option = true;
  ASSERT_TRUE(XiLire(Ressources(), groupe));
  ChangerExtractionRessource(true);
  EXPECT_TRUE(Flag(groupe, groupe));
  EXPECT_TRUE(Flag(groupe, classe));
  // Clearing takes the carried lines out whatever the option.
  option = false;
  ASSERT_TRUE(XiLire(Ressources(), groupe));
  ChangerExtractionRessource(false);
  EXPECT_FALSE(Flag(groupe, groupe));
  EXPECT_FALSE(Flag(groupe, classe));
  EXPECT_EQ(XiNumeroCourant(Ressources()), groupe);
}

TEST_F(ExtractionRessources, LaListeDesMatieres) {
  TypeTableIndices rien;
  TableIndInitialiser(rien);
  ExtraireMatieres(0, rien);
  for (Cardinal m = 1; m <= coursdetest::NombreMatieres; ++m) EXPECT_TRUE(Extraite(m)) << m;
  // "Extract the selection" with nothing selected: only the built-in subject.
  ExtraireMatieres(1, rien);
  EXPECT_TRUE(Extraite(1));
  for (Cardinal m = 2; m <= coursdetest::NombreMatieres; ++m) EXPECT_FALSE(Extraite(m)) << m;
  TypeTableIndices trois;
  TableIndInitialiser(trois);
  TableIndInsererTrie(3, trois);
  ExtraireMatieres(1, trois);
  EXPECT_TRUE(Extraite(3));
  ExtraireMatieres(2, trois);
  EXPECT_FALSE(Extraite(3));
  TableIndLiberer(rien);
  TableIndLiberer(trois);
}

TEST_F(ExtractionRessources, LesCriteresDesMatieres) {
  ASSERT_TRUE(LireMatiere(4));
  TableMatieres()->Couleur = TColor(0x0000FF);
  XiModifier(TableMatieres());
  TCriteresMatieres rouge;
  rouge.Couleurs = {0x0000FF};
  struct Cas {
    const char* nom;
    Byte mode;
    bool limiter;
    bool avant4, avant5;
    bool apres4, apres5;
  };
  const Cas cas[] = {
      {"remplacer", 0, false, false, true, true, false},
      {"remplacer limité", 0, true, false, true, false, false},
      {"ajouter", 1, false, false, true, true, true},
      {"enlever", 2, false, true, true, false, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    for (auto [m, v] : {std::pair{4u, k.avant4}, {5u, k.avant5}}) {
      ASSERT_TRUE(LireMatiere(m));
      AffecterExtractionMatiere(v);
    }
    rouge.Mode = k.mode;
    rouge.Limiter = k.limiter;
    ExtraireMatieresSelonCriteres(rouge);
    EXPECT_EQ(Extraite(4), k.apres4);
    EXPECT_EQ(Extraite(5), k.apres5);
  }
}

TEST_F(ExtractionRessources, LesPlagesChoisies) {
  struct Cas {
    std::set<Cardinal> occupees, libres;
    bool combine;
    Integer attendu;
  };
  const Cas cas[] = {
      {{}, {}, false, 0},         {{3}, {}, false, 1},       {{}, {}, true, 0},
      {{3}, {}, true, 2},         {{}, {4}, true, 3},        {{3}, {4}, true, 4},
      {{3}, {3}, true, 2},        {{200}, {}, true, 0},
  };
  for (const Cas& k : cas) EXPECT_EQ(PlacesChoisiesExtraction(k.occupees, k.libres, 100, k.combine), k.attendu);
}

}  // namespace
