/*
 * Holds the items of two menus, MenuCharge and MenuDebut, as one flat table and answers questions
 * about it. ElementsMenus and ElementMenu hand out rows whose caption code and shortcut text are
 * still raw; LibelleElementMenu and RaccourciElementMenu turn these into the text shown and the
 * key. Two smaller tables tie the CmdParam and CmdPref items, by name, to a group and a tab, so an
 * item renamed in the first table has to be renamed there too. The tables do not change once
 * built, and the functions can be called in whatever order suits the caller.
 */
#include "display/main/ArbreMenus.h"

#include <cctype>

#include "framework/Traduction.h"
#include "platform/SysUtils.h"

namespace {

// Menu, depth, name, caption, handler, shortcut, tag, state at creation.
const std::vector<TElementMenu> elements = {
    {"MenuCharge", 0, "FileMenu", "K:EcrMenusFichier", "SortieEditionListe", "", 0, 0},
    {"MenuCharge", 1, "CmdChargerBase", "K:SupConst&ouvrir_une_base_...8", "CmdChargerBaseClick", "Ctrl+O", 0, 0},
    {"MenuCharge", 1, "RechargerBase", "K:SupConstRéouvrir_une_base4", "", "", 0, 0},
    {"MenuCharge", 1, "CmdRecupererBase", "K:EcrMenusRecupererBaseCompactee", "CmdArchiveBaseClick", "", 1, 0},
    {"MenuCharge", 1, "CmdNouvelleBase", "K:EcrMenusNouvelleBase", "CmdNouvelleBaseClick", "", 0, 0},
    {"MenuCharge", 1, "CmdFusionnerAvec", "K:EcrMenusFusionnerAvec", "CmdFusionnerAvecClick", "", 0, 0},
    {"MenuCharge", 1, "CmdVerifierCoursSelectionnes", "L:Vérifier le(s) cours sélectionné(s)", "CmdVerifierCoursSelectionnesClick", "", 0, EmMasque},
    {"MenuCharge", 1, "CmdStatistiquesVerificationBase", "L:Afficher les statistiques de vérification de la base", "CmdStatistiquesVerificationBaseClick", "", 0, 0},
    {"MenuCharge", 1, "CmdCreerRaccourci", "K:EcrMenusCreerRaccourci", "CmdCreerRaccourciClick", "", 0, 0},
    {"MenuCharge", 1, "CmdChargerUneBaseOWK", "K:EcrMenusImporterBaseOWK", "CmdChargerUneBaseOWKClick", "", 0, 0},
    {"MenuCharge", 1, "Trait1Fichier", "-", "", "", 0, 0},
    {"MenuCharge", 1, "CmdEnregistrer", "K:EcrMenusEnregistrer", "CmdEnregistrerClick", "Ctrl+E", 0, 0},
    {"MenuCharge", 1, "CmdEnregistrerSous", "K:EcrMenusEnregistrerSous", "CmdEnregistrerSousClick", "", 0, 0},
    {"MenuCharge", 1, "CmdCreerCopieBase", "K:SupConstCréer_une_copie_de_la_base7", "CmdCreerCopieBaseClick", "", 0, 0},
    {"MenuCharge", 1, "CmdArchiverCompacterBase", "K:EcrMenusArchiverCompacterBase", "CmdArchiveBaseClick", "", 0, 0},
    {"MenuCharge", 1, "Trait3Fichier", "-", "", "", 0, 0},
    {"MenuCharge", 1, "CmdImporterASCII", "K:EcrMenusImporterEnASCII", "CmdImporterClick", "", 1, 0},
    {"MenuCharge", 1, "CmdExporterASCII", "K:EcrMenusExporterASCII", "CmdExporterClick", "", 1, 0},
    {"MenuCharge", 1, "CmdExporterVersVelbrik", "K:EcrMenusExporterVersVelbrik", "CmdExporterVersVelbrikClick", "", 0, 0},
    {"MenuCharge", 1, "CmdExporterAutoVersVelbrik", "K:EcrMenusExporterAutoVersVelbrik", "CmdExporterAutoVersVelbrikClick", "", 0, 0},
    {"MenuCharge", 1, "CmdExportICAL", "K:EcrMenusExportICAL", "CmdExportICALClick", "", 0, 0},
    {"MenuCharge", 1, "Trait4Fichier", "-", "", "", 0, 0},
    {"MenuCharge", 1, "CmdImprimer1", "K:EcrMenusImprimer", "CmdImpressionContexteClick", "Ctrl+I", 0, 0},
    {"MenuCharge", 1, "CmdImprimerSp", "K:SupConstImprimer_les_états_particuliers5", "CmdImprimerSpClick", "", 0, EmInactif},
    {"MenuCharge", 1, "Trait5Fichier", "-", "", "", 0, 0},
    {"MenuCharge", 1, "cmdAdminUtilisateurs", "K:SupConstAdministration_des_utilisateurs3", "cmdAdminUtilisateursClick", "", 0, EmMasque},
    {"MenuCharge", 1, "cmdModeFonctionnement", "K:CmdModeFonctionnement", "BtnModeFonctionnementClick", "", 0, 0},
    {"MenuCharge", 1, "CmdChangerDeConnexion", "K:EcrMenusChangerConnexion", "CmdChangerDeConnexionClick", "", 0, 0},
    {"MenuCharge", 1, "CmdChargerUnAutrePlanning", "K:EcrMenusChangerDePlanning", "CmdChargerUnAutrePlanningClick", "", 0, 0},
    {"MenuCharge", 1, "Utilitaire1", "K:EcrMenusUtilitaires", "", "", 0, 0},
    {"MenuCharge", 2, "CmdConvertirunebase", "K:EcrMenusConvertirBase", "CmdConvertirBaseClick", "", 0, 0},
    {"MenuCharge", 2, "CmdVerifierBase", "K:SupConstVérifier_la_base4", "CmdVerifierBaseClick", "", 0, 0},
    {"MenuCharge", 2, "RechercherBase", "K:EcrMenusRechercherUneBase", "RechercherBaseClick", "", 0, 0},
    {"MenuCharge", 2, "CmdModifierMotDePasse", "K:EcrMenusModifierMotDePasse", "CmdModifierMotDePasseClick", "", 0, 0},
    {"MenuCharge", 1, "Trait6Fichier", "-", "", "", 0, 0},
    {"MenuCharge", 1, "CmdTestsReseau", "L:Procédure de tests réseau", "CmdTestsReseauClick", "", 0, EmMasque},
    {"MenuCharge", 1, "CmdCreationGrosseBase", "L:Création d'une grosse base", "CmdCreationGrosseBaseClick", "", 0, EmMasque},
    {"MenuCharge", 1, "CmdQuitter", "K:EcrMenusQuitter", "CmdQuitterClick", "Ctrl+Q", 0, 0},
    {"MenuCharge", 0, "Editer1", "K:EcrMenusEditer", "SortieEditionListe", "", 0, 0},
    {"MenuCharge", 1, "EditerSepRessources", "TR:SupConstRessources10", "", "", 0, 0},
    {"MenuCharge", 1, "CmdSelectionnerTout", "", "CmdSelectionnerToutClick", "Ctrl+A", 0, 0},
    {"MenuCharge", 1, "CmdSelectionnerToutAvecPere", "", "CmdSelectionnerToutAvecPereClick", "Shift+Ctrl+A", 0, 0},
    {"MenuCharge", 1, "N10", "-", "", "", 0, 0},
    {"MenuCharge", 1, "Modifier1", "K:EcrMenusModifierLaSelection", "", "", 0, 0},
    {"MenuCharge", 2, "CmdAffecterCouleur", "K:EcrMenusAffecterCouleur", "CmdAffecterCouleurClick", "", 0, EmMasque},
    {"MenuCharge", 2, "CmdAffecterCivilite", "K:EcrMenusAffecterUneCivilite", "CmdAffecterCiviliteClick", "", 0, EmMasque},
    {"MenuCharge", 2, "CmdAffecterMaxHeuresJour", "K:EcrMenusAffecterMHJ", "CmdAffecterMaxHeuresClick", "", 1, EmMasque},
    {"MenuCharge", 2, "CmdAffecterMaxHeuresHebdo", "K:EcrMenusAffecterMHH", "CmdAffecterMaxHeuresClick", "", 2, EmMasque},
    {"MenuCharge", 2, "CmdAffecterCalendrier", "K:EcrMenusAffecterCalendrier", "CmdAffecterCalendrierClick", "", 0, EmMasque},
    {"MenuCharge", 2, "CmdAffecterFamille", "K:EcrMenusAffecterFamille", "CmdAffecterFamilleClick", "", 0, EmMasque},
    {"MenuCharge", 2, "CmdAffecterCursus", "K:EcrMenusAffecterCursus", "CmdAffecterCursusClick", "", 0, EmMasque},
    {"MenuCharge", 2, "CmdModifierProtectionSalles", "K:SupConstModifier_les_droits_daccès...8", "CmdModifierProtectionRessourceClick", "", 1, EmMasque},
    {"MenuCharge", 2, "CmdModifierProprio", "K:EcrMenusModifierProprio", "CmdModifierProprioClick", "", 0, EmMasque},
    {"MenuCharge", 2, "CmdAffecterApport", "", "CmdAffecterUnApportClick", "", 0, EmMasque},
    {"MenuCharge", 2, "CmdAffecterApportMensuel", "", "CmdAffecterUnApportClick", "", 7, EmMasque},
    {"MenuCharge", 2, "CmdAffecterUnApportHebdo", "", "CmdAffecterUnApportClick", "", 1, EmMasque},
    {"MenuCharge", 2, "CmdAffecterUnApportT1", "K:EcrMenusAffecterT1", "CmdAffecterUnApportClick", "", 2, EmMasque},
    {"MenuCharge", 2, "CmdAffecterUnApportT3", "K:EcrMenusAffecterT3", "CmdAffecterUnApportClick", "", 3, EmMasque},
    {"MenuCharge", 2, "CmdAffecterNombreMoisSurSelection", "K:EcrMenusAffecterNombreMois", "CmdAffecterUnApportClick", "", 6, EmMasque},
    {"MenuCharge", 2, "CmdAffecterUnApportT1MaxHebdo", "K:EcrMenusAffecterT1MaxSem", "CmdAffecterUnApportClick", "", 4, EmMasque},
    {"MenuCharge", 2, "CmdAffecterUnApportT1MaxCycle", "K:EcrMenusAffecterT1MaxCycle", "CmdAffecterUnApportClick", "", 5, EmMasque},
    {"MenuCharge", 2, "CmdAffecterMotDePasse", "K:EcrMenusAffecterMotDePasse", "CmdAffecterMotDePasseClick", "", 0, EmMasque},
    {"MenuCharge", 2, "CmdAffecterNbSalles", "K:EcrMenusAffecterNbSalles", "CmdAffecterNbSallesClick", "", 0, EmMasque},
    {"MenuCharge", 2, "CmdModifierUnSiteSalle", "K:EcrMenusModifierSiteSalle", "CmdModifierUnSiteSalleClick", "", 0, 0},
    {"MenuCharge", 2, "CmdAffecterEffectif", "K:EcrMenusAffecterCapacite", "CmdAffecterEffectifClick", "", 0, EmMasque},
    {"MenuCharge", 2, "CmdModifierClasse", "K:EcrMenusModifierClasse", "CmdModifierClasseClick", "", 0, EmMasque},
    {"MenuCharge", 2, "CmdModifierMatiere", "K:EcrMenusModifierMatieres", "CmdModifierMatiereClick", "", 0, 0},
    {"MenuCharge", 2, "CmdGererLiens", "K:EcrMenusGererLiens", "", "", 0, 0},
    {"MenuCharge", 3, "CmdPrendreEnCompteEleves", "K:EcrMenusPrendreEnCompte", "CmdPrendreEnCompteOuNonElevesClick", "", 1, 0},
    {"MenuCharge", 3, "CmdNePasPrendreEnCompteEleves", "K:EcrMenusNePasPrendreEnCompte", "CmdPrendreEnCompteOuNonElevesClick", "", 2, 0},
    {"MenuCharge", 2, "CmdModifierPublication", "K:EcrMenusModifierPublication", "", "", 0, 0},
    {"MenuCharge", 3, "CmdModifierPublicationOui", "K:EcrMenusModifierPublicationOui", "CmdModifierPublicationSurClick", "", 0, 0},
    {"MenuCharge", 3, "CmdModifierPublicationNon", "K:EcrMenusModifierPublicationNon", "CmdModifierPublicationSurClick", "", 1, 0},
    {"MenuCharge", 2, "CmdModifierHD", "K:SupColonHSLong", "", "", 0, 0},
    {"MenuCharge", 3, "CmdModifierHDcomptabiliser", "K:EcrCrComMessage3", "CmdModifierHDClick", "", 0, 0},
    {"MenuCharge", 3, "CmdModifierHDNePas", "K:EcrMenusHDComptabiliser", "CmdModifierHDClick", "", 1, 0},
    {"MenuCharge", 2, "CmdModifierSexe", "K:SupColonSexeLong", "", "", 0, 0},
    {"MenuCharge", 3, "CmdModifierSexeF", "K:SupAffEleveFeminin", "CmdModifierSexeClick", "", 0, 0},
    {"MenuCharge", 3, "CmdModifierSexeM", "K:SupAffEleveMasculin", "CmdModifierSexeClick", "", 1, 0},
    {"MenuCharge", 1, "CmdDupliquerCursus", "K:EcrMenusDupliquerCursus", "CmdDupliquerCursusClick", "", 0, 0},
    {"MenuCharge", 1, "CmdDupliquerModule", "K:EcrMenusDupliquerModule", "CmdDupliquerModuleClick", "", 0, 0},
    {"MenuCharge", 1, "CmdDupliquerSelectionRessource", "K:EcrMenusDupliquerDiplomes", "CmdDupliquerSelectionRessourceClick", "", 0, EmMasque},
    {"MenuCharge", 1, "CmdSupprimerSelection", "K:SupConstSupprimer_la_sélection4", "CmdSupprimerSelectionClick", "", 0, 0},
    {"MenuCharge", 1, "CmdEffacerlesidentifiants", "K:EcrMenusEffacerLesIdentifiants", "CmdEffacerlesidentifiantsClick", "", 0, 0},
    {"MenuCharge", 1, "N11", "-", "", "", 0, 0},
    {"MenuCharge", 1, "CmdExporterVersPressePapier", "K:EcrMenusExporterVersPressePapier", "CmdExporterClick", "Ctrl+C", 2, EmMasque},
    {"MenuCharge", 1, "CmdImporterPressePapier", "K:EcrMenusImporterDonneesDepuisPressePapier", "CmdImporterClick", "Ctrl+V", 2, 0},
    {"MenuCharge", 1, "EditerSepSupp", "-", "", "", 0, 0},
    {"MenuCharge", 1, "CmdPersonnalisationDesListes", "K:EcrMenusPersonnaliserListe", "CmdPersonnalisationDesListesClick", "", 0, 0},
    {"MenuCharge", 1, "EditerSepReduction", "TA:SupConstReductionListe", "", "", 0, EmMasque},
    {"MenuCharge", 1, "CmdRendreVisible", "K:EcrMenusAfficherSelection", "CmdRendreVisibleOuNonClick", "", 1, 0},
    {"MenuCharge", 1, "CmdRendreTousElementsVisible", "K:EcrMenusTousVisible", "CmdRendreTousElementsVisibleClick", "", 2, 0},
    {"MenuCharge", 1, "CmdRendreNonVisible", "K:EcrMenusNePasAfficherSelection", "CmdRendreVisibleOuNonClick", "", 2, 0},
    {"MenuCharge", 1, "EditerSepCours", "TA:SupConstCours5", "", "", 0, EmMasque},
    {"MenuCharge", 1, "CmdSelectionnerLesCoursDeLaGrille", "K:EcrMenusSelectionCoursDeLaGrille", "CmdSelectionnerToutClick", "", 1, EmMasque},
    {"MenuCharge", 1, "CmdToutSelectionnerSurGrille", "K:EcrMenusToutSelectionnerSurLaGrille", "CmdSelectionnerToutClick", "", 1, EmMasque},
    {"MenuCharge", 1, "EditerSepOperationsSallesCours", "-", "", "", 0, 0},
    {"MenuCharge", 1, "CmdNouveauCours", "K:EcrMenusNouveauCours", "CmdNouveauCoursClick", "Ctrl+N", 0, 0},
    {"MenuCharge", 1, "CmdDupliquerCours", "K:SupConstDupliquer1", "CmdDupliquerCoursClick", "Ctrl+D", 0, 0},
    {"MenuCharge", 1, "CmdTransformerCours", "", "CmdTransformerCoursClick", "Ctrl+L", 0, EmMasque | EmInactif},
    {"MenuCharge", 1, "Modifier2", "K:EcrMenusModifier", "", "", 0, 0},
    {"MenuCharge", 2, "CmdModifierMatiereCoursPere", "K:EcrMenusModifierLaMatiereDesCoursPeres", "CmdModifierMatiereCoursPereClick", "", 0, 0},
    {"MenuCharge", 2, "CmdModifierPonderation", "K:EcrMenusModifierLaPonderation", "CmdModifierPonderationClick", "", 0, 0},
    {"MenuCharge", 2, "CmdModifierPonderationT2", "K:EcrMenusModifierLaPonderationT2", "CmdModifierPonderationT2Click", "", 0, 0},
    {"MenuCharge", 2, "CmdModifierDuree", "K:EcrMenusModifierDureeSipossible", "CmdModifierDureeClick", "", 0, 0},
    {"MenuCharge", 2, "CmdModifierUnetypologie", "K:EcrMenusModifierTypologie", "CmdModifierUneTypologieClick", "", 0, 0},
    {"MenuCharge", 2, "CmdModifierUnSiteCours", "K:EcrMenusModifierSiteCours", "CmdModifierUnSiteCoursClick", "", 0, 0},
    {"MenuCharge", 2, "CmdModifierEffectifCours", "K:EcrMenusModifierLEffectifCours", "CmdModifierEffectifCoursClick", "", 0, 0},
    {"MenuCharge", 2, "CmdAffecterUnMemo", "K:EcrMenusAffecterUnMemo", "CmdAffecterUnMemoClick", "", 0, 0},
    {"MenuCharge", 2, "CmdModifierProprietesPlacementCours", "K:EcrMenusModifierProprietesPlacement", "", "", 0, 0},
    {"MenuCharge", 3, "CmdRendreCoursFixes", "K:EcrMenusRendreCoursFixes", "CmdModifierProprietesPlacementCoursClick", "", 0, 0},
    {"MenuCharge", 3, "CmdRendreCoursFixesMobiles", "K:EcrMenusRendreCoursFixesMobiles", "CmdModifierProprietesPlacementCoursClick", "", 1, 0},
    {"MenuCharge", 3, "CmdRendreCoursVariables", "K:EcrMenusRendreCoursVariables", "CmdModifierProprietesPlacementCoursClick", "", 10, 0},
    {"MenuCharge", 3, "CmdRendreCoursVariablesMobiles", "K:EcrMenusRendreCoursVariablesMobiles", "CmdModifierProprietesPlacementCoursClick", "", 11, 0},
    {"MenuCharge", 3, "CmdRendreCoursVariablesCumulables", "K:EcrMenusRendreCoursVariablesCumulables", "CmdModifierProprietesPlacementCoursClick", "", 12, 0},
    {"MenuCharge", 2, "CmdModifierProtectionCours", "K:SupConstModifier_les_droits_daccès...8", "CmdModifierProtectionCoursClick", "", 2, 0},
    {"MenuCharge", 2, "CmdGrouperSelectionCours", "K:EcrMenusEtiquette", "CmdGrouperSelectionCoursClick", "", 0, 0},
    {"MenuCharge", 2, "CmdGrouperCoursExtraitsAuto", "K:EcrMenusGrouperCoursExtraitsAuto", "CmdGrouperCoursExtraitsAutoClick", "", 0, 0},
    {"MenuCharge", 2, "CmdRendrePresentesLesRessourcesSurTouteLaPeriodeActives", "K:EcrMenusRendrePresentesLesRessourcesSurPeriodeActive", "CmdRendrePresentesLesRessourcesSurTouteLaPeriodeActivesClick", "", 0, 0},
    {"MenuCharge", 1, "CmdSupprimerCours", "K:EcrMenusSupprimerCours", "CmdSupprimerCoursClick", "", 0, 0},
    {"MenuCharge", 1, "EditerSepRegroupementCours", "-", "", "", 0, 0},
    {"MenuCharge", 1, "CmdNommerRegroupement", "K:EcrMenusNommerRegroupement", "CmdNommerRegroupementClick", "", 0, 0},
    {"MenuCharge", 1, "CmdModifierNomGroupe", "K:EcrMenusModifierNomGroupe", "CmdModifierNomGroupeClick", "", 0, 0},
    {"MenuCharge", 0, "Extraire1", "K:EcrMenusExtraire", "SortieEditionListe", "", 0, 0},
    {"MenuCharge", 1, "CmdDefinirExtraction", "K:EcrMenusDefinirExtraction", "CmdDefinirExtractionClick", "Ctrl+F", 0, 0},
    {"MenuCharge", 1, "CmdToutExtraire", "K:EcrMenusToutExtraire", "CmdExtraireClick", "Ctrl+T", 0, 0},
    {"MenuCharge", 1, "CmdExtraireSelection", "K:EcrMenusExtraireSelection", "CmdExtraireClick", "Ctrl+X", 1, 0},
    {"MenuCharge", 1, "CmdAjouterSelection", "K:EcrMenusAjouterSelection", "CmdExtraireClick", "", 3, 0},
    {"MenuCharge", 1, "CmdEnleverSelection", "K:EcrMenusEnleverSelection", "CmdExtraireClick", "", 2, 0},
    {"MenuCharge", 1, "CmdExtraireEnseignantsMaxT1", "K:EcrMenusExtraireEnseignantsAvecDepassement", "", "", 0, 0},
    {"MenuCharge", 2, "CmdExtraireEnseignantsMaxT1Hebdomadaire", "K:EcrMenusParSemaine", "CmdExtraireEnseignantsMaxT1Click", "", 0, 0},
    {"MenuCharge", 2, "CmdExtraireEnseignantsMaxT1ParCycle", "K:EcrMenusParCycle", "CmdExtraireEnseignantsMaxT1Click", "", 1, 0},
    {"MenuCharge", 1, "CmdExtraireRessourcesPresentes", "K:EcrMenusExtraireRessourcesPresentes", "CmdExtraireClick", "", 4, 0},
    {"MenuCharge", 1, "CmdExtraireRessourcesALadateDuJour", "K:EcrMenusExtraireRessourcesALaDateDuJour", "CmdExtraireRessourcesALadateDuJourClick", "", 4, 0},
    {"MenuCharge", 1, "CmdExtraireSallesOccupees", "K:EcrMenusExtraireSallesOccupees", "CmdExtraireClick", "", 4, 0},
    {"MenuCharge", 1, "CmdExtraireRessourcesOccupeesPlusDe100", "", "CmdExtraireRessourcesOccupeesPlusDe100Click", "", 0, 0},
    {"MenuCharge", 1, "N2", "-", "", "", 0, EmInactif},
    {"MenuCharge", 1, "CmdExtraireCoursDeSelection", "K:EcrMenusExtraireCoursSelection", "CmdExtraireCoursDeSelectionClick", "Ctrl+U", 0, 0},
    {"MenuCharge", 1, "CmdAjouterCoursDeSelection", "K:EcrMenusAjouterCoursSelection", "CmdAjouterCoursDeSelectionClick", "", 1, 0},
    {"MenuCharge", 1, "CmdEnleverCoursDeSelection", "K:EcrMenusEnleverCoursSelection", "CmdEnleverCoursDeSelectionClick", "", 2, 0},
    {"MenuCharge", 1, "CmdExtraireRessourcesDeSelection", "K:EcrMenusExtraireRessourcesSelection", "CmdExtraireRessourcesDeSelectionClick", "Ctrl+U", 0, 0},
    {"MenuCharge", 1, "Nommerlextraction1", "K:EcrMenusNommerExtraction", "", "", 0, 0},
    {"MenuCharge", 2, "CmdNommerFamille1", "K:EcrMenusFamille1", "CmdNommerFamilleClick", "", 1, 0},
    {"MenuCharge", 2, "CmdNommerFamille2", "K:EcrMenusFamille2", "CmdNommerFamilleClick", "", 2, 0},
    {"MenuCharge", 2, "CmdNommerFamille3", "K:EcrMenusFamille3", "CmdNommerFamilleClick", "", 3, 0},
    {"MenuCharge", 2, "CmdNommerFamille4", "K:EcrMenusFamille4", "CmdNommerFamilleClick", "", 4, 0},
    {"MenuCharge", 1, "Choisirlextraction1", "K:EcrMenusChoisirExtraction", "", "", 0, 0},
    {"MenuCharge", 2, "CmdChoisirFamille1", "K:EcrMenusFamilleExtrac1", "CmdChoisirFamilleClick", "", 1, 0},
    {"MenuCharge", 2, "CmdChoisirFamille2", "K:EcrMenusFamilleExtrac2", "CmdChoisirFamilleClick", "", 2, 0},
    {"MenuCharge", 2, "CmdChoisirFamille3", "K:EcrMenusFamilleExtrac3", "CmdChoisirFamilleClick", "", 3, 0},
    {"MenuCharge", 2, "CmdChoisirFamille4", "K:EcrMenusFamilleExtrac4", "CmdChoisirFamilleClick", "", 4, 0},
    {"MenuCharge", 2, "CmdChoisirCrsDepositionner", "K:EcrMenusCoursDepositionnes", "CmdChoisirFamilleClick", "", 5, 0},
    {"MenuCharge", 1, "CmdExtraireCoursPartages", "", "", "", 0, 0},
    {"MenuCharge", 1, "N5", "-", "", "", 0, 0},
    {"MenuCharge", 1, "CmdExtrairelescoursdujour", "K:EcrMenusExtraireCoursDuJour", "CmdExtrairelescoursdujourClick", "Ctrl+J", 0, 0},
    {"MenuCharge", 1, "CmdExtraireCoursSurFeries", "K:EcrMenusExtraireCoursSurFerie", "CmdExtraireCoursSurFeriesClick", "", 0, 0},
    {"MenuCharge", 1, "CmdExtraireCoursAvecPbCapacite", "K:EcrMenusExtraireCoursAvecPbCapacite", "CmdExtraireCoursAvecPbCapaciteClick", "", 0, 0},
    {"MenuCharge", 1, "CmdExtraireCoursVide", "K:EcrMenusExtraireCoursVide", "", "", 0, 0},
    {"MenuCharge", 2, "CmdExtraireSeanceSansRessource", "K:EcrMenusExtraireSeanceSansRessource", "CmdExtraireSeanceSansRessourceClick", "", 0, 0},
    {"MenuCharge", 2, "CmdExtraireCoursSansRessource", "K:EcrMenusExtraireCoursSansRessource", "CmdExtraireCoursSansRessourceClick", "", 0, 0},
    {"MenuCharge", 1, "CmdExtraireCoursComplexes", "K:EcrMenusExtraireCoursComplexes", "CmdExtraireCoursComplexesClick", "", 0, 0},
    {"MenuCharge", 1, "N6", "-", "", "", 0, 0},
    {"MenuCharge", 1, "CmdReduireContenuListes", "K:EcrMenusReduireContenuListes", "CmdReduireContenuListesClick", "", 0, 0},
    {"MenuCharge", 0, "MenuEtat", "K:EcrMenusEtat", "SortieEditionListe", "", 0, 0},
    {"MenuCharge", 1, "CmdDepositionner", "K:EcrMenusDepositionner", "", "", 0, 0},
    {"MenuCharge", 2, "CmdDepositionnerSelection", "K:EcrMenuslaSelection", "CmdDepositionnerSelectionClick", "", 0, 0},
    {"MenuCharge", 2, "CmdDepositionnerExtraits", "K:EcrMenuslesCoursExtraits", "CmdDepositionnerExtraitsClick", "", 1, 0},
    {"MenuCharge", 1, "TitreVerrouillage", "K:EcrMenusEtatVerrouillage", "", "", 0, 0},
    {"MenuCharge", 1, "CmdVerrouiller", "K:EcrMenusVerrouiller", "", "", 0, 0},
    {"MenuCharge", 2, "CmdVerrouillerSelection", "K:EcrMenusLaSelection", "CmdVerrouillerSelectionClick", "", 2, 0},
    {"MenuCharge", 2, "CmdVerrouillerExtraits", "K:EcrMenuslesCoursExtraits", "CmdVerrouillerExtraitsClick", "", 3, 0},
    {"MenuCharge", 1, "CmdDeverrouiller", "K:EcrMenusDeverrouiller", "", "", 0, 0},
    {"MenuCharge", 2, "CmdDeverrouillerSelection", "K:EcrMenuslaSelection", "CmdDeverrouillerSelectionClick", "", 4, 0},
    {"MenuCharge", 2, "CmdDeverrouillerExtraits", "K:EcrMenuslesCoursExtraits", "CmdDeverrouillerExtraitsClick", "", 5, 0},
    {"MenuCharge", 1, "TitreVerrouillageSouple", "K:EcrMenusEtatVerrouillageSouple", "", "", 0, 0},
    {"MenuCharge", 1, "CmdVerrouillerSouple", "K:EcrMenusVerrouillerSouple", "", "", 0, 0},
    {"MenuCharge", 2, "CmdVerrouillerSoupleSelection", "K:EcrMenusLaSelection", "CmdVerrouillerSoupleSelectionClick", "", 0, 0},
    {"MenuCharge", 2, "CmdVerrouillerSoupleExtraits", "K:EcrMenuslesCoursExtraits", "CmdVerrouillerSoupleExtraitsClick", "", 0, 0},
    {"MenuCharge", 1, "CmdDeverrouillerSouple", "K:EcrMenusDeverrouiller", "", "", 0, 0},
    {"MenuCharge", 2, "CmdDeverrouillerSoupleSelection", "K:EcrMenuslaSelection", "CmdDeverrouillerSoupleSelectionClick", "", 0, 0},
    {"MenuCharge", 2, "CmdDeverrouillerSoupleExtraits", "K:EcrMenuslesCoursExtraits", "CmdDeverrouillerSoupleExtraitsClick", "", 0, 0},
    {"MenuCharge", 1, "CmdDepositionnerResPlanning", "K:EcrMenusDepositionnerSelection", "CmdDepositionnerSelectionClick", "", 0, 0},
    {"MenuCharge", 1, "TitreNonPlacable", "K:EcrMenusEtatNonPlacables", "", "", 0, 0},
    {"MenuCharge", 1, "CmdRendreNonPlacable", "K:EcrMenusRendreNonPlacable", "", "", 0, 0},
    {"MenuCharge", 2, "CmdNonPlacableSelection", "K:EcrMenuslaSelection", "CmdNonPlacableSelectionClick", "", 6, 0},
    {"MenuCharge", 2, "CmdNonPlacableExtraits", "K:EcrMenuslesCoursExtraits", "CmdNonPlacableExtraitsClick", "", 7, 0},
    {"MenuCharge", 1, "CmdRendrePlacable", "K:EcrMenusRendrePlacable", "", "", 0, 0},
    {"MenuCharge", 2, "CmdPlacableSelection", "K:EcrMenuslaSelection", "CmdPlacableSelectionClick", "", 8, 0},
    {"MenuCharge", 2, "CmdPlacableExtraits", "K:EcrMenuslesCoursExtraits", "CmdPlacableExtraitsClick", "", 9, 0},
    {"MenuCharge", 1, "TitreResVerrouillage", "K:EcrMenusEtatVerrouillage", "", "", 0, 0},
    {"MenuCharge", 1, "CmdVerrouillerResPlanning", "K:EcrMenusVerrouilleSelection", "CmdVerrouillerSelectionClick", "", 2, 0},
    {"MenuCharge", 1, "CmdDeverrouillerResPlanning", "K:EcrMenusDeverrouilleSelection", "CmdDeverrouillerSelectionClick", "", 4, 0},
    {"MenuCharge", 1, "TitreResVerrouillageSouple", "K:EcrMenusEtatVerrouillageSouple", "", "", 0, 0},
    {"MenuCharge", 1, "CmdVerrouillerSoupleResPlanning", "K:EcrMenusVerrouilleSoupleSelection", "CmdVerrouillerSoupleSelectionClick", "", 0, 0},
    {"MenuCharge", 1, "CmdDeverrouillerSoupleResPlanning", "K:EcrMenusDeverrouilleSelection", "CmdDeverrouillerSoupleSelectionClick", "", 0, 0},
    {"MenuCharge", 0, "MenuPlacement", "K:EcrMenusMenuPlacement", "SortieEditionListe", "", 0, 0},
    {"MenuCharge", 1, "CmdPlacerAmenager", "K:EcrMenusPlacerAmenager", "CmdPlacerAmenagerClick", "", 0, 0},
    {"MenuCharge", 1, "N4", "-", "", "", 0, 0},
    {"MenuCharge", 1, "CmdLancerUnCalcul", "K:EcrMenusLancerCalcul", "CmdLancerCalculClick", "", 0, 0},
    {"MenuCharge", 1, "N3", "-", "", "", 0, 0},
    {"MenuCharge", 1, "CmdResoudreCoursEnEchec", "K:EcrMenusResoudreEchecs", "CmdResoudreEchecsClick", "", 0, 0},
    {"MenuCharge", 1, "CmdTrouverUneSolution", "", "", "", 0, 0},
    {"MenuCharge", 2, "CmdChercherDepositionner1", "", "CmdChercherDepositionner1Click", "Ctrl+1", 1, 0},
    {"MenuCharge", 2, "CmdChercherDepositionner2", "", "CmdChercherDepositionner1Click", "Ctrl+2", 2, 0},
    {"MenuCharge", 2, "CmdChercherDepositionner3", "", "CmdChercherDepositionner1Click", "Ctrl+3", 3, 0},
    {"MenuCharge", 1, "CmdOptimiserOWK", "", "CmdOptimiserOWKClick", "", 0, 0},
    {"MenuCharge", 1, "N1", "-", "", "", 0, 0},
    {"MenuCharge", 1, "CmdLancerMultiCalcul", "", "CmdLancerMultiCalculClick", "", 1, 0},
    {"MenuCharge", 1, "CmdResultats", "", "CmdResultatsClick", "", 0, 0},
    {"MenuCharge", 0, "Options1", "K:EcrParametresListesValeursDefaut", "SortieEditionListe", "", 0, 0},
    {"MenuCharge", 1, "CmdPrefGeneral", "MAJ:SupConstGenerales", "CmdPreferenceClick", "", 0, 0},
    {"MenuCharge", 1, "CmdPrefGeneralAffichage", "ESP:EcrPreferencesGeneralesAffichage", "CmdPreferenceClick", "", 0, 0},
    {"MenuCharge", 1, "CmdPrefCouleurCouleur", "ESP:EcrExtMtCouleurs", "CmdPreferenceClick", "", 0, 0},
    {"MenuCharge", 1, "CmdPrefGeneralImpression", "ESP:EcrPreferencesGeneralesImpression", "CmdPreferenceClick", "", 0, 0},
    {"MenuCharge", 1, "CmdPrefPlacement", "MAJ:SupConstPlacement", "CmdPreferenceClick", "", 0, 0},
    {"MenuCharge", 1, "CmdPrefPlacementPlacement", "ESP:EcrCalcuPlacementCours", "CmdPreferenceClick", "", 0, 0},
    {"MenuCharge", 1, "CmdPrefDonnee", "MAJ:SupConstDonnees", "CmdPreferenceClick", "", 0, 0},
    {"MenuCharge", 1, "CmdPrefDonneeMatiere", "ESP:SupConstMatières2", "CmdPreferenceClick", "", 0, 0},
    {"MenuCharge", 1, "CmdPrefDonneeModuleCursus", "ESP:SupConstModulesEtCursus", "CmdPreferenceClick", "", 0, 0},
    {"MenuCharge", 1, "CmdPrefDonneeEnseignant", "ESP:SupConstEnseignants1", "CmdPreferenceClick", "", 0, 0},
    {"MenuCharge", 1, "CmdPrefDonneeDiplome", "ESP:SupConstDiplomes2", "CmdPreferenceClick", "", 0, 0},
    {"MenuCharge", 1, "CmdPrefDonneeGroupe", "ESP:SupConstRegroupements1", "CmdPreferenceClick", "", 0, 0},
    {"MenuCharge", 1, "CmdPrefDonneeSalle", "ESP:SupConstSalles1", "CmdPreferenceClick", "", 0, 0},
    {"MenuCharge", 1, "CmdPrefDonneeCours", "ESP:SupConstCours1", "CmdPreferenceClick", "", 0, 0},
    {"MenuCharge", 1, "CmdTiret", "-", "", "", 0, 0},
    {"MenuCharge", 1, "CmdLangue", "L:&Langue", "", "", 0, 0},
    {"MenuCharge", 2, "CmdLangueFrancaisFrance", "L:Français (France)", "CmdUneLangueClick", "", 1036, 0},
    {"MenuCharge", 2, "CmdLangueFrancaisBelgique", "L:Français (Belgique)", "CmdUneLangueClick", "", 2060, 0},
    {"MenuCharge", 2, "CmdLangueFrancaisSuisse", "L:Français (Suisse)", "CmdUneLangueClick", "", 4108, 0},
    {"MenuCharge", 2, "CmdLangueItalienItalie", "L:Italiano (Italia)", "CmdUneLangueClick", "", 1040, 0},
    {"MenuCharge", 2, "CmdLangueAnglaisAngleterre", "L:English (United Kingdom)", "CmdUneLangueClick", "", 2057, 0},
    {"MenuCharge", 2, "CmdLangueAnglaisEtatsUnis", "L:English (United States)", "CmdUneLangueClick", "", 1033, 0},
    {"MenuCharge", 2, "CmdLangueAllemandAllemagne", "L:Deutsch (Deutschland)", "CmdUneLangueClick", "", 1031, 0},
    {"MenuCharge", 2, "CmdLangueNeerlandaisBelgique", "L:Nederlands (België)", "CmdUneLangueClick", "", 2067, 0},
    {"MenuCharge", 2, "CmdLangueArabeMaroc", "L:Arabe (Maroc)", "CmdUneLangueClick", "", 6145, 0},
    {"MenuCharge", 0, "MenuParametre", "K:SupConst&options2", "SortieEditionListe", "", 0, 0},
    {"MenuCharge", 1, "CmdParamGeneral", "MAJ:EcrMenusParamAdmin", "CmdParametresClick", "", 0, 0},
    {"MenuCharge", 1, "CmdParamGeneralLibelle", "ESP:EcrParametreEtablissementHoraires", "CmdParametresClick", "", 1, 0},
    {"MenuCharge", 1, "CmdParamGeneralFerie", "ESP:EcrMenusParamAdminFeries", "CmdParametresClick", "", 2, 0},
    {"MenuCharge", 1, "CmdParamGeneralPause", "ESP:EcrMenusParamAdminDemiP", "CmdParametresClick", "", 3, 0},
    {"MenuCharge", 1, "CmdParamAutreIntercours", "ESP:EcrParametrePreferencePlacementEspacementMin", "CmdParametresClick", "", 13, 0},
    {"MenuCharge", 1, "CmdParamGeneralCloture", "ESP:EcrMenusParamAdminVerrouPeriode", "CmdParametresClick", "", 4, 0},
    {"MenuCharge", 1, "CmdParamOptionnel", "MAJ:EcrParametreNouveauModulesOptionnels", "CmdParametresClick", "", 0, 0},
    {"MenuCharge", 1, "CmdParamGeneralSite", "ESP:EcrMenusParamAdminSites", "CmdParametresClick", "", 5, 0},
    {"MenuCharge", 1, "CmdParamGeneralEtudiant", "ESP:EcrParametreNouveauEtudiantsCursus", "CmdParametresClick", "", 0, 0},
    {"MenuCharge", 1, "CmdParamAutreStatut", "ESP:SupConstCFA", "CmdParametresClick", "", 15, 0},
    {"MenuCharge", 1, "CmdParamAutre", "MAJ:EcrMenusParamAutres", "CmdParametresClick", "", 0, 0},
    {"MenuCharge", 1, "CmdParamAutrePonderation", "ESP:SupConstPondérations2", "CmdParametresClick", "", 11, 0},
    {"MenuCharge", 1, "CmdParamAutreType", "ESP:EcrEditionTypes", "CmdParametresClick", "", 12, 0},
    {"MenuCharge", 1, "CmdParamAutreCalendrier", "ESP:SupConstCalendriers1", "CmdParametresClick", "", 0, 0},
    {"MenuCharge", 1, "CmdParamAutreFamille", "ESP:EcrFamilFamilles", "CmdParametresClick", "", 0, 0},
    {"MenuCharge", 1, "CmdParamAutreDispo", "ESP:EcrMenusParamAutreDispo", "CmdParametresClick", "", 14, 0},
    {"MenuCharge", 1, "CmdParamGeneralSauvegarde", "ESP:EcrPreferencesGeneralesSauvegarde", "CmdParametresClick", "", 0, 0},
    {"MenuCharge", 1, "CmdParamGeneralJournal", "ESP:EcrPreferencesGeneralesJournal", "CmdParametresClick", "", 0, 0},
    {"MenuCharge", 0, "MenuWeb", "K:EcrMenusWeb", "", "", 0, 0},
    {"MenuCharge", 1, "CmdPublicationHTML1", "K:SupConstPublication_html6", "", "", 1, EmMasque},
    {"MenuCharge", 2, "CmdCreationHTML2", "K:SupConstCréation_des_pages_web6", "CmdPublicationHTMLClick", "", 0, 0},
    {"MenuCharge", 2, "CmdGestionHTML2", "K:EcrMenusSupervisionWeb", "GererlespagesHTMLClick", "", 2, 0},
    {"MenuCharge", 2, "CmdRepertoireDestination", "K:EcrMenusParametresHTML", "CmdRepertoireDestinationClick", "", 0, 0},
    {"MenuCharge", 1, "CmdMessagerieElectronique", "K:EcrMenusMessagerieElectronique", "CmdMessagerieElectroniqueClick", "", 0, 0},
    {"MenuCharge", 0, "MenuAssistance", "K:EcrMenusAssistance", "", "", 0, 0},
    {"MenuCharge", 1, "CmdEnvoiBaseAssistance", "K:EcrMenusEnvoyerBaseAssistance", "CmdEnvoiBaseAssistanceClick", "", 0, 0},
    {"MenuCharge", 1, "CmdAccederFAQ", "K:EcrMenusAssistanceFAQ", "CmdAccederFAQClick", "", 0, 0},
    {"MenuCharge", 1, "CmdExempleSvcW", "K:EcrMenusAssistanceExempleSvcW", "CmdExempleSvcWClick", "", 0, 0},
    {"MenuCharge", 0, "Aide1", "K:EcrMenusPointInter", "SortieEditionListe", "", 0, 0},
    {"MenuCharge", 1, "Apropos1", "K:SupConstA_propos2|...", "AproposClick", "", 0, 0},
    {"MenuCharge", 1, "CommandeInterne", "L:Commande interne", "CommandeInterneClick", "Ctrl+F1", 0, EmMasque},
    {"MenuCharge", 0, "PopUpDebug", "L:Debug", "SortieEditionListe", "", 0, EmMasque},
    {"MenuCharge", 1, "CmdActiverDesactiverServiceVerifiable", "L:Vérif en tâche de fond active - Désactiver", "CmdActiverDesactiverServiceVerifiableClick", "", 0, 0},
    {"MenuCharge", 1, "CmdLancerFenetreTest", "L:Lancer fenêtre de tests", "CmdLancerFenetreTestClick", "", 0, 0},
    {"MenuCharge", 1, "CmdStopperTests", "L:Stopper les tests", "CmdStopperTestsClick", "", 0, 0},
    {"MenuCharge", 0, "PopUpCorrection", "K:EcrMenusMenuExceptionnel", "", "", 0, 0},
    {"MenuCharge", 1, "ImpressionOptimisationBloc", "K:EcrMenusImpressionActiverOptim", "ImpressionOptimisationBlocClick", "", 0, 0},
    {"MenuDebut", 0, "FichierDebut", "K:EcrMenusFichierDebut", "", "", 1, 0},
    {"MenuDebut", 1, "ChargerBaseDebut", "K:SupConst&ouvrir_une_base_...8", "CmdChargerBaseClick", "Ctrl+O", 0, EmInactif},
    {"MenuDebut", 1, "RechargerBaseDebut", "K:SupConstRéouvrir_une_base4", "", "", 0, EmInactif},
    {"MenuDebut", 1, "CmdRecupererBaseDebut", "K:EcrMenusRecupererBaseCompactee", "CmdArchiveBaseClick", "", 1, 0},
    {"MenuDebut", 1, "NouvelleBaseDebut", "K:EcrMenusNouvelleBase", "CmdNouvelleBaseClick", "", 0, 0},
    {"MenuDebut", 1, "N1Debut", "-", "", "", 0, 0},
    {"MenuDebut", 1, "CmdArchiverCompacterBaseDebut", "K:EcrMenusArchiverCompacterBase", "CmdArchiveBaseClick", "", 0, 0},
    {"MenuDebut", 1, "N3Debut", "-", "", "", 0, 0},
    {"MenuDebut", 1, "cmdAdminUtilisateursDebut", "K:SupConstAdministration_des_utilisateurs3", "cmdAdminUtilisateursClick", "", 0, EmMasque},
    {"MenuDebut", 1, "CmdChangerDeConnectionDebut", "K:EcrMenusChangerConnexion", "CmdChangerDeConnexionClick", "", 0, 0},
    {"MenuDebut", 1, "Utilitaire2", "K:EcrMenusUtilitaires", "", "", 0, 0},
    {"MenuDebut", 2, "ConvertirUneBaseDebut", "K:EcrMenusConvertirBase", "CmdConvertirBaseClick", "", 0, 0},
    {"MenuDebut", 2, "RechercherBase2", "K:EcrMenusRechercherUneBase", "RechercherBaseClick", "", 0, 0},
    {"MenuDebut", 2, "CmdModifierMotDePasseDebut", "K:EcrMenusModifierMotDePasse", "CmdModifierMotDePasseClick", "", 0, 0},
    {"MenuDebut", 1, "N2Debut", "-", "", "", 0, 0},
    {"MenuDebut", 1, "QuitterDebut", "K:EcrMenusQuitter", "CmdQuitterClick", "Ctrl+Q", 0, 0},
    {"MenuDebut", 0, "MenuWebDebut", "K:EcrMenusWeb", "", "", 0, 0},
    {"MenuDebut", 1, "CmdMessagerieElectroniqueDebut", "K:EcrMenusMessagerieElectronique", "CmdMessagerieElectroniqueClick", "", 0, 0},
    {"MenuDebut", 0, "MenuAssistanceDebut", "K:EcrMenusAssistance", "", "", 0, 0},
    {"MenuDebut", 1, "CmdEnvoiBaseAssistanceDebut", "K:EcrMenusEnvoyerBaseAssistance", "CmdEnvoiBaseAssistanceClick", "", 0, 0},
    {"MenuDebut", 1, "CmdAccederFAQDebut", "K:EcrMenusAssistanceFAQ", "CmdAccederFAQClick", "", 0, 0},
    {"MenuDebut", 0, "AideDebut", "K:EcrMenusPointInter", "", "", 0, 0},
    {"MenuDebut", 1, "AproposDebut", "K:SupConstA_propos2|...", "AproposClick", "", 0, 0},
};

}  // namespace

// Rows stand in menu order and carry a depth instead of a link to their parent: Utilitaire1 at
// depth 1 is followed by CmdConvertirunebase at depth 2, which so falls under it. Moving or
// inserting a row can therefore put the rows after it under another parent. Both menus share the
// vector, so a reader who wants one of them has to filter on the first column. The reference is to
// the table itself, not to a copy.
const std::vector<TElementMenu>& ElementsMenus() { return elements; }

// Finds a row by its name column, the menu column playing no part: "MenuDebut" is a menu and not
// an item, and gives nullptr. The comparison is exact, capitals included, so
// "cmdAdminUtilisateurs" is found and "CmdAdminUtilisateurs" is not. The pointer leads into the
// constant table; the caller neither frees it nor sees it change.
const TElementMenu* ElementMenu(const std::string& nom) {
  // `e` has to be a reference: the address returned is that of the row in the table, whereas the
  // address of a copy would be dead as soon as the function returned.
  for (const TElementMenu& e : elements)
    if (nom == e.Nom) return &e;
  // An unknown name ends here without any message, so a caller has to test the pointer before
  // reading the row.
  return nullptr;
}

namespace {

// Ties a menu item to the two keys that stand for it outside the menu. The members are plain
// pointers to literals, so the tables made of it need no construction at run time and can be read
// even while other globals are still being built.
struct TLienParametre {
  // Has to be spelt as in the name column of `elements`. Nothing checks the two against each
  // other: a misspelt name compiles, and the real item is then simply not found by Cles.
  const char* nom;
  // Shared by several rows, and not unique to one table either: "GEN" is a group of the parameters
  // and also one of the preferences. The key means something only together with the table it was
  // read from.
  const char* groupe;
  // Tells the rows of one group apart. Within each table no two rows have the same pair of group
  // and tab, so a pair leads back to a single menu item.
  const char* onglet;
};
// The group cannot be worked out from the item's name: CmdParamAutreIntercours belongs to "GEN",
// CmdParamGeneralSite to "OPT" and CmdParamGeneralSauvegarde to "AUT". The tag of the menu row
// does not replace this table either, as CmdParamGeneralEtudiant and CmdParamAutreCalendrier both
// have tag 0. The rows follow the order of the menu, and ElementsMenusParametres returns that
// order.
const TLienParametre liensParametres[] = {
    {"CmdParamGeneral", "GEN", ""},
    {"CmdParamGeneralLibelle", "GEN", "HORAIRES"},
    {"CmdParamGeneralFerie", "GEN", "FERIES"},
    {"CmdParamGeneralPause", "GEN", "MIJOURNEE"},
    {"CmdParamAutreIntercours", "GEN", "INTERC"},
    {"CmdParamGeneralCloture", "GEN", "PERIODES"},
    {"CmdParamOptionnel", "OPT", ""},
    {"CmdParamGeneralSite", "OPT", "SITE"},
    {"CmdParamGeneralEtudiant", "OPT", "ETUDIANT"},
    {"CmdParamAutreStatut", "OPT", "STATUT"},
    {"CmdParamAutre", "AUT", ""},
    {"CmdParamAutrePonderation", "AUT", "POND"},
    {"CmdParamAutreType", "AUT", "TYPE"},
    {"CmdParamAutreCalendrier", "AUT", "CALENDRIER"},
    {"CmdParamAutreFamille", "AUT", "FAMILLE"},
    {"CmdParamAutreDispo", "AUT", "DISPO"},
    {"CmdParamGeneralSauvegarde", "AUT", "GENSAU"},
    {"CmdParamGeneralJournal", "AUT", "GENJOU"},
};
// The preference items share one handler, CmdPreferenceClick, and the tag 0, so the name is what
// tells them apart. The order is not quite the menu's: CmdPrefGeneralImpression comes before
// CmdPrefCouleurCouleur here and after it in the menu, and ElementsMenusPreferences gives the
// order of this table.
const TLienParametre liensPreferences[] = {
    {"CmdPrefGeneral", "GEN", ""},
    {"CmdPrefGeneralAffichage", "GEN", "GENAFF"},
    {"CmdPrefGeneralImpression", "GEN", "GENIMP"},
    {"CmdPrefCouleurCouleur", "GEN", "CCOU"},
    {"CmdPrefPlacement", "PLA", ""},
    {"CmdPrefPlacementPlacement", "PLA", "PPLA"},
    {"CmdPrefDonnee", "DON", ""},
    {"CmdPrefDonneeMatiere", "DON", "DOMAT"},
    {"CmdPrefDonneeModuleCursus", "DON", "DOMOD"},
    {"CmdPrefDonneeEnseignant", "DON", "DOENS"},
    {"CmdPrefDonneeDiplome", "DON", "DODIP"},
    {"CmdPrefDonneeGroupe", "DON", "DOGRO"},
    {"CmdPrefDonneeSalle", "DON", "DOSAL"},
    {"CmdPrefDonneeCours", "DON", "DOCOU"},
};

// The array is taken by reference so that its length N stays part of the type. Passed as a plain
// pointer it would lose its length and the range loop would not compile. One body thus serves both
// tables, and a row added to either is covered without a count to update.
template <std::size_t N>
bool Cles(const TLienParametre (&liens)[N], const std::string& nom, std::string& groupe, std::string& onglet) {
  // Goes through the rows from the top and stops at the first match. As `nom` is a std::string,
  // the comparison is on the characters and not on the addresses of the literals.
  for (const TLienParametre& l : liens)
    if (nom == l.nom) {
      // The two outputs are written only on a match. After a false the caller's strings hold what
      // they held before, so the result has to be tested before they are used. The assignment
      // copies the characters, and the caller's strings are its own.
      groupe = l.groupe;
      onglet = l.onglet;
      return true;
    }
  // False says that the item has no row in this table, not that it does not exist: CmdQuitter is a
  // menu item and still ends here.
  return false;
}

// Lists the names in the order of the rows, so reordering a table also changes what the callers of
// the two list functions receive.
template <std::size_t N>
std::vector<std::string> Noms(const TLienParametre (&liens)[N]) {
  std::vector<std::string> noms;
  // Each literal becomes a std::string of its own here; the vector does not refer back to the
  // table.
  for (const TLienParametre& l : liens) noms.push_back(l.nom);
  return noms;
}

}  // namespace

// "CmdParamGeneralFerie" gives "GEN" and "FERIES". A preference item such as "CmdPrefDonneeSalle"
// gives false, the two tables having no name in common, so a caller with an item of unknown kind
// can try one function and then the other.
bool ClesParametresElementMenu(const std::string& nom, std::string& groupe, std::string& onglet) {
  return Cles(liensParametres, nom, groupe, onglet);
}

// "CmdPrefDonneeSalle" gives "DON" and "DOSAL". Since "GEN" can come from this function and from
// ClesParametresElementMenu alike, the caller has to remember which of the two answered.
bool ClesPreferencesElementMenu(const std::string& nom, std::string& groupe, std::string& onglet) {
  return Cles(liensPreferences, nom, groupe, onglet);
}

// Returns the names that ClesParametresElementMenu accepts, both being read from the same table,
// so the two cannot drift apart when a row is added.
const std::vector<std::string>& ElementsMenusParametres() {
  // Built at the first call and kept for the later ones. The `static` is needed for the returned
  // reference, which would otherwise lead to a destroyed local. The language also guarantees a
  // single construction if two threads make the first call together.
  static const std::vector<std::string> noms = Noms(liensParametres);
  return noms;
}

// The counterpart for the preferences, with the names that ClesPreferencesElementMenu accepts.
const std::vector<std::string>& ElementsMenusPreferences() {
  // A static of its own, apart from the parameters' one: each list is built when it is first asked
  // for, and asking for one does not build the other.
  static const std::vector<std::string> noms = Noms(liensPreferences);
  return noms;
}

// Turns a caption code of the table into the text to show. A code is a kind, a colon and a key,
// with an optional ending after a bar: "K:SupConstA_propos2|..." is translated and followed by "
// ...". "L" marks a text used as it stands, "MAJ" a translation in capitals, "ESP" an indented
// one, and "TR" and "TA" one framed by dashes. A new kind needs its own branch below, or it is
// treated like "K".
std::string LibelleElementMenu(const std::string& code) {
  // Separators and rows without a caption leave before the code is split. Further down a lone "-"
  // would be taken for a key and sent to TraduireCle, and a menu could no longer recognise the
  // dash as a separator.
  if (code.empty() || code == "-") return code;
  // Only the first colon separates. A literal text may hold others, and they stay in it: "L:a:b"
  // gives "a:b".
  const std::size_t deuxPoints = code.find(':');
  // Without a colon `deuxPoints` is npos, and substr then takes the whole code as the kind.
  const std::string genre = code.substr(0, deuxPoints);
  // For a code without a colon, npos + 1 wraps round to 0, so the whole code is the key as well.
  // "EcrMenusFichier" alone would thus match no kind and be translated just like
  // "K:EcrMenusFichier".
  std::string cle = code.substr(deuxPoints + 1);
  std::string suite;
  // The ending is cut off before the kind is looked at, so a bar is special in a literal text too:
  // "L:a|b" gives "a".
  if (const std::size_t barre = cle.find('|'); barre != std::string::npos) {
    // Has to run before the key is shortened, as it reads what stands after the bar. For
    // "SupConstA_propos2|..." it gives " ...", the space being added here and not written in the
    // table. A bar in last place is allowed: substr at the end of the string gives an empty text,
    // and the ending is then a single space.
    suite = " " + cle.substr(barre + 1);
    // The translation is looked up by the exact key, so neither the bar nor what follows may stay
    // in it.
    cle.resize(barre);
  }
  // Literal texts leave before the translation and are therefore the same in every language. An
  // ampersand is kept: "L:&Langue" gives "&Langue".
  if (genre == "L") return cle;
  // Asked for at each call and not kept here, so a caption already given out does not follow a
  // later change of translation; the caller has to ask for it again.
  const std::string texte = TraduireCle(cle);
  // Used for the headings inside the options menus, such as CmdPrefGeneral. The capitals are made
  // after the translation, since changing the case of the key would make it another key.
  if (genre == "MAJ") return AnsiUpperCase(texte);
  // The items under a heading have the same depth 1 as the heading in the table: CmdPrefGeneral
  // and CmdPrefGeneralAffichage are neighbours, not parent and child. These four spaces are what
  // makes the second look subordinate to the first.
  if (genre == "ESP") return "    " + texte;
  // This frame and the next differ in their leading spaces and in the gap round the text, three
  // spaces here and one for "TA". The spaces are part of the caption, so changing them shifts the
  // title in the menu.
  if (genre == "TR") return "                     ------   " + texte + "   ------";
  if (genre == "TA") return "                            ------ " + texte + " ------";
  // Reached by "K" and by a kind with no branch above. This is the only return that adds the
  // ending; the other kinds drop it, and in the table it is used with "K" alone.
  return texte + suite;
}

// Reads a shortcut text of the table in two stages: the modifiers are taken off the front one by
// one, then what is left must be a single character or F and a number. "Shift+Ctrl+A" loses
// "Shift+", then "Ctrl+", and leaves "A", which gives the key 65 with both modifiers. A text that
// does not end in such a key gives scNone, without any error for unknown key names.
TShortCut RaccourciElementMenu(const std::string& texte) {
  // A row without a shortcut is a normal case and gets scNone straight away.
  if (texte.empty()) return scNone;
  // The modifiers are gathered with a bitwise or, so their order does not matter and one written
  // twice changes nothing.
  TShortCut modificateurs = 0;
  std::string reste = texte;
  // Each turn removes one prefix, so the text gets shorter and the loop ends at the first piece
  // that is not a modifier. "Ctrl+Shift+A" and "Shift+Ctrl+A" therefore give the same result.
  for (;;) {
    // rfind with position 0 can only match at the very start, which makes it a test for a prefix.
    // Capitals count: "ctrl+O" is not recognised, stays six characters long and ends as scNone.
    if (reste.rfind("Ctrl+", 0) == 0) {
      modificateurs |= scCtrl;
      // Five is the length of "Ctrl+" with its plus sign. The number has to follow the prefix
      // tested above, or a stray character would stay in front of the key.
      reste = reste.substr(5);
    } else if (reste.rfind("Shift+", 0) == 0) {
      modificateurs |= scShift;
      // Six for "Shift+", in the same way.
      reste = reste.substr(6);
    } else {
      // What is left in `reste` is now the key alone; for "Ctrl+" it is empty and no key will be
      // found.
      break;
    }
  }
  // Zero stands for no key recognised. The single character is tested first, so "Ctrl+F" is the
  // letter F while "Ctrl+F1" is a function key: 0x70 + 1 - 1 = 0x70, and F12 would give 0x7B.
  // Letters are put in capitals, as virtual key codes use those, and digits pass unchanged:
  // "Ctrl+1" gives 0x31. After an F of two characters or more std::stoi expects a number and
  // throws when there is none.
  Word touche = 0;
  if (reste.size() == 1)
    touche = Word(std::toupper(static_cast<unsigned char>(reste[0])));
  else if (reste.size() >= 2 && reste[0] == 'F')
    touche = Word(0x70 + std::stoi(reste.substr(1)) - 1);  // VK_F1 ...
  // The modifiers are added only to a key that was recognised. "Ctrl+Del" leaves "Del", which is
  // neither form, and gives scNone rather than Ctrl on its own.
  return touche ? TShortCut(touche | modificateurs) : scNone;
}

// Makes a Ctrl shortcut from the first character of a text and ignores the rest: "N" and "Nouveau"
// both give Ctrl with 0x4E. Unlike RaccourciElementMenu it reads no modifiers and does not change
// the case, so "n" gives 0x6E, another key code than "N". An empty text still returns a value
// different from scNone.
TShortCut RaccourciCtrl(const std::string& texte) {
  // "?" is no key's character: the item then keeps no usable shortcut.
  const char c = texte.empty() ? '?' : texte[0];
  // Going through unsigned char keeps the character within the low eight bits. Where char is
  // signed, one above 127 would otherwise be extended with ones, 0xE9 becoming 0xFFE9, and spill
  // over the bits that hold the modifiers.
  return TShortCut(scCtrl | Word(static_cast<unsigned char>(c)));
}
