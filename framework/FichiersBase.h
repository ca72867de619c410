// The file set of a base: the base file and its companions, which share the
// base file's stem and differ by one extension ("Lycee.SMP", "Lycee.CRS",
// "Lycee.RES" …). Listed, copied or renamed to another stem (the previous
// copy "_ancien" taken before a save), put into a zip archive, deleted.
//
// A file belongs to the set of base F when it lies in F's folder and its
// name is exactly F's stem, a dot and one extension without a dot, the stem
// compared without regard to case (as the original platform's file names
// are): "Lycee.old.SMP" is not part of base "Lycee.SMP". The extensions
// ".sem", ".bak", ".tmp" and ".zip" (in any case) are left out, and so is
// anything that is not a file.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/Erreur.h"
#include "framework/TachesParalleles.h"
#include "platform/ResourceStrings.h"

class TArrayOfString;
class TCompresseurZip;

Q_RESOURCESTRING(SErreurRenommageFichier, "Erreur de renommage du fichier %s en %s");
Q_RESOURCESTRING(SErreurCopieFichier, "Erreur de copie du fichier %s en %s");

// The base file set of `nomBase`, as full names (its folder followed by the
// found name), in the order the folder lists them: a new string array
// (plain, 32 elements a page, dynamic, not freeing its elements, unsorted,
// duplicates allowed) that the caller frees.
TArrayOfString* FichiersDeLaBase(const std::string& nomBase);
// Copies (overwriting) or renames (replacing) every file of the set of
// `source` to the stem of `destination`, each keeping its extension. nil,
// or an error carrying the message of the first failure, which stops the
// loop ("Erreur de copie du fichier %s en %s", "Erreur de renommage du
// fichier %s en %s"); the files handled before it stay copied or renamed.
TErreur* CopierOuRenommerFichiers(const std::string& source, const std::string& destination, bool renommer);
// The previous copy: the set copied or renamed to the stem with "_ancien"
// (Lycee_ancien.SMP …), file by file. The saves take theirs whole
// (application/CopiePrecedente.h).
TErreur* SauvegarderAncien(const std::string& nomBase, bool renommer);
// The errors of a copy and of a rename of a file of a set.
TErreur* ErreurCopieFichier(const std::string& source, const std::string& cible);
TErreur* ErreurRenommageFichier(const std::string& source, const std::string& cible);

// Names removed on a worker thread once Lancer is called (here, when no
// thread can start); the destructor waits until every one is gone.
class TSuppressionsDifferees {
 public:
  TSuppressionsDifferees() = default;
  ~TSuppressionsDifferees();
  TSuppressionsDifferees(const TSuppressionsDifferees&) = delete;
  TSuppressionsDifferees& operator=(const TSuppressionsDifferees&) = delete;
  void Ajouter(std::string nom) { noms_.push_back(std::move(nom)); }
  void Lancer();
  void Attendre();

 private:
  std::vector<std::string> noms_;
  std::vector<std::string> enCours_;          // the worker's, until it is done
  std::optional<TTachesParalleles> travail_;  // one task: every name of enCours_
};
// Hands every file of the set to the compressor.
void AjouterFichiersAuZip(const std::string& nomBase, TCompresseurZip& compresseur);
// Deletes every file of the set; files that cannot be deleted are left.
// Answers true.
bool SupprimerFichiersDeLaBase(const std::string& nomBase);
