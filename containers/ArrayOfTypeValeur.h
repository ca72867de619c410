// Weekly value arrays of the occupancy rates: TFixedArrayOfTypeValeur holds
// one signed 32-bit value per week 1..52 (entry w - 1 for week w), which may
// be an infinity marker (PlusInfini, MoinsInfini).
//
// Elements compare as signed numbers (context and parameter ignored); a free
// slot holds 0. A copy is the element; with a TParametreDomaineInteger
// context (the week being the context's Reserve + 1, the index that
// Assigner is copying) a value is kept only when its week is in the
// context's set and, unless the context's value is PlusInfini, when it
// equals that value; other slots of the copy hold 0. Stored as 4 bytes
// (EcrireInteger). Traced as three values: "Val = 5", ", Ens = [0,2]" (the
// value as a 32-bit bit set) and ", Mots = (5, 0)" (low and high 16-bit
// halves, signed). The unit has no paged variant; TFixedArrayOfTypeValeur is
// registered by name.
//
// The week operations keep to the 52 entries: weeks outside 1..52 read 0,
// are not written and are skipped when a week set names them.
#pragma once

#include <string>

#include "containers/TypedArray.h"
#include "framework/Parametre.h"
#include "framework/Semaines.h"

Q_RESOURCESTRING(SParametreDomaineIntegerTronque, "Semaines et valeur tronquées dans le flux");

// --- The copy filter -----------------------------------------------------------------

struct TypeDomaineInteger {
  TypeDomaineHebdomadaire Domaine;
  Integer Valeur = 0;
};

// Stored as the week set's 7 bytes then the value; traced as "Domaine" and
// "Valeur" lines.
struct TMethodesParametreDomaineInteger {
  using Valeur = TypeDomaineInteger;
  static constexpr const char* Libelle = "DOMAINEINTEGER";
  static void Ecrire(IFormatter& f, const Valeur& v, TFormatSerialisationClass mode);
  static void Lire(IFormatter& f, Valeur& v, TFormatSerialisationClass mode);
  static std::string Texte(const Valeur& v);
  static std::string TracerValeur(const Valeur& v, TCustomTraceur* traceur);
};

// A typed parameter holding a week set and a value: the copy context of the
// weekly value arrays.
Q_PARAMETRE(TParametreDomaineInteger, TMethodesParametreDomaineInteger);

// --- The element functions -----------------------------------------------------------

using TypeValeur = Integer;

struct TMethodesTypeValeur {
  TMethodesTypeValeur() = delete;
  using Element = TypeValeur;
  static constexpr const char* NomElement = "TypeValeur";

  static void Copier(const TypeValeur& element, TypeValeur& copie, TCustomParametre* contexte);
  static Integer Comparer(const TypeValeur& a, const TypeValeur& b, TContexteComparaison, Integer) {
    return a < b ? -1 : a > b ? 1 : 0;
  }
  static void Tracer(const TypeValeur& element, bool detaille, std::string& texte, TCustomTraceur* traceur);
  static void Ecrire(const TypeValeur& element, IFormatter* formateur, TFormatSerialisationClass mode);
  static TypeValeur Lire(IFormatter* formateur, TFormatSerialisationClass mode);
};

// --- The weekly array ---------------------------------------------------------------

class TFixedArrayOfTypeValeur : public TTypedFixedArray<TMethodesTypeValeur> {
  Q_CLASS_NAMED(TFixedArrayOfTypeValeur, TTypedFixedArray<TMethodesTypeValeur>, "TFixedArrayOfTypeValeur")
 public:
  static constexpr Integer NombreSemaines = 52;

  // 52 entries, all 0 (loading replaces them with what the stream holds).
  TFixedArrayOfTypeValeur() : TTypedFixedArray(NombreSemaines, false, false) {}

  // The value of week w; 0 for a week outside 1..52.
  TypeValeur Valeur(Integer semaine) const;
  // Sets the value of week w; a week outside 1..52 is ignored.
  void SetValeur(Integer semaine, TypeValeur valeur);
  // Every entry: v for a week of D, 0 for the others.
  void AffecterSurDomaine(TypeValeur valeur, const TypeDomaineHebdomadaire& domaine);
  // The largest (maximum) or smallest value of the weeks of D, starting from
  // MoinsInfini (PlusInfini), which an empty D answers.
  TypeValeur ExtremumSurDomaine(const TypeDomaineHebdomadaire& domaine, bool maximum) const;
  // Adds A's non-zero values of the weeks of D, saturating: minus infinity
  // (or below) stays, a sum below the finite range stops at MinimumFini and
  // one above it gives PlusInfini; a negative value lowers PlusInfini.
  void AjouterSurDomaine(const TFixedArrayOfTypeValeur& autre, const TypeDomaineHebdomadaire& domaine);

 private:
  // Weeks 1..52 that this array holds.
  Integer SemainesTenues() const {
    Integer n = GetNombreTotalElements();
    return n < NombreSemaines ? n : NombreSemaines;
  }
  bool SemaineValide(Integer semaine) const { return semaine >= 1 && semaine <= SemainesTenues(); }
};
