#include "platform/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/SysUtils.h"

TAtomicFileStepHook AtomicFileStepHook{[](TAtomicFileStep, const std::string&) { return 0; }};

namespace {

// Temporaries are ".<name>.~<pid>-XXXXXX"; the name part is cut so that the
// whole stays within a file name's limit.
constexpr std::size_t kNameKept = 200;
constexpr const char* kMark = ".~";
// A batch's journal: ".~batch.<pid>-XXXXXX", one "temporary\ttarget" line
// per file (names within the folder).
constexpr const char* kJournal = ".~batch.";

std::string Folder(const std::string& fileName) {
  std::string dir = ExtractFilePath(fileName);
  return dir.empty() ? std::string("./") : dir;
}

std::string Prefix(const std::string& fileName) {
  return "." + ExtractFileName(fileName).substr(0, kNameKept) + kMark + std::to_string(::getpid()) + "-";
}

// A new file of a unique name `prefix` + 6 letters, created with `mode`
// (the umask applies); answers the descriptor or -1 with errno.
int CreateUnique(const std::string& dir, const std::string& prefix, mode_t mode, std::string& name) {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char random[6];
    if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
      for (unsigned char& r : random) r = static_cast<unsigned char>(std::rand());
    }
    name = dir + prefix;
    for (unsigned char r : random) name += letters[r % (sizeof letters - 1)];
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, std::string_view bytes, int& err) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      err = errno;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void SyncFolder(const std::string& dir) {
  TFileDescriptor d(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (d.get() >= 0) ::fsync(d.get());
}

// The process that made a temporary or a journal: the digits from `after`
// in its name, which must end with "-" and the 6 letters of CreateUnique;
// 0 for a name of another form.
pid_t Owner(const std::string& name, std::size_t after) {
  pid_t pid = 0;
  std::size_t i = after;
  for (; i < name.size() && name[i] >= '0' && name[i] <= '9' && pid < 4194304 * 16; ++i)
    pid = pid * 10 + (name[i] - '0');
  return i > after && name.size() == i + 7 && name[i] == '-' ? pid : 0;
}

bool Running(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM; }

bool ReadWhole(const std::string& fileName, std::string& bytes) {
  TFileDescriptor fd(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return false;
  bytes.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

// Renames what a killed batch's journal still names, then removes the
// journal.
void FinishBatch(const std::string& dir, const std::string& journal) {
  std::string text;
  if (ReadWhole(dir + journal, text)) {
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(start, end - start);
      start = end + 1;
      const std::size_t tab = line.find('\t');
      if (tab == std::string::npos) continue;
      const std::string temporary = line.substr(0, tab), target = line.substr(tab + 1);
      // Names within the folder only: a damaged journal renames nothing
      // elsewhere.
      if (temporary.find('/') != std::string::npos || target.find('/') != std::string::npos) continue;
      std::rename((dir + temporary).c_str(), (dir + target).c_str());
    }
    SyncFolder(dir);
  }
  ::unlink((dir + journal).c_str());
}

}  // namespace

void RemoveStaleTemporaries(const std::string& folder) {
  const std::string dir = IncludeTrailingPathDelimiter(folder.empty() ? std::string(".") : folder);
  std::vector<std::string> journals, temporaries;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name.size() < 4 || name[0] != '.') continue;
      if (name.compare(0, std::strlen(kJournal), kJournal) == 0) {
        const pid_t pid = Owner(name, std::strlen(kJournal));
        if (pid > 0 && !Running(pid)) journals.push_back(name);
        continue;
      }
      const std::size_t mark = name.rfind(kMark);
      if (mark == std::string::npos || mark == 0) continue;
      const pid_t pid = Owner(name, mark + 2);
      if (pid > 0 && !Running(pid)) temporaries.push_back(name);
    }
    ::closedir(d);
  }
  // The journals first: the temporaries they name are the new files.
  for (const std::string& j : journals) FinishBatch(dir, j);
  for (const std::string& t : temporaries) {
    struct stat st {};
    if (::lstat((dir + t).c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink((dir + t).c_str());
  }
}

// ---------------------------------------------------------------- one file

TAtomicFile::~TAtomicFile() { Abandon(); }

int TAtomicFile::Open(const std::string& fileName, int mode, bool append) {
  Abandon();
  error_ = 0;
  target_ = fileName;
  struct stat st {};
  const bool link = ::lstat(fileName.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
  if (link && !ReplaceLink) {
    if (char* real = ::realpath(fileName.c_str(), nullptr)) {
      target_ = real;
      std::free(real);
    }
  }
  const std::string dir = Folder(target_);
  RemoveStaleTemporaries(dir);
  // A link replaced is no file whose permissions are kept.
  const bool exists = ReplaceLink ? ::lstat(target_.c_str(), &st) == 0 && S_ISREG(st.st_mode)
                                  : ::stat(target_.c_str(), &st) == 0;
  if ((error_ = AtomicFileStepHook(TAtomicFileStep::Create, target_)) != 0) return error_;
  fd_ = CreateUnique(ExtractFilePath(target_), Prefix(target_), 0666, temporary_);
  if (fd_ < 0) {
    error_ = errno;
    temporary_.clear();
    return error_;
  }
  const mode_t kept = mode >= 0 ? static_cast<mode_t>(mode) : exists ? (st.st_mode & 07777) : 0;
  if ((mode >= 0 || exists) && ::fchmod(fd_, kept) != 0) error_ = errno;
  if (!error_ && append && exists) {
    std::string bytes;
    if (!ReadWhole(target_, bytes)) error_ = errno ? errno : EIO;
    else Write(bytes);
  }
  if (error_) {
    const int err = error_;
    Abandon();
    error_ = err;
  }
  return error_;
}

int TAtomicFile::Write(std::string_view bytes) {
  if (error_ || fd_ < 0) return error_ ? error_ : EBADF;
  if (bytes.empty()) return 0;
  if ((error_ = AtomicFileStepHook(TAtomicFileStep::Write, target_)) != 0) return error_;
  WriteAll(fd_, bytes, error_);
  return error_;
}

int TAtomicFile::Close(bool sync) {
  if (fd_ < 0) return error_ ? error_ : EBADF;
  if (!error_ && sync && (error_ = AtomicFileStepHook(TAtomicFileStep::Sync, target_)) == 0 && ::fsync(fd_) != 0)
    error_ = errno;
  if (!error_) error_ = AtomicFileStepHook(TAtomicFileStep::Close, target_);
  // A failing close may lose what was written: checked too.
  if (::close(fd_) != 0 && !error_) error_ = errno;
  fd_ = -1;
  return error_;
}

int TAtomicFile::Commit(bool sync) {
  if (Close(sync) == 0 && (error_ = AtomicFileStepHook(TAtomicFileStep::Rename, target_)) == 0 &&
      std::rename(temporary_.c_str(), target_.c_str()) != 0)
    error_ = errno;
  if (error_) {
    const int err = error_;
    Abandon();
    return error_ = err;
  }
  temporary_.clear();
  if (sync) SyncFolder(Folder(target_));
  return 0;
}

void TAtomicFile::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

// ---------------------------------------------------------------- batches

TAtomicFileBatch::TAtomicFileBatch(std::string folder) : folder_(IncludeTrailingPathDelimiter(std::move(folder))) {
  RemoveStaleTemporaries(folder_);
}

TAtomicFileBatch::~TAtomicFileBatch() { Abandon(); }

int TAtomicFileBatch::Add(const std::string& name, std::string_view bytes) {
  if (error_) return error_;
  TAtomicFile f;
  if (f.Open(folder_ + name) == 0 && f.Write(bytes) == 0 && f.Close(false) == 0) {
    files_.emplace_back(f.temporary_, f.target_);
    f.temporary_.clear();  // the batch owns it now
    return 0;
  }
  Abandon();
  return error_ = f.Error();
}

int TAtomicFileBatch::Commit() {
  if (error_) return error_;
  if (files_.empty()) return 0;
  // The new files on the disk before the journal names them: one sync of
  // the file system for them all.
  {
    TFileDescriptor d(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if ((error_ = AtomicFileStepHook(TAtomicFileStep::Sync, folder_)) == 0 && (d.get() < 0 || ::syncfs(d.get()) != 0))
      error_ = errno;
    if (error_) {
      Abandon();
      return error_;
    }
  }
  std::string journal;
  for (const auto& [temporary, target] : files_)
    journal += ExtractFileName(temporary) + "\t" + ExtractFileName(target) + "\n";
  // The journal's own name carries this process, as a temporary's does.
  std::string journalName;
  const int fd = CreateUnique(folder_, std::string(kJournal) + std::to_string(::getpid()) + "-", 0600, journalName);
  if (fd < 0) {
    error_ = errno;
    Abandon();
    return error_;
  }
  ::close(fd);
  {
    TAtomicFile j;
    if (j.Open(journalName) != 0 || j.Write(journal) != 0 || j.Commit(true) != 0) {
      error_ = j.Error();
      ::unlink(journalName.c_str());
      Abandon();
      return error_;
    }
  }
  for (const auto& [temporary, target] : files_) {
    int err = AtomicFileStepHook(TAtomicFileStep::Rename, target);
    if (!err && std::rename(temporary.c_str(), target.c_str()) != 0) err = errno;
    if (err && !error_) error_ = err;
  }
  files_.clear();
  SyncFolder(folder_);
  // Failed renames stay in the journal: the next write into the folder
  // tries them again.
  if (!error_) ::unlink(journalName.c_str());
  return error_;
}

void TAtomicFileBatch::Abandon() {
  for (const auto& f : files_) ::unlink(f.first.c_str());
  files_.clear();
}
