// Typed arrays of UTF-16 texts. Texts compare without regard to case in
// French collation on the UTF-16 texts themselves (so texts that differ only
// outside the ANSI code page stay distinct); the comparison context and
// parameter are ignored. A free slot holds the empty text. Stored as a count
// of code units and the units (EcrireWideString); traced as a block "Element"
// of type "WideString" holding "Valeur" = the text in ANSI. The three public
// classes are registered by name.
#pragma once

#include <string>

#include "containers/TypedArray.h"
#include "platform/Collation.h"

class TArrayOfWideString;

struct TMethodesWideString {
  TMethodesWideString() = delete;
  using Element = WideString;
  static constexpr const char* NomElement = "WideString";

  static TArrayOfWideString* CreerTableau(Integer elementsParPage, bool dynamique, bool libererElements,
                                          bool temporaire);
  static void Copier(const WideString& element, WideString& copie, TCustomParametre*) { copie = element; }
  static Integer Comparer(const WideString& a, const WideString& b, TContexteComparaison, Integer) {
    return CollateWordCI(a, b);
  }
  static void Tracer(const WideString& element, bool detaille, std::string& texte, TCustomTraceur* traceur);
  static void Ecrire(const WideString& element, IFormatter* formateur, TFormatSerialisationClass mode);
  static WideString Lire(IFormatter* formateur, TFormatSerialisationClass mode);
};

Q_TYPED_ARRAY(TArrayOfWideString, TMethodesWideString);
Q_TYPED_PAGED_ARRAY(TPagedArrayOfWideString, TMethodesWideString);
Q_TYPED_FIXED_ARRAY(TFixedArrayOfWideString, TMethodesWideString);

inline TArrayOfWideString* TMethodesWideString::CreerTableau(Integer elementsParPage, bool dynamique,
                                                             bool libererElements, bool temporaire) {
  return new TArrayOfWideString(elementsParPage, dynamique, libererElements, temporaire);
}
