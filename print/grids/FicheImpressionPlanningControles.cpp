// The day-planning print screen's controls: built once with the screen,
// named as on the form, each the rules of ReglesPlanning.h see bound to its
// member of the view (TVuePlanning); the view the rules leave is copied
// back onto them without running their handlers.
#include <algorithm>

#include "data/resources/Sites.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametresPreferences.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "print/framework/CadreImpDomaine.h"
#include "print/framework/ImpressionUtil.h"
#include "print/grids/CadreImpGrilleChoixDonnees.h"
#include "print/grids/CadreImpGrilleCible.h"
#include "print/grids/CadreImpGrilleDisposition.h"
#include "print/grids/CadreImpGrillePage.h"
#include "print/grids/CadreImpGrillePresentation.h"
#include "print/grids/FicheImpressionPlanning.h"
#include "print/grids/ImprimablePlanning.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinImpressionPrevi.h"
#include "ui/skin/dialogs/QSSkinTreeControl.h"

namespace {

// The content items' captions, by item number.
const char* const kClesContenu[NombreElementsContenu] = {
    Q_CLE_TRADUCTION("SupConstMatière2"),       Q_CLE_TRADUCTION("SupConstCode"),
    Q_CLE_TRADUCTION("SupConstLibelle"),        Q_CLE_TRADUCTION("SupConstLibellé_long3"),
    Q_CLE_TRADUCTION("SupConstEnseignants1"),   Q_CLE_TRADUCTION("SupConstCode"),
    Q_CLE_TRADUCTION("SupConstNom"),            Q_CLE_TRADUCTION("SupConstPrénom2"),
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
// The roots in the order the tree shows them first, and their entries.
const Integer kRacines[] = {0, 4, 23, 9, 13, 16, 19, 26, 30, 27, 28, 29};
// The value stands at the item's own number, not at its place in kRacines: item 23 reads 3 and
// item 27 reads 10. ConstruireArbreContenu reads this table for the twelve roots only, and their
// values are 0 to 11, each once, as every root needs its own entry in ordresContenu_. The 0 of
// item 30 is therefore a real entry, the first one, while the 0 at items such as 1 or 24, which
// aren't roots, is never read. A new root needs a line here, one in kRacines and a free entry.
const Integer kEntrees[NombreElementsContenu] = {1, 0, 0, 0, 2, 0, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0,
                                                6, 0, 0, 7, 0, 0, 0, 3, 0, 0, 8, 10, 9, 11, 0};
// The identification items' captions.
const char* const kClesIdentification[5] = {Q_CLE_TRADUCTION("SupConstCode"), Q_CLE_TRADUCTION("SupConstNom"),
                                            Q_CLE_TRADUCTION("SupConstPrénom2"),
                                            Q_CLE_TRADUCTION("SupConstLibellé_long3"),
                                            Q_CLE_TRADUCTION("SupConstCivilité2")};

// The condition of the table's lines (TControlesNommes::Construire): the
// lines' frame of a resource list (none for the general planning).
constexpr Cardinal kSiChoixDonnees = 1;

// The screen's controls. A group's children stand in its client area,
// under its caption: a group is 20 pixels wider and 33 higher than what it
// holds. The parts outside the tabs stand where every grid print screen
// has them; the frames' panels are 420 and 430 pixels wide: one group a
// line, in scrolled tabs.
const TDescriptionControle kControles[] = {
    // Outside the tabs.
    LigneGroupeRessources(Q_LIE_MEMBRE(TVuePlanning, TFicheImpressionPlanning, GroupBoxChoixDonnees)),
    LigneCadre(kCadreChoixDonnees, Q_MEMBRE_NOMME(TFicheImpressionPlanning, CadreChoixDonnees, "FrameImpGrilleChoixDonnees"), "GroupBoxChoixDonnees", alTop, kSiChoixDonnees),
    LigneGroupePeriode(Q_LIE_MEMBRE(TVuePlanning, TFicheImpressionPlanning, GroupBoxParSemaine)),
    LigneCadre(kCadreDomaine, Q_MEMBRE_NOMME(TFicheImpressionPlanning, CadreDomaine, "FrameImpDomaine"), "GroupBoxParSemaine", alClient),
    LigneGroupeCible(Q_MEMBRE(TFicheImpressionPlanning, GroupBoxCible)),
    LigneOnglets(Q_MEMBRE(TFicheImpressionPlanning, PageControl1)),
    {.Genre = kOnglet, .Nom = Q_MEMBRE(TFicheImpressionPlanning, TabSheet1), .Parent = "PageControl1",
     .Legende = Q_CLE_TRADUCTION("SupConstPage1")},
    {.Genre = kOnglet, .Nom = Q_MEMBRE(TFicheImpressionPlanning, Contenu), .Parent = "PageControl1",
     .Legende = Q_CLE_TRADUCTION("SupImpressionContenu")},
    {.Genre = kOnglet, .Nom = Q_MEMBRE(TFicheImpressionPlanning, TabSheet3), .Parent = "PageControl1",
     .Legende = Q_CLE_TRADUCTION("SupImpressionDisposition")},
    {.Genre = kOnglet, .Nom = Q_MEMBRE(TFicheImpressionPlanning, TabSheet4), .Parent = "PageControl1",
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiPresentation")},
    // What a tab holds scrolls when it is higher than the tab.
    {.Genre = kDefilement, .Nom = "ScrollBoxContenu", .Parent = "Contenu"},
    {.Genre = kDefilement, .Nom = "ScrollBoxDisposition", .Parent = "TabSheet3"},
    {.Genre = kDefilement, .Nom = "ScrollBoxPresentation", .Parent = "TabSheet4"},
    LignePanneauApercu(kPanneau),
    {.Genre = kPrevisualisation, .Nom = Q_MEMBRE(TFicheImpressionPlanning, Visualisation1),
     .Parent = "PanelApercuDispo", .Aligne = alClient},
    LignePanneauBoutons(),
    LigneBoutonApercu(Q_MEMBRE(TFicheImpressionPlanning, ButtonApercu)),
    LigneBoutonFermer(Q_MEMBRE(TFicheImpressionPlanning, ButtonFermer)),
    LigneBoutonImprimer(Q_MEMBRE(TFicheImpressionPlanning, ButtonImprimer)),

    // Contenu: the title, the availabilities, the kinds' choice of the
    // general planning, the content tree on the left and the
    // identification and the classes' options on the right.
    {.Genre = kGroupe, .Nom = "GroupBoxTitre", .Parent = "ScrollBoxContenu", .X = 4, .Y = 4, .L = 470, .H = 56,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiTitre")},
    {.Genre = kCase, .Nom = Q_LIE(TVuePlanning, CheckBoxTitreDate), .Parent = "GroupBoxTitre", .Y = 2, .L = 200,
     .Legende = Q_CLE_TRADUCTION("SupConstDate1")},
    {.Genre = kCase, .Nom = Q_LIE(TVuePlanning, CheckBoxTitreNumeroSemaine), .Parent = "GroupBoxTitre", .X = 230,
     .Y = 2, .L = 200, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiNoSemaines")},
    {.Genre = kGroupe, .Nom = "GroupBoxIndisponibilites", .Parent = "ScrollBoxContenu", .X = 4, .Y = 64, .L = 470,
     .H = 56, .Legende = Q_CLE_TRADUCTION("SupConstIndisponibilités2")},
    {.Genre = kCase, .Nom = Q_LIE(TVuePlanning, CheckBoxIndispo), .Parent = "GroupBoxIndisponibilites", .Y = 2,
     .L = 200, .Legende = Q_CLE_TRADUCTION("SupConstIndisponibilités2"), .Texte = " (--)"},
    {.Genre = kCase, .Nom = Q_LIE(TVuePlanning, CheckBoxVoeux), .Parent = "GroupBoxIndisponibilites", .X = 230, .Y = 2,
     .L = 200, .Legende = Q_CLE_TRADUCTION("SupConstVoeux1"), .Texte = " (++)"},
    {.Genre = kPanneau, .Nom = Q_LIE(TVuePlanning, PanelSelectionGenre), .Parent = "ScrollBoxContenu", .X = 4,
     .Y = 124, .L = 240, .H = 28},
    {.Genre = kCombo, .Nom = Q_MEMBRE(TFicheImpressionPlanning, ComboBoxChoixGenreRess),
     .Parent = "PanelSelectionGenre", .X = 4, .Y = 4, .L = 230},
    {.Genre = kGroupe, .Nom = "GroupBoxInformationsCours", .Parent = "ScrollBoxContenu", .X = 4, .Y = 156, .L = 232,
     .H = 300, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiInfosDansCours")},
    {.Genre = kArbre, .Nom = Q_MEMBRE(TFicheImpressionPlanning, VCLTreeControl1),
     .Parent = "GroupBoxInformationsCours", .L = 212, .H = 267, .Option = 1},
    {.Genre = kPanneau, .Nom = Q_LIE(TVuePlanning, PanelOptions), .Parent = "ScrollBoxContenu", .X = 240, .Y = 156,
     .L = 234, .H = 300},
    {.Genre = kGroupe, .Nom = Q_LIE(TVuePlanning, GroupBoxIdentRessources), .Parent = "PanelOptions", .L = 234,
     .H = 102},
    {.Genre = kArbre, .Nom = Q_MEMBRE(TFicheImpressionPlanning, TreeControlIdentRessource),
     .Parent = "GroupBoxIdentRessources", .L = 214, .H = 69},
    // One choice a line but the first two (their captions would run into
    // each other beside the others).
    {.Genre = kPanneau, .Nom = Q_LIE(TVuePlanning, PanelOptionsDiplome), .Parent = "PanelOptions", .Y = 94, .L = 234,
     .H = 206},
    {.Genre = kGroupe, .Nom = "GroupBoxCoursAImprimer", .Parent = "PanelOptionsDiplome", .L = 234, .H = 206,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiCoursAImprimer")},
    {.Genre = kLibelle, .Nom = "LabelPourUnDiplome", .Parent = "GroupBoxCoursAImprimer", .L = 214,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiPourDiplome")},
    {.Genre = kCase, .Nom = Q_LIE(TVuePlanning, CheckBoxPourDiplomeCoursDiplome), .Parent = "GroupBoxCoursAImprimer",
     .X = 4, .Y = 16, .L = 110, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiCoursDiplome")},
    {.Genre = kCase, .Nom = Q_LIE(TVuePlanning, CheckBoxPourDiplomeCoursTD), .Parent = "GroupBoxCoursAImprimer",
     .X = 118, .Y = 16, .L = 96, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiCoursTD")},
    {.Genre = kCase, .Nom = Q_LIE(TVuePlanning, CheckBoxPourDiplomeCoursOptions), .Parent = "GroupBoxCoursAImprimer",
     .X = 4, .Y = 36, .L = 208, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiCoursOptions")},
    {.Genre = kLibelle, .Nom = "LabelPourUnTD", .Parent = "GroupBoxCoursAImprimer", .Y = 58, .L = 214,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiPourTD")},
    {.Genre = kCase, .Nom = Q_LIE(TVuePlanning, CheckBoxPourTDCoursDiplome), .Parent = "GroupBoxCoursAImprimer",
     .X = 4, .Y = 74, .L = 208, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiCoursDiplome")},
    {.Genre = kCase, .Nom = Q_LIE(TVuePlanning, CheckBoxPourTDCoursPartiesLies), .Parent = "GroupBoxCoursAImprimer",
     .X = 4, .Y = 94, .L = 208, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiCoursPartiesLiees")},
    {.Genre = kLibelle, .Nom = "LabelPourUneOption", .Parent = "GroupBoxCoursAImprimer", .Y = 116, .L = 214,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiPourOption")},
    {.Genre = kCase, .Nom = Q_LIE(TVuePlanning, CheckBoxPourOptionCoursDiplome), .Parent = "GroupBoxCoursAImprimer",
     .X = 4, .Y = 132, .L = 208, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiCoursDiplome")},
    {.Genre = kCase, .Nom = Q_LIE(TVuePlanning, CheckBoxPourOptionCoursPartiesLies),
     .Parent = "GroupBoxCoursAImprimer", .X = 4, .Y = 152, .L = 208,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiCoursPartiesLiees")},

    // TabSheet1: the page frame.
    LigneCadre(kCadrePage, Q_MEMBRE_NOMME(TFicheImpressionPlanning, CadrePage, "FrameImpGrillePage"), "TabSheet1", alClient),

    // TabSheet3: the axes and orientation, the hours and days (the days'
    // boxes follow in code), the layout.
    {.Genre = kGroupe, .Nom = "GroupBoxAxes", .Parent = "ScrollBoxDisposition", .X = 4, .Y = 4, .L = 470, .H = 93,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiDefinitionAxes")},
    {.Genre = kGroupe, .Nom = Q_LIE(TVuePlanning, GroupBoxOrientation), .Parent = "ScrollBoxDisposition", .X = 4,
     .Y = 101, .L = 470, .H = 60, .Legende = Q_CLE_TRADUCTION("SupConstOrientation1")},
    LigneCadre(kCadreDisposition, Q_MEMBRE_NOMME(TFicheImpressionPlanning, CadreDisposition, "FrameImpGrilleDisposition"), "TabSheet3"),
    LignePartie("PanelDefinitionAxes", "GroupBoxAxes"),
    LignePartie("PanelOrientation", "GroupBoxOrientation"),
    {.Genre = kGroupe, .Nom = "GroupBoxPlageAImprimer", .Parent = "ScrollBoxDisposition", .X = 4, .Y = 165, .L = 470,
     .H = 125, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiPlagesAImprimer")},
    {.Genre = kLibelle, .Nom = "LabelHeureDebut", .Parent = "GroupBoxPlageAImprimer", .Y = 4, .L = 24,
     .Legende = Q_CLE_TRADUCTION("SupConstDe1")},
    {.Genre = kCombo, .Nom = Q_MEMBRE(TFicheImpressionPlanning, ComboBoxHeureDebut),
     .Parent = "GroupBoxPlageAImprimer", .X = 26, .Y = 1, .L = 70},
    {.Genre = kLibelle, .Nom = "LabelHeureFin", .Parent = "GroupBoxPlageAImprimer", .X = 102, .Y = 4, .L = 24,
     .Legende = Q_CLE_TRADUCTION("SupConstà1")},
    {.Genre = kCombo, .Nom = Q_MEMBRE(TFicheImpressionPlanning, ComboBoxHeureFin), .Parent = "GroupBoxPlageAImprimer",
     .X = 128, .Y = 1, .L = 70},
    {.Genre = kCase, .Nom = Q_LIE(TVuePlanning, CheckBoxPlagesUtiles), .Parent = "GroupBoxPlageAImprimer", .Y = 26,
     .L = 450, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiIgnorerLesPlagesSansCours")},
    // The ways of laying the days out on the left, the resources per grid
    // on the right, the boxes of the pages under both.
    {.Genre = kGroupe, .Nom = "GroupBoxDispoBlocs", .Parent = "ScrollBoxDisposition", .X = 4, .Y = 294, .L = 470,
     .H = 207, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiAgencerPlanning")},
    {.Genre = kRadio, .Nom = Q_LIE(TVuePlanning, RadioButtonJoursMemePage), .Parent = "GroupBoxDispoBlocs", .Y = 2,
     .L = 230, .Legende = Q_CLE_TRADUCTION("EcrImpressionPlanningJoursEnchaines"), .Option = 1},
    {.Genre = kRadio, .Nom = Q_LIE(TVuePlanning, RadioButtonGrilleUnique), .Parent = "GroupBoxDispoBlocs", .X = 20,
     .Y = 22, .L = 210, .Legende = Q_CLE_TRADUCTION("EcrImpressionPlanningGrilleUnique"), .Option = 3},
    {.Genre = kRadio, .Nom = Q_LIE(TVuePlanning, RadioButtonUneGrilleParJour), .Parent = "GroupBoxDispoBlocs", .X = 20,
     .Y = 42, .L = 210, .Legende = Q_CLE_TRADUCTION("EcrImpressionPlanningUneGrilleParJour"), .Option = 3},
    {.Genre = kRadio, .Nom = Q_LIE(TVuePlanning, RadioButtonNbGrillesParPage), .Parent = "GroupBoxDispoBlocs", .Y = 63,
     .L = 170, .Legende = Q_CLE_TRADUCTION("EcrImpressionPlanningNombreGrillesParPage"), .Option = 1},
    {.Genre = kCombo, .Nom = Q_LIE_MEMBRE(TVuePlanning, TFicheImpressionPlanning, ComboBoxNombreGrillesParPage),
     .Parent = "GroupBoxDispoBlocs", .X = 176, .Y = 62, .L = 50},
    {.Genre = kCase, .Nom = Q_LIE(TVuePlanning, CheckBoxMaximiserGrille), .Parent = "GroupBoxDispoBlocs", .X = 20,
     .Y = 86, .L = 210, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiMaximiserTailleGrilles")},
    {.Genre = kLibelle, .Nom = Q_LIE(TVuePlanning, LabelNombreRessourcesParGrille), .Parent = "GroupBoxDispoBlocs",
     .X = 244, .Y = 4, .L = 156},
    // Whole numbers 1 to 999.
    {.Genre = kSaisie, .Nom = Q_MEMBRE(TFicheImpressionPlanning, ComboBoxNombreRessourcesParGrille),
     .Parent = "GroupBoxDispoBlocs", .X = 404, .Y = 2, .L = 44, .Option = 3},
    {.Genre = kCase, .Nom = Q_LIE(TVuePlanning, CheckBoxRessourcesSansCours), .Parent = "GroupBoxDispoBlocs", .Y = 112,
     .L = 450},
    {.Genre = kCase, .Nom = Q_LIE(TVuePlanning, CheckBoxSautPageChaqueRessource), .Parent = "GroupBoxDispoBlocs",
     .Y = 132, .L = 450},
    {.Genre = kCase, .Nom = Q_LIE(TVuePlanning, CheckBoxMaximiserTranche), .Parent = "GroupBoxDispoBlocs", .Y = 152,
     .L = 450, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiMaximiserTailleLignes")},
    {.Genre = kPanneau, .Nom = Q_LIE(TVuePlanning, PanelOptionDisposition), .Parent = "ScrollBoxDisposition", .X = 4,
     .Y = 505, .L = 470, .H = 56},
    {.Genre = kGroupe, .Nom = "GroupBoxPartieDiplome", .Parent = "PanelOptionDisposition", .L = 470, .H = 56,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiPartieMemeDiplome")},
    {.Genre = kCase, .Nom = Q_LIE(TVuePlanning, CheckBoxRegrouperRessourcesMemeDiplome),
     .Parent = "GroupBoxPartieDiplome", .Y = 2, .L = 450,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionPlanningRegrouperDiplomeLigne")},
    {.Genre = kLibelle, .Nom = "LabelPiedGrille", .Parent = "ScrollBoxDisposition", .X = 8, .Y = 571, .L = 120,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiPiedGrille"), .Texte = " :"},
    {.Genre = kSaisie, .Nom = Q_MEMBRE(TFicheImpressionPlanning, EditPiedGrille), .Parent = "ScrollBoxDisposition",
     .X = 130, .Y = 569, .L = 344, .Option = 80},

    // TabSheet4: the presentation frame, whose panels the groups built after
    // the table hold, then the footnotes.
    LigneCadre(kCadrePresentation, Q_MEMBRE_NOMME(TFicheImpressionPlanning, CadrePresentation, "FrameImpGrillePresentation"), "TabSheet4"),
};

// The presentation frame's panels in their groups, the footnotes under them.
const TGroupePresentation kGroupesPresentation[] = {
    {"GroupBoxPolice", Q_CLE_TRADUCTION("SupConstPolice1"), "PanelPolice"},
    {"GroupBoxHoraires", Q_CLE_TRADUCTION("EcrImpressionEmploiHoraires"), "PanelHoraire"},
    {"GroupBoxCouleurs", Q_CLE_TRADUCTION("EcrImpressionEmploiCouleurDesCours"), "PanelCouleurs"},
    {"GroupBoxLignesGrille", Q_CLE_TRADUCTION("EcrImpressionEmploiLignesAImprimer"), "PanelLigneGrille"}};

// In the footnotes' group (its top set in code), then the output frame.
const TDescriptionControle kControlesRenvois[] = {
    {.Genre = kRadio, .Nom = Q_LIE(TVuePlanning, RadioButtonRenvoisAucun), .Parent = "GroupBoxRenvois", .Y = 2,
     .L = 230, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiRenvoisAucun"), .Option = 2},
    {.Genre = kRadio, .Nom = Q_LIE(TVuePlanning, RadioButtonRenvoisGrille), .Parent = "GroupBoxRenvois", .Y = 22,
     .L = 230, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiRenvoisSousGrille"), .Option = 2},
    {.Genre = kRadio, .Nom = Q_LIE(TVuePlanning, RadioButtonRenvoisPage), .Parent = "GroupBoxRenvois", .Y = 42,
     .L = 230, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiRenvoisApresPage"), .Option = 2},
    {.Genre = kRadio, .Nom = Q_LIE(TVuePlanning, RadioButtonRenvoisCumules), .Parent = "GroupBoxRenvois", .Y = 62,
     .L = 230, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiRenvoisALaFin"), .Option = 2},
    {.Genre = kLibelle, .Nom = Q_LIE(TVuePlanning, LabelInfoNbLignesSousGrille), .Parent = "GroupBoxRenvois", .X = 236,
     .Y = 24, .L = 214},
    {.Genre = kCase, .Nom = Q_LIE(TVuePlanning, CheckBoxRenvoisParBloc), .Parent = "GroupBoxRenvois", .X = 236,
     .Y = 62, .L = 214, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiAgencerCommeLesGrilles")},

    LigneCadre(kCadreCible, Q_MEMBRE_NOMME(TFicheImpressionPlanning, CadreCible, "FrameImpGrilleCible"), "GroupBoxCible", alClient),
};

// The days' boxes (CasesJoursPlanning), built after the table.
const TNomControle kJours[7] = {Q_LIE(TVuePlanning, CheckBoxPlageJour0), Q_LIE(TVuePlanning, CheckBoxPlageJour1),
                                Q_LIE(TVuePlanning, CheckBoxPlageJour2), Q_LIE(TVuePlanning, CheckBoxPlageJour3),
                                Q_LIE(TVuePlanning, CheckBoxPlageJour4), Q_LIE(TVuePlanning, CheckBoxPlageJour5),
                                Q_LIE(TVuePlanning, CheckBoxPlageJour6)};

// By the day grids' kind: the lines-per-grid label, the box of the lines
// without courses, the page break's box, the presentation's framing.
struct TLegendesGenre {
  // Translation keys, not texts: AdapterGenre passes them through TraduireCle before they reach
  // the view.
  const char *Nombre, *SansCours, *SautPage, *Cadrer;
};
// Indexed by Contexte.GenrePlanning, limited to 3 in AdapterGenre: 0 teachers, 1 classes, 2 rooms,
// 3 the resources of the general planning. The order must stay that of kTitres there, since one
// index reads both tables.
const TLegendesGenre kLegendesGenre[4] = {
    {Q_CLE_TRADUCTION("EcrImpressionPlanningNombreEnseignantsParGrille"),
     Q_CLE_TRADUCTION("EcrImpressionPlanningIgnorerEnseignantsSansCours"),
     Q_CLE_TRADUCTION("EcrImpressionPlanningSautPagesChaqueEnseignant"),
     Q_CLE_TRADUCTION("EcrImpressionPlanningCadrerEnseignants")},
    {Q_CLE_TRADUCTION("EcrImpressionPlanningNombreDiplomesParGrille"),
     Q_CLE_TRADUCTION("EcrImpressionPlanningIgnorerDiplomesSansCours"),
     Q_CLE_TRADUCTION("EcrImpressionPlanningSautPagesChaqueDiplome"),
     Q_CLE_TRADUCTION("EcrImpressionPlanningCadrerDiplomes")},
    {Q_CLE_TRADUCTION("EcrImpressionPlanningNombreSallesParGrille"),
     Q_CLE_TRADUCTION("EcrImpressionPlanningIgnorerSallesSansCours"),
     Q_CLE_TRADUCTION("EcrImpressionPlanningSautPagesChaqueSalle"),
     Q_CLE_TRADUCTION("EcrImpressionPlanningCadrerSalles")},
    {Q_CLE_TRADUCTION("EcrImpressionPlanningNombreRessourcesParGrille"),
     Q_CLE_TRADUCTION("EcrImpressionPlanningIgnorerRessourcesSansCours"),
     Q_CLE_TRADUCTION("EcrImpressionPlanningSautPagesChaqueRessource"),
     Q_CLE_TRADUCTION("EcrImpressionPlanningCadrerRessources")},
};

}  // namespace

// Builds in dependency order, because a line names its parent and that parent has to stand
// already: the main table, the days' boxes, the presentation groups, the footnotes' group, then
// its contents. Handlers are wired after that, since they reach the controls through the members
// and links the building filled. They read Planning, Contexte and Vue when they run, not here. The
// lists of the combos are filled last.
void TFicheImpressionPlanning::CreerControles() {
  // Set before the first Construire, so that the hook is in place for the check boxes of the
  // tables and for the days' boxes alike. The radio buttons, combos and edits get their handlers
  // one by one further down.
  controles_.SurCase = [this](TQSSkinCheckBox* c, const TLienVue& lien) {
    TEtatControle* k = lien.Dans(Vue);
    // A box whose link finds no state in the view keeps no handler from here.
    if (!k) return;
    // The handler keeps the address of the state inside Vue, not a copy. That holds because Vue is
    // a member that lives as long as the screen: its content may be replaced, but the object
    // itself must not be moved or allocated anew. The rule is told which box was clicked by this
    // same state, and the bits it answers go to ApresRegle, which shows the outcome and reports
    // any incompatible options.
    c->OnClick = [this, c, k](TObject*) {
      const Byte bits = CliquerCasePlanning(Planning->OptionsPlanning(), Contexte, Vue, *k, c->Checked());
      ApresRegle(bits);
    };
  };
  // With GenreImpCours the condition is 0, so the line of the table marked kSiChoixDonnees isn't
  // built and CadreChoixDonnees stays nullptr. Code that uses this frame must test it first.
  controles_.Construire(kControles, Contexte.CodeGenre != GenreImpCours ? kSiChoixDonnees : 0);
  // The days' boxes, last in the hours' group, four a line under the hours.
  for (std::size_t i = 0; i < 7; ++i) {
    // Box i goes to column i % 4 and row i / 4. For i = 5 that gives X = 112 and Y = 72: second
    // column, second row. Four boxes stand at Y = 50, under the box for the hours without courses
    // at Y = 26, and three at Y = 72. The step of 112 leaves 2 pixels between boxes 110 wide.
    const TDescriptionControle jour{.Genre = kCase, .Nom = kJours[i], .Parent = "GroupBoxPlageAImprimer", .X = Integer(i % 4) * 112,
         .Y = 50 + Integer(i / 4) * 22, .L = 110};
    // A table of one line, so that a day's box goes through the same building as the others, with
    // its link to the view.
    controles_.Construire({&jour, 1});
  }
  // The main table must have run before this: the groups take in the panels of the presentation
  // frame and stand in ScrollBoxPresentation, and both come from there. The answer is used as the
  // top of the footnotes' group, so the groups above can change in height or number without a
  // change here.
  const Integer haut = ConstruireGroupesPresentation(controles_, "ScrollBoxPresentation", kGroupesPresentation);
  const TDescriptionControle renvois{.Genre = kGroupe, .Nom = "GroupBoxRenvois", .Parent = "ScrollBoxPresentation", .X = 4, .Y = haut, .L = 470,
       .H = 115, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiRenvois")};
  controles_.Construire({&renvois, 1});
  // Comes after GroupBoxRenvois, which the footnotes' controls name as parent. The output frame at
  // the end of this table goes into GroupBoxCible, which the main table made.
  controles_.Construire(kControlesRenvois);

  // A radio button ticked runs its choice, then the view is copied back.
  auto radio = [this](const TEtatControle& k, std::function<void()> action) {
    // The control is found from its state in the view and used without a test, so radio may only
    // be called for buttons already built. This is why the calls below follow the last Construire.
    auto* r = static_cast<TQSSkinRadioButton*>(controles_.ControleLie(Vue, k));
    r->OnClick = [this, r, action](TObject*) {
      // A click event that finds the button unticked does nothing. Only the button that ends up
      // ticked runs its rule, so one change of choice can't apply two rules.
      if (!r->Checked()) return;
      action();
      ApresRegle(0);
    };
  };
  ButtonApercu->OnClick = [this](TObject*) { ButtonApercuOuImprimerClick(true); };
  ButtonImprimer->OnClick = [this](TObject*) { ButtonApercuOuImprimerClick(false); };
  ButtonFermer->OnClick = [this](TObject*) { Close(); };
  // The position in the combo is the kind index itself: 0 teachers, 1 classes, 2 rooms.
  ComboBoxChoixGenreRess->OnChange = [this](TObject*) { ChoisirGenreEdite(ComboBoxChoixGenreRess->ItemIndex()); };
  // The tree is read again only when the button is released over a node. By then the node's tick,
  // or its new place, can be read from the tree, and a click in the blank part leaves the settings
  // as they are.
  VCLTreeControl1->OnMouseUpArbre = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer yy) {
    if (VCLTreeControl1->NoeudEnPosition(x, yy)) LireArbreContenu();
  };
  TreeControlIdentRessource->OnMouseUpArbre = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer yy) {
    if (TreeControlIdentRessource->NoeudEnPosition(x, yy)) LireArbreIdentification();
  };
  // The position in the combo is the place of the day, as the labels are added in the order of
  // LibellesDebut. Without a selection the index is negative, and it must be dropped before the
  // cast: -1 turned into a Cardinal would be a huge place number.
  ComboBoxHeureDebut->OnChange = [this](TObject*) {
    if (ComboBoxHeureDebut->ItemIndex() < 0) return;
    ChoisirHeureDebutPlanning(Planning->OptionsPlanning(), Vue, Cardinal(ComboBoxHeureDebut->ItemIndex()));
    ApresRegle(0);
  };
  // Same reading as for the start hour, but on the labels of LibellesFin. Both rules receive the
  // view as well as the options, and ApresRegle then sets both combos from the view's indexes,
  // whichever of the two was changed.
  ComboBoxHeureFin->OnChange = [this](TObject*) {
    if (ComboBoxHeureFin->ItemIndex() < 0) return;
    ChoisirHeureFinPlanning(Planning->OptionsPlanning(), Vue, Cardinal(ComboBoxHeureFin->ItemIndex()));
    ApresRegle(0);
  };
  radio(Vue.RadioButtonJoursMemePage, [this] {
    ChoisirGrilleAImprimerPlanning(Planning->OptionsPlanning(), Contexte, Vue, PlanningJoursMemePage);
  });
  // This button and the next, set in by 20 pixels in the table and in a radio group of their own
  // (Option 3 against 1), share one rule: false asks for the single grid, true for one grid per
  // day. The two outer buttons go through ChoisirGrilleAImprimerPlanning instead.
  radio(Vue.RadioButtonGrilleUnique,
        [this] { ChoisirSansEnchainementPlanning(Planning->OptionsPlanning(), Contexte, Vue, false); });
  radio(Vue.RadioButtonUneGrilleParJour,
        [this] { ChoisirSansEnchainementPlanning(Planning->OptionsPlanning(), Contexte, Vue, true); });
  radio(Vue.RadioButtonNbGrillesParPage, [this] {
    ChoisirGrilleAImprimerPlanning(Planning->OptionsPlanning(), Contexte, Vue, PlanningGrillesParPage);
  });
  // The number is taken from the text at this position in the view's list, not from the position
  // itself: in a list "1", "2", "4", position 2 means 4 grids. A negative position, or one past
  // the end of the view's list, is ignored. This rule can answer incompatible options, so its
  // result goes straight to ApresRegle.
  ComboBoxNombreGrillesParPage->OnChange = [this](TObject*) {
    const Integer i = ComboBoxNombreGrillesParPage->ItemIndex();
    if (i < 0 || i >= Integer(Vue.ElementsNombreParPage.size())) return;
    ApresRegle(ChoisirNombreGrillesParPage(Planning->OptionsPlanning(), Contexte, Vue,
                                           StrToInt(Vue.ElementsNombreParPage[std::size_t(i)])));
  };
  // Runs at each change of the text, so half-typed input comes through here. An empty field, or
  // one with a character other than a digit, such as "1a", is left alone and the last number
  // accepted stays in the options. The view then takes the number the rule kept, not the one
  // typed. Only the preview is refreshed: AppliquerVue could write into the field while the user
  // is still typing in it.
  ComboBoxNombreRessourcesParGrille->OnChange = [this](TObject*) {
    const std::string t = ComboBoxNombreRessourcesParGrille->Text();
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) return;
    ChoisirNombreLignesParGrille(Planning->OptionsPlanning(), StrToInt(t));
    Vue.NombreLignesParGrille = Planning->OptionsPlanning().NbLignesParGrille;
    ActualiserPrevisualisation();
  };
  EditPiedGrille->OnChange = [this](TObject*) {
    // The footer without its leading and trailing blanks.
    const std::string t = EditPiedGrille->Text();
    // Only the space character counts as blank. With "  ab " the first kept position is 2 and the
    // last is 3, so the length is 3 - 2 + 1 = 2 and "ab" is stored. A field of spaces alone gives
    // npos and stores an empty footer. The field keeps what was typed, and the preview, which
    // doesn't draw the footer, isn't refreshed.
    const auto debut = t.find_first_not_of(' ');
    Planning->OptionsPlanning().PiedGrilles =
        debut == std::string::npos ? "" : t.substr(debut, t.find_last_not_of(' ') - debut + 1);
  };
  // The position in RadiosRenvoisPlanning is also the choice given to the rule, so reordering that
  // table would change what each button means. The index is captured by value, since each handler
  // outlives the loop.
  for (Integer i = 0; i < 4; ++i)
    radio(Vue.*RadiosRenvoisPlanning()[std::size_t(i)],
          [this, i] { ChoisirRenvoisPlanning(Planning->OptionsPlanning(), Vue, i); });

  // The order must stay teachers, classes, rooms: ChoisirGenreEdite stores the chosen position in
  // Contexte.IndexEdite, which then selects the ticks in coches_, the captions and the rendering
  // being edited.
  for (const char* cle : {Q_CLE_TRADUCTION("SupConstEnseignants1"), Q_CLE_TRADUCTION("SupConstDiplomes2"),
                          Q_CLE_TRADUCTION("SupConstSalles1")})
    ComboBoxChoixGenreRess->Items()->Add(TraduireCle(cle));
  // The hour labels of the places of the day.
  for (const auto& l : BlocPreferencesBase.LibellesDebut) ComboBoxHeureDebut->Items()->Add(l.Texte);
  for (const auto& l : BlocPreferencesBase.LibellesFin) ComboBoxHeureFin->Items()->Add(l.Texte);
  // AppliquerVue selects in this list by Vue.IndexNombreParPage, while the change handler looks
  // the same position up in Vue.ElementsNombreParPage, so both lists have to run in the same
  // order.
  for (Integer n : NombresGrillesPlanningProposes()) ComboBoxNombreGrillesParPage->Items()->Add(IntToStr(n));
}

// Moves and stretches the controls from where they stand, so it must run once only: a second pass
// would add the gain to heights that already hold it. AdapterGenre checks dispose_ before calling
// it.
void TFicheImpressionPlanning::DisposerSelonGenre() {
  TControl* selection = Controle("PanelSelectionGenre");
  TControl* infos = Controle("GroupBoxInformationsCours");
  TControl* options = Controle("PanelOptions");
  TControl* diplome = Controle("PanelOptionsDiplome");
  // Leaves before dispose_ is set, so the next AdapterGenre tries again when a control was not
  // there yet.
  if (!selection || !infos || !options || !diplome || !VCLTreeControl1) return;
  dispose_ = true;
  // Without the kinds' choice, the content and the options take its room.
  if (Contexte.GenrePlanning != PlanningGeneral) {
    // With the places of the table, the panel is at 124 and the groups at 156, so the gain is 32.
    // Both groups move up to 124 and grow from 300 to 332, which leaves their bottom edge where it
    // was. The content tree grows by the same 32, from 267 to 299, and so stays 33 pixels lower
    // than its group.
    const Integer haut = selection->Top(), gain = infos->Top() - haut;
    for (TControl* c : {infos, options}) c->SetBounds(c->Left(), haut, c->Width(), c->Height() + gain);
    VCLTreeControl1->SetHeight(VCLTreeControl1->Height() + gain);
  }
  // The classes' options under the identification, at the bottom of the
  // options; the grouping of a class's parts at the top of its panel.
  diplome->SetAlign(alBottom);
  if (TControl* partie = Controle("GroupBoxPartieDiplome")) partie->SetAlign(alTop);
}

// Two indexes are at work: g, the planning being printed, gives the title and the captions of the
// lines, while i, the kind being edited, gives the identification and the classes' options. They
// can differ in the general planning. Captions and visibility are only written to the view, so
// AppliquerVue has to follow for them to show. The title, the heights and the combo are set on the
// controls at once.
void TFicheImpressionPlanning::AdapterGenre() {
  if (!dispose_) DisposerSelonGenre();
  static const char* const kTitres[4] = {Q_CLE_TRADUCTION("EcrImpressionPlanningTitreFenetreEnseignants"),
                                         Q_CLE_TRADUCTION("EcrImpressionPlanningTitreFenetreDiplomes"),
                                         Q_CLE_TRADUCTION("EcrImpressionPlanningTitreFenetreSalles"),
                                         Q_CLE_TRADUCTION("EcrImpressionPlanningTitreFenetreGeneral")};
  // Limits the index to the fourth and last line of kTitres and kLegendesGenre, the general
  // planning's.
  const Integer g = std::min<Integer>(Contexte.GenrePlanning, 3);
  SetCaption(TraduireCle(kTitres[g]));
  Vue.PanelSelectionGenre.Visible = Contexte.GenrePlanning == PlanningGeneral;
  Vue.LabelNombreRessourcesParGrille.Legende = TraduireCle(kLegendesGenre[g].Nombre);
  Vue.CheckBoxRessourcesSansCours.Legende = TraduireCle(kLegendesGenre[g].SansCours);
  Vue.CheckBoxSautPageChaqueRessource.Legende = TraduireCle(kLegendesGenre[g].SautPage);
  Vue.Cadres.PresentationEncadrerJours.Legende = TraduireCle(kLegendesGenre[g].Cadrer);
  static const char* const kIdent[3] = {Q_CLE_TRADUCTION("EcrImpressionPlanningIdentificationEnseignants"),
                                        Q_CLE_TRADUCTION("EcrImpressionPlanningIdentificationDiplomes"),
                                        Q_CLE_TRADUCTION("EcrImpressionPlanningIdentificationSalles")};
  static const char* const kRessources[3] = {Q_CLE_TRADUCTION("SupConstEnseignants1"),
                                             Q_CLE_TRADUCTION("SupConstDiplomes2"), Q_CLE_TRADUCTION("SupConstSalles1")};
  // The clamp keeps the index inside the tables of three captions, whatever the context holds.
  const Integer i = std::clamp<Integer>(Contexte.IndexEdite, 0, 2);
  Vue.GroupBoxIdentRessources.Legende = " " + TraduireCle(kIdent[i]) + " ";
  // The identification of teachers holds one more line; the group is 33
  // pixels higher than its tree.
  const Integer arbre = i == 0 ? 69 : 53;
  // Teachers show four lines (code, name, title, first name), the other kinds three. The tree is
  // therefore 69 or 53 pixels high and the group 102 or 86.
  if (TControl* ident = Controle("GroupBoxIdentRessources")) ident->SetHeight(arbre + 33);
  if (TreeControlIdentRessource) TreeControlIdentRessource->SetHeight(arbre);
  Vue.PanelOptionsDiplome.Visible = i == 1;
  // Goes by the code of what is printed, not by the kind being edited, so the kinds' combo doesn't
  // change this caption. A code other than the classes' or the rooms' takes the teachers' one.
  Vue.Cadres.DispositionLibelleJours.Legende =
      TraduireCle(kRessources[Contexte.CodeGenre == GenreImpDiplomes ? 1 : Contexte.CodeGenre == GenreImpSalles ? 2 : 0]);
  // The combo is touched only when it shows another kind, so a choice the user has just made in it
  // isn't set a second time.
  if (ComboBoxChoixGenreRess && ComboBoxChoixGenreRess->ItemIndex() != i && Contexte.GenrePlanning == PlanningGeneral)
    ComboBoxChoixGenreRess->SetItemIndex(i);
}

// IndexEdite is set first because every step after it reads it. The ticks of the kind being left
// need no saving here: LireArbreContenu and LireArbreIdentification stored them when they were
// clicked, so both trees can be emptied and filled for the new kind. Outside the general planning,
// or for an index outside 0 to 2 such as the -1 of an empty selection, nothing changes.
void TFicheImpressionPlanning::ChoisirGenreEdite(Integer index) {
  if (Contexte.GenrePlanning != PlanningGeneral || index < 0 || index > 2) return;
  Contexte.IndexEdite = index;
  AdapterGenre();
  AppliquerVue();
  ConstruireArbreContenu();
  ConstruireArbreIdentification();
}

// Copies the bound states first, then what the links don't carry: the selected positions of the
// combos, the lines per grid, and the captions that belong to the frames. It uses controls and
// frames without testing them, so CreerControles must have run and Planning must exist.
void TFicheImpressionPlanning::AppliquerVue() {
  controles_.Appliquer(Vue);
  const TOptionsImprimablePlanning& o = Planning->OptionsPlanning();
  ComboBoxNombreGrillesParPage->SetItemIndex(Vue.IndexNombreParPage);
  ComboBoxHeureDebut->SetItemIndex(Vue.IndexHeureDebut);
  ComboBoxHeureFin->SetItemIndex(Vue.IndexHeureFin);
  // The field is written only when its text differs from the option. Its handler is taken off
  // meanwhile and put back after, otherwise SetText could run it and start the rule and the
  // preview again from inside this copy.
  if (ComboBoxNombreRessourcesParGrille->Text() != IntToStr(o.NbLignesParGrille)) {
    const TNotifyEvent garde = ComboBoxNombreRessourcesParGrille->OnChange;
    ComboBoxNombreRessourcesParGrille->OnChange = nullptr;
    ComboBoxNombreRessourcesParGrille->SetText(IntToStr(o.NbLignesParGrille));
    ComboBoxNombreRessourcesParGrille->OnChange = garde;
  }
  // Set after the general copy, so that this text is the one that stays. The label gives 3 lines
  // at most with one grid per page and 2 with any other number, as with 4 grids.
  Controle("LabelInfoNbLignesSousGrille")
      ->SetText("(" + TraduireCle("EcrImpressionEmploiMax") + " " + (o.NbGrillesMaxParPage == 1 ? "3" : "2") + " " +
                TraduireCle("EcrImpressionEmploiLignes") + ")");
  CadreDisposition->DefinirLibelleJours(Vue.Cadres.DispositionLibelleJours.Legende);
  // The caption is handed over only once the frame has its report. A later AppliquerVue gives it
  // then, as it stays in the view.
  if (CadrePresentation->Rapport)
    CadrePresentation->DefinirLibelleCadreJours(Vue.Cadres.PresentationEncadrerJours.Legende);
}

// The common end of the handlers that apply a rule. The message comes last, so that the controls
// and the preview already show what the rule decided while the user reads it. With 0 there is no
// message, which is what the rules without incompatibilities pass.
void TFicheImpressionPlanning::ApresRegle(Byte incompatibles) {
  AppliquerVue();
  ActualiserPrevisualisation();
  if (incompatibles) TMessageGrille::AfficherOptionsIncompatibles(incompatibles);
}

// Draws a sketch of the page from the options alone, not from the real lessons: letters stand for
// the resources, fixed hours or the chosen days for the columns. Everything is set anew at each
// call, so it can run after any change. The controls, Planning and the report must exist.
void TFicheImpressionPlanning::ActualiserPrevisualisation() {
  const TOptionsImprimablePlanning& o = Planning->OptionsPlanning();
  Visualisation1->SetTypeDessin(::Planning);
  TStringList* lignes = Visualisation1->Items1();
  lignes->Clear();
  // One letter per line of a grid, from a. The limit of 26 keeps the labels within a to z: 4 lines
  // give a, b, c, d, and 40 lines still give 26.
  for (Integer i = 0; i < std::min<Integer>(o.NbLignesParGrille, 26); ++i) lignes->Add(std::string(1, char('a' + i)));
  const Integer orientation = Rapport.Options()->Orientation;
  Visualisation1->SetFormat(orientation == 0 ? Portrait : Paysage);
  // The one-line-per-week layout gets the outline whatever the framing option says.
  Visualisation1->SetAfficheContourHoraires(o.RenduGrille.EncadrerHoraires || o.EstUneLigneParSemaine());
  TStringList* colonnes = Visualisation1->Items2();
  colonnes->Clear();
  Integer x = 1, yy = 1;
  if (!o.EstUneLigneParSemaine()) {
    for (const char* h : {"8h", "9h", "10", "11", "12", "13", "14", "15", "16", "17", "18"}) colonnes->Add(h);
    Visualisation1->SetAvecGrillesAccolees(false);
    // With the days following one another on a page, the sketch shows one grid per chosen day,
    // otherwise the number of grids per page. Five days chosen give 5 grids, which
    // DispositionPages spreads over x and yy for the orientation. At least 1 is passed, so that a
    // planning with no day ticked still has a layout.
    const Integer grilles = o.GrilleAImprimer == PlanningJoursMemePage ? NombreJoursPlanning(o.JoursPlanning)
                                                                       : o.NbGrillesMaxParPage;
    Rapport.DispositionPages(std::max<Integer>(grilles, 1), orientation, x, yy);
  } else {
    const Integer jours = std::max<Integer>(NombreJoursPlanning(o.JoursPlanning), 1);
    for (Integer j = 1; j <= 7; ++j)
      if (JourDansPlanning(o.JoursPlanning, j)) colonnes->Add(NomDuJour(j, false, true, false));
    Visualisation1->SetAvecGrillesAccolees(true);
    // In this layout the days are joined grids along one direction. With five days the sketch is 5
    // across and 1 down, or 1 across and 5 down when the hours run along the lines.
    x = o.RenduGrille.HorairesEnLignes ? 1 : jours;
    yy = o.RenduGrille.HorairesEnLignes ? jours : 1;
  }
  Visualisation1->SetNombreX(std::max<Integer>(1, x));
  Visualisation1->SetNombreY(std::max<Integer>(1, yy));
  Visualisation1->Invalidate();
}

// Fills the tree for the kind being edited from three sources: the ticks in coches_, the order in
// that kind's rendering, and the fixed hierarchy from ParentElementContenu. Each node carries its
// item number plus 1 as its data number, which is how LireArbreContenu finds it again. A kind
// without rendering leaves the tree empty.
void TFicheImpressionPlanning::ConstruireArbreContenu() {
  const Integer index = Contexte.IndexEdite;
  const TRenduCoursZV* rendu = Planning->OptionsPlanning().RenduCoursDeGenre(index);
  VCLTreeControl1->Vider();
  if (!rendu) return;
  const TypeCochesContenu& coches = coches_[std::size_t(index)];
  // Replaced only after Vider, because the root nodes are given the address of this member: the
  // old nodes must be gone before their orders change under them. For the same reason it is a
  // member and not a local.
  ordresContenu_ = TOrdresNodeTreeControl(TRenduCoursZV::NombreContenus);
  // Bounded by both sizes, so a stored order that is too long is cut and one that is too short
  // leaves the remaining entries as the constructor made them.
  for (Integer i = 0; i < Integer(rendu->OrdreContenu.size()) && i < TRenduCoursZV::NombreContenus; ++i)
    ordresContenu_.SetOrdre(i, rendu->OrdreContenu[std::size_t(i)]);
  auto texte = [index](Integer i) {
    // The kind's own root names the other resources of that kind.
    if ((i == 4 && index == 0) || (i == 9 && index == 1) || (i == 19 && index == 2))
      return TraduireCle("EcrImpressionEmploiAutres") + " " +
             TraduireCle(i == 4 ? Q_CLE_TRADUCTION("SupConstEnseignants")
                                : i == 9 ? Q_CLE_TRADUCTION("SupConstDiplomes1") : Q_CLE_TRADUCTION("SupConstSalles"));
    return TraduireCle(kClesContenu[i]);
  };
  std::vector<TQSSkinDataNoeud*> noeuds(NombreElementsContenu, nullptr);
  for (Integer racine : kRacines) {
    // Skipping an absent root skips its whole branch too, as its descendants are added further
    // down in this same pass.
    if (!coches[std::size_t(racine)].Present) continue;
    // Only the roots share ordresContenu_, through their entry in kEntrees. The nodes below get no
    // orders, and their own item number as position.
    noeuds[std::size_t(racine)] = VCLTreeControl1->AjouterNoeud(nullptr, kGenreCaseLibre, true, kEntrees[racine],
                                                                &ordresContenu_, racine + 1, texte(racine),
                                                                coches[std::size_t(racine)].Coche);
    for (Integer i = 0; i < NombreElementsContenu; ++i) {
      const Integer parent = ParentElementContenu(i);
      // Keeps the children and grandchildren of this root; a root, whose parent is negative, is
      // passed over. Two levels are the limit: an item deeper than that would not be found.
      if (parent < 0 || (parent != racine && ParentElementContenu(parent) != racine)) continue;
      // A grandchild needs its parent's node, which exists only if the parent has the smaller
      // number, since the items are taken in rising order. A new item must therefore be numbered
      // after its parent.
      if (parent != racine && !noeuds[std::size_t(parent)]) continue;
      // Items 7 and 8, the first name and the title of a teacher, can be unticked freely. The
      // other items below a root get the box kind that asks for at least one tick.
      const bool libre = i == 7 || i == 8;
      noeuds[std::size_t(i)] = VCLTreeControl1->AjouterNoeud(noeuds[std::size_t(parent)],
                                                             libre ? kGenreCaseLibre : kGenreCaseAuMoinsUne, true, i,
                                                             nullptr, i + 1, texte(i), coches[std::size_t(i)].Coche);
    }
  }
}

// The way back from the tree to the options, for the kind being edited. The ticks go to coches_,
// which keeps them while another kind is shown, and to the rendering, which is what the planning's
// options hold. The preview draws none of this content and isn't refreshed.
void TFicheImpressionPlanning::LireArbreContenu() {
  const Integer index = Contexte.IndexEdite;
  TRenduCoursZV* rendu = Planning->OptionsPlanning().RenduCoursDeGenre(index);
  if (!rendu) return;
  TypeCochesContenu& coches = coches_[std::size_t(index)];
  for (Integer i = 0; i < NombreElementsContenu; ++i) {
    // An item is present exactly when it has a node, so a root left out when the tree was built
    // stays out. The tick is asked for only when the node exists.
    coches[std::size_t(i)].Present = VCLTreeControl1->NoeudDeDonnee(i + 1) != nullptr;
    coches[std::size_t(i)].Coche = coches[std::size_t(i)].Present && VCLTreeControl1->NoeudCoche(i + 1);
  }
  // Comes before the rendering is written, because RenduDepuisCoches works from these same ticks
  // and must see them brought up to date.
  ActualiserActifs(coches);
  RenduDepuisCoches(*rendu, coches, false);
  // The root nodes were built on ordresContenu_, so it holds the order of the tree as it stands;
  // storing it with the ticks lets the next ConstruireArbreContenu restore both.
  rendu->OrdreContenu = ordresContenu_.Tableau();
}

void TFicheImpressionPlanning::ConstruireArbreIdentification() {
  const Integer index = Contexte.IndexEdite;
  TOptionsImprimablePlanning& o = Planning->OptionsPlanning();
  const Byte bits = IdentificationAffichee(index, o.RessourceTitreDeGenre(index));
  // The bits adjusted for display are stored at once, so the options agree with the ticks shown
  // even if the user never clicks in this tree.
  o.DefinirRessourceTitreDeGenre(index, bits);
  TreeControlIdentRessource->Vider();
  auto noeud = [&](TQSSkinDataNoeud* parent, Integer item) {
    return TreeControlIdentRessource->AjouterNoeud(parent, kGenreCaseLibre, true, item, nullptr, item + 1,
                                                   TraduireCle(kClesIdentification[item]),
                                                   (bits & BitsItemsIdentification[std::size_t(item)]) != 0);
  };
  TQSSkinDataNoeud* code = noeud(nullptr, 0);
  TQSSkinDataNoeud* nom = noeud(nullptr, 1);
  // Teachers have the title (item 4) and the first name (item 2) under the name. Classes and rooms
  // have the long label (item 3) beside it instead. An item without a node here counts as unticked
  // in LireArbreIdentification.
  if (index == 0) {
    noeud(nom, 4);
    noeud(nom, 2);
  } else {
    noeud(nullptr, 3);
  }
  TreeControlIdentRessource->Selectionner(code);
}

// Reads the tree, lets the rule settle the bits and stores them, then corrects the tree if the
// rule didn't follow it.
void TFicheImpressionPlanning::LireArbreIdentification() {
  const Integer index = Contexte.IndexEdite;
  TOptionsImprimablePlanning& o = Planning->OptionsPlanning();
  std::array<bool, 5> coches{};
  // A tick counts only if the node exists, is ticked and is active, so a greyed node reads as
  // unticked. The existence is tested first because the tree differs by kind: for rooms, items 2
  // and 4 have no node and give false.
  for (Integer item = 0; item < 5; ++item)
    coches[std::size_t(item)] = TreeControlIdentRessource->NoeudDeDonnee(item + 1) &&
                                TreeControlIdentRessource->NoeudCoche(item + 1) &&
                                TreeControlIdentRessource->NoeudActif(item + 1);
  const Byte avant = o.RessourceTitreDeGenre(index);
  // The rule receives the bits from before the click as well as the ticks, so it can hold on to a
  // choice the click would have removed. What it answers, not the raw ticks, is stored.
  const Byte bits = IdentificationDepuisCoches(index, avant, coches);
  o.DefinirRessourceTitreDeGenre(index, bits);
  // A tick the rule put back shows again.
  for (Integer item = 0; item < 5; ++item)
    if ((bits & BitsItemsIdentification[std::size_t(item)]) && !coches[std::size_t(item)] &&
        TreeControlIdentRessource->NoeudDeDonnee(item + 1)) {
      // If the user unticks the code and the rule keeps its bit, the stored bits and the tree
      // disagree until this rebuild. One rebuild redraws every item from the stored bits, hence
      // the break. It doesn't call back here, so there is no loop.
      ConstruireArbreIdentification();
      break;
    }
}
