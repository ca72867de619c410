// The calendars as the calendar choosers of the period editors list them:
// in the order of their names, the default calendar (whose name is empty)
// first. Positions count from 0, as the choosers' items do.
#pragma once

#include <string>

#include "data/resources/SupCalendrier.h"

// The calendar at that position: its record number (0 when none) and, when
// asked, a copy of its record. The current calendar is left as it was.
Cardinal CalendrierALaPosition(Integer position, TFicheCalendrier* fiche = nullptr);
// The position of a calendar record, -1 when none.
Integer PositionCalendrier(Cardinal numero);
// The position of the user's calendar (the one the main window's period
// selector shows), 0 when the user has none or it is gone.
Integer PositionCalendrierUtilisateur();
// The text a chooser shows at a position: "Défaut" (SupConstDéfaut1) for
// the first, the default calendar; else the calendar's name.
std::string NomCalendrierAffiche(Integer position);
// The calendar at that position becomes the current calendar and the
// user's calendar; its record number, 0 (and nothing changed) when there
// is none.
Cardinal ChoisirCalendrierUtilisateur(Integer position, TFicheCalendrier& fiche);
