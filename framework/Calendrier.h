// Dates, weeks and months of the school-year calendar. Week numbers count
// from the base's first date (a Monday): week 1 is the seven days from it,
// week 2 the seven days after, and so on; a "calendar flag" asks for ISO 8601
// week numbers instead. Month ranks count from the start date's month (rank
// 1) to the same month a year later (rank 13).
#pragma once

#include <string>

#include "platform/Types.h"

// Holder of class operations; never instantiated.
class TMethodesCalendrier {
 public:
  TMethodesCalendrier() = delete;

  // Days of a month (Gregorian leap years).
  static Integer NombreJoursDuMois(Integer annee, Integer mois);
  // ISO 8601 week number (1..53) of a date.
  static Integer SemaineIso(TDateTime date);
  // Calendar flag: the ISO week of the date. Else floor((trunc(date) -
  // trunc(debut)) / 7) + 1: 1 for the start date's seven days, 0 for the
  // seven days before, and so on.
  static Integer SemaineDeLaDate(bool calendaire, TDateTime date, TDateTime debut);
  // trunc(date) moved to the nearest Monday (Tuesday..Thursday back,
  // Friday..Sunday forward).
  static TDateTime LundiLePlusProche(TDateTime date);
  // Text of week N: the ISO week number of its Monday (calendar flag) or N.
  static std::string LibelleSemaine(Integer semaine, bool calendaire, TDateTime debut);
  // Calendar month of rank N counted from the date's month (the year wraps
  // once: ranks 1..13).
  static Integer NumeroDuMois(Integer rang, TDateTime date);
  // First day of the month of rank N; with the Monday flag, the Monday on or
  // before it.
  static TDateTime DebutDeMois(Integer rang, bool lundi, TDateTime date);
  // debut + 7 x N in the short date format.
  static std::string DateDeLaSemaineEnTexte(Integer semaine, TDateTime debut);
  // French month name, short or long, with an upper-case first letter on
  // request (letters a to z only), whatever the process locale.
  static std::string NomDuMois(Integer mois, bool nomLong, bool majuscule);
  // First and last week of the month of rank N (weeks that touch it; the
  // first raised to 1, the last lowered to 52 with the cap flag).
  static void SemainesDuMois(Integer rang, bool plafonner, TDateTime debut, Integer& premiere, Integer& derniere);
  // The month that week N belongs to under the four-day rule (the month that
  // holds at least four of its days), as calendar month 1..12 and as rank,
  // with the first and last week of that month under the same rule.
  static void MoisDeLaSemaine(Integer semaine, TDateTime debut, Integer& mois, Integer& rang, Integer& premiere,
                              Integer& derniere);
};
