#include "application/CopiePrecedente.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "application/JournalEnregistrement.h"
#include "containers/ArrayOfString.h"
#include "framework/Fichier.h"
#include "framework/FichiersBase.h"
#include "netlib/FichierReseau.h"
#include "platform/SysUtils.h"

namespace {

bool Existe(const std::string& nom) {
  struct stat s {};
  return ::lstat(nom.c_str(), &s) == 0;
}

// Whether two names are the same file.
bool MemeFichier(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// `cible` (created or emptied) made a copy of `source` with its permissions
// and pushed to the disk; 0 or the errno of the failure.
int CopierEtSynchroniser(const std::string& source, const std::string& cible) {
  TFileDescriptor entree(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat s {};
  if (entree.get() < 0 || ::fstat(entree.get(), &s) != 0) return errno;
  const int fd = ::open(cible.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, s.st_mode & 07777);
  if (fd < 0) return errno;
  TFileDescriptor sortie(fd);
  if (::fchmod(fd, s.st_mode & 07777) != 0) return errno;
  char tampon[65536];
  for (;;) {
    const ssize_t lus = ::read(entree.get(), tampon, sizeof tampon);
    if (lus < 0 && errno == EINTR) continue;
    if (lus < 0) return errno;
    if (lus == 0) break;
    for (ssize_t fait = 0; fait < lus;) {
      const ssize_t n = ::write(fd, tampon + fait, std::size_t(lus - fait));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return errno;
      fait += n;
    }
  }
  return ::fsync(fd) != 0 ? errno : 0;
}

TErreur* AvecRaison(TErreur* erreur, int code) {
  if (code != 0) TErreur::RattacherA(new TErreur(SysErrorMessage(code)), erreur, "");
  return erreur;
}

struct TFichierCopie {
  std::string Source;      // the base's file
  std::string Fichier;     // its "_ancien" name
  std::string Temporaire;  // beside it, until its rename
};

}  // namespace

TErreur* PrendreCopiePrecedente(const std::string& nomBase, TPriseCopiePrecedente prise,
                                const std::function<bool(const std::string& nom)>& secondNom,
                                TSuppressionsDifferees* differes) {
  std::string ancien = nomBase;
  TFile::NomAncien(ancien);
  // A previous copy left halfway first becomes whole (the older one, or the
  // one that was being taken).
  std::string manquant;
  (void)ReprendreEnregistrementInterrompu(ancien, manquant);

  std::unique_ptr<TArrayOfString> noms(FichiersDeLaBase(nomBase));
  std::vector<TFichierCopie> fichiers;
  auto retirerTemporaires = [&] {
    for (const TFichierCopie& f : fichiers) (void)::unlink(f.Temporaire.c_str());
  };
  for (Integer i = 0; i < noms->NombreElements(); ++i) {
    const std::string x = noms->GetElementDuNieme(i);
    const std::string t = ChangeFileExt(ancien, ExtractFileExt(x));
    const bool lier = prise == TPriseCopiePrecedente::Deplacement || (secondNom && secondNom(x));
    // A second name already; a copy over one parts the two files.
    if (lier && MemeFichier(x, t)) continue;
    fichiers.push_back({x, t, t + ".~ecr"});
    const std::string& temporaire = fichiers.back().Temporaire;
    (void)::unlink(temporaire.c_str());
    if (lier && ::link(x.c_str(), temporaire.c_str()) == 0) continue;
    if (const int code = CopierEtSynchroniser(x, temporaire)) {
      retirerTemporaires();
      return AvecRaison(ErreurCopieFichier(x, t), code);
    }
  }
  if (!fichiers.empty()) {
    std::vector<TRenommageEnregistrement> renommages;
    for (const TFichierCopie& f : fichiers) renommages.push_back(DecrireRenommageParPresence(f.Temporaire, f.Fichier));
    if (const int code = EcrireJournalEnregistrement(ancien, renommages)) {
      retirerTemporaires();
      return AvecRaison(ErreurCopieFichier(nomBase, ancien), code);
    }
    // From here the journal completes whatever stops the renames.
    for (const TFichierCopie& f : fichiers) {
      if (differes && Existe(f.Fichier)) {
        const std::string reserve = f.Fichier + ".~suppr";
        // One left by a copy that stopped midway goes first.
        (void)::unlink(reserve.c_str());
        if (::link(f.Fichier.c_str(), reserve.c_str()) == 0) differes->Ajouter(reserve);
      }
      if (const int code = RenommerFichierHook(f.Temporaire, f.Fichier))
        return AvecRaison(ErreurRenommageFichier(f.Source, f.Fichier), code);
    }
    TerminerJournalEnregistrement(ancien);
  }
  if (prise == TPriseCopiePrecedente::Deplacement) {
    for (Integer i = 0; i < noms->NombreElements(); ++i) {
      const std::string x = noms->GetElementDuNieme(i);
      if (::unlink(x.c_str()) == 0 || errno == ENOENT) continue;
      const int code = errno;
      return AvecRaison(ErreurRenommageFichier(x, ChangeFileExt(ancien, ExtractFileExt(x))), code);
    }
  }
  return nullptr;
}
