// What the curricula screens give the layers below them: the family choice
// behind the lists' family cells and the family command of the selection,
// the owner dialog behind the lists' owner cells, the subdivision's dialogs,
// the curricula and modules lists' deletion.
// The program's start-up installs them (app/InstallationProgramme.cpp); the
// uninstaller gives the hooks back their defaults. Qt-free.
#pragma once

void InstallerEcransCursus();
void DesinstallerEcransCursus();
