/*
 * Keeps the attached files and turns a caret position or selection in their displayed text back
 * into the entries to remove. SupprimerAuCurseur counts the ";" of the text built by Texte, so the
 * two must change together.
 */
#include "mail/print/PiecesJointes.h"

#include <algorithm>
#include <set>

#include "platform/CodePages.h"
#include "platform/SysUtils.h"

bool TListePiecesJointes::Ajouter(const std::string& chemin) {
  const std::string bas = AnsiLowerCase(chemin);
  for (const std::string& c : chemins_)
    if (AnsiLowerCase(c) == bas) return false;
  chemins_.push_back(chemin);
  return true;
}

std::string TListePiecesJointes::Texte() const {
  std::string t;
  for (std::size_t i = 0; i < chemins_.size(); ++i) t += (i ? " " : "") + FileNameToAnsi(ExtractFileName(chemins_[i])) + ";";
  return t;
}

bool TListePiecesJointes::SupprimerAuCurseur(Integer debutSelection, Integer longueurSelection) {
  if (debutSelection <= 0 && longueurSelection <= 0) return false;
  const std::string vue = Texte();
  std::set<Integer> indices;
  for (Integer p = std::max<Integer>(debutSelection, 0); p <= debutSelection + std::max<Integer>(longueurSelection, 0);
       ++p) {
    // The entry is the number of ";" before the caret, its own closing one excepted. In "a.pdf;
    // b.doc;" carets 6 and 7 give entry 0, carets 8 and 13 entry 1.
    std::string avant = vue.substr(0, std::size_t(std::clamp<Integer>(p - 1, 0, Integer(vue.size()))));
    if (!avant.empty() && avant.back() == ';') avant = Trim(avant.substr(0, avant.size() - 1));
    indices.insert(Integer(std::count(avant.begin(), avant.end(), ';')));
  }
  bool retire = false;
  // Highest index first, so the lower ones stay valid.
  for (auto i = indices.rbegin(); i != indices.rend(); ++i)
    if (*i >= 0 && *i < Integer(chemins_.size())) {
      chemins_.erase(chemins_.begin() + *i);
      retire = true;
    }
  return retire;
}

void ReglerEntreePiecesJointes(const TListePiecesJointes& pieces, TEtatControle& entree) { entree.Actif = !pieces.Vide(); }
