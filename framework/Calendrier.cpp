#include "framework/Calendrier.h"

#include <cmath>

#include "platform/SysUtils.h"

namespace {

Integer Jour(TDateTime d) { return static_cast<Integer>(std::trunc(d)); }

// 1 = Monday … 7 = Sunday.
Integer JourIso(TDateTime d) { return (DayOfWeek(d) + 5) % 7 + 1; }

void Decoder(TDateTime d, Integer& annee, Integer& mois, Integer& jour) {
  Word a, m, j;
  DecodeDate(d, a, m, j);
  annee = a;
  mois = m;
  jour = j;
}

// Floor division (the difference of days may be negative).
Integer DivPlancher(Integer a, Integer b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

Integer TMethodesCalendrier::NombreJoursDuMois(Integer annee, Integer mois) {
  return DaysInAMonth(static_cast<Word>(annee), static_cast<Word>(mois));
}

Integer TMethodesCalendrier::SemaineIso(TDateTime date) {
  // The ISO week belongs to the year of its Thursday.
  Integer jeudi = Jour(date) - JourIso(date) + 4;
  Integer annee, mois, jour;
  Decoder(jeudi, annee, mois, jour);
  Integer premierJanvier = Jour(EncodeDate(static_cast<Word>(annee), 1, 1));
  return (jeudi - premierJanvier) / 7 + 1;
}

Integer TMethodesCalendrier::SemaineDeLaDate(bool calendaire, TDateTime date, TDateTime debut) {
  if (calendaire) return SemaineIso(date);
  return DivPlancher(Jour(date) - Jour(debut), 7) + 1;
}

TDateTime TMethodesCalendrier::LundiLePlusProche(TDateTime date) {
  static constexpr Integer kDecalage[8] = {0, 0, -1, -2, -3, 3, 2, 1};  // by ISO day
  return Jour(date) + kDecalage[JourIso(date)];
}

std::string TMethodesCalendrier::LibelleSemaine(Integer semaine, bool calendaire, TDateTime debut) {
  if (calendaire) return IntToStr(SemaineIso(debut + 7.0 * (semaine - 1)));
  return IntToStr(semaine);
}

Integer TMethodesCalendrier::NumeroDuMois(Integer rang, TDateTime date) {
  Integer annee, mois, jour;
  Decoder(date, annee, mois, jour);
  if (rang == 1) return mois;
  Integer m = mois + rang - 1;
  return m > 12 ? m - 12 : m;
}

TDateTime TMethodesCalendrier::DebutDeMois(Integer rang, bool lundi, TDateTime date) {
  Integer annee, mois, jour;
  Decoder(date, annee, mois, jour);
  mois += rang - 1;
  if (mois > 12) {
    mois -= 12;
    ++annee;
  }
  TDateTime d = EncodeDate(static_cast<Word>(annee), static_cast<Word>(mois), 1);
  if (lundi) d -= JourIso(d) - 1;
  return d;
}

std::string TMethodesCalendrier::DateDeLaSemaineEnTexte(Integer semaine, TDateTime debut) {
  return FormatDateTime(FormatSettings.ShortDateFormat, debut + 7.0 * semaine);
}

std::string TMethodesCalendrier::NomDuMois(Integer mois, bool nomLong, bool majuscule) {
  if (mois < 1 || mois > 12) return "";
  // Our own French table, read afresh: the process locale plays no part.
  const TFormatSettings francais = TFormatSettings::French();
  std::string nom = nomLong ? francais.LongMonthNames[mois - 1] : francais.ShortMonthNames[mois - 1];
  if (majuscule && !nom.empty() && nom[0] >= 'a' && nom[0] <= 'z') nom[0] = static_cast<char>(nom[0] - 'a' + 'A');
  return nom;
}

void TMethodesCalendrier::SemainesDuMois(Integer rang, bool plafonner, TDateTime debut, Integer& premiere,
                                         Integer& derniere) {
  Integer annee, mois, jour;
  Decoder(debut, annee, mois, jour);
  mois += rang - 1;
  if (mois > 12) {
    mois -= 12;
    ++annee;
  }
  Integer premierJour = Jour(EncodeDate(static_cast<Word>(annee), static_cast<Word>(mois), 1));
  Integer dernierJour = premierJour + NombreJoursDuMois(annee, mois) - 1;
  // Division truncating toward zero, as the weeks before the start are
  // raised to 1 anyway.
  premiere = (premierJour - Jour(debut)) / 7 + 1;
  if (premiere < 1) premiere = 1;
  derniere = (dernierJour - Jour(debut)) / 7 + 1;
  if (plafonner && derniere > 52) derniere = 52;
}

void TMethodesCalendrier::MoisDeLaSemaine(Integer semaine, TDateTime debut, Integer& mois, Integer& rang,
                                          Integer& premiere, Integer& derniere) {
  Integer a = Jour(debut) + 7 * (semaine - 1), b = a + 6;
  Integer y0, m0, d0, y1, m1, d1, y2, m2, d2;
  Decoder(debut, y0, m0, d0);
  Decoder(a, y1, m1, d1);
  Decoder(b, y2, m2, d2);
  // The week belongs to the later month when at least four of its days are in it.
  Integer m = m1, y = y1;
  if (m1 != m2 && d2 >= 4) {
    m = m2;
    y = y2;
  }
  Integer premierJour = Jour(EncodeDate(static_cast<Word>(y), static_cast<Word>(m), 1));
  // A month starting on Friday to Sunday leaves its first week to the month before.
  Integer v = JourIso(premierJour) >= 5 ? 1 : 0;
  Integer etendu = (y != y0 || (semaine == 52 && m == m0)) ? m + 12 : m;
  // A month ending on Monday to Wednesday leaves its last week to the month after.
  Integer dernierJour = premierJour + NombreJoursDuMois(y, m) - 1;
  Integer e = JourIso(dernierJour) <= 3 ? -1 : 0;
  rang = etendu + 1 - m0;
  SemainesDuMois(rang, false, debut, premiere, derniere);
  if (rang > 1) premiere += v;
  if (rang <= 12) derniere += e;
  if (derniere > 52) derniere = 52;
  while (etendu > 12) etendu -= 12;
  mois = etendu;
}
