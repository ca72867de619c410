#include "application/SupDebug.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "framework/Debug.h"
#include "netlib/NetBase.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"

std::string NomJournalDebug() {
  // Base 0 is the open base; asking for it would make one, so look first.
  if (BaseExiste(0) && !NetBaseNumero(0)->NomFichier().empty())
    return ChangeFileExt(NetBaseNumero(0)->NomFichier(), ".LOG");
  const std::string executable = ExtractFileName(ExecutableFileName());
  if (executable.empty()) return {};
  return UserDataFolder() + ChangeFileExt(executable, ".LOG");
}

TJournalDebug::TJournalDebug(const std::string& nom) : nom_(nom) {
  fd_ = ::open(nom.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    const int erreur = errno;
    throw EFOpenError(nom + " : " + SysErrorMessage(erreur));
  }
  // Held exclusively while it is open: a second writer is refused rather
  // than left waiting (locks are advisory here; our own writers all ask).
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int erreur = errno;
    ::close(fd_);
    fd_ = -1;
    throw EFOpenError(nom + " : " + SysErrorMessage(erreur));
  }
}

TJournalDebug::~TJournalDebug() {
  if (fd_ >= 0) ::close(fd_);  // releases the lock
}

void TJournalDebug::Ecrire(const std::string& octets) {
  const char* p = octets.data();
  std::size_t reste = octets.size();
  while (reste > 0) {
    const ssize_t n = ::write(fd_, p, reste);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int erreur = n < 0 ? errno : ENOSPC;
      throw EWriteError(nom_ + " : " + SysErrorMessage(erreur));
    }
    p += n;
    reste -= std::size_t(n);
  }
}

std::unique_ptr<TJournalDebug> OuvrirJournalDebug() {
  const std::string nom = NomJournalDebug();
  if (nom.empty()) return nullptr;
  return std::make_unique<TJournalDebug>(nom);
}

void EcrireJournalDebug(const std::string& texte) {
  if (texte.empty()) return;
  std::unique_ptr<TJournalDebug> journal = OuvrirJournalDebug();
  if (journal) journal->Ecrire(texte);
}

std::string EntreePileDAppels(const std::string& texte, const std::string& pile) {
  std::string s = "\r\nPile d'appels (" + DateTimeToStr(Now()) + ")";
  if (!texte.empty()) s += " " + texte;
  s += " :\r\n";
  s += std::string(s.size() > 4 ? s.size() - 4 : 0, '-');
  return s + "\r\n" + pile;
}

void TracerPileDAppels(const std::string& texte) {
  const TPileDAppel pile(1);  // from the caller on
  EcrireJournalDebug(EntreePileDAppels(texte, pile.Texte()));
}
