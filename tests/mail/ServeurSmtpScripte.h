// A scripted SMTP server on 127.0.0.1 (a free port), run in a thread of the
// test: each connection the client opens goes to the test's script with its
// number (1, 2, ...), which answers as a well-behaved server does
// (`Repondre`) or as a hostile one: a flood, a drip, an endless reply, an
// answer given too late. Every line a script reads is logged with its
// connection's number; each connection runs in a thread of its own. Given
// a certificate and its key, the server speaks TLS from the first byte (a
// server on port 465). The server stops, and every wait of a script ends,
// when the object is destroyed.
#pragma once

#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Types.h"

namespace serveurscripte {

using namespace std::chrono_literals;
using Horloge = std::chrono::steady_clock;

class TConnexion {
 public:
  TConnexion(int fd, int numero, const std::atomic<bool>& arret, std::mutex& verrou, std::vector<std::string>& journal,
             SSL* ssl = nullptr)
      : fd_(fd), numero_(numero), arret_(arret), verrou_(verrou), journal_(journal), ssl_(ssl) {}

  int Numero() const { return numero_; }

  // The TLS handshake of a TLS connection (the socket waits 20 ms at most
  // per read); false when it failed or the server stops.
  bool Negocier() {
    for (;;) {
      if (arret_) return false;
      const int r = SSL_accept(ssl_);
      if (r == 1) return true;
      const int e = SSL_get_error(ssl_, r);
      if (e != SSL_ERROR_WANT_READ && e != SSL_ERROR_WANT_WRITE) {
        ERR_clear_error();
        return false;
      }
    }
  }

  // The next line (without CR LF), logged; nothing when the client closed,
  // the server stops or `attente` ran out.
  std::optional<std::string> Lire(std::chrono::milliseconds attente = 5s) {
    const auto limite = Horloge::now() + attente;
    for (;;) {
      const std::size_t fin = recu_.find('\n');
      if (fin != std::string::npos) {
        std::string ligne = recu_.substr(0, fin);
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        recu_.erase(0, fin + 1);
        std::lock_guard<std::mutex> l(verrou_);
        journal_.push_back(std::to_string(numero_) + " " + ligne);
        return ligne;
      }
      if (ferme_ || arret_ || Horloge::now() >= limite) return std::nullopt;
      char tampon[4096];
      if (ssl_) {
        const int n = SSL_read(ssl_, tampon, sizeof tampon);
        if (n > 0) {
          recu_.append(tampon, std::size_t(n));
        } else if (const int e = SSL_get_error(ssl_, n); e != SSL_ERROR_WANT_READ && e != SSL_ERROR_WANT_WRITE) {
          ERR_clear_error();
          ferme_ = true;
        }
        continue;
      }
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const ssize_t n = ::recv(fd_, tampon, sizeof tampon, MSG_DONTWAIT);
      if (n > 0) {
        recu_.append(tampon, std::size_t(n));
      } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
        ferme_ = true;
      }
    }
  }

  // Sends the text whole; false when the client closed or the server stops.
  bool Envoyer(const std::string& texte) {
    if (ssl_) return texte.empty() || SSL_write(ssl_, texte.data(), int(texte.size())) > 0;
    for (std::size_t fait = 0; fait < texte.size();) {
      if (arret_) return false;
      pollfd p{fd_, POLLOUT, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const ssize_t n = ::send(fd_, texte.data() + fait, texte.size() - fait, MSG_DONTWAIT | MSG_NOSIGNAL);
      if (n > 0) {
        fait += std::size_t(n);
      } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
        return false;
      }
    }
    return true;
  }

  // Waits without reading; false when the server stops.
  bool Pause(std::chrono::milliseconds duree) {
    const auto limite = Horloge::now() + duree;
    while (Horloge::now() < limite) {
      if (arret_) return false;
      std::this_thread::sleep_for(5ms);
    }
    return true;
  }

 private:
  int fd_;
  int numero_;
  const std::atomic<bool>& arret_;
  std::mutex& verrou_;
  std::vector<std::string>& journal_;
  SSL* ssl_;
  std::string recu_;
  bool ferme_ = false;
};

using TScript = std::function<void(TConnexion&)>;

// A well-behaved server's answers on one connection, the greeting first:
// `particulier` sees each command first and answers true when it answered
// it itself. Ends at QUIT or when the client closes.
inline void Repondre(TConnexion& c, const std::function<bool(const std::string&)>& particulier = {}) {
  if (!c.Envoyer("220 essai ESMTP\r\n")) return;
  while (auto l = c.Lire()) {
    const std::string commande = *l;
    if (particulier && particulier(commande)) continue;
    const std::string verbe = commande.substr(0, 4);
    if (verbe == "EHLO") {
      c.Envoyer("250-essai\r\n250-SIZE 1000000\r\n250 AUTH PLAIN\r\n");
    } else if (verbe == "DATA") {
      c.Envoyer("354 Go ahead\r\n");
      while (auto corps = c.Lire())
        if (*corps == ".") break;
      c.Envoyer("250 Message accepted\r\n");
    } else if (verbe == "AUTH") {
      c.Envoyer("235 Authentication successful\r\n");
    } else if (verbe == "QUIT") {
      c.Envoyer("221 Bye\r\n");
      return;
    } else {
      c.Envoyer("250 OK\r\n");
    }
  }
}

// A server that greets with `accueil`, answers "250 OK" to every command
// until DATA, "354 Go ahead" to it, then leaves the connection to `suite`
// (which reads what it likes of the message); the connection ends when
// `suite` returns, or when the client closes first.
inline void JusquAuMessage(TConnexion& c, const std::string& accueil, const std::function<void()>& suite) {
  c.Envoyer(accueil);
  while (auto commande = c.Lire()) {
    if (*commande != "DATA") {
      c.Envoyer("250 OK\r\n");
      continue;
    }
    c.Envoyer("354 Go ahead\r\n");
    suite();
    return;
  }
}

class TServeurScripte {
 public:
  // Plain text, or TLS from the first byte with the certificate and key
  // (PEM files) given.
  explicit TServeurScripte(TScript script, const std::string& certificat = "", const std::string& cle = "")
      : script_(std::move(script)) {
    if (!certificat.empty()) {
      contexte_ = SSL_CTX_new(TLS_server_method());
      if (!contexte_ || SSL_CTX_use_certificate_chain_file(contexte_, certificat.c_str()) != 1 ||
          SSL_CTX_use_PrivateKey_file(contexte_, cle.c_str(), SSL_FILETYPE_PEM) != 1)
        return;
    }
    ecoute_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t longueur = sizeof a;
    if (ecoute_ < 0 || ::bind(ecoute_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(ecoute_, 4) != 0 ||
        ::getsockname(ecoute_, reinterpret_cast<sockaddr*>(&a), &longueur) != 0)
      return;
    port_ = Word(ntohs(a.sin_port));
    fil_ = std::thread([this] { Servir(); });
  }
  ~TServeurScripte() {
    arret_ = true;
    if (fil_.joinable()) fil_.join();
    if (ecoute_ >= 0) ::close(ecoute_);
    if (contexte_) SSL_CTX_free(contexte_);
  }
  TServeurScripte(const TServeurScripte&) = delete;
  TServeurScripte& operator=(const TServeurScripte&) = delete;

  // 0 when the server could not listen.
  Word Port() const { return port_; }
  // "n COMMAND" for each line read, n the connection's number.
  std::vector<std::string> Journal() {
    std::lock_guard<std::mutex> l(verrou_);
    return journal_;
  }
  int Connexions() const { return connexions_; }
  // Waits until the script of every connection opened so far has ended;
  // false when `attente` ran out first.
  bool AttendreScripts(std::chrono::milliseconds attente = 10s) {
    const auto limite = Horloge::now() + attente;
    while (terminees_ < connexions_)
      if (Horloge::now() >= limite) return false;
      else std::this_thread::sleep_for(5ms);
    return true;
  }

 private:
  void Servir() {
    while (!arret_) {
      pollfd p{ecoute_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const int fd = ::accept4(ecoute_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      // Each connection in a thread of its own: a script that waits does
      // not hold the next connection back.
      const int numero = ++connexions_;
      scripts_.emplace_back([this, fd, numero] {
        SSL* ssl = nullptr;
        if (contexte_) {
          // Reads that wait 20 ms at most, so that the script sees the
          // server stop.
          const timeval attente{0, 20000};
          ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &attente, sizeof attente);
          ssl = SSL_new(contexte_);
          SSL_set_fd(ssl, fd);
        }
        TConnexion c(fd, numero, arret_, verrou_, journal_, ssl);
        if (!ssl || c.Negocier()) script_(c);
        if (ssl) SSL_free(ssl);
        ::close(fd);
        ++terminees_;
      });
    }
    for (std::thread& t : scripts_) t.join();
  }

  TScript script_;
  SSL_CTX* contexte_ = nullptr;
  int ecoute_ = -1;
  Word port_ = 0;
  std::atomic<bool> arret_{false};
  std::atomic<int> connexions_{0};
  std::atomic<int> terminees_{0};
  std::mutex verrou_;
  std::vector<std::string> journal_;
  std::vector<std::thread> scripts_;
  std::thread fil_;
};

}  // namespace serveurscripte
