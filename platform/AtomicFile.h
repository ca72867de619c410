// Files replaced whole or not at all.
//
// A new content goes to a temporary file beside its target
// (".<name>.~<pid>-XXXXXX", in the target's folder so that the rename stays
// on one file system); every write and the close are checked, the file is
// synced when the data matters, then renamed over the target. A crash, a
// kill or a full disk thus leaves the earlier file as it was, or the new
// one whole. A failed write removes its temporary and answers the errno
// value of the step that failed: never a success.
//
// A temporary whose process no longer runs (a write killed on the way) is
// removed by the next write of a file in its folder.
//
//   TAtomicFile f;
//   int err = f.Open(name);                   // or Open(name, -1, true): append to a copy
//   for (...) err = f.Write(line);            // the first failure is kept; later writes do nothing
//   err = f.Commit(true);                     // synced, closed, renamed over `name`
//
// Several files that belong together (the calendars of one export) are put
// in place by a TAtomicFileBatch: every new file is written and synced
// first, then a journal naming them is written, then the renames run and
// the journal goes. A batch killed during its renames is finished by the
// next write into the folder, which renames what the journal still names:
// the folder then holds the new files together, never some new and some
// old.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Hook.h"

// The steps of an atomic write, each announced to AtomicFileStepHook.
enum class TAtomicFileStep { Create, Write, Sync, Close, Rename };

// Called before each step of every atomic write with the target's name;
// answers 0 to go on, or an errno value that fails the step as the system
// would. Default: 0. A seam for the tests (a full disk, a kill at a given
// step).
using TAtomicFileStepHook = THook<int(TAtomicFileStep step, const std::string& target)>;
extern TAtomicFileStepHook AtomicFileStepHook;

class TAtomicFile {
 public:
  TAtomicFile() = default;
  // A file neither committed nor abandoned is abandoned.
  ~TAtomicFile();
  TAtomicFile(const TAtomicFile&) = delete;
  TAtomicFile& operator=(const TAtomicFile&) = delete;

  // Starts the new content of `fileName` (a symbolic link is followed to
  // the file it names, unless ReplaceLink). `mode`: the permissions of the
  // new file; -1 keeps those of the file replaced, or gives a new file 0666
  // less the umask.
  // `append` starts from a copy of the current file (an empty start when
  // there is none). Answers 0 or an errno value.
  int Open(const std::string& fileName, int mode = -1, bool append = false);
  // Adds bytes; answers 0 or the errno value of the first failure of the
  // file (a failed file takes no more bytes).
  int Write(std::string_view bytes);
  // Synced (when `sync`, with the folder after the rename), closed and
  // renamed over the target. On failure the target is untouched and the
  // temporary removed. Answers 0 or an errno value.
  int Commit(bool sync);
  // Closes and removes the temporary; the target stays as it was.
  void Abandon();

  // Set before Open: a symbolic link at `fileName` is replaced by the new
  // file, never written through (for names that outside data chose).
  bool ReplaceLink = false;

  bool IsOpen() const { return fd_ >= 0; }
  int Error() const { return error_; }
  // The file replaced (links followed) and the temporary being written.
  const std::string& Target() const { return target_; }
  const std::string& TemporaryName() const { return temporary_; }

 private:
  friend class TAtomicFileBatch;
  // Everything but the rename: synced when asked, closed.
  int Close(bool sync);

  int fd_ = -1;
  int error_ = 0;
  std::string target_, temporary_;
};

class TAtomicFileBatch {
 public:
  // The files of the batch go into `folder` (which must exist).
  explicit TAtomicFileBatch(std::string folder);
  // A batch not committed is abandoned: no target changed.
  ~TAtomicFileBatch();
  TAtomicFileBatch(const TAtomicFileBatch&) = delete;
  TAtomicFileBatch& operator=(const TAtomicFileBatch&) = delete;

  // Writes the new content of a file of the folder (its name without a
  // folder) without putting it in place (Commit syncs them all at once). Answers 0 or an errno
  // value; a failed file fails the batch.
  int Add(const std::string& name, std::string_view bytes);
  // Puts every file in place (journal, renames, journal removed). Answers
  // 0, or the errno value of the first failure: before the journal nothing
  // changed; after it, the next write into the folder ends the renames.
  int Commit();
  void Abandon();
  int Error() const { return error_; }

 private:
  std::string folder_;
  std::vector<std::pair<std::string, std::string>> files_;  // temporary, target
  int error_ = 0;
};

// Removes the temporaries of `folder` whose process no longer runs, after
// finishing the batches such a process left half renamed. Every Open and
// every batch does it for its folder.
void RemoveStaleTemporaries(const std::string& folder);
