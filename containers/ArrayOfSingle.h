// Typed arrays of single-precision values (4 bytes in a slot). Values are
// compared widened, with the absolute tolerance of the double arrays (two
// singles within 1e-9 are duplicates; infinities and NaN as there). The
// comparison context and parameter are ignored; a free slot holds 0.0.
// Stored widened to a double (EcrireDouble, 8 bytes, exact) and narrowed
// back when read; traced as a block "Element" of type "Single" holding
// "Valeur" in the general format. The three public classes are registered.
#pragma once

#include <string>

#include "containers/ComparaisonsFlottants.h"
#include "containers/TypedArray.h"

class TArrayOfSingle;

struct TMethodesSingle {
  TMethodesSingle() = delete;
  using Element = Single;
  static constexpr const char* NomElement = "Single";

  static TArrayOfSingle* CreerTableau(Integer elementsParPage, bool dynamique, bool libererElements,
                                      bool temporaire);
  static void Copier(const Single& element, Single& copie, TCustomParametre*) { copie = element; }
  static Integer Comparer(const Single& a, const Single& b, TContexteComparaison, Integer) {
    return quillon_containers::ComparerToleranceAbsolue(a, b);
  }
  static void Tracer(const Single& element, bool detaille, std::string& texte, TCustomTraceur* traceur);
  static void Ecrire(const Single& element, IFormatter* formateur, TFormatSerialisationClass mode);
  static Single Lire(IFormatter* formateur, TFormatSerialisationClass mode);
};

Q_TYPED_ARRAY(TArrayOfSingle, TMethodesSingle);
Q_TYPED_PAGED_ARRAY(TPagedArrayOfSingle, TMethodesSingle);
Q_TYPED_FIXED_ARRAY(TFixedArrayOfSingle, TMethodesSingle);

inline TArrayOfSingle* TMethodesSingle::CreerTableau(Integer elementsParPage, bool dynamique,
                                                     bool libererElements, bool temporaire) {
  return new TArrayOfSingle(elementsParPage, dynamique, libererElements, temporaire);
}
