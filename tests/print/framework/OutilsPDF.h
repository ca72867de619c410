// Helpers of the print framework's tests: running the PDF checkers (qpdf,
// poppler's pdfinfo, pdftotext, pdffonts, pdftoppm) on what a test wrote.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace outilspdf {

struct Resultat {
  int Code = -1;
  std::string Sortie;
};

// Runs a command line built by the test from its own fixed words and a
// temporary folder; stdout and stderr together.
inline Resultat Lancer(const std::string& commande) {
  Resultat r;
  FILE* f = popen((commande + " 2>&1").c_str(), "r");
  if (!f) return r;
  std::array<char, 4096> buf;
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), f)) > 0) r.Sortie.append(buf.data(), n);
  int status = pclose(f);
  r.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

inline bool Present(const std::string& outil) { return Lancer("command -v " + outil).Code == 0; }

// The value of a "Key:   value" line of pdfinfo.
inline std::string Champ(const std::string& info, const std::string& cle) {
  std::size_t p = info.find(cle + ":");
  if (p == std::string::npos) return {};
  p += cle.size() + 1;
  while (p < info.size() && info[p] == ' ') ++p;
  std::size_t e = info.find('\n', p);
  return info.substr(p, e == std::string::npos ? std::string::npos : e - p);
}

}  // namespace outilspdf
