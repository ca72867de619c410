// The SMTP client against the aiosmtpd sink of ServeurSmtpEssai.h.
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
#include "ServeurSmtpEssai.h"
#include "support/TestSupport.h"

namespace {

using serveursmtp::LireFichier;
using serveursmtp::ServeurSmtpEssai;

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
