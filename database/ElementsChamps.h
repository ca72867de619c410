// Element functions the typed fields need beyond the typed arrays' own
// instances: stored durations and object references (compared by identity),
// and the text each field gives of a value (ValeurEnTexte).
//
//   Booleen "True"/"False"; Cardinal and identifiers unsigned decimal; Int64
//   signed decimal; Double, Real, Single the general format (15 digits, the
//   user's decimal separator); TDateTime the date, then the time unless
//   midnight; WideString its ANSI form; durations their debugging text.
#pragma once

#include <cstdint>
#include <string>

#include "containers/TypedArray.h"
#include "framework/DureeStockee.h"
#include "framework/Formatter.h"
#include "framework/Traceur.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"

namespace quillon_database {

template <class T>
Integer ComparerOrdinal(const T& a, const T& b) {
  return a < b ? -1 : b < a ? 1 : 0;
}

inline void TracerElement(const char* type, const std::string& valeur, std::string& texte,
                          TCustomTraceur* traceur) {
  if (!traceur) traceur = TraceurParDefaut();
  texte = OuvrirSection(traceur, "Element", type);
  traceur->SetNiveau(traceur->Niveau() + 1);
  texte += TracerValeur(traceur, "Valeur", valeur);
  traceur->SetNiveau(traceur->Niveau() - 1);
  texte += FermerSection(traceur, "Element");
}

// The common shape: element type E, its name, order and text.
template <class E, class Derive>
struct MethodesValeur {
  using Element = E;
  static void Copier(const E& e, E& copie, TCustomParametre*) { copie = e; }
  static void Tracer(const E& e, bool, std::string& texte, TCustomTraceur* traceur) {
    TracerElement(Derive::NomElement, Derive::EnTexte(e), texte, traceur);
  }
};

}  // namespace quillon_database

// The texts of the plain element types.
struct TTextesChamps {
  TTextesChamps() = delete;
  static std::string Texte(bool v) { return v ? "True" : "False"; }
  static std::string Texte(Cardinal v) { return IntToStr(v); }
  static std::string Texte(Int64 v) { return IntToStr(static_cast<long long>(v)); }
  static std::string Texte(double v) { return FloatToStr(v); }
  static std::string Texte(Single v) { return FloatToStr(static_cast<double>(v)); }
  static std::string Texte(const std::string& v) { return v; }
  static std::string Texte(const WideString& v) { return Utf16ToAnsi(v); }
  static std::string TexteDate(TDateTime v) { return DateTimeToStr(v); }
};

struct TMethodesChampDuree : quillon_database::MethodesValeur<TypeDureeStockee, TMethodesChampDuree> {
  static constexpr const char* NomElement = "TypeDureeStockee";
  static Integer Comparer(const TypeDureeStockee& a, const TypeDureeStockee& b, TContexteComparaison,
                          Integer) {
    return ComparerDurees(a, b);
  }
  static std::string EnTexte(const TypeDureeStockee& e) {
    std::string t;
    TFormateurDureePourDebogage f;
    f.DureeEnTexte(e, t);
    return t;
  }
  static void Ecrire(const TypeDureeStockee& e, IFormatter& f, TClass) { f.EcrireDouble(e.Valeur); }
  static TypeDureeStockee Lire(IFormatter& f, TClass) {
    double v = 0;
    f.LireDouble(v);
    return TypeDureeStockee(v);
  }
};

// Objects and interfaces: identity order, nothing stored.
struct TMethodesChampObject : quillon_database::MethodesValeur<TObject*, TMethodesChampObject> {
  static constexpr const char* NomElement = "TObject";
  static Integer Comparer(TObject* const& a, TObject* const& b, TContexteComparaison, Integer) {
    return quillon_database::ComparerOrdinal(reinterpret_cast<std::uintptr_t>(a),
                                             reinterpret_cast<std::uintptr_t>(b));
  }
  static std::string EnTexte(TObject* const&) { return "objet"; }
  static void Ecrire(TObject* const&, IFormatter&, TClass) {}
  static TObject* Lire(IFormatter&, TClass) { return nullptr; }
};
