// Helpers shared by the tests: a fresh temporary folder per test and byte
// dumps for comparing stored layouts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Types.h"

namespace testsupport {

// A folder of this test process under testing::TempDir(), made on first use
// and removed when the process ends; the path ends with '/'. Two test
// programs, or two suites run at once, never meet on a file name there.
const std::string& ProcessTempDir();

// A new empty folder under the build's test home, removed at destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// "03 00 00 00 4E 49 4C"
std::string Hex(const std::vector<Byte>& bytes);
std::vector<Byte> FromHex(const std::string& text);
std::vector<Byte> ReadFileBytes(const std::string& path);
// Replaces the file at path with exactly these bytes.
void WriteFileBytes(const std::string& path, const std::vector<Byte>& bytes);
// The bytes of <folder of sourceFile>/data/<name>: a test passes __FILE__ to
// read the stored samples kept beside it.
std::vector<Byte> FixtureBytes(const char* sourceFile, const std::string& name);
// The French catalogue of the sources (resources/lang/fr/CHAINES.txt), key
// to text in the program's 8-bit code page: for a test that shows the
// program's own wording, through TexteDeCleHook.
const std::map<std::string, std::string>& CatalogueFrancais();
// A key's text in that catalogue (a key it lacks reads as itself), in the
// form of TexteDeCleHook:
//   testsupport::HookGuard hook(TexteDeCleHook, testsupport::TexteFrancais);
std::string TexteFrancais(const std::string& cle, Integer mode = 0);

}  // namespace testsupport
