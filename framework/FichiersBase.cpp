/*
 * Treats a base as the set of files sharing its stem, and copies, renames, zips or deletes that
 * set. FichiersDeLaBase lists the set from the folder, and the other operations on a base walk its
 * list. Failures of copying and renaming come back as a TErreur, with nullptr for success.
 * TSuppressionsDifferees removes files in the background, in batches.
 */
#include "framework/FichiersBase.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "containers/ArrayOfString.h"
#include "framework/CompresseurZip.h"
#include "framework/Fichier.h"
#include "platform/Collation.h"
#include "platform/SysUtils.h"

namespace {

bool ExtensionExclue(const std::string& ext) {
  for (const char* e : {".sem", ".bak", ".tmp", ".zip"})
    if (CompareText(ext, e) == 0) return true;
  return false;
}

// Whether `nom` is the stem, a dot and one extension (kept out of the set
// or not: the caller decides).
bool MemeBase(const std::string& nom, const std::string& radical) {
  // The length test must come first, as it makes the index valid. With the stem "Lycee", "Lycee.S"
  // is the shortest name accepted and "Lycee_ancien.SMP" fails on the "_".
  if (nom.size() < radical.size() + 2 || nom[radical.size()] != '.') return false;
  if (CompareText(nom.substr(0, radical.size()), radical) != 0) return false;
  // A second dot excludes the name: "Lycee.a.b" is not part of the set.
  return nom.find('.', radical.size() + 1) == std::string::npos;
}

// Whether two names are the same file.
bool MemeFichier(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  // stat follows links, so a symbolic link and its target count as one file; a name that cannot be
  // examined counts as different.
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// Copies `x` over `t`. A target that is a second name of the source is
// taken away first: a copy of a file onto itself would fail.
bool Copier(const std::string& x, const std::string& t) {
  if (MemeFichier(x, t)) (void)::unlink(t.c_str());
  return TFile::Copier(x, t, 1);
}

}  // namespace

// The caller owns the list, which is never null: an empty stem or a folder that cannot be opened
// gives an empty one.
TArrayOfString* FichiersDeLaBase(const std::string& nomBase) {
  auto liste = std::make_unique<TArrayOfString>(32, true, false, false);
  const std::string dossier = ExtractFilePath(nomBase);
  const std::string nomFichier = ExtractFileName(nomBase);
  const std::string radical = nomFichier.substr(0, nomFichier.size() - ExtractFileExt(nomFichier).size());
  if (radical.empty()) return liste.release();
  DIR* d = opendir(dossier.empty() ? "." : dossier.c_str());
  if (!d) return liste.release();
  while (struct dirent* e = readdir(d)) {
    const std::string nom = e->d_name;
    if (!MemeBase(nom, radical) || ExtensionExclue(ExtractFileExt(nom))) continue;
    struct stat st {};
    // Flags of 0 follow links, so a link to a regular file is kept while folders are left out.
    if (fstatat(dirfd(d), nom.c_str(), &st, 0) != 0 || !S_ISREG(st.st_mode)) continue;
    liste->Ajouter(dossier + nom);
  }
  closedir(d);
  return liste.release();
}

TErreur* CopierOuRenommerFichiers(const std::string& source, const std::string& destination, bool renommer) {
  std::unique_ptr<TArrayOfString> fichiers(FichiersDeLaBase(source));
  try {
    for (Integer i = 0; i < fichiers->NombreElements(); ++i) {
      const std::string x = fichiers->GetElementDuNieme(i);
      // Each file keeps its own extension on the new stem: towards "Lycee_ancien.SMP", "Lycee.DAT"
      // becomes "Lycee_ancien.DAT".
      const std::string t = ChangeFileExt(destination, ExtractFileExt(x));
      if (renommer) {
        // rename replaces an existing target in one step.
        if (std::rename(x.c_str(), t.c_str()) != 0) {
          // errno is saved before the message is built, since later calls may change it.
          SetLastError(errno);
          throw EInOutError(Format(LoadResString(SErreurRenommageFichier), {x, t}));
        }
      } else if (!Copier(x, t)) {
        throw EInOutError(Format(LoadResString(SErreurCopieFichier), {x, t}));
      }
    }
  } catch (const Exception& e) {
    // The first failure ends the loop; files already handled stay copied or renamed.
    return new TErreur(e.Message);
  }
  return nullptr;
}

TErreur* SauvegarderAncien(const std::string& nomBase, bool renommer) {
  std::string ancien = nomBase;
  TFile::NomAncien(ancien);
  return CopierOuRenommerFichiers(nomBase, ancien, renommer);
}

TErreur* ErreurCopieFichier(const std::string& source, const std::string& cible) {
  return new TErreur(Format(LoadResString(SErreurCopieFichier), {source, cible}));
}

TErreur* ErreurRenommageFichier(const std::string& source, const std::string& cible) {
  return new TErreur(Format(LoadResString(SErreurRenommageFichier), {source, cible}));
}

TSuppressionsDifferees::~TSuppressionsDifferees() {
  // Lancer does nothing while a batch is held, so the running one must be finished before the
  // remaining names can start.
  Attendre();
  // Given after Lancer, or Lancer never called.
  Lancer();
  Attendre();
}

void TSuppressionsDifferees::Lancer() {
  if (noms_.empty() || travail_) return;
  // The worker reads enCours_ while new names gather in noms_; the two lists must stay separate
  // until Attendre.
  enCours_ = std::move(noms_);
  noms_.clear();
  travail_.emplace(1, 1, [this](std::size_t) {
    for (const std::string& nom : enCours_) (void)::unlink(nom.c_str());
  });
}

// Also empties travail_, without which Lancer would refuse the next batch.
void TSuppressionsDifferees::Attendre() { travail_.reset(); }

void AjouterFichiersAuZip(const std::string& nomBase, TCompresseurZip& compresseur) {
  std::unique_ptr<TArrayOfString> fichiers(FichiersDeLaBase(nomBase));
  for (Integer i = 0; i < fichiers->NombreElements(); ++i) compresseur.AjouterFichier(fichiers->GetElementDuNieme(i));
}

bool SupprimerFichiersDeLaBase(const std::string& nomBase) {
  std::unique_ptr<TArrayOfString> fichiers(FichiersDeLaBase(nomBase));
  // A failed removal does not stop the others, nor does it change the answer.
  for (Integer i = 0; i < fichiers->NombreElements(); ++i) TFile::Supprimer(fichiers->GetElementDuNieme(i));
  return true;
}
