#include "screens/courses/InstallationEcransCours.h"

#include "screens/courses/CommandesSelectionCours.h"
#include "screens/courses/DonneesFichesCours.h"
#include "screens/courses/SupSelectionCours.h"

void InstallerEcransCours() {
  InstallerDonneesFichesCours();
  InstallerSelectionCours();
  InstallerCommandesSelectionCours();
}

void DesinstallerEcransCours() {
  DesinstallerCommandesSelectionCours();
  DesinstallerSelectionCours();
  DesinstallerDonneesFichesCours();
}
