// What the calendar page reads and writes of the calendars table, for the
// frame (FicheCalendrier.h): the rows in the table's walk order, a calendar's
// periods and their names, and their writes. Qt-free.
//
//   const Cardinal n = CalendrierDeLigne(ligne - 1);   // ColonnesRessources.h
//   EcrireSemainesPeriode(n, 0, TypeDomaineHebdomadaire::Intervalle(1, 52));
#pragma once

#include <array>
#include <string>

#include "framework/Semaines.h"
#include "platform/Types.h"

// The list's data row (1 first, in name order) of a calendar, 0 when none
// (the rows' calendars: CalendrierDeLigne(row - 1), ColonnesRessources.h).
Integer LigneDeCalendrier(Cardinal calendrier);

// What the page shows of a calendar.
struct TCalendrierAffiche {
  bool ParDefaut = false;
  std::string Nom;  // the default calendar's text when its name is empty
  std::array<TypeDomaineHebdomadaire, 5> Periodes;
  std::array<std::string, 5> Libelles;  // name, else "Période n"
  std::array<std::string, 5> Debuts, Fins;
};
// False when the calendar does not exist; the current calendar is kept.
bool LireCalendrierAffiche(Cardinal calendrier, TCalendrierAffiche& c);
// Writes a period's weeks, or the five period names (cut to 12 characters,
// trimmed on the right); false when refused (missing calendar, consultation).
bool EcrireSemainesPeriode(Cardinal calendrier, Integer periode, const TypeDomaineHebdomadaire& semaines);
bool EcrireNomsPeriodes(Cardinal calendrier, const std::array<std::string, 5>& noms);
// A period button (tag, CalendriersListe.h) on the calendar; false when refused.
bool BoutonCalendrier(Cardinal calendrier, Integer tag);
// The base's first date, for the week editors.
TDateTime PremiereDateCalendriers();
// The base was changed.
void SignalerModificationCalendriers();
