/*
 * Checks edits of a memo against a maximum number of lines and a maximum length per line, a limit
 * of zero or less being off. The checks for a key, a deletion or a paste change nothing and return
 * a decision: refused or not, the message to show and sometimes a new caret place. CollerDansTexte
 * and ReparerTexte are the ones that rewrite the text given to them. Lines and columns count from
 * 0, and lengths are in bytes.
 */
#include "ui/skin/LimitesMemo.h"

#include <algorithm>

#include "platform/ResourceStrings.h"

namespace {

Q_RESOURCESTRING(RS_MemoLignesMaximum, "lignes maximum.");
Q_RESOURCESTRING(RS_MemoCaracteresMaximum, "caractères maximum par ligne.");
Q_RESOURCESTRING(RS_MemoCollageImpossible,
                 "Collage impossible : le nombre de caractères du presse-papier excède celui autorisé sur une ligne.");

// A line number outside the list gives 0, so callers can ask for a neighbouring line without
// checking that it exists.
Integer Longueur(const std::vector<std::string>& lignes, Integer i) {
  return i >= 0 && i < Integer(lignes.size()) ? Integer(lignes[std::size_t(i)].size()) : 0;
}

// The lines of a text as the edit control counts them: a final line break
// makes one more, empty line.
std::vector<std::string> LignesTexte(const std::string& t) {
  // "a\r\nb\r\n" gives "a", "b" and "", and an empty text gives one empty line, so the result is
  // never empty. Only the pair \r\n separates lines.
  std::vector<std::string> l;
  std::size_t d = 0;
  for (;;) {
    const std::size_t f = t.find("\r\n", d);
    if (f == std::string::npos) {
      l.push_back(t.substr(d));
      return l;
    }
    l.push_back(t.substr(d, f - d));
    d = f + 2;
  }
}

// The line holding a position.
Integer LigneDe(const std::string& t, Integer pos) {
  Integer ligne = 0;
  for (std::size_t f = t.find("\r\n"); f != std::string::npos && Integer(f) < pos; f = t.find("\r\n", f + 2)) ++ligne;
  return ligne;
}

}  // namespace

std::string TLimitesMemo::MessageLignes() const {
  return std::to_string(NombreMaxLignes) + " " + LoadResString(RS_MemoLignesMaximum);
}

std::string TLimitesMemo::MessageCaracteres() const {
  return std::to_string(NombreMaxCaracteresParLigne) + " " + LoadResString(RS_MemoCaracteresMaximum);
}

// Gives the index of the first line over the limit, or -1: with a maximum of 5, 7 lines give 5.
Integer TLimitesMemo::LigneEnTrop(Integer nombreLignes) const {
  return NombreMaxLignes > 0 && nombreLignes > NombreMaxLignes ? NombreMaxLignes : -1;
}

TDecisionMemo TLimitesMemo::Caractere(const std::vector<std::string>& lignes, Integer ligne, Integer colonne,
                                      char touche) const {
  TDecisionMemo d;
  if (NombreMaxLignes <= 0 && NombreMaxCaracteresParLigne <= 0) return d;
  // Unsigned, so that bytes above 127 pass the test for 32 and more instead of turning negative.
  const unsigned char code = static_cast<unsigned char>(touche);
  if (code == 8) {
    // Backspace at the start of a line joins it to the one before: with a maximum of 40, lines of
    // 30 and 15 may not be joined.
    if (colonne == 0 && ligne > 0 && NombreMaxCaracteresParLigne > 0 &&
        Longueur(lignes, ligne - 1) + Longueur(lignes, ligne) > NombreMaxCaracteresParLigne) {
      d.Refusee = true;
      d.Message = MessageCaracteres();
    }
  } else if (code == 13 || code == 10) {
    if (NombreMaxLignes > 0 && Integer(lignes.size()) >= NombreMaxLignes) {
      d.Refusee = true;
      d.DeplacerCurseur = true;
      if (ligne >= NombreMaxLignes - 1) {
        d.Message = MessageLignes();
        d.Ligne = ligne;
        d.Colonne = Longueur(lignes, ligne);
      } else {
        d.Ligne = ligne + 1;
        d.Colonne = 0;
      }
    }
  } else if (code >= 32) {
    if (NombreMaxCaracteresParLigne > 0 && Longueur(lignes, ligne) >= NombreMaxCaracteresParLigne) {
      d.Refusee = true;
      d.Message = MessageCaracteres();
    }
  }
  return d;
}

TDecisionMemo TLimitesMemo::Suppression(const std::vector<std::string>& lignes, Integer ligne,
                                        Integer colonne) const {
  TDecisionMemo d;
  if (NombreMaxCaracteresParLigne <= 0) return d;
  // Delete joins two lines only from the end of a line; elsewhere it shortens the line and is
  // accepted.
  bool finDeLigne = colonne >= Longueur(lignes, ligne);
  // At the last allowed line the joined length is not checked.
  bool derniereAutorisee = NombreMaxLignes > 0 && ligne >= NombreMaxLignes - 1;
  if (finDeLigne && !derniereAutorisee && ligne + 1 < Integer(lignes.size()) &&
      Longueur(lignes, ligne) + Longueur(lignes, ligne + 1) > NombreMaxCaracteresParLigne) {
    d.Refusee = true;
    d.Message = MessageCaracteres();
  }
  return d;
}

TDecisionMemo TLimitesMemo::Collage(const std::string& colle, Integer longueurLigne) const {
  TDecisionMemo d;
  // The pasted text counts as a whole, line breaks included: on a line of 30 with a maximum of 40,
  // 10 bytes pass and 11 are refused. A line already too long refuses even an empty paste.
  if (NombreMaxCaracteresParLigne > 0 && Integer(colle.size()) > NombreMaxCaracteresParLigne - longueurLigne) {
    d.Refusee = true;
    d.Message = LoadResString(RS_MemoCollageImpossible);
  }
  return d;
}

TDecisionMemo TLimitesMemo::CollerDansTexte(std::string& texte, Integer debut, Integer longueur,
                                            const std::string& colle, Integer& caret) const {
  debut = std::clamp<Integer>(debut, 0, Integer(texte.size()));
  // Uses the debut just clamped, so the selection cannot run past the end of the text.
  longueur = std::clamp<Integer>(longueur, 0, Integer(texte.size()) - debut);
  // The line is measured with the selection still in it, and the number of lines is not looked at.
  TDecisionMemo d = Collage(colle, Longueur(LignesTexte(texte), LigneDe(texte, debut)));
  if (d.Refusee) {
    // On refusal the text is unchanged and the caret goes to the start of the selection.
    caret = debut;
    return d;
  }
  texte = texte.substr(0, std::size_t(debut)) + colle + texte.substr(std::size_t(debut + longueur));
  caret = debut + Integer(colle.size());
  return d;
}

bool TLimitesMemo::ReparerTexte(std::string& texte) const {
  if (NombreMaxLignes <= 0) return false;
  std::vector<std::string> lignes = LignesTexte(texte);
  // Reads lignes anew at each call, so the second test sees the list after the removal.
  const auto finaleVide = [&] { return Integer(lignes.size()) == NombreMaxLignes + 1 && lignes.back().empty(); };
  bool change = false;
  if (Integer(lignes.size()) > NombreMaxLignes && !finaleVide()) {
    lignes.erase(lignes.begin() + NombreMaxLignes);
    change = true;
  }
  // Not an else: with a maximum of 3, the lines a, b, c, d and an empty one first lose d, then the
  // empty line.
  if (finaleVide()) {
    // Exactly the allowed lines and a final line break: only that break goes.
    lignes.pop_back();
    change = true;
  }
  // False means the text was left untouched, so the caller has nothing to write back.
  if (!change) return false;
  std::string t;
  for (std::size_t i = 0; i < lignes.size(); ++i) t += (i ? "\r\n" : "") + lignes[i];
  texte = t;
  return true;
}
