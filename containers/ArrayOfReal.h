// Typed arrays of Real values, held as doubles (8 bytes). Two values a and b
// are equal, hence duplicates, when |a - b| <= max(min(|a|, |b|) x 1e-12,
// 1e-12); infinities equal only themselves and sort at the ends, NaN equals
// NaN and sorts last (containers/ComparaisonsFlottants.h). The comparison
// context and parameter are ignored; a free slot holds 0.0. Stored as 8
// bytes (EcrireDouble); traced as a block "Element" of type "Real" holding
// "Valeur" in the general format. The three public classes are registered.
#pragma once

#include <string>

#include "containers/ComparaisonsFlottants.h"
#include "containers/TypedArray.h"

class TArrayOfReal;

struct TMethodesReal {
  TMethodesReal() = delete;
  using Element = double;
  static constexpr const char* NomElement = "Real";

  static TArrayOfReal* CreerTableau(Integer elementsParPage, bool dynamique, bool libererElements,
                                    bool temporaire);
  static void Copier(const double& element, double& copie, TCustomParametre*) { copie = element; }
  static Integer Comparer(const double& a, const double& b, TContexteComparaison, Integer) {
    return quillon_containers::ComparerToleranceRelative(a, b);
  }
  static void Tracer(const double& element, bool detaille, std::string& texte, TCustomTraceur* traceur);
  static void Ecrire(const double& element, IFormatter* formateur, TFormatSerialisationClass mode);
  static double Lire(IFormatter* formateur, TFormatSerialisationClass mode);
};

Q_TYPED_ARRAY(TArrayOfReal, TMethodesReal);
Q_TYPED_PAGED_ARRAY(TPagedArrayOfReal, TMethodesReal);
Q_TYPED_FIXED_ARRAY(TFixedArrayOfReal, TMethodesReal);

inline TArrayOfReal* TMethodesReal::CreerTableau(Integer elementsParPage, bool dynamique,
                                                 bool libererElements, bool temporaire) {
  return new TArrayOfReal(elementsParPage, dynamique, libererElements, temporaire);
}
