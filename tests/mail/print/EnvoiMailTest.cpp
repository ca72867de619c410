// Free mails to teachers and students: the recipient lists, the report's
// counts, the question on an empty subject, the refusal without the right,
// and mails sent to the aiosmtpd sink, one for all or one per recipient.
#include "mail/print/EnvoiMail.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BaseMailEssai.h"
#include "application/ApplicationZV.h"
#include "mail/ParametresSmtp.h"
#include "mail/ServeurSmtpEssai.h"
#include "netlib/NetHooks.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "viewmodel/common/HotesAffichage.h"

namespace envoi_mail_test {

// Keeps only the lines ended by a newline: "a\nb\n" gives "a" and "b", while "a\nb" gives "a"
// alone. An empty text gives no line.
std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> l;
  for (std::size_t debut = 0, fin; (fin = texte.find('\n', debut)) != std::string::npos; debut = fin + 1)
    l.push_back(texte.substr(debut, fin - debut));
  return l;
}

// Adds to the mail sink the resource tables, a configuration directory of the test's own, and
// hooks that stand for the windows: each records the text it is given in `messages`, `attentes` or
// `questions`, and answers at once so that no test waits for a user.
class EnvoiMailSmtp : public serveursmtp::ServeurSmtpEssai {
 protected:
  void SetUp() override {
    ServeurSmtpEssai::SetUp();
    // A skip in the parent's `SetUp` only returns from that method, so it has to be tested here
    // before anything else is prepared.
    if (IsSkipped()) return;
    const char* avant = std::getenv("QUILLON_CONFIG_DIR");
    // An unset variable and an empty one are both kept as "", and `TearDown` unsets it in either
    // case.
    configAvant = avant ? avant : "";
    setenv("QUILLON_CONFIG_DIR", config.Path().c_str(), 1);
    // Made here and not as a plain member, so that a skipped test creates no tables and `TearDown`
    // chooses when they are freed.
    base = std::make_unique<basemail::BaseMailEssai>();
    hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages.push_back(texte);
      return ID_OK;
    });
    // The work to do while the user waits is run on the spot; without the call to `r` nothing
    // would be sent. An empty `attentes` therefore shows that this step was never reached.
    hooks.Replace(InterfaceApplication.FairePatienter, [this](const std::string& texte, const std::function<void()>& r) {
      attentes.push_back(texte);
      r();
    });
    // Answers with the fields `reponse` and `cocher`, read at the time of the question: a test
    // sets them before it sends.
    hooks.Replace(ServicesHotesAffichage.DemanderConfirmation,
                  [this](const std::string& texte, const std::string&, bool& coche) {
                    questions.push_back(texte);
                    coche = cocher;
                    return reponse;
                  });
  }
  // Also runs after a skip. `base` is then null, which `reset` accepts, and the configuration
  // variable is left alone because `SetUp` had not yet saved it: restoring from the empty
  // `configAvant` would erase the user's value. The parent comes last, the reverse of `SetUp`.
  void TearDown() override {
    base.reset();
    if (!IsSkipped()) {
      if (configAvant.empty())
        unsetenv("QUILLON_CONFIG_DIR");
      else
        setenv("QUILLON_CONFIG_DIR", configAvant.c_str(), 1);
    }
    ServeurSmtpEssai::TearDown();
  }
  // Starts the sink with TLS and records its port in the mail settings, marked as confirmed. To be
  // called before any test that really sends. When the sink does not start, the assertion leaves
  // this method only, with no settings written.
  void Configurer() {
    const Word port = Demarrer(true, {"CRAM-SHA1"});
    ASSERT_NE(port, 0);
    TypeParametresInternet p = Parametres(port);
    p.Confirmes = true;
    EcrireParametresInternet(p);
  }
  // Runs a script over the sink's directory and returns one line per mail, its fields separated by
  // bars: number, subject, recipients, attachments. Error output goes to the same file, so that a
  // failed run shows its reason in the test's message.
  std::vector<std::string> Resume() {
    const std::string sortie = dir.File("resume.txt");
    const std::string commande = python + " '" + serveursmtp::SourceSmtp("print/tools/resume_courriers.py") + "' '" +
                                 dir.Path() + "' > '" + sortie + "' 2>&1";
    EXPECT_EQ(std::system(commande.c_str()), 0) << serveursmtp::LireFichier(sortie);
    return Lignes(serveursmtp::LireFichier(sortie));
  }

  testsupport::TempDir config;
  std::string configAvant;
  std::unique_ptr<basemail::BaseMailEssai> base;
  testsupport::HookGuard hooks;
  std::vector<std::string> messages, attentes, questions;
  bool reponse = true, cocher = false;
};

// Twelve teachers, nine with an address (of the others one has blanks, one
// a text without "@", counted as none): one mail to nine, the report
// "9 / 12"; the same student added twice is mailed and counted once.
TEST_F(EnvoiMailSmtp, OneMailToTheTeachersAndItsReport) {
  Configurer();
  TListeDestinataireMail profs(DestinatairesProfesseurs), eleves(DestinatairesEleves);
  for (int i = 0; i < 12; ++i) {
    // Numbers 0 to 8 get a real address, 9 blanks, 10 a text without "@", 11 nothing. All twelve
    // enter the list, which gives the report its total.
    const std::string email = i < 9 ? "prof" + std::to_string(i) + "@lycee.invalid" : i == 9 ? "  " : i == 10 ? "sans-arobase" : "";
    profs.Ajouter(base->Ressource(GenreProfesseur, "Prof" + std::to_string(i), "P", email));
  }
  const Cardinal lea = base->Eleve("Leroy", "Léa", "lea@lycee.invalid");
  EXPECT_TRUE(eleves.Ajouter(lea));
  EXPECT_FALSE(eleves.Ajouter(lea));
  EXPECT_EQ(profs.NombreAvecAdresse(), 9);
  EXPECT_EQ(eleves.Nombre(), 1);
  ASSERT_TRUE(TEnvoiMail::Envoyer(&profs, &eleves, nullptr, "Réunion <lundi>\r\nà 17h", "Reunion", false));
  EXPECT_EQ(attentes, (std::vector<std::string>{"SupEnvoiEmailEnvoiEmail"}));
  // The subject is not empty, so no confirmation is asked.
  EXPECT_TRUE(questions.empty());
  ASSERT_EQ(messages.size(), 1u);
  // Each list has its own line: people with a usable address, then people in the list.
  EXPECT_EQ(messages[0],
            "Le courrier électronique a été envoyé avec succès.\r\n\r\nSupConstEnseignants1 : 9 / 12\r\n\r\n"
            "SupImpressionEmailEtudiants : 1 / 1");
  const std::vector<std::string> r = Resume();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].substr(0, 10), "1|Reunion|");
  // The student comes before the teachers although the teachers' list is the first argument.
  EXPECT_NE(r[0].find("|lea@lycee.invalid,prof0@lycee.invalid,"), std::string::npos) << r[0];
  EXPECT_NE(r[0].find("prof8@lycee.invalid|"), std::string::npos) << r[0];
}

// One mail per recipient: each student sees his own address alone; an
// attachment that exists goes under its file's name, accents kept, a
// missing one is skipped.
TEST_F(EnvoiMailSmtp, OneMailPerRecipient) {
  Configurer();
  TListeDestinataireMail eleves(DestinatairesEleves);
  for (const char* nom : {"Abel", "Bruno", "Chloe"})
    eleves.Ajouter(base->Eleve(nom, "", std::string(nom) + "@lycee.invalid"));
  // Has no address: no mail is made for this student, who still counts in the total, hence "3 / 4"
  // below.
  eleves.Ajouter(base->Eleve("Sans", "Adresse", ""));
  testsupport::TempDir fichiers;
  // The escapes are the UTF-8 bytes of "été". Each one ends where it should because "t" and "."
  // are not hexadecimal digits.
  const std::string planning = fichiers.File("planning \xC3\xA9t\xC3\xA9.pdf");
  // Only this file is created; "absent.doc" stays a path to nothing.
  testsupport::WriteFileBytes(planning, {'%', 'P', 'D', 'F'});
  const std::vector<std::string> joints{planning, fichiers.File("absent.doc")};
  ASSERT_TRUE(TEnvoiMail::Envoyer(nullptr, &eleves, &joints, "Bonjour", "Sortie", true));
  const std::vector<std::string> r = Resume();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0], "1|Sortie|Abel@lycee.invalid|planning \xC3\xA9t\xC3\xA9.pdf|");
  EXPECT_EQ(r[1], "2|Sortie|Bruno@lycee.invalid|planning \xC3\xA9t\xC3\xA9.pdf|");
  EXPECT_EQ(r[2], "3|Sortie|Chloe@lycee.invalid|planning \xC3\xA9t\xC3\xA9.pdf|");
  // Three mails, yet a single report at the end.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("SupImpressionEmailEtudiants : 3 / 4"), std::string::npos) << messages[0];
}

// An empty subject asks; No sends nothing. Without the right, or in
// consultation mode, nothing is asked nor sent.
TEST_F(EnvoiMailSmtp, EmptySubjectAndRights) {
  // `Configurer` is not called, so no sink runs: both attempts below must be refused before any
  // connection.
  TListeDestinataireMail profs(DestinatairesProfesseurs);
  profs.Ajouter(base->Ressource(GenreProfesseur, "Dupont", "Jean", "jean@lycee.invalid"));
  reponse = false;
  EXPECT_FALSE(TEnvoiMail::Envoyer(&profs, nullptr, nullptr, "Bonjour", "", false));
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "EcrEnvoiMessAlertePasObjet\r\n\r\nEcrEnvoiMessAlerteConfirmezEnvoi");
  // The refusal comes before the wait, hence before any sending.
  EXPECT_TRUE(attentes.empty());
  // The subject is filled this time, so the mode alone explains the refusal. The destructor of
  // `base` sets the mode back.
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(TEnvoiMail::Envoyer(&profs, nullptr, nullptr, "Bonjour", "Objet", false));
  EXPECT_TRUE(attentes.empty());
  // Neither refusal shows a report.
  EXPECT_TRUE(messages.empty());
}

}  // namespace envoi_mail_test
