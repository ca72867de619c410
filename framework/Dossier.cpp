#include "framework/Dossier.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/Chemin.h"
#include "framework/Fichier.h"
#include "platform/SysUtils.h"

Q_RESOURCESTRING(SImpossibleSupprimerFichier, "Impossible de supprimer le fichier \"%0:s/%1:s\" (ATTR=%2:x) : %3:s.");
Q_RESOURCESTRING(SImpossibleSupprimerDossier, "Impossible de supprimer le dossier \"%s\" : %s.");

namespace {

// The attributes the original platform would show for the entry: 0x01
// read-only (the owner may not write it), 0x02 hidden (a dot name), 0x10
// folder, 0x20 archive (a plain file), 0x400 link.
Integer Attributs(const std::string& nom, const struct stat& st) {
  Integer a = 0;
  if (!(st.st_mode & S_IWUSR)) a |= 0x01;
  if (!nom.empty() && nom[0] == '.') a |= 0x02;
  if (S_ISDIR(st.st_mode)) a |= 0x10;
  else if (S_ISLNK(st.st_mode)) a |= 0x400;
  else a |= 0x20;
  return a;
}

TErreur* SupprimerDans(int parent, const std::string& nom, const std::string& chemin, bool recursif);

// Empties the folder open as `fd` (closed here), `chemin` naming it in
// messages.
TErreur* ViderOuvert(int fd, const std::string& chemin) {
  DIR* d = fdopendir(fd);
  if (!d) {
    close(fd);
    return nullptr;
  }
  TErreur* erreur = nullptr;
  while (struct dirent* ent = readdir(d)) {
    const std::string nom = ent->d_name;
    if (nom == "." || nom == "..") continue;
    struct stat st {};
    if (fstatat(dirfd(d), nom.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;  // gone meanwhile
    if (S_ISDIR(st.st_mode)) {
      erreur = SupprimerDans(dirfd(d), nom, chemin + "/" + nom, true);
    } else if (RetirerEntreeSysteme(dirfd(d), nom.c_str(), 0) != 0) {
      const int err = errno;
      erreur = new TErreur(
          Format(LoadResString(SImpossibleSupprimerFichier), {chemin, nom, Attributs(nom, st), SysErrorMessage(err)}));
    }
    if (erreur) break;
  }
  closedir(d);
  return erreur;
}

TErreur* SupprimerDans(int parent, const std::string& nom, const std::string& chemin, bool recursif) {
  TErreur* e = nullptr;
  if (recursif) {
    // O_NOFOLLOW: a link in place of the folder is never entered.
    int fd = openat(parent, nom.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) e = ViderOuvert(fd, chemin);
  }
  if (RetirerEntreeSysteme(parent, nom.c_str(), AT_REMOVEDIR) == 0) return e;
  const int err = errno;
  auto* f = new TErreur(Format(LoadResString(SImpossibleSupprimerDossier), {chemin, SysErrorMessage(err)}));
  if (!e) return f;
  e->AjouterFils(f);
  return e;
}

}  // namespace

bool TDirectory::Creer(const std::string& dossier) {
  if (dossier.empty()) return false;
  return ForceDirectories(dossier) && TPath::Existe(dossier);
}

bool TDirectory::Existe(const std::string& dossier) { return DirectoryExists(dossier); }

TErreur* TDirectory::ViderDossier(const std::string& dossier) {
  int fd = open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return nullptr;
  return ViderOuvert(fd, ExcludeTrailingPathDelimiter(dossier));
}

TErreur* TDirectory::Supprimer(const std::string& dossier, bool recursif) {
  return SupprimerDans(AT_FDCWD, dossier, ExcludeTrailingPathDelimiter(dossier), recursif);
}

