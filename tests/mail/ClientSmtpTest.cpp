// The SMTP client against a mail sink of Python's aiosmtpd started on
// 127.0.0.1 by each test (a free port), with a certificate authority made
// for the run by openssl.
#include "mail/ClientSmtp.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "platform/SysUtils.h"
#include "support/TestSupport.h"

namespace {

const char* const Utilisateur = "planning";
const char* const MotDePasse = "s3cret-Tournesol-42";

std::string SourceSmtp(const std::string& chemin) {
  const std::string f = __FILE__;
  return f.substr(0, f.rfind('/')) + "/" + chemin;
}

std::string LireFichier(const std::string& chemin) {
  const auto o = testsupport::ReadFileBytes(chemin);
  return std::string(o.begin(), o.end());
}

// The python that has aiosmtpd, or "".
std::string Python() {
  for (const char* p : {"python3", "/usr/bin/python3"})
    if (std::system((std::string(p) + " -c 'import aiosmtpd' > /dev/null 2>&1").c_str()) == 0) return p;
  return "";
}

class ClientSmtp : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    autorite = std::make_unique<testsupport::TempDir>();
    const std::string d = autorite->Path();
    const std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    const std::string commande =
        "cd '" + d + "' && printf 'subjectAltName=IP:127.0.0.1\\n' > san.ext && openssl req -x509" + ec +
        " -keyout ca.key -out ca.pem -days 2 -subj '/CN=Autorite de test' && openssl req" + ec +
        " -keyout serveur.key -out serveur.csr -subj '/CN=127.0.0.1' && openssl x509 -req -in serveur.csr -CA ca.pem"
        " -CAkey ca.key -CAcreateserial -out serveur.pem -days 2 -extfile san.ext > openssl.txt 2>&1";
    caFaite = std::system(("(" + commande + ") > /dev/null 2>&1").c_str()) == 0;
    // A second authority, trusted by nobody, for a server the client must refuse.
    const std::string etrangere =
        "cd '" + d + "' && openssl req -x509" + ec +
        " -keyout etranger.key -out etranger.pem -days 2 -subj '/CN=127.0.0.1' -addext subjectAltName=IP:127.0.0.1";
    caFaite = caFaite && std::system(("(" + etrangere + ") > /dev/null 2>&1").c_str()) == 0;
  }
  static void TearDownTestSuite() { autorite.reset(); }

  void SetUp() override {
    python = Python();
    if (python.empty() || !caFaite) GTEST_SKIP() << "python3-aiosmtpd or openssl absent";
    const char* avant = std::getenv("SSL_CERT_FILE");
    certAvant = avant ? avant : "";
    setenv("SSL_CERT_FILE", (autorite->Path() + "/ca.pem").c_str(), 1);
  }
  void TearDown() override {
    Arreter();
    if (certAvant.empty())
      unsetenv("SSL_CERT_FILE");
    else
      setenv("SSL_CERT_FILE", certAvant.c_str(), 1);
  }

  // Starts the sink; its port once it listens (0 when it did not start).
  Word Demarrer(bool tls, const std::vector<std::string>& mecanismes, const std::string& certificat = "serveur") {
    std::vector<std::string> args{"timeout", "90", python, SourceSmtp("tools/serveur_smtp.py"), dir.Path(), Utilisateur,
                                  MotDePasse};
    if (tls) {
      args.push_back("--tls");
      args.push_back(autorite->Path() + "/" + certificat + ".pem");
      args.push_back(autorite->Path() + "/" + certificat + ".key");
    }
    args.push_back("--mechanisms");
    args.insert(args.end(), mecanismes.begin(), mecanismes.end());
    serveur = fork();
    if (serveur == 0) {
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execvp(argv[0], argv.data());
      _exit(127);
    }
    // Waits for the sink to say it listens (it stops by itself at worst).
    for (int i = 0; i < 600 && !FileExists(dir.File("port")); ++i) {
      int etat = 0;
      if (waitpid(serveur, &etat, WNOHANG) == serveur) {
        serveur = -1;
        return 0;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return FileExists(dir.File("port")) ? Word(std::atoi(LireFichier(dir.File("port")).c_str())) : 0;
  }
  void Arreter() {
    if (serveur > 0) {
      kill(serveur, SIGTERM);
      waitpid(serveur, nullptr, 0);
      serveur = -1;
    }
  }
  std::string Journal() { return FileExists(dir.File("journal")) ? LireFichier(dir.File("journal")) : ""; }

  TypeParametresInternet Parametres(Word port) {
    TypeParametresInternet p;
    p.Serveur = "127.0.0.1";
    p.Port = port;
    p.NomExpediteur = "Vie scolaire";
    p.AdresseExpediteur = "vs@lycee.invalid";
    p.AvecAuthentification = true;
    p.Identifiant = Utilisateur;
    p.MotDePasse = MotDePasse;
    return p;
  }

  static TEnvoiMime Message(const std::string& corps, std::vector<std::string> destinataires = {"\"Jean Dupré\" <j@lycee.invalid>"}) {
    return {std::move(destinataires), "Subject: essai\r\n\r\n" + corps + "\r\n"};
  }

  static inline std::unique_ptr<testsupport::TempDir> autorite;
  static inline bool caFaite = false;
  testsupport::TempDir dir;
  std::string python;
  std::string certAvant;
  pid_t serveur = -1;
};

// The mechanism chosen among those offered, always over STARTTLS.
TEST_F(ClientSmtp, StartTlsThenBestMechanism) {
  const struct {
    std::vector<std::string> offerts;
    std::string choisi;
  } cas[] = {
      {{"PLAIN", "LOGIN", "CRAM-MD5", "CRAM-SHA1"}, "CRAM-SHA1"},
      {{"PLAIN", "LOGIN", "CRAM-MD5"}, "CRAM-MD5"},
      {{"PLAIN", "LOGIN"}, "LOGIN"},
      {{"PLAIN"}, "PLAIN"},
  };
  for (const auto& c : cas) {
    const Word port = Demarrer(true, c.offerts);
    ASSERT_NE(port, 0);
    TClientSmtp client;
    client.DefinirParametres(Parametres(port));
    std::unique_ptr<TErreur> e(client.Connecter());
    ASSERT_FALSE(e) << e->Message();
    EXPECT_TRUE(client.Chiffre());
    e.reset(client.Envoyer(Message("Bonjour")));
    EXPECT_FALSE(e) << (e ? e->Message() : "");
    e.reset(client.Deconnecter());
    EXPECT_FALSE(e);
    const std::string journal = Journal();
    EXPECT_NE(journal.find("AUTH " + c.choisi + "\n"), std::string::npos) << journal;
    EXPECT_NE(journal.find("RCPT j@lycee.invalid\n"), std::string::npos) << journal;
    EXPECT_NE(journal.find("from vs@lycee.invalid to j@lycee.invalid tls=True"), std::string::npos) << journal;
    Arreter();
    std::remove(dir.File("port").c_str());
    std::remove(dir.File("journal").c_str());
  }
}

// A wrong password: the French error with the server's reply, never the
// password itself.
TEST_F(ClientSmtp, WrongPassword) {
  for (const char* mecanisme : {"CRAM-SHA1", "LOGIN"}) {
    SCOPED_TRACE(mecanisme);
    const Word port = Demarrer(true, {mecanisme});
    ASSERT_NE(port, 0);
    TClientSmtp client;
    TypeParametresInternet p = Parametres(port);
    p.MotDePasse = "mauvais-Tournesol";
    client.DefinirParametres(p);
    std::unique_ptr<TErreur> e(client.Connecter());
    ASSERT_TRUE(e);
    const std::string m = e->Message();
    EXPECT_EQ(m.rfind("Connexion au serveur \"127.0.0.1\" impossible.\nMessage du serveur :\n535", 0), 0u) << m;
    EXPECT_EQ(m.find("Tournesol"), std::string::npos);
    EXPECT_FALSE(client.Connecte());
    Arreter();
    std::remove(dir.File("port").c_str());
  }
}

// Two messages in one session: RSET before the second; a long line cut at
// 998 characters; leading full stops doubled on the wire (the server takes
// them off again).
TEST_F(ClientSmtp, SessionOfTwoMessages) {
  const Word port = Demarrer(true, {"CRAM-MD5"});
  ASSERT_NE(port, 0);
  TClientSmtp client;
  client.DefinirParametres(Parametres(port));
  std::unique_ptr<TErreur> e(client.Connecter());
  ASSERT_FALSE(e) << e->Message();
  e.reset(client.Envoyer(Message(std::string(2500, 'x'))));
  ASSERT_FALSE(e) << e->Message();
  e.reset(client.Envoyer(Message(".cache\r\n..deux\r\n.\r\nfin", {"b@lycee.invalid", "c@lycee.invalid"})));
  ASSERT_FALSE(e) << e->Message();
  e.reset(client.Deconnecter());
  const std::string journal = Journal();
  const std::size_t rset = journal.find("RSET\n");
  ASSERT_NE(rset, std::string::npos) << journal;
  EXPECT_LT(journal.find("DATA 1"), rset);
  EXPECT_LT(rset, journal.find("RCPT b@lycee.invalid"));
  EXPECT_EQ(LireFichier(dir.File("1.eml")), "Subject: essai\r\n\r\n" + std::string(998, 'x') + "\r\n" + std::string(998, 'x') +
                                         "\r\n" + std::string(504, 'x') + "\r\n");
  EXPECT_EQ(LireFichier(dir.File("2.eml")), "Subject: essai\r\n\r\n.cache\r\n..deux\r\n.\r\nfin\r\n");
}

TEST(ClientSmtpLignes, DataLines) {
  EXPECT_EQ(TClientSmtp::CorpsData("a\r\n.b\r\n\r\n..\r\n"), "a\r\n..b\r\n\r\n...\r\n.\r\n");
  EXPECT_EQ(TClientSmtp::CorpsData(std::string(998, 'x') + ".y\r\n"), std::string(998, 'x') + "\r\n..y\r\n.\r\n");
  EXPECT_EQ(TClientSmtp::AdresseNue("\"Jean <Dupré>\" <j@x.fr>"), "j@x.fr");
  EXPECT_EQ(TClientSmtp::AdresseNue(" j@x.fr "), "j@x.fr");
  // RFC 2195's own example.
  EXPECT_EQ(TClientSmtp::ReponseCram("CRAM-MD5", "tim", "tanstaaftanstaaf", "<1896.697170952@postoffice.reston.mci.net>"),
            "tim b913a602c7eda7a495b4e6e7334d3890");
}

// Without TLS the password is not sent by PLAIN or LOGIN, unless the
// unencrypted local relay is allowed.
TEST_F(ClientSmtp, NoPasswordInClear) {
  const Word port = Demarrer(false, {"PLAIN", "LOGIN"});
  ASSERT_NE(port, 0);
  TypeParametresInternet p = Parametres(port);
  p.Securite = TSecuriteSmtp::Aucune;
  TClientSmtp client;
  client.DefinirParametres(p);
  std::unique_ptr<TErreur> e(client.Connecter());
  ASSERT_TRUE(e);
  EXPECT_NE(e->Message().find("non chiffr"), std::string::npos) << e->Message();
  EXPECT_EQ(Journal().find("AUTH"), std::string::npos);
  // STARTTLS asked of a server that does not offer it: refused as well.
  p.Securite = TSecuriteSmtp::StartTls;
  client.DefinirParametres(p);
  e.reset(client.Connecter());
  ASSERT_TRUE(e);
  EXPECT_EQ(Journal().find("AUTH"), std::string::npos);
  p.Securite = TSecuriteSmtp::Aucune;
  p.RelaisLocalNonChiffre = true;
  client.DefinirParametres(p);
  e.reset(client.Connecter());
  EXPECT_FALSE(e) << e->Message();
  e.reset(client.Envoyer(Message("local")));
  EXPECT_FALSE(e);
  EXPECT_NE(Journal().find("AUTH LOGIN"), std::string::npos);
}

// A certificate no trusted authority signed: no session, no password sent.
TEST_F(ClientSmtp, UntrustedCertificate) {
  const Word port = Demarrer(true, {"PLAIN"}, "etranger");
  ASSERT_NE(port, 0);
  TClientSmtp client;
  client.DefinirParametres(Parametres(port));
  std::unique_ptr<TErreur> e(client.Connecter());
  ASSERT_TRUE(e);
  EXPECT_NE(e->Message().find("Message du serveur :"), std::string::npos);
  EXPECT_EQ(Journal().find("AUTH"), std::string::npos);
}

}  // namespace
