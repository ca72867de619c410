// The "Tout" guard of the subjects: every subject record comes back byte
// for byte after a print that marked them extracted, also after a failure.
// Marking a resource list's lines extracted under the relations' guard, and
// the list's print sort put back on every path.
#include "print/lists/GardesImpression.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/SupExtractionRessources.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "platform/Exceptions.h"
#include "print/framework/ImpressionUtil.h"
#include "support/HookGuard.h"

namespace gardesimpression_test {

class GardesImpressionMatieres : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counter is shared by the whole program, so it is saved here and put back in TearDown.
    compteur_ = CompteurIdentifiantsMatieres();
    CreerTableMatieres();
    Cardinal identifiant = 0;
    for (const char* nom : {"Math\xE9matiques", "Fran\xE7" "ais", "Histoire"}) {
      // Clears the record buffer so that no field of the previous subject is carried into this
      // one.
      UniteMatieres.ViderTampon();
      EcrireChaineCourte(TableMatieres()->Code, 16, std::string(nom).substr(0, 2));
      EcrireChaineCourte(TableMatieres()->Nom, 30, nom);
      TableMatieres()->Identifiant = ++identifiant;
      TableMatieres()->Coefficient = 100;
      ASSERT_TRUE(UniteMatieres.Ajouter()) << nom;
    }
  }
  void TearDown() override {
    LibererTableMatieres();
    CompteurIdentifiantsMatieres() = compteur_;
  }
  // Comparing whole records also catches changes to fields no test names, and a lost, added or
  // moved record. Returning false from the callback lets the walk go on to the next record.
  static std::vector<std::string> Octets() {
    std::vector<std::string> v;
    UniteMatieres.PourChaque([&] {
      const auto* p = reinterpret_cast<const char*>(TableMatieres());
      v.emplace_back(p, p + sizeof(TFicheMatiere));
      return false;
    });
    return v;
  }
  // Changes the coefficient as well as the mark, so a guard that reset just the mark would not
  // pass.
  static void ToutExtraire() {
    UniteMatieres.PourChaque([] {
      TableMatieres()->Extraite = 1;
      TableMatieres()->Coefficient = 300;
      UniteMatieres.Modifier();
      return false;
    });
  }
  Cardinal compteur_ = 0;
};

TEST_F(GardesImpressionMatieres, SubjectsComeBackAfterTout) {
  const std::vector<std::string> avant = Octets();
  // Without records the comparisons below would hold for nothing.
  ASSERT_EQ(avant.size(), 3u);
  {
    TGardeCopieMatieres copie;
    EXPECT_EQ(copie.Nombre(), 3u);
    ToutExtraire();
    // Shows that the records really changed; otherwise the equality after the scope would prove
    // nothing.
    EXPECT_NE(Octets(), avant);
  }
  EXPECT_EQ(Octets(), avant);
  try {
    TGardeCopieMatieres copie;
    ToutExtraire();
    // Leaving by the exception destroys the guard, and its destructor has to restore the records.
    throw Exception("remplissage interrompu");
  } catch (const Exception&) {
  }
  EXPECT_EQ(Octets(), avant);
}

// Resources and their own lines in memory, the units' hooks put back.
class GardesImpressionRelations : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hooks must be kept before they are replaced below, or the replacements would be what
    // gets put back.
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(ServicesAppartenances);
    hooks_.Keep(SignalerModificationHook);
    ReferencesRessource = {};
    ServicesRelations = {};
    SignalerModificationHook = [this] { ++signaux_; };
    compteur_ = CompteurIdentifiantsRessources;
    CreerTableRessources();
    CreerTableRelationsRessources();
  }
  void TearDown() override {
    // Freed in the reverse of the order of creation, relations before the resources they refer to.
    LibererTableRelationsRessources();
    LibererTableRessources();
    CompteurIdentifiantsRessources = compteur_;
  }
  Cardinal Creer(TGenreRessource genre, const std::string& nom) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    EcrireChaineCourte(Ressources()->Code, 16, nom.substr(0, 3));
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    const Cardinal r = XiNumeroCourant(Ressources());
    // A resource's own line is its relation to itself. It is added here if adding the resource has
    // not already made it, so it is never created twice.
    if (!ExisteRelation(r, r)) {
      EXPECT_TRUE(CreerRelation(r, r)) << nom;
    }
    return r;
  }
  // False both when the relation does not exist and when it is not marked. The position guard
  // keeps this check from moving the current record, which the test compares later.
  static bool Extraite(Cardinal r1, Cardinal r2) {
    TGardePosition position(UniteRelationsRessources);
    return AllerRelationRessources(r1, r2) && RelationsRessources()->Extraction;
  }
  static std::vector<std::string> Octets() {
    std::vector<std::string> v;
    UniteRelationsRessources.PourChaque([&] {
      const auto* p = reinterpret_cast<const char*>(RelationsRessources());
      v.emplace_back(p, p + sizeof(TFicheRelationRessource));
      return false;
    });
    return v;
  }
  testsupport::HookGuard hooks_;
  decltype(CompteurIdentifiantsRessources + 0) compteur_ = 0;
  int signaux_ = 0;
};

TEST_F(GardesImpressionRelations, EveryListedLineOfTheKindExtractedThenGivenBack) {
  const Cardinal p1 = Creer(GenreProfesseur, "Dupont");
  const Cardinal p2 = Creer(GenreProfesseur, "Martin");
  const Cardinal p3 = Creer(GenreProfesseur, "Cach\xE9");
  const Cardinal c = Creer(GenreClasse, "6A");
  const Cardinal g = Creer(GenreGroupe, "Groupe");
  ASSERT_TRUE(CreerRelation(g, c));
  UniteRelationsRessources.PourChaque([] {  // nothing extracted yet
    RelationsRessources()->Extraction = 0;
    UniteRelationsRessources.Modifier();
    return false;
  });
  ASSERT_TRUE(AllerRelationRessources(p3, p3));
  // Changed before the copy of the bytes is taken, so the guard must give this 0 back too.
  RelationsRessources()->Listee = 0;  // a line the teachers list does not show
  UniteRelationsRessources.Modifier();
  // Stands on a class line, outside the teachers to be marked, to show that the extraction returns
  // to where it was.
  ASSERT_TRUE(AllerRelationRessources(c, c));
  const Cardinal courante = UniteRelationsRessources.Courant();
  const std::vector<std::string> avant = Octets();
  // Drops whatever the preparation signalled, so the count below covers the extraction alone.
  signaux_ = 0;
  {
    TGardeRelationsRessources garde;
    ExtraireToutesLesRessourcesDuGenre(GenreProfesseur);
    EXPECT_TRUE(Extraite(p1, p1));
    EXPECT_TRUE(Extraite(p2, p2));
    EXPECT_FALSE(Extraite(p3, p3));  // not listed
    EXPECT_FALSE(Extraite(c, c));    // another kind
    EXPECT_FALSE(Extraite(g, g));
    // One signal for each line marked, p1 and p2.
    EXPECT_EQ(signaux_, 2);
    EXPECT_EQ(UniteRelationsRessources.Courant(), courante);
    // The groups list: the group's own line; the class it carries keeps its
    // line's flag without the carried-resources option.
    ExtraireToutesLesRessourcesDuGenre(GenreGroupe);
    EXPECT_TRUE(Extraite(g, g));
    EXPECT_FALSE(Extraite(g, c));
    EXPECT_FALSE(Extraite(c, c));
  }
  EXPECT_EQ(Octets(), avant);
  // Also when the filling fails after the extraction.
  try {
    TGardeRelationsRessources garde;
    ExtraireToutesLesRessourcesDuGenre(GenreProfesseur);
    throw Exception("remplissage interrompu");
  } catch (const Exception&) {
  }
  EXPECT_EQ(Octets(), avant);
}

namespace {
// Global because the sort is passed as a plain function, which cannot capture a local list.
std::vector<std::string> appelsTri;
void TriEssai(Byte choix, bool avecPatience, bool actualiser) {
  // Logs the choice and the flags that are set: choice 0 with a refresh and no wait becomes "0
  // actualise".
  appelsTri.push_back(std::to_string(choix) + (avecPatience ? " attente" : "") + (actualiser ? " actualise" : ""));
}
}  // namespace

TEST(GardesImpressionTri, PrintSortThenTheListsOwnOnEveryPath) {
  appelsTri.clear();
  {
    TGardeTriListe tri(TriEssai);
    // Building the guard sorts nothing; the print sort waits for TrierPourImpression.
    EXPECT_TRUE(appelsTri.empty());
    tri.TrierPourImpression();
  }
  // Choice 1 is the print sort, without a refresh; choice 0, from the destructor, brings back the
  // list's own order and refreshes it.
  EXPECT_EQ(appelsTri, (std::vector<std::string>{"1", "0 actualise"}));
  appelsTri.clear();
  try {
    TGardeTriListe tri(TriEssai);  // the filling fails before the print sort
    throw Exception("remplissage interrompu");
  } catch (const Exception&) {
  }
  // The destructor sorts back even though the print sort never took place.
  EXPECT_EQ(appelsTri, (std::vector<std::string>{"0 actualise"}));
  appelsTri.clear();
}

}  // namespace gardesimpression_test
