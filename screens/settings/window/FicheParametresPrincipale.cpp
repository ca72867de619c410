#include "screens/settings/window/FicheParametresPrincipale.h"

#include <exception>
#include <map>

#include "display/Composition.h"
#include "display/lists/FicheCalendrier.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/settings/GenresReglages.h"
#include "screens/curricula/curricula/FicheFamille.h"
#include "screens/settings/availability/FicheStandard.h"
#include "screens/settings/colours/FramePreferenceCouleur.h"
#include "screens/settings/establishment/FicheParametreEtablissementEtudiants.h"
#include "screens/settings/establishment/FicheParametreEtablissementFeries.h"
#include "screens/settings/establishment/FicheParametreEtablissementHoraires.h"
#include "screens/settings/establishment/FicheParametreEtablissementPauseDejeuner.h"
#include "screens/settings/establishment/FicheParametreEtablissementSites.h"
#include "screens/settings/establishment/FicheParametreEtablissementVerrouPeriode.h"
#include "screens/settings/establishment/FicheParametreKMWAStatutsEnseignants.h"
#include "screens/settings/establishment/FicheParametresListeIntercours.h"
#include "screens/settings/occupation/ParametresListeSalles.h"
#include "screens/settings/preferences/FicheParametresListeClasses.h"
#include "screens/settings/preferences/FichesPreferencesListes.h"
#include "screens/settings/general/FichePreferencesAffichage.h"
#include "screens/settings/general/FichePreferencesImpression.h"
#include "screens/settings/general/FichesPreferencesGenerales.h"
#include "screens/settings/lists/FicheParametresListePonderations.h"
#include "screens/settings/lists/FicheParametresListeTypes.h"
#include "screens/settings/placement/FichePreferencePlacement.h"
#include "screens/settings/window/GroupesParametres.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSControleOngletsEtAffichages.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/SkinData.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/lists/EtatListes.h"

namespace {

constexpr Integer RayonPanneau = 8;
constexpr Integer IntervalleMinuterie = 300;
constexpr TColor GrisClair = TColor(0xECECEC);  // RGB(236, 236, 236)
constexpr TColor GrisBordure = TColor(0xB3B3B3);  // RGB(179, 179, 179)
constexpr Integer LargeurClient = TFicheParametresPrincipaleNouvelle::LargeurClient;

// Under the two strips (made by the code), the close button's band, then
// the container and its rounded panel, where the active tab's frame shows.
const TDescriptionControle kControles[] = {
    {.Genre = kPanneauSkin, .Nom = SansNom(Q_MEMBRE(TFicheParametresPrincipaleNouvelle, PanelBouton)), .H = 31,
     .Aligne = alBottom},
    {.Genre = kBoutonLegende, .Nom = SansNom(Q_MEMBRE(TFicheParametresPrincipaleNouvelle, BtnFermer)),
     .Parent = "PanelBouton", .X = LargeurClient - 79 - 8, .Y = 3, .L = 79, .H = 26, .Option = 2},
    {.Genre = kPanneauSkin, .Nom = SansNom(Q_MEMBRE(TFicheParametresPrincipaleNouvelle, PanelContainer)),
     .Aligne = alClient},
    {.Genre = kPanneauArrondiSkin, .Nom = SansNom(Q_MEMBRE(TFicheParametresPrincipaleNouvelle, SkinPanelArrondi)),
     .Parent = "PanelContainer"},
};

// The rounded panel inside the container, and a tab's frame inside the
// rounded panel, within its radius (RayonPanneau, its radius for the
// window's life), in the outer size of what holds it.
void PlacerDansRayon(TControl* c, const TControl& dans) {
  c->SetBounds(RayonPanneau, 0, dans.Width() - 2 * RayonPanneau, dans.Height() - RayonPanneau);
}

using TFabriqueFiche = TQSSkinFrame* (*)(TComponent*);

template <class T>
TQSSkinFrame* Fabriquer(TComponent* proprietaire) {
  return new T(proprietaire);
}

template <class T>
TQSSkinFrame* FabriquerParClasse(TComponent* proprietaire) {
  return static_cast<TQSSkinFrame*>(TQSCustomFrame::CreerDeClasse(T::StaticClass(), proprietaire));
}

// The frames the window knows, by class name.
const std::map<std::string, TFabriqueFiche>& Fabriques() {
  static const std::map<std::string, TFabriqueFiche> fabriques = {
      {"TFicheParametreEtablissementHoraires", Fabriquer<TFicheParametreEtablissementHoraires>},
      {"TFicheParametreEtablissementFeries", Fabriquer<TFicheParametreEtablissementFeries>},
      {"TFicheParametreEtablissementVerrouPeriode", Fabriquer<TFicheParametreEtablissementVerrouPeriode>},
      {"TFicheParametreEtablissementEtudiants", Fabriquer<TFicheParametreEtablissementEtudiants>},
      {"TFicheParametreKMWAStatutsEnseignants", Fabriquer<TFicheParametreKMWAStatutsEnseignants>},
      {"TFicheParametreEtablissementPauseDejeuner", Fabriquer<TFicheParametreEtablissementPauseDejeuner>},
      {"TFicheParametresListeIntercours", Fabriquer<TFicheParametresListeIntercours>},
      {"TFicheParametreEtablissementSites", Fabriquer<TFicheParametreEtablissementSites>},
      {"TFichePreferencePlacement", Fabriquer<TFichePreferencePlacement>},
      {"TFicheEditeurFamilles", Fabriquer<TFicheEditeurFamilles>},
      // The calendars page keeps its own class name (the calendar record
      // holds the tab's) and builds its controls when made by class.
      {"TFicheCalendrier", FabriquerParClasse<TFicheEcranCalendriers>},
      {"TFicheStandard", Fabriquer<TFicheStandard>},
      {"TFicheParametresListePonderations", Fabriquer<TFicheParametresListePonderations>},
      {"TFicheParametresListeTypes", Fabriquer<TFicheParametresListeTypes>},
      {"TFicheParametresListeSalles", Fabriquer<TFicheParametresListeSalles>},
      {"TFramePreferenceCouleur", Fabriquer<TFramePreferenceCouleur>},
      {"TFicheParametresListeMatieres", Fabriquer<TFicheParametresListeMatieres>},
      {"TFicheParametresListeCursus", Fabriquer<TFicheParametresListeCursus>},
      {"TFicheParametresListeGroupes", Fabriquer<TFicheParametresListeGroupes>},
      {"TFicheParametresListeCours", Fabriquer<TFicheParametresListeCours>},
      {"TFicheParametresListeProfesseurs", Fabriquer<TFicheParametresListeProfesseurs>},
      {"TFicheParametresListeClasses", Fabriquer<TFicheParametresListeClasses>},
      {"TFicheParametrePreferencesGeneralesAffichage", Fabriquer<TFicheParametrePreferencesGeneralesAffichage>},
      {"TFicheParametrePreferencesGeneralesImpression", Fabriquer<TFicheParametrePreferencesGeneralesImpression>},
      {"TFicheParametrePreferencesGeneralesSauvegarde", Fabriquer<TFicheParametrePreferencesGeneralesSauvegarde>},
      {"TFicheParametrePreferencesGeneralesJournal", Fabriquer<TFicheParametrePreferencesGeneralesJournal>},
  };
  return fabriques;
}

}  // namespace

TQSSkinFrame* CreerFicheParametre(const std::string& classe, TComponent* proprietaire) {
  const auto it = Fabriques().find(classe);
  return it == Fabriques().end() ? nullptr : it->second(proprietaire);
}

TFicheParametresPrincipaleNouvelle::TFicheParametresPrincipaleNouvelle(TComponent* owner)
    : TQSSkinFormArrondie(owner), jeu_(JeuCouleurs(JeuCouleursSouris)) {
  SetPosition(poScreenCenter);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetKeyPreview(true);
  Font()->SetName("Arial");
  SetClientWidth(LargeurClient);
  SetClientHeight(HauteurClient);

  ControleCategoriePreference = new TQSControleCollectionAffichage(this);
  ControleCategoriePreference->SetParent(this);
  ControleCategoriePreference->SetAlign(alTop);
  ControleCategoriePreference->SetColor(GrisClair);
  ControleCategoriePreference->CouleurNonSelectionne = clSilver;
  ControleCategoriePreference->Alignement = taRightJustify;
  ControleCategoriePreference->Chevauchement = 5;
  ControleCategoriePreference->SetHauteurOnglet(20);
  ControleCategoriePreference->RayonCourbure = 16;
  ControleCategoriePreference->MargeTexte = 10;
  ControleCategoriePreference->OnPageActivate = [this](TObject*, IObjetAffichage* o) {
    ControleCategoriePreferencePageActivate(o);
  };
  ControleCategoriePreference->OnQueryPageActivate = [this](TObject*, IObjetAffichage*, bool& autorise) {
    ControleCategoriePreferenceQueryPageActivate(autorise);
  };

  ControleOnglets = new TQSControleOngletsEtAffichages(this);
  ControleOnglets->SetParent(this);
  ControleOnglets->SetAlign(alTop);
  ControleOnglets->CouleurNonSelectionne = clSilver;
  ControleOnglets->Chevauchement = 0;
  ControleOnglets->SetHauteurOnglet(22);
  ControleOnglets->RayonCourbure = 7;
  ControleOnglets->MargeTexte = 6;
  ControleOnglets->OnPageActivate = [this](TObject*, IObjetAffichage* o) { ControleOngletsPageActivate(o); };
  ControleOnglets->OnQueryPageActivate = [this](TObject*, IObjetAffichage*, bool& autorise) {
    ControleCategoriePreferenceQueryPageActivate(autorise);
  };

  controles_.Construire(kControles);
  BtnFermer->SetAnchors(TAnchors{akTop, akRight});
  BtnFermer->Cancel = true;
  BtnFermer->ModalResult = mrCancel;
  PanelContainer->SetColor(clGray);
  SkinPanelArrondi->SetRayonCourbure(RayonPanneau);
  SkinPanelArrondi->SetCoinsArrondis(TCoinsArrondis{akBasGauche, akBasDroit});
  SkinPanelArrondi->GetCouleurBordure()->SetCouleur(true, GrisBordure);
  SkinPanelArrondi->GetCouleurBordure()->SetCouleur(false, GrisBordure);
  PanelContainer->OnResize = [this](TObject*) { PanelContainerResize(); };

  // The tab strip under the category strip (top-aligned controls keep the
  // order of their tops).
  ControleOnglets->SetTop(ControleCategoriePreference->Top() + ControleCategoriePreference->Height() + 1);

  // FormCreate.
  BtnFermer->SetCaption(TraduireCle("SupConstFermer"));
  SetCaption(TraduireCle("EcrparametreParametres"));
  PanelContainerResize();
  Minuterie = new TTimer(this);
  Minuterie->SetInterval(IntervalleMinuterie);
  Minuterie->SetOnTimer([this](TObject*) { MinuterieTimer(); });
  Minuterie->SetEnabled(true);
  FocusControl(BtnFermer);

  OnCloseQuery = [this](TObject*, bool& fermer) { FormCloseQuery(fermer); };
  OnClose = [this](TObject*, TCloseAction&) { QSSkinFormArrondieClose(); };
  OnPostInitSkinData = [this](TQSbsSkinData* donnees) {
    if (donnees) ControleCategoriePreference->SetColor(donnees->SkinJeuxCouleurs().Couleurs[0]);
  };
}

TFicheParametresPrincipaleNouvelle::~TFicheParametresPrincipaleNouvelle() {
  // The strips forget the collection, which outlives the window.
  ControleOnglets->AffecterOnglets(nullptr);
  ControleCategoriePreference->AffecterCollection(nullptr);
  LibererFiche();
}

void TFicheParametresPrincipaleNouvelle::LibererFiche() {
  if (!fiche_) return;
  TQSSkinFrame* f = fiche_;
  fiche_ = nullptr;
  onglet_ = nullptr;
  f->Free();
}

void TFicheParametresPrincipaleNouvelle::AffecterGroupes(TGroupesParametres* groupes) {
  if (!groupes) return;
  if (TQSbsSkinData* donnees = DonneesSkin(1)) groupes->SetJeuxCouleurs(donnees->SkinJeuxCouleurs());
  jeu_ = groupes->JeuxCouleurs();
  LierCollection(groupes);
}

void TFicheParametresPrincipaleNouvelle::LierCollection(TGroupesDeTravail* groupes) {
  groupes_ = groupes;
  ControleCategoriePreference->AffecterCollection(groupes);
}

void TFicheParametresPrincipaleNouvelle::ControleCategoriePreferencePageActivate(IObjetAffichage* objet) {
  ControleOnglets->Invalidate();
  auto* groupe = dynamic_cast<TGroupeDeTravail*>(objet);
  ControleOnglets->AffecterOnglets(groupe ? groupe->Onglets() : nullptr);
  PanelContainer->SetColor(ControleOnglets->Color());
}

void TFicheParametresPrincipaleNouvelle::ControleCategoriePreferenceQueryPageActivate(bool& autorise) {
  autorise = true;
  if (SelectionVisible() && Visible()) {
    autorise = false;
    return;
  }
  if (CrochetSaisieEnPlaceEnCours()) {
    DrapeauxSaisie |= DS_Annule;
    autorise = false;
  }
}

void TFicheParametresPrincipaleNouvelle::ControleOngletsPageActivate(IObjetAffichage* objet) {
  TQSSkinFrame* ancienne = fiche_;
  if (ancienne) {
    ancienne->SetParent(nullptr);
    fiche_ = nullptr;
  }
  onglet_ = nullptr;
  if (auto* onglet = dynamic_cast<TOngletParametre*>(objet); onglet && !onglet->ClasseFiche.empty()) {
    onglet_ = onglet;
    if (TQSSkinFrame* f = CreerFicheParametre(onglet->ClasseFiche, this)) {
      f->SetName("");
      f->SetVisible(false);
      // Placed before it is put in the rounded panel.
      PlacerDansRayon(f, *SkinPanelArrondi);
      f->SetParent(SkinPanelArrondi);
      f->SetVisible(true);
      fiche_ = f;
    }
  }
  if (ancienne) ancienne->Free();
}

void TFicheParametresPrincipaleNouvelle::PanelContainerResize() { PlacerDansRayon(SkinPanelArrondi, *PanelContainer); }

void TFicheParametresPrincipaleNouvelle::FormCloseQuery(bool& fermer) { fermer = !CrochetSaisieEnPlaceEnCours(); }

void TFicheParametresPrincipaleNouvelle::QSSkinFormArrondieClose() { RafraichirFermeture(); }

void TFicheParametresPrincipaleNouvelle::RafraichirFermeture() {
  if (TypeListeCourante >= NombreTypesListe) return;
  IAffichageListe* liste = InfosListes[TypeListeCourante].Liste;
  if (!liste || liste == ListeParDefaut()) return;
  RafraichirAffichageCourant(true, true, true, 0);
  if (TypeListeCourante == 3 || TypeListeCourante == TypeListeCours) liste->AppliquerColonnes(false);
  if (liste->Liste())
    RafraichirAffichageCourant(true, false, false, 0);
  else
    RafraichirAffichageCourant(false, false, false, 1);
}

void TFicheParametresPrincipaleNouvelle::MinuterieTimer() {
  if (FicheCoursVisible()) MasquerFicheCours();
}

void TFicheParametresPrincipaleNouvelle::DoShow() {
  TQSSkinFormArrondie::DoShow();
  if (FicheCoursVisible()) MasquerFicheCours();
  DrapeauxSaisie = 0;
}

void AfficherParametres(const std::string& cleGroupe, const std::string& cleOnglet) {
  TGroupesParametres* groupes = GroupesParametres();
  if (!groupes) return;
  try {
    bool change = false;
    groupes->Diffuser(0, change);
    if (TGroupeDeTravail* groupe = groupes->Rechercher(cleGroupe)) {
      if (cleOnglet.empty()) {
        groupe->Activer(false, 0);
      } else if (TOnglet* onglet = groupe->Onglets()->Rechercher(cleOnglet)) {
        onglet->Activer(true, 0);
      }
    }
    // Made as CreerFicheSkinee makes it, and freed however the showing
    // ends, also when giving it its skin failed.
    auto* f = NewForm<TFicheParametresPrincipaleNouvelle>(Application);
    TComponentRef ref = f->Ref();
    try {
      AppliquerDonneesSkin(f, 1);
      f->AffecterGroupes(groupes);
      f->ShowModal();
    } catch (...) {
      if (ref) f->Free();
      throw;
    }
    if (ref) f->Free();
  } catch (const std::exception& e) {
    // Reported, never swallowed: the user learns why nothing opened.
    Application->HandleException(nullptr, e);
  }
}
