#include "mail/ClientSmtp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "framework/OutilsMime.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"

const TypeParametresInternet ParametresInternetParDefaut{};

THook<void()> AttenteSmtpHook{[] {}};

namespace {

constexpr const char* CRLF = "\r\n";
constexpr int TrancheAttenteMs = 100;
constexpr std::size_t LongueurLigneMax = 998;
// A reply line is at most 512 octets by RFC 5321; some servers say more.
constexpr std::size_t LongueurLigneReponseMax = 4096;
constexpr std::size_t LignesReponseMax = 100;
// The exchanges kept for the user: at most this many lines.
constexpr std::size_t LignesEchangesMax = 60;

using Horloge = std::chrono::steady_clock;

std::string Format1(const char* modele, const std::string& valeur) {
  std::string texte = modele;
  const std::size_t p = texte.find("%s");
  return p == std::string::npos ? texte : texte.replace(p, 2, valeur);
}

std::string Base64Simple(const std::string& octets) {
  return StringReplace(EncoderBase64Mime(octets, 1u << 30), CRLF, "", TReplaceFlags{rfReplaceAll});
}

std::string DecoderBase64(const std::string& texte) {
  std::string sortie;
  Cardinal accu = 0;
  int bits = 0;
  for (char c : texte) {
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const char* p = c ? std::strchr(alphabet, c) : nullptr;
    if (!p) continue;
    accu = (accu << 6) | Cardinal(p - alphabet);
    if ((bits += 6) >= 8) {
      bits -= 8;
      sortie += char((accu >> bits) & 0xFF);
    }
  }
  return sortie;
}

// Stands for an authentication's secret in the exchanges shown.
std::string MentionSecret() {
  const std::string mention = TraduireCle("SmtpEchangeSecret");
  return mention.empty() ? std::string("****") : mention;
}

}  // namespace

// --- the connection -----------------------------------------------------------------------

struct TClientSmtp::Session {
  explicit Session(std::chrono::milliseconds d) : delai(d) {}

  std::chrono::milliseconds delai;
  int fd = -1;
  SSL_CTX* contexte = nullptr;
  SSL* ssl = nullptr;
  std::string recu;
  std::string derniereReponse;  // the server's last reply, or what went wrong
  // What the client concluded from the server's replies, said before them;
  // with `conclusion` the server's last reply was a success, and the
  // conclusion alone is the message.
  std::string raison;
  bool conclusion = false;
  // What was said both ways ("> " the client, "< " the server), secrets hidden.
  std::vector<std::string> echanges;
  // The connection was closed because a request got no whole reply.
  bool rompue = false;
  // The last command: written whole (the server may have acted on it), and
  // the code of its whole reply (0 when none came).
  bool ecrite = false;
  int code = 0;
  // The last request ran out of time, the connection still open (not
  // closed nor reset by the server).
  bool expiree = false;

  ~Session() { Fermer(); }
  void Noter(const std::string& ligne) {
    if (echanges.size() < LignesEchangesMax) echanges.push_back(ligne);
  }
  void Fermer() {
    if (ssl) SSL_free(ssl);
    if (contexte) SSL_CTX_free(contexte);
    if (fd >= 0) ::close(fd);
    ssl = nullptr;
    contexte = nullptr;
    fd = -1;
  }

  // Waits until the socket is ready for `evenements` or the deadline.
  bool Attendre(short evenements, Horloge::time_point limite) {
    for (;;) {
      if (Horloge::now() >= limite) return Expirer();
      pollfd p{fd, evenements, 0};
      const int n = ::poll(&p, 1, TrancheAttenteMs);
      if (n > 0) return true;
      if (n < 0 && errno != EINTR) {
        derniereReponse = std::strerror(errno);
        return false;
      }
      AttenteSmtpHook();
    }
  }

  bool Connecter(const std::string& hote, Word port, Horloge::time_point limite) {
    addrinfo indications{};
    indications.ai_socktype = SOCK_STREAM;
    addrinfo* adresses = nullptr;
    const int r = ::getaddrinfo(hote.c_str(), std::to_string(port).c_str(), &indications, &adresses);
    if (r != 0) {
      derniereReponse = ::gai_strerror(r);
      return false;
    }
    bool ok = false;
    for (addrinfo* a = adresses; a && !ok; a = a->ai_next) {
      fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
      if (fd < 0) continue;
      if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
        ok = true;
      } else if (errno == EINPROGRESS && Attendre(POLLOUT, limite)) {
        int erreur = 0;
        socklen_t longueur = sizeof erreur;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &erreur, &longueur);
        ok = erreur == 0;
        if (!ok) derniereReponse = std::strerror(erreur);
      } else if (errno != EINPROGRESS) {
        derniereReponse = std::strerror(errno);
      }
      if (!ok) {
        ::close(fd);
        fd = -1;
      }
    }
    ::freeaddrinfo(adresses);
    return ok;
  }

  // The TLS handshake over the open socket, the certificate checked for
  // `hote` against the default authorities.
  bool DemarrerTls(const std::string& hote, Horloge::time_point limite) {
    contexte = SSL_CTX_new(TLS_client_method());
    if (!contexte) return false;
    SSL_CTX_set_min_proto_version(contexte, TLS1_2_VERSION);
    SSL_CTX_set_default_verify_paths(contexte);
    SSL_CTX_set_verify(contexte, SSL_VERIFY_PEER, nullptr);
    ssl = SSL_new(contexte);
    SSL_set_fd(ssl, fd);
    // A name is checked against the certificate's names (and given to the
    // server), an address against its addresses.
    unsigned char ip[sizeof(in6_addr)];
    if (::inet_pton(AF_INET, hote.c_str(), ip) == 1 || ::inet_pton(AF_INET6, hote.c_str(), ip) == 1) {
      X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), hote.c_str());
    } else {
      SSL_set_tlsext_host_name(ssl, hote.c_str());
      SSL_set1_host(ssl, hote.c_str());
    }
    for (;;) {
      const int r = SSL_connect(ssl);
      if (r == 1) return true;
      const int e = SSL_get_error(ssl, r);
      if (e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE) {
        if (!Attendre(e == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, limite)) return false;
        continue;
      }
      const long verification = SSL_get_verify_result(ssl);
      derniereReponse = verification != X509_V_OK ? X509_verify_cert_error_string(verification) : "TLS";
      ERR_clear_error();
      SSL_free(ssl);
      ssl = nullptr;
      return false;
    }
  }

  // After a TLS read or write that moved nothing: waits for what TLS asks
  // for; false when the connection failed or the time ran out.
  bool ReprendreTls(int r, Horloge::time_point limite) {
    const int e = SSL_get_error(ssl, r);
    if ((e != SSL_ERROR_WANT_READ && e != SSL_ERROR_WANT_WRITE) ||
        !Attendre(e == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, limite)) {
      if (derniereReponse.empty()) derniereReponse = "TLS";
      return false;
    }
    return true;
  }

  bool Ecrire(const std::string& texte, Horloge::time_point limite) {
    for (std::size_t fait = 0; fait < texte.size();) {
      if (Horloge::now() >= limite) return Expirer();
      if (ssl) {
        const int r = SSL_write(ssl, texte.data() + fait, int(std::min<std::size_t>(texte.size() - fait, 1 << 20)));
        if (r > 0) {
          fait += std::size_t(r);
          continue;
        }
        if (!ReprendreTls(r, limite)) return false;
      } else {
        const ssize_t r = ::send(fd, texte.data() + fait, texte.size() - fait, MSG_NOSIGNAL);
        if (r > 0) {
          fait += std::size_t(r);
        } else if (r < 0 && errno != EAGAIN && errno != EINTR) {
          derniereReponse = std::strerror(errno);
          return false;
        } else if (!Attendre(POLLOUT, limite)) {
          return false;
        }
      }
    }
    return true;
  }

  // Reads what the connection holds into `recu`: 1 when something came,
  // 0 when nothing is there yet (`attente` then tells what to wait for),
  // -1 when the connection failed (`derniereReponse` says why).
  int Recevoir(short& attente) {
    char tampon[4096];
    if (ssl) {
      const int r = SSL_read(ssl, tampon, sizeof tampon);
      if (r > 0) {
        recu.append(tampon, std::size_t(r));
        return 1;
      }
      const int e = SSL_get_error(ssl, r);
      if (e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE) {
        attente = e == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT;
        return 0;
      }
      ERR_clear_error();
      derniereReponse = e == SSL_ERROR_ZERO_RETURN ? "421 Connection closed" : "TLS";
      return -1;
    }
    const ssize_t r = ::recv(fd, tampon, sizeof tampon, 0);
    if (r > 0) {
      recu.append(tampon, std::size_t(r));
      return 1;
    }
    if (r == 0) {
      derniereReponse = "421 Connection closed";
      return -1;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
      attente = POLLIN;
      return 0;
    }
    derniereReponse = std::strerror(errno);
    return -1;
  }

  // One line of the reply (without its CR LF), within the deadline
  // whatever arrives: a line longer than the cap is refused, a line that
  // drips in runs out of time.
  bool LireLigne(std::string& ligne, Horloge::time_point limite) {
    for (;;) {
      const std::size_t fin = recu.find('\n');
      if ((fin == std::string::npos ? recu.size() : fin) > LongueurLigneReponseMax) {
        derniereReponse = "500 Reply line too long";
        return false;
      }
      if (fin != std::string::npos) {
        ligne = recu.substr(0, fin);
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        recu.erase(0, fin + 1);
        return true;
      }
      if (Horloge::now() >= limite) return Expirer();
      short attente = POLLIN;
      const int r = Recevoir(attente);
      if (r < 0 || (r == 0 && !Attendre(attente, limite))) return false;
    }
  }

  // A whole reply: its code (0 when no whole reply with a code came) and
  // its lines.
  int LireReponse(std::vector<std::string>& lignes, Horloge::time_point limite) {
    lignes.clear();
    std::string ligne;
    for (;;) {
      if (!LireLigne(ligne, limite)) return 0;
      if (lignes.size() == LignesReponseMax) {
        derniereReponse = "500 Reply too long";
        return 0;
      }
      lignes.push_back(ligne);
      Noter("< " + ligne);
      if (ligne.size() < 4 || ligne[3] != '-') break;
    }
    derniereReponse = lignes.back();
    const bool code = ligne.size() >= 3 && std::all_of(ligne.begin(), ligne.begin() + 3, [](char c) {
      return c >= '0' && c <= '9';
    });
    return code ? std::atoi(ligne.substr(0, 3).c_str()) : 0;
  }

  // A request out of time; false.
  bool Expirer() {
    derniereReponse = "426 Timeout";
    expiree = true;
    return false;
  }

  // Closes the connection of a request that got no whole reply; false.
  bool Rompre() {
    Fermer();
    rompue = true;
    return false;
  }

  // Whether the server said something nobody asked for (a reply come too
  // late, a reply of more lines than it announced): the session is then out
  // of step.
  bool HorsDeRang() {
    short attente = POLLIN;
    if (recu.empty() && Recevoir(attente) == 0) return false;
    if (!recu.empty()) derniereReponse = recu.substr(0, std::min(recu.find_first_of("\r\n"), std::size_t(512)));
    return true;
  }

  Horloge::time_point Limite() const { return Horloge::now() + delai; }

  // Sends a command and reads its reply; true when its code is the one
  // expected (its first digit, given as 2 or 3). A command that gets no
  // whole reply closes the connection.
  // A command that holds a secret is noted in the exchanges as `montre`
  // (the secret's mention when `montre` is empty).
  bool Commande(const std::string& commande, int attendu, std::vector<std::string>* lignes = nullptr,
                bool secret = false, const std::string& montre = "") {
    const auto limite = Limite();
    derniereReponse.clear();
    ecrite = false;
    expiree = false;
    code = 0;
    Noter("> " + (!secret ? commande : montre.empty() ? MentionSecret() : montre));
    if (HorsDeRang() || !Ecrire(commande + CRLF, limite)) return Rompre();
    ecrite = true;
    std::vector<std::string> l;
    code = LireReponse(l, limite);
    if (lignes) *lignes = l;
    if (code == 0) return Rompre();
    return code / 100 == attendu;
  }
};

// --- the client ---------------------------------------------------------------------------

TClientSmtp::TClientSmtp() {
  char nom[256] = {};
  nomHote_ = ::gethostname(nom, sizeof nom - 1) == 0 && nom[0] ? nom : "localhost";
}

TClientSmtp::~TClientSmtp() = default;

void TClientSmtp::DefinirParametres(const TypeParametresInternet& parametres) {
  parametres_ = parametres;
  expediteur_ = "\"" + parametres.NomExpediteur + "\" <" + parametres.AdresseExpediteur + ">";
}

bool TClientSmtp::Connecte() const { return session_ && session_->fd >= 0; }
bool TClientSmtp::Chiffre() const { return session_ && session_->ssl; }

std::string TClientSmtp::MessageServeur() const {
  const std::string raison = session_ && !session_->raison.empty() ? " " + session_->raison : std::string();
  if (session_ && session_->conclusion) return raison;
  return raison + "\n" + "Message du serveur :" + "\n" + (session_ ? session_->derniereReponse : std::string());
}

std::vector<std::string> TClientSmtp::Echanges() const {
  return session_ ? session_->echanges : std::vector<std::string>();
}

std::string TClientSmtp::DescriptionParametres() const {
  const char* securite = parametres_.Securite == TSecuriteSmtp::Aucune     ? "SmtpSecuriteAucune"
                         : parametres_.Securite == TSecuriteSmtp::StartTls ? "SmtpSecuriteStartTls"
                                                                           : "SmtpSecuriteTls";
  return Format(TraduireCle("SmtpParametresEssayes"),
                {parametres_.Serveur, Integer(parametres_.Port), TraduireCle(securite),
                 TraduireCle(parametres_.AvecAuthentification ? "SmtpAvecAuthentification" : "SmtpSansAuthentification")});
}

bool TClientSmtp::Ouvrir() {
  Session& s = *session_;
  const auto limite = s.Limite();
  s.Noter(Format(TraduireCle("SmtpEchangeConnexion"), {parametres_.Serveur, Integer(parametres_.Port)}));
  if (!s.Connecter(parametres_.Serveur, parametres_.Port, limite)) return false;
  if (parametres_.Securite == TSecuriteSmtp::Tls) {
    s.Noter(TraduireCle("SmtpEchangeTls"));
    if (!s.DemarrerTls(parametres_.Serveur, s.Limite())) return false;
  }
  std::vector<std::string> lignes;
  if (s.LireReponse(lignes, s.Limite()) / 100 != 2) return false;
  // Nothing that needs the extensions (STARTTLS, authentication): the plain
  // greeting, TLS from the start or not.
  if (parametres_.Securite != TSecuriteSmtp::StartTls && !parametres_.AvecAuthentification)
    return s.Commande("HELO " + nomHote_, 2);
  if (!s.Commande("EHLO " + nomHote_, 2, &lignes)) {
    // An old server: HELO, as long as nothing needs the extensions and the
    // session is still in step.
    if (s.fd < 0 || parametres_.Securite == TSecuriteSmtp::StartTls || parametres_.AvecAuthentification)
      return false;
    return s.Commande("HELO " + nomHote_, 2);
  }
  if (parametres_.Securite == TSecuriteSmtp::StartTls) {
    bool offert = false;
    for (const std::string& l : lignes) offert = offert || UpperCase(l.substr(std::min<std::size_t>(4, l.size()))) == "STARTTLS";
    if (!offert) {
      // The answer to EHLO was a success: what it lacked is the message.
      s.raison = TraduireCle("SmtpStartTlsAbsent");
      s.conclusion = true;
      return false;
    }
    if (!s.Commande("STARTTLS", 2)) return false;
    s.recu.clear();  // nothing said before the handshake is kept
    s.Noter(TraduireCle("SmtpEchangeTls"));
    if (!s.DemarrerTls(parametres_.Serveur, s.Limite())) return false;
    if (!s.Commande("EHLO " + nomHote_, 2, &lignes)) return false;
  }
  return !parametres_.AvecAuthentification || Authentifier(lignes);
}

bool TClientSmtp::Authentifier(const std::vector<std::string>& extensions) {
  Session& s = *session_;
  std::vector<std::string> offerts;
  for (const std::string& l : extensions) {
    const std::string u = UpperCase(l.size() > 4 ? l.substr(4) : "");
    if (u.rfind("AUTH", 0) != 0 || (u.size() > 4 && u[4] != ' ' && u[4] != '=')) continue;
    for (std::size_t i = 5; i < u.size();) {
      const std::size_t j = std::min(u.find(' ', i), u.size());
      offerts.push_back(u.substr(i, j - i));
      i = j + 1;
    }
  }
  auto offert = [&](const char* m) { return std::find(offerts.begin(), offerts.end(), m) != offerts.end(); };
  const std::string& id = parametres_.Identifiant;
  const std::string& mdp = parametres_.MotDePasse;
  for (const char* cram : {"CRAM-SHA1", "CRAM-MD5"}) {
    if (!offert(cram)) continue;
    std::vector<std::string> lignes;
    if (!s.Commande(std::string("AUTH ") + cram, 3, &lignes)) return false;
    const std::string defi = DecoderBase64(lignes.back().substr(std::min<std::size_t>(4, lignes.back().size())));
    return s.Commande(Base64Simple(ReponseCram(cram, id, mdp, defi)), 2, nullptr, true);
  }
  const bool enClairPermis = s.ssl || parametres_.RelaisLocalNonChiffre;
  if ((offert("LOGIN") || offert("PLAIN")) && !enClairPermis) {
    s.derniereReponse = "Le mot de passe ne peut pas être envoyé sur une connexion non chiffrée.";
    return false;
  }
  if (offert("LOGIN"))
    return s.Commande("AUTH LOGIN", 3) && s.Commande(Base64Simple(id), 3, nullptr, true) &&
           s.Commande(Base64Simple(mdp), 2, nullptr, true);
  if (offert("PLAIN"))
    return s.Commande("AUTH PLAIN " + Base64Simple(std::string(1, '\0') + id + '\0' + mdp), 2, nullptr, true,
                      "AUTH PLAIN " + MentionSecret());
  // The answer to EHLO was a success: what it lacked is the message.
  s.raison = TraduireCle("SmtpAuthAbsente");
  s.conclusion = true;
  return false;
}

std::string TClientSmtp::ReponseCram(const std::string& mecanisme, const std::string& identifiant,
                                     const std::string& motDePasse, const std::string& defi) {
  unsigned char condense[EVP_MAX_MD_SIZE];
  unsigned int longueur = 0;
  HMAC(mecanisme == "CRAM-SHA1" ? EVP_sha1() : EVP_md5(), motDePasse.data(), int(motDePasse.size()),
       reinterpret_cast<const unsigned char*>(defi.data()), defi.size(), condense, &longueur);
  std::string hexa;
  char deux[3];
  for (unsigned int i = 0; i < longueur; ++i) {
    std::snprintf(deux, sizeof deux, "%02x", condense[i]);
    hexa += deux;
  }
  return identifiant + " " + hexa;
}

TErreur* TClientSmtp::Connecter() {
  if (Connecte()) return nullptr;
  ReinitialisationRequise = false;
  session_ = std::make_unique<Session>(delai_);
  if (Ouvrir()) return nullptr;
  TErreur* e = new TErreur(Format1("Connexion au serveur \"%s\" impossible.", parametres_.Serveur) + MessageServeur());
  session_->Fermer();
  return e;
}

TErreur* TClientSmtp::VerifierExpediteur() {
  if (Connecte() && session_->Commande("MAIL FROM:<" + parametres_.AdresseExpediteur + ">", 2)) return nullptr;
  return new TErreur(Format1("Le serveur a rejeté le nom d'utilisateur \"%s\".", expediteur_) + MessageServeur());
}

std::string TClientSmtp::AdresseNue(const std::string& destinataire) {
  const std::size_t ouvre = destinataire.rfind('<');
  const std::size_t ferme = destinataire.rfind('>');
  if (ouvre != std::string::npos && ferme != std::string::npos && ferme > ouvre)
    return destinataire.substr(ouvre + 1, ferme - ouvre - 1);
  return Trim(destinataire);
}

std::string TClientSmtp::CorpsData(const std::string& message) {
  std::string corps;
  for (std::size_t debut = 0; debut < message.size();) {
    std::size_t fin = message.find(CRLF, debut);
    if (fin == std::string::npos) fin = message.size();
    const std::size_t longueur = std::min(fin - debut, LongueurLigneMax);
    if (message[debut] == '.' && longueur > 0) corps += '.';
    corps += message.substr(debut, longueur) + CRLF;
    debut += longueur;
    if (debut == fin) debut += 2;
  }
  return corps + "." + CRLF;
}

bool TClientSmtp::Reconnecter(bool& tentee) {
  tentee = false;
  if (Connecte()) return true;
  if (!session_ || !session_->rompue || reconnecte_) return false;
  // The earlier session broke off: one new session for the messages left.
  reconnecte_ = tentee = true;
  std::unique_ptr<TErreur> e(Connecter());
  if (!e) return true;
  session_->rompue = true;
  return false;
}

namespace {

// `un` with the recipient in its %s for one recipient, else `plusieurs`
// followed by the recipients, each on a line of its own after a tab.
std::string TexteDestinataires(const std::vector<std::string>& destinataires, const std::string& un,
                               const std::string& plusieurs) {
  if (destinataires.size() == 1) return Format1(un.c_str(), destinataires.front());
  std::string texte = plusieurs;
  for (const std::string& d : destinataires) texte += "\n\t" + d;
  return texte;
}

}  // namespace

TErreur* TClientSmtp::Envoyer(const TEnvoiMime& envoi) {
  issue_ = TIssueEnvoi::NonEnvoye;
  if (envoi.Destinataires.empty())
    return new TErreur("Impossible d'envoyer un courrier électronique sans destinataire.");
  // A session the server closed, or spoke in unasked, since the last
  // message is broken: nothing of this one has gone over it.
  if (Connecte() && session_->HorsDeRang()) session_->Rompre();
  bool reconnexion = false;
  bool pret = Reconnecter(reconnexion);
  if (pret && ReinitialisationRequise) {
    std::unique_ptr<TErreur> e(Reinitialiser());
    // A reset the server refused is this message's failure; a reset that
    // met a broken session (no whole reply) leaves it to the next session.
    if (e && session_->code != 0) return e.release();
    if (e) pret = Reconnecter(reconnexion);
  }
  if (!pret) {
    // Never offered to the server: said so, with what the new connection
    // met when one was tried, never with a reply to this message.
    std::string texte = TexteDestinataires(envoi.Destinataires, TraduireCle("SmtpCourrierNonEnvoye"),
                                           TraduireCle("SmtpCourrierNonEnvoyePlusieurs"));
    if (reconnexion)
      texte += " " + TraduireCle("SmtpSessionNonRetablie") + MessageServeur();
    else if (session_ && session_->rompue)
      texte += " " + TraduireCle("SmtpSessionDejaInterrompue");
    return new TErreur(texte);
  }
  Session& s = *session_;
  bool ok = s.Commande("MAIL FROM:<" + parametres_.AdresseExpediteur + ">", 2);
  for (std::size_t i = 0; ok && i < envoi.Destinataires.size(); ++i)
    ok = s.Commande("RCPT TO:<" + AdresseNue(envoi.Destinataires[i]) + ">", 2);
  ok = ok && s.Commande("DATA", 3);
  bool sansReponse = false;
  if (ok) {
    const std::string corps = CorpsData(envoi.Message);
    if (!s.Ecrire(corps.substr(0, corps.size() - 3), s.Limite())) {
      ok = s.Rompre();
    } else {
      ok = s.Commande(".", 2);
      // The whole message and its end went out, and no reply came in time
      // over a connection still open: the server may have taken it. A
      // connection the server ended before its reply (closed, reset) is a
      // failure: the message was not delivered.
      sansReponse = !ok && s.ecrite && s.code == 0 && s.expiree;
    }
  }
  ReinitialisationRequise = true;
  if (ok) {
    issue_ = TIssueEnvoi::Envoye;
    return nullptr;
  }
  if (sansReponse) {
    issue_ = TIssueEnvoi::SansReponse;
    return new TErreur(TexteDestinataires(envoi.Destinataires, TraduireCle("SmtpCourrierSansReponse"),
                                          TraduireCle("SmtpCourrierSansReponsePlusieurs")));
  }
  issue_ = TIssueEnvoi::NonDelivre;
  return new TErreur(TexteDestinataires(envoi.Destinataires, "Le courrier électronique n'a pas pu être délivré à %s.",
                                        "Le courrier électronique n'a pas pu être délivré à :") +
                     MessageServeur());
}

TErreur* TClientSmtp::Reinitialiser() {
  const bool ok = Connecte() && session_->Commande("RSET", 2);
  ReinitialisationRequise = !ok;
  if (ok) return nullptr;
  return new TErreur(Format1("Le serveur %s a rejeté la demande de réinitialisation.", parametres_.Serveur) +
                     MessageServeur());
}

TErreur* TClientSmtp::Deconnecter() {
  if (!Connecte()) return nullptr;
  const bool ok = session_->Commande("QUIT", 2);
  TErreur* e = ok ? nullptr
                  : new TErreur(Format1("La déconnexion du serveur \"%s\" ne s'est pas passée correctement.",
                                        parametres_.Serveur) +
                                MessageServeur());
  if (session_->ssl) SSL_shutdown(session_->ssl);
  session_->Fermer();
  return e;
}

TErreur* TClientSmtp::Tester() {
  if (TErreur* e = Connecter()) return e;
  TErreur* verification = VerifierExpediteur();
  TErreur* deconnexion = Deconnecter();
  if (verification) {
    delete deconnexion;
    return verification;
  }
  return deconnexion;
}
