// One SMTP session: connect (STARTTLS or TLS, the server's certificate
// checked against the system's authorities, or those of SSL_CERT_FILE),
// authenticate, send messages already composed, quit.
//
//   TClientSmtp client;
//   client.DefinirParametres(parametres);
//   if (TErreur* e = client.Connecter()) ...          // the caller owns e
//   TEnvoiMime envoi;  courrier.EcrireEntetes(client.Expediteur(), client.RepondreA(), envoi);
//   TErreur* e = client.Envoyer(envoi);               // RSET first from the second message on
//   client.Deconnecter();
//
// Each request (connection, TLS handshake, a command and its whole reply)
// takes at most 15 s whatever the server sends, calling AttenteSmtpHook
// meanwhile; a request that runs out of time reports "426 Timeout". A reply
// line longer than 4,096 octets or a reply of more than 100 lines is
// refused. A request that gets no whole reply (time out, refused reply,
// lost connection) closes the connection: no later reply is ever read as
// the answer to another command; so does a server that closed the
// session, or spoke unasked, between two messages. The next message then
// opens one new session (once per client); past that, the messages left
// are reported unsent, never offered to the server. A message is never
// sent twice: one whose end went out and whose reply did not come in time,
// the connection still open, is reported as perhaps accepted, and the next
// one goes over the new session; one whose connection the server ended
// (closed or reset) before replying to its end is not delivered.
//
// Without STARTTLS nor authentication the client greets with HELO (TLS
// from the start or not); otherwise with EHLO, and with HELO after a
// refused EHLO as long as nothing needs the extensions (STARTTLS,
// authentication). The password is never sent in clear: PLAIN and LOGIN go
// only over TLS, unless the settings allow an unencrypted local relay.
// Errors name the server and end with the server's last reply, or say what
// the client concluded from a successful one (STARTTLS or authentication
// not offered); they never hold the password.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "framework/Erreur.h"
#include "mail/CourrierHtml.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// How the connection is protected.
enum class TSecuriteSmtp : Byte {
  Aucune = 0,    // plain text all along
  StartTls = 1,  // plain greeting, then STARTTLS before anything else
  Tls = 2,       // TLS from the start (port 465)
};

struct TypeParametresInternet {
  bool Confirmes = false;
  std::string Serveur;
  Word Port = 25;
  std::string NomExpediteur;
  std::string AdresseExpediteur;
  std::string AdresseReponse;
  bool AvecAuthentification = false;
  std::string Identifiant;
  std::string MotDePasse;
  bool UtiliserProxy = false;
  std::string NomProxy;
  Word PortProxy = 8080;
  TSecuriteSmtp Securite = TSecuriteSmtp::StartTls;
  // PLAIN and LOGIN allowed without TLS (a relay on this machine or its
  // private network).
  bool RelaisLocalNonChiffre = false;
};

extern const TypeParametresInternet ParametresInternetParDefaut;

// Called about every 100 ms while a request waits. Default: nothing.
extern THook<void()> AttenteSmtpHook;

// What became of the last message given to TClientSmtp::Envoyer.
enum class TIssueEnvoi : Byte {
  Envoye,       // the server accepted it
  NonDelivre,   // refused, or its connection ended before the reply to its end: not delivered
  SansReponse,  // sent whole, its reply not come in time over an open connection: perhaps accepted
  NonEnvoye,    // never offered to the server (no session, no recipient, a failed reset)
};

class TClientSmtp {
 public:
  TClientSmtp();
  ~TClientSmtp();
  TClientSmtp(const TClientSmtp&) = delete;
  TClientSmtp& operator=(const TClientSmtp&) = delete;

  void DefinirParametres(const TypeParametresInternet& parametres);
  // "\"<name>\" <address>" and the reply address, for the mail's headers.
  const std::string& Expediteur() const { return expediteur_; }
  const std::string& RepondreA() const { return parametres_.AdresseReponse; }
  // The EHLO name; default: this machine's name.
  void DefinirNomHote(const std::string& nom) { nomHote_ = nom; }
  // The time a request may take; default 15 s.
  void DefinirDelaiRequete(std::chrono::milliseconds delai) { delai_ = delai; }

  TErreur* Connecter();
  TErreur* VerifierExpediteur();
  TErreur* Envoyer(const TEnvoiMime& envoi);
  TIssueEnvoi Issue() const { return issue_; }
  TErreur* Reinitialiser();
  TErreur* Deconnecter();
  TErreur* Tester();
  // What the last session said both ways, one line each: "> " the client's
  // commands (an authentication's secrets replaced by a mention), "< " the
  // server's replies; the connection and TLS steps between parentheses.
  std::vector<std::string> Echanges() const;
  // The settings tried, in a sentence: server, port, security and
  // authentication.
  std::string DescriptionParametres() const;

  bool Connecte() const;
  bool Chiffre() const;
  bool ReinitialisationRequise = false;

  // The DATA lines of a message: lines above 998 characters cut, a leading
  // "." doubled, the final "." line; CR LF after each.
  static std::string CorpsData(const std::string& message);
  // The bare address of a recipient text ("\"Nom\" <a@b>" gives "a@b").
  static std::string AdresseNue(const std::string& destinataire);
  // The CRAM answer (before base64): user, blank, the keyed digest in hex.
  static std::string ReponseCram(const std::string& mecanisme, const std::string& identifiant,
                                 const std::string& motDePasse, const std::string& defi);

 private:
  struct Session;
  bool Ouvrir();
  bool Authentifier(const std::vector<std::string>& extensions);
  std::string MessageServeur() const;
  // Connected, or connected again when the session broke and no new one
  // was tried yet (`tentee` then true).
  bool Reconnecter(bool& tentee);

  TypeParametresInternet parametres_;
  std::string expediteur_;
  std::string nomHote_;
  std::chrono::milliseconds delai_{15000};
  bool reconnecte_ = false;
  TIssueEnvoi issue_ = TIssueEnvoi::NonEnvoye;
  std::unique_ptr<Session> session_;
};
