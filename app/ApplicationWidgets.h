// The application object's widget application (ApplicationWidgets of
// application/ApplicationQuillon.h) filled over the widget layer's
// TApplication, and the desktop session's end handed to the main window's
// hook. The application library knows no widget; the program's start-up
// calls this once the widget layer is linked.
//
//   InstallerApplicationWidgets();
//   ObjetApplication()->Executer();   // the loop runs while a main form exists
#pragma once

// Fills ApplicationWidgets: the widget application exists while a display
// is open and it has a main form; its idle event, loop steps, termination,
// exception handler and forms are TApplication's; the queue counts as empty
// when the loop last went to wait for an event. The desktop session's end
// (Qt's request to save the session's data) reaches the main window's hook
// as WM_ENDSESSION. From the widget application's start to its end, an
// error the application reports (SignalerErreur) opens its trace window:
// the application's name as caption, the title, the text and "Fin de
// traitement", until the user closes it.
void InstallerApplicationWidgets();
class TCustomForm;
// The error trace window while it is shown (nil otherwise).
extern TCustomForm* TraceErreurOuverte;
// Empties ApplicationWidgets and the hooks (tests, program end).
void DesinstallerApplicationWidgets();

// The desktop session ends: WM_ENDSESSION to the main window's hook;
// answers whether the hook handled it (false without a hook).
bool FinDeSessionBureau();
