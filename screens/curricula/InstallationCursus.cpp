#include "screens/curricula/InstallationCursus.h"

#include "display/Composition.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "framework/Traduction.h"
#include "screens/curricula/curricula/FicheAffichageModule.h"
#include "screens/curricula/curricula/FicheChoixFamille.h"
#include "screens/curricula/curricula/FicheFamille.h"
#include "screens/curricula/curricula/FicheListeCursus.h"
#include "screens/curricula/curricula/FicheParametresPages.h"
#include "screens/curricula/subdivision/InstallationSubdivision.h"
#include "viewmodel/HotesParametres.h"
#include "viewmodel/ListesRelations.h"

void InstallerEcransCursus() {
  // The lists' family cells and the selection's family command: the family
  // choice for the current list's selection.
  ServicesEditionListes.ChoisirFamilleCellule = ChoisirFamilleCellule;
  ServicesEditionListes.ChoisirFamilleSelection = ChoisirFamilleSelection;
  // The settings window, least form: one page by group and tab key, the
  // families editor the only one so far.
  InscrirePageParametres("AUT", "FAMILLE", Q_CLE_TRADUCTION("EcrMenusParamAutres"),
                         [](TComponent* o) { return new TFicheEditeurFamilles(o); });
  ServicesDialoguesParametres.AfficherParametres = [](const std::string& groupe, const std::string& onglet, Integer) {
    AfficherPageParametres(groupe, onglet);
  };
  // The class subdivision's dialog of parts sharing students and links naming.
  InstallerEcransSubdivision();
  // The delete command of the curricula and modules lists.
  ServicesListesGrille.SupprimerCursus = SupprimerCursusListeCourante;
  ServicesListesGrille.SupprimerModules = SupprimerModulesListeCourante;
  // The modules display is the tab's current one while its contents frame exists.
  FicheModulesExisteHook = FicheModulesExiste;
}

void DesinstallerEcransCursus() {
  ServicesEditionListes.ChoisirFamilleCellule = nullptr;
  ServicesEditionListes.ChoisirFamilleSelection = nullptr;
  RetirerPageParametres("AUT", "FAMILLE");
  ServicesDialoguesParametres.AfficherParametres = nullptr;
  DesinstallerEcransSubdivision();
  ServicesListesGrille.SupprimerCursus = nullptr;
  ServicesListesGrille.SupprimerModules = nullptr;
  FicheModulesExisteHook = nullptr;
}
