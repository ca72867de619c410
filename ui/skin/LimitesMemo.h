// The limited memo's rules, without a widget: which keys and pastes a memo
// limited in lines and in characters per line refuses, and what it shows.
// TQSMemo (QSMultiListe.h) asks them before letting a key or a paste through.
// Lines and columns count from 0.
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

  std::string MessageLignes() const;
  std::string MessageCaracteres() const;
};
