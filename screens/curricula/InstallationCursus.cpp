#include "screens/curricula/InstallationCursus.h"

#include "display/Composition.h"
#include "viewmodel/lists/ColonnesRessources.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "viewmodel/lists/EditionListes.h"
#include "display/lists/MenuFamilles.h"
#include "framework/Temps.h"
#include "screens/curricula/apprentices/FicheSuiviHebdomadaireCFA.h"
#include "screens/curricula/curricula/FicheAffichageModule.h"
#include "screens/curricula/curricula/FicheChoixFamille.h"
#include "screens/curricula/curricula/FicheFamille.h"
#include "screens/curricula/curricula/FichesApports.h"
#include "screens/curricula/curricula/FicheListeCursus.h"
#include "screens/curricula/curricula/FicheProprio.h"
#include "screens/curricula/subdivision/InstallationSubdivision.h"
#include "viewmodel/curricula/ApportsMatiereEcran.h"
#include "viewmodel/lists/ListesRelations.h"
#include "viewmodel/curricula/SuiviHebdomadaire.h"

void InstallerEcransCursus() {
  // The lists' family cells and the selection's family command: the family
  // choice for the current list's selection.
  ServicesEditionListes.ChoisirFamilleCellule = ChoisirFamilleCellule;
  ServicesEditionListes.ChoisirFamilleSelection = ChoisirFamilleSelection;
  // The lists' families menu: its new-family item opens the families editor.
  ServicesMenuFamilles.NouvelleFamille = OuvrirEditeurFamillesParMenu;
  // The lists' owner cells: the owner dialog beside the list.
  InstallerFicheProprio();
  // The class subdivision's dialog of parts sharing students and links naming.
  InstallerEcransSubdivision();
  // The delete command of the curricula and modules lists.
  ServicesListesGrille.SupprimerCursus = SupprimerCursusListeCourante;
  ServicesListesGrille.SupprimerModules = SupprimerModulesListeCourante;
  // The modules display is the tab's current one while its contents frame exists.
  FicheModulesExisteHook = FicheModulesExiste;
  // The subject contributions display's dialogs: its grouping order (the
  // display sets its levels again when it refreshes) and the parts' ticks
  // over its selected rows.
  ServicesApportsMatiere.Parametres = [] {
    AfficherParametresApports(nullptr);
    return true;
  };
  ServicesApportsMatiere.SaisieCoche = AfficherSaisieCoche;
  // The course details of a follow-up counter cover the week of the
  // follow-up's first selected row.
  ServicesEditionListesDonnees.LigneSuiviCFA = [] {
    return SuiviHebdomadaireActif() ? FicheSuivi()->PremiereLigneSelectionnee() : 0;
  };
  ServicesEditionListesDonnees.SuiviParSemainesTravaillees = [] {
    return SuiviHebdomadaireActif() && FicheSuivi()->ParSemainesTravaillees();
  };
  // The teachers lists' annual overtime column: the follow-up's limit, in
  // minutes as the overtime total.
  ServicesColonnesRessources.LimiteHeuresSupAnnuelles = [] {
    return TCustomTime::CentiemesEnMinutes(LimiteHeuresSupAnnuellesSuivi);
  };
}

void DesinstallerEcransCursus() {
  ServicesEditionListes.ChoisirFamilleCellule = nullptr;
  ServicesEditionListes.ChoisirFamilleSelection = nullptr;
  ServicesMenuFamilles.NouvelleFamille = nullptr;
  DesinstallerFicheProprio();
  DesinstallerEcransSubdivision();
  ServicesListesGrille.SupprimerCursus = nullptr;
  ServicesListesGrille.SupprimerModules = nullptr;
  FicheModulesExisteHook = nullptr;
  ServicesApportsMatiere.Parametres = nullptr;
  ServicesApportsMatiere.SaisieCoche = nullptr;
  ServicesEditionListesDonnees.LigneSuiviCFA = nullptr;
  ServicesEditionListesDonnees.SuiviParSemainesTravaillees = nullptr;
  ServicesColonnesRessources.LimiteHeuresSupAnnuelles = nullptr;
}
