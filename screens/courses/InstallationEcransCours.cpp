/*
 * Installs and removes the hooks of all the course screens as one unit. Each module has its own
 * pair of functions, and this code fixes their order: data and selection first, then the card and
 * its dialogs, then the calculation windows. One hook, giving the grid the card's resource, is set
 * here directly.
 */
#include "screens/courses/InstallationEcransCours.h"

#include "grid/FicheAffichageGrilleZoom.h"
#include "screens/courses/CommandesSelectionCours.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrAffCoursDeRessource.h"
#include "screens/courses/EcrDetailCours.h"
#include "screens/courses/EcrChoixRessourcesCours.h"
#include "screens/courses/EcrCreationCours.h"
#include "screens/courses/EcrDialoguesCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/EcrSaisieDomaine.h"
#include "screens/courses/EcrSelec.h"
#include "screens/courses/EcrSelectionAvecCocheEtDeploie.h"
#include "screens/courses/EcrSelectionAvecCocheEtDeploiePourMatiereEnseignant.h"
#include "screens/courses/FenetreCours.h"
#include "screens/courses/FichesCalcul.h"
#include "viewmodel/courses/SupGroupesCours.h"
#include "screens/courses/SupSelectionCours.h"

void InstallerEcransCours() {
  InstallerDonneesFichesCours();
  InstallerSelectionCours();
  InstallerCommandesSelectionCours();
  InstallerGroupesCours();
  InstallerFicheSelection();
  InstallerFicheCours();
  InstallerFenetreCours();
  InstallerDialoguesCours();
  InstallerChoixRessourcesCours();
  InstallerSaisieDomaine();
  InstallerCreationCours();
  InstallerAffectationParties();
  InstallerMatieresEnseignants();
  InstallerAffichageCoursDeRessource();
  InstallerDetailCours();
  InstallerFichesCalcul();
  // The courses tab's timetable shows the resource of the course card.
  ServicesCadreZoom.RessourceDeFicheCours = [](Byte& genre, Cardinal& ressource) {
    // The card is looked up at each call, so the hook follows whichever card is current; with none
    // it returns false and leaves genre and ressource as they were.
    const DonneesFicheCours* k = DonneesFicheCoursCourante();
    return k && RessourceDeFicheCours(*k, genre, ressource);
  };
}

// Undoes the installation in exactly the reverse order, so a module goes before those installed
// ahead of it. Keep both lists in step when adding one.
void DesinstallerEcransCours() {
  ServicesCadreZoom.RessourceDeFicheCours = nullptr;
  // Also ends any place-and-arrange window, which happens while the card and selection hooks are
  // still in place.
  DesinstallerFichesCalcul();
  DesinstallerDetailCours();
  DesinstallerAffichageCoursDeRessource();
  DesinstallerMatieresEnseignants();
  DesinstallerAffectationParties();
  DesinstallerCreationCours();
  DesinstallerSaisieDomaine();
  DesinstallerChoixRessourcesCours();
  DesinstallerDialoguesCours();
  DesinstallerFenetreCours();
  DesinstallerFicheCours();
  DesinstallerFicheSelection();
  DesinstallerGroupesCours();
  DesinstallerCommandesSelectionCours();
  DesinstallerSelectionCours();
  DesinstallerDonneesFichesCours();
}
