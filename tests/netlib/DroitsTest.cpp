/*
 * Checks how a login turns into a working mode and a set of rights. The fixture resets the global
 * session state, loads the default users base and adds the user "ABC", whose profile each test
 * chooses. ConnexionUtilisateur sets the session globals, and the right functions answer from them
 * and from the assignment for the current base. Other tests look at the steps below that: masks by
 * kind of profile, the upgrade of older sets, and the conversion between the byte record and the
 * set.
 */
#include "netlib/Droits.h"

#include <gtest/gtest.h>

#include "database/RecordStore.h"
#include "netlib/FichierUtilisateurs.h"
#include "support/HookGuard.h"

namespace {

// A users base in memory (no file): the default content, a user "ABC"
// with the password "Secret", and one profile per kind.
class DroitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LibererTablesUtilisateurs();
    NomFichierUtilisateurs.clear();
    InitialiserBaseUtilisateurs("");
    InstallerModeTravail();
    // These session globals outlive a test, so they are put back by hand; otherwise a login made
    // by one test would still count in the next.
    ModeTravail = ModeTravailPrecedent = ModeModification;
    CodeUtilisateurConnecte.clear();
    UtilisateurConnecte = false;
    ChargerBaseUtilisateurs(nullptr, nullptr);
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    NumeroBaseCourante = ProfilsServeurs->Numero;
    ASSERT_TRUE(CreerUtilisateur("ABC"));
    // The number is kept, not the record: later searches move the current user, while the number
    // still designates ABC.
    abc = Utilisateurs->Numero;
    ASSERT_TRUE(DefinirMotDePasseUtilisateur(abc, "Secret"));
  }
  void TearDown() override { LibererTablesUtilisateurs(); }
  // Moves the current group as a side effect. EXPECT is used because gtest's fatal assertions need
  // a function returning void.
  Cardinal Groupe(const std::string& nom) {
    EXPECT_TRUE(ChercherGroupeParNom(nom));
    return GroupesUtilisateurs->Numero;
  }
  Cardinal abc = 0;
};

// Logins and the rights that follow, one row per case.
TEST_F(DroitsTest, LoginsAndRights) {
  // One login and all it must produce. In the rows below, resultat is 0 for success, 3 for a wrong
  // password and 4 for an unknown code.
  struct Cas {
    const char* nom;
    const char* profil;  // profile given to ABC for the base, "" none
    const char* code;
    const char* motDePasse;
    Integer resultat;
    bool connecte;
    Byte mode;
    bool modifierCours, consulterCours, envoiMails;
  };
  // A successful login is not enough to modify: INV and ABC without a profile connect with result
  // 0 but stay in consultation. The supervisor gets modification with no assignment at all.
  const Cas cas[] = {
      {"supervisor, empty password", "", "SPR", "", 0, true, ModeModification, true, true, true},
      {"supervisor in lower case", "", "spr", "", 0, true, ModeModification, true, true, true},
      {"supervisor, wrong password", "", "SPR", "x", 3, false, ModeConsultation, false, true, false},
      {"unknown code", "", "ZZZ", "", 4, false, ModeConsultation, false, true, false},
      {"guest: no profile, consultation", "", "INV", "", 0, true, ModeConsultation, false, true, false},
      {"user without profile", "", "ABC", "Secret", 0, true, ModeConsultation, false, true, false},
      {"user, password in other case", "Modification", "abc", "sECRET", 0, true, ModeModification, true, true, true},
      {"user, wrong password", "Modification", "ABC", "", 3, false, ModeConsultation, false, true, false},
      {"user, consultation profile", "Consultation", "ABC", "secret", 0, true, ModeConsultation, false, true, false},
      {"user, administration profile", "Administration", "ABC", "secret", 0, true, ModeModification, true, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Assignments pile up in the tables from row to row, so they are cleared for each row to see
    // only its own profile.
    SupprimerToutesAffectations();
    if (*c.profil) AffecterProfil(abc, Groupe(c.profil), NumeroBaseCourante);
    // Someone else was connected before: a failed attempt must not leave him.
    ASSERT_EQ(ConnexionUtilisateur("SPR", ""), 0);
    // For "supervisor, wrong password", SPR has just connected in modification; the failed attempt
    // returns 3, empties the connected code and brings the mode down to consultation.
    EXPECT_EQ(ConnexionUtilisateur(c.code, c.motDePasse), c.resultat);
    EXPECT_EQ(UtilisateurConnecte, c.connecte);
    EXPECT_EQ(CodeUtilisateurConnecte.empty(), !c.connecte);
    EXPECT_EQ(ModeTravail, c.mode);
    EXPECT_EQ(DroitModifierCours(), c.modifierCours);
    EXPECT_EQ(DroitCreerSalle(), c.modifierCours);
    EXPECT_EQ(DroitConsulterCours(), c.consulterCours);
    EXPECT_EQ(DroitEnvoiMails(), c.envoiMails);
  }
}

TEST_F(DroitsTest, NobodyConnectedGetsConsultationOnly) {
  TypeDroitsUtilisateur d;
  DroitsUtilisateurConnecte(d);
  TypeDroitsUtilisateur attendu;
  // The expected record is built from the consultation mask and compared whole, so one right too
  // many fails as surely as one missing.
  DroitsDepuisEnsemble(MasqueDroitsConsultation(), attendu);
  EXPECT_EQ(d, attendu);
  EXPECT_EQ(ProfilConnecte(), GenreGroupeConsultation);
  EXPECT_FALSE(DroitModifierCours());
  EXPECT_TRUE(DroitConsulterEnseignants());
}

TEST_F(DroitsTest, ConsultationProfileWithEveryMemberYieldsOnlyConsultationBytes) {
  ASSERT_TRUE(ChercherGroupeParNom("Consultation"));
  TypeDroitsUtilisateur d;
  DroitsGroupeCourant(d);
  for (Integer k = 0; k < NombreDroits; ++k) {
    // Nine bytes in all: 5 to 11, 36 and 41. The kind's mask limits the result, whatever members
    // the profile's stored set holds.
    bool attendu = (k >= 5 && k <= 11) || k == 36 || k == 41;
    EXPECT_EQ(d[k] != 0, attendu) << "byte " << k;
  }
}

TEST_F(DroitsTest, OlderSetsAreUpgradedAfterTheKindsMask) {
  TypeEnsembleDroits ancien;
  ancien.Inclure(2);
  // The old set holds only member 2. Kinds 0 and 1 still obtain bytes 30 and 31 through the
  // upgrade, while kind 3 obtains neither, so the upgrade does not give back what a consultation
  // profile is denied.
  for (auto [genre, coursCD] : {std::pair<Byte, bool>{0, true}, {1, true}, {3, false}}) {
    SCOPED_TRACE(int(genre));
    ASSERT_TRUE(ChercherGroupeParNom("Modification"));
    TypeGroupeUtilisateurs f = *GroupesUtilisateurs;
    f.Genre = genre;
    f.Droits = ancien;
    ASSERT_TRUE(ModifierGroupe(f));
    TypeDroitsUtilisateur d;
    // Works on the current group, so it relies on ModifierGroupe leaving the changed record
    // current.
    DroitsGroupeCourant(d);
    EXPECT_EQ(d[30] != 0, coursCD);
    EXPECT_EQ(d[31] != 0, coursCD);
  }
}

TEST_F(DroitsTest, RecordAndSetConvertBothWays) {
  TypeDroitsUtilisateur d{};
  d[0] = d[5] = d[41] = d[37] = 1;
  TypeEnsembleDroits e;
  EnsembleDepuisDroits(d, e);
  // Members are not byte indexes: bytes 0, 5, 37 and 41 correspond to members 1, 29, 54 and 100,
  // so the two forms must go through the conversion functions.
  for (Integer m : {1, 100, 54, 29}) EXPECT_TRUE(e.Contient(m)) << m;
  TypeDroitsUtilisateur retour;
  DroitsDepuisEnsemble(e, retour);
  EXPECT_EQ(retour, d);
}

TEST_F(DroitsTest, SupervisorWithoutAdministrationProfileGetsTheFullMask) {
  ASSERT_EQ(ConnexionUtilisateur("SPR", ""), 0);
  ASSERT_TRUE(ChercherGroupeParNom("Administration"));
  // The profile goes after the login, and the rights still follow: they are worked out at each
  // call, with the full mask as the supervisor's fallback.
  SupprimerGroupeCourant(false);
  TypeDroitsUtilisateur d, attendu;
  DroitsUtilisateurConnecte(d);
  DroitsDepuisEnsemble(MasqueDroitsComplet(), attendu);
  EXPECT_EQ(d, attendu);
  EXPECT_EQ(ProfilConnecte(), GenreGroupeAdministration);
}

TEST_F(DroitsTest, ProtectedRoomChecksConcernTheRecordsGiven) {
  ASSERT_EQ(ConnexionUtilisateur("SPR", ""), 0);
  // The hooks make resource 1 an inaccessible room and course 9 a protected course; 2 and 3 are
  // ordinary. Using a resource depends on both the room and the course, whereas modifying it in
  // course 2 is allowed even for room 1.
  testsupport::HookGuard hooks(RessourceEstSalleHook, [](Cardinal r) { return r == 1; });
  hooks.Replace(RessourceInaccessibleHook, [](Cardinal r) { return r == 1; });
  hooks.Replace(CoursProtegeContreUtilisateurHook, [](Cardinal c) { return c == 9; });
  EXPECT_FALSE(RessourceUtilisableDansCours(1, 2));  // inaccessible room, unprotected course
  EXPECT_TRUE(RessourceModifiableDansCours(1, 2));
  EXPECT_FALSE(RessourceModifiableDansCours(1, 9));
  EXPECT_TRUE(RessourceUtilisableDansCours(3, 2));
  EXPECT_FALSE(RessourceUtilisableDansCours(3, 9));
}

}  // namespace
