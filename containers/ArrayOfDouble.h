// Typed arrays of double-precision values. Two values within 1e-9 of each
// other (the tolerance taken as an 80-bit extended value) are equal, hence
// duplicates; infinities equal only themselves and sort at the ends, NaN
// equals NaN and sorts last (containers/ComparaisonsFlottants.h). The
// comparison context and parameter are ignored; a free slot holds 0.0.
// Stored as 8 bytes (EcrireDouble); traced as a block "Element" of type
// "Double" holding "Valeur" in the general format (15 significant digits,
// the user's decimal separator). The three public classes are registered.
#pragma once

#include <string>

#include "containers/ComparaisonsFlottants.h"
#include "containers/TypedArray.h"

class TArrayOfDouble;

struct TMethodesDouble {
  TMethodesDouble() = delete;
  using Element = double;
  static constexpr const char* NomElement = "Double";

  static TArrayOfDouble* CreerTableau(Integer elementsParPage, bool dynamique, bool libererElements,
                                      bool temporaire);
  static void Copier(const double& element, double& copie, TCustomParametre*) { copie = element; }
  static Integer Comparer(const double& a, const double& b, TContexteComparaison, Integer) {
    return quillon_containers::ComparerToleranceAbsolue(a, b);
  }
  static void Tracer(const double& element, bool detaille, std::string& texte, TCustomTraceur* traceur);
  static void Ecrire(const double& element, IFormatter* formateur, TFormatSerialisationClass mode);
  static double Lire(IFormatter* formateur, TFormatSerialisationClass mode);
};

Q_TYPED_ARRAY(TArrayOfDouble, TMethodesDouble);
Q_TYPED_PAGED_ARRAY(TPagedArrayOfDouble, TMethodesDouble);
Q_TYPED_FIXED_ARRAY(TFixedArrayOfDouble, TMethodesDouble);

inline TArrayOfDouble* TMethodesDouble::CreerTableau(Integer elementsParPage, bool dynamique,
                                                     bool libererElements, bool temporaire) {
  return new TArrayOfDouble(elementsParPage, dynamique, libererElements, temporaire);
}
