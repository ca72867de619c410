#include "app/InstallationProgramme.h"

#include "application/ApplicationQuillon.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetHooks.h"
#ifdef QUILLON_MESSAGERIE
#include "mail/InstallationMessagerie.h"
#endif
#ifdef QUILLON_PUBLICATION
#include "web/TablePublication.h"
#endif
#ifdef QUILLON_ECRANS_PUBLICATION
#include "app/publication/FicheSupervisionPublication.h"
#endif
#ifdef QUILLON_INTERFACE
#include "platform/qt/Clipbrd.h"
#include "app/ApplicationWidgets.h"
#include "app/InterfaceMonoposte.h"
#include "ui/controls/VclDialogue.h"
#endif
#ifdef QUILLON_ECHANGES
#include "exchange/export/ExecutionExport.h"
#include "exchange/velbrik/ExportVelbrikAuto.h"
#include "exchange/files/FichiersTexte.h"
#endif
#ifdef QUILLON_ECRANS_ECHANGES
#include "exchange/ecrans/CommandesVelbrik.h"
#include "exchange/ecrans/FicheImport.h"
#endif
#ifdef QUILLON_FICHE_MESSAGERIE
#include "app/messagerie/FicheEnvoiMail.h"
#include "app/messagerie/FicheParametresInternet.h"
#include "display/main/SupEtatsCommandes.h"
#endif
#ifdef QUILLON_AFFICHAGE
#include "display/InstallationAffichage.h"
#endif
#ifdef QUILLON_DIALOGUES_SKINES
#include "ui/skin/dialogs/InstallationDialogues.h"
#endif
#ifdef QUILLON_GRILLES
#include "display/main/SupEtatsCommandes.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#endif
#ifdef QUILLON_ECRANS_REGLAGES
#include "screens/settings/InstallationReglages.h"
#include "screens/settings/general/FichePreferencesImpression.h"
#include "screens/settings/services/FicheServices.h"
#endif
#ifdef QUILLON_ECRANS_COURS
#include "screens/courses/EcrAffCoursDeRessource.h"
#include "screens/courses/InstallationEcransCours.h"
#include "screens/courses/SupSelectionCours.h"
#ifdef QUILLON_ECRANS_REGLAGES
#include "screens/settings/dialogs/ParamCoursDeRessource.h"
#endif
#endif
#ifdef QUILLON_ECRANS_CURSUS
#include "screens/curricula/InstallationCursus.h"
#include "screens/curricula/apprentices/FicheSuiviHebdomadaireCFA.h"
#endif
#ifdef QUILLON_IMPRESSION
#include "print/framework/DefinitionImpressionClient.h"
#include "print/framework/InstallationImpression.h"
#include "print/framework/RegistreImpression.h"
#endif
#ifdef QUILLON_IMPRESSION_RESSOURCES
#include "print/resources/InstallationImpressionRessources.h"
#endif
#ifdef QUILLON_IMPRESSION_LISTES
#include "print/lists/coursderessource/FicheImpCoursDeRessource.h"
#include "print/lists/InstallationImpressionListes.h"
#include "print/modele/SuiviHebdomadaireCFA.h"
#ifdef QUILLON_IMPRESSION_GRILLES
#include <vector>

#include "print/grids/FicheImpressionEmploi.h"
#include "print/modele/RessourcesAImprimer.h"
#include "print/options/ImpressionCommunZV.h"
#ifdef QUILLON_LISTES
#include <optional>

#include "display/lists/FicheAffichagePlanning.h"
#endif
#endif
#endif
#ifdef QUILLON_LISTES
#include "application/Fichier.h"
#include "application/ReglagesUtilisateur.h"
#include "application/SupFichiers.h"
#include "display/lists/ActionsListes.h"
#include "viewmodel/lists/DonneesGrilleDisponibilites.h"
#include "display/lists/ListeEleves.h"
#include "display/lists/ListeElevesSelection.h"
#include "display/lists/SupTriListesAttente.h"
#include "viewmodel/curricula/ElevesEnCommun.h"
#include "viewmodel/curricula/ListesCursus.h"
#include "viewmodel/grid/LignesAffichageReglages.h"
#include "viewmodel/lists/DomainesPresence.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/ServicesReglages.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"
#include "viewmodel/lists/TablesColonnes.h"
#include "viewmodel/lists/TriCours.h"
#include "viewmodel/main/PartiesEleves.h"
#include "viewmodel/main/RessourcesCourantes.h"
#include "display/OngletsCourants.h"
#include "viewmodel/settings/EtatAffichageOccupation.h"
#include "viewmodel/settings/Services.h"
#endif

#ifdef QUILLON_INTERFACE
namespace {

// The clipboard, the automatic export and the import's windows.
void InstallerEchangesProgramme() {
#ifdef QUILLON_ECHANGES
  // The import reads, and the export writes, the desktop's clipboard.
  TextePressePapiersHook = [] { return Clipboard()->AsUtf8Text(); };
  EcrirePressePapiersHook = [](const std::string& texte) { Clipboard()->SetAsText(texte); };
  // The automatic export on saving or closing: the Velbrik run, once this
  // machine confirmed the base and folder.
  InstallerExportVelbrik();
#endif
#ifdef QUILLON_ECRANS_ECHANGES
  // The run's wait windows, and the question of a base from elsewhere.
  InstallerEcransVelbrik();
  // The shown lists sorted again and the display refreshed after an import.
  InstallerListesApresImport();
#endif
}

// The display, the skinned dialogs, the mail settings and the grids.
void InstallerAffichageProgramme() {
#ifdef QUILLON_AFFICHAGE
  // The lists' state answers the data layer and the skinned lists.
  InstallerAffichage();
  // A change of the window's size lays the display out again.
  InstallerReorganisationAffichage();
#endif
#ifdef QUILLON_DIALOGUES_SKINES
  // Messages and waits in the skinned dialogs, once the display is open.
  InstallerDialoguesSkines();
#endif
#ifdef QUILLON_FICHE_MESSAGERIE
  // The mail asks for its settings in the skinned settings form.
  InstallerFicheParametresInternet();
  // The mail button is offered on the displays whose people can be mailed.
  ServicesEtatsCommandes.AffichageEnvoyableParMail = [] { return EnvoyerMailAffichageCourant(true); };
#endif
#ifdef QUILLON_GRILLES
  // The open timetable grids follow every course placed or taken off.
  InstallerGrillesZoom();
  // Place-and-arrange is offered while the grid's move block stands away
  // from its course.
  ServicesEtatsCommandes.BlocDeplacementModifie = BlocDeplacementGrilleModifie;
  // The grids count the teachers' T1 cycles from the base's cycle length.
  ServicesEtatsCommandes.NombreCycles = NombreCyclesT1Professeur;
#endif
}

// The lists: their columns, sorts, editors, actions and selections.
void InstallerListesProgramme() {
#ifdef QUILLON_LISTES
  // The lists' column catalogue (empty until the user's settings build it).
  InstallerCatalogueColonnes();
  // The services displays' settings: sub-family columns, entity order,
  // catalogue list shown, rows' position kept around other walks.
  InstallerReglagesServices();
  // The lists' print sort criteria in the user's settings.
  InstallerReglagesTri();
  // The classes sort the skinned lists ask for, with its wait window.
  InstallerTriListesAttente();
  // A course family that changes is put back in the course list's order.
  InstallerTriCours();
  // The presence column's week editors are skinned ones.
  InstallerEditeursPresence();
  // The resource lists' delete command: a drop on a grid panel, else the
  // deletion with its report and question.
  InstallerActionsListes();
  // The students tab of the classes and groups lists rebuilds its rows when
  // students go.
  InstallerListeElevesSelection();
  // The students list's selection and sort, and the parts' names after the
  // user's naming option, for the students list logic.
  InstallerListeEtudiants();
  // The display lines of the course blocks in the user's settings.
  InstallerLignesAffichageReglages();
  // The lists sort on the occupation totals while the occupation list shows.
  InstallerAffichageOccupation();
  // The curricula and modules lists' rows follow the extraction.
  InstallerListesCursus();
  // The user's settings keep the current display and the lists' current
  // resources, noted while a base is loaded (the main window notes them as
  // it unloads one).
  ServicesReglagesUtilisateur.NoterRessourcesCourantes = [] {
    if (!FichierOWK().Charge()) return;
    NoterAffichageCourant();
    NoterRessourcesCourantes();
  };
  // The part links computed from the students, for a class and across classes.
  InstallerLiensSelonEleves();
  // The selection dialog's TD parts for the students selected in the list.
  InstallerPartiesEleves();
  // The availability grid's planning starts at the user's first planning day.
  InstallerGrilleDisponibilites();
#ifdef QUILLON_ECHANGES
  // The export of the current list takes the list's shown columns, in
  // their display order.
  ServicesExport.ColonnesListeAffichee = [] {
    std::vector<std::string> cles;
    const Byte liste =
        ListeColonnesExport(TypeListeCourante, ServicesExport.AffichageServicesCourant(), ListeServices);
    if (liste == 255 || !TableColonnes) return cles;
    TGardeColonne garde;
    const Cardinal nombre = Cardinal(TableCleColonnes(liste).size());
    for (Cardinal position = 1; position <= 2 * nombre; ++position)
      if (TrouverColonneAPosition(liste, position) && (TableColonnes->Options & OptionColonneAffichee))
        cles.push_back(CleColonne());
    return cles;
  };
#endif
#endif
}

// The settings, course and curricula screens.
void InstallerEcransProgramme() {
#ifdef QUILLON_ECRANS_REGLAGES
  // The displays' questions in the confirmation box.
  InstallerEcransReglages();
#ifdef QUILLON_ECHANGES
  // The services display is current while its frame is initialised.
  ServicesExport.AffichageServicesCourant = [] { return ServicesActifs; };
#endif
#endif
#ifdef QUILLON_ECRANS_COURS
  // The course cards, the course selection and commands, the card and its dialogs.
  InstallerEcransCours();
#ifdef QUILLON_ECRANS_REGLAGES
  // The course selection loads the courses of the services display too.
  ServicesSelectionCours.AffichageServicesAffiche = [] { return ServicesActifs; };
  // The courses-of-a-resource frame's options dialog, by the list beside it.
  ParametrerCoursDeRessourceHook = [](Integer typeListe) {
    using F = TFicheParamCoursDeRessource;
    AfficherParamCoursDeRessource(typeListe == 3   ? F::ListeEnseignants
                                  : typeListe == 4 ? F::ListeClasses
                                  : typeListe == 5 ? F::ListeEtudiants
                                                   : F::ListeAutre);
  };
#endif
#endif
#ifdef QUILLON_ECRANS_CURSUS
  // The lists' family cells and family command: the family choice.
  InstallerEcransCursus();
#endif
}

// The prints: the registry, the list, resource and timetable prints.
void InstallerImpressionProgramme() {
#ifdef QUILLON_IMPRESSION
  // The grid's text fitting is the prints' rule; the print registry.
  InstallerImpression();
#ifdef QUILLON_ECRANS_PUBLICATION
  // A publication that generated pages opens their supervision.
  ServicesRegistreImpression.SuperviserPublication = [] { OuvrirSupervisionPublication(); };
#endif
#ifdef QUILLON_ECRANS_REGLAGES
  // The preferences' printing page edits the program's shared print options.
  OptionsImpressionCommunesHook = []() -> TOptionsImpressionCommun* {
    TDefinitionImpressionClientSW* d = DefinitionImpressionProgramme();
    return d ? &d->OptionsCommunes() : nullptr;
  };
#endif
#ifdef QUILLON_GRILLES
  // The course display's timetable prints that of the first resource its
  // zoomed grid shows (its first panel): the registry asks for its kind.
  ServicesRegistreImpression.GenrePremiereRessourceGrilleCours = []() -> Integer {
    TFicheAffichageGrilleZoom* cadre = FicheAffichageGrilleZoom();
    TGrilleZoomAvecLabel* grille = cadre ? cadre->Grilles(1) : nullptr;
    const Byte genre = grille ? GenreRessourceNumero(grille->Ressource()) : 0xFF;
    return genre == 0xFF ? -1 : Integer(genre);
  };
#endif
#ifdef QUILLON_IMPRESSION_LISTES
  // The list print screens built so far, in the registry's factory table.
  InstallerImpressionListes();
  // The follow-up print reads the weekly follow-up display: whether it is
  // shown, and the weeks of its selected rows.
  ServicesSuiviHebdomadaire.Affiche = [] { return SuiviHebdomadaireActif(); };
  ServicesSuiviHebdomadaire.LignesSelectionnees = [] {
    if (!SuiviHebdomadaireActif()) return std::vector<Integer>{};
    return FicheSuivi()->SemainesDesLignesSelectionnees();
  };
#ifdef QUILLON_ECRANS_COURS
  // The course-list print starts at the shown courses-of-a-resource
  // display's level and days, and rebuilds its list after a cumulated print.
  ServicesAffichageCoursDeRessource.NiveauCumul = [] {
    return AffichageCoursDeRessourceOuvert() ? FicheCoursDeRessource()->Niveau() - 1 : Integer(4);
  };
  ServicesAffichageCoursDeRessource.Dates = [](TDateTime& debut, TDateTime& fin) {
    if (!AffichageCoursDeRessourceOuvert()) return false;
    const TFicheAffichageCoursDeRessource* f = FicheCoursDeRessource();
    if (f->DateDebut() == 0 || f->DateFin() == 0) return false;
    debut = f->DateDebut();
    fin = f->DateFin();
    return true;
  };
  ServicesAffichageCoursDeRessource.Reconstruire = [] {
    if (AffichageCoursDeRessourceOuvert()) FicheCoursDeRessource()->Actualiser(0);
  };
#endif
#endif
#ifdef QUILLON_IMPRESSION_RESSOURCES
  // The students, groups and rooms prints and the sheets per resource.
  InstallerImpressionRessources();
#endif
#ifdef QUILLON_IMPRESSION_GRILLES
  // The timetable print screen; the course display hands it the first
  // resource its zoomed grid shows.
  InstallerImpressionGrilles();
  ServicesImpressionEmploi.RessourcesAImprimer = [](Byte genreImpression) {
    std::vector<Cardinal> ressources;
#ifdef QUILLON_GRILLES
    TFicheAffichageGrilleZoom* cadre = FicheAffichageGrilleZoom();
    TGrilleZoomAvecLabel* grille = cadre ? cadre->Grilles(1) : nullptr;
    if (genreImpression == GenreImpCours && grille && GenreRessourceNumero(grille->Ressource()) != 0xFF)
      ressources.push_back(grille->Ressource());
#else
    (void)genreImpression;
#endif
    return ressources;
  };
#ifdef QUILLON_LISTES
  // The current display's resources (list type 8): while the day planning
  // shows its general mode, the rows the user added.
  ServicesRessourcesAImprimer.RelationsPlanningGeneral = []() -> std::optional<std::vector<Cardinal>> {
    const TFicheAffichagePlanning* planning = FichePlanning();
    if (!planning || !planning->PlanningGeneral) return std::nullopt;
    return planning->RessourcesAffichees;
  };
#endif
#endif
#endif
}

}  // namespace
#endif

void InstallerProgramme(int* argc, char** argv) {
  // Whether the connected user administers the base (nobody until someone
  // logs in).
  ConnecteEstAdministrateurHook = [] { return ConnecteEstAdministrateur(); };
#ifdef QUILLON_MESSAGERIE
  // The support mail goes through the SMTP client.
  InstallerMessagerie();
#endif
#ifdef QUILLON_PUBLICATION
  // The web publication's parameter table (".PSI") opens and closes with
  // the base.
  InstallerTablePublication();
#endif
#ifdef QUILLON_ECRANS_PUBLICATION
  // The published pages open with the desktop's opener.
  InstallerEcransPublication();
#endif
#ifdef QUILLON_INTERFACE
  // Every message of the lower layers goes through the one message entry
  // point.
  InstallerMessages();
  // The application object drives the widget application once the main
  // window exists, and hears of the desktop session's end.
  InstallerApplicationWidgets();
  InstallerInterfaceMonoposte(argc, argv);
  InstallerEchangesProgramme();
  InstallerAffichageProgramme();
  InstallerListesProgramme();
  InstallerEcransProgramme();
  InstallerImpressionProgramme();
#else
  // Without an interface there is nothing to log in with.
  TInstanceApplicationQuillon::ClasseApplication = nullptr;
#endif
}

void DesinstallerProgramme() {
#ifdef QUILLON_IMPRESSION
  ServicesRegistreImpression.SuperviserPublication = nullptr;
  ServicesRegistreImpression.GenrePremiereRessourceGrilleCours = nullptr;
#ifdef QUILLON_ECRANS_REGLAGES
  OptionsImpressionCommunesHook = nullptr;
#endif
#ifdef QUILLON_IMPRESSION_LISTES
  DesinstallerImpressionListes();
  ServicesSuiviHebdomadaire.Affiche = nullptr;
  ServicesSuiviHebdomadaire.LignesSelectionnees = nullptr;
#ifdef QUILLON_ECRANS_COURS
  ServicesAffichageCoursDeRessource.NiveauCumul = nullptr;
  ServicesAffichageCoursDeRessource.Dates = nullptr;
  ServicesAffichageCoursDeRessource.Reconstruire = nullptr;
#endif
#endif
#ifdef QUILLON_IMPRESSION_RESSOURCES
  DesinstallerImpressionRessources();
#endif
#ifdef QUILLON_IMPRESSION_GRILLES
  ServicesImpressionEmploi.RessourcesAImprimer = nullptr;
  ServicesRessourcesAImprimer.RelationsPlanningGeneral = nullptr;
  DesinstallerImpressionGrilles();
#endif
  DesinstallerImpression();
#endif
#ifdef QUILLON_ECRANS_CURSUS
  DesinstallerEcransCursus();
#endif
#ifdef QUILLON_ECRANS_COURS
  DesinstallerEcransCours();
  ServicesSelectionCours.AffichageServicesAffiche = nullptr;
  ParametrerCoursDeRessourceHook = nullptr;
#endif
#ifdef QUILLON_ECRANS_REGLAGES
  DesinstallerEcransReglages();
#ifdef QUILLON_ECHANGES
  ServicesExport.AffichageServicesCourant = nullptr;
#endif
#endif
#ifdef QUILLON_DIALOGUES_SKINES
  FinaliserDialoguesSkines();
#endif
#ifdef QUILLON_FICHE_MESSAGERIE
  DesinstallerFicheParametresInternet();
  ServicesEtatsCommandes.AffichageEnvoyableParMail = nullptr;
#endif
#ifdef QUILLON_GRILLES
  ServicesEtatsCommandes.BlocDeplacementModifie = nullptr;
  ServicesEtatsCommandes.NombreCycles = nullptr;
#endif
#ifdef QUILLON_LISTES
#ifdef QUILLON_ECHANGES
  ServicesExport.ColonnesListeAffichee = nullptr;
#endif
  DesinstallerGrilleDisponibilites();
  DesinstallerAffichageOccupation();
  DesinstallerListeEtudiants();
  ServicesReglagesUtilisateur.NoterRessourcesCourantes = nullptr;
  DesinstallerReglagesServices();
  DesinstallerCatalogueColonnes();
  DesinstallerTriListesAttente();
  DesinstallerReglagesTri();
#endif
#ifdef QUILLON_INTERFACE
#ifdef QUILLON_ECHANGES
  TextePressePapiersHook = nullptr;
  EcrirePressePapiersHook = nullptr;
  DesinstallerExportVelbrik();
#endif
#ifdef QUILLON_ECRANS_ECHANGES
  DesinstallerListesApresImport();
  DesinstallerEcransVelbrik();
#endif
  DesinstallerInterfaceMonoposte();
#endif
#ifdef QUILLON_MESSAGERIE
  DesinstallerMessagerie();
#endif
#ifdef QUILLON_PUBLICATION
  DesinstallerTablePublication();
#endif
#ifdef QUILLON_ECRANS_PUBLICATION
  DesinstallerEcransPublication();
#endif
  ConnecteEstAdministrateurHook = nullptr;
}
