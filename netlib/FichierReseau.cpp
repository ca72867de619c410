#include "netlib/FichierReseau.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "netlib/NetHooks.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

TRenommerFichierHook RenommerFichierHook{[](const std::string& source, const std::string& cible) {
  return std::rename(source.c_str(), cible.c_str()) == 0 ? 0 : errno;
}};

TCustomFormatter* CreerFormatterBinaire(TStream* flux, bool possedeFlux) {
  return new TBinaryFormatter(flux, possedeFlux);
}

TFichierReseau* TFichierReseau::CreerSurFlux(TStream* flux, TClasseFormatter classe, bool possedeFlux) {
  auto* f = new TFichierReseau();
  if (!flux) {
    flux = new TMemoryStream();
    possedeFlux = true;
  }
  f->formatter_ = classe(flux, possedeFlux);
  return f;
}

Word TFichierReseau::ModeOuverture(Integer codeMode) {
  return codeMode == 1 ? Word(fmOpenReadWrite | fmShareExclusive) : Word(fmOpenRead | fmShareDenyWrite);
}

// 1. A missing file without creation raises the creation error.
// 2. Delete-first deletes an existing file.
// 3. The file is created empty when missing, then opened in the mode (lock
//    first, then the stream).
// 4. With retry, step 3 is attempted again, a bounded number of times.
// 5. On any failure nothing stays open.
TFichierReseau::TFichierReseau(const std::string& nomFichier, Integer codeMode, TClasseFormatter classe,
                               bool creerSiAbsent, bool supprimerAvant, bool reessayer)
    : nomFichier_(nomFichier) {
  std::error_code ec;
  const std::string complet = std::filesystem::absolute(nomFichier, ec).string();
  if (!FileExists(nomFichier) && !creerSiAbsent)
    throw EFCreateError(Format(LoadResString(SImpossibleCreerFichier), {complet}));
  if (supprimerAvant && FileExists(nomFichier)) DeleteFile(nomFichier);
  const Integer tentatives = reessayer ? std::max<Integer>(1, NetNombreTentatives) : 1;
  for (Integer essai = 1;; ++essai) {
    try {
      Ouvrir(codeMode, classe);
      return;
    } catch (const Exception&) {
      Fermer();
      if (essai >= tentatives) throw;
      if (NetPauseTentativeMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(NetPauseTentativeMs));
    }
  }
}

void TFichierReseau::Ouvrir(Integer codeMode, TClasseFormatter classe) {
  const bool ecriture = codeMode == 1;
  const int drapeaux = (ecriture ? O_RDWR | O_CREAT : O_RDONLY) | O_CLOEXEC;
  if (!ecriture && !FileExists(nomFichier_))
    throw EFOpenError(Format(LoadResString(SImpossibleOuvrirFichier), {nomFichier_}));
  verrou_ = ::open(nomFichier_.c_str(), drapeaux, 0666);
  if (verrou_ < 0) throw EFOpenError(Format(LoadResString(SImpossibleOuvrirFichier), {nomFichier_}));
  if (::flock(verrou_, (ecriture ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0)
    throw EFOpenError(Format(LoadResString(SImpossibleOuvrirFichier), {nomFichier_}));
  TStream* flux = new TFileStream(nomFichier_, ModeOuverture(codeMode));
  formatter_ = classe(flux, true);
  // A holder rewrites a locked file by renaming a new, already locked file
  // over it: a lock obtained on the replaced file (or a stream opened on the
  // new one) no longer guards the name, so this attempt fails.
  struct stat verrouille {}, nomme {};
  if (::fstat(verrou_, &verrouille) != 0 || ::stat(nomFichier_.c_str(), &nomme) != 0 ||
      verrouille.st_ino != nomme.st_ino || verrouille.st_dev != nomme.st_dev)
    throw EFOpenError(Format(LoadResString(SImpossibleOuvrirFichier), {nomFichier_}));
}

void TFichierReseau::Renommer(const std::string& nom) {
  if (const int code = RenommerFichierHook(nomFichier_, nom)) throw EWriteError(nom + " : " + SysErrorMessage(code));
  nomFichier_ = nom;
}

void TFichierReseau::Fermer() {
  delete formatter_;
  formatter_ = nullptr;
  if (verrou_ >= 0) {
    ::close(verrou_);  // releases the lock
    verrou_ = -1;
  }
}

TFichierReseau::~TFichierReseau() { Fermer(); }

bool TFichierReseau::GetInterface(const TGUID& iid, void** obj) {
  if (iid == IFormatter::IID && formatter_) return formatter_->GetInterface(iid, obj);
  return TObjetInterfacable::GetInterface(iid, obj);
}

void TFichierReseau::Synchroniser() {
  if (!formatter_) return;
  if (auto* fichier = dynamic_cast<TFileStream*>(formatter_->Flux())) {
    fichier->Flush();
    if (verrou_ >= 0 && ::fsync(verrou_) != 0 && errno != EINVAL)
      throw EWriteError(nomFichier_ + " : " + SysErrorMessage(errno));
  }
}
