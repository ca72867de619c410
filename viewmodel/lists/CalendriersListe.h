// What the calendar page of the settings shows and does, apart from its
// widgets: the names and period dates of the list's cells, the period
// buttons (one week out of N, every week, none) and the duplication of a
// calendar under a free name. Qt-free.
//
//   AppliquerBoutonCalendrier(33, semaines);   // period 2: one week out of 3
//   DupliquerCalendrier(numero);               // "Copie de Alternance", then " (2)" ...
//
// The calendar page's logic: period dates (a period ends on the last day shown
// of its last week), the name entry, the deletion (the default calendar kept),
// the period buttons, and the duplication of a calendar, which tries further
// copy names only while the name is taken, at most 1000 times, and stops with a
// message on any other refusal. The page itself
// (display/lists/FicheCalendrier.h, TFicheEcranCalendriers, since the calendar
// record is TFicheCalendrier) lists the calendars with their period dates,
// fills five week editors (editor 5 period 0 ... editor 1 period 4) and their
// labels, writes an editor's weeks and the labels as period names, runs the
// period buttons and the duplication, and prints through the print-definition
// registry ("SPECIAL", "CALENDRIER", 1 general, 0 detailed); it reads the
// calendars through viewmodel/lists/DonneesFicheCalendrier.h (Qt-free) and
// deletes the selected calendar once confirmed. Its in-place name entry is not
// wired yet.
#pragma once

#include <string>

#include "framework/Semaines.h"
#include "platform/Types.h"

// The most names a duplication tries before giving up.
constexpr Integer TentativesCopieCalendrierMax = 1000;

// The current calendar's name, or the text of the default calendar when
// its name is empty.
std::string NomAfficheCalendrierCourant();

// The first and last dates of a week set shown `jours` days a week from
// the base's first date `premiereDate`: the first week's first day and
// the last week's last day shown. False and zeros for an empty set.
bool DatesPeriode(const TypeDomaineHebdomadaire& semaines, TDateTime premiereDate, Integer jours, TDateTime& debut,
                  TDateTime& fin);
// The same for period 0 to 4 of the current calendar, over the base's first
// date and the user's days shown, as short dates; both empty for an empty
// period.
void DatesPeriodeCalendrier(Integer periode, std::string& debut, std::string& fin);
// A period's label: its name, else the default text and its number (1 to 5).
std::string LibellePeriodeCalendrierCourant(Integer periode);

// The default calendar cannot be given a name: false with a message.
bool NomCalendrierModifiable(Cardinal calendrier);
// The name entry of the list: on the add line (0) a calendar with the
// default periods, elsewhere calendar n renamed; the text is trimmed on the
// right. Answers the calendar's record number, left current, or 0 when
// refused: the default calendar, consultation mode, a name another
// calendar has (case ignored, with a beep and a message; the stored name
// is read back) or a refused write (its own message).
Cardinal ValiderNomCalendrier(Cardinal calendrier, const std::string& saisie);

// The deletion of a calendar from the list: the default calendar is kept
// (with a message), a calendar used by a class or part too; otherwise the
// user confirms. Answers whether it was deleted.
bool SupprimerCalendrierListe(Cardinal calendrier);

// The period (0 to 4) that a period button acts on, -1 for another tag:
// tags 2-4, 22-24, 32-34, 42-44 and 52-54 keep one week out of their last
// digit, 60-69 set (even) or empty (odd) a period.
Integer PeriodeDuBoutonCalendrier(Integer tag);
// The button's change to the week set; false for a tag of no button.
bool AppliquerBoutonCalendrier(Integer tag, TypeDomaineHebdomadaire& semaines);
// The same on the current calendar, written; false when refused.
bool BoutonCalendrierCourant(Integer tag);

// The name of the copy of a calendar at attempt n (1 first): the text of
// "SupConstCopieDe", a blank and the name, " (n)" from attempt 2, within 30
// characters (the suffix then replaces the name's last characters).
std::string NomCopieCalendrier(const std::string& nom, Integer tentative);
// Creates a copy of calendar n (its periods and their names) under the
// first free copy name and answers its record number, left current. Names
// are tried only while they are taken, at most TentativesCopieCalendrierMax
// times; in consultation mode, for a missing calendar or a creation refused
// for another reason the attempt stops with a message. 0 when no copy was
// made (the former current record is read back).
Cardinal DupliquerCalendrier(Cardinal calendrier);
