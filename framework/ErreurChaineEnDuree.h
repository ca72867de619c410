// The error of a text that does not read as a stored duration.
#pragma once

#include <string>

#include "framework/Erreur.h"
#include "platform/ResourceStrings.h"

Q_RESOURCESTRING(RS_ErreurChaineEnDuree_S, "Impossible de convertir en durée la chaîne \"%s\".");

class TErreurChaineEnDuree : public TErreur {
  Q_CLASS(TErreurChaineEnDuree, TErreur)
 public:
  // The blank instance that LireObjet fills.
  TErreurChaineEnDuree() = default;
  // A confided error naming the text; a complement, when given, follows
  // after a blank.
  explicit TErreurChaineEnDuree(const std::string& texte, const std::string& complement = {});
};
