/*
 * Checks how the program's folders are chosen from the environment: its own variables first, then
 * the XDG ones, then HOME. The folders returned end in a slash, and those for user data and
 * configuration are created when asked for. Tests change the variables through ScopedEnv, so
 * nothing carries over to the next one in the same process.
 */
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/SysUtils.h"
#include "support/TestSupport.h"

namespace {

// Sets (or unsets, with nullopt) an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied at once, because the pointer from getenv may no longer be valid after setenv.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  // An empty optional means the variable was not set at all, which is not the same as set to an
  // empty string.
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Not a copy: the name must outlive the object, as string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Paths, ExecutableFolderHoldsTheTestProgram) {
  std::string exe = ExecutableFileName();
  EXPECT_EQ(ExtractFileName(exe), "test_platform");
  EXPECT_EQ(ExecutableFolder(), ExtractFilePath(exe));
  EXPECT_EQ(ExecutableFolder().back(), '/');
}

TEST(Paths, OwnVariablesComeFirstAndFoldersAreCreatedPrivate) {
  testsupport::TempDir tmp;
  ScopedEnv data("QUILLON_DATA_DIR", tmp.File("data"));
  ScopedEnv config("QUILLON_CONFIG_DIR", tmp.File("conf/deep"));
  ScopedEnv xdg("XDG_CONFIG_HOME", tmp.File("xdg"));
  EXPECT_EQ(UserDataFolder(), tmp.File("data") + "/");
  EXPECT_EQ(UserConfigFolder(), tmp.File("conf/deep") + "/");
  EXPECT_TRUE(DirectoryExists(tmp.File("data")));
  EXPECT_TRUE(DirectoryExists(tmp.File("conf/deep")));
  struct stat st {};
  ASSERT_EQ(stat(tmp.File("conf/deep").c_str(), &st), 0);
  // The mask leaves out the file type bits that st_mode also holds.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(Paths, XdgThenHome) {
  testsupport::TempDir tmp;
  ScopedEnv data("QUILLON_DATA_DIR", std::nullopt);
  ScopedEnv config("QUILLON_CONFIG_DIR", "");  // empty counts as unset
  ScopedEnv xdgData("XDG_DATA_HOME", tmp.File("xdgdata"));
  // A relative path is passed over, so the configuration folder comes from HOME.
  ScopedEnv xdgConfig("XDG_CONFIG_HOME", "relative/ignored");
  ScopedEnv home("HOME", tmp.Path());
  EXPECT_EQ(UserDataFolder(), tmp.File("xdgdata/quillon/"));
  EXPECT_EQ(UserConfigFolder(), tmp.File(".config/quillon/"));
  EXPECT_TRUE(DirectoryExists(tmp.File(".config/quillon")));
}

TEST(Paths, SystemSharedAndTemp) {
  {
    ScopedEnv sys("QUILLON_SYSTEM_CONFIG_DIR", std::nullopt);
    EXPECT_EQ(SystemConfigFolder(), "/etc/quillon/");
  }
  ScopedEnv sys("QUILLON_SYSTEM_CONFIG_DIR", "/opt/q/etc");
  EXPECT_EQ(SystemConfigFolder(), "/opt/q/etc/");
  {
    ScopedEnv share("QUILLON_SHARE_DIR", std::nullopt);
    // With the program in /x/bin/ this gives /x/share/quillon/. The trailing slash has to go
    // first, or ExtractFilePath would return /x/bin/ itself.
    EXPECT_EQ(ShippedDataFolder(), ExtractFilePath(ExcludeTrailingPathDelimiter(ExecutableFolder())) +
                                       "share/quillon/");
  }
  ScopedEnv tmpdir("TMPDIR", "/var/tmp");
  EXPECT_EQ(TempFolder(), "/var/tmp/");
}

TEST(Paths, ShippedFilesBesideTheExecutableFirst) {
  testsupport::TempDir tmp;
  ScopedEnv share("QUILLON_SHARE_DIR", tmp.Path());
  EXPECT_EQ(FindShippedFile("absent.lng"), "");
  std::ofstream(tmp.File("Config.lng")) << "x";
  EXPECT_EQ(FindShippedFile("Config.lng"), tmp.File("Config.lng"));
  // Found although the share folder points elsewhere and holds no such file.
  EXPECT_EQ(FindShippedFile("test_platform"), ExecutableFileName());
}

}  // namespace
