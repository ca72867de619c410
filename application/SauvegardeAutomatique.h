// The automatic backup of the open base: while a base is open it is copied
// at a regular interval, whole, as "<stem>_SAUV.SMP" (and every companion
// file of that stem) into the backup folder. The settings (active, folder,
// frequency code, next backup) are the base parameters' (SupParametres.h)
// and travel in the base preferences block.
//
//   ArmerSauvegarde();          // after reading or creating a base, and
//                               // after every change of the settings
//   SauvegardeAutomatiqueEchue(); // what the timer does when it runs out
//
// The timer itself belongs to the interface: this module only asks it,
// through MinuterieSauvegarde, to stop or to run out after a delay. The
// backup is a copy (CopierBaseVers): the open base stays the one open,
// under its own name and lock, whether the copy worked or not.
#pragma once

#include <string>

#include "platform/Hook.h"
#include "platform/Types.h"

// The timer of the backup. Defaults: nothing (no timer: the backup never
// runs by itself).
struct TMinuterieSauvegarde {
  // Stops the timer.
  THook<void()> Desactiver;
  // Starts it: it runs out once after `delaiMs` milliseconds and then calls
  // SauvegardeAutomatiqueEchue.
  THook<void(Int64 delaiMs)> Armer;
  // The date and time now. Default: Now().
  THook<TDateTime()> Maintenant;
};
extern TMinuterieSauvegarde MinuterieSauvegarde;

// The hours between two backups for a frequency code: 0 one hour, 1 two,
// 2 four, 3 six, 4 twelve, 5 twenty-four; any other code one hour.
Integer HeuresSauvegarde(Integer code);
// The same as a part of a day (24 hours: exactly 1).
TDateTime IntervalleSauvegarde(Integer code);
// The translation keys of the frequencies, codes 0 to 5 in order (what the
// settings screen offers).
extern const char* const ClesFrequencesSauvegarde[6];

// Two date-times less than a millisecond apart are the same moment.
bool MemeMoment(TDateTime a, TDateTime b);

// The backup's file name for a base file: its name without folder, the
// extension replaced by "_SAUV.SMP" ("/b/Lycee.SMP" gives "Lycee_SAUV.SMP").
std::string NomFichierSauvegarde(const std::string& nomBase);

// The defaults of the open base's parameters: active, the base's own folder,
// every hour, next backup one hour from now.
void SauvegardeParDefaut();

// Copies the open base now into the backup folder (the base's folder when
// the setting is empty), replacing the previous backup without asking. A
// folder that cannot be made says so and copies nothing. True when the copy
// was written.
bool SauvegarderBase();

// Stops the timer; when the backup is active, makes an overdue backup at
// once (the next date first moved to now + the interval), then starts the
// timer for the time left until the next date.
void ArmerSauvegarde();

// The timer ran out: a backup, the next date now + the interval, re-armed.
void SauvegardeAutomatiqueEchue();

// The after-reading and new-base steps arm the backup through this module
// (ServicesApresLecture); the uninstall empties them again.
void InstallerSauvegardeAutomatique();
void DesinstallerSauvegardeAutomatique();

// --- what the settings screen does (the screen itself is the interface's) ---

// The folder dialog (title, button text, start folder): the folder chosen,
// "" when cancelled. Default: cancelled.
extern THook<std::string(const std::string& titre, const std::string& bouton, const std::string& dossier)>
    ChoisirDossierSauvegardeHook;
// Stores the switch, marks the session modified and re-arms.
void ChangerSauvegardeActive(bool active);
// Stores the frequency code; when its interval is shorter than the time
// left until the next backup, the next backup comes to now + the interval;
// re-arms.
void ChangerFrequenceSauvegarde(Integer code);
// The folder dialog, opened in the backup folder, or, when that cannot be
// made, in "<base folder><backups folder text><stem>" (made first); the
// folder chosen is stored trimmed. True when one was chosen.
bool ChoisirDossierSauvegarde();
