// The typed-parameter instances of the framework's value types, registered at
// start-up by class name and by value-type name:
//
//   class                  value            type names              trace label
//   TParametreBooleen      Boolean          BOOLEAN                 BOOLEAN
//   TParametreCardinal     Cardinal         CARDINAL LONGCARD UINT32 CARDINAL
//   TParametreDouble       double           DOUBLE                  Double
//   TParametreInt64        Int64            INT64                   Int64
//   TParametreInteger      Integer          INTEGER LONGINT         INTEGER
//   TParametreObject       TObject*         TOBJECT                 TObject
//   TParametreReal         double           REAL                    Real
//   TParametreSingle       Single           SINGLE                  Single
//   TParametreString       std::string      STRING                  STRING
//   TParametreTDateTime    TDateTime        TDATETIME               TDateTime
//   TParametreWideString   WideString       WIDESTRING              WideString
//   TParametreInterface    IInterface*      INTERFACE               Interface
//
// (TParametreDuree, for stored durations, is in framework/ParametreDuree.h.)
//
//   TParametreBooleen p("Actif", false);
//   p.SetValeur(true);
//   TBinaryFormatter f(&flux);
//   f.EcrireObjet(&p, nullptr);   // "TParametreBooleen" "NIL" 05 00 00 00 "Actif" 00 00 00 00 00 01
#pragma once

#include <string>

#include "framework/Parametre.h"

struct TMethodesParametreBooleen {
  using Valeur = Boolean;
  static constexpr const char* Libelle = "BOOLEAN";
  static void Ecrire(IFormatter& f, const Valeur& v, TFormatSerialisationClass) { f.EcrireBooleen(v); }
  static void Lire(IFormatter& f, Valeur& v, TFormatSerialisationClass) { f.LireBooleen(v); }
  static std::string Texte(const Valeur& v) { return v ? "True" : "False"; }
};

struct TMethodesParametreCardinal {
  using Valeur = Cardinal;
  static constexpr const char* Libelle = "CARDINAL";
  static void Ecrire(IFormatter& f, const Valeur& v, TFormatSerialisationClass) { f.EcrireCardinal(v); }
  static void Lire(IFormatter& f, Valeur& v, TFormatSerialisationClass) { f.LireCardinal(v); }
  static std::string Texte(const Valeur& v) { return std::to_string(v); }
};

// The general floating format (15 significant digits, the user's decimal
// separator) of the floating instances.
std::string TexteFlottantParametre(double valeur);

struct TMethodesParametreDouble {
  using Valeur = double;
  static constexpr const char* Libelle = "Double";
  static void Ecrire(IFormatter& f, const Valeur& v, TFormatSerialisationClass) { f.EcrireDouble(v); }
  static void Lire(IFormatter& f, Valeur& v, TFormatSerialisationClass) { f.LireDouble(v); }
  static std::string Texte(const Valeur& v) { return TexteFlottantParametre(v); }
};

struct TMethodesParametreInt64 {
  using Valeur = Int64;
  static constexpr const char* Libelle = "Int64";
  static void Ecrire(IFormatter& f, const Valeur& v, TFormatSerialisationClass) { f.EcrireInt64(v); }
  static void Lire(IFormatter& f, Valeur& v, TFormatSerialisationClass) { f.LireInt64(v); }
  static std::string Texte(const Valeur& v) { return std::to_string(v); }
};

struct TMethodesParametreInteger {
  using Valeur = Integer;
  static constexpr const char* Libelle = "INTEGER";
  static void Ecrire(IFormatter& f, const Valeur& v, TFormatSerialisationClass) { f.EcrireInteger(v); }
  static void Lire(IFormatter& f, Valeur& v, TFormatSerialisationClass) { f.LireInteger(v); }
  static std::string Texte(const Valeur& v) { return std::to_string(v); }
};

// An object reference, never owned. Written as an object with the
// parameter's mode; the object read back is confided to the garbage
// collector (an owner that keeps it withdraws it).
struct TMethodesParametreObject {
  using Valeur = TObject*;
  static constexpr const char* Libelle = "TObject";
  static void Ecrire(IFormatter& f, const Valeur& v, TFormatSerialisationClass mode) { f.EcrireObjet(v, mode); }
  static void Lire(IFormatter& f, Valeur& v, TFormatSerialisationClass mode);
  static std::string Texte(const Valeur& v) { return {}; }
  // The object's own trace (nothing for an object that is not traceable).
  static std::string TracerValeur(const Valeur& v, TCustomTraceur* traceur) {
    return TCustomTracable::TracerObjet(v, false, traceur);
  }
};

struct TMethodesParametreReal {
  using Valeur = double;
  static constexpr const char* Libelle = "Real";
  static void Ecrire(IFormatter& f, const Valeur& v, TFormatSerialisationClass) { f.EcrireDouble(v); }
  static void Lire(IFormatter& f, Valeur& v, TFormatSerialisationClass) { f.LireDouble(v); }
  static std::string Texte(const Valeur& v) { return TexteFlottantParametre(v); }
};

// Stored as the double of the single (exact), read back narrowed.
struct TMethodesParametreSingle {
  using Valeur = Single;
  static constexpr const char* Libelle = "Single";
  static void Ecrire(IFormatter& f, const Valeur& v, TFormatSerialisationClass) {
    f.EcrireDouble(static_cast<double>(v));
  }
  static void Lire(IFormatter& f, Valeur& v, TFormatSerialisationClass) {
    double d = 0;
    f.LireDouble(d);
    v = static_cast<Single>(d);
  }
  static std::string Texte(const Valeur& v) { return TexteFlottantParametre(static_cast<double>(v)); }
};

struct TMethodesParametreString {
  using Valeur = std::string;
  static constexpr const char* Libelle = "STRING";
  static void Ecrire(IFormatter& f, const Valeur& v, TFormatSerialisationClass) { f.EcrireString(v); }
  static void Lire(IFormatter& f, Valeur& v, TFormatSerialisationClass) { f.LireString(v); }
  static std::string Texte(const Valeur& v) { return v; }
};

struct TMethodesParametreTDateTime {
  using Valeur = TDateTime;
  static constexpr const char* Libelle = "TDateTime";
  static void Ecrire(IFormatter& f, const Valeur& v, TFormatSerialisationClass) { f.EcrireDouble(v); }
  static void Lire(IFormatter& f, Valeur& v, TFormatSerialisationClass) { f.LireDouble(v); }
  // Short date and long time, the time left out at midnight.
  static std::string Texte(const Valeur& v);
};

struct TMethodesParametreWideString {
  using Valeur = WideString;
  static constexpr const char* Libelle = "WideString";
  static void Ecrire(IFormatter& f, const Valeur& v, TFormatSerialisationClass) { f.EcrireWideString(v); }
  static void Lire(IFormatter& f, Valeur& v, TFormatSerialisationClass) { f.LireWideString(v); }
  // The text in the ANSI code page.
  static std::string Texte(const Valeur& v);
};

// An interface reference: nothing is written, and reading sets it to nil.
struct TMethodesParametreInterface {
  using Valeur = IInterface*;
  static constexpr const char* Libelle = "Interface";
  static void Ecrire(IFormatter&, const Valeur&, TFormatSerialisationClass) {}
  static void Lire(IFormatter&, Valeur& v, TFormatSerialisationClass) { v = nullptr; }
  static std::string Texte(const Valeur&) { return {}; }
  // No value line.
  static std::string TracerValeur(const Valeur&, TCustomTraceur*) { return {}; }
};

Q_PARAMETRE(TParametreBooleen, TMethodesParametreBooleen);
Q_PARAMETRE(TParametreCardinal, TMethodesParametreCardinal);
Q_PARAMETRE(TParametreDouble, TMethodesParametreDouble);
Q_PARAMETRE(TParametreInt64, TMethodesParametreInt64);
Q_PARAMETRE(TParametreInteger, TMethodesParametreInteger);
Q_PARAMETRE(TParametreObject, TMethodesParametreObject);
Q_PARAMETRE(TParametreReal, TMethodesParametreReal);
Q_PARAMETRE(TParametreSingle, TMethodesParametreSingle);
Q_PARAMETRE(TParametreString, TMethodesParametreString);
Q_PARAMETRE(TParametreTDateTime, TMethodesParametreTDateTime);
Q_PARAMETRE(TParametreWideString, TMethodesParametreWideString);
Q_PARAMETRE(TParametreInterface, TMethodesParametreInterface);

// Registers the classes above by class name and by their value-type names
// (done at start-up; calling it again restores them after a later
// registration replaced one).
void InscrireTypesParametres();
