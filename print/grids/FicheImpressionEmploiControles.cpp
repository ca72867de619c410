// The timetable print screen's controls: built once with the screen, named
// as on the form, each the rules of ReglesEmploi.h see bound to its member
// of the view (TVueEmploi); the view the rules leave is copied back onto
// them without running their handlers.
#include <algorithm>
#include <cstring>

#include "data/resources/Sites.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "framework/JeuxCouleurs.h"
#include "framework/Semaines.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "print/email/CadreEnTeteEmail.h"
#include "print/framework/CadreImpDomaine.h"
#include "print/framework/ImpressionUtil.h"
#include "print/grids/CadreImpGrilleChoixDonnees.h"
#include "print/grids/CadreImpGrilleCible.h"
#include "print/grids/CadreImpGrilleDisposition.h"
#include "print/grids/CadreImpGrillePage.h"
#include "print/grids/CadreImpGrillePresentation.h"
#include "print/grids/FicheImpressionEmploi.h"
#include "print/grids/ImprimableEmploi.h"
#include "print/modele/RessourcesAImprimer.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/SkinData.h"
#include "ui/skin/dialogs/PreparationDomaines.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinImpressionPrevi.h"
#include "ui/skin/dialogs/QSSkinTreeControl.h"

namespace {

// The content items' captions, by item number.
const char* const kClesContenu[NombreElementsContenu] = {
    Q_CLE_TRADUCTION("SupConstMatière2"),       Q_CLE_TRADUCTION("SupConstCode"),
    Q_CLE_TRADUCTION("SupConstLibelle"),        Q_CLE_TRADUCTION("SupConstLibellé_long3"),
    Q_CLE_TRADUCTION("SupConstEnseignants1"),   Q_CLE_TRADUCTION("SupConstCode"),
    Q_CLE_TRADUCTION("SupConstNom1"),           Q_CLE_TRADUCTION("SupConstPrénom2"),
    Q_CLE_TRADUCTION("SupConstCivilité2"),      Q_CLE_TRADUCTION("SupConstDiplomes2"),
    Q_CLE_TRADUCTION("SupConstCode"),           Q_CLE_TRADUCTION("SupConstNom"),
    Q_CLE_TRADUCTION("SupConstLibellé_long3"),  Q_CLE_TRADUCTION("SupConstTd2"),
    Q_CLE_TRADUCTION("SupConstCode"),           Q_CLE_TRADUCTION("SupConstNom"),
    Q_CLE_TRADUCTION("SupConstOptions1"),       Q_CLE_TRADUCTION("SupConstCode"),
    Q_CLE_TRADUCTION("SupConstNom"),            Q_CLE_TRADUCTION("SupConstSalles1"),
    Q_CLE_TRADUCTION("SupConstCode"),           Q_CLE_TRADUCTION("SupConstNom"),
    Q_CLE_TRADUCTION("SupConstLibellé_long3"),  Q_CLE_TRADUCTION("SupConstRegroupements1"),
    Q_CLE_TRADUCTION("SupConstCode"),           Q_CLE_TRADUCTION("SupConstNom"),
    Q_CLE_TRADUCTION("SupConstSites"),          Q_CLE_TRADUCTION("SupConstPondération2"),
    Q_CLE_TRADUCTION("SupConstTypologie"),      Q_CLE_TRADUCTION("SupConstMemo1"),
    Q_CLE_TRADUCTION("EcrImpressionEmploiDateSeance")};

// The roots in the order the tree shows them first.
const Integer kRacines[] = {0, 4, 23, 9, 13, 16, 19, 26, 30, 27, 28, 29};

// The conditions of the table's lines (TControlesNommes::Construire): the
// lines' frame of a resource list, the e-mail header of a screen that mails.
constexpr Cardinal kSiChoixDonnees = 1, kSiEmail = 2;

// The screen's controls. A group's children stand in its client area,
// under its caption: a group is 20 pixels wider and 33 higher than what it
// holds. The parts outside the tabs stand where every grid print screen
// has them; the layout frame's panels are 420 pixels wide, one group a
// line.
const TDescriptionControle kControles[] = {
    // Outside the tabs.
    LigneGroupeRessources(Q_LIE_MEMBRE(TVueEmploi, TFicheImpressionEmploi, GroupBoxChoixDonnees)),
    LigneCadre(kCadreChoixDonnees, Q_MEMBRE_NOMME(TFicheImpressionEmploi, CadreChoixDonnees, "FrameImpGrilleChoixDonnees"), "GroupBoxChoixDonnees", alTop, kSiChoixDonnees),
    {kCase, Q_LIE(TVueEmploi, CheckBoxImpressionOWKModifie), nullptr, 12, 132, 318},
    {kLibelle, Q_LIE_MEMBRE(TVueEmploi, TFicheImpressionEmploi, PanelNomRessourceCoursCourant), nullptr, 16, 30, 302},
    LigneGroupePeriode(Q_LIE_MEMBRE(TVueEmploi, TFicheImpressionEmploi, GroupBoxParSemaine)),
    // The period's frame, bound to the view's member and stored in the form's.
    {.Genre = kCadre,
     .Nom = TNomControle("FrameImpDomaine", LienVue<TVueEmploi, &TVueEmploi::FrameImpDomaine>(),
                         LienMembre<TFicheImpressionEmploi, &TFicheImpressionEmploi::CadreDomaine>()),
     .Parent = "GroupBoxParSemaine",
     .L = 724,
     .H = 76,
     .Option = kCadreDomaine},
    {kDomaine, Q_LIE_MEMBRE(TVueEmploi, TFicheImpressionEmploi, DomaineMoisImp), "GroupBoxParSemaine", 0, 0, 664, 60},
    {kLibelle, Q_LIE_MEMBRE(TVueEmploi, TFicheImpressionEmploi, PanelCompteurMois), "GroupBoxParSemaine", 672, 22, 50},
    LigneGroupeCible(Q_MEMBRE(TFicheImpressionEmploi, GroupBoxCible)),
    LigneOnglets(Q_MEMBRE(TFicheImpressionEmploi, PageControl1)),
    {kOnglet, Q_MEMBRE(TFicheImpressionEmploi, Page), "PageControl1", 0, 0, 0, 0, Q_CLE_TRADUCTION("SupConstPage1")},
    {kOnglet, Q_MEMBRE(TFicheImpressionEmploi, Contenu), "PageControl1", 0, 0, 0, 0, Q_CLE_TRADUCTION("SupImpressionContenu")},
    {kOnglet, Q_MEMBRE(TFicheImpressionEmploi, TabSheet3), "PageControl1", 0, 0, 0, 0, Q_CLE_TRADUCTION("SupImpressionDisposition")},
    {kOnglet, Q_MEMBRE(TFicheImpressionEmploi, TabSheet4), "PageControl1", 0, 0, 0, 0, Q_CLE_TRADUCTION("EcrImpressionEmploiPresentation")},
    {kOnglet, Q_MEMBRE(TFicheImpressionEmploi, ParametresEmail), "PageControl1", 0, 0, 0, 0, Q_CLE_TRADUCTION("SupImpressionEmailParametresEmail")},
    // What a tab holds scrolls when it is higher than the tab.
    {kDefilement, "ScrollBoxContenu", "Contenu"},
    {kDefilement, "ScrollBoxDisposition", "TabSheet3"},
    {kDefilement, "ScrollBoxPresentation", "TabSheet4"},
    LignePanneauApercu(kPanneau),
    {kPrevisualisation, Q_MEMBRE(TFicheImpressionEmploi, Visualisation1), "PanelApercuDispo", 0, 0, 0, 0, nullptr, nullptr, 0, alClient},
    LignePanneauBoutons(),
    LigneBoutonApercu(Q_MEMBRE(TFicheImpressionEmploi, ButtonApercu)),
    LigneBoutonFermer(Q_MEMBRE(TFicheImpressionEmploi, ButtonFermer)),
    LigneBoutonImprimer(Q_MEMBRE(TFicheImpressionEmploi, ButtonImprimer)),

    // Contenu: the title, the availabilities, the content tree, the options by kind.
    {kGroupe, Q_LIE(TVueEmploi, GroupBoxTitre), "ScrollBoxContenu", 4, 4, 470, 84},
    {kCase, Q_LIE(TVueEmploi, CheckBoxTitreCode), "GroupBoxTitre", 0, 2, 78, 0, Q_CLE_TRADUCTION("SupConstCode")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxTitreNom), "GroupBoxTitre", 78, 2, 78},
    {kCase, Q_LIE(TVueEmploi, CheckBoxTitreDate), "GroupBoxTitre", 156, 2, 78, 0, Q_CLE_TRADUCTION("SupConstDate1")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxTitreNumeroSemaine), "GroupBoxTitre", 234, 2, 106, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiNoSemaines")},
    {kPanneau, "PanelTitreSeparation", "GroupBoxTitre", 0, 25, 450, 2},
    {kCase, Q_LIE(TVueEmploi, CheckBoxTitreLibelleLong), "GroupBoxTitre", 0, 29, 120, 0,
     Q_CLE_TRADUCTION("SupConstLibellé_long3")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxTitrePrenom), "GroupBoxTitre", 0, 29, 120, 0,
     Q_CLE_TRADUCTION("SupConstPrénom2")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxTitreCivilite), "GroupBoxTitre", 120, 29, 120, 0,
     Q_CLE_TRADUCTION("SupConstCivilité2")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxTitreCapacite), "GroupBoxTitre", 120, 29, 120, 0,
     Q_CLE_TRADUCTION("SupConstCapacité2")},
    // On the complements' line: beside the week numbers it would run past the group.
    {kCase, Q_LIE(TVueEmploi, CheckBoxTitrePeriodesCalendrier), "GroupBoxTitre", 240, 29, 210, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiUtiliserPeriodesCalendrier")},
    {kGroupe, "GroupBoxIndisponibilites", "ScrollBoxContenu", 4, 92, 470, 56,
     Q_CLE_TRADUCTION("SupConstIndisponibilités2")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxIndispo), "GroupBoxIndisponibilites", 0, 2, 220, 0,
     Q_CLE_TRADUCTION("SupConstIndisponibilités2"), " (--)"},
    {kCase, Q_LIE(TVueEmploi, CheckBoxVoeux), "GroupBoxIndisponibilites", 230, 2, 220, 0,
     Q_CLE_TRADUCTION("SupConstVoeux1"), " (++)"},
    {kGroupe, "GroupBoxInformationsCours", "ScrollBoxContenu", 4, 152, 232, 280,
     Q_CLE_TRADUCTION("EcrImpressionEmploiInfosDansCours")},
    {kArbre, Q_MEMBRE(TFicheImpressionEmploi, VCLTreeControl1), "GroupBoxInformationsCours", 0, 0, 212, 247, nullptr, nullptr, 1},
    {kPanneau, Q_LIE(TVueEmploi, PanelOptions), "ScrollBoxContenu", 240, 152, 234, 316},
    {kGroupe, Q_LIE(TVueEmploi, OptionsKMWA), "PanelOptions", 0, 0, 234, 78,
     Q_CLE_TRADUCTION("EcrImpressionEmploiOptionsKMWA")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxImprimerRecapitulatifKMWA), "OptionsKMWA", 0, 2, 214, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiRecapKMWA")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxAvecCumulDebutAnnee), "OptionsKMWA", 0, 24, 214, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiCumulKMWA")},
    // The components' box on two lines (its caption is wider than the group).
    {kGroupe, Q_LIE(TVueEmploi, OptionsRegroupement), "PanelOptions", 0, 248, 234, 68,
     Q_CLE_TRADUCTION("EcrImpressionEmploiRappel")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxListeComposant), "OptionsRegroupement", 0, 2, 214, 32,
     Q_CLE_TRADUCTION("EcrImpressionEmploiRappelComposantesBasDePage")},
    // One choice a line under its caption but the first two (beside the
    // others their captions would run into each other).
    {kPanneau, Q_LIE(TVueEmploi, PanelOptionsDiplome), "PanelOptions", 0, 78, 234, 244},
    {kGroupe, Q_LIE(TVueEmploi, GroupBoxCoursAImprimer), "PanelOptionsDiplome", 0, 0, 234, 244,
     Q_CLE_TRADUCTION("EcrImpressionEmploiCoursAImprimer"), nullptr, 0, alClient},
    {kPanneau, "PanelDiplomeSeul", "GroupBoxCoursAImprimer", 0, 0, 210, 172},
    {kLibelle, "LabelPourUnDiplome", "PanelDiplomeSeul", 0, 0, 210, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiPourDiplome")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxPourDiplomeCoursDiplome), "PanelDiplomeSeul", 4, 16, 110, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiCoursDiplome")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxPourDiplomeCoursTD), "PanelDiplomeSeul", 118, 16, 92, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiCoursTD")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxPourDiplomeCoursOptions), "PanelDiplomeSeul", 4, 36, 206, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiCoursOptions")},
    {kLibelle, "LabelPourUnTD", "PanelDiplomeSeul", 0, 58, 210, 0, Q_CLE_TRADUCTION("EcrImpressionEmploiPourTD")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxPourTDCoursDiplome), "PanelDiplomeSeul", 4, 74, 206, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiCoursDiplome")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxPourTDCoursPartiesLies), "PanelDiplomeSeul", 4, 94, 206, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiCoursPartiesLiees")},
    {kLibelle, "LabelPourUneOption", "PanelDiplomeSeul", 0, 116, 210, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiPourOption")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxPourOptionCoursDiplome), "PanelDiplomeSeul", 4, 132, 206, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiCoursDiplome")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxPourOptionCoursPartiesLies), "PanelDiplomeSeul", 4, 152, 206, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiCoursPartiesLiees")},
    {kPanneau, Q_LIE(TVueEmploi, PanelRegroupement), "GroupBoxCoursAImprimer", 0, 174, 210, 32},
    {kLibelle, Q_LIE(TVueEmploi, LabelPourUnRegroupement), "PanelRegroupement", 0, 0, 210, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiPourRegroupement")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxPourRegroupementCoursComposantes), "PanelRegroupement", 4, 12, 206, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiCoursComposantes")},

    // Page: the page frame.
    LigneCadre(kCadrePage, Q_MEMBRE_NOMME(TFicheImpressionEmploi, CadrePage, "FrameImpGrillePage"), "Page", alClient),

    // Disposition: the layout frame's panels in their groups, the layouts and their boxes.
    {kGroupe, "GroupBoxAxes", "ScrollBoxDisposition", 4, 4, 470, 93,
     Q_CLE_TRADUCTION("EcrImpressionEmploiDefinitionAxes")},
    {kGroupe, Q_LIE(TVueEmploi, GroupBoxOrientation), "ScrollBoxDisposition", 4, 101, 470, 60,
     Q_CLE_TRADUCTION("SupConstOrientation1")},
    {kGroupe, "GroupBoxPlageAImprimer", "ScrollBoxDisposition", 4, 165, 470, 115,
     Q_CLE_TRADUCTION("EcrImpressionEmploiPlagesAImprimer")},
    LigneCadre(kCadreDisposition, Q_MEMBRE_NOMME(TFicheImpressionEmploi, CadreDisposition, "FrameImpGrilleDisposition"), "TabSheet3"),
    LignePartie("PanelDefinitionAxes", "GroupBoxAxes"),
    LignePartie("PanelOrientation", "GroupBoxOrientation"),
    LignePartie("PanelDefinitionPlage", "GroupBoxPlageAImprimer", alTop),
    {kCase, Q_LIE(TVueEmploi, CheckBoxPlagesUtiles), "GroupBoxPlageAImprimer", 0, 60, 450, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiIgnorerLesPlagesSansCours"), nullptr, 0, alBottom},
    {kGroupe, Q_LIE(TVueEmploi, GroupBoxDispoBlocs), "ScrollBoxDisposition", 4, 284, 470, 160,
     Q_CLE_TRADUCTION("EcrImpressionEmploiOWKAImprimer")},
    // The marker beside the chosen layout.
    {kPanneau, Q_LIE(TVueEmploi, PanelImgCurseurVertical), "GroupBoxDispoBlocs", 0, 6, 6, 12, nullptr, nullptr, 1},
    {kImage, Q_MEMBRE(TFicheImpressionEmploi, ImageCurseurVertical), "PanelImgCurseurVertical", 0, 0, 0, 0, nullptr, nullptr, 0, alClient},
    {kRadio, Q_LIE(TVueEmploi, RadioButton1GrilleParPeriode), "GroupBoxDispoBlocs", 8, 2, 226, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiOWKUneGrillePourPeriodeImpression"), nullptr, 1},
    {kRadio, Q_LIE(TVueEmploi, RadioButton1GrilleOWKDifferent), "GroupBoxDispoBlocs", 8, 22, 226, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiOWKUneGrilleParOWKDifferent"), nullptr, 1},
    {kRadio, Q_LIE(TVueEmploi, RadioButton1GrilleParSemaine), "GroupBoxDispoBlocs", 8, 42, 226, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiOWKUneGrilleParSemaine"), nullptr, 1},
    {kRadio, Q_LIE(TVueEmploi, RadioButton1LigneParSemaine), "GroupBoxDispoBlocs", 8, 62, 226, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiOWKUneLigneParSemaine"), nullptr, 1},
    {kRadio, Q_LIE(TVueEmploi, RadioButton1TableauParMois), "GroupBoxDispoBlocs", 8, 82, 226, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiOWKUnTableauParMois"), nullptr, 1},
    {kLibelle, Q_LIE(TVueEmploi, LabelNombreParPage), "GroupBoxDispoBlocs", 221, 4, 163},
    {kCombo, Q_LIE_MEMBRE(TVueEmploi, TFicheImpressionEmploi, ComboBoxNombreGrilleParPage), "GroupBoxDispoBlocs", 388, 1, 60},
    {kCase, Q_LIE(TVueEmploi, CheckBoxCalendrierBasPage), "GroupBoxDispoBlocs", 221, 26, 229, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiCalendrierBasDePage")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxSautPageChaqueRessource), "GroupBoxDispoBlocs", 221, 46, 229, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiSautPageChaqueRessource")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxMaximiserGrille), "GroupBoxDispoBlocs", 221, 66, 229, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiMaximiserTailleGrilles")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxSemaineSansCours), "GroupBoxDispoBlocs", 221, 86, 229, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiIgnorerSemainesSansCours")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxJoursSansCours), "GroupBoxDispoBlocs", 221, 86, 229, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiIgnorerDatesSansCours")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxDomainesSansCours), "GroupBoxDispoBlocs", 221, 86, 229},
    {kCase, Q_LIE(TVueEmploi, CheckBoxRepeterMemeGrille), "GroupBoxDispoBlocs", 221, 106, 229},
    {kCase, Q_LIE(TVueEmploi, CheckBoxMaximiserLigne), "GroupBoxDispoBlocs", 221, 106, 229, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiMaximiserTailleLignes")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxLibSemaineEnNumero), "GroupBoxDispoBlocs", 8, 106, 226, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiNommerLesSemainesParLeurNumero")},
    {kPanneau, Q_LIE(TVueEmploi, PanelOptionDisposition), "ScrollBoxDisposition", 4, 448, 470, 56},
    {kGroupe, Q_LIE(TVueEmploi, GroupBoxPartieDiplome), "PanelOptionDisposition", 0, 0, 470, 56,
     Q_CLE_TRADUCTION("EcrImpressionEmploiPartieMemeDiplome")},
    {kCase, Q_LIE(TVueEmploi, CheckBoxRegrouperRessourcesMemeDiplome), "GroupBoxPartieDiplome", 0, 2, 230, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiRegrouperRessource")},
    {kLibelle, "LabelRegrouperRessourcesMemeDiplome", "GroupBoxPartieDiplome", 236, 4, 214, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiRegrouperRessourceLabel")},
    {kLibelle, "LabelPiedGrille", "ScrollBoxDisposition", 8, 512, 120, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiPiedGrille"), " :"},
    {kSaisie, Q_MEMBRE(TFicheImpressionEmploi, EditPiedGrille), "ScrollBoxDisposition", 130, 510, 344, 0, nullptr, nullptr, 80},

    // Presentation: the frame whose panels the groups below hold.
    LigneCadre(kCadrePresentation, Q_MEMBRE_NOMME(TFicheImpressionEmploi, CadrePresentation, "FrameImpGrillePresentation"), "TabSheet4"),
};

// The presentation frame's panels in their groups, the footnotes under them.
const TGroupePresentation kGroupesPresentation[] = {
    {"GroupBoxPolice", Q_CLE_TRADUCTION("SupConstPolice1"), "PanelPolice"},
    {"GroupBoxHoraires", Q_CLE_TRADUCTION("EcrImpressionEmploiHoraires"), "PanelHoraire"},
    {"GroupBoxCouleurs", Q_CLE_TRADUCTION("EcrImpressionEmploiCouleurDesCours"), "PanelCouleurs"},
    {"GroupBoxLignesGrille", Q_CLE_TRADUCTION("EcrImpressionEmploiLignesAImprimer"), "PanelLigneGrille"}};

// In the footnotes' group, then the e-mail and output frames.
const TDescriptionControle kControlesFin[] = {
    {kRadio, Q_LIE(TVueEmploi, RadioButtonRenvoisAucun), "GroupBoxRenvois", 0, 2, 230, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiRenvoisAucun"), nullptr, 2},
    {kRadio, Q_LIE(TVueEmploi, RadioButtonRenvoisGrille), "GroupBoxRenvois", 0, 22, 230, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiRenvoisSousGrille"), nullptr, 2},
    {kRadio, Q_LIE(TVueEmploi, RadioButtonRenvoisPage), "GroupBoxRenvois", 0, 42, 230, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiRenvoisApresPage"), nullptr, 2},
    {kRadio, Q_LIE(TVueEmploi, RadioButtonRenvoisCumules), "GroupBoxRenvois", 0, 62, 230, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiRenvoisALaFin"), nullptr, 2},
    {kLibelle, Q_LIE(TVueEmploi, LabelInfoNbLignesSousGrille), "GroupBoxRenvois", 236, 24, 214},
    {kPanneau, Q_LIE(TVueEmploi, PanelSeparateurRenvois), "GroupBoxRenvois", 0, 86, 450, 2},
    {kCase, Q_LIE(TVueEmploi, CheckBoxRenvoisParBloc), "GroupBoxRenvois", 0, 90, 450, 0,
     Q_CLE_TRADUCTION("EcrImpressionEmploiAgencerCommeLesGrilles")},
    // E-mail: the header frame, when the screen mails.
    {kPanneau, "PanelEmail", "ParametresEmail", 0, 0, 512, 310, nullptr, nullptr, 0, alClient},
    LigneCadre(kCadreEnTeteEmail, Q_MEMBRE_NOMME(TFicheImpressionEmploi, CadreEmail, "FrameImpEnTeteEmail"), "PanelEmail", alClient, kSiEmail),
    // The targets: the output frame.
    LigneCadre(kCadreCible, Q_MEMBRE_NOMME(TFicheImpressionEmploi, CadreCible, "FrameImpGrilleCible"), "GroupBoxCible", alClient),
};

}  // namespace


TControl* TFicheImpressionEmploi::Controle(const std::string& nom) const { return controles_.Controle(nom); }

void TFicheImpressionEmploi::CreerControles() {
  controles_.SurCase = [this](TQSSkinCheckBox* c, const TLienVue& lien) {
    TEtatControle* k = lien.Dans(Vue);
    if (!k) return;
    c->OnClick = [this, c, k](TObject*) {
      ApresRegle(CliquerCase(*Rapport.Options(), Emploi->OptionsEmploi(), Contexte, Vue, *k, c->Checked()));
    };
  };
  // A resource list's lines: the resources frame with each choice's count.
  const Byte genreImpression = Arguments().GenreImpression;
  const bool choixDonnees = genreImpression != GenreImpEtudiants && genreImpression != GenreImpCours;
  controles_.Construire(kControles, (choixDonnees ? kSiChoixDonnees : 0) | (MailingAutorise() ? kSiEmail : 0));
  // The components' box on two lines, as wide as its group.
  if (auto* k = dynamic_cast<TQSCustomCheckBox*>(Controle("CheckBoxListeComposant"))) {
    k->SetWordWrap(true);
    k->SetWidth(Controle("OptionsRegroupement")->ClientWidth());
  }

  // Presentation: the groups as high as their panels, then the footnotes.
  const Integer haut = ConstruireGroupesPresentation(controles_, "ScrollBoxPresentation", kGroupesPresentation);
  const TDescriptionControle renvois{kGroupe, Q_LIE(TVueEmploi, GroupBoxRenvois), "ScrollBoxPresentation", 4, haut, 470, 146,
                                     Q_CLE_TRADUCTION("EcrImpressionEmploiRenvois")};
  controles_.Construire({&renvois, 1});
  controles_.Construire(kControlesFin, MailingAutorise() ? kSiEmail : 0);

  ButtonApercu->OnClick = [this](TObject*) { ButtonApercuOuImprimerClick(true); };
  ButtonImprimer->OnClick = [this](TObject*) { ButtonApercuOuImprimerClick(false); };
  ButtonFermer->OnClick = [this](TObject*) { Close(); };
  VCLTreeControl1->OnMouseUpArbre = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer yy) {
    if (VCLTreeControl1->NoeudEnPosition(x, yy)) LireArbreContenu();
  };
  // The marker beside the chosen layout, in the skin's colours.
  {
    std::unique_ptr<TBitmap> image(
        static_cast<TBitmap*>(ChargerImageRessource(TBitmap::StaticClass(), "CURSEURVERTICAL")));
    if (TQSbsSkinData* d = DonneesSkin(1))
      d->RecolorerImages(image.get(), JeuCouleurs(JeuCouleursOlive), &d->SkinJeuxCouleurs(), false);
    ImageCurseurVertical->Picture()->SetGraphic(image.get());
    ImageCurseurVertical->SetTransparent(true);
  }
  for (Byte g = 0; g < 5; ++g) {
    auto* r = static_cast<TQSSkinRadioButton*>(controles_.ControleLie(Vue, Vue.*RadiosDispositionEmploi()[g]));
    r->OnClick = [this, r, g](TObject*) {
      if (!r->Checked() || Emploi->OptionsEmploi().GrilleAImprimer == g) return;
      const Byte bits = ChoisirDisposition(*Rapport.Options(), Emploi->OptionsEmploi(), Contexte, Vue, g);
      ConstruireArbreContenu();
      if (g == GrilleMois) PreparerMois();
      ApresRegle(bits);
    };
  }
  ComboBoxNombreGrilleParPage->OnChange = [this](TObject*) {
    const Integer i = ComboBoxNombreGrilleParPage->ItemIndex();
    if (i < 0 || i >= Integer(Vue.ElementsNombreParPage.size())) return;
    ApresRegle(ChoisirNombreParPage(*Rapport.Options(), Emploi->OptionsEmploi(), Contexte, Vue,
                                    StrToInt(Vue.ElementsNombreParPage[std::size_t(i)])));
  };
  EditPiedGrille->OnChange = [this](TObject*) { ChangerPiedGrille(Emploi->OptionsEmploi(), EditPiedGrille->Text()); };
  for (Integer i = 0; i < 4; ++i) {
    auto* r =
        static_cast<TQSSkinRadioButton*>(controles_.ControleLie(Vue, Vue.*RadiosRenvoisEmploi()[std::size_t(i)]));
    r->OnClick = [this, r, i](TObject*) {
      if (!r->Checked() || Emploi->OptionsEmploi().GestionRenvois == i) return;
      ChoisirRenvois(Emploi->OptionsEmploi(), Contexte, Vue, i);
      ApresRegle(0);
    };
  }
}

void TFicheImpressionEmploi::PlacerOptionsGenre() {
  TControl* diplome = Controle("PanelOptionsDiplome");
  TControl* regroupement = Controle("PanelRegroupement");
  switch (Contexte.Genre) {
    case 0: Controle("OptionsKMWA")->SetAlign(alTop); break;
    case 1:
      Controle("OptionsRegroupement")->SetAlign(alBottom);
      diplome->SetAlign(alClient);
      break;
    case 2:
    case 6:
      if (regroupement->Height() > 0) {
        diplome->SetHeight(diplome->Height() - regroupement->Height() + 2);
        regroupement->SetHeight(0);
      }
      diplome->SetAlign(alTop);
      break;
    default: break;
  }
}

void TFicheImpressionEmploi::AppliquerVue() {
  AjusterVue();
  controles_.Appliquer(Vue);
  // The combo's items and selection, without its OnChange.
  AppliquerElementsCombo(ComboBoxNombreGrilleParPage, Vue.ElementsNombreParPage, Vue.IndexNombreParPage);
  // The marker 4 pixels below the top of the chosen layout's button.
  const Byte grille = std::min<Byte>(Emploi->OptionsEmploi().GrilleAImprimer, GrilleMois);
  if (TControl* choisi = controles_.ControleLie(Vue, Vue.*RadiosDispositionEmploi()[grille]))
    Controle("PanelImgCurseurVertical")->SetTop(choisi->Top() + 4);
  CadreDisposition->DefinirLibelleJours(Vue.Cadres.DispositionLibelleJours.Legende);
  if (CadrePresentation->Rapport) {
    CadrePresentation->DefinirLibelleCadreJours(Vue.Cadres.PresentationEncadrerJours.Legende);
    CadrePresentation->AfficherCadreHoraires(Vue.Cadres.PresentationEncadrerHoraires.Visible);
  }
  // The e-mail tab only for the e-mail target.
  ParametresEmail->SetTabVisible(CadreEmail && cibleCourante_ == ::CibleMailImprimante);
}

void TFicheImpressionEmploi::ApresRegle(Byte incompatibles) {
  AppliquerVue();
  ActualiserPrevisualisation();
  if (incompatibles) TMessageGrille::AfficherOptionsIncompatibles(incompatibles);
}

void TFicheImpressionEmploi::ActualiserPrevisualisation() {
  const TOptionsImprimableEmploi& o = Emploi->OptionsEmploi();
  const Byte g = o.GrilleAImprimer;
  TStringList* colonnes = Visualisation1->Items1();
  colonnes->Clear();
  if (g == GrilleLigneParSemaine) {
    for (Integer i = 1; i <= o.NbLignesParGrille; ++i) colonnes->Add("S " + IntToStr(i));
  } else if (g == GrilleMois) {
    for (Integer i = 1; i <= 31; ++i) colonnes->Add("J " + IntToStr(i));
  } else if (!o.RenduGrille.JoursUtiles.empty()) {
    // The working days' short names from the first to the last useful
    // day (the useful days are ranks among the working days).
    const Integer premier = Integer(o.RenduGrille.JoursUtiles.front()), dernier = Integer(o.RenduGrille.JoursUtiles.back());
    if (const TParametresBase* base = ParametresBase()) {
      const TJoursOuvres& ouvres = base->JoursOuvres();
      for (Integer j = ouvres.JourOuvreDeRang(premier); j <= ouvres.JourOuvreDeRang(dernier) && j <= 7; ++j)
        if ((ouvres.Jours() >> j) & 1) colonnes->Add(NomDuJour(j, false, true, false));
    } else {
      for (Integer j = premier; j <= dernier && j < 7; ++j) colonnes->Add(NomDuJour(j + 1, false, true, false));
    }
  }
  const Integer orientation = Rapport.Options()->Orientation;
  Visualisation1->SetFormat(orientation == 0 ? Portrait : Paysage);
  Integer x = 1, yy = 1;
  Rapport.DispositionPages(g == GrilleLigneParSemaine ? 1 : std::max<Integer>(1, o.NbGrillesMaxParPage), orientation, x, yy);
  Visualisation1->SetNombreX(std::max<Integer>(1, x));
  Visualisation1->SetNombreY(std::max<Integer>(1, yy));
  Visualisation1->Invalidate();
}

void TFicheImpressionEmploi::ConstruireArbreContenu() {
  const TOptionsImprimableEmploi& o = Emploi->OptionsEmploi();
  const TRenduCoursZV& rendu = o.RenduCoursZV();
  const TSites* sites = SitesInstance();
  const TypeCochesContenu coches = CochesDepuisRendu(rendu, genre_ == 0xFF ? Byte(0) : genre_, o.GrilleAImprimer,
                                                     sites && sites->AvecSites());
  ordresContenu_ = TOrdresNodeTreeControl(TRenduCoursZV::NombreContenus);
  for (Integer i = 0; i < Integer(rendu.OrdreContenu.size()) && i < TRenduCoursZV::NombreContenus; ++i)
    ordresContenu_.SetOrdre(i, rendu.OrdreContenu[std::size_t(i)]);
  VCLTreeControl1->Vider();
  static const Integer kEntrees[NombreElementsContenu] = {1, 0, 0, 0, 2, 0, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0,
                                                          6, 0, 0, 7, 0, 0, 0, 3, 0, 0, 8, 10, 9, 11, 0};
  auto texte = [this](Integer i) {
    std::string t = TraduireCle(kClesContenu[i]);
    if ((i == 4 && genre_ == 0) || (i == 9 && genre_ == 2) || (i == 19 && genre_ == 5))
      t = TraduireCle("EcrImpressionEmploiAutres") + " " +
          TraduireCle(i == 4 ? Q_CLE_TRADUCTION("SupConstEnseignants") : i == 9 ? Q_CLE_TRADUCTION("SupConstDiplomes1") : Q_CLE_TRADUCTION("SupConstSalles"));
    return t;
  };
  std::vector<TQSSkinDataNoeud*> noeuds(NombreElementsContenu, nullptr);
  for (Integer racine : kRacines) {
    if (!coches[std::size_t(racine)].Present) continue;
    noeuds[std::size_t(racine)] = VCLTreeControl1->AjouterNoeud(nullptr, kGenreCaseLibre, true, kEntrees[racine],
                                                                &ordresContenu_, racine + 1, texte(racine),
                                                                coches[std::size_t(racine)].Coche);
    for (Integer i = 0; i < NombreElementsContenu; ++i) {
      const Integer parent = ParentElementContenu(i);
      if (parent < 0 || (parent != racine && ParentElementContenu(parent) != racine)) continue;
      if (parent != racine && !noeuds[std::size_t(parent)]) continue;
      // The teacher's first name and civility hang under the name.
      const bool libre = i == 7 || i == 8;
      noeuds[std::size_t(i)] = VCLTreeControl1->AjouterNoeud(noeuds[std::size_t(parent)],
                                                             libre ? kGenreCaseLibre : kGenreCaseAuMoinsUne, true, i,
                                                             nullptr, i + 1, texte(i), coches[std::size_t(i)].Coche);
    }
  }
}

void TFicheImpressionEmploi::LireArbreContenu() {
  TRenduCoursZV& rendu = Emploi->OptionsEmploi().RenduCoursZV();
  TypeCochesContenu coches{};
  for (Integer i = 0; i < NombreElementsContenu; ++i) {
    coches[std::size_t(i)].Present = VCLTreeControl1->NoeudDeDonnee(i + 1) != nullptr;
    coches[std::size_t(i)].Coche = coches[std::size_t(i)].Present && VCLTreeControl1->NoeudCoche(i + 1);
  }
  ActualiserActifs(coches);
  RenduDepuisCoches(rendu, coches, false);
  rendu.OrdreContenu = ordresContenu_.Tableau();
}

void TFicheImpressionEmploi::PreparerMois() {
  TOptionsImprimableEmploi& o = Emploi->OptionsEmploi();
  std::array<Byte, 7> octets{};
  o.LireDomaineSemaines(octets);
  TypeDomaineHebdomadaire periode;
  std::memcpy(periode.Octets, octets.data(), octets.size());
  const TypeEnsembleMois mois = TMethodesDomaine::MoisDuDomaine(periode, PremiereDateBase());
  DomaineMoisImp->SetMoisSelectionnes(mois);
  o.MoisAImprimer.reset();
  for (Integer m = 1; m <= 13; ++m)
    if (mois.Contient(m)) o.MoisAImprimer.set(std::size_t(m));
  ActualiserCompteurMois();
}

void TFicheImpressionEmploi::ActualiserCompteurMois() {
  PanelCompteurMois->SetCaption(IntToStr(NombreMoisChoisis(Emploi->OptionsEmploi().MoisAImprimer)));
}
