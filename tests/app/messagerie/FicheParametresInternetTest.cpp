// The mail's settings form filled as a user would, through the hook the
// start-up installs, and the settings it stores; its checks; a capture of
// the form in French when QUILLON_CAPTURES names a folder.
#include "app/messagerie/FicheParametresInternet.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/SecretUtilisateur.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"

namespace {

class FicheParametresInternetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* avant = std::getenv("QUILLON_CONFIG_DIR");
    configAvant = avant ? avant : "";
    setenv("QUILLON_CONFIG_DIR", config.Path().c_str(), 1);
    hooks.Replace(TexteDeCleHook, testsupport::TexteFrancais);
    hooks.Keep(DemanderParametresInternetHook);
    hooks.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                                 TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
      messages.push_back(texte);
      return RM_Ok;
    });
  }
  void TearDown() override {
    if (configAvant.empty())
      unsetenv("QUILLON_CONFIG_DIR");
    else
      setenv("QUILLON_CONFIG_DIR", configAvant.c_str(), 1);
  }

  // What the test does in the form is queued before it opens: the form's
  // loop runs it.
  static void PendantFiche(std::function<void(TFicheParametresInternet*)> f) {
    Application->QueueCall([f] {
      auto* fiche = dynamic_cast<TFicheParametresInternet*>(Screen->ActiveForm());
      ASSERT_NE(fiche, nullptr);
      f(fiche);
    });
  }

  testsupport::TempDir config;
  std::string configAvant;
  testsupport::HookGuard hooks;
  std::vector<std::string> messages;
};

TypeParametresInternet ParametresValidesFiche() {
  TypeParametresInternet p = ParametresInternetParDefaut;
  p.Serveur = "smtp.lycee.invalid";
  p.NomExpediteur = "Vie scolaire";
  p.AdresseExpediteur = "vs@lycee.invalid";
  return p;
}

// Nothing stored yet: the installed hook opens the form on the defaults;
// the user fills it, the empty port becomes 25, and what was validated is
// stored and read back whole (the password in the secrets file).
TEST_F(FicheParametresInternetTest, FilledThroughTheInstalledHookAndStored) {
  InstallerFicheParametresInternet();
  ASSERT_TRUE(bool(DemanderParametresInternetHook));
  bool masque = false, authentificationAvant = true, authentificationApres = false;
  std::string portAvant, portProxyAvant;
  PendantFiche([&](TFicheParametresInternet* f) {
    portAvant = f->EditPortSmtp->Text();
    portProxyAvant = f->EditPortProxy->Text();
    authentificationAvant = f->EditNomCompteSMTP->Enabled();
    f->EditName->SetText("Vie scolaire");
    f->EditEmail->SetText("vs@lycee.invalid");
    f->EditReplyTo->SetText("secretariat@lycee.invalid");
    f->EditSmtp->SetText("smtp.lycee.invalid");
    f->EditPortSmtp->SetText("");
    f->CBSecurite->SetItemIndex(int(TSecuriteSmtp::Tls));
    f->CheckBoxRelaisLocal->SetChecked(true);
    f->CheckBoxRequiertAuthentification->SetChecked(true);
    authentificationApres = f->EditNomCompteSMTP->Enabled() && f->EditMotDePasseSMTP->Enabled();
    f->EditNomCompteSMTP->SetText("vs");
    f->EditMotDePasseSMTP->SetText("un mot de passe");
    masque = f->EditMotDePasseSMTP->PasswordChar() == '*';
    if (const char* dossier = std::getenv("QUILLON_CAPTURES")) {
      auto* h = dynamic_cast<QtHandleBase*>(f->WSHandle());
      ASSERT_TRUE(h && h->Widget());
      EXPECT_TRUE(h->Widget()->grab().save(QString::fromStdString(std::string(dossier) + "/ParametresInternet.png")));
    }
    f->BtnValider->Cliquer();
  });
  TypeParametresInternet p;
  ObtenirParametresInternet(p);
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_EQ(portAvant, "25");
  EXPECT_EQ(portProxyAvant, "8080");
  EXPECT_FALSE(authentificationAvant);
  EXPECT_TRUE(authentificationApres);
  EXPECT_TRUE(masque);

  TypeParametresInternet lu;
  LireParametresInternet(lu);
  EXPECT_TRUE(lu.Confirmes);
  EXPECT_EQ(lu.NomExpediteur, "Vie scolaire");
  EXPECT_EQ(lu.AdresseExpediteur, "vs@lycee.invalid");
  EXPECT_EQ(lu.AdresseReponse, "secretariat@lycee.invalid");
  EXPECT_EQ(lu.Serveur, "smtp.lycee.invalid");
  EXPECT_EQ(lu.Port, 25);
  EXPECT_EQ(lu.Securite, TSecuriteSmtp::Tls);
  EXPECT_TRUE(lu.RelaisLocalNonChiffre);
  EXPECT_TRUE(lu.AvecAuthentification);
  EXPECT_EQ(lu.Identifiant, "vs");
  EXPECT_EQ(lu.MotDePasse, "un mot de passe");
  EXPECT_FALSE(lu.UtiliserProxy);
  EXPECT_FALSE(ParametresInternetIncomplets(lu));
  DesinstallerFicheParametresInternet();
  EXPECT_FALSE(bool(DemanderParametresInternetHook));
}

// Cancelled: false, the record untouched and nothing stored.
TEST_F(FicheParametresInternetTest, CancelledStoresNothing) {
  InstallerFicheParametresInternet();
  PendantFiche([](TFicheParametresInternet* f) {
    f->EditSmtp->SetText("autre.invalid");
    f->BtnAnnuler->Cliquer();
  });
  TypeParametresInternet p = ParametresValidesFiche();
  EXPECT_FALSE(DemanderParametresInternetHook(p));
  EXPECT_EQ(p.Serveur, "smtp.lycee.invalid");
  TypeParametresInternet lu;
  LireParametresInternet(lu);
  EXPECT_FALSE(lu.Confirmes);
}

// The form's check: required fields in their order, ports, and no line
// break in a name or an address (it would add SMTP commands or headers).
TEST_F(FicheParametresInternetTest, Checks) {
  struct Cas {
    const char* nom;
    std::function<void(TFicheParametresInternet*)> saisie;
    const char* cleMessage;  // nullptr: accepted
  };
  const std::vector<Cas> cas = {
      {"valid", [](auto*) {}, nullptr},
      {"server and name empty: the server first",
       [](auto* f) {
         f->EditSmtp->SetText("");
         f->EditName->SetText("");
       },
       "ParamInternetServeurManquant"},
      {"name empty", [](auto* f) { f->EditName->SetText(""); }, "ParamInternetNomManquant"},
      {"address empty", [](auto* f) { f->EditEmail->SetText(""); }, "ParamInternetAdresseManquante"},
      {"proxy without address", [](auto* f) { f->CBProxy->SetChecked(true); }, "ParamInternetProxyManquant"},
      {"proxy address empty but unused", [](auto* f) { f->EditAdresseProxy->SetText(""); }, nullptr},
      {"authentication without account", [](auto* f) { f->CheckBoxRequiertAuthentification->SetChecked(true); },
       "ParamInternetIdentifiantManquant"},
      {"authentication, empty password",
       [](auto* f) {
         f->CheckBoxRequiertAuthentification->SetChecked(true);
         f->EditNomCompteSMTP->SetText("vs");
       },
       nullptr},
      {"server with CR LF", [](auto* f) { f->EditSmtp->SetText("smtp.lycee.invalid\r\nRCPT TO:<x@y.invalid>"); },
       "ParamInternetFinDeLigneInterdite"},
      {"address with LF", [](auto* f) { f->EditEmail->SetText("vs@lycee.invalid\nBcc: x@y.invalid"); },
       "ParamInternetFinDeLigneInterdite"},
      {"name with CR", [](auto* f) { f->EditName->SetText("Vie\rscolaire"); }, "ParamInternetFinDeLigneInterdite"},
      {"port not a number", [](auto* f) { f->EditPortSmtp->SetText("25a"); }, "ParamInternetPortInvalide"},
      {"port too large", [](auto* f) { f->EditPortSmtp->SetText("65536"); }, "ParamInternetPortInvalide"},
      {"port 0", [](auto* f) { f->EditPortSmtp->SetText("0"); }, "ParamInternetPortInvalide"},
      {"proxy port not a number",
       [](auto* f) {
         f->CBProxy->SetChecked(true);
         f->EditAdresseProxy->SetText("cache");
         f->EditPortProxy->SetText("x");
       },
       "ParamInternetPortInvalide"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    messages.clear();
    auto* f = NewForm<TFicheParametresInternet>(Application);
    f->ChargerParametres(ParametresValidesFiche());
    c.saisie(f);
    EXPECT_EQ(f->Verifier(), c.cleMessage == nullptr);
    if (c.cleMessage) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0], TraduireCle(c.cleMessage));
      EXPECT_NE(messages[0], c.cleMessage);  // a French text
    } else {
      EXPECT_TRUE(messages.empty());
    }
    f->Free();
  }
}

// Empty ports take their defaults when checked, and the record read from
// the form holds them; Confirmes is kept from the record loaded.
TEST_F(FicheParametresInternetTest, EmptyPortsTakeTheirDefaults) {
  auto* f = NewForm<TFicheParametresInternet>(Application);
  TypeParametresInternet p = ParametresValidesFiche();
  p.Confirmes = true;
  f->ChargerParametres(p);
  f->EditPortSmtp->SetText("");
  f->EditPortProxy->SetText("");
  ASSERT_TRUE(f->Verifier());
  const TypeParametresInternet lu = f->LireParametres();
  EXPECT_EQ(lu.Port, 25);
  EXPECT_EQ(lu.PortProxy, 8080);
  EXPECT_TRUE(lu.Confirmes);
  f->Free();
}

// The test button on a server that refuses the connection: the failure
// in a message naming the server, Confirmes unchanged; a form that fails
// its check tests nothing.
TEST_F(FicheParametresInternetTest, TestButtonReportsTheFailure) {
  // A port of this machine that nobody listens on.
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(s, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t longueur = sizeof a;
  ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(getsockname(s, reinterpret_cast<sockaddr*>(&a), &longueur), 0);
  close(s);
  auto* f = NewForm<TFicheParametresInternet>(Application);
  TypeParametresInternet p = ParametresValidesFiche();
  p.Serveur = "127.0.0.1";
  p.Port = ntohs(a.sin_port);
  p.Securite = TSecuriteSmtp::Aucune;
  f->ChargerParametres(p);
  f->BtnTesterClick(f->BtnTester);
  ASSERT_EQ(messages.size(), 1u);
  const std::string debut = Format(TraduireCle("ParamInternetTestEchoue"), {std::string()}).substr(0, 20);
  EXPECT_EQ(messages[0].substr(0, debut.size()), debut);
  EXPECT_NE(messages[0].find("127.0.0.1"), std::string::npos) << messages[0];
  EXPECT_FALSE(f->LireParametres().Confirmes);
  messages.clear();
  f->EditSmtp->SetText("");
  f->BtnTesterClick(f->BtnTester);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], TraduireCle("ParamInternetServeurManquant"));
  f->Free();
}

// Its controls as built on the defaults, then once given a server and a
// sender.
TEST_F(FicheParametresInternetTest, ControlsPinned) {
  TFicheParametresInternet f(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_parametres_internet.txt", f,
                                  [&f] { f.ChargerParametres(ParametresValidesFiche()); });
}

}  // namespace
