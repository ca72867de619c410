/*
 * Works out the program's folders from environment variables, the password database and /proc, and
 * creates the user's own on demand. Each folder function passes its choice through Folder for the
 * trailing slash or builds the path with one, so callers can append a file name directly. Nothing
 * is cached: each call reads the environment again.
 */
#include "platform/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/SysUtils.h"

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// An XDG base variable: used only when set to an absolute path.
std::string XdgEnv(const char* name) {
  std::string v = Env(name);
  return !v.empty() && v[0] == '/' ? v : std::string();
}

// HOME comes before the password database, and /tmp is the last resort, so the answer is not
// empty.
std::string Home() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* result = nullptr;
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &result) == 0 && result && result->pw_dir)
    return result->pw_dir;
  return "/tmp";
}

std::string Folder(std::string path) { return IncludeTrailingPathDelimiter(path); }

// mkdir -p, each created level readable by the user only.
void CreatePrivateFolder(const std::string& folder) {
  // For "/a/b/" the loop makes "/a", "/a/b", then "/a/b/" again; EEXIST is the normal answer for
  // levels already there. Any other failure stops silently, and UserFolder still returns the path.
  std::string path;
  std::size_t i = 0;
  while (i < folder.size()) {
    std::size_t next = folder.find('/', i + 1);
    if (next == std::string::npos) next = folder.size();
    path = folder.substr(0, next);
    i = next;
    if (path.empty() || path == "/") continue;
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return;
  }
}

std::string UserFolder(const char* ownVar, const char* xdgVar, const char* homeRelative) {
  std::string dir = Env(ownVar);
  if (dir.empty()) {
    std::string xdg = XdgEnv(xdgVar);
    dir = xdg.empty() ? Home() + homeRelative : xdg + "/quillon";
  }
  dir = Folder(dir);
  if (!DirectoryExists(dir)) CreatePrivateFolder(dir);
  return dir;
}

}  // namespace

std::string ExecutableFileName() {
  std::vector<char> buf(4096);
  // readlink adds no terminating zero, so the string is built from the returned length.
  ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return {};
  return std::string(buf.data(), static_cast<std::size_t>(n));
}

std::string ExecutableFolder() { return ExtractFilePath(ExecutableFileName()); }

std::string UserDataFolder() { return UserFolder("QUILLON_DATA_DIR", "XDG_DATA_HOME", "/.local/share/quillon"); }

std::string UserConfigFolder() { return UserFolder("QUILLON_CONFIG_DIR", "XDG_CONFIG_HOME", "/.config/quillon"); }

std::string SystemConfigFolder() {
  std::string dir = Env("QUILLON_SYSTEM_CONFIG_DIR");
  return Folder(dir.empty() ? "/etc/quillon" : dir);
}

std::string ShippedDataFolder() {
  std::string dir = Env("QUILLON_SHARE_DIR");
  if (!dir.empty()) return Folder(dir);
  // <prefix>/bin/quillon → <prefix>/share/quillon/
  std::string bin = ExcludeTrailingPathDelimiter(ExecutableFolder());
  // With the executable in /opt/q/bin/, dropping the last slash lets ExtractFilePath cut "bin"
  // too, giving /opt/q/share/quillon/.
  return ExtractFilePath(bin) + "share/quillon/";
}

std::string FindShippedFile(const std::string& name) {
  for (const std::string& folder : {ExecutableFolder(), ShippedDataFolder()}) {
    std::string path = folder + name;
    if (FileExists(path)) return path;
  }
  return {};
}

std::string TempFolder() {
  std::string dir = Env("TMPDIR");
  return Folder(dir.empty() ? "/tmp" : dir);
}
