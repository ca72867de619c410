#include "screens/courses/InstallationEcransCours.h"

#include "screens/courses/CommandesSelectionCours.h"
#include "screens/courses/DonneesFichesCours.h"
#include "screens/courses/EcrSelec.h"
#include "screens/courses/SupGroupesCours.h"
#include "screens/courses/SupSelectionCours.h"

void InstallerEcransCours() {
  InstallerDonneesFichesCours();
  InstallerSelectionCours();
  InstallerCommandesSelectionCours();
  InstallerGroupesCours();
  InstallerFicheSelection();
}

void DesinstallerEcransCours() {
  DesinstallerFicheSelection();
  DesinstallerGroupesCours();
  DesinstallerCommandesSelectionCours();
  DesinstallerSelectionCours();
  DesinstallerDonneesFichesCours();
}
