// What the publication reads of the open base through its hooks' defaults:
// a teacher and a room found by the identifier of their stems, with their
// labels and modified weeks; an identifier nobody has is none.
#include <gtest/gtest.h>

#include "data/resources/SupRessource.h"
#include "support/HookGuard.h"
#include "web/DossierPublication.h"

namespace ressources_publiees_test {

class RessourcesPubliees : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(CompteurIdentifiantsRessources);
    ReferencesRessource = {};
    CreerTableRessources();
  }
  void TearDown() override { LibererTableRessources(); }

  void Ajouter(TGenreRessource genre, const char* nom, Cardinal identifiant, Integer semaineModifiee) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Identifiant = identifiant;
    if (semaineModifiee) Ressources()->SemainesModifiees.Inclure(semaineModifiee);
    ASSERT_TRUE(UniteRessources.Ajouter()) << nom;
  }
  testsupport::HookGuard hooks_;
};

TEST_F(RessourcesPubliees, FoundByTheIdentifierOfTheirStems) {
  Ajouter(GenreProfesseur, "DUPONT", 12, 3);
  Ajouter(GenreSalle, "B204", 40, 0);
  const std::optional<TRessourcePubliee> prof = ServicesPublication.RessourceParIdentifiant(12);
  ASSERT_TRUE(prof);
  EXPECT_EQ(prof->Genre, GenreProfesseur);
  EXPECT_NE(prof->Libelle.find("DUPONT"), std::string::npos) << prof->Libelle;
  EXPECT_TRUE(prof->SemainesModifiees.Contient(3));
  const std::optional<TRessourcePubliee> salle = ServicesPublication.RessourceParIdentifiant(40);
  ASSERT_TRUE(salle);
  EXPECT_EQ(salle->Genre, GenreSalle);
  EXPECT_NE(salle->Libelle.find("B204"), std::string::npos) << salle->Libelle;
  EXPECT_NE(prof->Numero, salle->Numero);
  EXPECT_FALSE(ServicesPublication.RessourceParIdentifiant(99));
}

}  // namespace ressources_publiees_test
