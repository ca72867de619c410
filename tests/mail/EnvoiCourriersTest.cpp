// The SMTP settings kept in the user's files, and batches sent through the
// aiosmtpd sink of ServeurSmtpEssai.h.
#include "mail/EnvoiCourriers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "application/EnvoiAssistance.h"
#include "framework/SecretUtilisateur.h"
#include "mail/InstallationMessagerie.h"
#include "mail/ParametresSmtp.h"
#include "ServeurSmtpEssai.h"
#include "ServeurSmtpScripte.h"
#include "platform/Registry.h"
#include "platform/SysUtils.h"
#include "support/HookGuard.h"

namespace {

using serveursmtp::LireFichier;

// Adds to the SMTP sink a settings folder of the test's own, so that what EcrireParametresInternet
// stores and Envoyer reads back stays inside config. The settings form is replaced by a counter
// that answers as if it had been cancelled, so a test that reaches it gets a cancelled batch.
class EnvoiCourriers : public serveursmtp::ServeurSmtpEssai {
 protected:
  void SetUp() override {
    ServeurSmtpEssai::SetUp();
    // A skip inside the base SetUp only returns from that function, so it has to be tested again
    // here. TearDown still runs after a skip; configAvant is then empty and the environment is
    // left as it was.
    if (IsSkipped()) return;
    const char* avant = std::getenv("QUILLON_CONFIG_DIR");
    configAvant = avant ? avant : "";
    setenv("QUILLON_CONFIG_DIR", config.Path().c_str(), 1);
    hooks.Replace(DemanderParametresInternetHook, [this](TypeParametresInternet&) {
      ++formulaires;
      return false;
    });
  }
  void TearDown() override {
    if (!configAvant.empty()) setenv("QUILLON_CONFIG_DIR", configAvant.c_str(), 1);
    ServeurSmtpEssai::TearDown();
  }

  testsupport::TempDir config;
  std::string configAvant;
  testsupport::HookGuard hooks;
  int formulaires = 0;
};

// Saved, then read back whole (a password of any length); the password is
// in the secrets file alone (mode 0600), in no other file of the home.
TEST_F(EnvoiCourriers, SettingsSavedAndReadBack) {
  // The port is deliberately not the default 25: reading 2525 back shows a stored value, and 25
  // further down shows the defaults.
  TypeParametresInternet p = Parametres(2525);
  p.Confirmes = true;
  p.MotDePasse = "un-mot-de-passe-bien-plus-long-que-douze";
  p.Securite = TSecuriteSmtp::Tls;
  p.AdresseReponse = "secretariat@lycee.invalid";
  EcrireParametresInternet(p);
  struct stat s {};
  ASSERT_EQ(stat(TSecretUtilisateur::NomFichier().c_str(), &s), 0);
  // The mask drops the file type bits of st_mode and keeps the permissions: 0600 is read and write
  // for the owner, nothing for the group or others.
  EXPECT_EQ(s.st_mode & 0777, 0600u);
  // grep exits with 0 when some file under config holds the text, so any other status passes. Its
  // list goes to dir, outside the searched tree, and is shown if the check fails.
  const std::string grep = "grep -rlF -e 'un-mot-de-passe' '" + config.Path() + "' > '" + dir.File("grep.txt") + "'";
  EXPECT_NE(std::system(grep.c_str()), 0) << LireFichier(dir.File("grep.txt"));
  TypeParametresInternet lu;
  LireParametresInternet(lu);
  EXPECT_TRUE(lu.Confirmes);
  EXPECT_EQ(lu.MotDePasse, p.MotDePasse);
  EXPECT_EQ(lu.Port, 2525);
  EXPECT_EQ(lu.Securite, TSecuriteSmtp::Tls);
  EXPECT_EQ(lu.AdresseReponse, p.AdresseReponse);
  EXPECT_FALSE(ParametresInternetIncomplets(lu));
  // Without the password's entry the group counts for nothing.
  TSecretUtilisateur::Effacer(SecretMotDePasseSmtp);
  // lu still holds the values of the first reading, so this also checks that they are overwritten:
  // the port goes from 2525 to 25 rather than staying as it was.
  LireParametresInternet(lu);
  EXPECT_FALSE(lu.Confirmes);
  EXPECT_EQ(lu.Port, 25);
  EXPECT_EQ(lu.PortProxy, 8080);
}

// The older group: its values, no password (the form will ask for it).
TEST_F(EnvoiCourriers, OlderSettingsGroup) {
  {
    // The inner block destroys the registry object before LireParametresInternet reads the same
    // key.
    auto r = std::make_unique<TRegistry>();
    r->SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(r->OpenKey(CleParametresInternetAnciens, true));
    r->WriteString("SMTP", "smtp.lycee.invalid");
    // This group keeps its ports as text, which the reading turns into numbers: "587" must come
    // out as 587.
    r->WriteString("PortSMTP", "587");
    r->WriteString("Name", "Vie scolaire");
    r->WriteString("Email", "vs@lycee.invalid");
    r->WriteBool("UtiliserAuthentificationSMTP", true);
    // The account name sits under this key and comes back as Identifiant.
    r->WriteString("StockageParametresInternet", "vs");
    r->WriteBool("UtiliserProxy", false);
    r->WriteString("PortProxy", "8080");
    // A password value is present on purpose: the reading must leave MotDePasse empty and the
    // settings incomplete in spite of it.
    r->WriteString("MotDePasseSMTP", "0A1B");
  }
  TypeParametresInternet lu;
  LireParametresInternet(lu);
  EXPECT_EQ(lu.Serveur, "smtp.lycee.invalid");
  EXPECT_EQ(lu.Port, 587);
  EXPECT_EQ(lu.Identifiant, "vs");
  EXPECT_TRUE(lu.MotDePasse.empty());
  EXPECT_TRUE(ParametresInternetIncomplets(lu));
}

// Three mails, the second refused: the summary, its recipient and one
// child with the server's message; each mail its own Message-Id.
TEST_F(EnvoiCourriers, ThreeMailsSecondRefused) {
  const Word port = Demarrer(true, {"CRAM-SHA1"});
  ASSERT_NE(port, 0);
  TypeParametresInternet p = Parametres(port);
  p.Confirmes = true;
  // Envoyer takes its settings from the store, not from an argument. Unless a complete, confirmed
  // set is written first, it turns to the form, which the fixture cancels.
  EcrireParametresInternet(p);
  TEnvoiCourriersImagesHtml lot("QUILLON", "Quillon 2026", "poste.lycee.invalid",
                                EncodeDate(2026, 3, 9) + EncodeTime(8, 5, 7, 0));
  for (const char* adresse : {"a@lycee.invalid", "refuse@lycee.invalid", "c@lycee.invalid"}) {
    TCourrierImagesHtml* m = lot.AjouterCourrier();
    m->Destinataires(0).push_back(adresse);
    m->Objet = "Emploi du temps modifié";
    m->TexteHtml = "Bonjour";
  }
  // The boundary ends with the batch's date and time followed by the mail's index from 0:
  // 20260309080507, then 1 for the second mail. That is why the batch is given a set time,
  // 08:05:07 on 9 March 2026.
  EXPECT_EQ(lot.Courrier(1)->Frontiere, "CorpsEMailNouvelleSection202603090805071");
  // The identifiers are copied now because sending empties the batch, and its mails can no longer
  // be asked for afterwards.
  const std::string id0 = lot.Courrier(0)->MessageId, id1 = lot.Courrier(1)->MessageId;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // part between this prefix and the ending checked below is left free, as it differs from one
  // batch to the next.
  EXPECT_EQ(id0.rfind("202603090805070.", 0), 0u) << id0;
  EXPECT_EQ(id1.rfind("202603090805071.", 0), 0u) << id1;
  EXPECT_EQ(id0.substr(id0.size() - 28), ".QUILLON@poste.lycee.invalid");
  std::unique_ptr<TResultat> r(lot.Envoyer());
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(r->Message(),
            "2 courriers électroniques sur 3 ont été envoyés avec succès.\r\n"
            "Un courrier électronique sur 3 n'a pas pu être envoyé.\r\n"
            "Le destinataire concerné est refuse@lycee.invalid.");
  // Only the refused mail gets a child result; the two sent ones appear in the count alone.
  ASSERT_EQ(r->NombreFils(), 1);
  EXPECT_NE(r->FilsNumero(0)->Message().find("Message du serveur :\n550"), std::string::npos);
  // The batch is emptied even when a mail was refused, so a second call to Envoyer would not send
  // the other two again.
  EXPECT_EQ(lot.NombreCourriers(), 0u);
  // The sink numbers the messages it accepts: 2.eml is the third mail, which proves that the
  // refusal did not stop the batch, and the refused one leaves no 3.eml.
  EXPECT_TRUE(FileExists(dir.File("2.eml")));
  EXPECT_FALSE(FileExists(dir.File("3.eml")));
  // A second batch of the same second: other Message-Ids.
  TEnvoiCourriersHtml autre("QUILLON", "", "poste.lycee.invalid", EncodeDate(2026, 3, 9) + EncodeTime(8, 5, 7, 0));
  EXPECT_NE(autre.AjouterCourrier()->MessageId, id0);
}

// An empty batch answers at once, without the settings form; incomplete
// settings cancel.
TEST_F(EnvoiCourriers, EmptyBatchAndIncompleteSettings) {
  TEnvoiCourriersHtml lot("QUILLON", "");
  std::unique_ptr<TResultat> r(lot.Envoyer());
  EXPECT_EQ(r->Message(), "Il n'y a aucun courrier électronique à envoyer.");
  EXPECT_EQ(formulaires, 0);
  // The same batch can be used again after an empty sending. No settings are stored in this test,
  // so this time the form is reached, once, and its refusal becomes the cancelled result.
  lot.AjouterCourrier()->Destinataires(0).push_back("a@lycee.invalid");
  r.reset(lot.Envoyer());
  EXPECT_TRUE(r->EstAnnulation());
  EXPECT_EQ(r->Message(), "Envoi annulé.");
  EXPECT_EQ(formulaires, 1);
}

// A whole message composed elsewhere goes as it stands, From, Date and
// Message-Id put before it; its zip attachment arrives intact.
TEST_F(EnvoiCourriers, ComposedMessageAlone) {
  const Word port = Demarrer(true, {"LOGIN"});
  ASSERT_NE(port, 0);
  TypeParametresInternet p = Parametres(port);
  p.Confirmes = true;
  EcrireParametresInternet(p);
  const std::string zip = dir.File("base.zip");
  ASSERT_EQ(std::system((python + " -c \"import zipfile; z = zipfile.ZipFile('" + zip +
                         "', 'w'); z.writestr('Lycee.SMP', 'x' * 5000); z.close()\"").c_str()),
            0);
  TCourrierHtml m("Assistance");
  m.DefinirTexteHtml("<html><body>Aide</body></html>");
  m.AjouterPieceJointe(LireFichier(zip), "Lycee.zip");
  TEnvoiMime envoi;
  // EcrireEntetes writes its own From to Message-Id block. The splice below keeps what precedes
  // "From: " and what follows the end of the Message-Id line, the 2 skipping its CR LF. It relies
  // on From coming first and Message-Id last in that block; otherwise other headers would be lost
  // or doubled.
  ASSERT_TRUE(m.EcrireEntetes("x@lycee.invalid", "", envoi));
  // Only the composer's own headers: those of EcrireEntetes go.
  std::string message = "To: <assistance@quillon.invalid>\r\nSubject: Assistance\r\n" +
                        envoi.Message.substr(0, envoi.Message.find("From: ")) +
                        envoi.Message.substr(envoi.Message.find("\r\n", envoi.Message.find("Message-Id: ")) + 2);
  std::string compteRendu;
  ASSERT_TRUE(EnvoyerMessageMime("assistance@quillon.invalid", message, compteRendu)) << compteRendu;
  EXPECT_EQ(compteRendu, "Le courrier électronique a été envoyé avec succès.");
  const std::string script = dir.File("zip.py");
  testsupport::WriteFileBytes(script, [] {
    const std::string s =
        "import email, email.policy, sys\n"
        "m = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=email.policy.default)\n"
        "assert m['From'] and m['Date'] and m['Message-Id'], m.keys()\n"
        "piece = [p for p in m.iter_attachments()][0]\n"
        "open(sys.argv[2], 'wb').write(piece.get_content())\n";
    return std::vector<Byte>(s.begin(), s.end());
  }());
  // The shell runs unzip only if the script succeeded, so a status of 0 covers both the script's
  // assertions and the archive's checksums.
  EXPECT_EQ(std::system((python + " '" + script + "' '" + dir.File("1.eml") + "' '" + dir.File("recu.zip") +
                         "' && unzip -tq '" + dir.File("recu.zip") + "' > /dev/null")
                            .c_str()),
            0);
}

// The support mail through the sender the program installs: it reaches the
// sink with its zip intact.
TEST_F(EnvoiCourriers, SupportMailThroughInstalledSender) {
  const Word port = Demarrer(true, {"CRAM-MD5"});
  ASSERT_NE(port, 0);
  TypeParametresInternet p = Parametres(port);
  p.Confirmes = true;
  EcrireParametresInternet(p);
  // InstallerMessagerie sets this hook, so the guard has to take hold of it beforehand.
  hooks.Keep(EnvoyerCourrierHook);
  InstallerMessagerie();
  TCourrierAssistanceZV courrier;
  courrier.Destinataire = AdresseAssistance;
  courrier.Description = {"Les cours ont disparu"};
  courrier.Etablissement = "Lycée Condorcet";
  courrier.Expediteur = "Jean Dupré";
  courrier.Telephone = "0123456789";
  courrier.Archive = dir.File("Lycee.zip");
  // The entry holds every byte value 40 times, 10240 bytes in all, including NUL, CR and LF, so a
  // conversion of the attachment as text would damage it.
  ASSERT_EQ(std::system((python + " -c \"import zipfile; z = zipfile.ZipFile('" + courrier.Archive +
                         "', 'w'); z.writestr('Lycee.SMP', bytes(range(256)) * 40); z.close()\"").c_str()),
            0);
  std::string compteRendu;
  ASSERT_TRUE(EnvoyerCourrierHook(ConstruireMessageAssistance(courrier), compteRendu)) << compteRendu;
  EXPECT_NE(Journal().find("to assistance@quillon.invalid tls=True"), std::string::npos) << Journal();
  const std::string script = dir.File("zip.py");
  // Python's parser records malformed parts as defects instead of raising, hence the explicit
  // check over each part of the message.
  const std::string s =
      "import email, email.policy, sys\n"
      "m = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=email.policy.default)\n"
      "assert not any(p.defects for p in m.walk())\n"
      "piece = [p for p in m.iter_attachments()][0]\n"
      "assert piece.get_filename() == 'Lycee.zip'\n"
      "open(sys.argv[2], 'wb').write(piece.get_content())\n";
  testsupport::WriteFileBytes(script, std::vector<Byte>(s.begin(), s.end()));
  EXPECT_EQ(std::system((python + " '" + script + "' '" + dir.File("1.eml") + "' '" + dir.File("recu.zip") +
                         "' && unzip -tq '" + dir.File("recu.zip") + "' > /dev/null")
                            .c_str()),
            0);
}

// Batches sent to a scripted server (ServeurSmtpScripte.h), the settings
// stored in a home of the test's own, the program's French texts.
class EnvoiCourriersScripte : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* avant = std::getenv("QUILLON_CONFIG_DIR");
    configAvant = avant ? avant : "";
    setenv("QUILLON_CONFIG_DIR", config.Path().c_str(), 1);
    hooks.Replace(DemanderParametresInternetHook, [](TypeParametresInternet&) { return false; });
    hooks.Replace(TexteDeCleHook, testsupport::TexteFrancais);
  }
  void TearDown() override {
    // An empty value is treated like an absent one: the variable is removed in both cases.
    if (configAvant.empty())
      unsetenv("QUILLON_CONFIG_DIR");
    else
      setenv("QUILLON_CONFIG_DIR", configAvant.c_str(), 1);
  }

  // The settings of a server on that port, without security, stored.
  static void Stocker(Word port) {
    TypeParametresInternet p;
    p.Confirmes = true;
    p.Serveur = "127.0.0.1";
    p.Port = port;
    p.NomExpediteur = "Vie scolaire";
    p.AdresseExpediteur = "vs@lycee.invalid";
    p.Securite = TSecuriteSmtp::Aucune;
    EcrireParametresInternet(p);
  }

  testsupport::TempDir config;
  std::string configAvant;
  testsupport::HookGuard hooks;
};

// Three mails, the second's last reply too late: the summary tells one
// sent, one perhaps received (not failed), its recipient and the child
// saying so; the third goes over a new session; no mail goes twice.
TEST_F(EnvoiCourriersScripte, ALateFinalReplyIsNeitherSentNorFailed) {
  using namespace std::chrono_literals;
  using serveurscripte::TConnexion;
  serveurscripte::TServeurScripte serveur([](TConnexion& c) {
    int messages = 0;
    serveurscripte::Repondre(c, [&](const std::string& commande) {
      // Returning false leaves the command to the ordinary answers. The counter belongs to one
      // connection and moves only on DATA in the first, so the script takes over at the second
      // mail of that session and nowhere else.
      if (c.Numero() != 1 || commande != "DATA" || ++messages != 2) return false;
      c.Envoyer("354 Go ahead\r\n");
      // The body is read up to its final dot before the pause, so the client has handed over the
      // whole message when its wait begins. The loop also ends if nothing more can be read.
      while (auto corps = c.Lire())
        if (*corps == ".") break;
      c.Pause(1200ms);
      c.Envoyer("250 Message accepted\r\n");
      c.Lire(1s);
      return true;
    });
  });
  ASSERT_NE(serveur.Port(), 0);
  Stocker(serveur.Port());
  TEnvoiCourriersHtml lot("QUILLON", "", "poste.lycee.invalid");
  lot.CreerClient = [] {
    auto client = std::make_unique<TClientSmtp>();
    // The client waits 400 ms while the server pauses for 1200 ms, so the 250 comes well after it
    // has given up.
    client->DefinirDelaiRequete(400ms);
    return client;
  };
  for (const char* adresse : {"a@lycee.invalid", "lent@lycee.invalid", "c@lycee.invalid"}) {
    TCourrierHtml* m = lot.AjouterCourrier();
    m->Destinataires(0).push_back(adresse);
    m->Objet = "Emploi du temps";
    m->DefinirTexteHtml("<p>Bonjour</p>");
  }
  std::unique_ptr<TResultat> r(lot.Envoyer());
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(r->Message(),
            "2 courriers électroniques sur 3 ont été envoyés avec succès.\r\n"
            "Un courrier électronique sur 3 est resté sans réponse du serveur à temps : il a peut-être été accepté.\r\n"
            "Le destinataire du courrier peut-être accepté est lent@lycee.invalid.");
  ASSERT_EQ(r->NombreFils(), 1);
  EXPECT_EQ(r->FilsNumero(0)->Message(),
            "Le courrier électronique à lent@lycee.invalid a été transmis en entier au serveur, mais sa réponse "
            "n'est pas arrivée à temps : il a peut-être été accepté.");
  // The journal is read only once the server's scripts have finished, so that it is complete.
  ASSERT_TRUE(serveur.AttendreScripts());
  const auto journal = serveur.Journal();
  for (const char* d : {"a", "lent", "c"})
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [d](const std::string& l) {
                              // The opening bracket and the domain make the match exact for each
                              // recipient. A count of 2 would mean that a mail was offered again
                              // after the timeout.
                              return l.find("RCPT TO:<" + std::string(d) + "@lycee.invalid>") != std::string::npos;
                            }),
              1)
        << d;
  // The first session carries the first two mails; the third needs the second one.
  EXPECT_EQ(serveur.Connexions(), 2);
}

// The summary's counts with mails of unknown fate among them.
TEST(ResultatEnvoiCourriers, TextsWithMailsOfUnknownFate) {
  testsupport::HookGuard hooks;
  hooks.Replace(TexteDeCleHook, testsupport::TexteFrancais);
  // Each row gives the numbers sent, failed and uncertain, then the expected text. The total is
  // their sum: 0, 1 and 2 give "sur 3", while a total of 1 has a wording of its own.
  const struct {
    int envoyes, echecs, incertains;
    std::string texte;
  } cas[] = {
      {0, 0, 1,
       "Le serveur n'a pas répondu à temps à l'envoi du courrier électronique : il l'a peut-être accepté.\r\n"
       "Le destinataire du courrier peut-être accepté est i1."},
      {0, 1, 2,
       "Un courrier électronique sur 3 n'a pas pu être envoyé.\r\n"
       "2 courriers électroniques sur 3 sont restés sans réponse du serveur à temps : ils ont peut-être été acceptés.\r\n"
       "Le destinataire concerné est e1.\r\n"
       "Les destinataires des courriers peut-être acceptés sont :\r\n\ti1\r\n\ti2"},
      {1, 0, 0, "Le courrier électronique a été envoyé avec succès."},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    TResultatEnvoiCourriersHtml r;
    for (int i = 0; i < c.envoyes; ++i) r.CompterSucces();
    // Recipients are numbered from 1 with a letter for their fate, which gives the e1, i1 and i2
    // of the expected texts.
    for (int i = 0; i < c.echecs; ++i) r.AjouterEchec(nullptr, {"e" + std::to_string(i + 1)});
    for (int i = 0; i < c.incertains; ++i) r.AjouterIncertain(nullptr, {"i" + std::to_string(i + 1)});
    EXPECT_EQ(r.Texte(), c.texte);
    // An uncertain mail alone is enough to make the result an error: the first row has no failure,
    // yet 0 + 1 is above 0.
    EXPECT_EQ(bool(r.EstErreur()), c.echecs + c.incertains > 0);
  }
}

}  // namespace
