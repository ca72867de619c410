#include "screens/courses/InstallationEcransCours.h"

#include "screens/courses/DonneesFichesCours.h"

void InstallerEcransCours() { InstallerDonneesFichesCours(); }

void DesinstallerEcransCours() { DesinstallerDonneesFichesCours(); }
