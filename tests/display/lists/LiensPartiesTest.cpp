// The part links display's tables and texts, and the links made with the
// caption of their message read as translation keys.
#include "viewmodel/lists/LiensParties.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupPartition.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "display/HotesAffichageFactices.h"
#include "framework/Traduction.h"
#include "support/HookGuard.h"
#include "viewmodel/RessourcesEssai.h"

namespace {

// Each test gets a fresh base: class 3A with three parts, class 3B with two, and a teacher who is
// no part. This gives both linkable pairs, from different classes, and resources that can't be
// linked to a part.
class LiensParties : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    // The globals are kept before they are cleared or replaced below, so that the guard holds the
    // values from before the test.
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(ServicesAppartenances);
    hooks_.Keep(ServicesMatieres);
    hooks_.Keep(NommageLiensHook);
    // Texts come back as their keys, so the expectations don't depend on a language.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    ReferencesRessource = {};
    ServicesRelations = {};
    // A part's class is its partition's.
    ServicesRelations.ClasseDePartition = [](Integer numero) {
      // An unknown number gives partition 0, which is tested first, so no record is copied; that
      // case and a failed copy both give class 0.
      TFichePartition f{};
      const Cardinal partition = PartitionDeNumero(numero);
      return partition != 0 && XiCopierFiche(TablePartitions(), partition, &f) ? f.Classe : Cardinal(0);
    };
    // Reset before anything is created, so identifiers don't depend on the tests run earlier.
    CompteurIdentifiantsRessources = 0;
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTablePartitions();
    CreerTableLiensPartie();
    a = Creer(GenreClasse, "3A");
    b = Creer(GenreClasse, "3B");
    // Both partitions are named "demi"; only their class tells them apart, so the classes must
    // exist first.
    const Integer demiA = Partition("demi", a), demiB = Partition("demi", b);
    a1 = Creer(GenrePartieTD, "3A g1", demiA, a);
    a2 = Creer(GenrePartieTD, "3A g2", demiA, a);
    a3 = Creer(GenrePartieTD, "3A g3", demiA, a);
    b1 = Creer(GenrePartieTD, "3B g1", demiB, b);
    b2 = Creer(GenrePartieTD, "3B g2", demiB, b);
    prof = Creer(GenreProfesseur, "Dupont");
  }
  void TearDown() override {
    // The four tables made in SetUp are freed in the reverse order of their creation.
    LibererTableLiensPartie();
    LibererTablePartitions();
    LibererTableRelationsRessources();
    LibererTableRessources();
    LibererTablesUtilisateurs();
  }
  Cardinal Creer(TGenreRessource genre, const std::string& nom, Integer partition = 0, Cardinal classe = 0) {
    return testsupport::CreerRessourceEssai(genre, nom, 0, partition, classe);
  }
  static Integer Partition(const std::string& nom, Cardinal classe) { return testsupport::PartitionEssai(nom, classe); }
  // The caller owns the set returned and releases it with TableIndLiberer.
  static TypeTableIndices Ensemble(std::initializer_list<Cardinal> ressources) {
    TypeTableIndices t{};
    for (Cardinal r : ressources) TableIndAjouter(r, t);
    return t;
  }
  testsupport::HookGuard hooks_;
  testsupport::HotesAffichageFactices hotes;
  Cardinal a = 0, b = 0, a1 = 0, a2 = 0, a3 = 0, b1 = 0, b2 = 0, prof = 0;
};

TEST_F(LiensParties, TheCaptionTellsHowManyOfTheLinksAskedCouldBeMade) {
  struct Cas {
    Cardinal ressource;
    std::vector<Cardinal> avec;
    Integer faits;
    std::string titre;  // empty: no message
  };
  // The cases run in order on one base and their links stay: the last one finds the two links made
  // by the second. The caption follows made against asked: 0 of 1 is the singular refusal, 2 of 3
  // "certains", 0 of 2 the plural, and all made gives no message.
  const std::vector<Cas> cas = {
      {a1, {prof}, 0, "EcrAffLiensLienImpossible"},
      {a1, {b1, b2, prof}, 2, "EcrAffLiensCertainsLiensImpossibles"},
      {a2, {prof, a}, 0, "EcrAffLiensLiensImpossibles"},
      {a2, {b1}, 1, ""},
      // Links that exist already count as made.
      {a1, {b1, b2}, 2, ""},
  };
  for (const Cas& c : cas) {
    hotes.messages.clear();
    TEnsembleNumeros avec;
    for (Cardinal r : c.avec) TableIndAjouter(r, avec);
    EXPECT_EQ(CreerLiensAvecMessage(c.ressource, avec), c.faits) << c.titre;
    if (c.titre.empty()) {
      EXPECT_TRUE(hotes.messages.empty());
    } else {
      ASSERT_EQ(hotes.messages.size(), 1u) << c.titre;
      EXPECT_EQ(hotes.messages[0].titre, c.titre);
      EXPECT_EQ(hotes.messages[0].texte, "EcrSaisieLiensCoursCommunOuMemeRegroupement");
    }
  }
  // The links are read back from the table, since the count returned doesn't tell which pairs were
  // made.
  EXPECT_TRUE(ExisteLienPartie(a1, b1) && ExisteLienPartie(a1, b2) && ExisteLienPartie(a2, b1));
}

TEST_F(LiensParties, ThePartsOfTheReferencesClassWithoutTheReference) {
  TypeTableIndices reference = Ensemble({a2});
  // Without a links display nothing is built.
  ConstruireLiensDeLaPartie(reference);
  EXPECT_EQ(NomPartieLien(0), "");
  TAffichageLiens liens;
  {
    // Makes `liens` the current display for this block only; the pointer is null again after it.
    TAffichageLiensCourant actif(liens);
    ConstruireLiensDeLaPartie(reference);
    ASSERT_TRUE(liens.AvecLiens);
    std::vector<Cardinal> parties;
    for (const TLienDeLaPartie& l : liens.LiensDeLaPartie) {
      parties.push_back(l.Partie);
      EXPECT_EQ(l.Reference, a2);
    }
    // 3A holds a1, a2 and a3; without the reference a2, rows 0 and 1 are a1 and a3.
    EXPECT_EQ(parties, (std::vector<Cardinal>{a1, a3}));
    NommageLiensHook = [] { return TNommageLiens{false, false}; };
    EXPECT_EQ(NomReferenceLien(0), "3A g2");
    EXPECT_EQ(NomPartieLien(1), "3A g3");
    EXPECT_EQ(NomPartieLien(2), "");  // no such row
    EXPECT_FALSE(ElevesCommunsLien(0));  // no student at all

    // A resource of another class, added by hand as the print dialog does.
    CreerPartiesAElevesCommuns();
    // The part added is the resource just read, while the argument is the reference, so each read
    // must come right before its call.
    ASSERT_TRUE(XiLire(Ressources(), b1));
    AjouterPartieAElevesCommuns(a2);
    ASSERT_TRUE(XiLire(Ressources(), a2));
    AjouterPartieAElevesCommuns(a2);  // the reference itself: no row
    ASSERT_EQ(liens.PartiesAElevesCommuns.size(), 1u);
    EXPECT_EQ(NomReferenceEleves(0), "3A g2");
    // The naming hook still returns two false flags, yet this part's name is expected with its
    // parentage, unlike the reference's bare name above.
    EXPECT_EQ(NomPartieEleves(0), NomAvecParenteNumero(b1, true, true, true));
    LibererLiensDeLaPartie();
    LibererPartiesAElevesCommuns();
    EXPECT_TRUE(liens.LiensDeLaPartie.empty());
    EXPECT_FALSE(liens.AvecEleves);
  }
  EXPECT_EQ(AffichageLiens, nullptr);
  TableIndLiberer(reference);
}

}  // namespace
