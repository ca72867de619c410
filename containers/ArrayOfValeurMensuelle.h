// Per-month quantities of a resource (the monthly hour counters): a fixed
// integer array of 13 entries, entry r - 1 for month rank r (ranks counted
// from the month of the base's first week, TypeEnsembleMois). Saving,
// loading, copying and tracing are those of the integer arrays.
//
// Every month operation keeps to ranks 1..13, whatever month set it is given.
#pragma once

#include "containers/ArrayOfInteger.h"
#include "framework/Semaines.h"

class TFixedArrayOfValeurMensuelle : public TFixedArrayOfInteger {
  Q_CLASS_NAMED(TFixedArrayOfValeurMensuelle, TFixedArrayOfInteger, "TFixedArrayOfValeurMensuelle")
 public:
  static constexpr Integer NombreMois = 13;

  // 13 entries, all 0 (loading replaces them with what the stream holds).
  TFixedArrayOfValeurMensuelle() : TFixedArrayOfInteger(NombreMois, false, false) {}

  // The value of rank (r and $7F); 0 when the masked rank is outside 1..13.
  Integer Valeur(Byte rang) const;
  // Sets the value of rank r; a rank outside 1..13 is ignored.
  void SetValeur(Integer rang, Integer valeur);
  // All entries copied from the other array (Assigner).
  void Copier(const TFixedArrayOfValeurMensuelle& autre) { Assigner(autre); }
  // Adds A's value of each rank of M.
  void AjouterSurMois(const TFixedArrayOfValeurMensuelle& autre, const TypeEnsembleMois& mois);
  // The sum of the values of the ranks of M.
  Integer SommeSurMois(const TypeEnsembleMois& mois) const;
  // Spreads v over the months: every entry is set to 0; then, unless the day
  // offset d is negative, each week i of D adds v to the rank of the month in
  // which its day d falls (day d of week i being debut + d + 7 (i - 1)),
  // ranks counted from the month of week 1's day d.
  void RepartirSurMois(Integer valeur, const TypeDomaineHebdomadaire& domaine, Integer decalageJour,
                       TDateTime debut);

 protected:
  Integer RangsTenus() const {
    Integer n = GetNombreTotalElements();
    return n < NombreMois ? n : NombreMois;
  }
  bool RangValide(Integer rang) const { return rang >= 1 && rang <= RangsTenus(); }
};

// The monthly array whose spreading day is chosen by a day number of the
// timetable data.
class TFixedArrayOfValeurMensuelleZV : public TFixedArrayOfValeurMensuelle {
  Q_CLASS_NAMED(TFixedArrayOfValeurMensuelleZV, TFixedArrayOfValeurMensuelle, "TFixedArrayOfValeurMensuelleZV")
 public:
  TFixedArrayOfValeurMensuelleZV() = default;

  // RepartirSurMois with the day offset of day number j (day 1 the first day
  // of the week), or with every entry left at 0 when toutAZero is set.
  void RepartirSurJour(Integer valeur, const TypeDomaineHebdomadaire& domaine, bool toutAZero, Integer jour,
                       TDateTime debut);
};
