/*
 * Exercises the users base held in global tables, where a successful search or creation leaves the
 * record it found as the table's current one. The fixture frees the tables, loads the default
 * content and makes the "Bidon" server profile the current base. The tests then create accounts,
 * give them profiles and delete them, reading numbers off the current record right after each
 * search. The last test needs no tables: it writes a machine setting and reads it back.
 */
#include "netlib/BaseUtilisateurs.h"

#include <gtest/gtest.h>

#include "database/RecordStore.h"
#include "netlib/FichierUtilisateurs.h"
#include "platform/Registry.h"

namespace {

class BaseUtilisateursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tables are global, so records left by an earlier test must go before the default content
    // is loaded.
    LibererTablesUtilisateurs();
    NomFichierUtilisateurs.clear();
    InitialiserBaseUtilisateurs("");
    ChargerBaseUtilisateurs(nullptr, nullptr);
    // The search makes "Bidon" current, which the next line relies on; a failed assertion here
    // keeps the test body from running.
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    NumeroBaseCourante = ProfilsServeurs->Numero;
  }
  void TearDown() override { LibererTablesUtilisateurs(); }
};

TEST_F(BaseUtilisateursTest, CodesAreLettersAndDigitsAndUniqueWhateverTheCase) {
  // "ABCD" holds only letters and is refused all the same: three characters, as in "Ab1", pass and
  // four do not.
  for (const char* code : {"", "A/B", "..", "A B", "ABCD", "é"}) EXPECT_FALSE(CreerUtilisateur(code)) << code;
  EXPECT_TRUE(CreerUtilisateur("Ab1"));
  EXPECT_FALSE(CreerUtilisateur("AB1"));
  // After the refused duplicate no user is current (number 0), so Utilisateurs must not be read
  // without a new search.
  EXPECT_EQ(XiNumeroCourant(Utilisateurs), 0u);
}

TEST_F(BaseUtilisateursTest, DeletionsCascadeAndSignal) {
  ASSERT_TRUE(CreerUtilisateur("ABC"));
  Cardinal abc = Utilisateurs->Numero;
  ASSERT_TRUE(ChercherGroupeParNom("Modification"));
  Cardinal modif = GroupesUtilisateurs->Numero;
  AffecterProfil(abc, modif, NumeroBaseCourante);
  ASSERT_TRUE(ChercherGroupeParNom("Consultation"));
  AffecterProfil(abc, GroupesUtilisateurs->Numero, NumeroBaseCourante);  // replaces
  EXPECT_EQ(XiNombreFiches(AffectationsUtilisateurs), 1u);
  std::vector<int> genres;
  AbonnerChangementAffectationsUtilisateurs(
      [&](TypeGenreModifUtilisateurs g, Cardinal, TypePointeurAffectationUtilisateur p) {
        genres.push_back(g);
        EXPECT_EQ(p, nullptr);
      });
  // SupprimerUtilisateur takes no argument and acts on the current user, so the user has to be
  // found again first.
  ASSERT_TRUE(ChercherUtilisateurParNumero(abc));
  EXPECT_TRUE(SupprimerUtilisateur());
  EXPECT_EQ(XiNombreFiches(AffectationsUtilisateurs), 0u);
  // One signal covers the whole deletion: the assignment that went with the user adds no entry of
  // its own.
  EXPECT_EQ(genres, (std::vector<int>{GM_SuppressionUtil}));
  ASSERT_TRUE(ChercherUtilisateurParCode("SPR"));
  EXPECT_FALSE(SupprimerUtilisateur());
}

TEST_F(BaseUtilisateursTest, AdministrationProfileNeedsAPotentialAdministrator) {
  ASSERT_TRUE(CreerUtilisateur("ABC"));
  // A change goes through a copy handed back whole; the copy also keeps the number at hand for
  // later.
  TypeUtilisateur u = *Utilisateurs;
  u.AdministrateurPotentiel = 0;
  ASSERT_TRUE(ModifierUtilisateur(u));
  ASSERT_TRUE(ChercherGroupeAdministration());
  TypeAffectationUtilisateur a{};
  a.NumeroBase = NumeroBaseCourante;
  a.NumeroGroupe = GroupesUtilisateurs->Numero;
  a.NumeroUtilisateur = u.Numero;
  EXPECT_FALSE(CreerAffectation(a));
}

// The administration's assignment refuses what the window must never make,
// whoever calls it; a refusal leaves the user's assignment as it was.
TEST_F(BaseUtilisateursTest, AssignmentRefusesBuiltInAccountsAndNonAdministrators) {
  ASSERT_TRUE(CreerUtilisateur("ABC"));
  TypeUtilisateur u = *Utilisateurs;
  u.AdministrateurPotentiel = 0;
  ASSERT_TRUE(ModifierUtilisateur(u));
  ASSERT_TRUE(ChercherGroupeAdministration());
  const Cardinal admin = GroupesUtilisateurs->Numero;
  ASSERT_TRUE(ChercherGroupeParNom("Modification"));
  const Cardinal modif = GroupesUtilisateurs->Numero;
  ASSERT_TRUE(ChercherUtilisateurParCode("SPR"));
  const Cardinal spr = Utilisateurs->Numero;
  ASSERT_TRUE(ChercherUtilisateurParCode("INV"));
  const Cardinal inv = Utilisateurs->Numero;

  struct Cas {
    Cardinal utilisateur, profil;
    bool accepte;
  };
  // The order of the rows matters. The first five are refused while the user has no assignment,
  // the sixth creates one, and the seventh must fail without touching it, hence one record, still
  // on modif.
  for (const Cas& c : {Cas{spr, modif, false}, Cas{inv, modif, false}, Cas{u.Numero, admin, false},
                       Cas{u.Numero, 999, false}, Cas{999, modif, false}, Cas{u.Numero, modif, true},
                       Cas{u.Numero, admin, false}}) {
    EXPECT_EQ(AffecterUtilisateur(c.utilisateur, c.profil, NumeroBaseCourante), c.accepte)
        << c.utilisateur << " " << c.profil;
  }
  EXPECT_EQ(XiNombreFiches(AffectationsUtilisateurs), 1u);
  ASSERT_TRUE(ChercherProfilUtilisateurBase(u.Numero, NumeroBaseCourante));
  EXPECT_EQ(GroupesUtilisateurs->Numero, modif);
}

TEST_F(BaseUtilisateursTest, BuiltInPasswordComesFromTheSetting) {
  // The tables are loaded again because the built-in accounts take their password when the default
  // content is made.
  LibererTablesUtilisateurs();
  InitialiserBaseUtilisateurs("Initial");
  ChargerBaseUtilisateurs(nullptr, nullptr);
  Integer r = -1;
  EXPECT_FALSE(VerifierConnexion("SPR", "", r));
  EXPECT_EQ(r, ConnexionMauvaisMotDePasse);
  // "initial" is accepted for "Initial": passwords are compared without regard to case.
  EXPECT_TRUE(VerifierConnexion("SPR", "initial", r));
}

TEST(MotDePasseComptesPredefinisTest, ReadFromTheMachineSettingsEmptyByDefault) {
  const char* cle = "\\Software\\Quillon Savaret\\Utilisateurs";
  TRegistry r;
  r.SetRootKey(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(r.OpenKey(cle, true));
  // A value left by an interrupted run would hide the default, so it is removed before the first
  // reading, and again at the end.
  r.DeleteValue("MotDePasseComptesPredefinis");
  EXPECT_EQ(MotDePasseComptesPredefinisReglage(), "");
  r.WriteString("MotDePasseComptesPredefinis", "Initial");
  EXPECT_EQ(MotDePasseComptesPredefinisReglage(), "Initial");
  r.DeleteValue("MotDePasseComptesPredefinis");
}

}  // namespace
