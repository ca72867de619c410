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
#pragma once

#include "framework/MessagesSkin.h"

// Shows one message in the dialog its family asks for: around the control
// when one is given (shown at once, the control given back afterwards),
// else in the check-box dialogs, delayed ones closing by themselves.
TQSBDBouton MontrerMessageSkin(const TMessageSkin& message);

void InstallerDialoguesSkines();
void FinaliserDialoguesSkines();
