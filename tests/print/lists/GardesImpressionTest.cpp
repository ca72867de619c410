// The "Tout" guard of the subjects: every subject record comes back byte
// for byte after a print that marked them extracted, also after a failure.
#include "print/lists/GardesImpression.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Exceptions.h"

namespace gardesimpression_test {

class GardesImpressionMatieres : public ::testing::Test {
 protected:
  void SetUp() override {
    compteur_ = CompteurIdentifiantsMatieres();
    CreerTableMatieres();
    Cardinal identifiant = 0;
    for (const char* nom : {"Math\xE9matiques", "Fran\xE7" "ais", "Histoire"}) {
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
  static std::vector<std::string> Octets() {
    std::vector<std::string> v;
    UniteMatieres.PourChaque([&] {
      const auto* p = reinterpret_cast<const char*>(TableMatieres());
      v.emplace_back(p, p + sizeof(TFicheMatiere));
      return false;
    });
    return v;
  }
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
  ASSERT_EQ(avant.size(), 3u);
  {
    TGardeCopieMatieres copie;
    EXPECT_EQ(copie.Nombre(), 3u);
    ToutExtraire();
    EXPECT_NE(Octets(), avant);
  }
  EXPECT_EQ(Octets(), avant);
  try {
    TGardeCopieMatieres copie;
    ToutExtraire();
    throw Exception("remplissage interrompu");
  } catch (const Exception&) {
  }
  EXPECT_EQ(Octets(), avant);
}

}  // namespace gardesimpression_test
