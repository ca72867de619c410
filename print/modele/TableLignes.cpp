/*
 * Trims before cutting, so leading spaces use none of the capacity: "  ABCD" cut to 3 gives "ABC".
 */
#include "print/modele/TableLignes.h"

std::string CelluleTexte(const std::string& texte, std::size_t capacite) {
  const std::size_t d = texte.find_first_not_of(' ');
  if (d == std::string::npos) return "";
  const std::size_t f = texte.find_last_not_of(' ');
  std::string t = texte.substr(d, f - d + 1);
  if (t.size() > capacite) t.resize(capacite);
  return t;
}
