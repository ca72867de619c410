/*
 * Judges whether a folder, or the mount point above it, can be used now by opening it and looking
 * for a first entry. The path is widened to its mount point unless the caller asks for the path
 * itself. The outcome becomes an error code, the code a state, and state and errno together the
 * message. Nothing is kept between calls, so they may come in any order and each one looks at the
 * disk afresh.
 */
#include "framework/DisqueInfos.h"

#include <cerrno>
#include <dirent.h>
#include <fstream>

#include "framework/Chemin.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"

namespace {

constexpr Integer CodeProtegeEnEcriture = static_cast<Integer>(0x80030013u);  // the storage error

bool Octal(char c) { return c >= '0' && c <= '7'; }

// "\040" and its kind in /proc/self/mounts stand for blanks and the like.
std::string Deschapper(const std::string& s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A sequence cut short by the end of the string is copied as it stands. "\040" gives 0*64 +
    // 4*8 + 0 = 32, a blank.
    if (s[i] == '\\' && i + 3 < s.size() && Octal(s[i + 1]) && Octal(s[i + 2]) && Octal(s[i + 3])) {
      r += static_cast<char>((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
      i += 3;
    } else {
      r += s[i];
    }
  }
  return r;
}

bool Contient(const std::string& point, const std::string& chemin) {
  if (point == "/") return !chemin.empty() && chemin[0] == '/';
  // The prefix must end at a slash or at the end of the path: "/home" holds "/home/a" but not
  // "/homes/a".
  return chemin.compare(0, point.size(), point) == 0 && (chemin.size() == point.size() || chemin[point.size()] == '/');
}

}  // namespace

std::string TDisqueInfos::Lecteur(const std::string& chemin) {
  std::string absolu = ExcludeTrailingPathDelimiter(TPath::Developper(chemin.empty() ? "." : chemin));
  std::string meilleur = "/";
  std::ifstream montages("/proc/self/mounts");
  std::string dev, point, reste;
  while (montages >> dev >> point) {
    std::getline(montages, reste);
    // Decoded only after the fields are split, since a blank inside a folder name would otherwise
    // end the field early.
    point = Deschapper(point);
    if (Contient(point, absolu) && point.size() > meilleur.size()) meilleur = point;
  }
  return meilleur;
}

Integer TDisqueInfos::CodeDErreur(int errnum) {
  switch (errnum) {
    case 0: return 0;
    case ENOENT:
    case ENOTDIR: return 3;
    case ENOMEDIUM:
    case ENXIO:
    case ENODEV: return 21;
    case ENOSPC:
    case EDQUOT: return 112;
    case EIO:
    case EUCLEAN: return 1393;
    case EMEDIUMTYPE: return 1785;
    case EROFS: return CodeProtegeEnEcriture;
    case ENETUNREACH:
    case EHOSTUNREACH:
    case EHOSTDOWN: return 1231;
    case ECONNABORTED:
    case ECONNRESET: return 1236;
    case EACCES:
    case EPERM: return 5;
    // The offset keeps raw errno values apart from the codes above: EISDIR is 21 on Linux and
    // would otherwise read as not ready.
    default: return 10000 + errnum;  // no state of its own
  }
}

TypeEtatVolume TDisqueInfos::EtatDeCode(Integer code) {
  switch (code) {
    case 0: return evPret;
    case 2: return evAucunFichier;
    case 3: return evCheminIntrouvable;
    case 18: return evVide;
    case 21: return evPasPret;
    case 26: return evNonFormate;
    case 39:
    case 112: return evPlein;
    case 1393: return evCorrompu;
    case 1785: return evSupportInconnu;
    case CodeProtegeEnEcriture: return evProtegeEnEcriture;
    case 1231:
    case 1236: return evReseauInaccessible;
    default: return evInconnu;
  }
}

std::string TDisqueInfos::TexteEtat(TypeEtatVolume etat) {
  // Looked up when asked: the dictionary may not exist yet when the program's
  // statics are made.
  return etat == evInconnu ? TraduireCle("DisqueVolumeInformationsInconnu") : std::string();
}

TypeEtatVolume TDisqueInfos::EtatVolume(const std::string& chemin, std::string* message, bool cheminComplet) {
  const std::string p = cheminComplet ? chemin : Lecteur(chemin);
  int errnum = 0;
  Integer code = 0;
  if (DIR* d = opendir(p.c_str())) {
    bool trouve = false;
    while (struct dirent* e = readdir(d)) {
      std::string nom = e->d_name;
      if (nom != "." && nom != "..") {
        trouve = true;
        break;
      }
    }
    closedir(d);
    // The root of a volume lists no "." nor ".." on the original platform:
    // an empty one finds nothing at all.
    if (!trouve && ExcludeTrailingPathDelimiter(TPath::Developper(p)) == Lecteur(p)) {
      // Only an empty mount point gets code 2; an empty folder below it keeps code 0 and so
      // evPret. errnum is set as well because the message needs a system text for this state.
      code = 2;
      errnum = ENOENT;
    }
  } else {
    // Saved before any other call can overwrite errno.
    errnum = errno;
    code = CodeDErreur(errnum);
  }
  const TypeEtatVolume etat = EtatDeCode(code);
  if (message && code != 0) {
    std::string texte = TexteEtat(etat);
    if (texte.empty()) texte = SysErrorMessage(errnum);
    *message = texte + Format(" (%s)", {IncludeTrailingPathDelimiter(p)});
  }
  return etat;
}

bool TDisqueInfos::VolumeAccessible(const std::string& chemin, std::string* message, bool cheminComplet) {
  // The readable states are 1, 2, 5, 6 and 9; state 1 has no name (it is
  // never produced), so the switch is on the stored byte.
  switch (Byte(EtatVolume(chemin, message, cheminComplet))) {
    case 1:
    case evAucunFichier:
    case evPret:
    case evVide:
    case evPlein: return true;
    default: return false;
  }
}
