// Typed arrays of unsigned 32-bit integers. A free slot holds 0; elements
// compare as unsigned numbers (4294967295 last), the comparison context and
// parameter ignored. Stored as 4 bytes (EcrireCardinal); traced as a block
// "Element" of type "CARDINAL" holding "Valeur" in unsigned decimal. The
// three public classes are registered by name.
#pragma once

#include <string>

#include "containers/TypedArray.h"

class TArrayOfCardinal;

struct TMethodesCardinal {
  TMethodesCardinal() = delete;
  using Element = Cardinal;
  static constexpr const char* NomElement = "Cardinal";

  static TArrayOfCardinal* CreerTableau(Integer elementsParPage, bool dynamique, bool libererElements,
                                        bool temporaire);
  static void Copier(const Cardinal& element, Cardinal& copie, TCustomParametre*) { copie = element; }
  static Integer Comparer(const Cardinal& a, const Cardinal& b, TContexteComparaison, Integer) {
    return a < b ? -1 : a > b ? 1 : 0;
  }
  static void Tracer(const Cardinal& element, bool detaille, std::string& texte, TCustomTraceur* traceur);
  static void Ecrire(const Cardinal& element, IFormatter* formateur, TFormatSerialisationClass mode);
  static Cardinal Lire(IFormatter* formateur, TFormatSerialisationClass mode);
};

Q_TYPED_ARRAY(TArrayOfCardinal, TMethodesCardinal);
Q_TYPED_PAGED_ARRAY(TPagedArrayOfCardinal, TMethodesCardinal);
Q_TYPED_FIXED_ARRAY(TFixedArrayOfCardinal, TMethodesCardinal);

inline TArrayOfCardinal* TMethodesCardinal::CreerTableau(Integer elementsParPage, bool dynamique,
                                                         bool libererElements, bool temporaire) {
  return new TArrayOfCardinal(elementsParPage, dynamique, libererElements, temporaire);
}
