// The limited memo's rules, without a widget: which keys and pastes a memo
// limited in lines and in characters per line refuses, and what it shows.
// Both limited memos ask them before letting a key or a paste through:
// TQSMemo (QSMultiListe.h) and the memo of TQSSkinMemoScrollBars
// (dialogs/QSSkinMemoScrollBars.h), which shows only the line-limit and
// Delete messages (a full line or a refused join is silent there).
// Lines and columns count from 0.
//
// Here although Qt-free: the memo's limits: read only by the widget layers, it
// stays beside the controls it serves.
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

struct TDecisionMemo {
  bool Refusee = false;
  std::string Message;          // shown in an information box when not empty
  bool DeplacerCurseur = false; // the caret goes to (Ligne, Colonne)
  Integer Ligne = 0, Colonne = 0;
};

class TLimitesMemo {
 public:
  Integer NombreMaxLignes = 0;              // 0: no limit
  Integer NombreMaxCaracteresParLigne = 0;  // 0: no limit

  bool Actives() const { return NombreMaxLignes > 0 || NombreMaxCaracteresParLigne > 0; }

  // After a change: the line to delete (the one just after the last allowed
  // one), −1 when the memo holds no more lines than allowed.
  Integer LigneEnTrop(Integer nombreLignes) const;
  // A key typed with the caret at (ligne, colonne): Backspace (8), Enter
  // (13 or 10) or a printable character (32 and above).
  TDecisionMemo Caractere(const std::vector<std::string>& lignes, Integer ligne, Integer colonne, char touche) const;
  // The Delete key at (ligne, colonne).
  TDecisionMemo Suppression(const std::vector<std::string>& lignes, Integer ligne, Integer colonne) const;
  // A paste of `colle` onto a caret line of `longueurLigne` characters; a
  // refused paste changes nothing.
  TDecisionMemo Collage(const std::string& colle, Integer longueurLigne) const;

  // On a text whose lines end with "\r\n": a paste of `colle` over the
  // selection [debut, debut+longueur), under Collage's rule on the caret's
  // line. A refused paste leaves `texte` as it was and puts `caret` on
  // `debut`; otherwise `caret` goes after the pasted text.
  TDecisionMemo CollerDansTexte(std::string& texte, Integer debut, Integer longueur, const std::string& colle,
                                Integer& caret) const;
  // After a change, on a text whose lines end with "\r\n": a line beyond the
  // limit is removed, and a final line break after the last allowed line is
  // removed (only that break: the text before it stays whatever the caret).
  // Answers whether the text changed.
  bool ReparerTexte(std::string& texte) const;

  std::string MessageLignes() const;
  std::string MessageCaracteres() const;
};
