// The SMTP client against the aiosmtpd sink of ServeurSmtpEssai.h.
#include "mail/ClientSmtp.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "ServeurSmtpEssai.h"
#include "ServeurSmtpScripte.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace {

using serveursmtp::LireFichier;
using serveursmtp::ServeurSmtpEssai;

std::string Base64Essai(const std::string& texte) {
  static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string sortie;
  for (std::size_t i = 0; i < texte.size(); i += 3) {
    unsigned v = unsigned(static_cast<unsigned char>(texte[i])) << 16;
    if (i + 1 < texte.size()) v |= unsigned(static_cast<unsigned char>(texte[i + 1])) << 8;
    if (i + 2 < texte.size()) v |= unsigned(static_cast<unsigned char>(texte[i + 2]));
    sortie += alphabet[(v >> 18) & 63];
    sortie += alphabet[(v >> 12) & 63];
    sortie += i + 1 < texte.size() ? alphabet[(v >> 6) & 63] : '=';
    sortie += i + 2 < texte.size() ? alphabet[v & 63] : '=';
  }
  return sortie;
}

class ClientSmtp : public ServeurSmtpEssai {};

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

// The test of the settings says what was tried and what the server said:
// without security the greeting, HELO, MAIL FROM and QUIT with their
// replies; STARTTLS asked of a server without it names that lack (its
// answer to EHLO is among the exchanges); an authentication's secrets never
// show.
TEST_F(ClientSmtp, ExchangesOfATest) {
  testsupport::HookGuard hooks;
  hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  const Word port = Demarrer(false, {"LOGIN"});
  ASSERT_NE(port, 0);
  TypeParametresInternet p = Parametres(port);
  p.Securite = TSecuriteSmtp::Aucune;
  p.AvecAuthentification = false;
  TClientSmtp client;
  client.DefinirParametres(p);
  client.DefinirNomHote("poste");
  std::unique_ptr<TErreur> e(client.Tester());
  ASSERT_FALSE(e) << e->Message();
  auto texte = [&] {
    std::string t;
    for (const std::string& l : client.Echanges()) t += l + "\n";
    return t;
  };
  const std::string essai = texte();
  for (const char* attendu : {"> HELO poste\n< 250 ", "> MAIL FROM:<vs@lycee.invalid>\n< 250 ", "> QUIT\n< 221 "})
    EXPECT_NE(essai.find(attendu), std::string::npos) << attendu << "\n" << essai;
  EXPECT_EQ(essai.find("< 220 "), essai.find("\n") + 1) << essai;
  EXPECT_EQ(client.DescriptionParametres().find("SmtpParametresEssayes"), 0u);

  p.Securite = TSecuriteSmtp::StartTls;
  client.DefinirParametres(p);
  e.reset(client.Tester());
  ASSERT_TRUE(e);
  const std::string m = e->Message();
  EXPECT_EQ(m, "Connexion au serveur \"127.0.0.1\" impossible. SmtpStartTlsAbsent");
  EXPECT_NE(texte().find("> EHLO poste\n< 250-"), std::string::npos) << texte();

  p.Securite = TSecuriteSmtp::Aucune;
  p.AvecAuthentification = true;
  p.RelaisLocalNonChiffre = true;
  client.DefinirParametres(p);
  e.reset(client.Tester());
  ASSERT_FALSE(e) << e->Message();
  const std::string authentifie = texte();
  EXPECT_NE(authentifie.find("> AUTH LOGIN\n"), std::string::npos) << authentifie;
  EXPECT_NE(authentifie.find("> SmtpEchangeSecret\n"), std::string::npos) << authentifie;
  EXPECT_EQ(authentifie.find(Base64Essai(serveursmtp::MotDePasse)), std::string::npos) << authentifie;
  EXPECT_EQ(authentifie.find(Base64Essai(serveursmtp::Utilisateur)), std::string::npos) << authentifie;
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

// --- hostile servers ----------------------------------------------------------------------

using serveurscripte::JusquAuMessage;
using serveurscripte::Repondre;
using serveurscripte::TConnexion;
using serveurscripte::TServeurScripte;
using namespace std::chrono_literals;

// The limit the tests give a request (the program keeps 15 s), and the
// time a request may take beyond it on a loaded machine under the
// sanitizers.
constexpr auto Delai = 400ms;
constexpr auto Marge = 4s;

TypeParametresInternet ParametresSimples(Word port) {
  TypeParametresInternet p;
  p.Serveur = "127.0.0.1";
  p.Port = port;
  p.NomExpediteur = "Vie scolaire";
  p.AdresseExpediteur = "vs@lycee.invalid";
  p.Securite = TSecuriteSmtp::Aucune;
  return p;
}

TEnvoiMime Courrier(const std::string& destinataire) { return {{destinataire}, "Subject: essai\r\n\r\nBonjour\r\n"}; }

long PicMemoireKo() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

std::vector<std::string> DeLaConnexion(const std::vector<std::string>& journal, int numero) {
  std::vector<std::string> r;
  const std::string prefixe = std::to_string(numero) + " ";
  for (const std::string& l : journal)
    if (l.rfind(prefixe, 0) == 0) r.push_back(l.substr(prefixe.size()));
  return r;
}

// The verbs of the commands among a connection's lines (the message's lines
// left out).
std::vector<std::string> Commandes(const std::vector<std::string>& lignes) {
  std::vector<std::string> commandes;
  for (const std::string& l : lignes)
    if (l.size() >= 4 && std::all_of(l.begin(), l.begin() + 4, [](char c) { return c >= 'A' && c <= 'Z'; }))
      commandes.push_back(l.substr(0, 4));
  return commandes;
}

using testsupport::TexteFrancais;

// A certificate for 127.0.0.1 signed by itself, made by openssl and trusted
// through SSL_CERT_FILE while the object lives.
class TCertificatEssai {
 public:
  TCertificatEssai() {
    const char* avant = std::getenv("SSL_CERT_FILE");
    avant_ = avant ? avant : "";
    const std::string commande = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout '" +
                                 Cle() + "' -out '" + Certificat() +
                                 "' -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 > /dev/null 2>&1";
    fait_ = std::system(commande.c_str()) == 0;
    if (fait_) setenv("SSL_CERT_FILE", Certificat().c_str(), 1);
  }
  ~TCertificatEssai() {
    if (!fait_) return;
    if (avant_.empty())
      unsetenv("SSL_CERT_FILE");
    else
      setenv("SSL_CERT_FILE", avant_.c_str(), 1);
  }
  bool Fait() const { return fait_; }
  std::string Certificat() const { return dossier_.File("certificat.pem"); }
  std::string Cle() const { return dossier_.File("cle.pem"); }

 private:
  testsupport::TempDir dossier_;
  std::string avant_;
  bool fait_ = false;
};

// Whatever the server sends in answer to the greeting command, the client
// comes back within its limit with the reason, the connection closed,
// holding no more than a reply's worth of memory; a server that answers
// too late sees the connection closed, never a second command.
TEST(ClientSmtpServeurHostile, EveryRequestKeepsItsLimit) {
  struct Cas {
    const char* nom;
    std::function<void(TConnexion&)> reponse;  // after the greeting command
    const char* raison;
  };
  const std::vector<Cas> cas = {
      {"a line without end, flooded",
       [](TConnexion& c) {
         const std::string bloc(1 << 16, 'x');
         const auto fin = serveurscripte::Horloge::now() + 10s;
         c.Envoyer("250 ");
         while (serveurscripte::Horloge::now() < fin && c.Envoyer(bloc)) {
         }
       },
       "500 Reply line too long"},
      {"an endless reply, flooded",
       [](TConnexion& c) {
         std::string lignes;
         for (int i = 0; i < 1000; ++i) lignes += "250-encore une extension\r\n";
         const auto fin = serveurscripte::Horloge::now() + 10s;
         while (serveurscripte::Horloge::now() < fin && c.Envoyer(lignes)) {
         }
       },
       "500 Reply too long"},
      {"a line dripping",
       [](TConnexion& c) {
         c.Envoyer("250 ");
         for (int i = 0; i < 500 && c.Envoyer("x"); ++i) c.Pause(20ms);
       },
       "426 Timeout"},
      {"an endless reply, dripping",
       [](TConnexion& c) {
         for (int i = 0; i < 500 && c.Envoyer("250-encore\r\n"); ++i) c.Pause(20ms);
       },
       "426 Timeout"},
      {"an answer too late",
       [](TConnexion& c) {
         c.Pause(3 * Delai);
         c.Envoyer("250 essai\r\n");
         // The client has gone: no second command comes.
         c.Lire(1s);
       },
       "426 Timeout"},
      {"no answer",
       [](TConnexion& c) { c.Lire(3 * Delai); },
       "426 Timeout"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    TServeurScripte serveur([&k](TConnexion& c) {
      if (!c.Envoyer("220 essai\r\n") || !c.Lire()) return;
      k.reponse(c);
    });
    ASSERT_NE(serveur.Port(), 0);
    const long memoireAvant = PicMemoireKo();
    TClientSmtp client;
    client.DefinirParametres(ParametresSimples(serveur.Port()));
    client.DefinirDelaiRequete(Delai);
    client.DefinirNomHote("poste");
    const auto debut = std::chrono::steady_clock::now();
    std::unique_ptr<TErreur> e(client.Connecter());
    const auto duree = std::chrono::steady_clock::now() - debut;
    ASSERT_TRUE(e);
    EXPECT_LT(duree, Delai + Marge);
    const std::string m = e->Message();
    EXPECT_EQ(m.substr(m.size() - std::min(m.size(), std::strlen(k.raison))), k.raison) << m;
    EXPECT_FALSE(client.Connecte());
    EXPECT_LT(PicMemoireKo() - memoireAvant, 16 * 1024) << "KB";
    EXPECT_TRUE(serveur.AttendreScripts());
    EXPECT_EQ(serveur.Journal(), std::vector<std::string>{"1 HELO poste"});
  }
}

// A recipient answered too late: that message reports the time out, the
// connection is closed, and the next messages go over one new session,
// with no RSET there and no late reply taken for another command's answer.
TEST(ClientSmtpServeurHostile, ALateReplyEndsTheSessionAndTheNextMessageGoesOverANewOne) {
  TServeurScripte serveur([](TConnexion& c) {
    Repondre(c, [&c](const std::string& commande) {
      if (c.Numero() != 1 || commande != "RCPT TO:<lent@lycee.invalid>") return false;
      c.Pause(3 * Delai);
      c.Envoyer("250 recipient ok\r\n");
      c.Lire(1s);  // nothing more comes on this connection
      return true;
    });
  });
  ASSERT_NE(serveur.Port(), 0);
  TClientSmtp client;
  client.DefinirParametres(ParametresSimples(serveur.Port()));
  client.DefinirDelaiRequete(Delai);
  client.DefinirNomHote("poste");
  std::unique_ptr<TErreur> e(client.Connecter());
  ASSERT_FALSE(e) << e->Message();
  const auto debut = std::chrono::steady_clock::now();
  e.reset(client.Envoyer(Courrier("lent@lycee.invalid")));
  EXPECT_LT(std::chrono::steady_clock::now() - debut, Delai + Marge);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Message(), "Le courrier électronique n'a pas pu être délivré à lent@lycee.invalid.\n"
                          "Message du serveur :\n426 Timeout");
  EXPECT_FALSE(client.Connecte());
  e.reset(client.Envoyer(Courrier("b@lycee.invalid")));
  EXPECT_FALSE(e) << e->Message();
  e.reset(client.Envoyer(Courrier("c@lycee.invalid")));
  EXPECT_FALSE(e) << e->Message();
  e.reset(client.Deconnecter());
  EXPECT_FALSE(e) << e->Message();
  ASSERT_TRUE(serveur.AttendreScripts());
  const auto journal = serveur.Journal();
  EXPECT_EQ(DeLaConnexion(journal, 1),
            (std::vector<std::string>{"HELO poste", "MAIL FROM:<vs@lycee.invalid>", "RCPT TO:<lent@lycee.invalid>"}));
  EXPECT_EQ(Commandes(DeLaConnexion(journal, 2)),
            (std::vector<std::string>{"HELO", "MAIL", "RCPT", "DATA", "RSET", "MAIL", "RCPT", "DATA", "QUIT"}));
  EXPECT_EQ(serveur.Connexions(), 2);
}

// A session breaks twice: the message whose recipient got no answer is
// not delivered; the next one is not sent, the new session having failed
// (its time out quoted); the messages after it are not sent, never offered
// to the server, with no reply quoted; no third connection.
TEST(ClientSmtpServeurHostile, ASecondBreakLeavesTheOtherMessagesUnsent) {
  testsupport::HookGuard hooks;
  hooks.Replace(TexteDeCleHook, TexteFrancais);
  TServeurScripte serveur([](TConnexion& c) {
    if (c.Numero() == 1) {
      Repondre(c, [&c](const std::string& commande) {
        if (commande.rfind("RCPT", 0) != 0) return false;
        c.Lire(3 * Delai);
        return true;
      });
    } else {
      c.Envoyer("220 essai\r\n");
      c.Lire();
      c.Lire(3 * Delai);  // the greeting command is never answered
    }
  });
  ASSERT_NE(serveur.Port(), 0);
  TClientSmtp client;
  client.DefinirParametres(ParametresSimples(serveur.Port()));
  client.DefinirDelaiRequete(Delai);
  std::unique_ptr<TErreur> e(client.Connecter());
  ASSERT_FALSE(e) << e->Message();
  const auto debut = std::chrono::steady_clock::now();
  const struct {
    const char* destinataire;
    TIssueEnvoi issue;
    std::string message;
  } attendus[] = {
      {"a@lycee.invalid", TIssueEnvoi::NonDelivre,
       "Le courrier électronique n'a pas pu être délivré à a@lycee.invalid.\nMessage du serveur :\n426 Timeout"},
      {"b@lycee.invalid", TIssueEnvoi::NonEnvoye,
       "Le courrier électronique n'a pas été envoyé à b@lycee.invalid. La session avec le serveur s'était "
       "interrompue et n'a pas pu être rouverte.\nMessage du serveur :\n426 Timeout"},
      {"c@lycee.invalid", TIssueEnvoi::NonEnvoye,
       "Le courrier électronique n'a pas été envoyé à c@lycee.invalid. La session avec le serveur s'était "
       "interrompue et ne pouvait plus être rouverte : ce courrier ne lui a pas été présenté."},
      {"d@lycee.invalid", TIssueEnvoi::NonEnvoye,
       "Le courrier électronique n'a pas été envoyé à d@lycee.invalid. La session avec le serveur s'était "
       "interrompue et ne pouvait plus être rouverte : ce courrier ne lui a pas été présenté."},
  };
  for (const auto& a : attendus) {
    SCOPED_TRACE(a.destinataire);
    e.reset(client.Envoyer(Courrier(a.destinataire)));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Message(), a.message);
    EXPECT_EQ(client.Issue(), a.issue);
  }
  // Two limits for the two breaks, nothing for the last two messages.
  EXPECT_LT(std::chrono::steady_clock::now() - debut, 2 * Delai + Marge);
  e.reset(client.Deconnecter());
  EXPECT_FALSE(e);
  EXPECT_TRUE(serveur.AttendreScripts());
  EXPECT_EQ(serveur.Connexions(), 2);
  for (const std::string& l : serveur.Journal())
    for (const char* jamais : {"c@lycee.invalid", "d@lycee.invalid"}) EXPECT_EQ(l.find(jamais), std::string::npos) << l;
}

// A server that says more than it was asked: the surplus is never taken
// for the next command's answer; the session ends there.
TEST(ClientSmtpServeurHostile, AnUnaskedReplyIsNeverTheNextCommandsAnswer) {
  TServeurScripte serveur([](TConnexion& c) {
    Repondre(c, [&c](const std::string& commande) {
      if (commande.rfind("MAIL", 0) != 0) return false;
      c.Envoyer("250 sender ok\r\n250 recipient ok\r\n");
      return true;
    });
  });
  ASSERT_NE(serveur.Port(), 0);
  TClientSmtp client;
  client.DefinirParametres(ParametresSimples(serveur.Port()));
  client.DefinirDelaiRequete(Delai);
  std::unique_ptr<TErreur> e(client.Connecter());
  ASSERT_FALSE(e) << e->Message();
  e.reset(client.Envoyer(Courrier("a@lycee.invalid")));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Message(), "Le courrier électronique n'a pas pu être délivré à a@lycee.invalid.\n"
                          "Message du serveur :\n250 recipient ok");
  EXPECT_FALSE(client.Connecte());
  client.Deconnecter();
  EXPECT_TRUE(serveur.AttendreScripts());
  for (const std::string& l : serveur.Journal()) EXPECT_EQ(l.find("RCPT"), std::string::npos) << l;
}

// The greeting: HELO without STARTTLS nor authentication, over TLS from
// the start too; EHLO where they need the extensions.
TEST(ClientSmtpServeurHostile, TheGreetingCommand) {
  const TCertificatEssai certificat;
  struct Cas {
    TSecuriteSmtp securite;
    bool authentification;
    const char* salutation;
    bool connecte;
  };
  for (const Cas& k : {Cas{TSecuriteSmtp::Aucune, false, "HELO poste", true},
                       Cas{TSecuriteSmtp::Aucune, true, "EHLO poste", true},
                       Cas{TSecuriteSmtp::StartTls, false, "EHLO poste", false},
                       Cas{TSecuriteSmtp::Tls, false, "HELO poste", true},
                       Cas{TSecuriteSmtp::Tls, true, "EHLO poste", true}}) {
    SCOPED_TRACE(std::string(k.salutation) + (k.securite == TSecuriteSmtp::Tls ? " TLS" : ""));
    const bool tls = k.securite == TSecuriteSmtp::Tls;
    if (tls && !certificat.Fait()) {
      ADD_FAILURE() << "openssl could not make the test certificate";
      continue;
    }
    TServeurScripte serveur([](TConnexion& c) { Repondre(c); }, tls ? certificat.Certificat() : "",
                            tls ? certificat.Cle() : "");
    ASSERT_NE(serveur.Port(), 0);
    TypeParametresInternet p = ParametresSimples(serveur.Port());
    p.Securite = k.securite;
    p.AvecAuthentification = k.authentification;
    p.Identifiant = "planning";
    p.MotDePasse = "secret";
    p.RelaisLocalNonChiffre = true;
    TClientSmtp client;
    client.DefinirParametres(p);
    client.DefinirDelaiRequete(Delai);
    client.DefinirNomHote("poste");
    std::unique_ptr<TErreur> e(client.Connecter());
    EXPECT_EQ(!e, k.connecte) << (e ? e->Message() : "");
    EXPECT_EQ(client.Chiffre(), tls);
    if (k.connecte) {
      e.reset(client.Envoyer(Courrier("a@lycee.invalid")));
      EXPECT_FALSE(e) << e->Message();
    }
    delete client.Deconnecter();
    EXPECT_TRUE(serveur.AttendreScripts());
    const auto journal = serveur.Journal();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), std::string("1 ") + k.salutation);
  }
}

// The server's last reply to a message, its end sent whole, comes too late:
// the message is told perhaps accepted, never not delivered, and is not
// sent again; the next one goes over a new session.
TEST(ClientSmtpServeurHostile, ALateFinalReplyIsToldPerhapsAccepted) {
  testsupport::HookGuard hooks;
  hooks.Replace(TexteDeCleHook, TexteFrancais);
  TServeurScripte serveur([](TConnexion& c) {
    Repondre(c, [&c](const std::string& commande) {
      if (c.Numero() != 1 || commande != "DATA") return false;
      c.Envoyer("354 Go ahead\r\n");
      while (auto corps = c.Lire())
        if (*corps == ".") break;
      c.Pause(3 * Delai);
      c.Envoyer("250 Message accepted\r\n");
      c.Lire(1s);  // nothing more comes on this connection
      return true;
    });
  });
  ASSERT_NE(serveur.Port(), 0);
  TClientSmtp client;
  client.DefinirParametres(ParametresSimples(serveur.Port()));
  client.DefinirDelaiRequete(Delai);
  client.DefinirNomHote("poste");
  std::unique_ptr<TErreur> e(client.Connecter());
  ASSERT_FALSE(e) << e->Message();
  e.reset(client.Envoyer(Courrier("a@lycee.invalid")));
  ASSERT_TRUE(e);
  EXPECT_EQ(client.Issue(), TIssueEnvoi::SansReponse);
  EXPECT_EQ(e->Message(), "Le courrier électronique à a@lycee.invalid a été transmis en entier au serveur, mais sa "
                          "réponse n'est pas arrivée à temps : il a peut-être été accepté.");
  e.reset(client.Envoyer({{"b@lycee.invalid", "c@lycee.invalid"}, "Subject: essai\r\n\r\nBonjour\r\n"}));
  EXPECT_FALSE(e) << e->Message();
  EXPECT_EQ(client.Issue(), TIssueEnvoi::Envoye);
  delete client.Deconnecter();
  ASSERT_TRUE(serveur.AttendreScripts());
  const auto journal = serveur.Journal();
  EXPECT_EQ(Commandes(DeLaConnexion(journal, 1)), (std::vector<std::string>{"HELO", "MAIL", "RCPT", "DATA"}));
  EXPECT_EQ(Commandes(DeLaConnexion(journal, 2)),
            (std::vector<std::string>{"HELO", "MAIL", "RCPT", "RCPT", "DATA", "QUIT"}));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "1 RCPT TO:<a@lycee.invalid>") +
                std::count(journal.begin(), journal.end(), "2 RCPT TO:<a@lycee.invalid>"),
            1);
}

// A server that ends the connection after 354 or in the middle of the
// message, before any reply to its end: the message is not delivered
// (never told perhaps accepted), and the next one goes over a new session.
TEST(ClientSmtpServeurHostile, AConnectionEndedBeforeTheFinalReplyIsNotDelivered) {
  testsupport::HookGuard hooks;
  hooks.Replace(TexteDeCleHook, TexteFrancais);
  const std::string petit = "Subject: essai\r\n\r\nBonjour\r\nSuite\r\n";
  std::string gros = "Subject: essai\r\n\r\n";
  for (int i = 0; i < 40000; ++i) gros += "Une ligne du corps assez longue pour remplir les tampons.\r\n";
  const struct {
    const char* nom;
    int lignesLues;  // of the message, after 354
    const std::string* message;
  } cas[] = {
      {"closed right after 354", 0, &petit},
      {"closed after the message's first line", 1, &petit},
      {"closed in the middle of a long message", 100, &gros},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.nom);
    TServeurScripte serveur([&k](TConnexion& c) {
      if (c.Numero() != 1) return Repondre(c);
      JusquAuMessage(c, "220 essai\r\n", [&] {
        for (int i = 0; i < k.lignesLues; ++i) c.Lire();
      });
    });
    ASSERT_NE(serveur.Port(), 0);
    TClientSmtp client;
    client.DefinirParametres(ParametresSimples(serveur.Port()));
    client.DefinirDelaiRequete(Delai);
    client.DefinirNomHote("poste");
    std::unique_ptr<TErreur> e(client.Connecter());
    ASSERT_FALSE(e) << e->Message();
    e.reset(client.Envoyer({{"a@lycee.invalid"}, *k.message}));
    ASSERT_TRUE(e);
    EXPECT_EQ(client.Issue(), TIssueEnvoi::NonDelivre);
    const std::string debut = "Le courrier électronique n'a pas pu être délivré à a@lycee.invalid.\nMessage du serveur :\n";
    EXPECT_EQ(e->Message().substr(0, debut.size()), debut) << e->Message();
    EXPECT_EQ(e->Message().find("peut-être"), std::string::npos) << e->Message();
    e.reset(client.Envoyer(Courrier("b@lycee.invalid")));
    EXPECT_FALSE(e) << e->Message();
    EXPECT_EQ(client.Issue(), TIssueEnvoi::Envoye);
    delete client.Deconnecter();
    ASSERT_TRUE(serveur.AttendreScripts());
    EXPECT_EQ(Commandes(DeLaConnexion(serveur.Journal(), 2)),
              (std::vector<std::string>{"HELO", "MAIL", "RCPT", "DATA", "QUIT"}));
  }
}

// A server that ends the session between two messages, silently or saying
// why: the next message goes over a new session, never reset on the old
// one, and is sent once.
TEST(ClientSmtpServeurHostile, ASessionClosedBetweenMessagesGoesOnOverANewOne) {
  for (const char* adieu : {"", "421 4.4.2 essai closing transmission channel\r\n"}) {
    SCOPED_TRACE(adieu);
    TServeurScripte serveur([adieu](TConnexion& c) {
      if (c.Numero() != 1) return Repondre(c);
      // One message, then the connection closes.
      JusquAuMessage(c, "220 essai ESMTP\r\n", [&] {
        while (auto corps = c.Lire())
          if (*corps == ".") break;
        c.Envoyer("250 Message accepted\r\n" + std::string(adieu));
      });
    });
    ASSERT_NE(serveur.Port(), 0);
    TClientSmtp client;
    client.DefinirParametres(ParametresSimples(serveur.Port()));
    client.DefinirDelaiRequete(Delai);
    client.DefinirNomHote("poste");
    std::unique_ptr<TErreur> e(client.Connecter());
    ASSERT_FALSE(e) << e->Message();
    e.reset(client.Envoyer(Courrier("a@lycee.invalid")));
    EXPECT_FALSE(e) << e->Message();
    // The server has closed its side: the client finds it so, at the latest
    // when its reset gets no answer.
    ASSERT_TRUE(serveur.AttendreScripts());
    for (const char* d : {"b@lycee.invalid", "c@lycee.invalid"}) {
      e.reset(client.Envoyer(Courrier(d)));
      EXPECT_FALSE(e) << e->Message();
      EXPECT_EQ(client.Issue(), TIssueEnvoi::Envoye);
    }
    delete client.Deconnecter();
    ASSERT_TRUE(serveur.AttendreScripts());
    const auto journal = serveur.Journal();
    EXPECT_EQ(Commandes(DeLaConnexion(journal, 1)), (std::vector<std::string>{"HELO", "MAIL", "RCPT", "DATA"}));
    EXPECT_EQ(Commandes(DeLaConnexion(journal, 2)),
              (std::vector<std::string>{"HELO", "MAIL", "RCPT", "DATA", "RSET", "MAIL", "RCPT", "DATA", "QUIT"}));
    EXPECT_EQ(serveur.Connexions(), 2);
  }
}

// STARTTLS asked of a server that does not offer it: the message says so,
// without quoting the server's last line (a success); nothing more is said
// to the server.
TEST(ClientSmtpServeurHostile, StartTlsNotOffered) {
  testsupport::HookGuard hooks;
  hooks.Replace(TexteDeCleHook, TexteFrancais);
  TServeurScripte serveur([](TConnexion& c) {
    Repondre(c, [&c](const std::string& commande) {
      if (commande.rfind("EHLO", 0) != 0) return false;
      c.Envoyer("250-essai\r\n250-8BITMIME\r\n250 SIZE 100000000\r\n");
      return true;
    });
  });
  ASSERT_NE(serveur.Port(), 0);
  TypeParametresInternet p = ParametresSimples(serveur.Port());
  p.Securite = TSecuriteSmtp::StartTls;
  TClientSmtp client;
  client.DefinirParametres(p);
  client.DefinirDelaiRequete(Delai);
  client.DefinirNomHote("poste");
  std::unique_ptr<TErreur> e(client.Connecter());
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Message(), "Connexion au serveur \"127.0.0.1\" impossible. Le serveur ne propose pas STARTTLS dans sa "
                          "réponse à EHLO.");
  EXPECT_FALSE(client.Connecte());
  ASSERT_TRUE(serveur.AttendreScripts());
  EXPECT_EQ(serveur.Journal(), std::vector<std::string>{"1 EHLO poste"});
}

}  // namespace
