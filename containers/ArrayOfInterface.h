// The typed array of interface references (plain array only). Interface
// references do not count here (the framework's interfaces are not reference
// counted), so storing, reading and moving them is plain copying. Elements
// are ordered by the unsigned value of the references; the comparison
// context and parameter are ignored. Nothing is stored per element but its
// slot index: a loaded array has its used slots back, each holding nil.
// Traced as an empty block "Element" of type "IInterface". Not registered by
// name.
#pragma once

#include <cstdint>
#include <string>

#include "containers/TypedArray.h"

class TArrayOfIInterface;

struct TMethodesIInterface {
  TMethodesIInterface() = delete;
  using Element = IInterface*;
  static constexpr const char* NomElement = "IInterface";

  static TArrayOfIInterface* CreerTableau(Integer elementsParPage, bool dynamique, bool libererElements,
                                          bool temporaire);
  static void Copier(IInterface* const& element, IInterface*& copie, TCustomParametre*) { copie = element; }
  static Integer Comparer(IInterface* const& a, IInterface* const& b, TContexteComparaison, Integer) {
    auto x = reinterpret_cast<std::uintptr_t>(a), y = reinterpret_cast<std::uintptr_t>(b);
    return x < y ? -1 : x > y ? 1 : 0;
  }
  static void Tracer(IInterface* const& element, bool detaille, std::string& texte, TCustomTraceur* traceur);
  static void Ecrire(IInterface* const&, IFormatter*, TFormatSerialisationClass) {}
  static IInterface* Lire(IFormatter*, TFormatSerialisationClass) { return nullptr; }
};

Q_TYPED_ARRAY(TArrayOfIInterface, TMethodesIInterface);

inline TArrayOfIInterface* TMethodesIInterface::CreerTableau(Integer elementsParPage, bool dynamique,
                                                             bool libererElements, bool temporaire) {
  return new TArrayOfIInterface(elementsParPage, dynamique, libererElements, temporaire);
}
