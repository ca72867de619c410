// The files attached to a free mail, as the mail windows keep and show
// them: full paths (the file system's names), each once (compared without
// case), shown as their names made text each followed by ";" with a blank
// between two ("a.pdf; b.doc;"), and removed from that view by Delete or
// Backspace at the caret.
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

class TListePiecesJointes {
 public:
  // False when the path is already held.
  bool Ajouter(const std::string& chemin);
  const std::vector<std::string>& Chemins() const { return chemins_; }
  bool Vide() const { return chemins_.empty(); }
  void Vider() { chemins_.clear(); }
  std::string Texte() const;
  // Each caret position from the selection's start to its end designates an
  // entry (the ";" before it counted); those entries are removed. Nothing
  // with the caret at 0 and no selection. True when something was removed.
  bool SupprimerAuCurseur(Integer debutSelection, Integer longueurSelection);

 private:
  std::vector<std::string> chemins_;
};

// The windows' entry showing the files (MemoPieceJointe of their views):
// enabled while it holds one.
void ReglerEntreePiecesJointes(const TListePiecesJointes& pieces, TEtatControle& entree);
