// A base of courses opened for the calendar page's tests: its first date
// Monday 2 September 2024, five days shown a week.
#pragma once

#include <string>

#include "framework/Semaines.h"
#include "platform/Types.h"

namespace calendriersessai {

void OuvrirBase();
void FermerBase();
// A calendar with the default periods; the record number, 0 when refused.
Cardinal CreerCalendrierEssai(const std::string& nom);
// The calendar of that name, 0 when none.
Cardinal CalendrierNomme(const std::string& nom);
TypeDomaineHebdomadaire PeriodeDe(Cardinal calendrier, Integer periode);
std::string NomPeriodeDe(Cardinal calendrier, Integer periode);

}  // namespace calendriersessai
