// The timetable print screen's controls: built once with the screen, named
// as on the form, bound to the rules of ReglesEmploi.h; the view model the
// rules leave is copied back onto them without running their handlers.
#include <algorithm>
#include <cstring>

#include "data/resources/SupParametres.h"
#include "data/resources/Sites.h"
#include "data/resources/SupJours.h"
#include "framework/Semaines.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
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
#include "print/grids/RessourcesAImprimer.h"
#include "framework/JeuxCouleurs.h"
#include "platform/qt/Bitmaps.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/SkinData.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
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

// The caption of each named control, set once.
struct TLegende {
  const char* Nom;
  const char* Cle;
  bool Groupe;  // a group box's caption stands between two blanks
};
const TLegende kLegendes[] = {
    {"GroupBoxChoixDonnees", Q_CLE_TRADUCTION("EcrImpressionEmploiRessourcesAImprimer"), true},
    {"GroupBoxParSemaine", Q_CLE_TRADUCTION("EcrImpressionEmploiDefinitionPeriodeImpression"), true},
    {"GroupBoxIndisponibilites", Q_CLE_TRADUCTION("SupConstIndisponibilités2"), true},
    {"CheckBoxTitreNumeroSemaine", Q_CLE_TRADUCTION("EcrImpressionEmploiNoSemaines"), false},
    {"CheckBoxTitreCode", Q_CLE_TRADUCTION("SupConstCode"), false},
    {"CheckBoxTitreLibelleLong", Q_CLE_TRADUCTION("SupConstLibellé_long3"), false},
    {"CheckBoxTitreCivilite", Q_CLE_TRADUCTION("SupConstCivilité2"), false},
    {"CheckBoxTitrePrenom", Q_CLE_TRADUCTION("SupConstPrénom2"), false},
    {"CheckBoxTitreCapacite", Q_CLE_TRADUCTION("SupConstCapacité2"), false},
    {"CheckBoxTitreDate", Q_CLE_TRADUCTION("SupConstDate1"), false},
    {"CheckBoxTitrePeriodesCalendrier", Q_CLE_TRADUCTION("EcrImpressionEmploiUtiliserPeriodesCalendrier"), false},
    {"GroupBoxInformationsCours", Q_CLE_TRADUCTION("EcrImpressionEmploiInfosDansCours"), true},
    {"GroupBoxCoursAImprimer", Q_CLE_TRADUCTION("EcrImpressionEmploiCoursAImprimer"), true},
    {"LabelPourUnRegroupement", Q_CLE_TRADUCTION("EcrImpressionEmploiPourRegroupement"), false},
    {"CheckBoxPourRegroupementCoursComposantes", Q_CLE_TRADUCTION("EcrImpressionEmploiCoursComposantes"), false},
    {"LabelPourUnDiplome", Q_CLE_TRADUCTION("EcrImpressionEmploiPourDiplome"), false},
    {"CheckBoxPourDiplomeCoursDiplome", Q_CLE_TRADUCTION("EcrImpressionEmploiCoursDiplome"), false},
    {"CheckBoxPourDiplomeCoursTD", Q_CLE_TRADUCTION("EcrImpressionEmploiCoursTD"), false},
    {"CheckBoxPourDiplomeCoursOptions", Q_CLE_TRADUCTION("EcrImpressionEmploiCoursOptions"), false},
    {"LabelPourUnTD", Q_CLE_TRADUCTION("EcrImpressionEmploiPourTD"), false},
    {"CheckBoxPourTDCoursPartiesLies", Q_CLE_TRADUCTION("EcrImpressionEmploiCoursPartiesLiees"), false},
    {"CheckBoxPourTDCoursDiplome", Q_CLE_TRADUCTION("EcrImpressionEmploiCoursDiplome"), false},
    {"LabelPourUneOption", Q_CLE_TRADUCTION("EcrImpressionEmploiPourOption"), false},
    {"CheckBoxPourOptionCoursPartiesLies", Q_CLE_TRADUCTION("EcrImpressionEmploiCoursPartiesLiees"), false},
    {"CheckBoxPourOptionCoursDiplome", Q_CLE_TRADUCTION("EcrImpressionEmploiCoursDiplome"), false},
    {"GroupBoxPartieDiplome", Q_CLE_TRADUCTION("EcrImpressionEmploiPartieMemeDiplome"), true},
    {"CheckBoxRegrouperRessourcesMemeDiplome", Q_CLE_TRADUCTION("EcrImpressionEmploiRegrouperRessource"), false},
    {"LabelRegrouperRessourcesMemeDiplome", Q_CLE_TRADUCTION("EcrImpressionEmploiRegrouperRessourceLabel"), false},
    {"OptionsRegroupement", Q_CLE_TRADUCTION("EcrImpressionEmploiRappel"), true},
    {"CheckBoxListeComposant", Q_CLE_TRADUCTION("EcrImpressionEmploiRappelComposantesBasDePage"), false},
    {"OptionsKMWA", Q_CLE_TRADUCTION("EcrImpressionEmploiOptionsKMWA"), true},
    {"CheckBoxImprimerRecapitulatifKMWA", Q_CLE_TRADUCTION("EcrImpressionEmploiRecapKMWA"), false},
    {"CheckBoxAvecCumulDebutAnnee", Q_CLE_TRADUCTION("EcrImpressionEmploiCumulKMWA"), false},
    {"GroupBoxOrientation", Q_CLE_TRADUCTION("SupConstOrientation1"), true},
    {"GroupBoxAxes", Q_CLE_TRADUCTION("EcrImpressionEmploiDefinitionAxes"), true},
    {"GroupBoxPlageAImprimer", Q_CLE_TRADUCTION("EcrImpressionEmploiPlagesAImprimer"), true},
    {"CheckBoxPlagesUtiles", Q_CLE_TRADUCTION("EcrImpressionEmploiIgnorerLesPlagesSansCours"), false},
    {"GroupBoxDispoBlocs", Q_CLE_TRADUCTION("EcrImpressionEmploiOWKAImprimer"), true},
    {"RadioButton1GrilleParPeriode", Q_CLE_TRADUCTION("EcrImpressionEmploiOWKUneGrillePourPeriodeImpression"), false},
    {"RadioButton1GrilleOWKDifferent", Q_CLE_TRADUCTION("EcrImpressionEmploiOWKUneGrilleParOWKDifferent"), false},
    {"RadioButton1GrilleParSemaine", Q_CLE_TRADUCTION("EcrImpressionEmploiOWKUneGrilleParSemaine"), false},
    {"RadioButton1LigneParSemaine", Q_CLE_TRADUCTION("EcrImpressionEmploiOWKUneLigneParSemaine"), false},
    {"RadioButton1TableauParMois", Q_CLE_TRADUCTION("EcrImpressionEmploiOWKUnTableauParMois"), false},
    {"CheckBoxCalendrierBasPage", Q_CLE_TRADUCTION("EcrImpressionEmploiCalendrierBasDePage"), false},
    {"CheckBoxSautPageChaqueRessource", Q_CLE_TRADUCTION("EcrImpressionEmploiSautPageChaqueRessource"), false},
    {"CheckBoxMaximiserGrille", Q_CLE_TRADUCTION("EcrImpressionEmploiMaximiserTailleGrilles"), false},
    {"CheckBoxMaximiserLigne", Q_CLE_TRADUCTION("EcrImpressionEmploiMaximiserTailleLignes"), false},
    {"CheckBoxSemaineSansCours", Q_CLE_TRADUCTION("EcrImpressionEmploiIgnorerSemainesSansCours"), false},
    {"CheckBoxJoursSansCours", Q_CLE_TRADUCTION("EcrImpressionEmploiIgnorerDatesSansCours"), false},
    {"CheckBoxLibSemaineEnNumero", Q_CLE_TRADUCTION("EcrImpressionEmploiNommerLesSemainesParLeurNumero"), false},
    {"GroupBoxCouleurs", Q_CLE_TRADUCTION("EcrImpressionEmploiCouleurDesCours"), true},
    {"GroupBoxHoraires", Q_CLE_TRADUCTION("EcrImpressionEmploiHoraires"), true},
    {"GroupBoxPolice", Q_CLE_TRADUCTION("SupConstPolice1"), true},
    {"GroupBoxLignesGrille", Q_CLE_TRADUCTION("EcrImpressionEmploiLignesAImprimer"), true},
    {"GroupBoxRenvois", Q_CLE_TRADUCTION("EcrImpressionEmploiRenvois"), true},
    {"RadioButtonRenvoisAucun", Q_CLE_TRADUCTION("EcrImpressionEmploiRenvoisAucun"), false},
    {"RadioButtonRenvoisPage", Q_CLE_TRADUCTION("EcrImpressionEmploiRenvoisApresPage"), false},
    {"RadioButtonRenvoisCumules", Q_CLE_TRADUCTION("EcrImpressionEmploiRenvoisALaFin"), false},
    {"RadioButtonRenvoisGrille", Q_CLE_TRADUCTION("EcrImpressionEmploiRenvoisSousGrille"), false},
    {"CheckBoxRenvoisParBloc", Q_CLE_TRADUCTION("EcrImpressionEmploiAgencerCommeLesGrilles"), false},
    {"GroupBoxCible", Q_CLE_TRADUCTION("EcrImpressionEmploiSortie"), true},
};

const char* const kRadiosDisposition[5] = {"RadioButton1GrilleParPeriode", "RadioButton1GrilleOWKDifferent",
                                           "RadioButton1GrilleParSemaine", "RadioButton1LigneParSemaine",
                                           "RadioButton1TableauParMois"};
const char* const kRadiosRenvois[4] = {"RadioButtonRenvoisAucun", "RadioButtonRenvoisGrille",
                                       "RadioButtonRenvoisPage", "RadioButtonRenvoisCumules"};

}  // namespace

void TFicheImpressionEmploi::Nommer(const std::string& nom, TControl* c) { controles_.Nommer(nom, c); }

TControl* TFicheImpressionEmploi::Controle(const std::string& nom) const { return controles_.Controle(nom); }

void TFicheImpressionEmploi::CreerControles() {
  TOptionsImprimableEmploi& o = Emploi->OptionsEmploi();
  auto caseACocher = [this](TWinControl* parent, const char* nom, Integer x, Integer y, Integer l) {
    auto* c = controles_.CaseACocher(parent, nom, x, y, l);
    const std::string n = nom;
    c->OnClick = [this, c, n](TObject*) {
      ApresRegle(CliquerCase(*Rapport.Options(), Emploi->OptionsEmploi(), Contexte, Vue, n, c->Checked()));
    };
    return c;
  };

  // Outside the tabs. A group's children stand in its client area, under
  // its caption: a group is 20 pixels wider and 33 higher than what it holds.
  GroupBoxChoixDonnees = controles_.Groupe(this, "GroupBoxChoixDonnees", 8, 4, 330, 124);
  // A resource list's lines: the resources frame with each choice's count.
  const Byte genreImpression = Arguments().GenreImpression;
  if (genreImpression != GenreImpEtudiants && genreImpression != GenreImpCours) {
    CadreChoixDonnees = new TFrameImpGrilleChoixDonnees(GroupBoxChoixDonnees);
    CadreChoixDonnees->SetParent(GroupBoxChoixDonnees);
    CadreChoixDonnees->SetAlign(alTop);
    Nommer("FrameImpGrilleChoixDonnees", CadreChoixDonnees);
  }
  caseACocher(this, "CheckBoxImpressionOWKModifie", 12, 132, 326);
  PanelNomRessourceCoursCourant = controles_.Libelle(this, "PanelNomRessourceCoursCourant", 16, 30, 310);
  GroupBoxParSemaine = controles_.Groupe(this, "GroupBoxParSemaine", 8, 192, 752, 110);
  CadreDomaine = new TFrameImpDomaine(GroupBoxParSemaine);
  CadreDomaine->SetParent(GroupBoxParSemaine);
  CadreDomaine->SetBounds(0, 0, 732, 76);
  Nommer("FrameImpDomaine", CadreDomaine);
  DomaineMoisImp = new TQSSkinCustomDomaine(GroupBoxParSemaine);
  DomaineMoisImp->SetParent(GroupBoxParSemaine);
  DomaineMoisImp->SetBounds(0, 0, 672, 60);
  Nommer("DomaineMoisImp", DomaineMoisImp);
  PanelCompteurMois = controles_.Libelle(GroupBoxParSemaine, "PanelCompteurMois", 680, 22, 50);
  // The output frame's panels are 150 pixels high.
  GroupBoxCible = controles_.Groupe(this, "GroupBoxCible", 342, 4, 418, 184);

  PageControl1 = new TQSbsSkinPageControl(this);
  PageControl1->SetParent(this);
  PageControl1->SetBounds(8, 306, 520, 340);
  Nommer("PageControl1", PageControl1);
  Page = controles_.Onglet(PageControl1, "Page");
  Contenu = controles_.Onglet(PageControl1, "Contenu");
  TabSheet3 = controles_.Onglet(PageControl1, "TabSheet3");
  TabSheet4 = controles_.Onglet(PageControl1, "TabSheet4");
  ParametresEmail = controles_.Onglet(PageControl1, "ParametresEmail");

  // What a tab holds scrolls when it is higher than the tab.
  auto defilement = [this](TQSbsSkinTabSheet* onglet, const char* nom) {
    auto* d = new TQSbsSkinScrollBox(this);
    d->SetParent(onglet);
    d->SetAlign(alClient);
    d->BorderStyle = bsNone;
    Nommer(nom, d);
    return d;
  };
  TQSbsSkinScrollBox* defilementContenu = defilement(Contenu, "ScrollBoxContenu");
  TQSbsSkinScrollBox* defilementDisposition = defilement(TabSheet3, "ScrollBoxDisposition");
  TQSbsSkinScrollBox* defilementPresentation = defilement(TabSheet4, "ScrollBoxPresentation");

  auto* apercuDispo = controles_.Panneau(this, "PanelApercuDispo", 536, 310, 224, 292);
  Visualisation1 = new TQSSkinImpressionPrevi(apercuDispo);
  Visualisation1->SetParent(apercuDispo);
  Visualisation1->SetAlign(alClient);
  Nommer("Visualisation1", Visualisation1);
  auto* boutons = controles_.Panneau(this, "PanelBoutonsImpression", 536, 606, 224, 40);
  // Three buttons in the panel's width, the last one wider for the
  // longest caption ("Imprimer / envoyer"): widths fixed, not the standard one.
  auto bouton = [this, boutons](const char* nom, Integer x, Integer largeur) {
    auto* b = new TQSbsSkinButton(this);
    b->SetParent(boutons);
    b->SetCharteGraphique(false);
    b->SetBounds(x, 6, largeur, 26);
    Nommer(nom, b);
    return b;
  };
  ButtonApercu = bouton("ButtonApercu", 0, 60);
  ButtonFermer = bouton("ButtonFermer", 64, 60);
  ButtonImprimer = bouton("ButtonImprimer", 128, 96);
  ButtonApercu->OnClick = [this](TObject*) { ButtonApercuOuImprimerClick(true); };
  ButtonImprimer->OnClick = [this](TObject*) { ButtonApercuOuImprimerClick(false); };
  ButtonFermer->OnClick = [this](TObject*) { Close(); };

  // Contenu: the title, the availabilities, the content tree, the options by kind.
  auto* titre = controles_.Groupe(defilementContenu, "GroupBoxTitre", 4, 4, 470, 84);
  caseACocher(titre, "CheckBoxTitreCode", 0, 2, 78);
  caseACocher(titre, "CheckBoxTitreNom", 78, 2, 78);
  caseACocher(titre, "CheckBoxTitreDate", 156, 2, 78);
  caseACocher(titre, "CheckBoxTitreNumeroSemaine", 234, 2, 106);
  caseACocher(titre, "CheckBoxTitrePeriodesCalendrier", 340, 2, 110);
  controles_.Panneau(titre, "PanelTitreSeparation", 0, 25, 450, 2);
  caseACocher(titre, "CheckBoxTitreLibelleLong", 0, 29, 120);
  caseACocher(titre, "CheckBoxTitrePrenom", 0, 29, 120);
  caseACocher(titre, "CheckBoxTitreCivilite", 120, 29, 120);
  caseACocher(titre, "CheckBoxTitreCapacite", 120, 29, 120);
  auto* dispo = controles_.Groupe(defilementContenu, "GroupBoxIndisponibilites", 4, 92, 470, 56);
  caseACocher(dispo, "CheckBoxIndispo", 0, 2, 220);
  caseACocher(dispo, "CheckBoxVoeux", 230, 2, 220);
  auto* infos = controles_.Groupe(defilementContenu, "GroupBoxInformationsCours", 4, 152, 232, 280);
  VCLTreeControl1 = new TQSSkinTreeControl(infos);
  VCLTreeControl1->SetParent(infos);
  VCLTreeControl1->SetBounds(0, 0, 212, 247);
  VCLTreeControl1->SetAvecGlisserDeplacer(true);
  VCLTreeControl1->OnMouseUpArbre = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer yy) {
    if (VCLTreeControl1->NoeudEnPosition(x, yy)) LireArbreContenu();
  };
  Nommer("VCLTreeControl1", VCLTreeControl1);
  auto* options = controles_.Panneau(defilementContenu, "PanelOptions", 240, 152, 234, 290);
  auto* kmwa = controles_.Groupe(options, "OptionsKMWA", 0, 0, 234, 78);
  caseACocher(kmwa, "CheckBoxImprimerRecapitulatifKMWA", 0, 2, 214);
  caseACocher(kmwa, "CheckBoxAvecCumulDebutAnnee", 0, 24, 214);
  auto* regroupement = controles_.Groupe(options, "OptionsRegroupement", 0, 234, 234, 56);
  caseACocher(regroupement, "CheckBoxListeComposant", 0, 2, 214);
  auto* diplome = controles_.Panneau(options, "PanelOptionsDiplome", 0, 78, 234, 154);
  auto* cours = controles_.Groupe(diplome, "GroupBoxCoursAImprimer", 0, 0, 234, 154);
  cours->SetAlign(alClient);
  auto* seul = controles_.Panneau(cours, "PanelDiplomeSeul", 0, 0, 210, 88);
  controles_.Libelle(seul, "LabelPourUnDiplome", 0, 0, 210);
  caseACocher(seul, "CheckBoxPourDiplomeCoursDiplome", 4, 16, 66);
  caseACocher(seul, "CheckBoxPourDiplomeCoursTD", 72, 16, 66);
  caseACocher(seul, "CheckBoxPourDiplomeCoursOptions", 140, 16, 66);
  controles_.Libelle(seul, "LabelPourUnTD", 0, 36, 210);
  caseACocher(seul, "CheckBoxPourTDCoursDiplome", 4, 50, 104);
  caseACocher(seul, "CheckBoxPourTDCoursPartiesLies", 106, 50, 104);
  controles_.Libelle(seul, "LabelPourUneOption", 0, 70, 70);
  caseACocher(seul, "CheckBoxPourOptionCoursDiplome", 4, 68, 104);
  caseACocher(seul, "CheckBoxPourOptionCoursPartiesLies", 106, 68, 104);
  auto* groupeCours = controles_.Panneau(cours, "PanelRegroupement", 0, 90, 210, 30);
  controles_.Libelle(groupeCours, "LabelPourUnRegroupement", 0, 0, 210);
  caseACocher(groupeCours, "CheckBoxPourRegroupementCoursComposantes", 4, 12, 206);

  // Page: the page frame.
  CadrePage = new TFrameImpGrillePage(this);
  CadrePage->SetParent(Page);
  CadrePage->SetAlign(alClient);
  Nommer("FrameImpGrillePage", CadrePage);

  // Disposition: the layout frame's panels in their groups, the layouts and their boxes.
  // The layout frame's panels are 420 pixels wide: one group a line.
  auto* axes = controles_.Groupe(defilementDisposition, "GroupBoxAxes", 4, 4, 470, 93);
  auto* orientation = controles_.Groupe(defilementDisposition, "GroupBoxOrientation", 4, 101, 470, 60);
  auto* plage = controles_.Groupe(defilementDisposition, "GroupBoxPlageAImprimer", 4, 165, 470, 115);
  CadreDisposition = new TFrameImpGrilleDisposition(this);
  CadreDisposition->SetParent(TabSheet3);
  CadreDisposition->SetVisible(false);
  Nommer("FrameImpGrilleDisposition", CadreDisposition);
  CadreDisposition->PanelDefinitionAxes->SetParent(axes);
  CadreDisposition->PanelDefinitionAxes->SetAlign(alClient);
  CadreDisposition->PanelOrientation->SetParent(orientation);
  CadreDisposition->PanelOrientation->SetAlign(alClient);
  CadreDisposition->PanelDefinitionPlage->SetParent(plage);
  CadreDisposition->PanelDefinitionPlage->SetAlign(alTop);
  TQSSkinCheckBox* plagesUtiles = caseACocher(plage, "CheckBoxPlagesUtiles", 0, 60, 450);
  plagesUtiles->SetAlign(alBottom);
  auto* blocs = controles_.Groupe(defilementDisposition, "GroupBoxDispoBlocs", 4, 284, 470, 160);
  // The marker beside the chosen layout, in the skin's colours.
  TPanel* curseur = controles_.Panneau(blocs, "PanelImgCurseurVertical", 0, 6, 6, 12);
  curseur->SetBevelOuter(bvNone);
  ImageCurseurVertical = new TImage(this);
  ImageCurseurVertical->SetParent(curseur);
  ImageCurseurVertical->SetAlign(alClient);
  {
    std::unique_ptr<TBitmap> image(
        static_cast<TBitmap*>(ChargerImageRessource(TBitmap::StaticClass(), "CURSEURVERTICAL")));
    if (TQSbsSkinData* d = DonneesSkin(1))
      d->RecolorerImages(image.get(), JeuCouleurs(JeuCouleursOlive), &d->SkinJeuxCouleurs(), false);
    ImageCurseurVertical->Picture()->SetGraphic(image.get());
    ImageCurseurVertical->SetTransparent(true);
  }
  Nommer("ImageCurseurVertical", ImageCurseurVertical);
  for (Byte g = 0; g < 5; ++g) {
    TQSSkinRadioButton* r = controles_.Radio(blocs, kRadiosDisposition[g], 1, 8, 2 + 20 * g, 226);
    r->OnClick = [this, r, g](TObject*) {
      if (!r->Checked() || Emploi->OptionsEmploi().GrilleAImprimer == g) return;
      const Byte bits = ChoisirDisposition(*Rapport.Options(), Emploi->OptionsEmploi(), Contexte, Vue, g);
      ConstruireArbreContenu();
      if (g == GrilleMois) PreparerMois();
      ApresRegle(bits);
    };
  }
  controles_.Libelle(blocs, "LabelNombreParPage", 236, 4, 148);
  ComboBoxNombreGrilleParPage = new TQSbsSkinComboBox(this);
  ComboBoxNombreGrilleParPage->SetParent(blocs);
  ComboBoxNombreGrilleParPage->SetBounds(388, 1, 60, 20);
  Nommer("ComboBoxNombreGrilleParPage", ComboBoxNombreGrilleParPage);
  ComboBoxNombreGrilleParPage->OnChange = [this](TObject*) {
    const Integer i = ComboBoxNombreGrilleParPage->ItemIndex();
    if (i < 0 || i >= Integer(Vue.ElementsNombreParPage.size())) return;
    ApresRegle(ChoisirNombreParPage(*Rapport.Options(), Emploi->OptionsEmploi(), Contexte, Vue,
                                    StrToInt(Vue.ElementsNombreParPage[std::size_t(i)])));
  };
  caseACocher(blocs, "CheckBoxCalendrierBasPage", 236, 26, 214);
  caseACocher(blocs, "CheckBoxSautPageChaqueRessource", 236, 46, 214);
  caseACocher(blocs, "CheckBoxMaximiserGrille", 236, 66, 214);
  caseACocher(blocs, "CheckBoxSemaineSansCours", 236, 86, 214);
  caseACocher(blocs, "CheckBoxJoursSansCours", 236, 86, 214);
  caseACocher(blocs, "CheckBoxDomainesSansCours", 236, 86, 214);
  caseACocher(blocs, "CheckBoxRepeterMemeGrille", 236, 106, 214);
  caseACocher(blocs, "CheckBoxMaximiserLigne", 236, 106, 214);
  caseACocher(blocs, "CheckBoxLibSemaineEnNumero", 8, 106, 226);
  auto* optionDisposition = controles_.Panneau(defilementDisposition, "PanelOptionDisposition", 4, 448, 470, 56);
  auto* partie = controles_.Groupe(optionDisposition, "GroupBoxPartieDiplome", 0, 0, 470, 56);
  caseACocher(partie, "CheckBoxRegrouperRessourcesMemeDiplome", 0, 2, 230);
  controles_.Libelle(partie, "LabelRegrouperRessourcesMemeDiplome", 236, 4, 214);
  controles_.Libelle(defilementDisposition, "LabelPiedGrille", 8, 512, 120);
  EditPiedGrille = new TEdit(this);
  EditPiedGrille->SetParent(defilementDisposition);
  EditPiedGrille->SetBounds(130, 510, 344, 20);
  EditPiedGrille->SetMaxLength(80);
  EditPiedGrille->OnChange = [this](TObject*) { ChangerPiedGrille(Emploi->OptionsEmploi(), EditPiedGrille->Text()); };
  Nommer("EditPiedGrille", EditPiedGrille);

  // Presentation: the presentation frame's panels in their groups, and the footnotes.
  CadrePresentation = new TFrameImpGrillePresentation(this);
  CadrePresentation->SetParent(TabSheet4);
  CadrePresentation->SetVisible(false);
  Nommer("FrameImpGrillePresentation", CadrePresentation);
  struct TPlace {
    const char* Groupe;
    TPanel* Panneau;
    Integer X, Y;
  };
  // The presentation frame's panels are 430 pixels wide: one group a line,
  // as high as its panel.
  Integer haut = 4;
  for (const TPlace& p : {TPlace{"GroupBoxPolice", CadrePresentation->PanelPolice, 4, 0},
                          TPlace{"GroupBoxHoraires", CadrePresentation->PanelHoraire, 4, 0},
                          TPlace{"GroupBoxCouleurs", CadrePresentation->PanelCouleurs, 4, 0},
                          TPlace{"GroupBoxLignesGrille", CadrePresentation->PanelLigneGrille, 4, 0}}) {
    TQSSkinGroupBox* g = controles_.Groupe(defilementPresentation, p.Groupe, p.X, haut, 470, p.Panneau->Height() + 35);
    haut += g->Height() + 4;
    p.Panneau->SetParent(g);
    p.Panneau->SetAlign(alClient);
  }
  auto* renvois = controles_.Groupe(defilementPresentation, "GroupBoxRenvois", 4, haut, 470, 146);
  for (Integer i = 0; i < 4; ++i) {
    TQSSkinRadioButton* r = controles_.Radio(renvois, kRadiosRenvois[i], 2, 0, 2 + 20 * i, 230);
    r->OnClick = [this, r, i](TObject*) {
      if (!r->Checked() || Emploi->OptionsEmploi().GestionRenvois == i) return;
      ChoisirRenvois(Emploi->OptionsEmploi(), Contexte, Vue, i);
      ApresRegle(0);
    };
  }
  controles_.Libelle(renvois, "LabelInfoNbLignesSousGrille", 236, 24, 214);
  controles_.Panneau(renvois, "PanelSeparateurRenvois", 0, 86, 450, 2);
  caseACocher(renvois, "CheckBoxRenvoisParBloc", 0, 90, 450);

  // E-mail: the header frame, when the screen mails.
  auto* email = controles_.Panneau(ParametresEmail, "PanelEmail", 0, 0, 512, 310);
  email->SetAlign(alClient);
  if (MailingAutorise()) {
    CadreEmail = new TFrameImpEnTeteEmail(email);
    CadreEmail->SetParent(email);
    CadreEmail->SetAlign(alClient);
    Nommer("FrameImpEnTeteEmail", CadreEmail);
  }

  // The targets: the output frame.
  CadreCible = new TFrameImpGrilleCible(GroupBoxCible);
  CadreCible->SetParent(GroupBoxCible);
  CadreCible->SetAlign(alClient);
  Nommer("FrameImpGrilleCible", CadreCible);

  for (const TLegende& l : kLegendes)
    if (TControl* c = Controle(l.Nom)) c->SetText(l.Groupe ? " " + TraduireCle(l.Cle) + " " : TraduireCle(l.Cle));
  static_cast<TControl*>(Controle("CheckBoxIndispo"))->SetText(TraduireCle("SupConstIndisponibilités2") + " (--)");
  static_cast<TControl*>(Controle("CheckBoxVoeux"))->SetText(TraduireCle("SupConstVoeux1") + " (++)");
  Controle("LabelPiedGrille")->SetText(TraduireCle("EcrImpressionEmploiPiedGrille") + " :");
  ButtonFermer->SetCaption(TraduireCle("SupConstFermer"));
  ButtonApercu->SetCaption(TraduireCle("SupConstAperçu2"));
  Page->SetCaption(TraduireCle("SupConstPage1"));
  Contenu->SetCaption(TraduireCle("SupImpressionContenu"));
  TabSheet3->SetCaption(TraduireCle("SupImpressionDisposition"));
  TabSheet4->SetCaption(TraduireCle("EcrImpressionEmploiPresentation"));
  ParametresEmail->SetCaption(TraduireCle("SupImpressionEmailParametresEmail"));
  (void)o;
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
  if (TControl* choisi = Controle(kRadiosDisposition[grille]))
    Controle("PanelImgCurseurVertical")->SetTop(choisi->Top() + 4);
  CadreDisposition->DefinirLibelleJours(Vue.Controle("DispositionLibelleJours").Legende);
  if (CadrePresentation->Rapport) {
    CadrePresentation->DefinirLibelleCadreJours(Vue.Controle("PresentationEncadrerJours").Legende);
    CadrePresentation->AfficherCadreHoraires(Vue.Controle("PresentationEncadrerHoraires").Visible);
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
