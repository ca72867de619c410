// Typed arrays of Booleans (one byte per element). False sorts before True;
// the comparison context and parameter are ignored. A free slot, and every
// slot of a cleared fixed array, holds False. Stored as one byte
// (EcrireBooleen); traced as a block "Element" of type "Booleen" holding
// "Valeur" = "True" or "False". The three public classes are registered by
// name.
#pragma once

#include <string>

#include "containers/TypedArray.h"

class TArrayOfBooleen;

struct TMethodesBooleen {
  TMethodesBooleen() = delete;
  using Element = bool;
  static constexpr const char* NomElement = "Booleen";

  static TArrayOfBooleen* CreerTableau(Integer elementsParPage, bool dynamique, bool libererElements,
                                       bool temporaire);
  static void Copier(const bool& element, bool& copie, TCustomParametre*) { copie = element; }
  static Integer Comparer(const bool& a, const bool& b, TContexteComparaison, Integer) {
    return a == b ? 0 : a ? 1 : -1;
  }
  // "True" or "False".
  static std::string EnTexte(const bool& element) { return element ? "True" : "False"; }
  static void Tracer(const bool& element, bool detaille, std::string& texte, TCustomTraceur* traceur);
  static void Ecrire(const bool& element, IFormatter* formateur, TFormatSerialisationClass mode);
  static bool Lire(IFormatter* formateur, TFormatSerialisationClass mode);
};

Q_TYPED_ARRAY(TArrayOfBooleen, TMethodesBooleen);
Q_TYPED_PAGED_ARRAY(TPagedArrayOfBooleen, TMethodesBooleen);
Q_TYPED_FIXED_ARRAY(TFixedArrayOfBooleen, TMethodesBooleen);

inline TArrayOfBooleen* TMethodesBooleen::CreerTableau(Integer elementsParPage, bool dynamique,
                                                       bool libererElements, bool temporaire) {
  return new TArrayOfBooleen(elementsParPage, dynamique, libererElements, temporaire);
}
