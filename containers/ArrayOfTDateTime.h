// Typed arrays of dates and times (TDateTime, 8-byte doubles). Elements
// compare as plain numbers, without tolerance; infinities sort at the ends
// and NaN (which compared equal to everything before) equals only NaN and
// sorts last, so sorted date arrays stay consistent. The comparison context
// and parameter are ignored; a free slot holds 0. Stored as 8 bytes
// (EcrireDouble); traced as a block "Element" of type "TDateTime" holding
// "Valeur" = the date in the default date-time text (short date, then the
// long time unless it is midnight). The three public classes are registered.
#pragma once

#include <string>

#include "containers/ComparaisonsFlottants.h"
#include "containers/TypedArray.h"

class TArrayOfTDateTime;

struct TMethodesTDateTime {
  TMethodesTDateTime() = delete;
  using Element = TDateTime;
  static constexpr const char* NomElement = "TDateTime";

  static TArrayOfTDateTime* CreerTableau(Integer elementsParPage, bool dynamique, bool libererElements,
                                         bool temporaire);
  static void Copier(const TDateTime& element, TDateTime& copie, TCustomParametre*) { copie = element; }
  static Integer Comparer(const TDateTime& a, const TDateTime& b, TContexteComparaison, Integer) {
    return quillon_containers::ComparerExact(a, b);
  }
  static void Tracer(const TDateTime& element, bool detaille, std::string& texte, TCustomTraceur* traceur);
  static void Ecrire(const TDateTime& element, IFormatter* formateur, TFormatSerialisationClass mode);
  static TDateTime Lire(IFormatter* formateur, TFormatSerialisationClass mode);
};

Q_TYPED_ARRAY(TArrayOfTDateTime, TMethodesTDateTime);
Q_TYPED_PAGED_ARRAY(TPagedArrayOfTDateTime, TMethodesTDateTime);
Q_TYPED_FIXED_ARRAY(TFixedArrayOfTDateTime, TMethodesTDateTime);

inline TArrayOfTDateTime* TMethodesTDateTime::CreerTableau(Integer elementsParPage, bool dynamique,
                                                           bool libererElements, bool temporaire) {
  return new TArrayOfTDateTime(elementsParPage, dynamique, libererElements, temporaire);
}
