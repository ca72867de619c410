#include "print/grids/FicheImpressionOccupation.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "framework/MessagesSkin.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "print/framework/CadreImpDomaine.h"
#include "print/framework/DefinitionImpressionClient.h"
#include "print/framework/ImpressionUtil.h"
#include "print/grids/ApercuImpression.h"
#include "print/grids/CadreImpGrilleChoixDonnees.h"
#include "print/grids/CadreImpGrilleCible.h"
#include "print/grids/CadreImpGrilleDisposition.h"
#include "print/grids/CadreImpGrillePage.h"
#include "print/grids/CadreImpGrillePresentation.h"
#include "print/grids/ExecutionImpression.h"
#include "print/grids/FicheImpressionEmploi.h"
#include "print/grids/ImprimableOccupation.h"
#include "print/grids/RessourcesAImprimer.h"
#include "print/options/ImpressionCommunZV.h"
#include "print/options/ProprietesImpression.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/SkinData.h"
#include "ui/controls/ImagesRessources.h"
#include "framework/JeuxCouleurs.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSFichePatience.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinImpressionPrevi.h"

namespace {

constexpr Integer LargeurFicheOccupation = 768;
constexpr Integer HauteurFicheOccupation = 680;

// The lister's choice for the choice the settings keep (0 extraction, 1 all,
// 2 all with the composition, 3 the selection).
Integer ChoixListe(Byte stocke) {
  return stocke == ChoixDonneesExtraction ? ChoixExtraction
         : stocke == ChoixDonneesSelection ? ChoixSelection
                                           : ChoixTout;
}

// The report's pages of a preview are released whatever ends it.
struct TTerminerCible {
  TRapport& Rapport;
  ~TTerminerCible() { Rapport.TerminerCible(); }
};

// The caption of each named control, set once.
struct TLegendeOccupation {
  const char* Nom;
  const char* Cle;
  bool Groupe;  // a group box's caption stands between two blanks
};
const TLegendeOccupation kLegendesOccupation[] = {
    {"GroupBoxChoixDonnees", Q_CLE_TRADUCTION("EcrImpressionEmploiRessourcesAImprimer"), true},
    {"GroupBoxParSemaine", Q_CLE_TRADUCTION("EcrImpressionEmploiDefinitionPeriodeImpression"), true},
    {"GroupBoxIndisponibilites", Q_CLE_TRADUCTION("EcrImpressionOccupationInformationsGrille"), true},
    {"GroupBoxTitre", Q_CLE_TRADUCTION("EcrImpressionEmploiTitre"), true},
    {"CheckBoxTitreNumeroSemaine", Q_CLE_TRADUCTION("EcrImpressionEmploiNoSemaines"), false},
    {"CheckBoxTitreCode", Q_CLE_TRADUCTION("SupConstCode"), false},
    {"CheckBoxTitreNom", Q_CLE_TRADUCTION("SupConstNom"), false},
    {"CheckBoxTitreLibelleLong", Q_CLE_TRADUCTION("SupConstLibellé_long3"), false},
    {"CheckBoxTitreCivilite", Q_CLE_TRADUCTION("SupConstCivilité2"), false},
    {"CheckBoxTitrePrenom", Q_CLE_TRADUCTION("SupConstPrénom2"), false},
    {"CheckBoxTitreCapacite", Q_CLE_TRADUCTION("SupConstCapacité2"), false},
    {"CheckBoxTitreDate", Q_CLE_TRADUCTION("SupConstDate1"), false},
    {"CheckBoxTitrePeriodesCalendrier", Q_CLE_TRADUCTION("EcrImpressionEmploiUtiliserPeriodesCalendrier"), false},
    {"CBOccupation", Q_CLE_TRADUCTION("EcrImpressionOccupationTitreDocument"), false},
    {"GroupBoxOrientation", Q_CLE_TRADUCTION("SupConstOrientation1"), true},
    {"GroupBoxAxes", Q_CLE_TRADUCTION("EcrImpressionEmploiDefinitionAxes"), true},
    {"GroupBoxPlageAImprimer", Q_CLE_TRADUCTION("EcrImpressionEmploiPlagesAImprimer"), true},
    {"RadioButtonGrilleParPeriode", Q_CLE_TRADUCTION("EcrImpressionEmploiOWKUneGrillePourPeriodeImpression"), false},
    {"RadioButtonGrilleParSemaine", Q_CLE_TRADUCTION("EcrImpressionEmploiOWKUneGrilleParSemaine"), false},
    {"CheckBoxRepeterMemeGrille", Q_CLE_TRADUCTION("EcrImpressionEmploiRepeterMemeGrille"), false},
    {"CheckBoxSautPageChaqueRessource", Q_CLE_TRADUCTION("EcrImpressionEmploiSautPageChaqueRessource"), false},
    {"CheckBoxMaximiserGrille", Q_CLE_TRADUCTION("EcrImpressionEmploiMaximiserTailleGrilles"), false},
    {"CheckBoxMaximiserLigne", Q_CLE_TRADUCTION("EcrImpressionEmploiMaximiserTailleLignes"), false},
    {"GroupBoxPolice", Q_CLE_TRADUCTION("SupConstPolice1"), true},
    {"GroupBoxLignesGrille", Q_CLE_TRADUCTION("EcrImpressionEmploiLignesAImprimer"), true},
    {"GroupBoxCible", Q_CLE_TRADUCTION("EcrImpressionEmploiSortie"), true},
};

}  // namespace

TFicheImpressionOccupation::TFicheImpressionOccupation(TComponent* owner, const TArgumentsEcranImprimable& arguments)
    : TQSSkinFormImpression(owner),
      CibleImprimanteZV(CreerCibleImpression<TCibleRapportImprimanteZV>(Cibles, &Rapport, ::CibleImprimante)),
      CiblePDF(CreerCibleImpression<TCibleRapportPDFZV>(Cibles, &Rapport, ::CiblePDF)),
      arguments_(arguments) {
  TypeListe = arguments.GenreImpression;
  AvecComposition = arguments.Composition;
  const TParametresUtilisateur* preferences = ParametresUtilisateur();
  ModePlanning = preferences && preferences->Valeurs().AffichageOccupation == 1;
  Contexte.TypeListe = TypeListe;
  Contexte.Planning = ModePlanning;
  const Byte genre = GenreRessourcesImpressionEmploi(TypeListe, 0xFF);
  Occupation = new TImprimableOccupation(
      &Rapport, std::make_unique<TRessourcesGrillesDisponibilites>(genre == 0xFF ? Byte(0) : genre));
  // The user's working weeks, else the whole year.
  TypeDomaineHebdomadaire periode = arguments.DomaineTravail;
  if (periode.EstVide()) periode = TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine);
  std::array<Byte, 7> octets{};
  std::memcpy(octets.data(), periode.Octets, octets.size());
  Occupation->OptionsEmploi().DefinirDomaineSemaines(octets);
  if (genre == 0xFF || TFrameImpGrilleChoixDonnees::NombreRessources(TypeListe) == 0)
    FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
  CreerControles();
  SetPosition(poScreenCenter);
  Rapport.DefinirCible(&CibleImprimanteZV);
  OnShow = [this](TObject*) { FormShow(); };
  OnClose = [this](TObject*, TCloseAction&) { FormClose(); };
}

TFicheImpressionOccupation::~TFicheImpressionOccupation() = default;

void TFicheImpressionOccupation::Nommer(const std::string& nom, TControl* c) { controles_.Nommer(nom, c); }

TControl* TFicheImpressionOccupation::Controle(const std::string& nom) const { return controles_.Controle(nom); }

void TFicheImpressionOccupation::CreerControles() {
  auto caseACocher = [this](TWinControl* parent, const char* nom, Integer x, Integer y, Integer l) {
    auto* c = controles_.CaseACocher(parent, nom, x, y, l);
    const std::string n = nom;
    c->OnClick = [this, c, n](TObject*) {
      CliquerCaseOccupation(Occupation->OptionsEmploi(), Contexte, Vue, n, c->Checked());
      AppliquerVue();
      ActualiserPrevisualisation();
    };
    return c;
  };

  // Outside the tabs: the lines, the period, the output, the layout
  // preview and the buttons.
  GroupBoxChoixDonnees = controles_.Groupe(this, "GroupBoxChoixDonnees", 8, 8, 360, 112);
  CadreChoixDonnees = new TFrameImpGrilleChoixDonnees(GroupBoxChoixDonnees);
  CadreChoixDonnees->SetParent(GroupBoxChoixDonnees);
  CadreChoixDonnees->SetAlign(alClient);
  Nommer("FrameImpGrilleChoixDonnees", CadreChoixDonnees);
  GroupBoxParSemaine = controles_.Groupe(this, "GroupBoxParSemaine", 8, 124, 750, 96);
  CadreDomaine = new TFrameImpDomaine(GroupBoxParSemaine);
  CadreDomaine->SetParent(GroupBoxParSemaine);
  CadreDomaine->SetAlign(alClient);
  Nommer("FrameImpDomaine", CadreDomaine);
  GroupBoxCible = controles_.Groupe(this, "GroupBoxCible", 376, 8, 382, 112);
  CadreCible = new TFrameImpGrilleCible(GroupBoxCible);
  CadreCible->SetParent(GroupBoxCible);
  CadreCible->SetAlign(alClient);
  Nommer("FrameImpGrilleCible", CadreCible);

  PageControl1 = new TQSbsSkinPageControl(this);
  PageControl1->SetParent(this);
  PageControl1->SetBounds(8, 226, 520, 400);
  Nommer("PageControl1", PageControl1);
  Page = controles_.Onglet(PageControl1, "Page");
  Contenu = controles_.Onglet(PageControl1, "Contenu");
  TabSheet3 = controles_.Onglet(PageControl1, "TabSheet3");
  TabSheet4 = controles_.Onglet(PageControl1, "TabSheet4");

  auto* apercuDispo = new TQSPanelArrondi(this);
  apercuDispo->SetParent(this);
  apercuDispo->SetBounds(536, 226, 222, 360);
  Nommer("PanelApercuDispo", apercuDispo);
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
  ButtonApercu->OnClick = [this](TObject*) {
    if (ApercuOuImprimer(true)) Close();
  };
  ButtonImprimer->OnClick = [this](TObject*) {
    if (ApercuOuImprimer(false)) Close();
  };
  ButtonFermer->OnClick = [this](TObject*) { Close(); };

  // Contenu: the shading and the title.
  auto* dispo = controles_.Groupe(Contenu, "GroupBoxIndisponibilites", 4, 4, 500, 70);
  caseACocher(dispo, "CheckBoxIndispo", 10, 18, 230);
  caseACocher(dispo, "CheckBoxVoeux", 250, 18, 230);
  caseACocher(dispo, "CBOccupation", 10, 42, 470);
  auto* titre = controles_.Groupe(Contenu, "GroupBoxTitre", 4, 78, 500, 70);
  caseACocher(titre, "CheckBoxTitreCode", 10, 18, 65);
  caseACocher(titre, "CheckBoxTitreCivilite", 75, 18, 65);
  caseACocher(titre, "CheckBoxTitreNom", 75, 18, 90);
  caseACocher(titre, "CheckBoxTitreDate", 230, 18, 80);
  caseACocher(titre, "CheckBoxTitreNumeroSemaine", 310, 18, 100);
  caseACocher(titre, "CheckBoxTitrePrenom", 10, 44, 120);
  caseACocher(titre, "CheckBoxTitreLibelleLong", 10, 44, 120);
  caseACocher(titre, "CheckBoxTitreCapacite", 130, 44, 120);
  caseACocher(titre, "CheckBoxTitrePeriodesCalendrier", 250, 44, 200);

  // Page: the page frame.
  CadrePage = new TFrameImpGrillePage(this);
  CadrePage->SetParent(Page);
  CadrePage->SetAlign(alClient);
  Nommer("FrameImpGrillePage", CadrePage);

  // Disposition: the layout frame's panels in their groups, the grids.
  auto* orientation = controles_.Groupe(TabSheet3, "GroupBoxOrientation", 4, 4, 246, 78);
  auto* axes = controles_.Groupe(TabSheet3, "GroupBoxAxes", 254, 4, 250, 78);
  auto* blocs = controles_.Groupe(TabSheet3, "GroupBoxDispoBlocs", 4, 86, 500, 132);
  auto* plage = controles_.Groupe(TabSheet3, "GroupBoxPlageAImprimer", 4, 222, 500, 70);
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
  TPanel* curseur = controles_.Panneau(blocs, "PanelImgCurseurVertical", 2, 20, 6, 12);
  curseur->SetBevelOuter(bvNone);
  auto* image = new TImage(this);
  image->SetParent(curseur);
  image->SetAlign(alClient);
  image->SetTransparent(true);
  Nommer("ImageCurseurVertical", image);
  const std::pair<const char*, Byte> radios[] = {{"RadioButtonGrilleParPeriode", GrillePeriode},
                                                 {"RadioButtonGrilleParSemaine", GrilleSemaine}};
  for (Integer i = 0; i < 2; ++i) {
    auto* r = new TQSSkinRadioButton(this);
    r->SetParent(blocs);
    r->SetBounds(14, 20 + 24 * i, 234, 20);
    r->GroupeIndex = 1;
    Nommer(radios[i].first, r);
    // The grid for the period is the one ticked on the form.
    if (i == 0) r->SetCheckedSansNotification(true);
    const Byte grille = radios[i].second;
    r->OnClick = [this, r, grille](TObject*) {
      if (!r->Checked()) return;
      ChoisirGrilleOccupation(Occupation->OptionsEmploi(), Contexte, Vue, grille);
      AppliquerVue();
      Visualisation1->SetTypeDessin(EmploiDuTemps);
      ActualiserPrevisualisation();
    };
  }
  controles_.Panneau(blocs, "PanelSeparation", 252, 16, 2, 108);
  auto* libelle = new TLabel(this);
  libelle->SetParent(blocs);
  libelle->SetBounds(260, 20, 170, 16);
  Nommer("LabelNombreParPage", libelle);
  ComboBoxNombreGrilleParPage = new TQSbsSkinComboBox(this);
  ComboBoxNombreGrilleParPage->SetParent(blocs);
  ComboBoxNombreGrilleParPage->SetBounds(432, 18, 60, 20);
  Nommer("ComboBoxNombreGrilleParPage", ComboBoxNombreGrilleParPage);
  ComboBoxNombreGrilleParPage->OnChange = [this](TObject*) {
    const Integer i = ComboBoxNombreGrilleParPage->ItemIndex();
    if (i < 0 || i >= Integer(Vue.ElementsNombreParPage.size())) return;
    ChoisirNombreOccupation(Occupation->OptionsEmploi(), Contexte, Vue,
                            StrToInt(Vue.ElementsNombreParPage[std::size_t(i)]));
    AppliquerVue();
    ActualiserPrevisualisation();
  };
  caseACocher(blocs, "CheckBoxRepeterMemeGrille", 260, 46, 236);
  caseACocher(blocs, "CheckBoxSautPageChaqueRessource", 260, 70, 236);
  caseACocher(blocs, "CheckBoxMaximiserGrille", 260, 94, 236);
  caseACocher(blocs, "CheckBoxMaximiserLigne", 10, 46, 480);
  auto* labelPied = new TLabel(this);
  labelPied->SetParent(TabSheet3);
  labelPied->SetBounds(8, 300, 120, 16);
  Nommer("LabelPiedGrille", labelPied);
  EditPiedGrille = new TEdit(this);
  EditPiedGrille->SetParent(TabSheet3);
  EditPiedGrille->SetBounds(130, 298, 370, 20);
  EditPiedGrille->SetMaxLength(80);
  EditPiedGrille->OnChange = [this](TObject*) { ChangerPiedGrille(Occupation->OptionsEmploi(), EditPiedGrille->Text()); };
  Nommer("EditPiedGrille", EditPiedGrille);

  // Presentation: the presentation frame's font and grid-line panels.
  CadrePresentation = new TFrameImpGrillePresentation(this);
  CadrePresentation->SetParent(TabSheet4);
  CadrePresentation->SetVisible(false);
  Nommer("FrameImpGrillePresentation", CadrePresentation);
  TQSSkinGroupBox* police = controles_.Groupe(TabSheet4, "GroupBoxPolice", 4, 4, 250, 84);
  CadrePresentation->PanelPolice->SetParent(police);
  CadrePresentation->PanelPolice->SetAlign(alClient);
  TQSSkinGroupBox* lignes = controles_.Groupe(TabSheet4, "GroupBoxLignesGrille", 254, 4, 250, 84);
  CadrePresentation->PanelLigneGrille->SetParent(lignes);
  CadrePresentation->PanelLigneGrille->SetAlign(alClient);

  for (const TLegendeOccupation& l : kLegendesOccupation)
    if (TControl* c = Controle(l.Nom)) c->SetText(l.Groupe ? " " + TraduireCle(l.Cle) + " " : TraduireCle(l.Cle));
  Controle("CheckBoxIndispo")->SetText(TraduireCle("SupConstIndisponibilités2") + " (--)");
  Controle("CheckBoxVoeux")->SetText(TraduireCle("SupConstVoeux1") + " (++)");
  Controle("CheckBoxTitrePeriodesCalendrier")->SetHint(TraduireCle("EcrImpressionEmploiHintPeriodesCalendrier"));
  labelPied->SetText(TraduireCle("EcrImpressionEmploiPiedGrille") + " :");
  ButtonFermer->SetCaption(TraduireCle("SupConstFermer"));
  ButtonApercu->SetCaption(TraduireCle("SupConstAperçu2"));
  ButtonImprimer->SetCaption(TraduireCle("SupConstImprimer1"));
  Page->SetCaption(TraduireCle("SupConstPage1"));
  Contenu->SetCaption(TraduireCle("SupImpressionContenu"));
  TabSheet3->SetCaption(TraduireCle("SupImpressionDisposition"));
  TabSheet4->SetCaption(TraduireCle("EcrImpressionEmploiPresentation"));
}

void TFicheImpressionOccupation::FormShow() {
  SetWidth(LargeurFicheOccupation);
  SetHeight(HauteurFicheOccupation);
  SetCaption(TraduireCle(CleTitreFenetreOccupation(TypeListe)));
  TOptionsImprimableEmploi& o = Occupation->OptionsEmploi();
  TOptionsRapport& r = *Rapport.Options();
  // The list type's title boxes; a teacher's civility stands before the name.
  AdapterTypeListeOccupation(Contexte, Vue);
  if (TypeListe == GenreImpEnseignants) {
    Controle("CheckBoxTitreCivilite")->SetLeft(75);
    Controle("CheckBoxTitreNom")->SetLeft(140);
  }
  // The layout preview's panel without caption, its border in the third
  // colour of the skin's scheme; the pointer by the grid buttons in the
  // skin's colours.
  {
    auto* apercuDispo = static_cast<TQSPanelArrondi*>(Controle("PanelApercuDispo"));
    apercuDispo->SetCaption("");
    if (TQSbsSkinData* donnees = GetQSSkinData()) {
      const TColor bordure = donnees->SkinJeuxCouleurs().Couleurs[2];
      apercuDispo->Arrondi()->SetBordure(true);
      apercuDispo->Arrondi()->CouleurBordure()->SetCouleur(true, bordure);
      apercuDispo->Arrondi()->CouleurBordure()->SetCouleur(false, bordure);
    }
  }
  {
    std::unique_ptr<TGraphic> g(ChargerImageRessource(TBitmap::StaticClass(), "CURSEURVERTICAL"));
    if (auto* bitmap = dynamic_cast<TBitmap*>(g.get())) {
      if (TQSbsSkinData* donnees = GetQSSkinData()) {
        const TJeuxCouleurs cible = donnees->SkinJeuxCouleurs();
        donnees->RecolorerImages(bitmap, JeuCouleurs(JeuCouleursOlive), &cible, false);
      }
      bitmap->SetTransparentColor(clFuchsia);
      bitmap->SetTransparent(true);
      static_cast<TImage*>(Controle("ImageCurseurVertical"))->Picture()->SetGraphic(bitmap);
    }
  }
  // What every opening imposes, then what the settings hold.
  r.TitreDocument = TraduireCle("EcrImpressionOccupationTitreDocument");
  CadreCible->CibleCourante = ::CibleImprimante;
  ImposerOptionsOccupation(r, o, Contexte);
  Integer onglet = 0;
  Integer choix = ChoixDonneesSelection;
  if (FProprietes) {
    Rapport.LireProprietes(*FProprietes);
    Cibles.LireProprietes(*FProprietes);
    // The tab and the data choice must be there: settings without them
    // (new, or of an older option set) are read no further, and the reset
    // warning is shown when the shared print options ask for it.
    if (FProprietes->Existe("NumeroOngletFiche")) {
      props_imp::Lire(*FProprietes, "NumeroOngletFiche", onglet);
      CadreCible->LireProprietes(*FProprietes);
    }
    if (FProprietes->Existe("NumeroOngletFiche") && FProprietes->Existe("ChoixDonnees")) {
      props_imp::Lire(*FProprietes, "ChoixDonnees", choix);
    } else if (TDefinitionImpressionClientSW* d = DefinitionImpressionProgramme();
               d && d->OptionsCommunes().RemonterExceptions) {
      TMessageGrille::AvertirReinitialisationParametres(d->OptionsCommunes());
    }
  }
  if (!Cibles.Cible(CadreCible->CibleCourante)) CadreCible->CibleCourante = ::CibleImprimante;

  // The frames over the report's and the printable's options.
  CadreCible->SurChangementPapier = [this](TObject*) { CadrePage->MargesDepuisCible(); };
  CadreCible->Initialiser(
      &Cibles, Visualisation1, [this](TObject*) { SurChangementCible(); }, [this](TObject*) { ActualiserFormatPage(); });
  Rapport.DefinirCible(Cibles.Cible(CadreCible->CibleCourante));
  CadrePage->Initialiser(&Rapport, Visualisation1, false);
  CadreDisposition->Initialiser(Rapport.Options(), &o, Visualisation1, [this](TObject*) {
    // The axes or the orientation changed.
    if (ModePlanning) LegendeMaximiserLigne(Occupation->OptionsEmploi(), Vue);
    AppliquerVue();
    ActualiserFormatPage();
  });
  CadrePresentation->Initialiser(&Rapport, Visualisation1);
  std::array<Byte, 7> octets{};
  o.LireDomaineSemaines(octets);
  TypeDomaineHebdomadaire periode;
  std::memcpy(periode.Octets, octets.data(), octets.size());
  CadreDomaine->Initialiser(periode, arguments_.SemainesCalendaires,
                            [this](TObject*, Integer) {
                              TypeDomaineHebdomadaire p;
                              CadreDomaine->LireDomaine(p);
                              std::array<Byte, 7> b{};
                              std::memcpy(b.data(), p.Octets, b.size());
                              Occupation->OptionsEmploi().DefinirDomaineSemaines(b);
                            },
                            this);
  CadreChoixDonnees->ChoixDonnees = Byte(choix);
  CadreChoixDonnees->Initialiser(TypeListe, AvecComposition, nullptr, nullptr);
  CadreCible->Actualiser();

  // The options on the controls, then the layout and the preview.
  EditPiedGrille->SetText(o.PiedGrilles);
  AfficherOptionsOccupation(o, Contexte, Vue);
  if (!ModePlanning) {
    // The saved grid through the button's own setter: a change runs its
    // handler.
    const char* nom = o.GrilleAImprimer == GrilleSemaine ? "RadioButtonGrilleParSemaine" : "RadioButtonGrilleParPeriode";
    if (auto* b = dynamic_cast<TQSCustomRadioButton*>(Controle(nom))) b->SetChecked(true);
  }
  if (ModePlanning) {
    LegendeMaximiserLigne(o, Vue);
    // The layout group keeps no room for the grid buttons.
    for (const char* nom : {"GroupBoxPlageAImprimer", "LabelPiedGrille", "EditPiedGrille"})
      if (TControl* c = Controle(nom)) c->SetTop(c->Top() - 35);
    if (TControl* c = Controle("GroupBoxDispoBlocs")) c->SetHeight(c->Height() - 35);
    Controle("LabelNombreParPage")->SetLeft(5);
    ComboBoxNombreGrilleParPage->SetLeft(177);
  }
  SurChangementCible();
  ActualiserDisposition();
  if (onglet >= 0 && onglet < PageControl1->PageCount()) PageControl1->SetActivePageIndex(onglet);
  if (ButtonImprimer->CanFocus()) ButtonImprimer->SetFocus();
}

void TFicheImpressionOccupation::FormClose() {
  if (!FProprietes) return;
  TProprietes& p = *FProprietes;
  p.Vider();
  Rapport.EcrireProprietes(p);
  Cibles.EcrireProprietes(p);
  props_imp::Ecrire(p, "NumeroOngletFiche", PageControl1->ActivePageIndex());
  CadreCible->EcrireProprietes(p);
  props_imp::Ecrire(p, "ChoixDonnees", Integer(CadreChoixDonnees->ChoixDonnees));
}

void TFicheImpressionOccupation::SurChangementCible() {
  const Integer numero = CadreCible->CibleCourante;
  if (TCibleRapport* cible = Cibles.Cible(numero)) Rapport.DefinirCible(cible);
  if (CadrePage->Rapport) CadrePage->ChargerMarges();
  ButtonImprimer->SetCaption(TraduireCle(numero == ::CiblePDF ? Q_CLE_TRADUCTION("VclQrImprimanteGenererUnPdf")
                                                              : Q_CLE_TRADUCTION("SupConstImprimer1")));
  // A picture size may force the orientation.
  bool portrait = true;
  const bool imposee = CadreCible->OrientationImposee(portrait);
  Controle("GroupBoxOrientation")->SetEnabled(!imposee);
  CadreDisposition->RadioButtonPortrait->SetEnabled(!imposee);
  CadreDisposition->RadioButtonPaysage->SetEnabled(!imposee);
  if (imposee) (portrait ? CadreDisposition->RadioButtonPortrait : CadreDisposition->RadioButtonPaysage)->SetChecked(true);
}

void TFicheImpressionOccupation::AppliquerVue() {
  controles_.Appliquer(Vue);
  // The combo's items and selection, without its OnChange.
  AppliquerElementsCombo(ComboBoxNombreGrilleParPage, Vue.ElementsNombreParPage, Vue.IndexNombreParPage);
  if (ModePlanning) CadreDisposition->DefinirLibelleJours(Vue.Controle("DispositionLibelleJours").Legende);
  if (CadrePresentation->Rapport)
    CadrePresentation->AfficherCadreHoraires(Vue.Controle("PresentationEncadrerHoraires").Visible);
}

void TFicheImpressionOccupation::ActualiserDisposition() {
  ActualiserDispositionOccupation(Occupation->OptionsEmploi(), Contexte, Vue);
  AppliquerVue();
  if (!ModePlanning) {
    // The pointer stands by the ticked grid button.
    const bool parSemaine = Occupation->OptionsEmploi().GrilleAImprimer == GrilleSemaine;
    if (TControl* b = Controle(parSemaine ? "RadioButtonGrilleParSemaine" : "RadioButtonGrilleParPeriode"))
      Controle("PanelImgCurseurVertical")->SetTop(b->Top() + 4);
  }
  ActualiserFormatPage();
}

void TFicheImpressionOccupation::ActualiserFormatPage() {
  const Integer l = Rapport.LargeurPapier() / 10, h = Rapport.HauteurPapier() / 10;
  const bool portrait = Rapport.Options()->Orientation == 0;
  Visualisation1->SetLargeurPage(portrait ? std::min(l, h) : std::max(l, h));
  Visualisation1->SetHauteurPage(portrait ? std::max(l, h) : std::min(l, h));
  ActualiserPrevisualisation();
}

void TFicheImpressionOccupation::ActualiserPrevisualisation() {
  const TOptionsImprimableEmploi& o = Occupation->OptionsEmploi();
  TStringList* colonnes = Visualisation1->Items1();
  colonnes->Clear();
  if (o.GrilleAImprimer == GrilleLigneParSemaine) {
    for (Integer i = 1; i <= o.NbLignesParGrille; ++i) colonnes->Add("S " + IntToStr(i));
  } else if ((o.GrilleAImprimer == GrillePeriode || o.GrilleAImprimer == GrilleSemaine) &&
             !o.RenduGrille.JoursUtiles.empty()) {
    // The working days' short names from the first to the last useful day.
    const Integer premier = Integer(o.RenduGrille.JoursUtiles.front());
    const Integer dernier = Integer(o.RenduGrille.JoursUtiles.back());
    if (const TParametresBase* base = ParametresBase()) {
      const TJoursOuvres& ouvres = base->JoursOuvres();
      for (Integer j = ouvres.JourOuvreDeRang(premier); j <= ouvres.JourOuvreDeRang(dernier) && j <= 7; ++j)
        if ((ouvres.Jours() >> j) & 1) colonnes->Add(NomDuJour(j, false, true, false));
    }
  }
  const Integer orientation = Rapport.Options()->Orientation;
  Visualisation1->SetFormat(orientation == 0 ? Portrait : Paysage);
  Integer x = 1, y = 1;
  Rapport.DispositionPages(std::max<Integer>(1, o.NbGrillesMaxParPage), orientation, x, y);
  Visualisation1->SetNombreX(std::max<Integer>(1, x));
  Visualisation1->SetNombreY(std::max<Integer>(1, y));
  Visualisation1->SetHorairesAffiches(PreviHorairesSurGrille);
  Visualisation1->Invalidate();
}

void TFicheImpressionOccupation::ListerRessources() {
  TTableauIndices ressources(16);
  ListerRessourcesAImprimer(ChoixListe(CadreChoixDonnees->ChoixDonnees), TypeListe, ressources);
  TRessourcesGrilles& source = Occupation->SourceEmploi();
  // A resource list's lines go as its lister's positions; students by
  // record number.
  if (TypeListe == GenreImpEtudiants) source.DefinirRessources(ressources);
  else source.DefinirPositions(ressources);
}

bool TFicheImpressionOccupation::ApercuOuImprimer(bool apercu) {
  if (enCours_ || !Rapport.Cible()) return false;
  ListerRessources();
  TOptionsImprimableEmploi& o = Occupation->OptionsEmploi();
  const bool parRessource =
      CadreCible->CibleCourante == ::CiblePDF && CiblePDF.OptionsPDF()->UnDocumentParRessource;
  bool fait = false;
  try {
    TGardeExecutionOccupation garde(*Rapport.Options(), o, Contexte, parRessource);
    TExecutionImpression execution(*this, Rapport, enCours_,
                                 TraduireCle(apercu ? Q_CLE_TRADUCTION("EcrImpressionApercuEnCours")
                                                    : Q_CLE_TRADUCTION("EcrImpressionImpressionEnCours")));
    if (apercu) {
      TTerminerCible terminer{Rapport};
      Rapport.Preparer();
      execution.MasquerPatience();
      Integer resultat = 0;
      if (MontrerApercu) {
        resultat = MontrerApercu(*this);
      } else {
        std::unique_ptr<TFicheApercuImpression> fiche(NewForm<TFicheApercuImpression>(this));
        InitialiserApercu(fiche.get(), &Rapport);
        fiche->Mode = CadreCible->CibleCourante;
        resultat = fiche->ShowModal();
      }
      CadreCible->ActualiserNombreCopies();
      fait = resultat == 1;
    } else {
      fait = Rapport.ExecuterCible();
    }
  } catch (const EExceptionImpressionInterruption&) {
    return false;
  } catch (const EExceptionImpressionAnnoncee& e) {
    if (!e.Message.empty())
      AfficherMessageSkin(true, e.Message, TraduireCle("VclQrReportImpressionImpossible"), 0, 0x08, nullptr);
    return false;
  }
  return fait;
}

TQSSkinFormImpression* FabriqueFicheImpressionOccupation(TComponent* owner, const TArgumentsEcranImprimable& arguments) {
  return new TFicheImpressionOccupation(owner, arguments);
}
