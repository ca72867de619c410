// A scripted SMTP server on 127.0.0.1 (a free port), run in a thread of the
// test: each connection the client opens goes to the test's script with its
// number (1, 2, ...), which answers as a well-behaved server does
// (`Repondre`) or as a hostile one: a flood, a drip, an endless reply, an
// answer given too late. Every line a script reads is logged with its
// connection's number; each connection runs in a thread of its own. The
// server stops, and every wait of a script ends, when the object is
// destroyed.
#pragma once

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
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
  TConnexion(int fd, int numero, const std::atomic<bool>& arret, std::mutex& verrou, std::vector<std::string>& journal)
      : fd_(fd), numero_(numero), arret_(arret), verrou_(verrou), journal_(journal) {}

  int Numero() const { return numero_; }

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
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      char tampon[4096];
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

class TServeurScripte {
 public:
  explicit TServeurScripte(TScript script) : script_(std::move(script)) {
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
        TConnexion c(fd, numero, arret_, verrou_, journal_);
        script_(c);
        ::close(fd);
        ++terminees_;
      });
    }
    for (std::thread& t : scripts_) t.join();
  }

  TScript script_;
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
