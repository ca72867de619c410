// Paths: joining a folder and a name, expanding paths and environment
// variables, testing that a path exists. Nothing here raises.
#pragma once

#include <string>

class TPath {
 public:
  TPath() = delete;

  // The path delimiter of this port.
  static char Separateur() { return '/'; }
  // dossier + "/" + nom; no second delimiter when the folder ends with one;
  // nom alone when the folder is empty.
  static void Combiner(const std::string& dossier, const std::string& nom, std::string& resultat);
  static std::string Combiner(const std::string& dossier, const std::string& nom);
  // The full path against the current folder, "." and ".." resolved (links
  // are not).
  static std::string Developper(const std::string& chemin);
  // A file or a folder of that name exists.
  static bool Existe(const std::string& chemin);
  // The text with its environment-variable references replaced: "%NOM%" as
  // on the original platform, and "${NOM}"; a reference to an undefined
  // variable is left as it is. Pure text substitution: nothing is run.
  static void DevelopperVariables(const std::string& texte, std::string& resultat);
};
