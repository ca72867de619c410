// What the curricula screens give the layers below them: the family choice
// behind the lists' family cells and the family command of the selection,
// the owner dialog behind the lists' owner cells, the subdivision's dialogs,
// the curricula and modules lists' deletion.
// The program's start-up installs them (app/InstallationProgramme.cpp); the
// uninstaller gives the hooks back their defaults. Qt-free.
//
// InstallerEcransCursus calls the subdivision's own InstallerEcransSubdivision
// (subdivision/InstallationSubdivision.h): the dialog of parts sharing students
// behind ServicesElevesEnCommun.Dialogue, the check where the links start to
// follow the students (ServicesLiensEleves,
// ServicesListeEleves.ControlerPartiesElevesEnCommun), the links displays'
// naming; the report box with its option is the confirmation box's, filled by
// InstallerEcransReglages.
#pragma once

void InstallerEcransCursus();
void DesinstallerEcransCursus();
