// File names, files and system errors. "/" separates folders on this port;
// file names are byte strings as the system gives them.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/AtomicFile.h"
#include "platform/SysUtils.h"

namespace fs = std::filesystem;

// Each step runs only if the one before returned 0, so a failed write is never committed. The
// result is the error the file object holds at the end.
int WriteFileAtomically(const std::string& fileName, std::string_view bytes, unsigned mode, bool sync) {
  TAtomicFile f;
  if (f.Open(fileName, static_cast<int>(mode)) == 0 && f.Write(bytes) == 0) f.Commit(sync);
  return f.Error();
}

// A negative descriptor means there is nothing to close.
TFileDescriptor::~TFileDescriptor() {
  if (fd_ >= 0) close(fd_);
}

std::string ExtractFileName(const std::string& fileName) {
  std::size_t p = fileName.rfind(PathDelim);
  return p == std::string::npos ? fileName : fileName.substr(p + 1);
}

// Keeps the trailing delimiter: "/a/b.txt" gives "/a/", where ExtractFileDir gives "/a".
std::string ExtractFilePath(const std::string& fileName) {
  std::size_t p = fileName.rfind(PathDelim);
  return p == std::string::npos ? std::string() : fileName.substr(0, p + 1);
}

std::string ExtractFileDir(const std::string& fileName) {
  std::size_t p = fileName.rfind(PathDelim);
  if (p == std::string::npos) return {};
  // For a name directly under the root the delimiter is the folder itself: "/x" gives "/".
  return p == 0 ? std::string(1, PathDelim) : fileName.substr(0, p);
}

std::string ExtractFileExt(const std::string& fileName) {
  std::size_t slash = fileName.rfind(PathDelim);
  std::size_t dot = fileName.rfind('.');
  // A dot before the last delimiter belongs to a folder, so "a.d/file" has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return fileName.substr(dot);
}

// The new extension brings its own dot: "a.txt" with ".bak" gives "a.bak".
std::string ChangeFileExt(const std::string& fileName, const std::string& extension) {
  std::string ext = ExtractFileExt(fileName);
  return fileName.substr(0, fileName.size() - ext.size()) + extension;
}

std::string IncludeTrailingPathDelimiter(const std::string& path) {
  return !path.empty() && path.back() == PathDelim ? path : path + PathDelim;
}

std::string ExcludeTrailingPathDelimiter(const std::string& path) {
  // The size test leaves the root "/" whole.
  if (path.size() > 1 && path.back() == PathDelim) return path.substr(0, path.size() - 1);
  return path;
}

// stat follows links, so a link whose target is gone counts as absent.
bool FileExists(const std::string& fileName) {
  struct stat st {};
  return !fileName.empty() && stat(fileName.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& dir) {
  struct stat st {};
  return !dir.empty() && stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ForceDirectories(const std::string& dir) {
  if (dir.empty()) return false;
  std::error_code ec;
  fs::create_directories(fs::path(ExcludeTrailingPathDelimiter(dir)), ec);
  if (ec) errno = ec.value();
  // The answer comes from looking at the disk afterwards, so a folder that was already there
  // counts as success.
  return DirectoryExists(dir);
}

bool DeleteFile(const std::string& fileName) {
  // Folders are refused first, with a fixed error code. A link to a folder is refused too, as
  // DirectoryExists follows it.
  if (DirectoryExists(fileName)) {
    errno = EISDIR;
    return false;
  }
  return unlink(fileName.c_str()) == 0;
}

bool RenameFile(const std::string& oldName, const std::string& newName) {
  // The original platform refuses to replace an existing file; rename(2)
  // would replace it silently. renameat2 refuses atomically where the file
  // system supports it; elsewhere check first.
  if (renameat2(AT_FDCWD, oldName.c_str(), AT_FDCWD, newName.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Only these two errors mean that the flag is not supported. Others, such as EEXIST, are final,
  // and errno is left for the caller.
  if (errno != EINVAL && errno != ENOSYS) return false;
  struct stat st {};
  // lstat does not follow links, so a dangling link also counts as an existing name; rename would
  // replace it.
  if (lstat(newName.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return std::rename(oldName.c_str(), newName.c_str()) == 0;
}

std::string SysErrorMessage(Integer errorCode) {
  // Null for a number the C library does not know.
  if (const char* text = strerrordesc_np(errorCode)) return text;
  return "Unknown error " + IntToStr(errorCode);
}

// errno is per thread and later calls may change it, so read it right after the failure.
Integer GetLastError() { return errno; }
void SetLastError(Integer errorCode) { errno = errorCode; }
