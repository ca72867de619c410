#include "application/JournalEnregistrement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <numeric>
#include <system_error>
#include <utility>

#include "netlib/FichierReseau.h"
#include "platform/ByteOrder.h"
#include "platform/SysUtils.h"

namespace {

constexpr char kMagic[4] = {'Q', 'J', 'N', 'L'};
constexpr Cardinal kVersion = 1;

bool Existe(const std::string& nom) {
  struct stat s {};
  return ::lstat(nom.c_str(), &s) == 0;
}

// The whole file, or false when it cannot be read.
bool LireTout(const std::string& nom, std::vector<Byte>& octets) {
  const int fd = ::open(nom.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  octets.clear();
  Byte tampon[65536];
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(fd, tampon, sizeof tampon);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    octets.insert(octets.end(), tampon, tampon + n);
  }
  ::close(fd);
  return ok;
}

// Whether `nom` holds exactly the bytes the entry describes.
bool Contient(const std::string& nom, const TRenommageEnregistrement& e) {
  std::vector<Byte> octets;
  return LireTout(nom, octets) && Int64(octets.size()) == e.Taille && EmpreinteEnregistrement(octets) == e.Empreinte;
}

std::string Dossier(const std::string& nomBase) {
  const std::string d = ExtractFilePath(nomBase);
  return d.empty() ? "." : d;
}

void SynchroniserDossier(const std::string& nomBase) {
  const int fd = ::open(Dossier(nomBase).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}


void AjouterNom(std::vector<Byte>& out, const std::string& nom) {
  AppendLE(out, Cardinal(nom.size()));
  out.insert(out.end(), nom.begin(), nom.end());
}

class TLecteur {
 public:
  explicit TLecteur(const std::vector<Byte>& octets) : o_(octets) {}
  template <class T>
  bool Lire(T& valeur) {
    if (o_.size() - pos_ < sizeof(T)) return false;
    valeur = GetLE<T>(o_.data() + pos_);
    pos_ += sizeof(T);
    return true;
  }
  bool LireNom(std::string& nom) {
    Cardinal n = 0;
    if (!Lire(n) || o_.size() - pos_ < n || n == 0) return false;
    nom.assign(reinterpret_cast<const char*>(o_.data() + pos_), n);
    pos_ += n;
    // A name of the journal's own folder, nothing else.
    return nom.find('/') == std::string::npos && nom != "." && nom != "..";
  }
  bool Fini() const { return pos_ == o_.size(); }

 private:
  const std::vector<Byte>& o_;
  std::size_t pos_ = 4;
};

bool LireJournal(const std::string& nom, const std::string& dossier, std::vector<TRenommageEnregistrement>& entrees) {
  std::vector<Byte> octets;
  if (!LireTout(nom, octets) || octets.size() < 4 || std::memcmp(octets.data(), kMagic, 4) != 0) return false;
  TLecteur l(octets);
  Cardinal version = 0, nombre = 0;
  if (!l.Lire(version) || version != kVersion || !l.Lire(nombre)) return false;
  for (Cardinal i = 0; i < nombre; ++i) {
    TRenommageEnregistrement e;
    if (!l.LireNom(e.Temporaire) || !l.LireNom(e.Fichier) || !l.Lire(e.Taille) || !l.Lire(e.Empreinte)) return false;
    e.Temporaire = dossier + e.Temporaire;
    e.Fichier = dossier + e.Fichier;
    entrees.push_back(std::move(e));
  }
  return l.Fini();
}

// The control file of the base locked for the time of the repair; false
// when another program holds it (it may be saving this very base).
class TVerrouControle {
 public:
  explicit TVerrouControle(const std::string& nomBase) {
    fd_ = ::open(nomBase.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd_);
      fd_ = -1;
      libre_ = false;
    }
  }
  ~TVerrouControle() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Libre() const { return libre_; }

 private:
  int fd_ = -1;
  bool libre_ = true;
};

// The files "<stem>.<ext><suffixe>" of the stem: the temporaries
// (".~ecr") left by a save that stopped before its journal, never promised,
// and the spare names (".~suppr") of an older previous copy's files that a
// save stopped before removing them (application/CopiePrecedente.h).
void RetirerFichiersDuRadical(const std::string& nomBase, const std::string& suffixe) {
  const std::string nom = ExtractFileName(nomBase);
  const std::string radical = nom.substr(0, nom.size() - ExtractFileExt(nom).size()) + ".";
  const std::string dossier = IncludeTrailingPathDelimiter(Dossier(nomBase));
  DIR* d = ::opendir(dossier.c_str());
  if (!d) return;
  std::vector<std::string> fichiers;
  while (const struct dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    if (n.size() <= radical.size() + suffixe.size() || n.compare(0, radical.size(), radical) != 0 ||
        n.compare(n.size() - suffixe.size(), suffixe.size(), suffixe) != 0)
      continue;
    const std::string extension = n.substr(radical.size(), n.size() - radical.size() - suffixe.size());
    if (extension.find('.') == std::string::npos) fichiers.push_back(dossier + n);
  }
  ::closedir(d);
  for (const std::string& f : fichiers) (void)::unlink(f.c_str());
}

}  // namespace

UInt64 EmpreinteEnregistrement(const std::vector<Byte>& octets) {
  UInt64 h = 14695981039346656037ull;
  for (Byte b : octets) {
    h ^= b;
    h *= 1099511628211ull;
  }
  return h;
}

std::vector<std::size_t> TEmpreintesParalleles::PlusGrosEnPremier(const std::vector<const std::vector<Byte>*>& octets) {
  std::vector<std::size_t> ordre(octets.size());
  std::iota(ordre.begin(), ordre.end(), std::size_t{0});
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](std::size_t a, std::size_t b) { return octets[a]->size() > octets[b]->size(); });
  return ordre;
}

// The machine's other cores, at most 4, no more than files: the caller
// writes and syncs meanwhile.
TEmpreintesParalleles::TEmpreintesParalleles(std::vector<const std::vector<Byte>*> octets)
    : octets_(std::move(octets)),
      ordre_(PlusGrosEnPremier(octets_)),
      empreintes_(octets_.size(), 0),
      taches_(octets_.size(), TTachesParalleles::Aides(octets_.size()),
              [this](std::size_t i) { empreintes_[ordre_[i]] = EmpreinteEnregistrement(*octets_[ordre_[i]]); }) {}

const std::vector<UInt64>& TEmpreintesParalleles::Resultats() {
  taches_.Finir();
  return empreintes_;
}

namespace {

// The bytes written to `nom` (created or emptied), the file left open in
// `fd`; 0, or the errno of the failure (the file then closed).
int Ecrire(const std::string& nom, const Byte* octets, std::size_t taille, int& fd) {
  fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return errno;
  std::size_t fait = 0;
  while (fait < taille) {
    const ssize_t n = ::write(fd, octets + fait, taille - fait);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int code = errno;
      ::close(fd);
      fd = -1;
      return code;
    }
    fait += std::size_t(n);
  }
  return 0;
}

// The open file pushed to the disk and closed; 0 or the errno.
int SynchroniserEtFermer(int fd) {
  int code = ::fsync(fd) != 0 ? errno : 0;
  if (::close(fd) != 0 && code == 0) code = errno;
  return code;
}

}  // namespace

int EcrireEtSynchroniser(const std::string& nom, const std::vector<Byte>& octets) {
  int fd = -1;
  const int code = Ecrire(nom, octets.data(), octets.size(), fd);
  return code != 0 ? code : SynchroniserEtFermer(fd);
}

TEcrituresSynchronisees::~TEcrituresSynchronisees() { Abandonner(); }

void TEcrituresSynchronisees::Ecrire(TEcriture& e) {
  e.Code = ::Ecrire(e.Nom, e.Octets, e.Taille, e.Fd);
  // The file's pages sent to the disk now, without waiting: only a start,
  // fsync alone answers whether the bytes are on the disk.
  if (e.Code == 0) (void)::sync_file_range(e.Fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

// The files given so far, in their order; with a worker, then waits for the
// next ones until the end is told.
void TEcrituresSynchronisees::Travailler(bool attendre) {
  std::unique_lock<std::mutex> garde(verrou_);
  for (;;) {
    while (faites_ < ecritures_.size()) {
      // An element of a deque stays where it is while others are appended.
      TEcriture& e = ecritures_[faites_];
      const bool sauter = enEchec_;
      garde.unlock();
      if (!sauter) Ecrire(e);
      garde.lock();
      if (e.Code != 0) enEchec_ = true;
      ++faites_;
    }
    if (fin_ || !attendre) return;
    signal_.wait(garde, [&] { return faites_ < ecritures_.size() || fin_; });
  }
}

void TEcrituresSynchronisees::Ecrire(const std::string& nom, const std::vector<Byte>& octets) {
  {
    std::lock_guard<std::mutex> garde(verrou_);
    ecritures_.push_back({nom, octets.data(), octets.size()});
  }
  if (!fil_.joinable() && !fin_) {
    try {
      fil_ = std::thread([this] { Travailler(true); });
    } catch (const std::system_error&) {
      fin_ = true;  // no worker: here, as they come
    }
  }
  if (fil_.joinable())
    signal_.notify_one();
  else
    Travailler(false);
}

void TEcrituresSynchronisees::Terminer() {
  {
    std::lock_guard<std::mutex> garde(verrou_);
    fin_ = true;
  }
  signal_.notify_one();
  if (fil_.joinable()) fil_.join();
}

void TEcrituresSynchronisees::Abandonner() {
  {
    std::lock_guard<std::mutex> garde(verrou_);
    enEchec_ = true;  // what is not yet written stays so
  }
  Terminer();
  for (TEcriture& e : ecritures_)
    if (e.Fd >= 0) ::close(std::exchange(e.Fd, -1));
}

int TEcrituresSynchronisees::Synchroniser(std::size_t& enEchec) {
  Terminer();
  enEchec = 0;
  const auto echec = std::find_if(ecritures_.begin(), ecritures_.end(), [](const TEcriture& e) { return e.Code != 0; });
  if (echec != ecritures_.end()) {
    enEchec = std::size_t(echec - ecritures_.begin());
    const int code = echec->Code;
    Abandonner();
    return code;
  }
  // A few threads at once, this one among them: the file system gathers
  // their fsyncs into fewer flushes of its journal.
  const std::size_t n = ecritures_.size();
  TTachesParalleles(n, TTachesParalleles::Aides(n) - (n > 0 ? 1 : 0), [this](std::size_t i) {
    TEcriture& e = ecritures_[i];
    if (e.Fd >= 0) e.Code = SynchroniserEtFermer(std::exchange(e.Fd, -1));
  }).Finir();
  for (std::size_t i = 0; i < ecritures_.size(); ++i)
    if (ecritures_[i].Code != 0) {
      enEchec = i;
      return ecritures_[i].Code;
    }
  return 0;
}

bool DecrireRenommage(const std::string& temporaire, const std::string& fichier, TRenommageEnregistrement& entree) {
  std::vector<Byte> octets;
  if (!LireTout(temporaire, octets)) return false;
  entree = {temporaire, fichier, Int64(octets.size()), EmpreinteEnregistrement(octets)};
  return true;
}

TRenommageEnregistrement DecrireRenommageEcrit(const std::string& temporaire, const std::string& fichier,
                                               const std::vector<Byte>& octets, UInt64 empreinte) {
  return {temporaire, fichier, Int64(octets.size()), empreinte};
}

TRenommageEnregistrement DecrireRenommageParPresence(const std::string& temporaire, const std::string& fichier) {
  return {temporaire, fichier, TailleParPresence, 0};
}

int EcrireJournalEnregistrement(const std::string& nomBase, const std::vector<TRenommageEnregistrement>& renommages) {
  std::vector<Byte> octets(kMagic, kMagic + 4);
  AppendLE(octets, kVersion);
  AppendLE(octets, Cardinal(renommages.size()));
  for (const TRenommageEnregistrement& e : renommages) {
    AjouterNom(octets, ExtractFileName(e.Temporaire));
    AjouterNom(octets, ExtractFileName(e.Fichier));
    AppendLE(octets, e.Taille);
    AppendLE(octets, e.Empreinte);
  }
  const std::string journal = NomJournalEnregistrement(nomBase);
  const std::string temporaire = journal + ".~ecr";
  int code = EcrireEtSynchroniser(temporaire, octets);
  if (code == 0) code = RenommerFichierHook(temporaire, journal);
  if (code != 0) {
    (void)::unlink(temporaire.c_str());
    return code;
  }
  SynchroniserDossier(nomBase);
  return 0;
}

void TerminerJournalEnregistrement(const std::string& nomBase) {
  SynchroniserDossier(nomBase);
  (void)::unlink(NomJournalEnregistrement(nomBase).c_str());
  SynchroniserDossier(nomBase);
}

TRepriseEnregistrement ReprendreEnregistrementInterrompu(const std::string& nomBase, std::string& fichier) {
  const std::string journal = NomJournalEnregistrement(nomBase);
  TVerrouControle verrou(nomBase);
  if (!verrou.Libre()) return TRepriseEnregistrement::Aucune;
  // A journal never renamed into place was never a promise.
  (void)::unlink((journal + ".~ecr").c_str());
  RetirerFichiersDuRadical(nomBase, ".~suppr");
  if (!Existe(journal)) {
    RetirerFichiersDuRadical(nomBase, ".~ecr");
    return TRepriseEnregistrement::Aucune;
  }
  std::vector<TRenommageEnregistrement> entrees;
  if (!LireJournal(journal, IncludeTrailingPathDelimiter(Dossier(nomBase)), entrees)) {
    fichier = journal;
    return TRepriseEnregistrement::Impossible;
  }
  // Each new file is under its temporary name (to rename) or already under
  // its own (its rename done, or its content unchanged). Renames run in the
  // journal's order: while the first is not done, none is.
  std::string perdu;
  std::vector<bool> aRenommer;
  bool premierFait = false;
  for (const TRenommageEnregistrement& e : entrees) {
    const bool parPresence = e.Taille == TailleParPresence;
    const bool temporaire = parPresence ? Existe(e.Temporaire) : Contient(e.Temporaire, e);
    const bool fait = !temporaire && (parPresence || Contient(e.Fichier, e));
    if (aRenommer.empty()) premierFait = fait;
    aRenommer.push_back(temporaire);
    if (!temporaire && !fait && perdu.empty()) perdu = e.Fichier;
  }
  if (!perdu.empty()) {
    if (premierFait) {
      fichier = perdu;
      return TRepriseEnregistrement::Impossible;
    }
    for (const TRenommageEnregistrement& e : entrees) (void)::unlink(e.Temporaire.c_str());
    TerminerJournalEnregistrement(nomBase);
    return TRepriseEnregistrement::AncienneGardee;
  }
  for (std::size_t i = 0; i < entrees.size(); ++i) {
    if (!aRenommer[i]) continue;
    if (RenommerFichierHook(entrees[i].Temporaire, entrees[i].Fichier) != 0) {
      fichier = entrees[i].Fichier;
      return TRepriseEnregistrement::Impossible;
    }
  }
  TerminerJournalEnregistrement(nomBase);
  return TRepriseEnregistrement::Terminee;
}
