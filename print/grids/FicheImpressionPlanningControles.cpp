// The day-planning print screen's controls: built once with the screen,
// named as on the form, bound to the rules of ReglesPlanning.h; the view
// model the rules leave is copied back onto them without running their
// handlers.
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
const Integer kEntrees[NombreElementsContenu] = {1, 0, 0, 0, 2, 0, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0,
                                                6, 0, 0, 7, 0, 0, 0, 3, 0, 0, 8, 10, 9, 11, 0};
// The identification items' captions.
const char* const kClesIdentification[5] = {Q_CLE_TRADUCTION("SupConstCode"), Q_CLE_TRADUCTION("SupConstNom"),
                                            Q_CLE_TRADUCTION("SupConstPrénom2"),
                                            Q_CLE_TRADUCTION("SupConstLibellé_long3"),
                                            Q_CLE_TRADUCTION("SupConstCivilité2")};

struct TLegende {
  const char* Nom;
  const char* Cle;
  bool Groupe;  // a group box's caption stands between two blanks
};
const TLegende kLegendes[] = {
    {"GroupBoxChoixDonnees", Q_CLE_TRADUCTION("EcrImpressionEmploiRessourcesAImprimer"), true},
    {"GroupBoxParSemaine", Q_CLE_TRADUCTION("EcrImpressionEmploiDefinitionPeriodeImpression"), true},
    {"GroupBoxIndisponibilites", Q_CLE_TRADUCTION("SupConstIndisponibilités2"), true},
    {"GroupBoxInformationsCours", Q_CLE_TRADUCTION("EcrImpressionEmploiInfosDansCours"), true},
    {"GroupBoxCoursAImprimer", Q_CLE_TRADUCTION("EcrImpressionEmploiCoursAImprimer"), true},
    {"GroupBoxPartieDiplome", Q_CLE_TRADUCTION("EcrImpressionEmploiPartieMemeDiplome"), true},
    {"GroupBoxOrientation", Q_CLE_TRADUCTION("SupConstOrientation1"), true},
    {"GroupBoxAxes", Q_CLE_TRADUCTION("EcrImpressionEmploiDefinitionAxes"), true},
    {"GroupBoxPlageAImprimer", Q_CLE_TRADUCTION("EcrImpressionEmploiPlagesAImprimer"), true},
    {"GroupBoxDispoBlocs", Q_CLE_TRADUCTION("EcrImpressionEmploiAgencerPlanning"), true},
    {"GroupBoxCouleurs", Q_CLE_TRADUCTION("EcrImpressionEmploiCouleurDesCours"), true},
    {"GroupBoxHoraires", Q_CLE_TRADUCTION("EcrImpressionEmploiHoraires"), true},
    {"GroupBoxPolice", Q_CLE_TRADUCTION("SupConstPolice1"), true},
    {"GroupBoxLignesGrille", Q_CLE_TRADUCTION("EcrImpressionEmploiLignesAImprimer"), true},
    {"GroupBoxRenvois", Q_CLE_TRADUCTION("EcrImpressionEmploiRenvois"), true},
    {"GroupBoxTitre", Q_CLE_TRADUCTION("EcrImpressionEmploiTitre"), true},
    {"CheckBoxTitreNumeroSemaine", Q_CLE_TRADUCTION("EcrImpressionEmploiNoSemaines"), false},
    {"CheckBoxTitreDate", Q_CLE_TRADUCTION("SupConstDate1"), false},
    {"LabelPourUnDiplome", Q_CLE_TRADUCTION("EcrImpressionEmploiPourDiplome"), false},
    {"CheckBoxPourDiplomeCoursDiplome", Q_CLE_TRADUCTION("EcrImpressionEmploiCoursDiplome"), false},
    {"CheckBoxPourDiplomeCoursTD", Q_CLE_TRADUCTION("EcrImpressionEmploiCoursTD"), false},
    {"CheckBoxPourDiplomeCoursOptions", Q_CLE_TRADUCTION("EcrImpressionEmploiCoursOptions"), false},
    {"LabelPourUnTD", Q_CLE_TRADUCTION("EcrImpressionEmploiPourTD"), false},
    {"CheckBoxPourTDCoursDiplome", Q_CLE_TRADUCTION("EcrImpressionEmploiCoursDiplome"), false},
    {"CheckBoxPourTDCoursPartiesLies", Q_CLE_TRADUCTION("EcrImpressionEmploiCoursPartiesLiees"), false},
    {"LabelPourUneOption", Q_CLE_TRADUCTION("EcrImpressionEmploiPourOption"), false},
    {"CheckBoxPourOptionCoursDiplome", Q_CLE_TRADUCTION("EcrImpressionEmploiCoursDiplome"), false},
    {"CheckBoxPourOptionCoursPartiesLies", Q_CLE_TRADUCTION("EcrImpressionEmploiCoursPartiesLiees"), false},
    {"CheckBoxRegrouperRessourcesMemeDiplome", Q_CLE_TRADUCTION("EcrImpressionPlanningRegrouperDiplomeLigne"), false},
    {"LabelHeureDebut", Q_CLE_TRADUCTION("SupConstDe1"), false},
    {"LabelHeureFin", Q_CLE_TRADUCTION("SupConstà1"), false},
    {"CheckBoxPlagesUtiles", Q_CLE_TRADUCTION("EcrImpressionEmploiIgnorerLesPlagesSansCours"), false},
    {"RadioButtonJoursMemePage", Q_CLE_TRADUCTION("EcrImpressionPlanningJoursEnchaines"), false},
    {"RadioButtonNbGrillesParPage", Q_CLE_TRADUCTION("EcrImpressionPlanningNombreGrillesParPage"), false},
    {"CheckBoxMaximiserGrille", Q_CLE_TRADUCTION("EcrImpressionEmploiMaximiserTailleGrilles"), false},
    {"CheckBoxMaximiserTranche", Q_CLE_TRADUCTION("EcrImpressionEmploiMaximiserTailleLignes"), false},
    {"RadioButtonGrilleUnique", Q_CLE_TRADUCTION("EcrImpressionPlanningGrilleUnique"), false},
    {"RadioButtonUneGrilleParJour", Q_CLE_TRADUCTION("EcrImpressionPlanningUneGrilleParJour"), false},
    {"RadioButtonRenvoisAucun", Q_CLE_TRADUCTION("EcrImpressionEmploiRenvoisAucun"), false},
    {"RadioButtonRenvoisPage", Q_CLE_TRADUCTION("EcrImpressionEmploiRenvoisApresPage"), false},
    {"RadioButtonRenvoisCumules", Q_CLE_TRADUCTION("EcrImpressionEmploiRenvoisALaFin"), false},
    {"RadioButtonRenvoisGrille", Q_CLE_TRADUCTION("EcrImpressionEmploiRenvoisSousGrille"), false},
    {"CheckBoxRenvoisParBloc", Q_CLE_TRADUCTION("EcrImpressionEmploiAgencerCommeLesGrilles"), false},
};

const char* const kRadiosRenvois[4] = {"RadioButtonRenvoisAucun", "RadioButtonRenvoisGrille", "RadioButtonRenvoisPage",
                                       "RadioButtonRenvoisCumules"};

// By the day grids' kind: the lines-per-grid label, the box of the lines
// without courses, the page break's box, the presentation's framing.
struct TLegendesGenre {
  const char *Nombre, *SansCours, *SautPage, *Cadrer;
};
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

void TFicheImpressionPlanning::CreerControles() {
  auto caseACocher = [this](TWinControl* parent, const std::string& nom, Integer x, Integer y, Integer l) {
    auto* c = controles_.CaseACocher(parent, nom, x, y, l);
    c->OnClick = [this, c, nom](TObject*) {
      const Byte bits = CliquerCasePlanning(Planning->OptionsPlanning(), Contexte, Vue, nom, c->Checked());
      ApresRegle(bits);
    };
    return c;
  };
  auto radio = [this](TWinControl* parent, const char* nom, Integer groupeIndex, Integer x, Integer y, Integer l,
                      std::function<void()> action) {
    auto* r = controles_.Radio(parent, nom, groupeIndex, x, y, l);
    r->OnClick = [this, r, action](TObject*) {
      if (!r->Checked()) return;
      action();
      ApresRegle(0);
    };
    return r;
  };
  auto combo = [this](TWinControl* parent, const char* nom, Integer x, Integer y, Integer l) {
    auto* c = new TQSbsSkinComboBox(this);
    c->SetParent(parent);
    c->SetBounds(x, y, l, 20);
    Nommer(nom, c);
    return c;
  };

  // Outside the tabs.
  GroupBoxChoixDonnees = controles_.Groupe(this, "GroupBoxChoixDonnees", 8, 8, 360, 92);
  if (Contexte.CodeGenre != GenreImpCours) {
    CadreChoixDonnees = new TFrameImpGrilleChoixDonnees(GroupBoxChoixDonnees);
    CadreChoixDonnees->SetParent(GroupBoxChoixDonnees);
    CadreChoixDonnees->SetAlign(alTop);
    Nommer("FrameImpGrilleChoixDonnees", CadreChoixDonnees);
  }
  GroupBoxParSemaine = controles_.Groupe(this, "GroupBoxParSemaine", 8, 124, 750, 96);
  CadreDomaine = new TFrameImpDomaine(GroupBoxParSemaine);
  CadreDomaine->SetParent(GroupBoxParSemaine);
  CadreDomaine->SetBounds(6, 16, 738, 76);
  Nommer("FrameImpDomaine", CadreDomaine);
  GroupBoxCible = controles_.Groupe(this, "GroupBoxCible", 376, 8, 382, 112);

  PageControl1 = new TQSbsSkinPageControl(this);
  PageControl1->SetParent(this);
  PageControl1->SetBounds(8, 226, 520, 400);
  Nommer("PageControl1", PageControl1);
  TabSheet1 = controles_.Onglet(PageControl1, "TabSheet1");
  Contenu = controles_.Onglet(PageControl1, "Contenu");
  TabSheet3 = controles_.Onglet(PageControl1, "TabSheet3");
  TabSheet4 = controles_.Onglet(PageControl1, "TabSheet4");

  auto* apercuDispo = controles_.Panneau(this, "PanelApercuDispo", 536, 226, 222, 360);
  Visualisation1 = new TQSSkinImpressionPrevi(apercuDispo);
  Visualisation1->SetParent(apercuDispo);
  Visualisation1->SetAlign(alClient);
  Nommer("Visualisation1", Visualisation1);
  auto* boutons = controles_.Panneau(this, "PanelBoutonsImpression", 536, 592, 222, 36);
  // Three buttons in the panel's width, the last one wider for the
  // longest caption ("Imprimer / envoyer"): widths fixed, not the standard one.
  auto bouton = [this, boutons](const char* nom, Integer x, Integer largeur) {
    auto* b = new TQSbsSkinButton(this);
    b->SetParent(boutons);
    b->SetCharteGraphique(false);
    b->SetBounds(x, 4, largeur, 26);
    Nommer(nom, b);
    return b;
  };
  ButtonApercu = bouton("ButtonApercu", 0, 60);
  ButtonFermer = bouton("ButtonFermer", 64, 60);
  ButtonImprimer = bouton("ButtonImprimer", 128, 94);
  ButtonApercu->OnClick = [this](TObject*) { ButtonApercuOuImprimerClick(true); };
  ButtonImprimer->OnClick = [this](TObject*) { ButtonApercuOuImprimerClick(false); };
  ButtonFermer->OnClick = [this](TObject*) { Close(); };

  // Contenu: the title, the availabilities, the content and identification trees.
  auto* titre = controles_.Groupe(Contenu, "GroupBoxTitre", 4, 4, 500, 44);
  caseACocher(titre, "CheckBoxTitreDate", 10, 18, 200);
  caseACocher(titre, "CheckBoxTitreNumeroSemaine", 220, 18, 200);
  auto* dispo = controles_.Groupe(Contenu, "GroupBoxIndisponibilites", 4, 50, 500, 44);
  caseACocher(dispo, "CheckBoxIndispo", 10, 18, 200);
  caseACocher(dispo, "CheckBoxVoeux", 220, 18, 200);
  auto* selectionGenre = controles_.Panneau(Contenu, "PanelSelectionGenre", 4, 96, 240, 28);
  ComboBoxChoixGenreRess = combo(selectionGenre, "ComboBoxChoixGenreRess", 4, 4, 230);
  ComboBoxChoixGenreRess->OnChange = [this](TObject*) { ChoisirGenreEdite(ComboBoxChoixGenreRess->ItemIndex()); };
  auto* infos = controles_.Groupe(Contenu, "GroupBoxInformationsCours", 4, 126, 240, 240);
  VCLTreeControl1 = new TQSSkinTreeControl(infos);
  VCLTreeControl1->SetParent(infos);
  VCLTreeControl1->SetBounds(6, 16, 228, 218);
  VCLTreeControl1->SetAvecGlisserDeplacer(true);
  VCLTreeControl1->OnMouseUpArbre = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer yy) {
    if (VCLTreeControl1->NoeudEnPosition(x, yy)) LireArbreContenu();
  };
  Nommer("VCLTreeControl1", VCLTreeControl1);
  auto* options = controles_.Panneau(Contenu, "PanelOptions", 248, 96, 256, 270);
  auto* ident = controles_.Groupe(options, "GroupBoxIdentRessources", 0, 0, 256, 94);
  TreeControlIdentRessource = new TQSSkinTreeControl(ident);
  TreeControlIdentRessource->SetParent(ident);
  TreeControlIdentRessource->SetBounds(6, 18, 244, 69);
  TreeControlIdentRessource->OnMouseUpArbre = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer yy) {
    if (TreeControlIdentRessource->NoeudEnPosition(x, yy)) LireArbreIdentification();
  };
  Nommer("TreeControlIdentRessource", TreeControlIdentRessource);
  auto* diplome = controles_.Panneau(options, "PanelOptionsDiplome", 0, 98, 256, 110);
  auto* cours = controles_.Groupe(diplome, "GroupBoxCoursAImprimer", 0, 0, 256, 110);
  controles_.Libelle(cours, "LabelPourUnDiplome", 4, 14, 244);
  caseACocher(cours, "CheckBoxPourDiplomeCoursDiplome", 8, 30, 78);
  caseACocher(cours, "CheckBoxPourDiplomeCoursTD", 88, 30, 78);
  caseACocher(cours, "CheckBoxPourDiplomeCoursOptions", 168, 30, 80);
  controles_.Libelle(cours, "LabelPourUnTD", 4, 50, 244);
  caseACocher(cours, "CheckBoxPourTDCoursDiplome", 8, 64, 110);
  caseACocher(cours, "CheckBoxPourTDCoursPartiesLies", 128, 64, 120);
  controles_.Libelle(cours, "LabelPourUneOption", 4, 84, 120);
  caseACocher(cours, "CheckBoxPourOptionCoursDiplome", 8, 86, 110);
  caseACocher(cours, "CheckBoxPourOptionCoursPartiesLies", 128, 86, 120);

  // TabSheet1: the page frame.
  CadrePage = new TFrameImpGrillePage(this);
  CadrePage->SetParent(TabSheet1);
  CadrePage->SetAlign(alClient);
  Nommer("FrameImpGrillePage", CadrePage);

  // TabSheet3: the axes and orientation, the hours and days, the layout.
  auto* axes = controles_.Groupe(TabSheet3, "GroupBoxAxes", 4, 4, 246, 78);
  auto* orientation = controles_.Groupe(TabSheet3, "GroupBoxOrientation", 254, 4, 250, 78);
  CadreDisposition = new TFrameImpGrilleDisposition(this);
  CadreDisposition->SetParent(TabSheet3);
  CadreDisposition->SetVisible(false);
  Nommer("FrameImpGrilleDisposition", CadreDisposition);
  CadreDisposition->PanelDefinitionAxes->SetParent(axes);
  CadreDisposition->PanelDefinitionAxes->SetAlign(alClient);
  CadreDisposition->PanelOrientation->SetParent(orientation);
  CadreDisposition->PanelOrientation->SetAlign(alClient);
  auto* plage = controles_.Groupe(TabSheet3, "GroupBoxPlageAImprimer", 4, 84, 500, 70);
  controles_.Libelle(plage, "LabelHeureDebut", 10, 20, 24);
  ComboBoxHeureDebut = combo(plage, "ComboBoxHeureDebut", 36, 18, 70);
  controles_.Libelle(plage, "LabelHeureFin", 112, 20, 24);
  ComboBoxHeureFin = combo(plage, "ComboBoxHeureFin", 138, 18, 70);
  ComboBoxHeureDebut->OnChange = [this](TObject*) {
    if (ComboBoxHeureDebut->ItemIndex() < 0) return;
    ChoisirHeureDebutPlanning(Planning->OptionsPlanning(), Vue, Cardinal(ComboBoxHeureDebut->ItemIndex()));
    ApresRegle(0);
  };
  ComboBoxHeureFin->OnChange = [this](TObject*) {
    if (ComboBoxHeureFin->ItemIndex() < 0) return;
    ChoisirHeureFinPlanning(Planning->OptionsPlanning(), Vue, Cardinal(ComboBoxHeureFin->ItemIndex()));
    ApresRegle(0);
  };
  caseACocher(plage, "CheckBoxPlagesUtiles", 220, 18, 270);
  for (std::size_t i = 0; i < 7; ++i) caseACocher(plage, CasesJoursPlanning()[i], 10 + Integer(i) * 70, 44, 68);
  auto* blocs = controles_.Groupe(TabSheet3, "GroupBoxDispoBlocs", 4, 156, 500, 170);
  radio(blocs, "RadioButtonJoursMemePage", 1, 10, 16, 240, [this] {
    ChoisirGrilleAImprimerPlanning(Planning->OptionsPlanning(), Contexte, Vue, PlanningJoursMemePage);
  });
  radio(blocs, "RadioButtonGrilleUnique", 3, 30, 36, 220, [this] {
    ChoisirSansEnchainementPlanning(Planning->OptionsPlanning(), Contexte, Vue, false);
  });
  radio(blocs, "RadioButtonUneGrilleParJour", 3, 30, 56, 220, [this] {
    ChoisirSansEnchainementPlanning(Planning->OptionsPlanning(), Contexte, Vue, true);
  });
  radio(blocs, "RadioButtonNbGrillesParPage", 1, 10, 76, 180, [this] {
    ChoisirGrilleAImprimerPlanning(Planning->OptionsPlanning(), Contexte, Vue, PlanningGrillesParPage);
  });
  ComboBoxNombreGrillesParPage = combo(blocs, "ComboBoxNombreGrillesParPage", 194, 76, 50);
  ComboBoxNombreGrillesParPage->OnChange = [this](TObject*) {
    const Integer i = ComboBoxNombreGrillesParPage->ItemIndex();
    if (i < 0 || i >= Integer(Vue.ElementsNombreParPage.size())) return;
    ApresRegle(ChoisirNombreGrillesParPage(Planning->OptionsPlanning(), Contexte, Vue,
                                           StrToInt(Vue.ElementsNombreParPage[std::size_t(i)])));
  };
  caseACocher(blocs, "CheckBoxMaximiserGrille", 30, 98, 220);
  controles_.Libelle(blocs, "LabelNombreRessourcesParGrille", 260, 18, 180);
  ComboBoxNombreRessourcesParGrille = new TEdit(this);
  ComboBoxNombreRessourcesParGrille->SetParent(blocs);
  ComboBoxNombreRessourcesParGrille->SetBounds(444, 16, 44, 20);
  ComboBoxNombreRessourcesParGrille->SetMaxLength(3);
  ComboBoxNombreRessourcesParGrille->OnChange = [this](TObject*) {
    const std::string t = ComboBoxNombreRessourcesParGrille->Text();
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) return;
    ChoisirNombreLignesParGrille(Planning->OptionsPlanning(), StrToInt(t));
    Vue.NombreLignesParGrille = Planning->OptionsPlanning().NbLignesParGrille;
    ActualiserPrevisualisation();
  };
  Nommer("ComboBoxNombreRessourcesParGrille", ComboBoxNombreRessourcesParGrille);
  caseACocher(blocs, "CheckBoxRessourcesSansCours", 260, 40, 236);
  caseACocher(blocs, "CheckBoxSautPageChaqueRessource", 260, 60, 236);
  caseACocher(blocs, "CheckBoxMaximiserTranche", 260, 80, 236);
  auto* optionDisposition = controles_.Panneau(TabSheet3, "PanelOptionDisposition", 4, 328, 500, 44);
  auto* partie = controles_.Groupe(optionDisposition, "GroupBoxPartieDiplome", 0, 0, 500, 44);
  caseACocher(partie, "CheckBoxRegrouperRessourcesMemeDiplome", 10, 18, 480);
  controles_.Libelle(TabSheet3, "LabelPiedGrille", 8, 374, 120);
  EditPiedGrille = new TEdit(this);
  EditPiedGrille->SetParent(TabSheet3);
  EditPiedGrille->SetBounds(130, 372, 370, 20);
  EditPiedGrille->SetMaxLength(80);
  EditPiedGrille->OnChange = [this](TObject*) {
    // The footer without its leading and trailing blanks.
    const std::string t = EditPiedGrille->Text();
    const auto debut = t.find_first_not_of(' ');
    Planning->OptionsPlanning().PiedGrilles =
        debut == std::string::npos ? "" : t.substr(debut, t.find_last_not_of(' ') - debut + 1);
  };
  Nommer("EditPiedGrille", EditPiedGrille);

  // TabSheet4: the presentation frame's panels and the footnotes.
  CadrePresentation = new TFrameImpGrillePresentation(this);
  CadrePresentation->SetParent(TabSheet4);
  CadrePresentation->SetVisible(false);
  Nommer("FrameImpGrillePresentation", CadrePresentation);
  struct TPlace {
    const char* Groupe;
    TPanel* Panneau;
    Integer X, Y;
  };
  for (const TPlace& p : {TPlace{"GroupBoxPolice", CadrePresentation->PanelPolice, 4, 4},
                          TPlace{"GroupBoxHoraires", CadrePresentation->PanelHoraire, 254, 4},
                          TPlace{"GroupBoxCouleurs", CadrePresentation->PanelCouleurs, 4, 88},
                          TPlace{"GroupBoxLignesGrille", CadrePresentation->PanelLigneGrille, 254, 88}}) {
    TQSSkinGroupBox* g = controles_.Groupe(TabSheet4, p.Groupe, p.X, p.Y, 250, 84);
    p.Panneau->SetParent(g);
    p.Panneau->SetAlign(alClient);
  }
  auto* renvois = controles_.Groupe(TabSheet4, "GroupBoxRenvois", 4, 176, 500, 120);
  for (Integer i = 0; i < 4; ++i)
    radio(renvois, kRadiosRenvois[i], 2, 10, 16 + 20 * i, 230,
          [this, i] { ChoisirRenvoisPlanning(Planning->OptionsPlanning(), Vue, i); });
  controles_.Libelle(renvois, "LabelInfoNbLignesSousGrille", 244, 38, 200);
  caseACocher(renvois, "CheckBoxRenvoisParBloc", 244, 76, 250);

  CadreCible = new TFrameImpGrilleCible(GroupBoxCible);
  CadreCible->SetParent(GroupBoxCible);
  CadreCible->SetAlign(alClient);
  Nommer("FrameImpGrilleCible", CadreCible);

  for (const TLegende& l : kLegendes)
    if (TControl* c = Controle(l.Nom)) c->SetText(l.Groupe ? " " + TraduireCle(l.Cle) + " " : TraduireCle(l.Cle));
  Controle("CheckBoxIndispo")->SetText(TraduireCle("SupConstIndisponibilités2") + " (--)");
  Controle("CheckBoxVoeux")->SetText(TraduireCle("SupConstVoeux1") + " (++)");
  Controle("LabelPiedGrille")->SetText(TraduireCle("EcrImpressionEmploiPiedGrille") + " :");
  ButtonFermer->SetCaption(TraduireCle("SupConstFermer"));
  ButtonApercu->SetCaption(TraduireCle("SupConstAperçu2"));
  TabSheet1->SetCaption(TraduireCle("SupConstPage1"));
  Contenu->SetCaption(TraduireCle("SupImpressionContenu"));
  TabSheet3->SetCaption(TraduireCle("SupImpressionDisposition"));
  TabSheet4->SetCaption(TraduireCle("EcrImpressionEmploiPresentation"));
  for (const char* cle : {Q_CLE_TRADUCTION("SupConstEnseignants1"), Q_CLE_TRADUCTION("SupConstDiplomes2"),
                          Q_CLE_TRADUCTION("SupConstSalles1")})
    ComboBoxChoixGenreRess->Items()->Add(TraduireCle(cle));
  // The hour labels of the places of the day.
  for (const auto& l : BlocPreferencesBase.LibellesDebut) ComboBoxHeureDebut->Items()->Add(l.Texte);
  for (const auto& l : BlocPreferencesBase.LibellesFin) ComboBoxHeureFin->Items()->Add(l.Texte);
  for (Integer n : NombresGrillesPlanningProposes()) ComboBoxNombreGrillesParPage->Items()->Add(IntToStr(n));
}

void TFicheImpressionPlanning::DisposerSelonGenre() {
  TControl* selection = Controle("PanelSelectionGenre");
  TControl* infos = Controle("GroupBoxInformationsCours");
  TControl* options = Controle("PanelOptions");
  TControl* diplome = Controle("PanelOptionsDiplome");
  if (!selection || !infos || !options || !diplome || !VCLTreeControl1) return;
  dispose_ = true;
  if (Contexte.GenrePlanning != PlanningGeneral) {
    const Integer haut = selection->Top() - 10;
    for (TControl* c : {infos, options}) c->SetBounds(c->Left(), haut, c->Width(), c->Height() + 30);
    VCLTreeControl1->SetBounds(VCLTreeControl1->Left(), 19, VCLTreeControl1->Width(), VCLTreeControl1->Height() + 30);
    diplome->SetHeight(diplome->Height() + 30);
  }
  // The classes' options under the identification, at the bottom of the
  // options; the grouping of a class's parts at the top of its panel.
  diplome->SetAlign(alBottom);
  if (TControl* partie = Controle("GroupBoxPartieDiplome")) partie->SetAlign(alTop);
}

void TFicheImpressionPlanning::AdapterGenre() {
  if (!dispose_) DisposerSelonGenre();
  static const char* const kTitres[4] = {Q_CLE_TRADUCTION("EcrImpressionPlanningTitreFenetreEnseignants"),
                                         Q_CLE_TRADUCTION("EcrImpressionPlanningTitreFenetreDiplomes"),
                                         Q_CLE_TRADUCTION("EcrImpressionPlanningTitreFenetreSalles"),
                                         Q_CLE_TRADUCTION("EcrImpressionPlanningTitreFenetreGeneral")};
  const Integer g = std::min<Integer>(Contexte.GenrePlanning, 3);
  SetCaption(TraduireCle(kTitres[g]));
  Vue["PanelSelectionGenre"].Visible = Contexte.GenrePlanning == PlanningGeneral;
  Vue["LabelNombreRessourcesParGrille"].Legende = TraduireCle(kLegendesGenre[g].Nombre);
  Vue["CheckBoxRessourcesSansCours"].Legende = TraduireCle(kLegendesGenre[g].SansCours);
  Vue["CheckBoxSautPageChaqueRessource"].Legende = TraduireCle(kLegendesGenre[g].SautPage);
  Vue["PresentationEncadrerJours"].Legende = TraduireCle(kLegendesGenre[g].Cadrer);
  static const char* const kIdent[3] = {Q_CLE_TRADUCTION("EcrImpressionPlanningIdentificationEnseignants"),
                                        Q_CLE_TRADUCTION("EcrImpressionPlanningIdentificationDiplomes"),
                                        Q_CLE_TRADUCTION("EcrImpressionPlanningIdentificationSalles")};
  static const char* const kRessources[3] = {Q_CLE_TRADUCTION("SupConstEnseignants1"),
                                             Q_CLE_TRADUCTION("SupConstDiplomes2"), Q_CLE_TRADUCTION("SupConstSalles1")};
  const Integer i = std::clamp<Integer>(Contexte.IndexEdite, 0, 2);
  Vue["GroupBoxIdentRessources"].Legende = " " + TraduireCle(kIdent[i]) + " ";
  // The identification of teachers holds one more line.
  if (TControl* ident = Controle("GroupBoxIdentRessources")) ident->SetHeight(i == 0 ? 94 : 76);
  if (TreeControlIdentRessource) TreeControlIdentRessource->SetHeight(i == 0 ? 69 : 53);
  Vue["PanelOptionsDiplome"].Visible = i == 1;
  Vue["DispositionLibelleRessources"].Legende =
      TraduireCle(kRessources[Contexte.CodeGenre == GenreImpDiplomes ? 1 : Contexte.CodeGenre == GenreImpSalles ? 2 : 0]);
  if (ComboBoxChoixGenreRess && ComboBoxChoixGenreRess->ItemIndex() != i && Contexte.GenrePlanning == PlanningGeneral)
    ComboBoxChoixGenreRess->SetItemIndex(i);
}

void TFicheImpressionPlanning::ChoisirGenreEdite(Integer index) {
  if (Contexte.GenrePlanning != PlanningGeneral || index < 0 || index > 2) return;
  Contexte.IndexEdite = index;
  AdapterGenre();
  AppliquerVue();
  ConstruireArbreContenu();
  ConstruireArbreIdentification();
}

void TFicheImpressionPlanning::AppliquerVue() {
  controles_.Appliquer(Vue);
  const TOptionsImprimablePlanning& o = Planning->OptionsPlanning();
  ComboBoxNombreGrillesParPage->SetItemIndex(Vue.IndexNombreParPage);
  ComboBoxHeureDebut->SetItemIndex(Vue.IndexHeureDebut);
  ComboBoxHeureFin->SetItemIndex(Vue.IndexHeureFin);
  if (ComboBoxNombreRessourcesParGrille->Text() != IntToStr(o.NbLignesParGrille)) {
    const TNotifyEvent garde = ComboBoxNombreRessourcesParGrille->OnChange;
    ComboBoxNombreRessourcesParGrille->OnChange = nullptr;
    ComboBoxNombreRessourcesParGrille->SetText(IntToStr(o.NbLignesParGrille));
    ComboBoxNombreRessourcesParGrille->OnChange = garde;
  }
  Controle("LabelInfoNbLignesSousGrille")
      ->SetText("(" + TraduireCle("EcrImpressionEmploiMax") + " " + (o.NbGrillesMaxParPage == 1 ? "3" : "2") + " " +
                TraduireCle("EcrImpressionEmploiLignes") + ")");
  CadreDisposition->DefinirLibelleJours(Vue.Controle("DispositionLibelleRessources").Legende);
  if (CadrePresentation->Rapport)
    CadrePresentation->DefinirLibelleCadreJours(Vue.Controle("PresentationEncadrerJours").Legende);
}

void TFicheImpressionPlanning::ApresRegle(Byte incompatibles) {
  AppliquerVue();
  ActualiserPrevisualisation();
  if (incompatibles) TMessageGrille::AfficherOptionsIncompatibles(incompatibles);
}

void TFicheImpressionPlanning::ActualiserPrevisualisation() {
  const TOptionsImprimablePlanning& o = Planning->OptionsPlanning();
  Visualisation1->SetTypeDessin(::Planning);
  TStringList* lignes = Visualisation1->Items1();
  lignes->Clear();
  for (Integer i = 0; i < std::min<Integer>(o.NbLignesParGrille, 26); ++i) lignes->Add(std::string(1, char('a' + i)));
  const Integer orientation = Rapport.Options()->Orientation;
  Visualisation1->SetFormat(orientation == 0 ? Portrait : Paysage);
  Visualisation1->SetAfficheContourHoraires(o.RenduGrille.EncadrerHoraires || o.EstUneLigneParSemaine());
  TStringList* colonnes = Visualisation1->Items2();
  colonnes->Clear();
  Integer x = 1, yy = 1;
  if (!o.EstUneLigneParSemaine()) {
    for (const char* h : {"8h", "9h", "10", "11", "12", "13", "14", "15", "16", "17", "18"}) colonnes->Add(h);
    Visualisation1->SetAvecGrillesAccolees(false);
    const Integer grilles = o.GrilleAImprimer == PlanningJoursMemePage ? NombreJoursPlanning(o.JoursPlanning)
                                                                       : o.NbGrillesMaxParPage;
    Rapport.DispositionPages(std::max<Integer>(grilles, 1), orientation, x, yy);
  } else {
    const Integer jours = std::max<Integer>(NombreJoursPlanning(o.JoursPlanning), 1);
    for (Integer j = 1; j <= 7; ++j)
      if (JourDansPlanning(o.JoursPlanning, j)) colonnes->Add(NomDuJour(j, false, true, false));
    Visualisation1->SetAvecGrillesAccolees(true);
    x = o.RenduGrille.HorairesEnLignes ? 1 : jours;
    yy = o.RenduGrille.HorairesEnLignes ? jours : 1;
  }
  Visualisation1->SetNombreX(std::max<Integer>(1, x));
  Visualisation1->SetNombreY(std::max<Integer>(1, yy));
  Visualisation1->Invalidate();
}

void TFicheImpressionPlanning::ConstruireArbreContenu() {
  const Integer index = Contexte.IndexEdite;
  const TRenduCoursZV* rendu = Planning->OptionsPlanning().RenduCoursDeGenre(index);
  VCLTreeControl1->Vider();
  if (!rendu) return;
  const TypeCochesContenu& coches = coches_[std::size_t(index)];
  ordresContenu_ = TOrdresNodeTreeControl(TRenduCoursZV::NombreContenus);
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
    if (!coches[std::size_t(racine)].Present) continue;
    noeuds[std::size_t(racine)] = VCLTreeControl1->AjouterNoeud(nullptr, kGenreCaseLibre, true, kEntrees[racine],
                                                                &ordresContenu_, racine + 1, texte(racine),
                                                                coches[std::size_t(racine)].Coche);
    for (Integer i = 0; i < NombreElementsContenu; ++i) {
      const Integer parent = ParentElementContenu(i);
      if (parent < 0 || (parent != racine && ParentElementContenu(parent) != racine)) continue;
      if (parent != racine && !noeuds[std::size_t(parent)]) continue;
      const bool libre = i == 7 || i == 8;
      noeuds[std::size_t(i)] = VCLTreeControl1->AjouterNoeud(noeuds[std::size_t(parent)],
                                                             libre ? kGenreCaseLibre : kGenreCaseAuMoinsUne, true, i,
                                                             nullptr, i + 1, texte(i), coches[std::size_t(i)].Coche);
    }
  }
}

void TFicheImpressionPlanning::LireArbreContenu() {
  const Integer index = Contexte.IndexEdite;
  TRenduCoursZV* rendu = Planning->OptionsPlanning().RenduCoursDeGenre(index);
  if (!rendu) return;
  TypeCochesContenu& coches = coches_[std::size_t(index)];
  for (Integer i = 0; i < NombreElementsContenu; ++i) {
    coches[std::size_t(i)].Present = VCLTreeControl1->NoeudDeDonnee(i + 1) != nullptr;
    coches[std::size_t(i)].Coche = coches[std::size_t(i)].Present && VCLTreeControl1->NoeudCoche(i + 1);
  }
  ActualiserActifs(coches);
  RenduDepuisCoches(*rendu, coches, false);
  rendu->OrdreContenu = ordresContenu_.Tableau();
}

void TFicheImpressionPlanning::ConstruireArbreIdentification() {
  const Integer index = Contexte.IndexEdite;
  TOptionsImprimablePlanning& o = Planning->OptionsPlanning();
  const Byte bits = IdentificationAffichee(index, o.RessourceTitreDeGenre(index));
  o.DefinirRessourceTitreDeGenre(index, bits);
  TreeControlIdentRessource->Vider();
  auto noeud = [&](TQSSkinDataNoeud* parent, Integer item) {
    return TreeControlIdentRessource->AjouterNoeud(parent, kGenreCaseLibre, true, item, nullptr, item + 1,
                                                   TraduireCle(kClesIdentification[item]),
                                                   (bits & BitsItemsIdentification[std::size_t(item)]) != 0);
  };
  TQSSkinDataNoeud* code = noeud(nullptr, 0);
  TQSSkinDataNoeud* nom = noeud(nullptr, 1);
  if (index == 0) {
    noeud(nom, 4);
    noeud(nom, 2);
  } else {
    noeud(nullptr, 3);
  }
  TreeControlIdentRessource->Selectionner(code);
}

void TFicheImpressionPlanning::LireArbreIdentification() {
  const Integer index = Contexte.IndexEdite;
  TOptionsImprimablePlanning& o = Planning->OptionsPlanning();
  std::array<bool, 5> coches{};
  for (Integer item = 0; item < 5; ++item)
    coches[std::size_t(item)] = TreeControlIdentRessource->NoeudDeDonnee(item + 1) &&
                                TreeControlIdentRessource->NoeudCoche(item + 1) &&
                                TreeControlIdentRessource->NoeudActif(item + 1);
  const Byte avant = o.RessourceTitreDeGenre(index);
  const Byte bits = IdentificationDepuisCoches(index, avant, coches);
  o.DefinirRessourceTitreDeGenre(index, bits);
  // A tick the rule put back shows again.
  for (Integer item = 0; item < 5; ++item)
    if ((bits & BitsItemsIdentification[std::size_t(item)]) && !coches[std::size_t(item)] &&
        TreeControlIdentRessource->NoeudDeDonnee(item + 1)) {
      ConstruireArbreIdentification();
      break;
    }
}
