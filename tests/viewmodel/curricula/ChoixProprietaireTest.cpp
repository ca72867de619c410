// The owner choice without its dialog: which lists offer it, which users
// are offered, and what the writing refuses before touching any element.
#include "viewmodel/curricula/ChoixProprietaire.h"

#include <gtest/gtest.h>

#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "support/HookGuard.h"

namespace choix_proprietaire_test {

// Rebuilds the user tables before each test with no users file, then makes the server profile
// "Bidon" the current base, since a user's rights depend on the group held for that base. Compte
// adds an account whose group for that base has a chosen kind, and the tests compare the codes
// offered with the codes the writing accepts.
class ChoixProprietaireTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(NumeroBaseCourante);
    hooks_.Keep(ModeTravail);
    LibererTablesUtilisateurs();
    NomFichierUtilisateurs.clear();
    InitialiserBaseUtilisateurs("");
    ChargerBaseUtilisateurs(nullptr, nullptr);
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    NumeroBaseCourante = ProfilsServeurs->Numero;
  }
  void TearDown() override { LibererTablesUtilisateurs(); }
  static void Compte(const std::string& code, Byte genre) {
    ASSERT_TRUE(CreerUtilisateur(code));
    // Both numbers are read from the current record, so each must be taken right after its
    // creation. A failed ASSERT leaves only this helper, and the calling test goes on.
    const Cardinal u = Utilisateurs->Numero;
    ASSERT_TRUE(CreerGroupe("Profil " + code));
    TypeGroupeUtilisateurs g = *GroupesUtilisateurs;
    g.Genre = genre;
    ASSERT_TRUE(ModifierGroupe(g));
    ASSERT_TRUE(AffecterUtilisateur(u, g.Numero, NumeroBaseCourante));
  }
  testsupport::HookGuard hooks_;
};

TEST_F(ChoixProprietaireTest, OfferedOnlyForListsWhoseSelectionNamesTheElements) {
  struct Cas {
    Integer typeListe;
    bool offert;
    TGenreProprietaire genre;
  };
  using G = TGenreProprietaire;
  // The lists 0, 2, 7 and 8 offer no choice yet still give Ressources as their kind, so the kind
  // alone cannot tell whether the choice is offered.
  for (const Cas& c : {Cas{0, false, G::Ressources}, Cas{1, true, G::Matieres}, Cas{2, false, G::Ressources},
                       Cas{3, true, G::Ressources}, Cas{4, true, G::Ressources}, Cas{5, true, G::Eleves},
                       Cas{6, true, G::Ressources}, Cas{7, false, G::Ressources}, Cas{8, false, G::Ressources}}) {
    EXPECT_EQ(ChoixProprietaireOffert(c.typeListe), c.offert) << c.typeListe;
    EXPECT_EQ(GenreProprietaireDeListe(c.typeListe), c.genre) << c.typeListe;
  }
}

TEST_F(ChoixProprietaireTest, TheGuestAndConsultationUsersAreNeverOfferedNorWritten) {
  Compte("MOD", GenreGroupeModification);
  Compte("CON", GenreGroupeConsultation);
  ASSERT_TRUE(CreerUtilisateur("SAN"));  // no profile for the base
  const auto codes = ProprietairesPossibles();
  EXPECT_EQ(codes, (std::vector<std::string>{"SPR", "MOD"}));  // in number order
  // The search ignores case, and a code that is not offered gives -1.
  EXPECT_EQ(IndexProprietaire(codes, "spr"), 0);
  EXPECT_EQ(IndexProprietaire(codes, "CON"), -1);

  TypeTableIndices elements;
  ModeTravail = ModeModification;
  // The work mode allows changes here, so it cannot explain these refusals.
  for (const char* code : {"", "INV", "CON", "SAN", "XYZ"})
    EXPECT_FALSE(AppliquerProprietaire(TGenreProprietaire::Ressources, elements, code)) << code;
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(AppliquerProprietaire(TGenreProprietaire::Ressources, elements, "MOD"));
}

}  // namespace choix_proprietaire_test
