// Element functions of the typed fields' value arrays: how each element type
// is copied, ordered, shown as text, stored and traced. The fields keep their
// values in TTypedArray<M> over these (the integer field uses the integer
// arrays' own TMethodesInteger).
//
// Orders (-1, 0, 1):
//   Booleen      false before true
//   Cardinal, Ident  unsigned
//   Int64        signed
//   Double, Single   equal within 1e-9; -inf and +inf at the ends, NaN last
//   Real         equal within max(min(|a|, |b|) x 1e-12, 1e-12); same ends
//   TDateTime    exact (NaN last)
//   String       French collation, case-insensitive (CollateWordCI)
//   WideString   the same on the ANSI form
//   Duree        ComparerDurees
//   Object, Interface  identity (unsigned address)
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "containers/TypedArray.h"
#include "framework/DureeStockee.h"
#include "framework/Formatter.h"
#include "framework/Traceur.h"
#include "platform/CodePages.h"
#include "platform/Collation.h"
#include "platform/SysUtils.h"

namespace quillon_database {

inline Integer Signe(int r) { return r < 0 ? -1 : r > 0 ? 1 : 0; }

template <class T>
Integer ComparerOrdinal(const T& a, const T& b) {
  return a < b ? -1 : b < a ? 1 : 0;
}

// Floating comparison under a tolerance: infinities only equal themselves and
// sit at the ends, NaN equals NaN and sorts after everything.
inline Integer ComparerFlottants(double a, double b, double tolerance) {
  bool na = std::isnan(a), nb = std::isnan(b);
  if (na || nb) return na == nb ? 0 : na ? 1 : -1;
  if (a == b) return 0;
  if (std::isinf(a) || std::isinf(b)) return a < b ? -1 : 1;
  if (std::fabs(a - b) <= tolerance) return 0;
  return a < b ? -1 : 1;
}

inline double ResolutionParDefaut(double a, double b) {
  double m = std::fmin(std::fabs(a), std::fabs(b)) * 1e-12;
  return m > 1e-12 ? m : 1e-12;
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

// Booleans are held as one byte, 0 or 1 (the typed arrays sort their
// elements through a std::vector, which cannot hold bool).
struct TMethodesChampBooleen : quillon_database::MethodesValeur<Byte, TMethodesChampBooleen> {
  static constexpr const char* NomElement = "Booleen";
  static Integer Comparer(const Byte& a, const Byte& b, TContexteComparaison, Integer) {
    return quillon_database::ComparerOrdinal<int>(a != 0, b != 0);
  }
  static std::string EnTexte(const Byte& e) { return e ? "True" : "False"; }
  static void Ecrire(const Byte& e, IFormatter& f, TClass) { f.EcrireBooleen(e != 0); }
  static Byte Lire(IFormatter& f, TClass) {
    bool v = false;
    f.LireBooleen(v);
    return v ? 1 : 0;
  }
};

struct TMethodesChampCardinal : quillon_database::MethodesValeur<Cardinal, TMethodesChampCardinal> {
  static constexpr const char* NomElement = "Cardinal";
  static Integer Comparer(const Cardinal& a, const Cardinal& b, TContexteComparaison, Integer) {
    return quillon_database::ComparerOrdinal(a, b);
  }
  static std::string EnTexte(const Cardinal& e) { return IntToStr(e); }
  static void Ecrire(const Cardinal& e, IFormatter& f, TClass) { f.EcrireCardinal(e); }
  static Cardinal Lire(IFormatter& f, TClass) {
    Cardinal v = 0;
    f.LireCardinal(v);
    return v;
  }
};

struct TMethodesChampInt64 : quillon_database::MethodesValeur<Int64, TMethodesChampInt64> {
  static constexpr const char* NomElement = "Int64";
  static Integer Comparer(const Int64& a, const Int64& b, TContexteComparaison, Integer) {
    return quillon_database::ComparerOrdinal(a, b);
  }
  static std::string EnTexte(const Int64& e) { return IntToStr(static_cast<long long>(e)); }
  static void Ecrire(const Int64& e, IFormatter& f, TClass) { f.EcrireInt64(e); }
  static Int64 Lire(IFormatter& f, TClass) {
    Int64 v = 0;
    f.LireInt64(v);
    return v;
  }
};

// Double-precision families share storage and text; they differ in order.
template <class Derive>
struct MethodesChampFlottant : quillon_database::MethodesValeur<double, Derive> {
  static std::string EnTexte(const double& e) { return FloatToStr(e); }
  static void Ecrire(const double& e, IFormatter& f, TClass) { f.EcrireDouble(e); }
  static double Lire(IFormatter& f, TClass) {
    double v = 0;
    f.LireDouble(v);
    return v;
  }
};

struct TMethodesChampDouble : MethodesChampFlottant<TMethodesChampDouble> {
  static constexpr const char* NomElement = "Double";
  static Integer Comparer(const double& a, const double& b, TContexteComparaison, Integer) {
    return quillon_database::ComparerFlottants(a, b, 1e-9);
  }
};

struct TMethodesChampReal : MethodesChampFlottant<TMethodesChampReal> {
  static constexpr const char* NomElement = "Real";
  static Integer Comparer(const double& a, const double& b, TContexteComparaison, Integer) {
    return quillon_database::ComparerFlottants(a, b, quillon_database::ResolutionParDefaut(a, b));
  }
};

struct TMethodesChampTDateTime : MethodesChampFlottant<TMethodesChampTDateTime> {
  static constexpr const char* NomElement = "TDateTime";
  static Integer Comparer(const double& a, const double& b, TContexteComparaison, Integer) {
    return quillon_database::ComparerFlottants(a, b, 0.0);
  }
  static std::string EnTexte(const double& e) { return DateTimeToStr(e); }
};

struct TMethodesChampSingle : quillon_database::MethodesValeur<Single, TMethodesChampSingle> {
  static constexpr const char* NomElement = "Single";
  static Integer Comparer(const Single& a, const Single& b, TContexteComparaison, Integer) {
    return quillon_database::ComparerFlottants(a, b, 1e-9);
  }
  static std::string EnTexte(const Single& e) { return FloatToStr(static_cast<double>(e)); }
  static void Ecrire(const Single& e, IFormatter& f, TClass) { f.EcrireDonnees(&e, 4); }
  static Single Lire(IFormatter& f, TClass) {
    Single v = 0;
    f.LireDonnees(&v, 4);
    return v;
  }
};

struct TMethodesChampString : quillon_database::MethodesValeur<std::string, TMethodesChampString> {
  static constexpr const char* NomElement = "String";
  static Integer Comparer(const std::string& a, const std::string& b, TContexteComparaison, Integer) {
    return quillon_database::Signe(CollateWordCI(a, b));
  }
  static std::string EnTexte(const std::string& e) { return e; }
  static void Ecrire(const std::string& e, IFormatter& f, TClass) { f.EcrireString(e); }
  static std::string Lire(IFormatter& f, TClass) {
    std::string v;
    f.LireString(v);
    return v;
  }
};

struct TMethodesChampWideString : quillon_database::MethodesValeur<WideString, TMethodesChampWideString> {
  static constexpr const char* NomElement = "WideString";
  static Integer Comparer(const WideString& a, const WideString& b, TContexteComparaison, Integer) {
    if (a == b) return 0;
    Integer r = quillon_database::Signe(CollateWordCI(Utf16ToAnsi(a), Utf16ToAnsi(b)));
    // Texts that only differ where ANSI has no character keep a total order.
    return r != 0 ? r : quillon_database::ComparerOrdinal(a, b);
  }
  static std::string EnTexte(const WideString& e) { return Utf16ToAnsi(e); }
  static void Ecrire(const WideString& e, IFormatter& f, TClass) { f.EcrireWideString(e); }
  static WideString Lire(IFormatter& f, TClass) {
    WideString v;
    f.LireWideString(v);
    return v;
  }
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

struct TMethodesChampInterface : quillon_database::MethodesValeur<IInterface*, TMethodesChampInterface> {
  static constexpr const char* NomElement = "IInterface";
  static Integer Comparer(IInterface* const& a, IInterface* const& b, TContexteComparaison, Integer) {
    return quillon_database::ComparerOrdinal(reinterpret_cast<std::uintptr_t>(a),
                                             reinterpret_cast<std::uintptr_t>(b));
  }
  static std::string EnTexte(IInterface* const&) { return "IInterface"; }
  static void Ecrire(IInterface* const&, IFormatter&, TClass) {}
  static IInterface* Lire(IFormatter&, TClass) { return nullptr; }
};
