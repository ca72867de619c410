#include "netlib/FichierUtilisateurs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "database/RecordStore.h"
#include "netlib/Droits.h"
#include "platform/ByteOrder.h"
#include "support/TestSupport.h"

namespace {

class FichierUtilisateursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LibererTablesUtilisateurs();
    InitialiserBaseUtilisateurs("");
    NomFichierUtilisateurs = dir.File("Vardelo2008.Profils");
  }
  void TearDown() override {
    FermerFichierUtilisateurs();
    LibererTablesUtilisateurs();
    NomFichierUtilisateurs.clear();
  }
  testsupport::TempDir dir;
};

void Entete(std::vector<Byte>& o, Cardinal version, Cardinal nombre, Cardinal compteur) {
  AppendLE<Cardinal>(o, version);
  AppendLE<Cardinal>(o, nombre);
  AppendLE<Cardinal>(o, compteur);
}
void Texte(std::vector<Byte>& rec, std::size_t off, const std::string& t) {
  rec[off] = Byte(t.size());
  for (std::size_t i = 0; i < t.size(); ++i) rec[off + 1 + i] = Byte(t[i]);
}
std::vector<Byte> BaseV4(Cardinal numero, const std::string& nom) {
  std::vector<Byte> r(456);
  PutLE32(r.data(), numero);
  Texte(r, 4, nom);
  return r;
}
std::vector<Byte> Profil(Cardinal numero, const std::string& nom, Byte genre, std::size_t taille) {
  std::vector<Byte> r(taille);
  PutLE32(r.data(), numero);
  Texte(r, 4, nom);
  r[37] = genre;
  for (int i = 0; i < 32; ++i) r[38 + i] = 0xFF;
  return r;
}

bool PythonPresent() { return std::system("python3 -c pass > /dev/null 2>&1") == 0; }

std::string LireTexte(const std::string& nom) {
  std::ifstream f(nom);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// A fresh install: the built-in accounts, the three profiles and "Bidon",
// 972 bytes, checked by an independent reader.
TEST_F(FichierUtilisateursTest, FreshInstallWritesTheDefaultContentIn972Bytes) {
  auto e = Garder(ChargerFichierUtilisateurs());
  ASSERT_EQ(e, nullptr) << MessageDe(e.get());
  struct stat st {};
  ASSERT_EQ(stat(NomFichierUtilisateurs.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 972);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  EXPECT_EQ(XiNombreFiches(ProfilsServeurs), 1u);
  EXPECT_EQ(XiNombreFiches(Utilisateurs), 2u);
  EXPECT_EQ(XiNombreFiches(GroupesUtilisateurs), 3u);
  EXPECT_EQ(XiNombreFiches(AffectationsUtilisateurs), 0u);
  ASSERT_TRUE(ChercherUtilisateurParCode("INV"));
  EXPECT_EQ(Utilisateurs->Numero, 2u);
  EXPECT_EQ(Utilisateurs->MotDePasseModifiable, 0);
  EXPECT_TRUE(EstMotDePasseParDefaut(Utilisateurs->MotDePasse));

  if (!PythonPresent()) GTEST_SKIP() << "python3 absent";
  std::string script =
      (std::filesystem::path(__FILE__).parent_path() / "tools" / "lire_profils.py").string();
  std::string sortie = dir.File("sortie.txt");
  ASSERT_EQ(std::system(("python3 '" + script + "' '" + NomFichierUtilisateurs + "' > '" + sortie + "' 2>&1").c_str()), 0)
      << LireTexte(sortie);
  EXPECT_EQ(LireTexte(sortie),
            "taille 972\n"
            "bases version=4 nombre=1 compteur=1 fin=555\n"
            "  base 1 'Bidon' drapeaux=0,0\n"
            "utilisateurs version=7 nombre=2 compteur=2 fin=666\n"
            "  utilisateur 1 code=SPR connexion=SPR modifiable=1 admin=1 code16=present\n"
            "  utilisateur 2 code=INV connexion=INV modifiable=0 admin=1 code16=present\n"
            "profils version=7 nombre=3 compteur=3 fin=666\n"
            "  profil 1 'Administration' genre=0 droits=1..255 delai=900\n"
            "  profil 2 'Modification' genre=1 droits=1..255 delai=900\n"
            "  profil 3 'Consultation' genre=3 droits=1..255 delai=900\n"
            "affectations version=1 nombre=0 compteur=0 fin=555\n");
}

TEST_F(FichierUtilisateursTest, ReloadKeepsPasswordsAndNumbers) {
  Garder(ChargerFichierUtilisateurs());
  ASSERT_TRUE(CreerUtilisateur("ABC"));
  ASSERT_TRUE(DefinirMotDePasseUtilisateur(Utilisateurs->Numero, "Secret"));
  FermerFichierUtilisateurs();
  LibererTablesUtilisateurs();
  InitialiserBaseUtilisateurs("");
  auto e = Garder(ChargerFichierUtilisateurs());
  ASSERT_EQ(e, nullptr);
  EXPECT_EQ(XiNombreFiches(Utilisateurs), 3u);
  Integer r = -1;
  EXPECT_TRUE(VerifierConnexion("abc", "SECRET", r));
  EXPECT_FALSE(VerifierConnexion("ABC", "", r));
  // The refused re-creations of the built-in accounts consume numbers too.
  EXPECT_GE(DernierNumeroUtilisateur, 3u);
}

// Stored accounts whose codes the creation rule would refuse ("J-P", "É1")
// are read, kept through changes, written back and read again, every user.
TEST_F(FichierUtilisateursTest, StoredCodesOutsideTheCreationRuleAreKept) {
  Garder(ChargerFichierUtilisateurs());
  ASSERT_TRUE(CreerUtilisateur("ABC"));
  ASSERT_TRUE(CreerUtilisateur("DE1"));
  FermerFichierUtilisateurs();
  // The codes (and login names) as another program may have stored them.
  std::vector<Byte> octets = testsupport::ReadFileBytes(NomFichierUtilisateurs);
  const auto remplacer = [&](const std::vector<Byte>& de, const std::vector<Byte>& par) {
    Integer n = 0;
    for (auto it = std::search(octets.begin(), octets.end(), de.begin(), de.end()); it != octets.end();
         it = std::search(it + 1, octets.end(), de.begin(), de.end()), ++n)
      std::copy(par.begin(), par.end(), it);
    EXPECT_GE(n, 1);
  };
  remplacer({3, 'A', 'B', 'C'}, {3, 'J', '-', 'P'});
  remplacer({3, 'D', 'E', '1'}, {2, 0xC9, '1', 0});
  testsupport::WriteFileBytes(NomFichierUtilisateurs, octets);

  const auto relire = [] {
    FermerFichierUtilisateurs();
    LibererTablesUtilisateurs();
    InitialiserBaseUtilisateurs("");
    EXPECT_EQ(Garder(ChargerFichierUtilisateurs()), nullptr);
  };
  relire();
  EXPECT_EQ(XiNombreFiches(Utilisateurs), 4u);
  ASSERT_TRUE(ChercherUtilisateurParCode("J-P"));
  TypeUtilisateur jp = *Utilisateurs;
  jp.Nom.Set("Jean-Paul");
  EXPECT_TRUE(ModifierUtilisateur(jp));  // its code is kept, not checked again
  jp.Code.Set("K-P");
  EXPECT_FALSE(ModifierUtilisateur(jp));  // a new code follows the rule
  EXPECT_TRUE(ChercherUtilisateurParCode("\xC9" "1"));
  ASSERT_TRUE(CreerUtilisateur("XY"));  // the file is written again
  EXPECT_FALSE(CreerUtilisateur("X-Y"));

  relire();
  EXPECT_EQ(XiNombreFiches(Utilisateurs), 5u);
  ASSERT_TRUE(ChercherUtilisateurParCode("J-P"));
  EXPECT_EQ(Utilisateurs->Nom.Texte(), "Jean-Paul");
  EXPECT_TRUE(ChercherUtilisateurParCode("\xC9" "1"));
  EXPECT_TRUE(ChercherUtilisateurParCode("XY"));
}

// A file that cannot be read is put aside untouched and reported; the new
// file holds the default content.
TEST_F(FichierUtilisateursTest, UnreadableFileIsKeptAsideAndReported) {
  std::vector<Byte> o;
  Entete(o, 4, 1000000, 1);  // far more records than bytes
  auto b = BaseV4(1, "Bidon");
  o.insert(o.end(), b.begin(), b.end());
  testsupport::WriteFileBytes(NomFichierUtilisateurs, o);
  auto e = Garder(ChargerFichierUtilisateurs());
  ASSERT_NE(e, nullptr);
  EXPECT_NE(MessageDe(e.get()).find(".illisible"), std::string::npos);
  EXPECT_EQ(testsupport::ReadFileBytes(NomFichierUtilisateurs + ".illisible"), o);
  EXPECT_EQ(testsupport::ReadFileBytes(NomFichierUtilisateurs).size(), 972u);
}

// A file cut where a section ends, before the next one, lost the sections
// after it (a file the program writes always holds the four): it is put
// aside and reported like any damaged file, never taken for a complete one.
// Only an empty file has no section.
TEST_F(FichierUtilisateursTest, AFileCutBetweenTwoSectionsIsKeptAsideAndReported) {
  Garder(ChargerFichierUtilisateurs());
  const auto complet = testsupport::ReadFileBytes(NomFichierUtilisateurs);
  ASSERT_EQ(complet.size(), 972u);
  // After the bases (one entry), the users (two), the profiles (three).
  for (const std::size_t coupe : {472u, 712u, 956u}) {
    SCOPED_TRACE(coupe);
    FermerFichierUtilisateurs();
    LibererTablesUtilisateurs();
    InitialiserBaseUtilisateurs("");
    std::filesystem::remove(NomFichierUtilisateurs + ".illisible");
    const std::vector<Byte> coupe_(complet.begin(), complet.begin() + std::ptrdiff_t(coupe));
    testsupport::WriteFileBytes(NomFichierUtilisateurs, coupe_);
    auto e = Garder(ChargerFichierUtilisateurs());
    ASSERT_NE(e, nullptr);
    EXPECT_NE(MessageDe(e.get()).find("coupé"), std::string::npos) << MessageDe(e.get());
    EXPECT_EQ(testsupport::ReadFileBytes(NomFichierUtilisateurs + ".illisible"), coupe_);
  }
}

// The file is rewritten whole: bytes left over from a longer content go.
TEST_F(FichierUtilisateursTest, LeftoverBytesAreIgnoredAndNotKept) {
  Garder(ChargerFichierUtilisateurs());
  auto octets = testsupport::ReadFileBytes(NomFichierUtilisateurs);
  octets.insert(octets.end(), 300, Byte(0xAB));
  FermerFichierUtilisateurs();
  LibererTablesUtilisateurs();
  InitialiserBaseUtilisateurs("");
  testsupport::WriteFileBytes(NomFichierUtilisateurs, octets);
  auto e = Garder(ChargerFichierUtilisateurs());
  EXPECT_EQ(e, nullptr);
  EXPECT_EQ(testsupport::ReadFileBytes(NomFichierUtilisateurs).size(), 972u);
}

// An older edition's file: section versions 1 and 2, taken over without
// being written; kinds converted, duplicates and orphans dropped.
TEST_F(FichierUtilisateursTest, OlderFileIsTakenOverWithoutBeingRewritten) {
  Garder(ChargerFichierUtilisateurs());
  std::vector<Byte> o;
  Entete(o, 4, 2, 2);  // bases: a second "Bidon" is dropped
  for (auto& b : {BaseV4(1, "Bidon"), BaseV4(2, "Bidon")}) o.insert(o.end(), b.begin(), b.end());
  AppendLE<Cardinal>(o, 555);
  Entete(o, 1, 1, 5);  // users, version 1 (80 bytes)
  std::vector<Byte> u(80);
  PutLE32(u.data(), 5);
  Texte(u, 4, "Dupont");
  Texte(u, 37, "DUP");
  u[79] = 1;
  o.insert(o.end(), u.begin(), u.end());
  AppendLE<Cardinal>(o, 666);
  Entete(o, 2, 2, 7);  // profiles, version 2: kind 2 -> 1, kind 1 -> 0
  for (auto& p : {Profil(6, "Ancien modif", 2, 72), Profil(7, "Ancien admin", 1, 72)})
    o.insert(o.end(), p.begin(), p.end());
  AppendLE<Cardinal>(o, 666);
  Entete(o, 1, 2, 9);  // assignments: the second names a user not read
  for (Cardinal v : {8u, 1u, 6u, 5u, 9u, 1u, 6u, 42u}) AppendLE<Cardinal>(o, v);
  AppendLE<Cardinal>(o, 555);
  std::string ancien = dir.File("Vardelo2007.Profils");
  testsupport::WriteFileBytes(ancien, o);

  std::vector<Integer> versions;
  auto e = Garder(RecupererFichierUtilisateurs(ancien, [&](Cardinal v, TypeEnsembleDroits& d) {
    versions.push_back(Integer(v));
    MettreAJourDroitsAnciens(v, d);
  }));
  ASSERT_EQ(e, nullptr) << MessageDe(e.get());
  EXPECT_EQ(testsupport::ReadFileBytes(ancien), o);  // never written
  EXPECT_EQ(versions, (std::vector<Integer>{2, 2}));
  EXPECT_EQ(XiNombreFiches(ProfilsServeurs), 1u);
  ASSERT_TRUE(ChercherUtilisateurParCode("DUP"));
  EXPECT_EQ(Utilisateurs->NomConnexion.Texte(), "DUP");
  ASSERT_TRUE(ChercherGroupeParNom("Ancien modif"));
  EXPECT_EQ(GroupesUtilisateurs->Genre, 1);
  ASSERT_TRUE(ChercherGroupeParNom("Ancien admin"));
  EXPECT_EQ(GroupesUtilisateurs->Genre, 0);
  EXPECT_EQ(XiNombreFiches(AffectationsUtilisateurs), 1u);
  ASSERT_TRUE(ChercherUtilisateurParCode("SPR"));  // the supervisor was kept
  // The current file is in the current versions.
  auto actuel = testsupport::ReadFileBytes(NomFichierUtilisateurs);
  ASSERT_GE(actuel.size(), 4u);
  EXPECT_EQ(GetLE<Cardinal>(actuel.data()), 4u);
}

// A file that fails to be taken over (cut short, or cut inside its users)
// leaves the base and its file byte for byte as they were; a good one is
// taken after the current file was copied aside, and the supervisor keeps
// his own password.
TEST_F(FichierUtilisateursTest, ATakeOverThatFailsChangesNothingAndAGoodOneKeepsACopy) {
  Garder(ChargerFichierUtilisateurs());
  ASSERT_TRUE(CreerUtilisateur("ABC"));
  ASSERT_TRUE(ChercherUtilisateurParCode("SPR"));
  ASSERT_TRUE(DefinirMotDePasseUtilisateur(Utilisateurs->Numero, "Chef"));
  const auto fichierAvant = testsupport::ReadFileBytes(NomFichierUtilisateurs);
  const auto imageAvant = ImageFichierUtilisateurs();
  ASSERT_EQ(fichierAvant, imageAvant);

  std::vector<Byte> bon;
  Entete(bon, 4, 1, 1);
  auto b = BaseV4(1, "Bidon");
  bon.insert(bon.end(), b.begin(), b.end());
  AppendLE<Cardinal>(bon, 555);
  Entete(bon, 1, 1, 5);
  std::vector<Byte> u(80);
  PutLE32(u.data(), 5);
  Texte(u, 4, "Dupont");
  Texte(u, 37, "DUP");
  bon.insert(bon.end(), u.begin(), u.end());
  AppendLE<Cardinal>(bon, 666);
  const std::size_t finUtilisateurs = bon.size();
  Entete(bon, 2, 1, 7);
  auto p = Profil(6, "Ancien modif", 2, 72);
  bon.insert(bon.end(), p.begin(), p.end());
  AppendLE<Cardinal>(bon, 666);
  Entete(bon, 1, 0, 0);
  AppendLE<Cardinal>(bon, 555);

  struct Cas {
    const char* nom;
    std::size_t taille;
  };
  for (const Cas& c : {Cas{"coupé entre deux sections", finUtilisateurs}, Cas{"coupé dans un utilisateur", 520},
                       Cas{"vide d'une section", 13}}) {
    SCOPED_TRACE(c.nom);
    std::string coupe = dir.File("Coupe.Profils");
    testsupport::WriteFileBytes(coupe, std::vector<Byte>(bon.begin(), bon.begin() + c.taille));
    auto e = Garder(RecupererFichierUtilisateurs(coupe, nullptr));
    EXPECT_NE(e, nullptr);
    EXPECT_EQ(ImageFichierUtilisateurs(), imageAvant);
    EXPECT_EQ(testsupport::ReadFileBytes(NomFichierUtilisateurs), fichierAvant);
    EXPECT_FALSE(std::filesystem::exists(NomFichierUtilisateurs + ".avant-reprise"));
  }

  std::string ancien = dir.File("Vardelo2007.Profils");
  testsupport::WriteFileBytes(ancien, bon);
  for (const char* copie : {".avant-reprise", ".avant-reprise2"}) {
    auto e = Garder(RecupererFichierUtilisateurs(ancien, nullptr));
    ASSERT_EQ(e, nullptr) << MessageDe(e.get());
    const std::string nom = NomFichierUtilisateurs + copie;
    ASSERT_TRUE(std::filesystem::exists(nom)) << nom;
    struct stat st{};
    ASSERT_EQ(stat(nom.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
  EXPECT_EQ(testsupport::ReadFileBytes(NomFichierUtilisateurs + ".avant-reprise"), fichierAvant);
  EXPECT_TRUE(ChercherUtilisateurParCode("DUP"));
  EXPECT_FALSE(ChercherUtilisateurParCode("ABC"));
  Integer r = -1;
  EXPECT_TRUE(VerifierConnexion("SPR", "Chef", r));
}

TEST_F(FichierUtilisateursTest, ASecondHolderCannotTakeTheLock) {
  ASSERT_TRUE(OuvrirFichierUtilisateurs(true));
  EXPECT_EQ(system(("flock -n '" + NomFichierUtilisateurs + ".lock' true").c_str()) == 0, false);
}

}  // namespace
