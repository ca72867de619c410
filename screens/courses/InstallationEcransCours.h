// What the course screens give the layers below them: the course cards'
// data, the course selection and the course commands, the card window and
// its dialogs. The program's start-up installs them
// (app/InstallationProgramme.cpp); the uninstaller gives the hooks back
// their defaults. Qt-free header.
#pragma once

void InstallerEcransCours();
void DesinstallerEcransCours();
