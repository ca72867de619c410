// Typed arrays of ANSI texts. Texts compare without regard to case in French
// collation (CollateWordCI: "abc" and "ABC" are equal, hence duplicates;
// accents weigh from the end of the word); the comparison context and
// parameter are ignored. A free slot holds the empty text. Stored as a
// length and the bytes (EcrireString); traced as a block "Element" of type
// "STRING" holding "Valeur" = the text. The three public classes are
// registered by name. Walk one with its iterator:
//
//   std::unique_ptr<TArrayIteratorOfString> it(textes.Iterateur());
//   while (it->Suivant()) Utiliser(it->Courant());
#pragma once

#include <string>

#include "containers/Iterateurs.h"
#include "containers/TypedArray.h"
#include "platform/Collation.h"

class TArrayOfString;

struct TMethodesString {
  TMethodesString() = delete;
  using Element = std::string;
  static constexpr const char* NomElement = "String";

  static TArrayOfString* CreerTableau(Integer elementsParPage, bool dynamique, bool libererElements,
                                      bool temporaire);
  static void Copier(const std::string& element, std::string& copie, TCustomParametre*) { copie = element; }
  static Integer Comparer(const std::string& a, const std::string& b, TContexteComparaison, Integer) {
    return CollateWordCI(a, b);
  }
  static void Tracer(const std::string& element, bool detaille, std::string& texte, TCustomTraceur* traceur);
  static void Ecrire(const std::string& element, IFormatter* formateur, TFormatSerialisationClass mode);
  static std::string Lire(IFormatter* formateur, TFormatSerialisationClass mode);
};

Q_TYPED_ARRAY(TArrayOfString, TMethodesString);
Q_TYPED_PAGED_ARRAY(TPagedArrayOfString, TMethodesString);
Q_TYPED_FIXED_ARRAY(TFixedArrayOfString, TMethodesString);

using TArrayIteratorOfString = TArrayIterator<TMethodesString>;

inline TArrayOfString* TMethodesString::CreerTableau(Integer elementsParPage, bool dynamique,
                                                     bool libererElements, bool temporaire) {
  return new TArrayOfString(elementsParPage, dynamique, libererElements, temporaire);
}
