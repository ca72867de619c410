// The screen brought up to date while the main thread keeps working: a long
// treatment that shows a wait window, or that starts once a dialog closed,
// lets the windows just shown appear and those uncovered repaint before it
// holds the thread.
//
//   fiche->Show();
//   RafraichirEcran();
//   TraitementLong();
#pragma once

#include "platform/Types.h"

// The window system's events and the paints are handled until every shown
// window is on the screen and has painted what was pending, for at most
// `maxMs` (enough for a window manager to map a window on a loaded machine,
// short enough not to hold a treatment whose window never shows, its main
// window minimised). User input, timers and sockets wait for the event
// loop; calls already queued to the main thread may run. Nothing without a
// display.
void RafraichirEcran(Cardinal maxMs = 250);
