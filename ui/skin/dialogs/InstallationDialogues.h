// What the application installs at start-up so that every message and every
// wait of the program is shown in the skinned dialogs: the message routines
// of the one message entry point (AfficherMessage and its delayed twin) go
// through AfficherMessageSkin, whose dialogs MontrerMessageSkin builds; the
// wait entry points get the skinned wait windows (QSFichePatience.h). Each
// message hook keeps its own answer when nothing is shown. Qt-free.
//
//   InstallerDialoguesSkines();   // start-up, once the widget application exists
//   ...
//   FinaliserDialoguesSkines();   // program end
//
// Messages and waits are hooks filled at start-up: InstallerDialoguesSkines
// (called by app/main.cpp when a display is open) points the message entry
// point at AfficherMessageSkin (and so the platform's MessageBoxHook: the
// system's boxes, an uncaught error's among them) and fills
// MontrerMessageSkinHook with the skinned dialogs (QSMessages.h,
// QSMessagesNCheckBox.h), and fills the eight
// wait hooks of ui/controls/Patience.h with the skinned wait window
// (QSFichePatience.h); the lower layers' wait hooks (FairePatienterHook,
// CreerFenetreAttenteHook) go to the same entry points. Information dialogs
// asked for while a message is on screen wait in a queue that owns them and
// shows them as soon as no message is on screen; a dialog around a control is
// never queued.
#pragma once

#include "framework/MessagesSkin.h"

// Shows one message in the dialog its family asks for: around the control
// when one is given (shown at once, the control given back afterwards),
// else in the check-box dialogs, delayed ones closing by themselves.
TQSBDBouton MontrerMessageSkin(const TMessageSkin& message);

void InstallerDialoguesSkines();
void FinaliserDialoguesSkines();
