#include "framework/SecretUtilisateur.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/Paths.h"
#include "platform/SysUtils.h"

namespace {

// The file's lines in their order. A line that reads gives a name and its
// secret (a line written by hand with a CR LF end reads too: the CR ends the
// hexadecimal); one that does not (damaged, a comment) holds no secret
// anyone can use, but it is the user's and is written back as it stands.
struct TLigne {
  std::string Brut;    // the line's bytes, without its "\n"
  bool Lue = false;
  std::string Nom;     // names are matched exactly
  std::string Secret;
};
using TSecrets = std::vector<TLigne>;

// The line that gives the secret of that name (the last one, if the name
// comes more than once), or nullptr.
const TLigne* Chercher(const TSecrets& secrets, const std::string& nom) {
  for (auto it = secrets.rbegin(); it != secrets.rend(); ++it)
    if (it->Lue && it->Nom == nom) return &*it;
  return nullptr;
}

[[noreturn]] void Echec(const std::string& quoi, const std::string& fichier, int err) {
  throw ESecretUtilisateur(quoi + " \"" + fichier + "\" : " + SysErrorMessage(err));
}

void VerifierNom(const std::string& nom) {
  if (nom.empty() || nom.find_first_of("=\r\n") != std::string::npos)
    throw ESecretUtilisateur("Nom de secret incorrect");
}

bool DepuisHexa(const std::string& h, std::string& out) {
  if (h.size() % 2) return false;
  out.clear();
  for (std::size_t i = 0; i < h.size(); i += 2) {
    int a = HexDigitValue(h[i]), b = HexDigitValue(h[i + 1]);
    if (a < 0 || b < 0) return false;
    out += static_cast<char>(a * 16 + b);
  }
  return true;
}

// Reads the file (a missing file holds nothing).
TSecrets LireFichier(const std::string& fichier) {
  TSecrets secrets;
  TFileDescriptor fd(open(fichier.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) return secrets;
    Echec("Lecture impossible du fichier des secrets", fichier, errno);
  }
  struct stat st {};
  if (fstat(fd.get(), &st) != 0) Echec("Lecture impossible du fichier des secrets", fichier, errno);
  if (!S_ISREG(st.st_mode) || st.st_uid != geteuid())
    Echec("Fichier des secrets refusé (il n'appartient pas à l'utilisateur)", fichier, EPERM);
  if ((st.st_mode & 077) != 0 && fchmod(fd.get(), 0600) != 0)
    Echec("Impossible de restreindre les droits du fichier des secrets", fichier, errno);
  std::string texte;
  char tampon[4096];
  for (;;) {
    ssize_t n = read(fd.get(), tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Echec("Lecture impossible du fichier des secrets", fichier, errno);
    if (n == 0) break;
    texte.append(tampon, static_cast<std::size_t>(n));
  }
  std::size_t debut = 0;
  while (debut < texte.size()) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    TLigne ligne;
    ligne.Brut = texte.substr(debut, fin - debut);
    debut = fin + 1;
    const std::size_t egal = ligne.Brut.find('=');
    std::string hexa = egal == std::string::npos ? std::string() : ligne.Brut.substr(egal + 1);
    if (!hexa.empty() && hexa.back() == '\r') hexa.pop_back();
    ligne.Lue = egal != std::string::npos && egal != 0 && DepuisHexa(hexa, ligne.Secret);
    if (ligne.Lue) ligne.Nom = ligne.Brut.substr(0, egal);
    secrets.push_back(std::move(ligne));
  }
  return secrets;
}

// Writes the whole file anew, readable by its user only.
void EcrireFichier(const std::string& fichier, const TSecrets& secrets) {
  std::string texte;
  for (const TLigne& l : secrets) texte += l.Brut + "\n";
  if (int err = WriteFileAtomically(fichier, texte, 0600, true))
    Echec("Écriture impossible du fichier des secrets", fichier, err);
}

// Changes are made under an advisory lock beside the file, so that two
// instances of the program do not lose each other's changes.
template <typename F>
auto SousVerrou(const std::string& fichier, F&& f) {
  TFileDescriptor verrou(open((fichier + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (verrou.get() >= 0)
    while (flock(verrou.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
  return f();
}

}  // namespace

std::string TSecretUtilisateur::NomFichier() { return UserConfigFolder() + "secrets"; }

void TSecretUtilisateur::Ecrire(const std::string& nom, const std::string& secret) {
  VerifierNom(nom);
  const std::string fichier = NomFichier();
  SousVerrou(fichier, [&] {
    TSecrets secrets = LireFichier(fichier);
    const TLigne nouvelle{nom + "=" + BytesToHex(secret.data(), secret.size()), true, nom, secret};
    bool place = false;
    for (std::size_t i = secrets.size(); i-- > 0;) {
      if (!secrets[i].Lue || secrets[i].Nom != nom) continue;
      if (!place)
        secrets[i] = nouvelle;  // the line that gave the secret, replaced where it stands
      else
        secrets.erase(secrets.begin() + std::ptrdiff_t(i));  // earlier ones it hid
      place = true;
    }
    if (!place) secrets.push_back(nouvelle);
    EcrireFichier(fichier, secrets);
    return true;
  });
}

bool TSecretUtilisateur::Lire(const std::string& nom, std::string& secret) {
  TSecrets secrets = LireFichier(NomFichier());
  const TLigne* l = Chercher(secrets, nom);
  if (!l) return false;
  secret = l->Secret;
  return true;
}

bool TSecretUtilisateur::Effacer(const std::string& nom) {
  const std::string fichier = NomFichier();
  return SousVerrou(fichier, [&] {
    TSecrets secrets = LireFichier(fichier);
    const auto avant = secrets.size();
    std::erase_if(secrets, [&](const TLigne& l) { return l.Lue && l.Nom == nom; });
    if (secrets.size() == avant) return false;
    EcrireFichier(fichier, secrets);
    return true;
  });
}
