#include "platform/InstanceUnique.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

constexpr std::size_t TailleMaxMessage = 64 * 1024;

// A folder that only this user can reach: a real directory (not a link),
// his, with no access for the group or others.
bool DossierPrive(const std::string& dossier) {
  struct stat s {};
  if (::lstat(dossier.c_str(), &s) != 0) return false;
  return S_ISDIR(s.st_mode) && s.st_uid == ::geteuid() && (s.st_mode & 077) == 0;
}

std::string NomDeFichier(const std::string& nom) {
  std::string n;
  for (char c : nom) {
    const bool sur = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    n += sur ? c : '_';
  }
  if (n.empty()) n = "quillon";
  return n.substr(0, 40);
}

bool AdresseSocket(const std::string& nom, sockaddr_un& adresse) {
  std::memset(&adresse, 0, sizeof adresse);
  adresse.sun_family = AF_UNIX;
  if (nom.size() >= sizeof adresse.sun_path) return false;
  std::memcpy(adresse.sun_path, nom.c_str(), nom.size());
  return true;
}

// The caller of an accepted connection is this same user.
bool MemeUtilisateur(int fd) {
  ucred identite {};
  socklen_t taille = sizeof identite;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &identite, &taille) == 0 && identite.uid == ::geteuid();
}

}  // namespace

std::string TInstanceUnique::DossierExecution() {
  if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg == '/' && DossierPrive(xdg)) return xdg;
  // No session folder: one of our own in /tmp, made 0700 and checked (a
  // folder someone else made there under that name is not used).
  const std::string dossier = "/tmp/quillon-" + std::to_string(::geteuid());
  if (::mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST) return "";
  return DossierPrive(dossier) ? dossier : "";
}

TInstanceUnique::TInstanceUnique(const std::string& nom) {
  const std::string dossier = DossierExecution();
  if (dossier.empty()) return;
  const std::string base = dossier + "/" + NomDeFichier(nom);
  nomVerrou_ = base + ".lock";
  nomSocket_ = base + ".sock";
}

TInstanceUnique::~TInstanceUnique() {
  if (ecoute_ >= 0) {
    ::close(ecoute_);
    ::unlink(nomSocket_.c_str());
  }
  if (verrou_ >= 0) ::close(verrou_);
}

bool TInstanceUnique::DejaLancee() {
  if (verrou_ >= 0 || nomVerrou_.empty()) return false;
  const int fd = ::open(nomVerrou_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool tenu = errno == EWOULDBLOCK;
    ::close(fd);
    return tenu;
  }
  verrou_ = fd;
  // The lock is ours: a socket file left by a copy that died is stale.
  sockaddr_un adresse {};
  if (!AdresseSocket(nomSocket_, adresse)) return false;
  ::unlink(nomSocket_.c_str());
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (s < 0) return false;
  const mode_t masque = ::umask(077);
  const bool lie = ::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0 && ::listen(s, 8) == 0;
  ::umask(masque);
  if (!lie) {
    ::close(s);
    return false;
  }
  ecoute_ = s;
  return false;
}

bool TInstanceUnique::Transmettre(const std::string& message) {
  sockaddr_un adresse {};
  if (nomSocket_.empty() || !AdresseSocket(nomSocket_, adresse) || message.size() > TailleMaxMessage) return false;
  // The first copy may be between taking its lock and listening.
  for (int essai = 0; essai < 40; ++essai) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    if (::connect(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0) {
      std::size_t fait = 0;
      while (fait < message.size()) {
        const ssize_t n = ::send(s, message.data() + fait, message.size() - fait, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        fait += std::size_t(n);
      }
      ::close(s);
      return fait == message.size();
    }
    ::close(s);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

std::vector<std::string> TInstanceUnique::Recevoir() {
  std::vector<std::string> messages;
  if (ecoute_ < 0) return messages;
  for (;;) {
    const int c = ::accept4(ecoute_, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (!MemeUtilisateur(c)) {
      ::close(c);
      continue;
    }
    // A caller that stops writing is not waited for long.
    timeval attente{1, 0};
    ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &attente, sizeof attente);
    std::string message;
    char tampon[4096];
    for (;;) {
      const ssize_t n = ::recv(c, tampon, sizeof tampon, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      message.append(tampon, std::size_t(n));
      if (message.size() > TailleMaxMessage) break;
    }
    ::close(c);
    if (message.size() <= TailleMaxMessage) messages.push_back(message);
  }
  return messages;
}
