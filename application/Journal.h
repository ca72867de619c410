// The names of the open base's journal: a folder beside the base,
// "Journal_<stem>", and in it one text file per day, "yy-mm-dd.Txt". Only
// the names are made here: no journal line is written, no folder made, no
// old file removed. The two journal settings (keep the trace, days kept)
// are the establishment settings' (SupParametres.h).
#pragma once

#include <string>

#include "platform/Types.h"

// The folder with one final separator (added when missing).
std::string AvecBarreFinale(const std::string& dossier);
// The open base's file name without folder, cut before its first "."
// ("Lycee.2008.SMP" gives "Lycee"; "" for a name without "." and when no
// base is open).
std::string RacineNomBase();
// The open base's folder (with its separator) + "Journal_" + RacineNomBase.
std::string RepertoireJournal();
// The day's file: the date as "yy-mm-dd" + ".Txt" (0: today).
std::string NomFichierJournalDuJour(TDateTime date = 0);
// AvecBarreFinale(RepertoireJournal()) + NomFichierJournalDuJour(date).
std::string NomCompletJournal(TDateTime date = 0);
