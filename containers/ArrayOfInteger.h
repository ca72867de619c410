// Typed arrays of signed 32-bit integers: the reference instance of the
// typed-array family. A free slot holds 0; elements compare as signed numbers
// and the comparison context and parameter are ignored. Stored as 4 bytes
// (EcrireInteger); traced as a block "Element" of type "INTEGER" holding
// "Valeur". The three public classes are registered by name.
#pragma once

#include <string>

#include "containers/TypedArray.h"

class TArrayOfInteger;

// The element functions of the integer arrays.
struct TMethodesInteger {
  TMethodesInteger() = delete;
  using Element = Integer;
  static constexpr const char* NomElement = "Integer";

  static TArrayOfInteger* CreerTableau(Integer elementsParPage, bool dynamique,
                                       bool libererElements, bool temporaire);
  static void Copier(const Integer& element, Integer& copie, TCustomParametre*) { copie = element; }
  static Integer Comparer(const Integer& a, const Integer& b, TContexteComparaison, Integer) {
    return a < b ? -1 : a > b ? 1 : 0;
  }
  static void Tracer(const Integer& element, bool detaille, std::string& texte,
                     TCustomTraceur* traceur);
  static void Ecrire(const Integer& element, IFormatter* formateur, TFormatSerialisationClass mode);
  static Integer Lire(IFormatter* formateur, TFormatSerialisationClass mode);
};

Q_TYPED_ARRAY(TArrayOfInteger, TMethodesInteger);
Q_TYPED_PAGED_ARRAY(TPagedArrayOfInteger, TMethodesInteger);
Q_TYPED_FIXED_ARRAY(TFixedArrayOfInteger, TMethodesInteger);

inline TArrayOfInteger* TMethodesInteger::CreerTableau(Integer elementsParPage, bool dynamique,
                                                       bool libererElements, bool temporaire) {
  return new TArrayOfInteger(elementsParPage, dynamique, libererElements, temporaire);
}
