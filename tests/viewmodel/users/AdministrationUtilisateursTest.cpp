// The users administration without its windows: the users list's entries
// and refusals, the password cell (a fixed mask, one hash per stored code),
// the import of an older users file (supervisor only, nothing changed by a
// bad file), the profiles' rights with their cascades, and the assignments.
#include "viewmodel/users/AdministrationUtilisateurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/FichierUtilisateurs.h"
#include "netlib/NetHooks.h"
#include "platform/ByteOrder.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace administration_utilisateurs_test {

using C = TColonneUtilisateurs;

// Drives the users list, the profile functions and the assignments against tables rebuilt for each
// test. These tables are globals with a current record: a successful lookup leaves Utilisateurs,
// GroupesUtilisateurs or ProfilsServeurs on the record found, and the tests read Numero, Genre or
// Droits from it straight after. Another lookup on the same table moves that record, so numbers
// are copied before going on. Message boxes are replaced by a hook that records their text and
// answers questions with a value the test chooses.
class AdministrationUtilisateursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(NumeroBaseCourante);
    // Keys read as themselves; the two formats show their value after a blank.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) {
      if (cle == "ListeUtilisateursConfirmerRetraitMotDePasse") return cle + " %s";
      if (cle == "ListeUtilisateursRepriseTerminee") return cle + " %d";
      return cle;
    });
    // Questions are recorded like plain messages, so a confirmation counts in the expected list. A
    // box with a Yes button gets the test's chosen reply, the others get OK.
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer boutons) {
      messages.push_back(texte);
      return (boutons & MB_Oui) ? reponse : ID_OK;
    });
    // What an earlier test left in the globals goes first, then the base is built with no file
    // name. A test that wants a file on disk sets NomFichierUtilisateurs itself and saves once
    // before its edits.
    LibererTablesUtilisateurs();
    NomFichierUtilisateurs.clear();
    InitialiserBaseUtilisateurs("");
    ChargerBaseUtilisateurs(nullptr, nullptr);
    // The lookup makes this base entry the current record, whose number then serves as the base in
    // all the assignment tests.
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    NumeroBaseCourante = ProfilsServeurs->Numero;
  }
  void TearDown() override {
    FermerFichierUtilisateurs();
    LibererTablesUtilisateurs();
    NomFichierUtilisateurs.clear();
  }
  // A user made through the list, with a name.
  static Cardinal Compte(TListeUtilisateursAdmin& liste, const std::string& code, const std::string& nom = "") {
    // The result is not checked here, because a code already taken is refused and the helper still
    // serves to find the existing account.
    liste.SaisirCode(LigneCreation, code);
    // The code is looked up as typed, so "ab1" has to find the account stored as "AB1".
    EXPECT_TRUE(ChercherUtilisateurParCode(code)) << code;
    // The number is returned rather than the row: rows are sorted by code and shift when an
    // account is added, so callers go through LigneDe when they need one.
    Cardinal numero = Utilisateurs->Numero;
    if (!nom.empty()) liste.SaisirNom(liste.LigneDe(numero), nom);
    return numero;
  }
  // Besides returning the number, it leaves GroupesUtilisateurs on the profile, which some tests
  // then read directly.
  static Cardinal Profil(const std::string& nom) {
    EXPECT_TRUE(ChercherGroupeParNom(nom)) << nom;
    return GroupesUtilisateurs->Numero;
  }
  testsupport::HookGuard hooks_;
  // Texts in the order shown. Tests clear it just before the action whose messages they compare.
  std::vector<std::string> messages;
  // Reply given to boxes that have a Yes button; tests switch it to ID_Non to try a declined
  // question.
  Integer reponse = ID_Oui;
};

TEST_F(AdministrationUtilisateursTest, CodesAreUpperCasedUniqueAndNewAccountsAreLocked) {
  TListeUtilisateursAdmin liste(true);
  ASSERT_EQ(liste.NombreLignes(), 1);  // the guest is never listed
  EXPECT_EQ(liste.Texte(0, C::Code), "SPR");

  EXPECT_TRUE(liste.SaisirCode(LigneCreation, "ab1"));
  ASSERT_EQ(liste.NombreLignes(), 2);
  // The creation leaves the new account current, so its number can be turned into a row without a
  // lookup.
  const int l = liste.LigneDe(Utilisateurs->Numero);
  ASSERT_GE(l, 0);
  EXPECT_EQ(liste.Texte(l, C::Code), "AB1");
  EXPECT_EQ(liste.Texte(l, C::MotDePasse), "");
  EXPECT_FALSE(liste.Coche(l, C::Administrateur));
  EXPECT_TRUE(liste.Coche(l, C::Verrou));  // may not change his own password

  struct Cas {
    const char* saisi;
    const char* message;  // "" when none
  };
  // Two kinds of refusal: a code already taken, in either case, gives a message, while a character
  // outside the rule or an empty entry is turned down silently.
  for (const Cas& c : {Cas{"AB1", "ListeUtilisateursEcrAdminLoginDejaExistant"},
                       Cas{"ab1", "ListeUtilisateursEcrAdminLoginDejaExistant"}, Cas{"spr", "ListeUtilisateursEcrAdminLoginDejaExistant"},
                       Cas{"A-B", ""}, Cas{"", ""}}) {
    messages.clear();
    EXPECT_FALSE(liste.SaisirCode(LigneCreation, c.saisi)) << c.saisi;
    EXPECT_EQ(messages, c.message[0] ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.saisi;
  }
  // The guest, the supervisor and AB1: one more than the list shows, and none added by the refused
  // entries.
  EXPECT_EQ(XiNombreFiches(Utilisateurs), 3u);
  // The entry holds 3 characters: a fourth is not taken.
  liste.SaisirCode(LigneCreation, "xyzw");
  EXPECT_TRUE(ChercherUtilisateurParCode("XYZ"));
  // A renamed row takes the code rule too, and cannot take another's code.
  const int xyz = liste.LigneDe(Utilisateurs->Numero);
  // The row being renamed is XYZ, so the clash is with another account; "ab1" is compared after
  // upper-casing, as on creation.
  messages.clear();
  EXPECT_FALSE(liste.SaisirCode(xyz, "ab1"));
  EXPECT_EQ(messages, std::vector<std::string>{"ListeUtilisateursEcrAdminLoginDejaExistant"});
  liste.SaisirCode(xyz, "q9");
  EXPECT_TRUE(ChercherUtilisateurParCode("Q9"));
}

TEST_F(AdministrationUtilisateursTest, PasswordCellShowsAFixedMaskAndAnEmptyEntryAsksFirst) {
  TListeUtilisateursAdmin liste(true);
  const Cardinal abc = Compte(liste, "ABC");
  int l = liste.LigneDe(abc);
  // The result tells whether the entry moves on to the next user, not whether the value was
  // stored. It is true here because the cell was empty before.
  EXPECT_TRUE(liste.SaisirMotDePasse(l, "Douze_Lettre"));  // he had none: the entry goes on
  EXPECT_EQ(liste.Texte(l, C::MotDePasse), MasqueMotDePasseUtilisateur);
  liste.SaisirMotDePasse(l, "a");
  // One character typed, eight stars shown, the same as after the twelve-character password above.
  EXPECT_EQ(liste.Texte(l, C::MotDePasse), "********");  // the length is never shown
  // Sixteen characters are typed and the login below succeeds with the first twelve, so the entry
  // is cut before it is hashed.
  liste.SaisirMotDePasse(l, "1234567890123456");
  Integer r = -1;
  EXPECT_TRUE(VerifierConnexion("ABC", "123456789012", r));  // 12 characters kept

  // An empty entry removes the password, only once the question is answered Yes.
  reponse = ID_Non;
  messages.clear();
  // Answering No keeps the password: the cell still shows the mask. After Yes it is empty and the
  // account connects with an empty password.
  EXPECT_FALSE(liste.SaisirMotDePasse(l, ""));
  EXPECT_EQ(messages, std::vector<std::string>{"ListeUtilisateursConfirmerRetraitMotDePasse ABC"});
  EXPECT_EQ(liste.Texte(l, C::MotDePasse), MasqueMotDePasseUtilisateur);
  reponse = ID_Oui;
  liste.SaisirMotDePasse(l, "");
  EXPECT_EQ(liste.Texte(l, C::MotDePasse), "");
  EXPECT_TRUE(VerifierConnexion("ABC", "", r));
}

// A session on a fresh users base, read back by the independent reader of
// the users file: the accounts as entered, and none of the typed passwords.
TEST_F(AdministrationUtilisateursTest, TheUsersFileHoldsTheSessionAndNoTypedPassword) {
  testsupport::TempDir dir;
  NomFichierUtilisateurs = dir.File("Vardelo2008.Profils");
  // The file has to exist before the edits, since no other save is called in this test.
  ASSERT_TRUE(EnregistrerFichierUtilisateurs());
  TListeUtilisateursAdmin liste(true);
  const Cardinal ab1 = Compte(liste, "ab1", "Dupont");
  liste.SaisirMotDePasse(liste.LigneDe(ab1), "Secret-Tapé");
  ASSERT_TRUE(CreerProfil("Secrétariat", true));
  // CreerProfil leaves the new profile current, which is where its number comes from.
  ASSERT_TRUE(AffecterUtilisateur(ab1, GroupesUtilisateurs->Numero, NumeroBaseCourante));
  // Read straight after the last edit. The accounts, the profile and the assignment checked
  // further down are in the file only if the edits wrote themselves.
  const auto octets = testsupport::ReadFileBytes(NomFichierUtilisateurs);
  const std::string texte(octets.begin(), octets.end());
  // The accented forms could be stored in another encoding and escape the search, so the plain
  // "Secret" is looked for in both cases too. The profile name "Secrétariat" does not match it,
  // because its fifth letter is accented.
  for (const char* tape : {"Secret-Tapé", "SECRET-TAPÉ", "Secret", "SECRET"})
    EXPECT_EQ(texte.find(tape), std::string::npos) << tape;

  // Without python3 the test stops here as skipped; the search for typed passwords has already
  // run.
  if (std::system("python3 -c pass > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 absent";
  // Three steps up from this source file, through users and viewmodel, reach the tests directory,
  // and the script is found under its netlib/tools. Moving this file to another depth breaks the
  // path.
  const std::string script =
      (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "netlib" / "tools" / "lire_profils.py").string();
  const std::string sortie = dir.File("sortie.txt");
  ASSERT_EQ(std::system(("python3 '" + script + "' '" + NomFichierUtilisateurs + "' > '" + sortie + "' 2>&1").c_str()), 0);
  std::ifstream f(sortie);
  const std::string lu((std::istreambuf_iterator<char>(f)), {});
  // modifiable=0 is the lock a new account starts with, and code16=present shows that a password
  // is stored without giving it.
  EXPECT_NE(lu.find("utilisateur 3 code=AB1 connexion=AB1 modifiable=0 admin=0 code16=present"), std::string::npos) << lu;
  // Fourth after the three built-in profiles. The expected text stops before the accented letter,
  // so it does not depend on how that letter is printed.
  EXPECT_NE(lu.find("profil 4 'Secr"), std::string::npos) << lu;
  EXPECT_NE(lu.find("affectations version=1 nombre=1"), std::string::npos) << lu;
}

// 30 users: a rebuild hashes once per distinct stored code, and rebuilding
// again or painting the cells hashes nothing more.
TEST_F(AdministrationUtilisateursTest, PasswordsAreHashedOncePerStoredCode) {
  TListeUtilisateursAdmin liste(true);
  for (int i = 0; i < 30; ++i) {
    Cardinal n = Compte(liste, "U" + std::to_string(i));
    // Every third user from U0 to U27 gets a password, ten in all. It is set without going through
    // the list, so the cells are worked out when the next list is built.
    if (i % 3 == 0) DefinirMotDePasseUtilisateur(n, "MDP" + std::to_string(i));
  }
  // A second list starts with its own count, free of the hashes made while the accounts were being
  // created.
  TListeUtilisateursAdmin repeinte(true);
  const int apres = repeinte.NombreHachages();
  // The thirty users plus the supervisor.
  EXPECT_LE(apres, 31);  // at most every listed user's code
  int masques = 0;
  for (int passe = 0; passe < 2; ++passe)
    for (int i = 0; i < repeinte.NombreLignes(); ++i) masques += repeinte.Texte(i, C::MotDePasse).empty() ? 0 : 1;
  // Neither the two passes over the cells nor this refresh may raise the count: what was hashed
  // for a stored code has to be kept across rebuilds.
  repeinte.Actualiser();
  EXPECT_EQ(repeinte.NombreHachages(), apres);
  // Ten masked cells in each of the two passes. The supervisor's cell is empty, as he has no
  // password here.
  EXPECT_EQ(masques, 2 * 10);
}

TEST_F(AdministrationUtilisateursTest, ProtectedCellsFollowTheAdministratingUser) {
  for (bool superviseur : {true, false}) {
    TListeUtilisateursAdmin liste(superviseur);
    // On the second turn of the loop ABC already exists: the creation is refused, and Compte still
    // returns the account made on the first turn.
    const int abc = liste.LigneDe(Compte(liste, "ABC"));
    ASSERT_TRUE(ChercherUtilisateurParCode("SPR"));
    // Looked up after ABC is created, because ABC sorts before SPR and pushes it from row 0 to row
    // 1.
    const int spr = liste.LigneDe(Utilisateurs->Numero);
    ASSERT_EQ(liste.Texte(spr, C::Code), "SPR");
    struct Cas {
      int ligne;
      C colonne;
      bool protegeeSuperviseur, protegeeAutre;
    };
    // In the supervisor's row the password alone can be edited, and by himself alone. In an
    // ordinary row the administrator box is the one cell that another administrator may not
    // change.
    for (const Cas& c : {Cas{spr, C::Code, true, true}, Cas{spr, C::Nom, true, true}, Cas{spr, C::Administrateur, true, true},
                         Cas{spr, C::MotDePasse, false, true}, Cas{spr, C::Verrou, true, true},
                         Cas{abc, C::Code, false, false}, Cas{abc, C::Administrateur, false, true},
                         Cas{abc, C::MotDePasse, false, false}, Cas{abc, C::Verrou, false, false}})
      EXPECT_EQ(liste.CelluleProtegee(c.ligne, c.colonne), superviseur ? c.protegeeSuperviseur : c.protegeeAutre)
          << superviseur << " " << c.ligne << " " << int(c.colonne);
  }
}

TEST_F(AdministrationUtilisateursTest, RefusalsLeaveTheAccountsAsTheyWere) {
  TListeUtilisateursAdmin liste(false);
  const Cardinal abc = Compte(liste, "ABC", "Alice");
  ASSERT_TRUE(ChercherUtilisateurParCode("SPR"));
  const int spr = liste.LigneDe(Utilisateurs->Numero), l = liste.LigneDe(abc);
  // An image of the whole base, compared after all the refusals: a refused action that changed
  // even one byte would show.
  const auto avant = ImageFichierUtilisateurs();
  struct Cas {
    const char* nom;
    std::function<bool()> action;
    std::string message;
  };
  // These actions run on a list opened by someone other than the supervisor. The import names a
  // file that does not exist and still has to give the reserved-to-supervisor message alone, so
  // the right is checked before the file is opened.
  const std::vector<Cas> cas = {
      {"code du superviseur", [&] { return liste.SaisirCode(spr, "ZZZ"); },
       "ListeUtilisateursEcrAdminModifCodeUtilImpossible 'UtilisateurSupConstSuperviseur' !"},
      {"nom du superviseur", [&] { return liste.SaisirNom(spr, "X"); },
       "ListeUtilisateursEcrAdminModifNomUtilImpossible 'UtilisateurSupConstSuperviseur' !"},
      {"mot de passe du superviseur", [&] { return liste.SaisirMotDePasse(spr, "X"); },
       "ListeUtilisateursEcrAdminModifMotPasseImpossible 'UtilisateurSupConstSuperviseur' !"},
      {"verrou du superviseur", [&] { return liste.BasculerVerrou(spr); },
       "ListeUtilisateursEcrAdminModifMDPModifiableUtilImpossible 'UtilisateurSupConstSuperviseur' !"},
      {"administrateur du superviseur", [&] { return liste.BasculerAdministrateur(spr); },
       "ListeUtilisateursEcrAdminLeSPREstToujoursAdministrateurs"},
      {"administrateur par un autre", [&] { return liste.BasculerAdministrateur(l); },
       "ListeUtilisateursEcrAdminSeulSPRPeutAffecterAdminPotentiel"},
      {"suppression du superviseur", [&] { return liste.Supprimer(spr); }, "ListeUtilisateursImpossibleSupprimerSPR"},
      {"reprise par un autre", [&] { return liste.Importer("/nulle/part.Prs", false); },
       "ListeUtilisateursRepriseReserveeSuperviseur"},
  };
  for (const auto& c : cas) {
    messages.clear();
    EXPECT_FALSE(c.action()) << c.nom;
    // Exactly one message per refusal. The quoted part is itself a key, because the hook returns
    // keys untranslated.
    EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.nom;
  }
  EXPECT_EQ(ImageFichierUtilisateurs(), avant);

  // An assigned user is deleted by the supervisor only.
  ASSERT_TRUE(AffecterUtilisateur(abc, Profil("Modification"), NumeroBaseCourante));
  messages.clear();
  EXPECT_FALSE(liste.Supprimer(l));
  EXPECT_EQ(messages, std::vector<std::string>{"ListeUtilisateursImpossibleSupprimerUtilisateurAffecte"});
  // A second list over the same tables, this time with the supervisor's rights. Rows belong to a
  // list, so the account's row is asked from this one.
  TListeUtilisateursAdmin parSuperviseur(true);
  // Even the supervisor is asked first, and No leaves the account in place for the next attempt.
  reponse = ID_Non;
  EXPECT_FALSE(parSuperviseur.Supprimer(parSuperviseur.LigneDe(abc)));
  reponse = ID_Oui;
  messages.clear();
  EXPECT_TRUE(parSuperviseur.Supprimer(parSuperviseur.LigneDe(abc)));
  EXPECT_EQ(messages, std::vector<std::string>{"ListeUtilisateursConfirmerSuppression 'ABC'?"});
  // Deleting the account removes its assignment too, so no assignment is left pointing to a
  // missing user.
  EXPECT_EQ(XiNombreFiches(AffectationsUtilisateurs), 0u);
}

TEST_F(AdministrationUtilisateursTest, AnAdministratorOfABaseKeepsHisFlag) {
  TListeUtilisateursAdmin liste(true);
  const Cardinal abc = Compte(liste, "ABC");
  const int l = liste.LigneDe(abc);
  // The flag has to be set before the assignment below: the administration profile takes potential
  // administrators only.
  EXPECT_TRUE(liste.BasculerAdministrateur(l));
  EXPECT_TRUE(liste.Coche(l, C::Administrateur));
  ASSERT_TRUE(ChercherGroupeAdministration());
  ASSERT_TRUE(AffecterUtilisateur(abc, GroupesUtilisateurs->Numero, NumeroBaseCourante));
  messages.clear();
  // The flag cannot be taken away while the user administers a base, otherwise he would hold a
  // profile he is not eligible for. His lock stays free to change.
  EXPECT_FALSE(liste.BasculerAdministrateur(l));
  EXPECT_EQ(messages, std::vector<std::string>{"ListeUtilisateursEcrAdminUtilisateurEstAdministrateurDAuMoinsUnServeur"});
  EXPECT_TRUE(liste.Coche(l, C::Administrateur));
  EXPECT_TRUE(liste.BasculerVerrou(l));
  EXPECT_FALSE(liste.Coche(l, C::Verrou));
}

TEST_F(AdministrationUtilisateursTest, TheEntryMovesDownToTheNextUserLackingTheValue) {
  TListeUtilisateursAdmin liste(true);
  Compte(liste, "AAA", "Un");
  Compte(liste, "BBB");
  Compte(liste, "CCC", "Trois");
  Compte(liste, "DDD");
  const int aaa = 0;  // "AAA" sorts before "SPR"
  ASSERT_EQ(liste.Texte(aaa, C::Code), "AAA");
  // Rows are AAA, BBB, CCC, DDD, SPR. From row 0 the next one without a name is BBB; once BBB is
  // named, the search from row 1 skips CCC and stops at DDD.
  EXPECT_EQ(liste.Texte(liste.LigneSuivante(aaa, C::Nom), C::Code), "BBB");
  EXPECT_TRUE(liste.SaisirNom(1, "Deux"));  // he had none: the entry goes on
  EXPECT_EQ(liste.Texte(liste.LigneSuivante(1, C::Nom), C::Code), "DDD");
  // No wrap to the top: from the last row the search ends with -1.
  EXPECT_EQ(liste.LigneSuivante(liste.NombreLignes() - 1, C::Nom), -1);
  // The lock column gives -1 although rows follow: the move down does not apply to a check box.
  EXPECT_EQ(liste.LigneSuivante(0, C::Verrou), -1);
  // False because a name was already there, so the entry stays on the row; this is not a refusal.
  EXPECT_FALSE(liste.SaisirNom(0, "Autre"));  // he had one
}

// The import: refused to another administrator (above), a cut file leaves
// the base and its file byte for byte, a good one keeps a copy aside.
TEST_F(AdministrationUtilisateursTest, AnImportByTheSupervisorKeepsACopyAndABadFileChangesNothing) {
  testsupport::TempDir dir;
  NomFichierUtilisateurs = dir.File("Vardelo2008.Profils");
  ASSERT_TRUE(EnregistrerFichierUtilisateurs());
  TListeUtilisateursAdmin liste(true);
  Compte(liste, "ABC", "Alice");
  // Both the bytes on disk and the base in memory are kept, so that a failed import can be checked
  // against the two.
  const auto fichier = testsupport::ReadFileBytes(NomFichierUtilisateurs);
  const auto image = ImageFichierUtilisateurs();

  // Another edition's file: one base, a user "DUP", no profile.
  std::vector<Byte> bon;
  // Sections open with three little-endian 32-bit numbers, the second being the number of records
  // that follow, and end with one more.
  auto entete = [&](Cardinal v, Cardinal n, Cardinal c) {
    for (Cardinal x : {v, n, c}) AppendLE<Cardinal>(bon, x);
  };
  entete(4, 1, 1);
  // Zero-filled, so whatever is not set below reads as zero. Names are written as a length byte
  // followed by the characters: 5 and "Bidon" here, 3 and "DUP" in the user's record.
  std::vector<Byte> b(456);
  PutLE32(b.data(), 1);
  b[4] = 5;
  std::memcpy(&b[5], "Bidon", 5);
  bon.insert(bon.end(), b.begin(), b.end());
  AppendLE<Cardinal>(bon, 555);
  entete(1, 1, 5);
  std::vector<Byte> u(80);
  PutLE32(u.data(), 5);
  u[37] = 3;
  std::memcpy(&u[38], "DUP", 3);
  bon.insert(bon.end(), u.begin(), u.end());
  AppendLE<Cardinal>(bon, 666);
  // No profile: a count of 0, so the closing number follows the header directly. The last section
  // is empty in the same way.
  entete(2, 0, 0);
  AppendLE<Cardinal>(bon, 666);
  entete(1, 0, 0);
  AppendLE<Cardinal>(bon, 555);

  const std::string coupe = dir.File("Coupe.Prs");
  // The first section takes 12 + 456 + 4 = 472 bytes and the user's header ends at 484, so a cut
  // at 500 falls 16 bytes into the user's record. The base section is whole, and an import that
  // applied sections as it read them would already have changed something.
  testsupport::WriteFileBytes(coupe, std::vector<Byte>(bon.begin(), bon.begin() + 500));
  reponse = ID_Non;
  EXPECT_FALSE(liste.Importer(coupe, true));  // not confirmed
  reponse = ID_Oui;
  messages.clear();
  EXPECT_FALSE(liste.Importer(coupe, true));
  // The question, then the failure message; the second one's text is not fixed here.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "ListeUtilisateursEcraserConfigActuelle2\nListeUtilisateursConfirmez");
  EXPECT_EQ(ImageFichierUtilisateurs(), image);
  EXPECT_EQ(testsupport::ReadFileBytes(NomFichierUtilisateurs), fichier);
  EXPECT_EQ(liste.NombreLignes(), 2);

  const std::string ancien = dir.File("Vardelo2007.Profils");
  testsupport::WriteFileBytes(ancien, bon);
  messages.clear();
  EXPECT_TRUE(liste.Importer(ancien, false));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], "ListeUtilisateursRepriseTerminee 1");
  // The copy equals the file as it was before either attempt.
  EXPECT_EQ(testsupport::ReadFileBytes(NomFichierUtilisateurs + ".avant-reprise"), fichier);
  ASSERT_EQ(liste.NombreLignes(), 2);
  // ABC would sort before DUP, so DUP in row 0 shows that the former account has gone: the import
  // replaces the accounts instead of adding to them.
  EXPECT_EQ(liste.Texte(0, C::Code), "DUP");
  EXPECT_EQ(DossierImportUtilisateurs().empty(), false);
  EXPECT_EQ(NomProposeImportUtilisateurs(true), "Vardelo2006.Prs");
}

// --- Profiles -----------------------------------------------------------------

TEST_F(AdministrationUtilisateursTest, ANewProfileHasEveryRightButTheFirstMember) {
  ASSERT_TRUE(CreerProfil("Secrétariat", true));
  messages.clear();
  // Profile names are compared without regard to case, as user codes are.
  EXPECT_FALSE(CreerProfil("secrétariat", true));
  EXPECT_EQ(messages, std::vector<std::string>{"EcrAdminGroupeDejaExistant"});
  // Looks the profile up again after the refused creation, so that the fields read below are those
  // of the new one.
  const Cardinal p = Profil("Secrétariat");
  EXPECT_EQ(GroupesUtilisateurs->Genre, GenreGroupeModification);
  // Member 0 is missing from the stored set while all the rights read below are 1, so it does not
  // stand for a right of the record.
  EXPECT_FALSE(GroupesUtilisateurs->Droits.Contient(0));
  EXPECT_EQ(TexteGenreProfil(GroupesUtilisateurs->Genre), "ListeProfilsUtilisateursModif");
  TypeDroitsUtilisateur d{};
  ASSERT_TRUE(LireDroitsProfil(p, d));
  for (int k = 0; k < NombreDroits; ++k) EXPECT_EQ(d[k], 1) << k;
}

TEST_F(AdministrationUtilisateursTest, ClearingARightClearsAndDisablesItsDependants) {
  struct Cas {
    Byte genre;
    int octet;
    std::vector<int> effaces;
    std::vector<int> desactives;
  };
  for (const Cas& c : {Cas{GenreGroupeModification, 0, {33, 34}, {33, 34}},
                       Cas{GenreGroupeConsultation, 5, {6, 9}, {6, 9}},
                       Cas{GenreGroupeModification, 5, {6, 9}, {}}}) {
    TypeDroitsUtilisateur d;
    // All rights start at 1, so a 0 found afterwards comes from the cleared right or its cascade.
    d.fill(1);
    AppliquerDroit(d, c.octet, false);
    for (int k = 0; k < NombreDroits; ++k) {
      const bool efface = k == c.octet || std::find(c.effaces.begin(), c.effaces.end(), k) != c.effaces.end();
      EXPECT_EQ(d[k], efface ? 0 : 1) << c.octet << " " << k;
      const bool desactive = std::find(c.desactives.begin(), c.desactives.end(), k) != c.desactives.end();
      // Clearing right 5 clears 6 and 9 in both kinds of profile, but greys them in a consultation
      // profile only. The cleared right keeps an active box, so it can be ticked again.
      EXPECT_EQ(CaseDroitActive(d, k, c.genre, true), !desactive) << c.octet << " " << k;
      // With the last argument false no box is active, whatever the rights.
      EXPECT_FALSE(CaseDroitActive(d, k, c.genre, false));
    }
  }
}

TEST_F(AdministrationUtilisateursTest, RightsOfAdministrationAndUsedProfilesAreGuarded) {
  const Cardinal admin = Profil("Administration");
  const Cardinal modif = Profil("Modification");
  messages.clear();
  EXPECT_FALSE(CocherDroitProfil(admin, 12, false, true));
  EXPECT_FALSE(RenommerProfil(admin, "Autre", true));
  // Two refusals but a single message: one of the two calls turns the change down silently.
  EXPECT_EQ(messages, std::vector<std::string>{"ListeProfilsUtilisateursImpossibleModifierGroupeAministrateur"});

  // A right written keeps the set's bits that are no right of the record.
  ASSERT_TRUE(ChercherProfilParNumero(modif));
  // Checked before the write as well, so that the same test afterwards proves the member was kept
  // and not added.
  ASSERT_TRUE(GroupesUtilisateurs->Droits.Contient(200));
  // The last argument false means someone other than the supervisor; it is accepted because no
  // user has this profile yet.
  EXPECT_TRUE(CocherDroitProfil(modif, 0, false, false));
  TypeDroitsUtilisateur d{};
  ASSERT_TRUE(LireDroitsProfil(modif, d));
  // The values are unsigned bytes, so a sum of 0 means that 0, 33 and 34 are all clear.
  EXPECT_EQ(d[0] + d[33] + d[34], 0);
  EXPECT_TRUE(GroupesUtilisateurs->Droits.Contient(200));
  EXPECT_FALSE(CocherDroitProfil(modif, 33, true, false));  // disabled while 0 is clear

  // Once used, only the supervisor changes it.
  TListeUtilisateursAdmin liste(true);
  ASSERT_TRUE(AffecterUtilisateur(Compte(liste, "ABC"), modif, NumeroBaseCourante));
  messages.clear();
  EXPECT_FALSE(CocherDroitProfil(modif, 12, false, false));
  EXPECT_FALSE(BasculerGenreProfil(modif, false));
  EXPECT_EQ(messages, std::vector<std::string>{"ListeProfilsUtilisateursImpossibleModifierGroupeUtilise"});
  // The same two changes as above, now made by the supervisor, go through on a profile in use.
  EXPECT_TRUE(CocherDroitProfil(modif, 12, false, true));
  EXPECT_TRUE(BasculerGenreProfil(modif, true));
  ASSERT_TRUE(ChercherProfilParNumero(modif));
  EXPECT_EQ(GroupesUtilisateurs->Genre, GenreGroupeConsultation);
  messages.clear();
  EXPECT_TRUE(SupprimerProfil(modif, true));
  EXPECT_EQ(messages, std::vector<std::string>{"ListeProfilsUtilisateursConfirmerSuppression2 'Modification'.\n"
                                               "ListeProfilsUtilisateursConfirmerSuppression3"});
  // The assignment to the deleted profile goes with it, while the user's account is not part of
  // the deletion.
  EXPECT_EQ(XiNombreFiches(AffectationsUtilisateurs), 0u);
}

TEST_F(AdministrationUtilisateursTest, CategoriesFollowTheProfileKind) {
  // A consultation profile lacks categories 0 and 6 of the seven a modification profile has.
  EXPECT_EQ(CategoriesDroits(GenreGroupeConsultation), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(CategoriesDroits(GenreGroupeModification).size(), 7u);
  struct Cas {
    int memorisee;
    Byte genre;
    int attendue;
  };
  // A remembered category is kept when the kind offers it; otherwise the kind's first one is
  // taken. So 0 and 6 both become 1 in consultation, and 7, which is past the last, becomes 0 for
  // the administration profile.
  for (const Cas& c : {Cas{0, GenreGroupeConsultation, 1}, Cas{6, GenreGroupeConsultation, 1},
                       Cas{3, GenreGroupeConsultation, 3}, Cas{1, GenreGroupeModification, 1},
                       Cas{6, GenreGroupeModification, 6}, Cas{7, GenreGroupeAdministration, 0}})
    EXPECT_EQ(CategorieSelonGenre(c.memorisee, c.genre), c.attendue) << c.memorisee << " " << int(c.genre);
  // The order is that of display, not of number: 9 comes before 5 and 6, the rights that depend on
  // each other.
  EXPECT_EQ(DroitsDeCategorie(2, GenreGroupeConsultation), (std::vector<int>{9, 5, 6}));
  EXPECT_EQ(DroitsDeCategorie(0, GenreGroupeConsultation), std::vector<int>{});
}

// --- Assignments ------------------------------------------------------------------

TEST_F(AdministrationUtilisateursTest, AssignmentRowsDragsAndCandidates) {
  TListeUtilisateursAdmin liste(true);
  const Cardinal bob = Compte(liste, "BOB"), ann = Compte(liste, "ANN"), zoe = Compte(liste, "ZOE");
  // ZOE alone becomes a potential administrator, which sets her apart in the candidate lists
  // below.
  liste.BasculerAdministrateur(liste.LigneDe(zoe));
  const Cardinal admin = Profil("Administration"), modif = Profil("Modification"), cons = Profil("Consultation");
  EXPECT_EQ(AffecterUtilisateurs({bob, ann}, modif, NumeroBaseCourante), 2);
  // BOB now has an assignment in two bases. The second must not appear in the rows of the current
  // one, nor be touched by the moves below.
  EXPECT_EQ(AffecterUtilisateurs({bob}, modif, NumeroBaseCourante + 1), 1);  // another base entry

  auto codes = [](const std::vector<TLigneAffectation>& lignes) {
    std::string s;
    for (const auto& l : lignes) s += (l.EstProfil ? "[" + l.Nom + "]" : l.Code) + " ";
    return s;
  };
  auto lignes = LignesAffectations(NumeroBaseCourante);
  // Profiles come in name order, each followed by its users in code order. The calls below use
  // these positions: 0 to 2 are the profiles, 3 is ANN, 4 is BOB.
  EXPECT_EQ(codes(lignes), "[Administration] [Consultation] [Modification] ANN BOB ");

  // Only users without an assignment here; only potential administrators
  // for the administration profile.
  auto numeros = [](const std::vector<TLigneUtilisateurAdmin>& c) {
    std::vector<Cardinal> n;
    for (const auto& l : c) n.push_back(l.Numero);
    return n;
  };
  EXPECT_EQ(numeros(CandidatsAffectation(cons, NumeroBaseCourante)), std::vector<Cardinal>{zoe});
  EXPECT_EQ(numeros(CandidatsAffectation(admin, NumeroBaseCourante)), std::vector<Cardinal>{zoe});
  // The result is the number of users assigned, so a refused user shows as 0.
  EXPECT_EQ(AffecterUtilisateurs({ann}, admin, NumeroBaseCourante), 0);  // not a potential administrator

  // Dropped on a user row: nothing; on a profile row: moved.
  EXPECT_FALSE(DeplacerAffectation(lignes, 4, 3, NumeroBaseCourante));
  EXPECT_FALSE(DeplacerAffectation(lignes, 0, 1, NumeroBaseCourante));
  EXPECT_TRUE(DeplacerAffectation(lignes, 4, 1, NumeroBaseCourante));
  // The rows are a snapshot. After the move BOB is at 2, so they have to be read again before
  // positions are used.
  lignes = LignesAffectations(NumeroBaseCourante);
  EXPECT_EQ(codes(lignes), "[Administration] [Consultation] BOB [Modification] ANN ");

  EXPECT_TRUE(SupprimerLigneAffectation(lignes, 2, NumeroBaseCourante));
  // Row 1 is a profile, and only users' rows can be removed here.
  EXPECT_FALSE(SupprimerLigneAffectation(lignes, 1, NumeroBaseCourante));
  EXPECT_EQ(codes(LignesAffectations(NumeroBaseCourante)), "[Administration] [Consultation] [Modification] ANN ");
  // BOB is a candidate again although he keeps his assignment in the other base.
  EXPECT_EQ(numeros(CandidatsAffectation(cons, NumeroBaseCourante)), (std::vector<Cardinal>{bob, zoe}));
}

// The users the login would refuse for want of a profile for the base are
// named, until they get one; the built-in accounts never are, and without a
// base entry nobody is.
TEST_F(AdministrationUtilisateursTest, UsersWithoutAProfileForTheBaseAreNamed) {
  // Gives all keys a place for the names, which the fixture's hook adds to two formats only.
  hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle + " %s"; });
  TListeUtilisateursAdmin liste(true);
  EXPECT_EQ(TexteUtilisateursSansProfil(NumeroBaseCourante), "");
  const Cardinal bob = Compte(liste, "BOB"), ann = Compte(liste, "ANN");
  EXPECT_EQ(UtilisateursSansProfil(NumeroBaseCourante), (std::vector<std::string>{"ANN", "BOB"}));
  // The key changes with the number of names: P_S for two, _S for one. Names come in code order,
  // though BOB was created first.
  EXPECT_EQ(TexteUtilisateursSansProfil(NumeroBaseCourante), "ListeUtilisateursSansProfilP_S ANN, BOB");
  EXPECT_EQ(AffecterUtilisateurs({ann}, Profil("Consultation"), NumeroBaseCourante), 1);
  EXPECT_EQ(TexteUtilisateursSansProfil(NumeroBaseCourante), "ListeUtilisateursSansProfil_S BOB");
  // A profile for another base entry does not count here.
  EXPECT_EQ(AffecterUtilisateurs({bob}, Profil("Modification"), NumeroBaseCourante + 1), 1);
  EXPECT_EQ(UtilisateursSansProfil(NumeroBaseCourante), std::vector<std::string>{"BOB"});
  EXPECT_EQ(AffecterUtilisateurs({bob}, Profil("Modification"), NumeroBaseCourante), 1);
  EXPECT_EQ(TexteUtilisateursSansProfil(NumeroBaseCourante), "");
  Compte(liste, "CID");
  // CID has no profile at all, so the empty result comes from base number 0 and not from a lack of
  // users to name.
  EXPECT_EQ(UtilisateursSansProfil(0), std::vector<std::string>{});
}

// A new account may not change its own password: the line under the list
// names every account whose lock is set, in the list's order, until its
// lock is lifted.
TEST_F(AdministrationUtilisateursTest, AccountsThatMayNotChangeTheirPasswordAreNamed) {
  hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle + " %s"; });
  TListeUtilisateursAdmin liste(true);
  EXPECT_EQ(liste.TexteSansChangementMotDePasse(), "");  // the supervisor changes his own
  const Cardinal bob = Compte(liste, "BOB");
  Compte(liste, "ANN");
  EXPECT_EQ(liste.TexteSansChangementMotDePasse(), "ListeUtilisateursSansChangementMotDePasseP_S ANN, BOB");
  EXPECT_TRUE(liste.BasculerVerrou(liste.LigneDe(bob)));
  liste.Actualiser();
  EXPECT_EQ(liste.TexteSansChangementMotDePasse(), "ListeUtilisateursSansChangementMotDePasse_S ANN");
  // Setting the lock again brings BOB back in his place in the order, so the line follows the
  // present state and not the order of the changes.
  EXPECT_TRUE(liste.BasculerVerrou(liste.LigneDe(bob)));
  liste.Actualiser();
  EXPECT_EQ(liste.TexteSansChangementMotDePasse(), "ListeUtilisateursSansChangementMotDePasseP_S ANN, BOB");
}

}  // namespace administration_utilisateurs_test
