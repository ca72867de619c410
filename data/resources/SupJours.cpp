#include "data/resources/SupJours.h"

#include <algorithm>
#include <cmath>

#include "data/resources/PileTraitements.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"

THook<Integer()> PlacesParJourHook{[] { return Integer(20); }};

Integer PlacesParJour() {
  const Integer p = PlacesParJourHook();
  return p > 0 ? p : 1;  // a grid without places would divide by zero
}

Integer JourDeDate(TDateTime date) {
  // Day 0 (30 December 1899) was a Saturday.
  const Integer jour = Integer(std::floor(date));
  return ((jour + 5) % 7 + 7) % 7 + 1;
}

Integer JourVersJourSemaine(Integer jour) {
  if (jour >= 2 && jour <= 6) return jour;
  return jour == 7 ? 0 : 1;
}

TDateTime DateDuJourDansSemaine(Integer jour, TDateTime date) { return date + (jour - JourDeDate(date)); }

TDateTime DateDuJourDeSemaineNumero(Integer jour, Integer semaine, TDateTime debut) {
  return DateDuJourDansSemaine(jour, debut) + 7.0 * (semaine - 1);
}

std::string NomDuJour(Integer jour, bool long_, bool capitaliser, bool majuscules) {
  static const char* const longs[7] = {
      Q_CLE_TRADUCTION("SupConstLundi"),    Q_CLE_TRADUCTION("SupConstMardi"),  Q_CLE_TRADUCTION("SupConstMercredi"),
      Q_CLE_TRADUCTION("SupConstJeudi"),    Q_CLE_TRADUCTION("SupConstVendredi"),
      Q_CLE_TRADUCTION("SupConstSamedi"),   Q_CLE_TRADUCTION("SupConstDimanche")};
  static const char* const courts[7] = {
      Q_CLE_TRADUCTION("SupConstLun.4"), Q_CLE_TRADUCTION("SupConstMar.4"), Q_CLE_TRADUCTION("SupConstMer.4"),
      Q_CLE_TRADUCTION("SupConstJeu.4"), Q_CLE_TRADUCTION("SupConstVen.4"), Q_CLE_TRADUCTION("SupConstSam.4"),
      Q_CLE_TRADUCTION("SupConstDim.4")};
  if (jour < 1 || jour > 7) return "";
  std::string nom = TraduireCle(long_ ? longs[jour - 1] : courts[jour - 1]);
  if (majuscules) return AnsiUpperCase(nom);
  if (capitaliser && !nom.empty()) nom = AnsiUpperCase(nom.substr(0, 1)) + nom.substr(1);
  return nom;
}

Integer DecalageJoursSite(Integer i, Integer k, Integer c, Integer& d) {
  if (k == 0) d = 0;
  else if (k > 0) d = std::min(k, c - i + 6);
  else d = std::max(k, c - i);
  return i + d;
}

Integer NombreJoursDansEnsemble(Byte jours) {
  Integer n = 0;
  for (Integer j = 1; j <= 7; ++j) n += (jours >> j) & 1;
  return n;
}

Integer PremierJourDeEnsemble(Byte jours) {
  for (Integer j = 1; j <= 7; ++j) {
    if ((jours >> j) & 1) return j;
  }
  return 1;
}

Integer DernierJourDeEnsemble(Byte jours) {
  for (Integer j = 7; j >= 1; --j) {
    if ((jours >> j) & 1) return j;
  }
  return 1;
}

// --- TJoursOuvres -------------------------------------------------------------------------

bool TJoursOuvres::ModifierJoursOuvres(Byte jours) {
  jours = Byte(jours & 0xFE & 0x7F);
  if (jours == jours_) return false;
  TEmpilementTraitement traitement(CM_MODIFIER_JOURSOUVRES);
  jours_ = jours;
  modifie_ = true;
  return true;
}

bool TJoursOuvres::EstJourOuvre(Integer jour) const { return jour >= 1 && jour <= 7 && ((jours_ >> jour) & 1); }

Integer TJoursOuvres::JourOuvreDeRang(Integer rang) const {
  Integer r = 0;
  for (Integer j = 1; j <= 7; ++j) {
    if (!EstJourOuvre(j)) continue;
    if (r == rang) return j;
    ++r;
  }
  return 1;
}

namespace {

// Day numbers beyond the week (the shifted searches count past Sunday)
// stand for the same day of the next week.
Integer JourDansSemaine(Integer jour) { return ((jour - 1) % 7 + 7) % 7 + 1; }

}  // namespace

Integer TJoursOuvres::RangJourOuvre(Integer a, Integer c) const {
  Integer n = 0;
  for (Integer j = c; j < a; ++j) n += EstJourOuvre(JourDansSemaine(j)) ? 1 : 0;
  return n;
}

Integer TJoursOuvres::JourDePlaceDepuis(Integer place, Integer c) const {
  // The rank counts the working days from day c: the day of the first
  // column is the first working day at or after c.
  Integer rang = place / PlacesParJour();
  for (Integer j = std::max<Integer>(c, 1); j <= 7; ++j) {
    if (!EstJourOuvre(j)) continue;
    if (rang == 0) return j;
    --rang;
  }
  return 1;
}

bool TJoursOuvres::JourOuvreProche(Integer a, Integer c, Integer d, Integer& p, Integer& q) const {
  p = q = 0;
  auto ouvre = [this](Integer j) { return EstJourOuvre(JourDansSemaine(j)); };
  // Days of one week (1 to 7) go round it: 7 is followed by 1 and 1 is
  // preceded by 7. The shifted search also gives days beyond 7 (the next
  // week's): those follow each other in a line, each being a working day as
  // its day of the week is.
  const bool dansLaSemaine = a >= 1 && a <= 7 && c >= 1 && c <= 7;
  const auto suivant = [dansLaSemaine](Integer j) { return dansLaSemaine && j == 7 ? 1 : j + 1; };
  const auto precedent = [dansLaSemaine](Integer j) { return dansLaSemaine && j == 1 ? 7 : j - 1; };
  if (a == c && !ouvre(a)) return false;
  // At most one week between the start and the limit.
  for (Integer pas = 0; !ouvre(a); ++pas) {
    a = suivant(a);
    if ((a == c && !ouvre(c)) || pas > 7) return false;
  }
  q = RangJourOuvre(a, d);
  for (Integer pas = 0; !ouvre(c); ++pas) {
    if (pas > 7) return false;
    c = precedent(c);
  }
  p = RangJourOuvre(c, d);
  return p >= q;
}

bool TJoursOuvres::JourOuvreProcheDecale(Integer n, bool enAvant, Integer c, Integer& p, Integer& q) const {
  p = q = 0;
  if (n <= 0) return false;
  const Integer m = std::min<Integer>(n, 7) - 1;
  if (enAvant) return JourOuvreProche(c, c + m, c, p, q);
  return JourOuvreProche(c - m + 6, c + 6, c, p, q);
}

Byte TJoursOuvres::JoursNonOuvres() const {
  Byte r = 0;
  for (Integer j = 1; j <= 7; ++j) {
    if (!EstJourOuvre(j)) r = Byte(r | (1u << JourVersJourSemaine(j)));
  }
  return r;
}
