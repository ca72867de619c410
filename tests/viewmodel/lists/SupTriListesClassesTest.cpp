// The classes list's sort walk and the family key, on a small base in
// memory: each class is followed by its TD parts in partition order, then by
// its option parts; elements without a family value come last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/SupMatiere.h"
#include "data/courses/SupPartition.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "support/HookGuard.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/LignesListees.h"
#include "viewmodel/RessourcesEssai.h"
#include "viewmodel/lists/SupTriListes.h"

namespace {

class TriClasses : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(ServicesAppartenances);
    hooks_.Keep(ServicesTriListes);
    hooks_.Keep(ServicesMatieres);
    ReferencesRessource = {};
    ServicesRelations = {};
    CompteurIdentifiantsRessources = 0;
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTablePartitions();
    InitialiserTrisListes();
    ReinitialiserEtatListes();
  }
  void TearDown() override {
    LibererTablePartitions();
    LibererTableRelationsRessources();
    LibererTableRessources();
    LibererTablesUtilisateurs();
    InitialiserTrisListes();
    ReinitialiserEtatListes();
  }
  Cardinal Creer(TGenreRessource genre, const std::string& nom, Integer effectif = 0, Integer partition = 0,
                 Cardinal classe = 0) {
    return testsupport::CreerRessourceEssai(genre, nom, effectif, partition, classe);
  }
  static Integer Partition(const std::string& nom, Cardinal classe) { return testsupport::PartitionEssai(nom, classe); }
  // The classes list's lines in the list's order: the name of each line's
  // resource 2.
  static std::vector<std::string> Liste(Byte genre) { return testsupport::LignesListees(genre); }
  testsupport::HookGuard hooks_;
};

TEST_F(TriClasses, EachClassIsFollowedByItsTdPartsThenItsOptionParts) {
  const Cardinal a = Creer(GenreClasse, "3A", 30);
  Creer(GenreClasse, "3C", 25);
  const Cardinal b = Creer(GenreClasse, "3B", 25);
  // Partitions of 3A: "demi" (its parts created in reverse name order) and
  // "groupe"; the options have the class's unnamed partition.
  const Integer groupe = Partition("groupe", a), demi = Partition("demi", a), options = Partition("", a);
  Creer(GenrePartieOption, "3A latin", 12, options, a);
  Creer(GenrePartieTD, "3A groupe 1", 14, groupe, a);
  Creer(GenrePartieTD, "3A demi 2", 16, demi, a);
  Creer(GenrePartieTD, "3A demi 1", 15, demi, a);
  Creer(GenrePartieOption, "3A grec", 10, options, a);
  Creer(GenrePartieTD, "3B demi", 25, Partition("demi", b), b);
  const Cardinal courante = XiNumeroCourant(Ressources());

  FixerCritereEcran(TypeListeTri::Classes, 5);  // entered headcount
  TrierListeClasses(0);
  EXPECT_EQ(TrisListes[std::size_t(TypeListeTri::Classes)].Courant, 5);
  EXPECT_EQ(Liste(GenreClasse), (std::vector<std::string>{"3B", "3B demi", "3C", "3A", "3A demi 1", "3A demi 2",
                                                           "3A groupe 1", "3A grec", "3A latin"}));
  EXPECT_EQ(XiNumeroCourant(Ressources()), courante);

  FixerCritereEcran(TypeListeTri::Classes, 2);  // name
  TrierListeClasses(0);
  EXPECT_EQ(Liste(GenreClasse), (std::vector<std::string>{"3A", "3A demi 1", "3A demi 2", "3A groupe 1", "3A grec",
                                                           "3A latin", "3B", "3B demi", "3C"}));
}

TEST_F(TriClasses, ClassesSortedOnTheirLongLabelPutThoseWithoutOneLast) {
  CreerTableLibellesClasse();
  const Cardinal a = Creer(GenreClasse, "3A"), b = Creer(GenreClasse, "3B"), c = Creer(GenreClasse, "3C");
  Creer(GenreClasse, "3D");
  ASSERT_TRUE(AffecterLibelleClasse(a, "Troisième européenne"));
  ASSERT_TRUE(AffecterLibelleClasse(b, "Troisième arts"));
  ASSERT_TRUE(AffecterLibelleClasse(c, ""));
  const TRangsLibellesLongs rangs(false);
  EXPECT_EQ(rangs.Rang(b), 1);
  EXPECT_EQ(rangs.Rang(a), 2);
  EXPECT_EQ(rangs.Rang(c), 3);  // empty label: after the others
  FixerCritereEcran(TypeListeTri::Classes, 16);
  TrierListeClasses(0);
  EXPECT_EQ(Liste(GenreClasse), (std::vector<std::string>{"3B", "3A", "3C", "3D"}));
  LibererTableLibellesClasse();
}

TEST_F(TriClasses, TheFamilyKeyPutsElementsWithoutAValueLast) {
  CreerTableFamilles();
  CreerTableSousFamilles();
  CreerTableRelationsFamille();
  const Cardinal arnaud = Creer(GenreProfesseur, "Arnaud"), blanc = Creer(GenreProfesseur, "Blanc");
  const Cardinal colin = Creer(GenreProfesseur, "Colin"), durand = Creer(GenreProfesseur, "Durand");
  // Without any family every teacher has the same key: name order.
  EXPECT_EQ(RangFamilleElement(arnaud, 1), RangFamilleElement(durand, 1));
  ASSERT_TRUE(CreerFamille(GF_Professeur, "Ancienneté"));
  ASSERT_TRUE(CreerFamille(GF_Professeur, "Statut"));
  ASSERT_TRUE(AllerFamille("Statut", GF_Professeur));
  const Cardinal statut = XiNumeroCourant(Familles());
  ASSERT_TRUE(CreerSousFamille("Agrégé", statut));
  const Cardinal agrege = XiNumeroCourant(SousFamilles());
  ASSERT_TRUE(CreerSousFamille("Certifié", statut));
  const Cardinal certifie = XiNumeroCourant(SousFamilles());
  ASSERT_TRUE(CreerRelationFamille(certifie, arnaud));
  ASSERT_TRUE(CreerRelationFamille(agrege, colin));
  ASSERT_TRUE(CreerRelationFamille(certifie, durand));
  ASSERT_TRUE(AllerFamille("Ancienneté", GF_Professeur));
  const Cardinal courante = XiNumeroCourant(Familles());

  FixerCritereEcran(TypeListeTri::Professeurs, 44);
  FamilleAfficheeParGenre[1] = 2;  // "Statut", the second in name order
  TrierListeProfesseurs(0);
  EXPECT_EQ(Liste(GenreProfesseur), (std::vector<std::string>{"Colin", "Arnaud", "Durand", "Blanc"}));
  EXPECT_EQ(XiNumeroCourant(Familles()), courante);
  // 4 teachers: agrégé 1 x 4 + position, certifié 2 x 4 + position, none
  // after them all (3 x 4 + 4), so Durand, the last certifié, does not tie
  // with Blanc.
  EXPECT_EQ(RangFamilleElement(colin, 1), 4 + 3);
  EXPECT_EQ(RangFamilleElement(durand, 1), 2 * 4 + 4);
  EXPECT_EQ(RangFamilleElement(blanc, 1), 3 * 4 + 4);
  FamilleAfficheeParGenre[1] = 1;  // "Ancienneté": nobody has a value
  TrierListeProfesseurs(0);
  EXPECT_EQ(Liste(GenreProfesseur), (std::vector<std::string>{"Arnaud", "Blanc", "Colin", "Durand"}));
  LibererTableRelationsFamille();
  LibererTableSousFamilles();
  LibererTableFamilles();
}

}  // namespace
