// Typed arrays of signed 64-bit integers. Elements compare as signed
// numbers, the comparison context and parameter ignored; a free slot holds 0.
// Stored as 8 bytes, low half first (EcrireInt64); traced as a block
// "Element" of type "INT64" holding "Valeur" in decimal. The three public
// classes are registered by name.
#pragma once

#include <string>

#include "containers/TypedArray.h"

class TArrayOfInt64;

struct TMethodesInt64 {
  TMethodesInt64() = delete;
  using Element = Int64;
  static constexpr const char* NomElement = "Int64";

  static TArrayOfInt64* CreerTableau(Integer elementsParPage, bool dynamique, bool libererElements,
                                     bool temporaire);
  static void Copier(const Int64& element, Int64& copie, TCustomParametre*) { copie = element; }
  static Integer Comparer(const Int64& a, const Int64& b, TContexteComparaison, Integer) {
    return a < b ? -1 : a > b ? 1 : 0;
  }
  static void Tracer(const Int64& element, bool detaille, std::string& texte, TCustomTraceur* traceur);
  static void Ecrire(const Int64& element, IFormatter* formateur, TFormatSerialisationClass mode);
  static Int64 Lire(IFormatter* formateur, TFormatSerialisationClass mode);
};

Q_TYPED_ARRAY(TArrayOfInt64, TMethodesInt64);
Q_TYPED_PAGED_ARRAY(TPagedArrayOfInt64, TMethodesInt64);
Q_TYPED_FIXED_ARRAY(TFixedArrayOfInt64, TMethodesInt64);

inline TArrayOfInt64* TMethodesInt64::CreerTableau(Integer elementsParPage, bool dynamique,
                                                   bool libererElements, bool temporaire) {
  return new TArrayOfInt64(elementsParPage, dynamique, libererElements, temporaire);
}
