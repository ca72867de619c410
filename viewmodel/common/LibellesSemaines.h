// The one way screens, lists and prints name a week, a span of weeks over
// some days, a calendar and its periods, a subject and its hour limits, and
// an element's sub-family. Dates use the program's French settings
// (FormatSettings). Every routine keeps the current records of the tables
// it reads, except those named "courant", which read the current record.
// Qt-free.
//
//   LibelleSemaine(3);                 // "Semaine 3 (du 20/01/2025 au 25/01/2025)"
//   DateFinSemaine(53);                // "": outside weeks 1 to 52
//   NomMatiereSelonMode(true);         // "MATH - Mathématiques"
#pragma once

#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Types.h"

// Texts of a week set over days of the week given as 1 (Monday) to 7,
// from the base's first date; "?" for an empty set. The style word
// ("le", "tiret", "duau", "au", "entrele") chooses the joining words, the
// rest of the style is the date format (TMethodesDomaine).
class TMethodesDomaineZV : public TMethodesDomaine {
 public:
  // The set's first week, on that day.
  static std::string LibelleDomaineJour(const TypeDomaineHebdomadaire& semaines, Integer jour, TDateTime premiereDate,
                                        const std::string& style);
  // From the first week's first day to the last week's last day.
  static std::string LibelleDomainePeriode(const TypeDomaineHebdomadaire& semaines, Integer premierJour,
                                           TDateTime premiereDate, Integer dernierJour, const std::string& style);
  // Each run of consecutive weeks as a period, joined by blanks.
  static std::string LibelleDomaineContinuites(const TypeDomaineHebdomadaire& semaines, Integer premierJour,
                                               TDateTime premiereDate, Integer dernierJour, const std::string& style);
};

// "Semaine", the week's name (its calendar number in the user's numbering
// mode, else n) and, between brackets, its first and last working days.
std::string LibelleSemaine(Integer semaine);
// "du", the week's first working day, "au", its last, in that date format.
std::string LibelleDatesSemaine(Integer semaine, const std::string& format);
// The week's last working day; empty outside weeks 1 to 52.
std::string DateFinSemaine(Integer semaine);
// DateFinSemaine of the set's last week.
std::string DateFinDomaine(const TypeDomaineHebdomadaire& semaines);

// Calendar names: the current calendar's, calendar n's.
std::string NomCalendrierCourant();
std::string NomCalendrier(Cardinal calendrier);
// Period 0 to 4 of the current calendar: its name, else the default name of
// its rank.
std::string NomPeriodeCalendrier(Integer periode);
// For a class or part with a calendar, one line per period: its name, " : "
// and its runs of weeks over the base's working days. Nothing for others.
void PeriodesCalendrierRessource(Cardinal ressource, std::vector<std::string>& lignes);
// The first period (0 to 4) of the resource's calendar whose weeks are the
// set; false for an empty set, another resource or no such period.
bool PeriodeDeCalendrier(const TypeDomaineHebdomadaire& semaines, Cardinal ressource, Integer& periode);

// The current subject's name; by code (when it has one): the code, " - "
// and the name (the code part cut to 19, the whole to 49). Empty for a
// subject without a name.
std::string NomMatiereSelonMode(bool parCode);
// In the user's naming mode: the current subject's, subject n's.
std::string NomMatiereCourante();
std::string NomMatiere(Cardinal matiere);
// The name (by mode) or else the code, then " - " and the full name when
// asked and the subject has one.
std::string TexteMatiere(bool parCode, bool avecNom, bool avecNomComplet);
// The current subject's daily and weekly hour limits (in places): hours
// with two decimals after ",", or hours and minutes with the unit text (the
// hour separator when empty).
std::string TexteMHJMatiere(bool decimal, bool diese, const std::string& unite);
std::string TexteMHHMatiere(bool decimal, bool diese, const std::string& unite);

// The sub-family that the current element of the kind's table (0 subjects,
// 3 students, 5 curricula, 6 modules, other kinds resources) has in the
// kind's family of that rank (1-based); 0 when none.
Cardinal SousFamilleElement(Integer rang, Byte genre);
std::string NomSousFamilleCourante();
std::string NomSousFamille(Cardinal sousFamille);
std::string NomSousFamilleElement(Integer rang, Byte genre);
