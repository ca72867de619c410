// Days of the week and working days. Days are numbered 1 (Monday) to 7
// (Sunday); the calendar controls' numbering 0 (Sunday) to 6 (Saturday) is
// used only where a day set is handed to them. A day set is one byte, bit N
// for day N (bits 0 and 7 always clear).
#pragma once

#include <functional>
#include <string>

#include "framework/ServicesDonnees.h"
#include "platform/Hook.h"
#include "platform/Object.h"
#include "platform/Types.h"

// --- day arithmetic -------------------------------------------------------------------

// The day number 1..7 of a date (Monday = 1).
Integer JourDeDate(TDateTime date);
// JourPrecedentNumero (the number minus 1, no wrap) comes from
// framework/ServicesDonnees.h, which the lower layers use too.
// To the Sunday-first numbering: 2..6 unchanged, 7 gives 0, anything else 1.
Integer JourVersJourSemaine(Integer jour);
// The date of day `jour` in the Monday-to-Sunday week of `date`.
TDateTime DateDuJourDansSemaine(Integer jour, TDateTime date);
// The date of day `jour` in week `semaine` counted from `debut` (week 1).
TDateTime DateDuJourDeSemaineNumero(Integer jour, Integer semaine, TDateTime debut);
// The day's name from the translation ("SupConstLundi" ... long, "SupConstLun.4"
// ... short); empty outside 1..7; all upper case, or only the first letter
// made upper case, on request.
std::string NomDuJour(Integer jour, bool long_, bool capitaliser, bool majuscules);
// Travel rules between sites: answers i + d, where d = 0 for k = 0,
// min(k, c - i + 6) for k > 0, max(k, c - i) for k < 0.
Integer DecalageJoursSite(Integer i, Integer k, Integer c, Integer& d);

// Count, first and last day of a day set (first and last are 1 when empty).
Integer NombreJoursDansEnsemble(Byte jours);
Integer PremierJourDeEnsemble(Byte jours);
Integer DernierJourDeEnsemble(Byte jours);

// The grid's places per day (the application's grid settings). Default 20.
extern THook<Integer()> PlacesParJourHook;
Integer PlacesParJour();

// --- working days ---------------------------------------------------------------------

constexpr Byte JoursOuvresParDefaut = 126;  // Monday to Saturday

class TJoursOuvres : public TObject {
  Q_CLASS(TJoursOuvres, TObject)
 public:
  TJoursOuvres() = default;

  bool Modifie() const { return modifie_; }
  void MarquerModifie(bool valeur) { modifie_ = valeur; }
  Byte Jours() const { return jours_; }
  // When the set differs: pushes CM_MODIFIER_JOURSOUVRES, stores (bits 0
  // and 7 cleared), marks modified; answers whether it changed.
  bool ModifierJoursOuvres(Byte jours);

  Integer NombreJoursOuvres() const { return NombreJoursDansEnsemble(jours_); }
  Integer PremierJourOuvre() const { return PremierJourDeEnsemble(jours_); }
  Integer DernierJourOuvre() const { return DernierJourDeEnsemble(jours_); }
  // The day of a rank among the working days (from 0); 1 when none.
  Integer JourOuvreDeRang(Integer rang) const;
  // The number of working days among c, c + 1, ..., a - 1 (0 when a <= c).
  Integer RangJourOuvre(Integer a, Integer c) const;
  // The day of place p of the week: the working day of rank p div places
  // per day, counting the working days from day c.
  Integer JourDePlaceDepuis(Integer place, Integer c) const;
  Integer JourDePlace(Integer place) const { return JourDePlaceDepuis(place, PremierJourOuvre()); }
  // Day numbers above 7 (and below 1) are no working days.
  bool EstJourOuvre(Integer jour) const;
  bool EstDateOuvree(TDateTime date) const { return EstJourOuvre(JourDeDate(date)); }
  // From start day a to limit day c, ranks counted from day d: q the rank
  // of the first working day from a, p that of the last working day back
  // from c; answers p >= q (false when none lies between).
  bool JourOuvreProche(Integer a, Integer c, Integer d, Integer& p, Integer& q) const;
  // For a shift n and a direction: false when n <= 0; else m = min(n, 7) - 1
  // and JourOuvreProche over c .. c + m (forward) or c - m + 6 .. c + 6.
  bool JourOuvreProcheDecale(Integer n, bool enAvant, Integer c, Integer& p, Integer& q) const;
  // The days outside the set, in the Sunday-first numbering (bit 0 Sunday).
  Byte JoursNonOuvres() const;

 private:
  bool modifie_ = false;
  Byte jours_ = JoursOuvresParDefaut;
};
