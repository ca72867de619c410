// A save is all or nothing across the whole set of files of a base. Every
// file is first written beside itself under a temporary name and pushed to
// the disk; then the list of renames is recorded in a small journal beside
// the control file ("<base>.SMP.~jnl"), pushed to the disk; then the renames
// run, and the journal goes. An opening that finds a journal finishes the
// renames before reading, or, when the new set is not whole on the disk,
// keeps the old set and forgets the new one.
//
// States of a base's folder, and what the opening makes of them:
//   1. no journal                     -> the files as they are (old or new)
//   2. journal, no rename done        -> renames run: the new set
//   3. journal, some renames done     -> the rest run: the new set
//   4. journal, every rename done     -> the journal removed: the new set
//   5. journal, a new file missing,
//      no rename done                 -> temporaries removed: the old set
//   6. journal, a new file missing,
//      some renames done              -> nothing touched; the opening refused
// The journal is itself written under a temporary name and renamed, so a
// journal on the disk is always whole. Each entry carries the new file's
// size and fingerprint: a rename already done is told from a file lost by
// its target's content. An entry whose size is -1 is told by presence
// alone: its temporary there is to rename, gone it was renamed (the
// previous copy's entries, application/CopiePrecedente.h: second names and
// synced copies of files nobody writes, whose only way out of their
// temporary name is their rename).
//
// Journal layout (little-endian, field by field):
//   "QJNL", Cardinal version (1), Cardinal number of entries, then per entry:
//   Cardinal length + bytes of the temporary file's name, Cardinal length +
//   bytes of the file's name (names without folder: the journal's folder),
//   Int64 size, UInt64 fingerprint (FNV-1a over the bytes).
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

#include "framework/TachesParalleles.h"
#include "netlib/NetControleBase.h"
#include "platform/Types.h"

struct TRenommageEnregistrement {
  std::string Temporaire;  // full names, in the base's folder
  std::string Fichier;
  Int64 Taille = 0;        // TailleParPresence: told by presence
  UInt64 Empreinte = 0;
};

// The size of an entry told by presence (its fingerprint is 0).
constexpr Int64 TailleParPresence = -1;

// The journal's name: NomJournalEnregistrement (netlib/NetControleBase.h),
// whose lock keeps a journal's temporaries.

// The entry for a temporary written and pushed to the disk: its size and
// fingerprint read back from the disk; false when it cannot be read.
bool DecrireRenommage(const std::string& temporaire, const std::string& fichier, TRenommageEnregistrement& entree);
// The same from the bytes the temporary was written with and their
// fingerprint (TEmpreintesParalleles), once TEcrituresSynchronisees
// answered that it wrote and pushed them all.
TRenommageEnregistrement DecrireRenommageEcrit(const std::string& temporaire, const std::string& fichier,
                                               const std::vector<Byte>& octets, UInt64 empreinte);
// The entry of a temporary told by presence (see above).
TRenommageEnregistrement DecrireRenommageParPresence(const std::string& temporaire, const std::string& fichier);

// The fingerprint an entry carries (FNV-1a, 64 bits, over the bytes).
UInt64 EmpreinteEnregistrement(const std::vector<Byte>& octets);

// The fingerprints of the files of a save, computed on worker threads from
// the construction on, while the caller writes the files and pushes them to
// the disk (the fingerprints are pure functions of bytes that no one
// changes meanwhile); Resultats() waits for them. Each file's fingerprint is
// the same as EmpreinteEnregistrement's: one worker runs through one file,
// the biggest files handed out first so that the last to finish is short.
// The bytes stay alive and unchanged until Resultats() or the destruction,
// which waits too. Without a thread (none could start), the fingerprints
// are computed in Resultats().
class TEmpreintesParalleles {
 public:
  explicit TEmpreintesParalleles(std::vector<const std::vector<Byte>*> octets);
  // In the order of the construction's files.
  const std::vector<UInt64>& Resultats();

 private:
  static std::vector<std::size_t> PlusGrosEnPremier(const std::vector<const std::vector<Byte>*>& octets);
  std::vector<const std::vector<Byte>*> octets_;
  std::vector<std::size_t> ordre_;  // biggest first
  std::vector<UInt64> empreintes_;
  TTachesParalleles taches_;  // last: its workers read the members above
};

// Writes the bytes to `nom` (created or emptied) and pushes them to the
// disk; 0, or the errno of the failure.
int EcrireEtSynchroniser(const std::string& nom, const std::vector<Byte>& octets);

// Files written one after another as they come (created or emptied), on a
// worker thread while the caller makes the next ones, each one's writeback
// started at once without waiting (so that the disk writes the first files
// while the next ones are made), then all pushed to the disk together, by a
// few threads at once: the disk's journal flushed once for the set rather
// than once a file, the fsyncs waiting for writes under way. After a failed
// write the next files are not written. The files written are left for the
// caller to remove on a failure, once Synchroniser or Abandonner answered;
// the destruction abandons what is still under way. Without a thread (none
// could start) the files are written as they come.
class TEcrituresSynchronisees {
 public:
  TEcrituresSynchronisees() = default;
  ~TEcrituresSynchronisees();
  TEcrituresSynchronisees(const TEcrituresSynchronisees&) = delete;
  TEcrituresSynchronisees& operator=(const TEcrituresSynchronisees&) = delete;
  // `octets` stay where they are, unchanged, until Synchroniser or
  // Abandonner answered (a vector may be moved, not resized).
  void Ecrire(const std::string& nom, const std::vector<Byte>& octets);
  // Every file written pushed to the disk and closed; 0, or the errno of
  // the first failure (a write's, else a sync's) with the file's rank among
  // the writes in `enEchec`.
  int Synchroniser(std::size_t& enEchec);
  // The writes under way finished, every file closed unsynced.
  void Abandonner();

 private:
  struct TEcriture {
    std::string Nom;
    const Byte* Octets;
    std::size_t Taille;
    int Fd = -1;
    int Code = 0;
  };
  void Travailler(bool attendre);
  void Ecrire(TEcriture& ecriture);
  void Terminer();
  std::deque<TEcriture> ecritures_;  // by rank; stable for the worker
  std::size_t faites_ = 0;           // the worker's next rank
  bool fin_ = false;
  bool enEchec_ = false;
  std::mutex verrou_;
  std::condition_variable signal_;
  std::thread fil_;
};

// The journal written whole and pushed to the disk; 0 or the errno.
int EcrireJournalEnregistrement(const std::string& nomBase, const std::vector<TRenommageEnregistrement>& renommages);

// The journal removed and the folder pushed to the disk (the renames are
// done).
void TerminerJournalEnregistrement(const std::string& nomBase);

enum class TRepriseEnregistrement {
  Aucune,          // no journal, or the base held by another program
  Terminee,        // the new set completed (states 2 to 4)
  AncienneGardee,  // the old set kept (state 5)
  Impossible,      // state 6, or an unreadable journal: nothing touched
};

// What an opening does first (see the states above); it also removes the
// spare names (".~suppr") of the stem that a previous copy stopped before
// removing (application/CopiePrecedente.h). For Impossible, `fichier` names
// the file that is missing (or the journal itself).
TRepriseEnregistrement ReprendreEnregistrementInterrompu(const std::string& nomBase, std::string& fichier);
