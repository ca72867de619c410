// The SMTP settings read back from damaged user files: whatever the bytes of
// the settings file or of the secrets file, the reading never raises and
// answers either what was stored or the defaults (the form then asks again);
// the damaged lines are reported. Written again and killed before any step
// of the writes, the settings read back are the earlier set or the new one,
// whole, and the next write replaces them.
#include "mail/ParametresSmtp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "framework/SecretUtilisateur.h"
#include "platform/Paths.h"
#include "platform/SettingsFile.h"
#include "support/EcrituresTuees.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace {

class ParametresSmtpEndommages : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* avant = std::getenv("QUILLON_CONFIG_DIR");
    configAvant_ = avant ? avant : "";
    dejaDefini_ = avant != nullptr;
    setenv("QUILLON_CONFIG_DIR", config_.Path().c_str(), 1);
    hooks_.Replace(SettingsDamageHook, [this](const std::string& m) { signales.push_back(m); });
  }
  void TearDown() override {
    if (dejaDefini_)
      setenv("QUILLON_CONFIG_DIR", configAvant_.c_str(), 1);
    else
      unsetenv("QUILLON_CONFIG_DIR");
  }
  static TypeParametresInternet Stockes() {
    TypeParametresInternet p = ParametresInternetParDefaut;
    p.Confirmes = true;
    p.Serveur = "smtp.lycee.invalid";
    p.Port = 587;
    p.NomExpediteur = "Vie scolaire";
    p.AdresseExpediteur = "vs@lycee.invalid";
    p.AvecAuthentification = true;
    p.Identifiant = "vs";
    p.MotDePasse = "secret";
    p.Securite = TSecuriteSmtp::Tls;
    return p;
  }
  std::string Fichier(const std::string& nom) const { return UserConfigFolder() + nom; }

  std::vector<std::string> signales;

 private:
  testsupport::TempDir config_;
  std::string configAvant_;
  bool dejaDefini_ = false;
  testsupport::HookGuard hooks_;
};

bool Egaux(const TypeParametresInternet& a, const TypeParametresInternet& b) {
  return a.Confirmes == b.Confirmes && a.Serveur == b.Serveur && a.Port == b.Port &&
         a.NomExpediteur == b.NomExpediteur && a.AdresseExpediteur == b.AdresseExpediteur &&
         a.AdresseReponse == b.AdresseReponse && a.AvecAuthentification == b.AvecAuthentification &&
         a.Identifiant == b.Identifiant && a.MotDePasse == b.MotDePasse && a.UtiliserProxy == b.UtiliserProxy &&
         a.NomProxy == b.NomProxy && a.PortProxy == b.PortProxy && a.Securite == b.Securite &&
         a.RelaisLocalNonChiffre == b.RelaisLocalNonChiffre;
}

TEST_F(ParametresSmtpEndommages, EveryDamageReadsTheStoredValuesOrTheDefaults) {
  EcrireParametresInternet(Stockes());
  const std::string reglages = Fichier("registry.ini");
  const std::string secrets = TSecretUtilisateur::NomFichier();
  const std::vector<Byte> sainsReglages = testsupport::ReadFileBytes(reglages);
  const std::vector<Byte> sainsSecrets = testsupport::ReadFileBytes(secrets);
  {
    TypeParametresInternet lu;
    LireParametresInternet(lu);
    ASSERT_TRUE(Egaux(lu, Stockes()));
  }
  const auto remplacer = [](std::vector<Byte> octets, const std::string& avant, const std::string& apres) {
    std::string texte(octets.begin(), octets.end());
    const std::size_t i = texte.find(avant);
    if (i != std::string::npos) texte.replace(i, avant.size(), apres);
    return std::vector<Byte>(texte.begin(), texte.end());
  };
  struct Cas {
    std::string nom;
    std::vector<Byte> reglages;
    std::vector<Byte> secrets;
  };
  std::vector<Cas> cas;
  for (std::size_t n = 0; n < sainsReglages.size(); n += 5)
    cas.push_back({"settings cut at " + std::to_string(n),
                   std::vector<Byte>(sainsReglages.begin(), sainsReglages.begin() + std::ptrdiff_t(n)), sainsSecrets});
  for (std::size_t n = 0; n < sainsSecrets.size(); n += 3)
    cas.push_back({"secrets cut at " + std::to_string(n), sainsReglages,
                   std::vector<Byte>(sainsSecrets.begin(), sainsSecrets.begin() + std::ptrdiff_t(n))});
  cas.push_back({"settings zeros", std::vector<Byte>(sainsReglages.size(), 0), sainsSecrets});
  cas.push_back({"secrets zeros", sainsReglages, std::vector<Byte>(sainsSecrets.size(), 0)});
  for (const char* port : {"int:-1", "int:99999999999", "int:", "\"587\"", "int:0x10"})
    cas.push_back({std::string("port ") + port, remplacer(sainsReglages, "int:587", port), sainsSecrets});
  for (const char* securite : {"int:7", "int:-2147483648"})
    cas.push_back({std::string("security ") + securite,
                   remplacer(sainsReglages, "\"SecuriteConnexion\"=int:2", std::string("\"SecuriteConnexion\"=") + securite),
                   sainsSecrets});
  std::mt19937 alea(2024);
  for (int k = 0; k < 40; ++k) {
    std::vector<Byte> r = sainsReglages, s = sainsSecrets;
    for (int i = 0; i < 3; ++i) r[alea() % r.size()] = Byte(alea());
    if (k % 2) s[alea() % s.size()] = Byte(alea());
    cas.push_back({"altered " + std::to_string(k), r, s});
  }

  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    testsupport::WriteFileBytes(reglages, c.reglages);
    testsupport::WriteFileBytes(secrets, c.secrets);
    TypeParametresInternet lu;
    lu.Serveur = "avant";
    ASSERT_NO_THROW(LireParametresInternet(lu));
    // A whole record: the one stored (its values possibly changed by the
    // damage) when the group reads, else the defaults, never a mix.
    if (lu.Confirmes) {
      EXPECT_NE(lu.Serveur, "avant");
    } else {
      EXPECT_TRUE(Egaux(lu, ParametresInternetParDefaut));
    }
  }
  // A value that no longer decodes is reported, naming the file.
  testsupport::WriteFileBytes(reglages, remplacer(sainsReglages, "int:587", "int:99999999999"));
  testsupport::WriteFileBytes(secrets, sainsSecrets);
  signales.clear();
  TypeParametresInternet lu;
  LireParametresInternet(lu);
  EXPECT_TRUE(Egaux(lu, ParametresInternetParDefaut));
  ASSERT_FALSE(signales.empty());
  EXPECT_NE(signales[0].find("registry.ini"), std::string::npos) << signales[0];
}

// Settings written over earlier ones (another server, port, account and
// password, the security), killed before each step of the writes of the
// secrets file and the settings file: what reads back is the earlier set
// or the new one, never the new server with the earlier account; each
// following write reads back whole, and leaves one password in the secrets
// file.
TEST_F(ParametresSmtpEndommages, KilledAtEveryStepTheSettingsAreTheEarlierOrTheNewSet) {
  TypeParametresInternet nouveaux = Stockes();
  nouveaux.Serveur = "smtp.rectorat.invalid";
  nouveaux.Port = 465;
  nouveaux.Identifiant = "secretariat";
  nouveaux.MotDePasse = "autre secret";
  nouveaux.Securite = TSecuriteSmtp::StartTls;
  for (int ecritsAvant : {1, 2}) {  // the earlier password under either name
    SCOPED_TRACE(std::to_string(ecritsAvant) + " earlier writes");
    const std::string reglages = Fichier("registry.ini"), secrets = TSecretUtilisateur::NomFichier();
    std::remove(reglages.c_str());
    std::remove(secrets.c_str());
    for (int i = 0; i < ecritsAvant; ++i) EcrireParametresInternet(Stockes());
    const std::vector<Byte> avantReglages = testsupport::ReadFileBytes(reglages);
    const std::vector<Byte> avantSecrets = testsupport::ReadFileBytes(secrets);
    const auto ecrire = [&nouveaux] { EcrireParametresInternet(nouveaux); };
    const int etapes = testsupport::EtapesDEcriture(ecrire);
    ASSERT_GE(etapes, 12);  // three files written whole
    for (int k = 1; k <= etapes; ++k) {
      SCOPED_TRACE("killed before step " + std::to_string(k));
      testsupport::WriteFileBytes(reglages, avantReglages);
      testsupport::WriteFileBytes(secrets, avantSecrets);
      ASSERT_TRUE(testsupport::TueeAvantEtape(ecrire, k));
      TypeParametresInternet lu;
      LireParametresInternet(lu);
      EXPECT_TRUE(Egaux(lu, Stockes()) || Egaux(lu, nouveaux)) << lu.Serveur << " " << lu.Identifiant;
      for (const TypeParametresInternet& suivants : {nouveaux, Stockes()}) {
        EcrireParametresInternet(suivants);
        LireParametresInternet(lu);
        EXPECT_TRUE(Egaux(lu, suivants)) << lu.Serveur << " " << lu.Identifiant;
      }
      std::string reste;
      EXPECT_FALSE(TSecretUtilisateur::Lire(NomSecretMotDePasseSmtp(0), reste) &&
                   TSecretUtilisateur::Lire(NomSecretMotDePasseSmtp(1), reste));
    }
  }
  EXPECT_TRUE(signales.empty()) << signales.front();
}

}  // namespace
