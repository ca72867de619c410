#include "screens/settings/InstallationReglages.h"

#include "application/ApplicationZV.h"
#include "display/lists/FicheListeCours.h"
#include "framework/Traduction.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "netlib/BaseUtilisateurs.h"
#include "platform/SysUtils.h"
#include "screens/courses/EcrCalcu.h"
#include "screens/courses/FenetreCours.h"
#include "screens/settings/dialogs/EcrConfi.h"
#include "screens/settings/dialogs/FicheConfigurationPlanning.h"
#include "screens/settings/dialogs/FicheLegende.h"
#include "screens/settings/dialogs/FicheListeEdition.h"
#include "screens/settings/lists/EditionDesListes.h"
#include "screens/settings/lists/FicheEdition.h"
#include "screens/settings/lists/FicheParametresListeTypes.h"
#include "screens/settings/occupation/FichePlanningHebdomadaire.h"
#include "screens/settings/services/FicheServices.h"
#include "screens/settings/users/EcranMotDePasse.h"
#include "screens/settings/users/FicheAffectationUtilisateurs.h"
#include "screens/settings/users/FicheProtection.h"
#include "screens/settings/users/PasswordDlgSkinee.h"
#include "screens/settings/window/FicheParametresPrincipale.h"
#include "screens/settings/window/FichePreference.h"
#include "screens/settings/window/GroupesParametres.h"
#include "ui/controls/DispositionMessage.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/lists/DomainesPresence.h"
#include "viewmodel/users/DroitsAcces.h"
#include "viewmodel/curricula/ElevesEnCommun.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/main/InfosEleve.h"

void InstallerEcransReglages() {
  // The presence editors leave their cells before a list is rebuilt.
  ServicesHotesAffichage.DetacherEditeursPresence = DetacherEditeursPresence;
  // The grids' and lists' questions, with their optional check box.
  ServicesHotesAffichage.DemanderConfirmation = [](const std::string& texte, const std::string& caseACocher,
                                                   bool& coche) {
    const bool avecCase = !caseACocher.empty();
    const bool oui = DemanderConfirmation(texte, caseACocher, avecCase, "") == RM_Oui;
    coche = avecCase && EtatsCasesConfirmation[1];
    return oui;
  };
  // The report of the check of parts sharing students, with its option.
  ServicesElevesEnCommun.InformerAvecCase = [](const std::string& texte, const std::string& option, bool& coche) {
    coche = false;
    InformerAvecCase(texte, option, true, true, coche, "");
  };
  // The lists' key buttons and the menu command open the column editor.
  ServicesDialoguesParametres.EditerColonnesListes = AfficherEditeurColonnes;
  // The selection dialog's new-entry button over the types, weightings or
  // civilities: the parameter-list editor.
  ServicesDialoguesParametres.EditerListeParametres = EditerListeParametres;
  // The menus' plain question, always shown (the default button is the
  // dialog's own: Yes).
  ServicesDialoguesParametres.DemanderConfirmationSimple = [](const std::string& texte, const std::string& titre,
                                                              Integer) {
    bool etat = false;
    return DemanderConfirmationAvecCase(texte, "", false, true, etat, titre, false);
  };
  // The change of connection: the login dialog; a cancel or three refused
  // attempts keep the former user (the menu command connects him again),
  // which he is told after refusals.
  ServicesDialoguesParametres.ChangerConnexion = [](const std::string& titre) {
    const std::string ancien = CodeUtilisateurConnecte;
    bool refusee = false;
    const bool accepte = DialogueConnexionUtilisateur(titre, &refusee);
    if (!accepte && refusee && !ancien.empty())
      AfficherMessage(true, Format(TraduireCle("EcrMenusConnexionRefuseeUtilisateurConserve"), {ancien}), "",
                      GMS_Information, BMS_Ok);
    return accepte;
  };
  // The connected user changes his own password.
  ServicesDialoguesParametres.ChangerMotDePasse = DialogueChangerMotDePasse;
  // The users administration, after the administrator's confirmation.
  ServicesDialoguesParametres.AdministrerUtilisateurs = OuvrirAdministrationUtilisateurs;
  // The course-creation dialog's access rights: the access-rights dialog in
  // creation mode.
  ModifierDroitsCreationCoursHook = ModifierDroitsCreationCours;
  // The course list's owner cell: the access-rights dialog of its course.
  ServicesDialoguesListeCours.ModifierProtection = ModifierProtectionCours;
  // The services computation's wait window and its interruption.
  InstallerFicheServices();
  // The settings window over the program's settings collection, made once.
  CreerGroupesParametres();
  ServicesDialoguesParametres.AfficherParametres = [](const std::string& groupe, const std::string& onglet,
                                                      Integer) { AfficherParametres(groupe, onglet); };
  // The preferences window, its twin over the user's own preferences.
  CreerGroupesPreferences();
  ServicesDialoguesParametres.AfficherPreferences = [](const std::string& groupe, const std::string& onglet) {
    AfficherPreferences(groupe, onglet);
  };
  // The course card's legend, one live window beside the card.
  InterfaceApplication.MontrerLegende = [](const TRect& fiche) { MontrerLegende(fiche); };
  InterfaceApplication.CacherLegende = [] { CacherLegende(); };
  // The student frames' "..." buttons: the list editing dialog.
  ServicesInfosEleve.EditerListeReference = EditerListeReferenceEleve;
  // The grids' configuration buttons: the planning configuration dialog.
  ServicesCadreZoom.ConfigurationPlanning = AfficherConfigurationPlanning;
  // A course-card row released over the weekly planning's grid.
  DeposerSurPlanningHebdomadaireHook = DeposerRessourceSurPlanningHebdomadaire;
  // The calculation window's tabs show the settings frames.
  ServicesFicheCalcul.CreerCadreParametres = CreerFicheParametre;
  // The types columns' refresh after a change of colour: the types page.
  InstallerPageTypes();
}

void DesinstallerEcransReglages() {
  ServicesHotesAffichage.DetacherEditeursPresence = nullptr;
  ServicesHotesAffichage.DemanderConfirmation = nullptr;
  ServicesElevesEnCommun.InformerAvecCase = nullptr;
  ServicesDialoguesParametres.EditerColonnesListes = nullptr;
  ServicesDialoguesParametres.EditerListeParametres = nullptr;
  ServicesDialoguesParametres.DemanderConfirmationSimple = nullptr;
  ServicesDialoguesParametres.ChangerConnexion = nullptr;
  ServicesDialoguesParametres.ChangerMotDePasse = nullptr;
  ServicesDialoguesParametres.AdministrerUtilisateurs = nullptr;
  ModifierDroitsCreationCoursHook = nullptr;
  ServicesDialoguesListeCours.ModifierProtection = nullptr;
  DesinstallerFicheServices();
  ServicesDialoguesParametres.AfficherParametres = nullptr;
  LibererGroupesParametres();
  ServicesDialoguesParametres.AfficherPreferences = nullptr;
  LibererGroupesPreferences();
  CacherLegende();
  InterfaceApplication.MontrerLegende = nullptr;
  InterfaceApplication.CacherLegende = nullptr;
  ServicesInfosEleve.EditerListeReference = nullptr;
  ServicesCadreZoom.ConfigurationPlanning = nullptr;
  DeposerSurPlanningHebdomadaireHook = nullptr;
  ServicesFicheCalcul.CreerCadreParametres = nullptr;
  DesinstallerPageTypes();
}
