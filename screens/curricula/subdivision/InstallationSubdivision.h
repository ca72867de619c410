// What the class subdivision screens give the layers below them: the dialog
// of parts sharing students behind the check of viewmodel/curricula/ElevesEnCommun.h,
// that check where the links start to follow the students (a class's
// option, the students management switched on), and the user's naming of
// classes and parts in the links displays. InstallerEcransCursus
// (screens/curricula/InstallationCursus.h) installs them. Qt-free.
#pragma once

void InstallerEcransSubdivision();
void DesinstallerEcransSubdivision();
