// What the placement engine asks of the calculation, solver and arranging
// windows (placement/SupCalcu.h ServicesCalcul): pending messages let run
// while a window's run goes on (so its stop or interrupt button is
// clicked), the interruption question, the progress of the run written
// into the window that follows it, the counters counted again as courses
// are placed (at most four times a second), the first failure to select, the time limit of a
// solver pass within a calculation, the course list's selection emptied
// and the displays refreshed after a run, the arranging window shown and
// hidden with its search. InstallerEcransCours installs them. Qt-free.
#pragma once

// A calculation, a solver run or a place-and-arrange search is under way
// (what the backup and closing timers wait for).
bool CalculEnCours();
// A window's run starts: the first step of the engine lets pending
// messages run at once.
void NouveauCalcul();

void InstallerFichesCalcul();
void DesinstallerFichesCalcul();
