// The program's main window and global data module, made and freed by the
// single-seat start-up, and what the lower layers ask of them (display
// activation, the change signal, the calendars, the timers, the file,
// folder and colour choosers), filled by InstallerEcranPrincipal.
//
//   InstallerEcranPrincipal();
//   CreerEcranPrincipal();     // the main window first, then the data module
#pragma once

class TEcranPrincipal;

// Makes the main window (the application's main form when none is yet) and
// the global data module bound to it.
TEcranPrincipal* CreerEcranPrincipal();
// Frees both (nothing when not made).
void LibererEcranPrincipal();

// Fills the lower layers' hooks from the main window and the data module;
// each does nothing while they do not exist.
void InstallerEcranPrincipal();
void DesinstallerEcranPrincipal();
