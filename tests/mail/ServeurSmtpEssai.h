// A mail sink of Python's aiosmtpd started on 127.0.0.1 (a free port) by
// each test that asks for one, stopped at the end of the test, with a
// certificate authority made for the run by openssl and trusted through
// SSL_CERT_FILE. Tests skip when python3-aiosmtpd or openssl is missing.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "mail/ClientSmtp.h"
#include "platform/SysUtils.h"
#include "support/TestSupport.h"

namespace serveursmtp {

inline const char* const Utilisateur = "planning";
inline const char* const MotDePasse = "s3cret-Tournesol-42";

inline std::string SourceSmtp(const std::string& chemin) {
  const std::string f = __FILE__;
  return f.substr(0, f.rfind('/')) + "/" + chemin;
}

inline std::string LireFichier(const std::string& chemin) {
  const auto o = testsupport::ReadFileBytes(chemin);
  return std::string(o.begin(), o.end());
}

// The python that has aiosmtpd, or "".
inline std::string Python() {
  for (const char* p : {"python3", "/usr/bin/python3"})
    if (std::system((std::string(p) + " -c 'import aiosmtpd' > /dev/null 2>&1").c_str()) == 0) return p;
  return "";
}

class ServeurSmtpEssai : public ::testing::Test {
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

}  // namespace serveursmtp
