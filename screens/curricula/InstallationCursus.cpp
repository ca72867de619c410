#include "screens/curricula/InstallationCursus.h"

#include "display/lists/ColonnesRessourcesDessin.h"
#include "screens/curricula/curricula/FicheChoixFamille.h"

void InstallerEcransCursus() {
  // The lists' family cells and the selection's family command: the family
  // choice for the current list's selection.
  ServicesEditionListes.ChoisirFamilleCellule = ChoisirFamilleCellule;
  ServicesEditionListes.ChoisirFamilleSelection = ChoisirFamilleSelection;
}

void DesinstallerEcransCursus() {
  ServicesEditionListes.ChoisirFamilleCellule = nullptr;
  ServicesEditionListes.ChoisirFamilleSelection = nullptr;
}
