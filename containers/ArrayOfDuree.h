// Typed arrays of stored durations (TypeDureeStockee: a number of days that
// may be plus or minus infinity or not-a-number). A free slot holds the zero
// duration. Elements are ordered by ComparerDurees: finite values equal
// within max(min(|a|, |b|) x 1e-12, 1e-12), -inf below and +inf above every
// finite value, each infinity equal only to itself, NaN equal to NaN and
// above everything else, so that sorted arrays and duplicate checks stay
// consistent whatever they hold. The comparison context and parameter are
// ignored. A copy is the whole record, its interface reference included.
// Stored as the duration's double (EcrireDouble); read back with an empty
// reference. Traced as a block "Element" of type "TypeDureeStockee" holding
// "Valeur" = the debugging text ("NAN", "+ infini", "1.5 soit 1 jour 12
// heures"). The three public classes are registered by name.
#pragma once

#include <string>

#include "containers/TypedArray.h"
#include "framework/DureeStockee.h"

class TArrayOfDuree;

struct TMethodesDuree {
  TMethodesDuree() = delete;
  using Element = TypeDureeStockee;
  static constexpr const char* NomElement = "TypeDureeStockee";

  static TArrayOfDuree* CreerTableau(Integer elementsParPage, bool dynamique, bool libererElements,
                                     bool temporaire);
  static void Copier(const TypeDureeStockee& element, TypeDureeStockee& copie, TCustomParametre*) {
    copie = element;
    copie.Reference = element.Reference;
  }
  static Integer Comparer(const TypeDureeStockee& a, const TypeDureeStockee& b, TContexteComparaison,
                          Integer) {
    return ComparerDurees(a, b);
  }
  static void Tracer(const TypeDureeStockee& element, bool detaille, std::string& texte,
                     TCustomTraceur* traceur);
  static void Ecrire(const TypeDureeStockee& element, IFormatter* formateur, TFormatSerialisationClass mode);
  static TypeDureeStockee Lire(IFormatter* formateur, TFormatSerialisationClass mode);
};

Q_TYPED_ARRAY(TArrayOfDuree, TMethodesDuree);
Q_TYPED_PAGED_ARRAY(TPagedArrayOfDuree, TMethodesDuree);
Q_TYPED_FIXED_ARRAY(TFixedArrayOfDuree, TMethodesDuree);

inline TArrayOfDuree* TMethodesDuree::CreerTableau(Integer elementsParPage, bool dynamique,
                                                   bool libererElements, bool temporaire) {
  return new TArrayOfDuree(elementsParPage, dynamique, libererElements, temporaire);
}
