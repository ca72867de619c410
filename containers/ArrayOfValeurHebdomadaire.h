// Per-week quantities of a resource (the weekly hour counters): a fixed
// integer array of 52 entries, entry w - 1 for week w of the school year.
// Saving, loading, copying and tracing are those of the integer arrays.
//
// Every week operation keeps to weeks 1..52, whatever week set it is given:
// a week 53..55 named by a set, or a week number outside 1..52 once masked,
// is never read, written or used to grow the array.
#pragma once

#include "containers/ArrayOfInteger.h"
#include "framework/Semaines.h"

class TFixedArrayOfValeurHebdomadaire : public TFixedArrayOfInteger {
  Q_CLASS_NAMED(TFixedArrayOfValeurHebdomadaire, TFixedArrayOfInteger, "TFixedArrayOfValeurHebdomadaire")
 public:
  static constexpr Integer NombreSemaines = 52;

  // 52 entries, all 0 (loading replaces them with what the stream holds).
  TFixedArrayOfValeurHebdomadaire() : TFixedArrayOfInteger(NombreSemaines, false, false) {}

  // The value of week (w and $7F): Valeur(129) is week 1; 0 when the masked
  // week is outside 1..52.
  Integer Valeur(Byte semaine) const;
  // Sets the value of week w; a week outside 1..52 is ignored.
  void SetValeur(Integer semaine, Integer valeur);
  // Every week 1..52: v when it is in D, 0 otherwise.
  void AffecterSurDomaine(Integer valeur, const TypeDomaineHebdomadaire& domaine);
  // All entries copied from the other array (Assigner).
  void Copier(const TFixedArrayOfValeurHebdomadaire& autre) { Assigner(autre); }
  // Adds A's value of each week of D (plain integer sums).
  void AjouterSurDomaine(const TFixedArrayOfValeurHebdomadaire& autre, const TypeDomaineHebdomadaire& domaine);
  // The sum of the values of the weeks of D.
  Integer SommeSurDomaine(const TypeDomaineHebdomadaire& domaine) const;
  // R := the weeks of D whose value is above 0.
  void SemainesPositives(const TypeDomaineHebdomadaire& domaine, TypeDomaineHebdomadaire& resultat) const;
  // The smallest of the 52 values.
  Integer Minimum() const;

 private:
  Integer SemainesTenues() const {
    Integer n = GetNombreTotalElements();
    return n < NombreSemaines ? n : NombreSemaines;
  }
  bool SemaineValide(Integer semaine) const { return semaine >= 1 && semaine <= SemainesTenues(); }
};
