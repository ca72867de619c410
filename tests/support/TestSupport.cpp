/*
 * Gives the tests temporary folders, byte and hex conversions, stored samples and the French
 * wording. The process folder and the catalogue are function statics, made on the first call and
 * shared by later ones, while a TempDir object owns a folder of its own. Samples are read through
 * ReadFileBytes, where a file that does not open gives an empty vector, not an error.
 */
#include "support/TestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/CodePages.h"

namespace fs = std::filesystem;

namespace testsupport {

namespace {

class DossierDuProcessus {
 public:
  DossierDuProcessus() {
    std::string tmpl = ::testing::TempDir() + "quillon-" + std::to_string(::getpid()) + "-XXXXXX";
    // mkdtemp writes the final name over the X's in tmpl itself, so path_ must be taken from it
    // afterwards.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed in " + ::testing::TempDir());
    path_ = tmpl + "/";
  }
  ~DossierDuProcessus() {
    // With an error_code, a failed removal is not thrown out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

const std::string& ProcessTempDir() {
  static const DossierDuProcessus dossier;
  return dossier.Path();
}

TempDir::TempDir() {
  fs::path base = fs::temp_directory_path();
  // A data folder of home/data puts the base at home/tmp, beside the data and not inside it.
  if (const char* d = std::getenv("QUILLON_DATA_DIR")) base = fs::path(d).parent_path() / "tmp";
  fs::create_directories(base);
  std::string tmpl = (base / "t-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::string Hex(const std::vector<Byte>& bytes) {
  std::string out;
  char buf[4];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(buf, sizeof buf, "%02X", bytes[i]);
    if (i) out += ' ';
    out += buf;
  }
  return out;
}

std::vector<Byte> FromHex(const std::string& text) {
  std::vector<Byte> out;
  std::string digits;
  for (char c : text)
    if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
  // Separators are already gone: "03 4E" became "034E", read in pairs at 0 and 2. A last digit
  // without a partner is dropped.
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
    out.push_back(static_cast<Byte>(std::stoul(digits.substr(i, 2), nullptr, 16)));
  return out;
}

std::vector<Byte> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& path, const std::vector<Byte>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<Byte> FixtureBytes(const char* sourceFile, const std::string& name) {
  return ReadFileBytes((fs::path(sourceFile).parent_path() / "data" / name).string());
}

const std::map<std::string, std::string>& CatalogueFrancais() {
  static const std::map<std::string, std::string> textes = [] {
    std::map<std::string, std::string> t;
    std::ifstream f(QUILLON_CATALOGUE_FR);
    std::string ligne;
    while (std::getline(f, ligne)) {
      const std::string debut = "cle=\"", milieu = "\">", fin = "</chaine>";
      if (ligne.rfind(debut, 0) != 0) continue;
      const auto m = ligne.find(milieu), e = ligne.rfind(fin);
      // With the end mark before the middle one, the unsigned length e - m - 2 would wrap round.
      if (m == std::string::npos || e == std::string::npos || e < m) continue;
      // The 2 skips the middle mark; a key met twice keeps its last text.
      t[ligne.substr(debut.size(), m - debut.size())] = Utf8ToAnsi(ligne.substr(m + 2, e - m - 2));
    }
    return t;
  }();
  return textes;
}

std::string TexteFrancais(const std::string& cle, Integer) {
  const auto& textes = CatalogueFrancais();
  const auto i = textes.find(cle);
  return i == textes.end() ? cle : i->second;
}

}  // namespace testsupport
