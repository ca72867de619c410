// Helpers of the print framework's tests: running the PDF checkers (qpdf,
// poppler's pdfinfo, pdftotext, pdffonts, pdftoppm) on what a test wrote.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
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

// The number of text lines of a page (1-based) that pdftotext finds.
inline int LignesTexte(const std::string& pdf, int page = 1) {
  const std::string p = std::to_string(page);
  std::istringstream texte(Lancer("pdftotext -layout -f " + p + " -l " + p + " '" + pdf + "' -").Sortie);
  int n = 0;
  for (std::string ligne; std::getline(texte, ligne);)
    if (ligne.find_first_not_of(" \f\r") != std::string::npos) ++n;
  return n;
}

// The horizontal rules of a page (1-based) as pdftoppm draws it in grey at
// 100 dpi without smoothing: the pixel rows holding a run of dark pixels
// at least `longueurMm` long, adjacent rows counted once; -1 when the page
// could not be drawn. (`dossier`: a folder for the picture.)
inline int TraitsHorizontaux(const std::string& pdf, const std::string& dossier, int page = 1,
                             double longueurMm = 20) {
  const std::string p = std::to_string(page), image = dossier + "/traits_" + p;
  if (Lancer("pdftoppm -gray -r 100 -aa no -aaVector no -singlefile -f " + p + " -l " + p + " '" + pdf + "' '" +
             image + "'")
          .Code != 0)
    return -1;
  std::ifstream f(image + ".pgm", std::ios::binary);
  std::string magique;
  int largeur = 0, hauteur = 0, maximum = 0;
  f >> magique >> largeur >> hauteur >> maximum;
  f.get();
  const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (magique != "P5" || maximum != 255 || octets.size() < std::size_t(largeur) * std::size_t(hauteur)) return -1;
  const int longueur = int(longueurMm * 100 / 25.4);
  int traits = 0;
  bool precedent = false;
  for (int y = 0; y < hauteur; ++y) {
    int suite = 0, plusLongue = 0;
    for (int x = 0; x < largeur; ++x) {
      suite = static_cast<unsigned char>(octets[std::size_t(y) * std::size_t(largeur) + std::size_t(x)]) < 128 ? suite + 1 : 0;
      plusLongue = suite > plusLongue ? suite : plusLongue;
    }
    const bool trait = plusLongue >= longueur;
    if (trait && !precedent) ++traits;
    precedent = trait;
  }
  return traits;
}

}  // namespace outilspdf
