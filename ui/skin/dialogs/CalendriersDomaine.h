// The calendar chooser of a domain-object panel filled from the calendars
// table: the calendars' names in its items (bold Arial 8, the default
// calendar first as "Défaut"), and a chosen calendar's five periods, with
// their names, given to the panel's ready-made sets "Période 1" to
// "Période 5" of every row's button. Qt-free.
//
//   objet->SetNombreCalendriers(NombreCalendriers());
//   NommerCalendriersDomaine(objet);
//   objet->SetItemIndexCalendriers(PositionCalendrierUtilisateur());
//   AppliquerCalendrierAuDomaine(objet, objet->ItemIndexCalendriers());
#pragma once

#include "platform/Types.h"

class TQSSkinObjetDomaine;

// Copies the periods of the calendar at that position (from 0) into the
// panel's ready-made sets 2 to 6 and makes it the current and the user's
// calendar. Nothing for a negative position or a missing calendar.
void AppliquerCalendrierAuDomaine(TQSSkinObjetDomaine* objet, Integer position);
// The chooser's items named after the calendars, the selection kept.
void NommerCalendriersDomaine(TQSSkinObjetDomaine* objet);
