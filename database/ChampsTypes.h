// The plain typed fields: one final class per element type, each registered
// in the field-class registry under its type names.
//
//   class             type names                               zero    text
//   TChampBooleen     BOOLEAN                                  false   "True"/"False"
//   TChampCardinal    CARDINAL, LONGCARD, UINT32               0       unsigned decimal
//   TChampDouble      Double                                   0.0     general, 15 digits
//   TChampDuree       TypeDureeStockee                         0       the debugging text
//   TChampInt64       Int64                                    0       signed decimal
//   TChampInteger     INTEGER, Int32, TypeNumeroArticle        0       signed decimal
//   TChampReal        Real                                     0.0     general
//   TChampSingle      Single                                   0.0     general
//   TChampString      STRING                                   ""      the text itself
//   TChampTDateTime   TDateTime                                0.0     date, then time unless midnight
//   TChampWideString  WideString                               ""      the ANSI form
//
// Each keeps its values in the typed array of its element type
// (TArrayOfBooleen, TArrayOfCardinal...; durations in an array of their own)
// and exchanges a value with the typed parameter of its type (VersParametre,
// DepuisParametre).
#pragma once

#include <string>
#include <vector>

#include "containers/ArrayOfBooleen.h"
#include "containers/ArrayOfCardinal.h"
#include "containers/ArrayOfDouble.h"
#include "containers/ArrayOfInt64.h"
#include "containers/ArrayOfInteger.h"
#include "containers/ArrayOfReal.h"
#include "containers/ArrayOfSingle.h"
#include "containers/ArrayOfString.h"
#include "containers/ArrayOfTDateTime.h"
#include "containers/ArrayOfWideString.h"
#include "database/Champ.h"
#include "database/ElementsChamps.h"
#include "framework/ParametreDuree.h"
#include "framework/ParametresTypes.h"

// Values, their typed array's element functions, their parameter, their text
// and their type names.
#define Q_TRAITS_CHAMP(Nom, Methodes_, Parametre_, Texte_, ...)                                \
  namespace quillon_database {                                                                 \
  inline constexpr char NomGabarit##Nom[] = "TChamp<" #Nom ">";                                \
  }                                                                                            \
  struct TTraitsChamp##Nom {                                                                   \
    using Methodes = Methodes_;                                                                \
    using Parametre = Parametre_;                                                              \
    static constexpr const char* NomGabarit = quillon_database::NomGabarit##Nom;               \
    static std::vector<std::string> NomsDeTypes() { return {__VA_ARGS__}; }                    \
    static std::string EnTexte(const typename Methodes::Element& e) { return Texte_(e); }      \
  };

Q_TRAITS_CHAMP(Booleen, TMethodesBooleen, TParametreBooleen, TTextesChamps::Texte, "BOOLEAN")
Q_TRAITS_CHAMP(Cardinal, TMethodesCardinal, TParametreCardinal, TTextesChamps::Texte, "CARDINAL", "LONGCARD",
               "UINT32")
Q_TRAITS_CHAMP(Double, TMethodesDouble, TParametreDouble, TTextesChamps::Texte, "Double")
Q_TRAITS_CHAMP(Duree, TMethodesChampDuree, TParametreDuree, TMethodesChampDuree::EnTexte, "TypeDureeStockee")
Q_TRAITS_CHAMP(Int64, TMethodesInt64, TParametreInt64, TTextesChamps::Texte, "Int64")
Q_TRAITS_CHAMP(Real, TMethodesReal, TParametreReal, TTextesChamps::Texte, "Real")
Q_TRAITS_CHAMP(Single, TMethodesSingle, TParametreSingle, TTextesChamps::Texte, "Single")
Q_TRAITS_CHAMP(String, TMethodesString, TParametreString, TTextesChamps::Texte, "STRING")
Q_TRAITS_CHAMP(TDateTime, TMethodesTDateTime, TParametreTDateTime, TTextesChamps::TexteDate, "TDateTime")
Q_TRAITS_CHAMP(WideString, TMethodesWideString, TParametreWideString, TTextesChamps::Texte, "WideString")
#undef Q_TRAITS_CHAMP

namespace quillon_database {
inline constexpr char NomGabaritInteger[] = "TChamp<Integer>";
}

struct TTraitsChampInteger {
  using Methodes = TMethodesInteger;
  using Parametre = TParametreInteger;
  static constexpr const char* NomGabarit = quillon_database::NomGabaritInteger;
  static std::vector<std::string> NomsDeTypes() { return {"INTEGER", "Int32", "TypeNumeroArticle"}; }
  static std::string EnTexte(const Integer& e) { return IntToStr(e); }
};

Q_CHAMP_TYPE(TChampBooleen, TTraitsChampBooleen);
Q_CHAMP_TYPE(TChampCardinal, TTraitsChampCardinal);
Q_CHAMP_TYPE(TChampDouble, TTraitsChampDouble);
Q_CHAMP_TYPE(TChampDuree, TTraitsChampDuree);
Q_CHAMP_TYPE(TChampInt64, TTraitsChampInt64);
Q_CHAMP_TYPE(TChampInteger, TTraitsChampInteger);
Q_CHAMP_TYPE(TChampReal, TTraitsChampReal);
Q_CHAMP_TYPE(TChampSingle, TTraitsChampSingle);
Q_CHAMP_TYPE(TChampString, TTraitsChampString);
Q_CHAMP_TYPE(TChampTDateTime, TTraitsChampTDateTime);
Q_CHAMP_TYPE(TChampWideString, TTraitsChampWideString);
