// The typed array of class references (plain array only). Class names order
// the elements, compared without regard to case (CompareText, ASCII folding);
// the comparison context and parameter are ignored. A slot freed by
// LibererIndice holds the class TObject; slots never used hold nil. Stored as
// the class name (EcrireString; "" for nil) and read back through the
// class-name registry: a name it does not know stops the load (EReadError)
// rather than giving a nil class. Traced as a block "Element" of type
// "TClass" holding "Classe" = the class name. Registered by name.
#pragma once

#include <string>

#include "containers/TypedArray.h"

class TArrayOfClasses;

struct TMethodesClasses {
  TMethodesClasses() = delete;
  using Element = TClass;
  static constexpr const char* NomElement = "TClass";

  static TArrayOfClasses* CreerTableau(Integer elementsParPage, bool dynamique, bool libererElements,
                                       bool temporaire);
  static TClass ValeurVide() { return TObject::StaticClass(); }
  static void Copier(const TClass& element, TClass& copie, TCustomParametre*) { copie = element; }
  static Integer Comparer(const TClass& a, const TClass& b, TContexteComparaison, Integer);
  static void Tracer(const TClass& element, bool detaille, std::string& texte, TCustomTraceur* traceur);
  static void Ecrire(const TClass& element, IFormatter* formateur, TFormatSerialisationClass mode);
  static TClass Lire(IFormatter* formateur, TFormatSerialisationClass mode);
};

Q_TYPED_ARRAY(TArrayOfClasses, TMethodesClasses);

inline TArrayOfClasses* TMethodesClasses::CreerTableau(Integer elementsParPage, bool dynamique,
                                                       bool libererElements, bool temporaire) {
  return new TArrayOfClasses(elementsParPage, dynamique, libererElements, temporaire);
}
