// What the settings and user-administration screens give the layers below
// them: the confirmation box behind the displays' question hook and the
// menus' plain question, the login dialog behind the change of connection,
// the change-password dialog behind its menu command, the settings window
// (made with its collection) behind AfficherParametres. The program's start-up installs them
// (app/InstallationProgramme.cpp); the uninstaller gives the hooks back
// their defaults. Qt-free.
//
// What the lower layers ask of these screens is filled by
// InstallerEcransReglages, which the program's start-up calls: the displays'
// question hook (ServicesHotesAffichage.DemanderConfirmation) asks the
// confirmation box (dialogs/EcrConfi.h), whose panel is lent to the message
// dialog through AfficherMessage's control argument. Its option states stay in
// EtatsCasesConfirmation until the next question.
#pragma once

void InstallerEcransReglages();
void DesinstallerEcransReglages();
