// Weekly occupation values, totals and texts of the occupation list.
#include "viewmodel/settings/TauxOccupation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Calendrier.h"
#include "framework/Temps.h"
#include "platform/SysUtils.h"
#include "platform/WinTypes.h"

TOptionsOccupation OptionsOccupation() {
  const TValeursParametresUtilisateur& p = ParametresUtilisateur()->Valeurs();
  TOptionsOccupation o;
  o.CoursExtraits = p.OccupationCompterCoursExtraits;
  o.JoursFeries = p.OccupationCompterJoursFeries;
  o.CoursNonPlaces = p.OccupationCompterCoursNonPlaces;
  o.Totale = p.ModeCalculOccupation == 1;
  // With a display value other than 2 or 3, both flags stay false and the texts show the occupied
  // time over the available time.
  o.DureeBrute = p.AffichageOccupation == 2;
  o.Taux = p.AffichageOccupation == 3;
  return o;
}

Integer PlacesDisponibles(const TPlacesSemaine& p, bool totale) {
  // The two counts are subtracted separately, so a place must not be counted both as excluded and
  // as unavailable.
  return totale ? p.Toutes - p.Exclues : p.Toutes - p.Indisponibles - p.Exclues;
}

Integer TAffichageOccupation::Valeur(Integer semaine) const {
  return semaine >= 1 && semaine <= 52 ? TauxOccupation[std::size_t(semaine - 1)] : 0;
}

void TAffichageOccupation::Fixer(Integer semaine, Integer valeur) {
  if (semaine >= 1 && semaine <= 52) TauxOccupation[std::size_t(semaine - 1)] = valeur;
}

namespace {

// Unsigned division that truncates, 0 for a denominator of 0 (a count that
// cannot be negative reaches here only from damaged place counts).
Integer DivisionNonSignee(Int64 a, Int64 b) {
  if (a < 0) a = 0;
  if (b <= 0) return 0;
  // The quotient is capped at the largest 32-bit value before it is narrowed.
  return Integer(std::min<Int64>(a / b, 0x7FFFFFFF));
}

Integer PlacesOccupees(Integer minutes, Integer placesParHeure) {
  // Part places are dropped: 100 minutes at 2 places per hour give 200 / 60 = 3 places. The
  // product is 64-bit so that it cannot overflow.
  return DivisionNonSignee(Int64(minutes) * placesParHeure, 60);
}

std::string Formater(const char* format, Integer a) {
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, format, a);
  return tampon;
}

// Seconds of a number of places.
Int64 SecondesDePlaces(Int64 places, Integer placesParHeure) {
  // Multiplies before dividing to keep the precision: 3 places at 2 per hour are 10800 / 2 = 5400
  // seconds.
  return placesParHeure > 0 ? places * 3600 / placesParHeure : 0;
}

}  // namespace

Integer TauxSemaine(Integer minutes, const TPlacesSemaine& p, Integer placesParHeure, bool totale, bool& ecartee) {
  ecartee = false;
  const Integer occupees = PlacesOccupees(minutes, placesParHeure);
  if (totale) {
    if (p.Toutes <= p.Exclues) {
      ecartee = true;
      return 100;
    }
    // 300 minutes at 2 places per hour occupy 10 places; with 60 places of which 10 are excluded,
    // the rate is 1000 / 50 = 20. Nothing caps it at 100, which is how over-occupation shows.
    return DivisionNonSignee(Int64(occupees) * 100, p.Toutes - p.Exclues);
  }
  if (p.Indisponibles + p.Exclues >= p.Toutes) {
    ecartee = true;
    return 0;
  }
  // The same 10 places with 25 more unavailable give 1000 / 25 = 40. The test above keeps this
  // denominator positive.
  return DivisionNonSignee(Int64(occupees) * 100, p.Toutes - p.Indisponibles - p.Exclues);
}

bool CalculerTotalOccupation(TAffichageOccupation& a, const TypeDomaineHebdomadaire& domaine,
                             const TOptionsOccupation& o, Integer placesParHeure,
                             const std::function<TPlacesSemaine(Integer semaine)>& places,
                             const std::function<bool(Integer semaine)>& arreter) {
  // Counts of simultaneous courses are neither summed nor turned into rates, so this case ends
  // before `places` or `arreter` is called.
  if (a.SalleMultiple) {
    Integer maximum = 0;
    for (Integer s = 1; s <= 52; ++s)
      if (domaine.Contient(s)) maximum = std::max(maximum, a.Valeur(s));
    a.Total = maximum;
    return true;
  }
  Integer n = 0, ecartees = 0;
  Int64 total = 0;
  for (Integer s = 1; s <= 52; ++s) {
    if (!domaine.Contient(s)) continue;
    // Counted before the holiday test, so that `ecartees` can reach `n` when every week is left
    // out.
    ++n;
    // A stop leaves Total as it was; with rates, the weeks already walked hold percentages and the
    // later ones still minutes.
    if (arreter && arreter(s)) return false;
    if (!o.Taux) {
      total += a.Valeur(s);
      continue;
    }
    const TPlacesSemaine p = places(s);
    if (!o.JoursFeries && p.Feriee) {
      ++ecartees;
      continue;
    }
    bool ecartee = false;
    // The rate replaces the minutes in the same slot. A second call on the same row would read
    // percentages as minutes, so the row must be refilled before it is totalled again.
    a.Fixer(s, TauxSemaine(a.Valeur(s), p, placesParHeure, o.Totale, ecartee));
    if (ecartee) ++ecartees;
    else total += a.Valeur(s);
  }
  // The equality also covers an empty domain (0 == 0) and so guards the division. Rates of 20 and
  // 41 with a third week left out give 61 / 2 = 30, truncated.
  if (o.Taux) total = ecartees == n ? 0 : total / (n - ecartees);
  a.Total = Integer(std::clamp<Int64>(total, -0x7FFFFFFF, 0x7FFFFFFF));
  return true;
}

std::string TexteMinutesOccupation(Int64 minutes) {
  return TCustomTime::DureeEnTexte("", false, true, "", false, minutes * 60);
}

std::string TexteValeurOccupation(const TAffichageOccupation* a, Integer semaine, const TPlacesSemaine& p,
                                  const TOptionsOccupation& o, Integer placesParHeure, bool& surOccupee) {
  surOccupee = false;
  if (!a) return "?";
  // The holiday test comes first, so a holiday week reads "F" even when the resource is
  // unavailable throughout.
  if (!o.JoursFeries && p.Feriee) return "F";
  if (!o.Totale) {
    // When holidays are counted the excluded places stay in the comparison, so "I" then needs the
    // unavailable places to equal the whole week.
    const Integer exclues = o.JoursFeries ? 0 : p.Exclues;
    if (p.Toutes - exclues == p.Indisponibles) return "I";
  }
  const Integer v = a->Valeur(semaine);
  if (a->SalleMultiple) return Formater("%2d", v);
  if (o.Taux) {
    // The stored value is a percentage only once CalculerTotalOccupation has run on the row.
    surOccupee = v > 100;
    return Formater("%3d", v) + " %";
  }
  const Int64 disponibles = SecondesDePlaces(PlacesDisponibles(p, o.Totale), placesParHeure);
  // Both sides are in seconds, and a full week is not over-occupied: 300 minutes against 10 places
  // at 2 per hour is 18000 against 18000.
  surOccupee = Int64(v) * 60 > disponibles;
  std::string texte = TexteMinutesOccupation(v);
  if (!o.DureeBrute) texte += " / " + TCustomTime::DureeEnTexte("", false, true, "", false, disponibles);
  return texte;
}

std::string TexteTotalOccupation(const TAffichageOccupation* a, const TPlacesSemaine& p,
                                 const TOptionsOccupation& o, Integer placesParHeure) {
  if (!a) return "?";
  if (a->SalleMultiple) {
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%2d/%2d", a->Total, a->Occurrences);
    return tampon;
  }
  if (o.Taux) return Formater("%3d", a->Total) + " %";
  std::string texte = TexteMinutesOccupation(a->Total);
  if (!o.DureeBrute)
    texte += " / " + TCustomTime::DureeEnTexte("", false, true, "", false,
                                                SecondesDePlaces(PlacesDisponibles(p, o.Totale), placesParHeure));
  return texte;
}

std::string TexteTotalSemaineOccupation(Integer minutes, Integer placesDisponibles, bool feriee,
                                        const TOptionsOccupation& o, Integer placesParHeure) {
  if (!o.JoursFeries && feriee) return "F";
  if (placesDisponibles == 0) return "-";
  if (o.Taux) {
    // Here the places become minutes, whereas TauxSemaine turns minutes into whole places: 50
    // places at 2 per hour are 1500 minutes, so 300 minutes read 20 %. The result can be 0 even
    // with places offered, hence the second "-" test before the division.
    const Int64 minutesDisponibles = placesParHeure > 0 ? Int64(placesDisponibles) * 60 / placesParHeure : 0;
    if (minutesDisponibles == 0) return "-";
    return Formater("%3d", Integer(Int64(minutes) * 100 / minutesDisponibles)) + " %";
  }
  std::string texte = TexteMinutesOccupation(minutes);
  if (!o.DureeBrute)
    texte += " / " + TCustomTime::DureeEnTexte("", false, true, "", false,
                                                SecondesDePlaces(placesDisponibles, placesParHeure));
  return texte;
}

Integer NombreJoursSemainesEntreDates(const TypeDomaineHebdomadaire& semaines, TDateTime a, TDateTime b,
                                      TDateTime premiereDate) {
  const Integer s = TMethodesCalendrier::SemaineDeLaDate(false, b, premiereDate);
  // `a` is exclusive, so the last week is that of the day before it.
  Integer e = TMethodesCalendrier::SemaineDeLaDate(false, a - 1, premiereDate);
  // Week 0 for an end more than 8 days after `b` is taken as past the last week; 53 lets the loop
  // run through week 52.
  if (e == 0 && a - b > 8) e = 53;
  Integer jours = 0;
  for (Integer k = s; k <= e; ++k) {
    if (!semaines.Contient(k)) continue;
    // The last week counts up to `a` only. This needs `b` to be the first day of its week: with
    // `a` = `b` + 10, the first week gives 7 and the second 10 - 7 = 3.
    if (k == e) jours += Integer(std::trunc(a)) - Integer(std::trunc(b + 7.0 * (k - s)));
    else jours += 7;
  }
  return jours;
}

bool LigneSurOccupee(const TAffichageOccupation& a, const TypeDomaineHebdomadaire& domaine,
                     const TOptionsOccupation& o, Integer placesParHeure,
                     const std::function<TPlacesSemaine(Integer semaine)>& places) {
  if (a.SalleMultiple) return false;
  for (Integer s = 1; s <= 52; ++s) {
    if (!domaine.Contient(s)) continue;
    const TPlacesSemaine p = places(s);
    if (!o.JoursFeries && p.Feriee) continue;
    // These two skips match the "F" and "I" cases of TexteValeurOccupation; changed on one side
    // only, the row's verdict and its cells' marks would disagree.
    if (!o.Totale && p.Toutes - (o.JoursFeries ? 0 : p.Exclues) == p.Indisponibles) continue;
    if (o.Taux) {
      // Reads percentages, so with rates the row must have been through CalculerTotalOccupation
      // first.
      if (a.Valeur(s) > 100) return true;
    } else if (Int64(a.Valeur(s)) * 60 > SecondesDePlaces(PlacesDisponibles(p, o.Totale), placesParHeure)) {
      return true;
    }
  }
  return false;
}

TBandeMois BandeMois(const TypeDomaineHebdomadaire& domaine, TDateTime premiereDate, Integer largeur) {
  TBandeMois b;
  const Integer n = TMethodesDomaine::NombreSemaines(domaine);
  // Leaves before the division by n * 7 below.
  if (n == 0) return b;
  const TDateTime d0 = premiereDate + 7.0 * (TMethodesDomaine::PremiereSemaine(domaine) - 1);
  // The first day after the last week, hence the strict comparison in the loop.
  const TDateTime fin = premiereDate + 7.0 * TMethodesDomaine::DerniereSemaine(domaine);
  Word annee = 0, mois = 0, jour = 0;
  DecodeDate(d0, annee, mois, jour);
  TDateTime m = EncodeDate(annee, mois, 1);
  // Thousandths of a pixel per day. Two columns of 20 pixels take 2 * 21 - 1 = 41 pixels for 14
  // days, so k is 41000 / 14, rounded to 2929.
  const Integer k = MulDiv(n * (largeur + 1) - 1, 1000, n * 7);
  Integer x = MulDiv(k, NombreJoursSemainesEntreDates(domaine, m, d0, premiereDate), 1000);
  b.Premiere = x;
  // A band of a year at most: 13 months and one more as a bound.
  for (Integer i = 0; i < 14 && m < fin; ++i) {
    const Integer passe = mois;
    // Uses the month being left, so it must come before `mois` and `annee` move on.
    m += TMethodesCalendrier::NombreJoursDuMois(annee, mois);
    if (++mois > 12) {
      mois = 1;
      ++annee;
    }
    // Measured from d0 each time rather than added to the previous end, so rounding does not build
    // up; taking `t` as the next start keeps the segments touching.
    const Integer t = MulDiv(k, NombreJoursSemainesEntreDates(domaine, m, d0, premiereDate), 1000);
    b.Segments.push_back({x, t, passe});
    x = t;
  }
  return b;
}
