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
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxImpressionOWKModifie), .X = 12, .Y = 132, .L = 318},
    {.Genre = kLibelle, .Nom = Q_LIE_MEMBRE(TVueEmploi, TFicheImpressionEmploi, PanelNomRessourceCoursCourant),
     .X = 16, .Y = 30, .L = 302},
    LigneGroupePeriode(Q_LIE_MEMBRE(TVueEmploi, TFicheImpressionEmploi, GroupBoxParSemaine)),
    // The period's frame, bound to the view's member and stored in the form's.
    {.Genre = kCadre,
     .Nom = TNomControle("FrameImpDomaine", LienVue<TVueEmploi, &TVueEmploi::FrameImpDomaine>(),
                         LienMembre<TFicheImpressionEmploi, &TFicheImpressionEmploi::CadreDomaine>()),
     .Parent = "GroupBoxParSemaine",
     .L = 724,
     .H = 76,
     .Option = kCadreDomaine},
    {.Genre = kDomaine, .Nom = Q_LIE_MEMBRE(TVueEmploi, TFicheImpressionEmploi, DomaineMoisImp),
     .Parent = "GroupBoxParSemaine", .L = 664, .H = 60},
    {.Genre = kLibelle, .Nom = Q_LIE_MEMBRE(TVueEmploi, TFicheImpressionEmploi, PanelCompteurMois),
     .Parent = "GroupBoxParSemaine", .X = 672, .Y = 22, .L = 50},
    LigneGroupeCible(Q_MEMBRE(TFicheImpressionEmploi, GroupBoxCible)),
    LigneOnglets(Q_MEMBRE(TFicheImpressionEmploi, PageControl1)),
    {.Genre = kOnglet, .Nom = Q_MEMBRE(TFicheImpressionEmploi, Page), .Parent = "PageControl1",
     .Legende = Q_CLE_TRADUCTION("SupConstPage1")},
    {.Genre = kOnglet, .Nom = Q_MEMBRE(TFicheImpressionEmploi, Contenu), .Parent = "PageControl1",
     .Legende = Q_CLE_TRADUCTION("SupImpressionContenu")},
    {.Genre = kOnglet, .Nom = Q_MEMBRE(TFicheImpressionEmploi, TabSheet3), .Parent = "PageControl1",
     .Legende = Q_CLE_TRADUCTION("SupImpressionDisposition")},
    {.Genre = kOnglet, .Nom = Q_MEMBRE(TFicheImpressionEmploi, TabSheet4), .Parent = "PageControl1",
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiPresentation")},
    {.Genre = kOnglet, .Nom = Q_MEMBRE(TFicheImpressionEmploi, ParametresEmail), .Parent = "PageControl1",
     .Legende = Q_CLE_TRADUCTION("SupImpressionEmailParametresEmail")},
    // What a tab holds scrolls when it is higher than the tab.
    {.Genre = kDefilement, .Nom = "ScrollBoxContenu", .Parent = "Contenu"},
    {.Genre = kDefilement, .Nom = "ScrollBoxDisposition", .Parent = "TabSheet3"},
    {.Genre = kDefilement, .Nom = "ScrollBoxPresentation", .Parent = "TabSheet4"},
    LignePanneauApercu(kPanneau),
    {.Genre = kPrevisualisation, .Nom = Q_MEMBRE(TFicheImpressionEmploi, Visualisation1), .Parent = "PanelApercuDispo",
     .Aligne = alClient},
    LignePanneauBoutons(),
    LigneBoutonApercu(Q_MEMBRE(TFicheImpressionEmploi, ButtonApercu)),
    LigneBoutonFermer(Q_MEMBRE(TFicheImpressionEmploi, ButtonFermer)),
    LigneBoutonImprimer(Q_MEMBRE(TFicheImpressionEmploi, ButtonImprimer)),

    // Contenu: the title, the availabilities, the content tree, the options by kind.
    {.Genre = kGroupe, .Nom = Q_LIE(TVueEmploi, GroupBoxTitre), .Parent = "ScrollBoxContenu", .X = 4, .Y = 4, .L = 470,
     .H = 84},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxTitreCode), .Parent = "GroupBoxTitre", .Y = 2, .L = 78,
     .Legende = Q_CLE_TRADUCTION("SupConstCode")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxTitreNom), .Parent = "GroupBoxTitre", .X = 78, .Y = 2, .L = 78},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxTitreDate), .Parent = "GroupBoxTitre", .X = 156, .Y = 2, .L = 78,
     .Legende = Q_CLE_TRADUCTION("SupConstDate1")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxTitreNumeroSemaine), .Parent = "GroupBoxTitre", .X = 234, .Y = 2,
     .L = 106, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiNoSemaines")},
    {.Genre = kPanneau, .Nom = "PanelTitreSeparation", .Parent = "GroupBoxTitre", .Y = 25, .L = 450, .H = 2},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxTitreLibelleLong), .Parent = "GroupBoxTitre", .Y = 29, .L = 120,
     .Legende = Q_CLE_TRADUCTION("SupConstLibellé_long3")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxTitrePrenom), .Parent = "GroupBoxTitre", .Y = 29, .L = 120,
     .Legende = Q_CLE_TRADUCTION("SupConstPrénom2")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxTitreCivilite), .Parent = "GroupBoxTitre", .X = 120, .Y = 29,
     .L = 120, .Legende = Q_CLE_TRADUCTION("SupConstCivilité2")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxTitreCapacite), .Parent = "GroupBoxTitre", .X = 120, .Y = 29,
     .L = 120, .Legende = Q_CLE_TRADUCTION("SupConstCapacité2")},
    // On the complements' line: beside the week numbers it would run past the group.
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxTitrePeriodesCalendrier), .Parent = "GroupBoxTitre", .X = 240,
     .Y = 29, .L = 210, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiUtiliserPeriodesCalendrier")},
    {.Genre = kGroupe, .Nom = "GroupBoxIndisponibilites", .Parent = "ScrollBoxContenu", .X = 4, .Y = 92, .L = 470,
     .H = 56, .Legende = Q_CLE_TRADUCTION("SupConstIndisponibilités2")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxIndispo), .Parent = "GroupBoxIndisponibilites", .Y = 2, .L = 220,
     .Legende = Q_CLE_TRADUCTION("SupConstIndisponibilités2"), .Texte = " (--)"},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxVoeux), .Parent = "GroupBoxIndisponibilites", .X = 230, .Y = 2,
     .L = 220, .Legende = Q_CLE_TRADUCTION("SupConstVoeux1"), .Texte = " (++)"},
    {.Genre = kGroupe, .Nom = "GroupBoxInformationsCours", .Parent = "ScrollBoxContenu", .X = 4, .Y = 152, .L = 232,
     .H = 280, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiInfosDansCours")},
    {.Genre = kArbre, .Nom = Q_MEMBRE(TFicheImpressionEmploi, VCLTreeControl1), .Parent = "GroupBoxInformationsCours",
     .L = 212, .H = 247, .Option = 1},
    {.Genre = kPanneau, .Nom = Q_LIE(TVueEmploi, PanelOptions), .Parent = "ScrollBoxContenu", .X = 240, .Y = 152,
     .L = 234, .H = 316},
    {.Genre = kGroupe, .Nom = Q_LIE(TVueEmploi, OptionsKMWA), .Parent = "PanelOptions", .L = 234, .H = 78,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiOptionsKMWA")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxImprimerRecapitulatifKMWA), .Parent = "OptionsKMWA", .Y = 2,
     .L = 214, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiRecapKMWA")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxAvecCumulDebutAnnee), .Parent = "OptionsKMWA", .Y = 24, .L = 214,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiCumulKMWA")},
    // The components' box on two lines (its caption is wider than the group).
    {.Genre = kGroupe, .Nom = Q_LIE(TVueEmploi, OptionsRegroupement), .Parent = "PanelOptions", .Y = 248, .L = 234,
     .H = 68, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiRappel")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxListeComposant), .Parent = "OptionsRegroupement", .Y = 2,
     .L = 214, .H = 32, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiRappelComposantesBasDePage")},
    // One choice a line under its caption but the first two (beside the
    // others their captions would run into each other).
    {.Genre = kPanneau, .Nom = Q_LIE(TVueEmploi, PanelOptionsDiplome), .Parent = "PanelOptions", .Y = 78, .L = 234,
     .H = 244},
    {.Genre = kGroupe, .Nom = Q_LIE(TVueEmploi, GroupBoxCoursAImprimer), .Parent = "PanelOptionsDiplome", .L = 234,
     .H = 244, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiCoursAImprimer"), .Aligne = alClient},
    {.Genre = kPanneau, .Nom = "PanelDiplomeSeul", .Parent = "GroupBoxCoursAImprimer", .L = 210, .H = 172},
    {.Genre = kLibelle, .Nom = "LabelPourUnDiplome", .Parent = "PanelDiplomeSeul", .L = 210,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiPourDiplome")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxPourDiplomeCoursDiplome), .Parent = "PanelDiplomeSeul", .X = 4,
     .Y = 16, .L = 110, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiCoursDiplome")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxPourDiplomeCoursTD), .Parent = "PanelDiplomeSeul", .X = 118,
     .Y = 16, .L = 92, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiCoursTD")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxPourDiplomeCoursOptions), .Parent = "PanelDiplomeSeul", .X = 4,
     .Y = 36, .L = 206, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiCoursOptions")},
    {.Genre = kLibelle, .Nom = "LabelPourUnTD", .Parent = "PanelDiplomeSeul", .Y = 58, .L = 210,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiPourTD")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxPourTDCoursDiplome), .Parent = "PanelDiplomeSeul", .X = 4,
     .Y = 74, .L = 206, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiCoursDiplome")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxPourTDCoursPartiesLies), .Parent = "PanelDiplomeSeul", .X = 4,
     .Y = 94, .L = 206, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiCoursPartiesLiees")},
    {.Genre = kLibelle, .Nom = "LabelPourUneOption", .Parent = "PanelDiplomeSeul", .Y = 116, .L = 210,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiPourOption")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxPourOptionCoursDiplome), .Parent = "PanelDiplomeSeul", .X = 4,
     .Y = 132, .L = 206, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiCoursDiplome")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxPourOptionCoursPartiesLies), .Parent = "PanelDiplomeSeul",
     .X = 4, .Y = 152, .L = 206, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiCoursPartiesLiees")},
    {.Genre = kPanneau, .Nom = Q_LIE(TVueEmploi, PanelRegroupement), .Parent = "GroupBoxCoursAImprimer", .Y = 174,
     .L = 210, .H = 32},
    {.Genre = kLibelle, .Nom = Q_LIE(TVueEmploi, LabelPourUnRegroupement), .Parent = "PanelRegroupement", .L = 210,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiPourRegroupement")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxPourRegroupementCoursComposantes), .Parent = "PanelRegroupement",
     .X = 4, .Y = 12, .L = 206, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiCoursComposantes")},

    // Page: the page frame.
    LigneCadre(kCadrePage, Q_MEMBRE_NOMME(TFicheImpressionEmploi, CadrePage, "FrameImpGrillePage"), "Page", alClient),

    // Disposition: the layout frame's panels in their groups, the layouts and their boxes.
    {.Genre = kGroupe, .Nom = "GroupBoxAxes", .Parent = "ScrollBoxDisposition", .X = 4, .Y = 4, .L = 470, .H = 93,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiDefinitionAxes")},
    {.Genre = kGroupe, .Nom = Q_LIE(TVueEmploi, GroupBoxOrientation), .Parent = "ScrollBoxDisposition", .X = 4,
     .Y = 101, .L = 470, .H = 60, .Legende = Q_CLE_TRADUCTION("SupConstOrientation1")},
    {.Genre = kGroupe, .Nom = "GroupBoxPlageAImprimer", .Parent = "ScrollBoxDisposition", .X = 4, .Y = 165, .L = 470,
     .H = 115, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiPlagesAImprimer")},
    LigneCadre(kCadreDisposition, Q_MEMBRE_NOMME(TFicheImpressionEmploi, CadreDisposition, "FrameImpGrilleDisposition"), "TabSheet3"),
    LignePartie("PanelDefinitionAxes", "GroupBoxAxes"),
    LignePartie("PanelOrientation", "GroupBoxOrientation"),
    LignePartie("PanelDefinitionPlage", "GroupBoxPlageAImprimer", alTop),
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxPlagesUtiles), .Parent = "GroupBoxPlageAImprimer", .Y = 60,
     .L = 450, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiIgnorerLesPlagesSansCours"), .Aligne = alBottom},
    {.Genre = kGroupe, .Nom = Q_LIE(TVueEmploi, GroupBoxDispoBlocs), .Parent = "ScrollBoxDisposition", .X = 4,
     .Y = 284, .L = 470, .H = 160, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiOWKAImprimer")},
    // The marker beside the chosen layout.
    {.Genre = kPanneau, .Nom = Q_LIE(TVueEmploi, PanelImgCurseurVertical), .Parent = "GroupBoxDispoBlocs", .Y = 6,
     .L = 6, .H = 12, .Option = 1},
    {.Genre = kImage, .Nom = Q_MEMBRE(TFicheImpressionEmploi, ImageCurseurVertical),
     .Parent = "PanelImgCurseurVertical", .Aligne = alClient},
    {.Genre = kRadio, .Nom = Q_LIE(TVueEmploi, RadioButton1GrilleParPeriode), .Parent = "GroupBoxDispoBlocs", .X = 8,
     .Y = 2, .L = 226, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiOWKUneGrillePourPeriodeImpression"),
     .Option = 1},
    {.Genre = kRadio, .Nom = Q_LIE(TVueEmploi, RadioButton1GrilleOWKDifferent), .Parent = "GroupBoxDispoBlocs", .X = 8,
     .Y = 22, .L = 226, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiOWKUneGrilleParOWKDifferent"), .Option = 1},
    {.Genre = kRadio, .Nom = Q_LIE(TVueEmploi, RadioButton1GrilleParSemaine), .Parent = "GroupBoxDispoBlocs", .X = 8,
     .Y = 42, .L = 226, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiOWKUneGrilleParSemaine"), .Option = 1},
    {.Genre = kRadio, .Nom = Q_LIE(TVueEmploi, RadioButton1LigneParSemaine), .Parent = "GroupBoxDispoBlocs", .X = 8,
     .Y = 62, .L = 226, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiOWKUneLigneParSemaine"), .Option = 1},
    {.Genre = kRadio, .Nom = Q_LIE(TVueEmploi, RadioButton1TableauParMois), .Parent = "GroupBoxDispoBlocs", .X = 8,
     .Y = 82, .L = 226, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiOWKUnTableauParMois"), .Option = 1},
    {.Genre = kLibelle, .Nom = Q_LIE(TVueEmploi, LabelNombreParPage), .Parent = "GroupBoxDispoBlocs", .X = 221, .Y = 4,
     .L = 163},
    {.Genre = kCombo, .Nom = Q_LIE_MEMBRE(TVueEmploi, TFicheImpressionEmploi, ComboBoxNombreGrilleParPage),
     .Parent = "GroupBoxDispoBlocs", .X = 388, .Y = 1, .L = 60},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxCalendrierBasPage), .Parent = "GroupBoxDispoBlocs", .X = 221,
     .Y = 26, .L = 229, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiCalendrierBasDePage")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxSautPageChaqueRessource), .Parent = "GroupBoxDispoBlocs",
     .X = 221, .Y = 46, .L = 229, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiSautPageChaqueRessource")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxMaximiserGrille), .Parent = "GroupBoxDispoBlocs", .X = 221,
     .Y = 66, .L = 229, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiMaximiserTailleGrilles")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxSemaineSansCours), .Parent = "GroupBoxDispoBlocs", .X = 221,
     .Y = 86, .L = 229, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiIgnorerSemainesSansCours")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxJoursSansCours), .Parent = "GroupBoxDispoBlocs", .X = 221,
     .Y = 86, .L = 229, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiIgnorerDatesSansCours")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxDomainesSansCours), .Parent = "GroupBoxDispoBlocs", .X = 221,
     .Y = 86, .L = 229},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxRepeterMemeGrille), .Parent = "GroupBoxDispoBlocs", .X = 221,
     .Y = 106, .L = 229},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxMaximiserLigne), .Parent = "GroupBoxDispoBlocs", .X = 221,
     .Y = 106, .L = 229, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiMaximiserTailleLignes")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxLibSemaineEnNumero), .Parent = "GroupBoxDispoBlocs", .X = 8,
     .Y = 106, .L = 226, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiNommerLesSemainesParLeurNumero")},
    {.Genre = kPanneau, .Nom = Q_LIE(TVueEmploi, PanelOptionDisposition), .Parent = "ScrollBoxDisposition", .X = 4,
     .Y = 448, .L = 470, .H = 56},
    {.Genre = kGroupe, .Nom = Q_LIE(TVueEmploi, GroupBoxPartieDiplome), .Parent = "PanelOptionDisposition", .L = 470,
     .H = 56, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiPartieMemeDiplome")},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxRegrouperRessourcesMemeDiplome),
     .Parent = "GroupBoxPartieDiplome", .Y = 2, .L = 230,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiRegrouperRessource")},
    {.Genre = kLibelle, .Nom = "LabelRegrouperRessourcesMemeDiplome", .Parent = "GroupBoxPartieDiplome", .X = 236,
     .Y = 4, .L = 214, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiRegrouperRessourceLabel")},
    {.Genre = kLibelle, .Nom = "LabelPiedGrille", .Parent = "ScrollBoxDisposition", .X = 8, .Y = 512, .L = 120,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiPiedGrille"), .Texte = " :"},
    {.Genre = kSaisie, .Nom = Q_MEMBRE(TFicheImpressionEmploi, EditPiedGrille), .Parent = "ScrollBoxDisposition",
     .X = 130, .Y = 510, .L = 344, .Option = 80},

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
    {.Genre = kRadio, .Nom = Q_LIE(TVueEmploi, RadioButtonRenvoisAucun), .Parent = "GroupBoxRenvois", .Y = 2, .L = 230,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiRenvoisAucun"), .Option = 2},
    {.Genre = kRadio, .Nom = Q_LIE(TVueEmploi, RadioButtonRenvoisGrille), .Parent = "GroupBoxRenvois", .Y = 22,
     .L = 230, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiRenvoisSousGrille"), .Option = 2},
    {.Genre = kRadio, .Nom = Q_LIE(TVueEmploi, RadioButtonRenvoisPage), .Parent = "GroupBoxRenvois", .Y = 42, .L = 230,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiRenvoisApresPage"), .Option = 2},
    {.Genre = kRadio, .Nom = Q_LIE(TVueEmploi, RadioButtonRenvoisCumules), .Parent = "GroupBoxRenvois", .Y = 62,
     .L = 230, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiRenvoisALaFin"), .Option = 2},
    {.Genre = kLibelle, .Nom = Q_LIE(TVueEmploi, LabelInfoNbLignesSousGrille), .Parent = "GroupBoxRenvois", .X = 236,
     .Y = 24, .L = 214},
    {.Genre = kPanneau, .Nom = Q_LIE(TVueEmploi, PanelSeparateurRenvois), .Parent = "GroupBoxRenvois", .Y = 86,
     .L = 450, .H = 2},
    {.Genre = kCase, .Nom = Q_LIE(TVueEmploi, CheckBoxRenvoisParBloc), .Parent = "GroupBoxRenvois", .Y = 90, .L = 450,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiAgencerCommeLesGrilles")},
    // E-mail: the header frame, when the screen mails.
    {.Genre = kPanneau, .Nom = "PanelEmail", .Parent = "ParametresEmail", .L = 512, .H = 310, .Aligne = alClient},
    LigneCadre(kCadreEnTeteEmail, Q_MEMBRE_NOMME(TFicheImpressionEmploi, CadreEmail, "FrameImpEnTeteEmail"), "PanelEmail", alClient, kSiEmail),
    // The targets: the output frame.
    LigneCadre(kCadreCible, Q_MEMBRE_NOMME(TFicheImpressionEmploi, CadreCible, "FrameImpGrilleCible"), "GroupBoxCible", alClient),
};

}  // namespace


TControl* TFicheImpressionEmploi::Controle(const std::string& nom) const { return controles_.Controle(nom); }

// Builds the screen in an order the code relies on: the check box hook, the main table, the
// presentation groups, the footnotes' group, the last table, then the handlers. The tables fill
// the member pointers (ButtonApercu, VCLTreeControl1 and so on), so a handler set before its
// control's table is built would go through a null pointer. The handlers share one path: a rule
// changes the options and Vue, then ApresRegle shows the result.
void TFicheImpressionEmploi::CreerControles() {
  // Set before the first Construire so that the boxes of both tables get the handler, including
  // CheckBoxRenvoisParBloc, which comes with kControlesFin. A check box has no handler of its own
  // below: its clicks are told apart by the member of Vue it is bound to.
  controles_.SurCase = [this](TQSSkinCheckBox* c, const TLienVue& lien) {
    // The pointer is captured by the click handler and used for as long as the box lives, so it
    // must stay inside this screen's own Vue. Moving Vue, or binding to a temporary copy of it,
    // would leave the handlers dangling. A box whose link finds no member in Vue gets no handler.
    TEtatControle* k = lien.Dans(Vue);
    if (!k) return;
    c->OnClick = [this, c, k](TObject*) {
      // The rule receives the state the box has after the click, and may change other members of
      // Vue and the options. It returns the incompatibility bits, which ApresRegle turns into a
      // message once the controls are up to date.
      ApresRegle(CliquerCase(*Rapport.Options(), Emploi->OptionsEmploi(), Contexte, Vue, *k, c->Checked()));
    };
  };
  // A resource list's lines: the resources frame with each choice's count.
  const Byte genreImpression = Arguments().GenreImpression;
  // Students and the course display print the resources they are handed, so there are no lines to
  // choose from: their screen is built without the frame and CadreChoixDonnees stays nullptr. Code
  // that uses that pointer must allow for it.
  const bool choixDonnees = genreImpression != GenreImpEtudiants && genreImpression != GenreImpCours;
  // The condition argument is a set of bits compared with each line's own: a resource list whose
  // user may mail passes 1 | 2 = 3, a students' screen without mailing passes 0. Lines without a
  // condition are built in both cases.
  controles_.Construire(kControles, (choixDonnees ? kSiChoixDonnees : 0) | (MailingAutorise() ? kSiEmail : 0));
  // The components' box on two lines, as wide as its group.
  if (auto* k = dynamic_cast<TQSCustomCheckBox*>(Controle("CheckBoxListeComposant"))) {
    // The table gives the box 214 pixels for a group 234 wide. The width is taken again from the
    // group's real client area, since the wrapping of the caption depends on it; the 32 pixels of
    // height in the table leave room for the second line.
    k->SetWordWrap(true);
    k->SetWidth(Controle("OptionsRegroupement")->ClientWidth());
  }

  // Presentation: the groups as high as their panels, then the footnotes.
  const Integer haut = ConstruireGroupesPresentation(controles_, "ScrollBoxPresentation", kGroupesPresentation);
  // This group is described here and not in a table because its top depends on the height of the
  // four presentation groups above it, known once they are built. Its height of 146 leaves 113
  // under the caption (33 less), enough for the last box of the group, which starts at 90.
  const TDescriptionControle renvois{.Genre = kGroupe, .Nom = Q_LIE(TVueEmploi, GroupBoxRenvois), .Parent = "ScrollBoxPresentation", .X = 4,
       .Y = haut, .L = 470, .H = 146, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiRenvois")};
  // Built as a table of one line, before kControlesFin: the radio buttons and labels of that table
  // name GroupBoxRenvois as their parent, so the group has to exist first.
  controles_.Construire({&renvois, 1});
  // The mailing condition is given again because the e-mail header frame stands in this table.
  // PanelEmail is built either way, but without mailing CadreEmail stays nullptr, which
  // AppliquerVue tests before it shows the e-mail tab.
  controles_.Construire(kControlesFin, MailingAutorise() ? kSiEmail : 0);

  // Both buttons go through the same method; the argument is what separates them, true for a
  // preview and false for a run of the current target.
  ButtonApercu->OnClick = [this](TObject*) { ButtonApercuOuImprimerClick(true); };
  ButtonImprimer->OnClick = [this](TObject*) { ButtonApercuOuImprimerClick(false); };
  ButtonFermer->OnClick = [this](TObject*) { Close(); };
  // The content tree is read back as a whole when the mouse is released over a node; a release on
  // the empty part of the tree changes nothing. ApresRegle is not called: the preview is drawn
  // from the layout, the days, the number of grids and the orientation, none of which the content
  // items change.
  VCLTreeControl1->OnMouseUpArbre = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer yy) {
    if (VCLTreeControl1->NoeudEnPosition(x, yy)) LireArbreContenu();
  };
  // The marker beside the chosen layout, in the skin's colours.
  {
    // The bitmap belongs to this block and is freed at its end, so the picture must not depend on
    // it after SetGraphic. The cast relies on the class asked for in the same call, TBitmap.
    std::unique_ptr<TBitmap> image(
        static_cast<TBitmap*>(ChargerImageRessource(TBitmap::StaticClass(), "CURSEURVERTICAL")));
    // Recolouring comes before the image is handed to the picture, so that the picture receives
    // the final colours. When there is no skin data the marker keeps the colours of the resource.
    if (TQSbsSkinData* d = DonneesSkin(1))
      d->RecolorerImages(image.get(), JeuCouleurs(JeuCouleursOlive), &d->SkinJeuxCouleurs(), false);
    ImageCurseurVertical->Picture()->SetGraphic(image.get());
    ImageCurseurVertical->SetTransparent(true);
  }
  // The loop index is also the layout's value: RadiosDispositionEmploi()[g] must be the button of
  // the layout that GrilleAImprimer calls g. Adding a layout means extending that array, the table
  // of controls and this bound of 5 together. Both r and g are captured by value, since the loop
  // variables are gone when the click comes.
  for (Byte g = 0; g < 5; ++g) {
    auto* r = static_cast<TQSSkinRadioButton*>(controles_.ControleLie(Vue, Vue.*RadiosDispositionEmploi()[g]));
    r->OnClick = [this, r, g](TObject*) {
      // Leaves when the button is being unticked or when its layout is already the current one.
      // Without the second test, a click on the month layout already chosen would run PreparerMois
      // again and replace the months the user picked with those of the period.
      if (!r->Checked() || Emploi->OptionsEmploi().GrilleAImprimer == g) return;
      // The choice comes first because the next steps read the layout from the options. The tree's
      // ticks are computed from GrilleAImprimer, the months are prepared for the month layout, and
      // ApresRegle runs last so that one refresh covers the whole change. The bits are kept until
      // then so that the message appears over a screen already up to date.
      const Byte bits = ChoisirDisposition(*Rapport.Options(), Emploi->OptionsEmploi(), Contexte, Vue, g);
      ConstruireArbreContenu();
      if (g == GrilleMois) PreparerMois();
      ApresRegle(bits);
    };
  }
  ComboBoxNombreGrilleParPage->OnChange = [this](TObject*) {
    // The index is used on Vue.ElementsNombreParPage, the list AppliquerVue copies into the combo,
    // so both must keep the same order. It is -1 when nothing is selected, and the upper test
    // covers a view whose list has become shorter than the combo's. The items must be plain
    // numbers because they go through StrToInt: with the items "1", "2", "4", index 2 gives 4.
    const Integer i = ComboBoxNombreGrilleParPage->ItemIndex();
    if (i < 0 || i >= Integer(Vue.ElementsNombreParPage.size())) return;
    ApresRegle(ChoisirNombreParPage(*Rapport.Options(), Emploi->OptionsEmploi(), Contexte, Vue,
                                    StrToInt(Vue.ElementsNombreParPage[std::size_t(i)])));
  };
  // The text goes straight into the options. Vue is not passed to the rule, so there is nothing to
  // copy back onto the controls, and the edit is not rewritten while the user is typing in it.
  EditPiedGrille->OnChange = [this](TObject*) { ChangerPiedGrille(Emploi->OptionsEmploi(), EditPiedGrille->Text()); };
  // As for the layouts, the index is the option's value: RadiosRenvoisEmploi()[i] must be the
  // button for GestionRenvois equal to i.
  for (Integer i = 0; i < 4; ++i) {
    auto* r =
        static_cast<TQSSkinRadioButton*>(controles_.ControleLie(Vue, Vue.*RadiosRenvoisEmploi()[std::size_t(i)]));
    r->OnClick = [this, r, i](TObject*) {
      // Ignores the button that loses its tick and a click on the choice already in force, so a
      // change from one button to another is handled once, by the button that becomes ticked.
      if (!r->Checked() || Emploi->OptionsEmploi().GestionRenvois == i) return;
      ChoisirRenvois(Emploi->OptionsEmploi(), Contexte, Vue, i);
      // This choice yields no incompatibility bits, so 0 is passed: the controls and the preview
      // are refreshed and no message is shown.
      ApresRegle(0);
    };
  }
}

// Works by changing alignments, which replace the places the table gave within PanelOptions. A
// kind not listed below keeps the table's places. It looks its panels up by name, so it must run
// after CreerControles, and renaming one of them in the table has to be repeated here.
void TFicheImpressionEmploi::PlacerOptionsGenre() {
  TControl* diplome = Controle("PanelOptionsDiplome");
  TControl* regroupement = Controle("PanelRegroupement");
  switch (Contexte.Genre) {
    // Teachers: the summaries' group takes the full width at the top of the panel. The other
    // groups are not moved.
    case 0: Controle("OptionsKMWA")->SetAlign(alTop); break;
    case 1:
      // The reminder takes its 68 pixels at the bottom, and the course filter, aligned to the
      // client area, gets what is left: 316 - 68 = 248 pixels of the panel's height in the table.
      Controle("OptionsRegroupement")->SetAlign(alBottom);
      diplome->SetAlign(alClient);
      break;
    case 2:
    case 6:
      // The test makes the method repeatable: once the groupings' line has been reduced to
      // nothing, a second call would otherwise take its height off again. With the table's sizes
      // the filter goes from 244 to 244 - 32 + 2 = 214. Its group then has 214 - 33 = 181 pixels
      // under the caption, still enough for the 172 of PanelDiplomeSeul.
      if (regroupement->Height() > 0) {
        diplome->SetHeight(diplome->Height() - regroupement->Height() + 2);
        // Set to 0 after the line above, which still needs the original height. The zero height is
        // also the mark that the reduction has been done.
        regroupement->SetHeight(0);
      }
      diplome->SetAlign(alTop);
      break;
    default: break;
  }
}

// Brings the controls into line with Vue and the options; it is the last step of a change and
// decides nothing about the options itself. What the bound controls cannot show by themselves is
// set by hand afterwards: the combo's items, the marker, the labels inside the frames and the
// e-mail tab.
void TFicheImpressionEmploi::AppliquerVue() {
  // Must come before the copy: a derived screen makes its adjustments in Vue, and they would not
  // reach the controls if they were made after it. As this runs at each refresh, an override has
  // to give the same result when applied to a view it has already adjusted.
  AjusterVue();
  controles_.Appliquer(Vue);
  // The combo's items and selection, without its OnChange.
  AppliquerElementsCombo(ComboBoxNombreGrilleParPage, Vue.ElementsNombreParPage, Vue.IndexNombreParPage);
  // The marker 4 pixels below the top of the chosen layout's button.
  const Byte grille = std::min<Byte>(Emploi->OptionsEmploi().GrilleAImprimer, GrilleMois);
  // The top is read from the button itself, so the marker follows if the buttons are moved in the
  // table. For the first layout the top of 2 gives 6, the marker's own place in the table; for the
  // grid per week, 42 gives 46. The layout was capped at GrilleMois just above so that a larger
  // value does not read past the array of buttons.
  if (TControl* choisi = controles_.ControleLie(Vue, Vue.*RadiosDispositionEmploi()[grille]))
    Controle("PanelImgCurseurVertical")->SetTop(choisi->Top() + 4);
  // The labels that name the days belong to the option frames and are not bound to Vue through
  // controles_, so their captions are passed on explicitly.
  CadreDisposition->DefinirLibelleJours(Vue.Cadres.DispositionLibelleJours.Legende);
  // The presentation frame is left alone until it has been given its report. AppliquerVue may
  // therefore run before that, but it has to run again afterwards for the frame's caption and the
  // time borders' visibility to be right.
  if (CadrePresentation->Rapport) {
    CadrePresentation->DefinirLibelleCadreJours(Vue.Cadres.PresentationEncadrerJours.Legende);
    CadrePresentation->AfficherCadreHoraires(Vue.Cadres.PresentationEncadrerHoraires.Visible);
  }
  // The e-mail tab only for the e-mail target.
  ParametresEmail->SetTabVisible(CadreEmail && cibleCourante_ == ::CibleMailImprimante);
}

// The common end of the handlers that apply a rule. The controls and the preview are brought up to
// date first, so that the message about the options that do not go together is read against the
// state the rule has left. A value of 0 shows no message.
void TFicheImpressionEmploi::ApresRegle(Byte incompatibles) {
  AppliquerVue();
  ActualiserPrevisualisation();
  if (incompatibles) TMessageGrille::AfficherOptionsIncompatibles(incompatibles);
}

// Rebuilds the small page preview from the options and not from the controls, so the options must
// already hold the change. It works in two parts: the captions of one grid's divisions, which
// depend on the layout, then the number of grids across and down the page.
void TFicheImpressionEmploi::ActualiserPrevisualisation() {
  const TOptionsImprimableEmploi& o = Emploi->OptionsEmploi();
  // Three cases follow: one caption a week for the line per week, one a day for the month table,
  // and the names of the days otherwise. When there are no useful days the last case adds nothing
  // and the list stays empty after Clear.
  const Byte g = o.GrilleAImprimer;
  TStringList* colonnes = Visualisation1->Items1();
  colonnes->Clear();
  if (g == GrilleLigneParSemaine) {
    // NbLignesParGrille equal to 3 gives "S 1", "S 2", "S 3"; these are ranks within the grid, not
    // the numbers of the printed weeks.
    for (Integer i = 1; i <= o.NbLignesParGrille; ++i) colonnes->Add("S " + IntToStr(i));
  } else if (g == GrilleMois) {
    // The longest month is assumed, whatever months are chosen, as the preview shows the shape of
    // the table and not a given month.
    for (Integer i = 1; i <= 31; ++i) colonnes->Add("J " + IntToStr(i));
  } else if (!o.RenduGrille.JoursUtiles.empty()) {
    // The working days' short names from the first to the last useful
    // day (the useful days are ranks among the working days).
    const Integer premier = Integer(o.RenduGrille.JoursUtiles.front()), dernier = Integer(o.RenduGrille.JoursUtiles.back());
    // With the base's parameters, a rank is turned into a day number through the working days.
    // Without them the ranks are taken as consecutive days starting at the first one.
    if (const TParametresBase* base = ParametresBase()) {
      const TJoursOuvres& ouvres = base->JoursOuvres();
      // The loop runs over day numbers 1 to 7, not ranks, so the days that are not worked must be
      // skipped by their bit (bit j for day j). If the two ranks map to days 1 and 5 and bit 3 is
      // clear, the columns are days 1, 2, 4 and 5. Just the two ends of the useful days count: a
      // working day between them is shown even when it is not in the list.
      for (Integer j = ouvres.JourOuvreDeRang(premier); j <= ouvres.JourOuvreDeRang(dernier) && j <= 7; ++j)
        if ((ouvres.Jours() >> j) & 1) colonnes->Add(NomDuJour(j, false, true, false));
    } else {
      // Ranks start at 0 here and day numbers at 1, hence j + 1: ranks 0 to 4 give the names of
      // days 1 to 5. The bound j < 7 keeps the day number at 7 or less.
      for (Integer j = premier; j <= dernier && j < 7; ++j) colonnes->Add(NomDuJour(j + 1, false, true, false));
    }
  }
  const Integer orientation = Rapport.Options()->Orientation;
  // An orientation of 0 is portrait; any other value is shown as landscape.
  Visualisation1->SetFormat(orientation == 0 ? Portrait : Paysage);
  Integer x = 1, yy = 1;
  // The report shares the requested number of grids between columns and rows, which come back in x
  // and yy. The line per week counts as one grid a page whatever NbGrillesMaxParPage says, and a
  // value of 0 or less in the option is raised to 1.
  Rapport.DispositionPages(g == GrilleLigneParSemaine ? 1 : std::max<Integer>(1, o.NbGrillesMaxParPage), orientation, x, yy);
  // Both counts are kept at 1 or more, so that the preview has at least one grid to draw.
  Visualisation1->SetNombreX(std::max<Integer>(1, x));
  Visualisation1->SetNombreY(std::max<Integer>(1, yy));
  Visualisation1->Invalidate();
}

// Makes the tree again from the options: the present roots in the order of kRacines, with up to
// two levels under each. It has to be called after a change of layout, because the items present
// and ticked depend on it. LireArbreContenu is its inverse, and the two agree on the item numbers
// and on ordresContenu_.
void TFicheImpressionEmploi::ConstruireArbreContenu() {
  const TOptionsImprimableEmploi& o = Emploi->OptionsEmploi();
  const TRenduCoursZV& rendu = o.RenduCoursZV();
  const TSites* sites = SitesInstance();
  // An unknown resource kind (0xFF) is treated as kind 0 for the ticks. The site item depends on
  // the base: when there is no sites object, it is handled as a base without sites.
  const TypeCochesContenu coches = CochesDepuisRendu(rendu, genre_ == 0xFF ? Byte(0) : genre_, o.GrilleAImprimer,
                                                     sites && sites->AvecSites());
  // The table of orders is refilled in place because the root nodes are given its address: it must
  // remain this member, and it must hold the options' order before the nodes are added. The copy
  // stops at the shorter of the two sizes, so an order list of another length cannot write past
  // the table; entries it does not cover keep their initial value.
  ordresContenu_ = TOrdresNodeTreeControl(TRenduCoursZV::NombreContenus);
  for (Integer i = 0; i < Integer(rendu.OrdreContenu.size()) && i < TRenduCoursZV::NombreContenus; ++i)
    ordresContenu_.SetOrdre(i, rendu.OrdreContenu[std::size_t(i)]);
  // The old nodes go before the new ones are added; otherwise two nodes would carry the same item
  // number and LireArbreContenu could not tell them apart.
  VCLTreeControl1->Vider();
  // The entry of each root in the table of orders, indexed by item number. The twelve roots share
  // the entries 0 to 11, once each: item 0 has entry 1, item 23 has entry 3 and item 30 has entry
  // 0. The zeros at the other places are fillers that are not read, as the table is consulted for
  // roots alone; a new root needs an entry of its own here.
  static const Integer kEntrees[NombreElementsContenu] = {1, 0, 0, 0, 2, 0, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0,
                                                          6, 0, 0, 7, 0, 0, 0, 3, 0, 0, 8, 10, 9, 11, 0};
  // The caption of an item, with one exception: when the item is of the same kind as the printed
  // resource, it is captioned as the others of that kind. On a teacher's timetable (kind 0) item 4
  // becomes the other teachers; items 9 and 19 do the same for kinds 2 and 5. This uses genre_ as
  // it is, so with 0xFF the plain captions are kept.
  auto texte = [this](Integer i) {
    std::string t = TraduireCle(kClesContenu[i]);
    if ((i == 4 && genre_ == 0) || (i == 9 && genre_ == 2) || (i == 19 && genre_ == 5))
      t = TraduireCle("EcrImpressionEmploiAutres") + " " +
          TraduireCle(i == 4 ? Q_CLE_TRADUCTION("SupConstEnseignants") : i == 9 ? Q_CLE_TRADUCTION("SupConstDiplomes1") : Q_CLE_TRADUCTION("SupConstSalles"));
    return t;
  };
  // The nodes made so far, by item number; nullptr for an item that has no node. It lets a child
  // of the second level find its parent.
  std::vector<TQSSkinDataNoeud*> noeuds(NombreElementsContenu, nullptr);
  for (Integer racine : kRacines) {
    // An absent root takes its whole branch with it, since its children are added further down in
    // the same pass.
    if (!coches[std::size_t(racine)].Present) continue;
    // The node carries the item number plus one, the value LireArbreContenu looks it up by. The
    // position in the order comes from kEntrees and not from the item number.
    noeuds[std::size_t(racine)] = VCLTreeControl1->AjouterNoeud(nullptr, kGenreCaseLibre, true, kEntrees[racine],
                                                                &ordresContenu_, racine + 1, texte(racine),
                                                                coches[std::size_t(racine)].Coche);
    // A single pass in increasing order is enough for both levels, provided that a parent has a
    // lower number than its children: the name (6) already has its node when the first name (7)
    // and the civility (8) look for it.
    for (Integer i = 0; i < NombreElementsContenu; ++i) {
      const Integer parent = ParentElementContenu(i);
      // Keeps the items whose parent, or parent's parent, is the current root. The roots
      // themselves have a negative parent and are passed over, which also keeps
      // ParentElementContenu from being called with a negative number. An item three levels down
      // would not be found.
      if (parent < 0 || (parent != racine && ParentElementContenu(parent) != racine)) continue;
      if (parent != racine && !noeuds[std::size_t(parent)]) continue;
      // The teacher's first name and civility hang under the name.
      const bool libre = i == 7 || i == 8;
      // A child has no entry in the table of orders, hence the nullptr: its place under its parent
      // is given by its own item number.
      noeuds[std::size_t(i)] = VCLTreeControl1->AjouterNoeud(noeuds[std::size_t(parent)],
                                                             libre ? kGenreCaseLibre : kGenreCaseAuMoinsUne, true, i,
                                                             nullptr, i + 1, texte(i), coches[std::size_t(i)].Coche);
    }
  }
}

// Writes the whole tree back into the render options, ticks and order together. It expects the
// tree to have been built by ConstruireArbreContenu for the current layout, since an item without
// a node is recorded as absent and unticked.
void TFicheImpressionEmploi::LireArbreContenu() {
  TRenduCoursZV& rendu = Emploi->OptionsEmploi().RenduCoursZV();
  TypeCochesContenu coches{};
  for (Integer i = 0; i < NombreElementsContenu; ++i) {
    // An item is present when it has a node. The state of the tick is asked for after that test,
    // so the tree is not questioned about a node it does not have.
    coches[std::size_t(i)].Present = VCLTreeControl1->NoeudDeDonnee(i + 1) != nullptr;
    coches[std::size_t(i)].Coche = coches[std::size_t(i)].Present && VCLTreeControl1->NoeudCoche(i + 1);
  }
  // Runs on the ticks before they are turned into render options, because RenduDepuisCoches works
  // from the array as this call leaves it.
  ActualiserActifs(coches);
  RenduDepuisCoches(rendu, coches, false);
  // The order is taken from the member the root nodes point to, not from the nodes. As the
  // position of each item in it is set by kEntrees, that table and this one must keep the same
  // meaning.
  rendu.OrdreContenu = ordresContenu_.Tableau();
}

// Starts the month layout from the months touched by the printed weeks. It replaces the earlier
// choice of months both in the control and in the options, so it belongs to the moment the layout
// is chosen and not to each refresh.
void TFicheImpressionEmploi::PreparerMois() {
  TOptionsImprimableEmploi& o = Emploi->OptionsEmploi();
  std::array<Byte, 7> octets{};
  // The options give the weeks as 7 bytes, that is 56 bits, while MoisDuDomaine takes a weekly
  // domain. The bytes are copied unchanged from one form to the other, so both must number the
  // weeks in the same way and Octets must hold at least 7 bytes.
  o.LireDomaineSemaines(octets);
  TypeDomaineHebdomadaire periode;
  std::memcpy(periode.Octets, octets.data(), octets.size());
  // The base's first date is what ties week numbers to months; the same weeks give other months in
  // a base that starts on another date.
  const TypeEnsembleMois mois = TMethodesDomaine::MoisDuDomaine(periode, PremiereDateBase());
  DomaineMoisImp->SetMoisSelectionnes(mois);
  // Cleared first, so that months left from an earlier choice do not remain beside the new ones.
  o.MoisAImprimer.reset();
  // Months are ranks from 1 to 13, not calendar months, and bit m stands for month m with bit 0
  // left unused. If the weeks touch months 2 and 3, bits 2 and 3 are set and the counter shows 2.
  for (Integer m = 1; m <= 13; ++m)
    if (mois.Contient(m)) o.MoisAImprimer.set(std::size_t(m));
  // Comes after the months are written to the options, as the counter reads them from there and
  // not from the control.
  ActualiserCompteurMois();
}

// Shows the number of months held by the options beside the month selector. It has to be called
// again after a change of MoisAImprimer, because the caption is not bound to the months.
void TFicheImpressionEmploi::ActualiserCompteurMois() {
  PanelCompteurMois->SetCaption(IntToStr(NombreMoisChoisis(Emploi->OptionsEmploi().MoisAImprimer)));
}
