/*
 * Joins folders and names, makes paths absolute and replaces environment-variable references by
 * plain string work; no state is kept between calls.
 */
#include "framework/Chemin.h"

#include <cstdlib>
#include <filesystem>

#include "framework/Fichier.h"
#include "platform/SysUtils.h"

void TPath::Combiner(const std::string& dossier, const std::string& nom, std::string& resultat) {
  if (dossier.empty()) resultat = nom;
  else if (dossier.back() == Separateur()) resultat = dossier + nom;
  else resultat = dossier + Separateur() + nom;
}

std::string TPath::Combiner(const std::string& dossier, const std::string& nom) {
  std::string r;
  Combiner(dossier, nom, r);
  return r;
}

std::string TPath::Developper(const std::string& chemin) {
  // With an error code the call reports failure instead of throwing, and the path then comes back
  // as given.
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(chemin, ec);
  return ec ? chemin : p.lexically_normal().string();
}

bool TPath::Existe(const std::string& chemin) { return TFile::Existe(chemin) || DirectoryExists(chemin); }

void TPath::DevelopperVariables(const std::string& texte, std::string& resultat) {
  // Built apart from resultat, which may be the same string as texte.
  std::string r;
  std::size_t i = 0;
  while (i < texte.size()) {
    const char c = texte[i];
    std::size_t fin = std::string::npos;
    std::string nom;
    if (c == '%') {
      fin = texte.find('%', i + 1);
      if (fin != std::string::npos) nom = texte.substr(i + 1, fin - i - 1);
    } else if (c == '$' && i + 1 < texte.size() && texte[i + 1] == '{') {
      fin = texte.find('}', i + 2);
      if (fin != std::string::npos) nom = texte.substr(i + 2, fin - i - 2);
    }
    const char* valeur = nom.empty() ? nullptr : std::getenv(nom.c_str());
    if (valeur) {
      r += valeur;
      i = fin + 1;
    } else if (fin != std::string::npos && c == '%') {
      r += texte.substr(i, fin - i + 1);  // an undefined "%NOM%" stays as it is
      i = fin + 1;
    } else {
      // Also reached by a lone "%" and by an undefined "${NOM}": only one character is copied, so
      // the scan goes on inside the braces, and "${%HOME%}" still has its HOME replaced.
      r += c;
      ++i;
    }
  }
  // The platform's answer carried its terminating zeros; none are kept.
  while (!r.empty() && r.back() == '\0') r.pop_back();
  resultat = r;
}
