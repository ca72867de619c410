#include "screens/settings/users/FicheAffectationUtilisateurs.h"

#include <algorithm>

#include "framework/JeuxCouleurs.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "platform/qt/Dialogs.h"
#include "screens/settings/users/EcranSelec.h"
#include "screens/settings/users/PasswordDlgSkinee.h"
#include "ui/skin/dialogs/FichesSimples.h"
#include "platform/qt/Canvas.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/ServicesApplication.h"

namespace {

constexpr Integer LargeurClient = 824, HauteurClient = 518;
// The strip's height, the close button's band, the rounded panel's radius
// and the page each display shows inside it.
constexpr Integer HauteurOnglets = 39, HauteurBas = 31, RayonPanneau = 7;
constexpr Integer LargeurPage = LargeurClient - 16 - 2 * RayonPanneau;
constexpr Integer HauteurPage = HauteurClient - HauteurOnglets - HauteurBas - 8 - RayonPanneau;
constexpr Integer HauteurMaxGroupe = 250;

// The twelve group boxes of the rights: the category they show, for which
// kind of profile (consultation or not), their caption, and their rows in
// order: a right (byte), or a label (-1 the diplomas, -2 TD and options,
// -3 the students, -4 the room handling, -5 the explanation under it).
struct TGroupeDroitsDef {
  const char* Nom;
  int Identite;
  bool Consultation;
  const char* Cle;
  std::vector<int> Lignes;
};
const std::array<TGroupeDroitsDef, 12>& GroupesDroitsDef() {
  static const std::array<TGroupeDroitsDef, 12> g{{
      {"GBAutorisationGeneraliteModif", 0, false, Q_CLE_TRADUCTION("SupConstAutorisationsGeneral"), {0, 33, 34, 35, 37}},
      {"GBAutorisationMatiereModif", 1, false, Q_CLE_TRADUCTION("SupConstAutorisationsMatiereModif"), {8, 12, 13, 14}},
      {"GBAutorisationProfModif", 2, false, Q_CLE_TRADUCTION("SupConstAutorisationsProfModif"), {9, 15, 16, 17}},
      {"GBAutorisationDiplomeModif", 3, false, Q_CLE_TRADUCTION("SupConstAutorisationsDiplomeModif"),
       {10, -1, 18, 19, 20, -2, 21, 22, 23, -3, 24, 25, 26}},
      {"GBAutorisationSalleModif", 4, false, Q_CLE_TRADUCTION("SupConstAutorisationsSalles"),
       {11, 27, 28, 29, -4, 2, 3, 4, -5}},
      {"GBAutorisationCoursModif", 5, false, Q_CLE_TRADUCTION("SupConstAutorisationsCoursModif"),
       {30, 31, 32, -4, 2, 3, 4, -5}},
      {"GBAutorisationCursusModif", 6, false, Q_CLE_TRADUCTION("SupConstAutorisationsCursusModif"), {38, 39, 40}},
      {"GBAutorisationMatiere", 1, true, Q_CLE_TRADUCTION("SupConstAutorisationsMatieres"), {8}},
      {"GBAutorisationProf", 2, true, Q_CLE_TRADUCTION("SupConstAutorisationsEnseignants"), {5, 6, 9}},
      {"GBAutorisationDiplome", 3, true, Q_CLE_TRADUCTION("SupConstAutorisationDiplomes"), {10}},
      {"GBAutorisationSalle", 4, true, Q_CLE_TRADUCTION("SupConstAutorisationsSalles"), {11, 36}},
      {"GBAutorisationCours", 5, true, Q_CLE_TRADUCTION("SupConstAutorisationsCours"), {7}},
  }};
  return g;
}

const char* CleLibelleGroupe(int ligne) {
  switch (ligne) {
    case -1: return "SupConstDiplomes2";
    case -2: return "SupConstTDEtOptions";
    case -3: return "EcrLstSelectionEleves";
    case -4: return "EcrListeProfilsUtilisateurGestionSallesCours";
    default: return "EcrListeProfilsUtilisateurExplication";
  }
}

TListBox* Liste(TWinControl* parent, Integer x, Integer y, Integer l, Integer h) {
  auto* b = new TListBox(parent);
  b->SetParent(parent);
  b->SetBounds(x, y, l, h);
  return b;
}

// The caption key of a category of rights (identities 0 to 6) and of each
// right (byte of the rights record).
const char* CleCategorie(int identite, Byte genre) {
  static const char* const cles[] = {"SupConstGeneralites", "SupConstMatières2", "SupConstEnseignants1",
                                     "SupConstDiplomespartiesétudiants", "SupConstSalles1", "SupConstCours1",
                                     "SupConstCursusModules"};
  if (identite == 3 && genre == GenreGroupeConsultation) return "SupConstDiplomes2";
  return identite >= 0 && identite < 7 ? cles[identite] : "";
}

const char* CleDroit(int octet) {
  static const char* const cles[NombreDroits] = {
      "SupConstActiverUsageExclusif", "", "SupConstReserverDesSallesEnCreantDesCours",
      "SupConstRechercherDesSallesPourLesCoursExistants", "SupConstGererLesSallesPourLesCoursProtégés",
      "SupConstConsulterLesEnseignants", "SupConstAccèderALeurOccupation", "SupConstConsulterLesCours",
      "SupConstConsulterLesServicesDesMatieres", "SupConstConsulterLesServicesDesEnseignants",
      "SupConstConsulterLesServicesDesDiplômes", "SupConstConsulterLesServicesDesSalles", "SupConstCreerDesMatieres",
      "SupConstSupprimerDesMatieres", "SupConstModifierDesMatieres", "SupConstCreerDesEnseignants",
      "SupConstSupprimerDesEnseignants", "SupConstModifierDesEnseignants", "SupConstCreerDesDiplomes",
      "SupConstSupprimerDesDiplomes", "SupConstModifierDesDiplomes", "SupConstCreerDesTDEtOptions",
      "SupConstSupprimerDesTDEtOptions", "SupConstModifierDesTD", "SupConstCreerDesEtudiants",
      "SupConstSupprimerDesEtudiants", "SupConstModifierDesEtudiants", "SupconstCreerDesSalles",
      "SupConstSupprimerDesSalles", "SupConstModifierDesSalles", "SupConstCréerDesCours", "SupConstSupprimerDesCours",
      "SupConstModifierDesCours", "SupConstLancerPlacementAuto", "EcrListeProfilsUtilisateursRepartirSalles",
      "SupConstActiverServiceWeb", "SupConstVisualiserLaRéservationDesSalles",
      "EcrListeProfilsUtilisateursEnvoiMails", "SupConstCréerDesCursusModules", "SupConstSupprimerDesCursusModules",
      "SupConstModifierDesCursusModules", ""};
  return octet >= 0 && octet < NombreDroits ? cles[octet] : "";
}

}  // namespace

TFicheAffectationUtilisateurs::TFicheAffectationUtilisateurs(TComponent* owner)
    : TQSSkinFormArrondie(owner), liste_(ConnecteEstSuperviseur()) {
  fiches_simples::PreparerFiche(this, LargeurClient, HauteurClient, true);
  ControleOnglets = new TQSControleOngletsEtAffichages(this);
  ControleOnglets->SetParent(this);
  ControleOnglets->SetAlign(alTop);
  ControleOnglets->SetHauteurOnglet(22);
  ControleOnglets->RayonCourbure = 7;
  ControleOnglets->MargeTexte = 6;
  ControleOnglets->Chevauchement = 0;
  ControleOnglets->CouleurNonSelectionne = clSilver;
  ControleOnglets->OnAffichageActivate = [this](TObject*, IObjetAffichage* objet) {
    ControleOngletsAffichageActivate(dynamic_cast<TObjetAffichage*>(objet));
  };
  auto* panelBas = new TPanel(this);
  panelBas->SetParent(this);
  panelBas->SetAlign(alBottom);
  panelBas->SetBevelOuter(bvNone);
  panelBas->SetHeight(HauteurBas);
  BtnFermer = new TQSbsSkinButton(this);
  BtnFermer->SetGroupeAlignementIndex(-1);
  BtnFermer->SetParent(panelBas);
  BtnFermer->SetBounds(LargeurClient - 96, 3, 80, 26);
  BtnFermer->ModalResult = mrCancel;
  BtnFermer->Cancel = true;
  PanelContainer = new TQSSkinPanel(this);
  PanelContainer->SetParent(this);
  PanelContainer->SetAlign(alClient);
  PanelContainer->SetColor(clGray);
  SkinPanelArrondi = new TQSSkinPanelArrondi(this);
  SkinPanelArrondi->SetParent(PanelContainer);
  SkinPanelArrondi->SetRayonCourbure(RayonPanneau);
  PanelContainer->OnResize = [this](TObject*) { PanelContainerPreResize(); };
  auto page = [this] {
    auto* p = new TPanel(this);
    p->SetParent(SkinPanelArrondi);
    p->SetBevelOuter(bvNone);
    p->SetVisible(false);
    p->SetBounds(RayonPanneau, 0, LargeurPage, HauteurPage);
    return p;
  };
  OngletListe = page();
  OngletProfils = page();
  OngletAffectations = page();
  const Integer hauteurPage = HauteurPage;

  CreerListeUtilisateurs(hauteurPage - 16);
  auto bouton = [this](Integer y) {
    auto* b = new TQSbsSkinButton(OngletListe);
    b->SetGroupeAlignementIndex(-1);
    b->SetParent(OngletListe);
    b->SetBounds(572, y, 214, 26);
    return b;
  };
  BtnRecupererPRS50 = bouton(8);
  BtnRecupererPRS40 = bouton(42);

  ListeProfils = Liste(OngletProfils, 8, 8, 300, hauteurPage - 56);
  SaisieProfil = new TQSbsSkinEdit(OngletProfils);
  SaisieProfil->SetParent(OngletProfils);
  SaisieProfil->SetBounds(8, hauteurPage - 32, 220, 20);
  SaisieProfil->SetMaxLength(32);
  auto boutonProfil = [this, hauteurPage](Integer x) {
    auto* b = new TQSbsSkinButton(OngletProfils);
    b->SetGroupeAlignementIndex(-1);
    b->SetParent(OngletProfils);
    b->SetBounds(x, hauteurPage - 36, 120, 26);
    return b;
  };
  BtnNouveauProfil = boutonProfil(240);
  BtnGenreProfil = boutonProfil(370);
  TitreAutorisations = new TLabel(OngletProfils);
  TitreAutorisations->SetParent(OngletProfils);
  TitreAutorisations->SetTransparent(true);
  TitreAutorisations->Font()->SetStyle(TFontStyles{fsBold});
  TitreAutorisations->SetBounds(318, 8, LargeurPage - 326, 16);
  ListeCategorie = Liste(OngletProfils, 318, 30, 160, hauteurPage - 78);
  CreerGroupesDroits(488, 30, LargeurPage - 488 - 8);
  ListeProfilsUtilEtUtil = Liste(OngletAffectations, 8, 8, 300, hauteurPage - 16);


  ListeProfils->OnClick = [this](TObject* s) { ListeProfilsClick(s); };
  ListeProfils->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { ListeProfilsKeyDown(s, k, sh); };
  SaisieProfil->OnKeyPress = [this](TObject* s, char& k) { SaisieProfilKeyPress(s, k); };
  BtnNouveauProfil->OnClick = [this](TObject* s) { BtnNouveauProfilClick(s); };
  BtnGenreProfil->OnClick = [this](TObject* s) { BtnGenreProfilClick(s); };
  ListeCategorie->OnClick = [this](TObject* s) { ListeCategorieClick(s); };
  BtnRecupererPRS50->OnClick = [this](TObject*) { BtnRecupererClick(false); };
  BtnRecupererPRS40->OnClick = [this](TObject*) { BtnRecupererClick(true); };
  ListeProfilsUtilEtUtil->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    ListeProfilsUtilEtUtilKeyDown(s, k, sh);
  };
  ListeProfilsUtilEtUtil->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) {
    ListeProfilsUtilEtUtilMouseDown(s, b, sh, x, y);
  };
  ListeProfilsUtilEtUtil->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) {
    ListeProfilsUtilEtUtilMouseUp(s, b, sh, x, y);
  };
  FormCreate(this);
}

void TFicheAffectationUtilisateurs::FormCreate(TObject*) {
  SetCaption(TraduireCle("SupConstGestion_des_utilisateurs3"));
  BtnRecupererPRS50->SetCaption(TraduireCle("ListeUtilisateursBtnRecupererPRS50"));
  BtnRecupererPRS40->SetCaption(TraduireCle("ListeUtilisateursBtnRecupererPRS40"));
  BtnFermer->SetCaption(TraduireCle("SupConstFermer"));
  BtnNouveauProfil->SetCaption(TraduireCle("SupConstNouveau1"));
  BtnGenreProfil->SetCaption(TraduireCle("SupConstType1"));
  // The import is the supervisor's alone (the data half refuses the others
  // too).
  BtnRecupererPRS50->SetEnabled(liste_.AdministrateurEstSuperviseur());
  BtnRecupererPRS40->SetEnabled(liste_.AdministrateurEstSuperviseur());
  // The work group of the window: one tab, three displays, the users list
  // active.
  groupe_ = std::make_unique<TGroupeDeTravailZV>("PRNCP");
  TQSbsSkinData* donnees = DonneesSkin(1);
  groupe_->SetJeuxCouleurs(donnees && !donnees->SkinJeuxCouleurs().EstVide() ? donnees->SkinJeuxCouleurs()
                                                                             : JeuCouleurs(JeuCouleursSouris));
  auto* onglet = new TOnglet(groupe_->Onglets(), "UTLS");
  onglet->SetLibelle(TraduireCle("SupConstUtilisateurs1"));
  struct TDefinitionAffichage {
    const char* Cle;
    const char* Libelle;
    const char* Image;
    const char* Bulle;
  };
  static const TDefinitionAffichage affichages[] = {
      {"LST_UTIL", Q_CLE_TRADUCTION("EslPrincipalAfficherListeUtilisateurs"), "AffichageListe",
       Q_CLE_TRADUCTION("EslPrincipalAfficherLaListeUtilisateurs")},
      {"LST_PRF_UTIL", Q_CLE_TRADUCTION("SupConstProfils_dutilisation2"), "AffichageProfilAutorisation",
       Q_CLE_TRADUCTION("SupConstAfficherProfilsUtilisation")},
      {"AFF_UTL", Q_CLE_TRADUCTION("AdministrationUtilisateursEcrAdminUtilisateursAffectationUtilisateursProfils"),
       "AffichageAffectation", Q_CLE_TRADUCTION("SupConstAfficherLAffectation")},
  };
  for (const TDefinitionAffichage& d : affichages) {
    auto* a = new TAffichageZV(onglet->Affichages(), d.Cle);
    a->SetLibelle(TraduireCle(d.Libelle));
    a->SetHint(TraduireCle(d.Bulle));
    a->AffecterImage(groupe_->Image(d.Image));
    // A change of display ends an in-place entry under way, cancelled, and
    // is refused.
    a->SurDemandeActivation = [](TObjetAffichage*, bool, bool& autoriser) {
      if (!CrochetSaisieEnPlaceEnCours()) return;
      DrapeauxSaisie |= DS_Annule;
      autoriser = false;
    };
  }
  onglet->Activer(true, 0);
  if (auto* liste = dynamic_cast<TObjetAffichage*>(onglet->Affichages()->Rechercher("LST_UTIL")))
    liste->Activer(false, 0);
  PanelContainer->SetColor(TColor(groupe_->CouleurActive()));
  ControleOnglets->AffecterOnglets(groupe_->Onglets());
  ControleOngletsAffichageActivate(dynamic_cast<TObjetAffichage*>(onglet->Affichages()->Actif()));
  PanelContainerPreResize();
  Actualiser();
}

TFicheAffectationUtilisateurs::~TFicheAffectationUtilisateurs() {
  // The strip forgets the work group before it goes.
  ControleOnglets->AffecterOnglets(nullptr);
  delete cocheVerte_;
  delete verrouRouge_;
}

void TFicheAffectationUtilisateurs::PanelContainerPreResize() {
  SkinPanelArrondi->SetBounds(8, 0, PanelContainer->Width() - 16, PanelContainer->Height() - 8);
  const Integer r = SkinPanelArrondi->GetRayonCourbure();
  for (TPanel* p : {OngletListe, OngletProfils, OngletAffectations})
    p->SetBounds(r, 0, SkinPanelArrondi->Width() - 2 * r, SkinPanelArrondi->Height() - r);
}

std::string TFicheAffectationUtilisateurs::AffichageActif() const {
  if (OngletListe->Visible()) return "LST_UTIL";
  if (OngletProfils->Visible()) return "LST_PRF_UTIL";
  if (OngletAffectations->Visible()) return "AFF_UTL";
  return "";
}

bool TFicheAffectationUtilisateurs::ActiverAffichage(const std::string& cle) {
  TOnglet* onglet = dynamic_cast<TOnglet*>(groupe_->Onglets()->Rechercher("UTLS"));
  auto* a = onglet ? dynamic_cast<TObjetAffichage*>(onglet->Affichages()->Rechercher(cle)) : nullptr;
  if (!a) return false;
  if (TQSFlatBoutonImageOptim* b = ControleOnglets->TrouverBouton(a)) {
    // Pressed as the user presses it; a refusal puts the former one down.
    b->SetEnfonce(true);
    ControleOnglets->BoutonClick(b);
  } else if (a->Activer(false, 1)) {
    ControleOnglets->NotifierAffichage(a);
  }
  return AffichageActif() == cle;
}

void TFicheAffectationUtilisateurs::ControleOngletsAffichageActivate(TObjetAffichage* objet) {
  const std::string cle = objet ? objet->Cle() : std::string();
  TPanel* active = cle == "LST_UTIL" ? OngletListe : cle == "LST_PRF_UTIL" ? OngletProfils
                   : cle == "AFF_UTL"                 ? OngletAffectations
                                                      : nullptr;
  for (TPanel* p : {OngletListe, OngletProfils, OngletAffectations}) p->SetVisible(p == active);
  if (active) Actualiser();
}

void TFicheAffectationUtilisateurs::Actualiser() {
  liste_.Actualiser();
  ListeUtilisateurs->ActualiserNombreLignes(liste_.NombreLignes(), 0, 0);
  ListeUtilisateurs->Invalidate();

  TStrings* p = ListeProfils->Items();
  p->Clear();
  profils_.clear();
  affectations_ = LignesAffectations(NumeroBaseCourante);
  TStrings* a = ListeProfilsUtilEtUtil->Items();
  a->Clear();
  for (const TLigneAffectation& l : affectations_) {
    if (l.EstProfil) {
      Byte genre = GenreGroupeModification;
      if (ChercherProfilParNumero(l.Numero)) genre = GroupesUtilisateurs->Genre;
      p->Add(l.Nom + "  (" + TexteGenreProfil(genre) + ")");
      profils_.push_back(l.Numero);
      a->Add(l.Nom);
    } else {
      a->Add("     " + l.Code + "     " + l.Nom);
    }
  }
}

Cardinal TFicheAffectationUtilisateurs::ProfilSelectionne() const {
  const Integer i = ListeProfils->ItemIndex();
  return i >= 0 && i < Integer(profils_.size()) ? profils_[std::size_t(i)] : 0;
}

void TFicheAffectationUtilisateurs::ReselectionnerProfil(Cardinal numero) {
  for (std::size_t i = 0; i < profils_.size(); ++i)
    if (profils_[i] == numero) ListeProfils->SetItemIndex(Integer(i));
  ListeProfilsClick(ListeProfils);
}

void TFicheAffectationUtilisateurs::ListeProfilsClick(TObject*) {
  const Cardinal numero = ProfilSelectionne();
  SaisieProfil->SetText(numero && ChercherProfilParNumero(numero) ? GroupesUtilisateurs->Nom.Texte() : std::string());
  AfficherCategories();
}

void TFicheAffectationUtilisateurs::AfficherCategories() {
  TStrings* t = ListeCategorie->Items();
  t->Clear();
  categories_.clear();
  const Cardinal numero = ProfilSelectionne();
  if (numero && ChercherProfilParNumero(numero)) {
    const Byte genre = GroupesUtilisateurs->Genre;
    categories_ = CategoriesDroits(genre);
    for (int c : categories_) t->Add(TraduireCle(CleCategorie(c, genre)));
    categorieMemorisee_ = CategorieSelonGenre(categorieMemorisee_, genre);
    for (std::size_t i = 0; i < categories_.size(); ++i)
      if (categories_[i] == categorieMemorisee_) ListeCategorie->SetItemIndex(Integer(i));
  }
  AfficherDroits();
}

void TFicheAffectationUtilisateurs::ListeCategorieClick(TObject*) {
  const Integer i = ListeCategorie->ItemIndex();
  if (i >= 0 && i < Integer(categories_.size())) categorieMemorisee_ = categories_[std::size_t(i)];
  AfficherDroits();
}

void TFicheAffectationUtilisateurs::CreerGroupesDroits(Integer x, Integer y, Integer largeur) {
  const auto& defs = GroupesDroitsDef();
  for (std::size_t g = 0; g < defs.size(); ++g) {
    auto* boite = new TQSSkinGroupBox(this);
    boite->SetParent(OngletProfils);
    boite->SetName(defs[g].Nom);
    boite->SetCaption(TraduireCle(defs[g].Cle));
    boite->SetVisible(false);
    Integer haut = 6;
    const Integer pas = defs[g].Lignes.size() > 9 ? 17 : 20;
    for (int ligne : defs[g].Lignes) {
      if (ligne < 0) {
        auto* l = new TLabel(boite);
        l->SetParent(boite);
        l->SetTransparent(true);
        l->SetWordWrap(ligne == -5);
        const Integer h = ligne == -5 ? 30 : 15;
        l->SetBounds(8, haut + 2, largeur - 20, h);
        if (ligne != -5) l->Font()->SetStyle(TFontStyles{fsBold});
        l->SetCaption(TraduireCle(CleLibelleGroupe(ligne)));
        haut += h + 2;
        continue;
      }
      auto* c = new TQSSkinCheckBox(boite);
      c->SetParent(boite);
      c->SetBounds(8, haut, largeur - 20, 17);
      c->SetCaption(" " + TraduireCle(CleDroit(ligne)));
      c->OnClick = [this, ligne, c](TObject*) { CaseDroitClick(ligne, c); };
      cases_[g].emplace_back(ligne, c);
      haut += pas;
    }
    boite->SetBounds(x, y, largeur, std::min(HauteurMaxGroupe, haut + 24));
    GroupesDroits[g] = boite;
  }
}

TQSSkinCheckBox* TFicheAffectationUtilisateurs::CaseDroit(int octet) const {
  for (std::size_t g = 0; g < GroupesDroits.size(); ++g)
    if (GroupesDroits[g] == groupeAffiche_)
      for (const auto& [o, c] : cases_[g])
        if (o == octet) return c;
  return nullptr;
}

void TFicheAffectationUtilisateurs::AfficherDroits() {
  for (TQSSkinGroupBox* g : GroupesDroits) g->SetVisible(false);
  groupeAffiche_ = nullptr;
  droitsAffiches_.clear();
  const Cardinal numero = ProfilSelectionne();
  TypeDroitsUtilisateur droits{};
  if (!numero || !ChercherProfilParNumero(numero)) {
    TitreAutorisations->SetCaption(" " + TraduireCle("EcrProfilsUtilisateursAutorisationsProfil"));
    return;
  }
  const Byte genre = GroupesUtilisateurs->Genre;
  TitreAutorisations->SetCaption(" " + TraduireCle("EcrProfilsUtilisateursAutorisationsDuProfil") + " \"" +
                                 GroupesUtilisateurs->Nom.Texte() + "\" - " + TraduireCle("SupConstType1") + " " +
                                 TexteGenreProfil(genre));
  if (ListeCategorie->ItemIndex() < 0 || !LireDroitsProfil(numero, droits)) return;
  const bool consultation = genre == GenreGroupeConsultation;
  const bool modifiables = DroitsProfilModifiables(liste_.AdministrateurEstSuperviseur());
  const auto& defs = GroupesDroitsDef();
  for (std::size_t g = 0; g < defs.size(); ++g) {
    if (defs[g].Identite != categorieMemorisee_ || defs[g].Consultation != consultation) continue;
    groupeAffiche_ = GroupesDroits[g];
    enAffichage_ = true;
    for (const auto& [octet, c] : cases_[g]) {
      droitsAffiches_.push_back(octet);
      c->SetCheckedSansNotification(droits[std::size_t(octet)] != 0);
      c->SetEnabled(CaseDroitActive(droits, octet, genre, modifiables));
    }
    enAffichage_ = false;
    groupeAffiche_->SetVisible(true);
  }
}

void TFicheAffectationUtilisateurs::CaseDroitClick(int octet, TQSSkinCheckBox* caseDroit) {
  if (enAffichage_) return;
  const Cardinal numero = ProfilSelectionne();
  if (numero) CocherDroitProfil(numero, octet, caseDroit->Checked(), liste_.AdministrateurEstSuperviseur());
  AfficherDroits();
}

void TFicheAffectationUtilisateurs::SaisieProfilKeyPress(TObject*, char& key) {
  if (key != '\r') return;
  key = 0;
  const Cardinal numero = ProfilSelectionne();
  if (!numero) return;
  RenommerProfil(numero, SaisieProfil->Text(), liste_.AdministrateurEstSuperviseur());
  Actualiser();
  ReselectionnerProfil(numero);
}

void TFicheAffectationUtilisateurs::BtnNouveauProfilClick(TObject*) {
  if (!CreerProfil(SaisieProfil->Text(), liste_.AdministrateurEstSuperviseur())) return;
  const Cardinal numero = GroupesUtilisateurs->Numero;
  Actualiser();
  ReselectionnerProfil(numero);
}

void TFicheAffectationUtilisateurs::BtnGenreProfilClick(TObject*) {
  const Cardinal numero = ProfilSelectionne();
  if (!numero) return;
  BasculerGenreProfil(numero, liste_.AdministrateurEstSuperviseur());
  Actualiser();
  ReselectionnerProfil(numero);
}

void TFicheAffectationUtilisateurs::ListeProfilsKeyDown(TObject*, Word& key, TShiftState) {
  const Cardinal numero = ProfilSelectionne();
  if (key != VK_DELETE || !numero) return;
  key = 0;
  SupprimerProfil(numero, liste_.AdministrateurEstSuperviseur());
  Actualiser();
  ListeProfilsClick(ListeProfils);
}

void TFicheAffectationUtilisateurs::CreerListeUtilisateurs(Integer hauteur) {
  ListeUtilisateurs = new TQSSkinListe(this);
  ListeUtilisateurs->SetParent(OngletListe);
  ListeUtilisateurs->SetDefaultRowHeight(19);
  ListeUtilisateurs->Liste()->SupprimerColonnes();
  ListeUtilisateurs->SetFixedCols(0);
  ListeUtilisateurs->SetFixedRows(2);
  ListeUtilisateurs->SetScrollBars(ssVertical);
  ListeUtilisateurs->SetOWKOptions(TOWKOptions{AvecCreation, AvecSuppression, AvecModification});
  ListeUtilisateurs->SetLibelleCreationCourt(TraduireCle("EcrListeUtilisateursCliquez"));
  ListeUtilisateurs->SetLibelleCreationLong(TraduireCle("EcrListeUtilisateursCliquez"));
  cocheVerte_ = ChargerImageRessource(TQSPngObject::StaticClass(), "COCHEVERTE");
  verrouRouge_ = ChargerImageRessource(TQSPngObject::StaticClass(), "VERROUROUGE");
  struct TColonneDef {
    const char* Nom;
    Integer Largeur;
    const char* Titre;
  };
  static const TColonneDef colonnes[] = {
      {"00", 60, Q_CLE_TRADUCTION("EcrListeUtilisateursCode")},
      {"01", 160, Q_CLE_TRADUCTION("ListeUtilisateursSupConstNom")},
      {"02", 32, Q_CLE_TRADUCTION("ListeUtilisateursSupConstAdministrateurs")},
      {"03", 160, Q_CLE_TRADUCTION("EcrListeUtilisateursMotDePasse")},
      {"04", 20, Q_CLE_TRADUCTION("EcrListeUtilisateursV")},
  };
  Integer largeur = 0;
  for (const TColonneDef& c : colonnes) {
    const char* titre = c.Titre;
    auto entete = [titre](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& rect) {
      l->Canvas()->Font()->SetStyle(TFontStyles{fsBold});
      DessinerTexteCellule(l->Canvas(), rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TraduireCle(titre), 2);
    };
    auto cellule = [this](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState, TRect& rect) {
      DessinerCelluleUtilisateur(l, col, row, rect);
    };
    TEditionColonne edition = [this](TOWKCustomList*, Integer col, Integer row, bool& continuer,
                                     TypeToucheDeValidation& touche) {
      EditerCelluleUtilisateur(col, row, continuer, touche);
    };
    ListeUtilisateurs->AjouterColonne(c.Nom, c.Largeur, entete, nullptr, cellule, edition);
    largeur += c.Largeur;
  }
  // Only the code is typed on the creation line.
  ListeUtilisateurs->SetOrdreEditionColonne(ListeUtilisateurs->NumeroColonne("00"), 1);
  ListeUtilisateurs->SetBounds(8, 8, largeur + 2 * EpaisseurCadreListe + EpaisseurAscenseurListe + 4, hauteur);
  ListeUtilisateurs->SurContinuerEdition = [this](TObject*, TListCoord c, TypeToucheDeValidation, TListCoord& pas) {
    ListeUtilisateursSurContinuerEdition(c, pas);
  };
  ListeUtilisateurs->SurSuppression = [this](TObject*) { ListeUtilisateursSurSuppression(); };
  ListeUtilisateurs->SurAccederInfoFantome = [this](TObject*, Integer, Integer row) -> std::string {
    const Integer i = ListeUtilisateurs->Liste()->LigneDonnee(row) - 1;
    if (i < 0 || i >= liste_.NombreLignes()) return "";
    const std::string nom = liste_.Texte(int(i), TColonneUtilisateurs::Nom);
    return nom.empty() ? liste_.Texte(int(i), TColonneUtilisateurs::Code) : nom;
  };
}

void TFicheAffectationUtilisateurs::DessinerCelluleUtilisateur(TOWKCustomList* l, Integer col, Integer row,
                                                              TRect& rect) {
  TCanvas* c = l->Canvas();
  const Integer donnee = l->LigneDonnee(row);
  const int i = int(donnee) - 1;
  if (i < 0 || i >= liste_.NombreLignes()) return;
  const auto colonne = TColonneUtilisateurs(col);
  const bool choisie = l->LigneEstSelectionnee(donnee);
  // What the administrating user may not change shows in the list's line
  // colour.
  c->Brush()->SetColor(choisie                               ? l->CouleurSelection()
                       : liste_.CelluleProtegee(i, colonne) ? CouleurLignesListe(l)
                                                            : clWhite);
  c->FillRect(rect);
  c->Font()->SetColor(choisie ? clWhite : clBlack);
  switch (colonne) {
    case TColonneUtilisateurs::Administrateur:
    case TColonneUtilisateurs::Verrou: {
      TGraphic* image = colonne == TColonneUtilisateurs::Verrou ? verrouRouge_ : cocheVerte_;
      if (liste_.Coche(i, colonne) && image)
        c->Draw(rect.Left + (colonne == TColonneUtilisateurs::Verrou ? 2 : 7),
                (rect.Top + rect.Bottom - image->Height()) / 2, image);
      break;
    }
    case TColonneUtilisateurs::MotDePasse:
      c->Font()->SetName("Arial");
      [[fallthrough]];
    default:
      DessinerTexteCellule(c, rect, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, liste_.Texte(i, colonne), 3);
  }
}

void TFicheAffectationUtilisateurs::EditerCelluleUtilisateur(Integer col, Integer row, bool& continuer,
                                                            TypeToucheDeValidation& touche) {
  continuer = false;
  touche = tvAucune;
  TOWKCustomList* l = ListeUtilisateurs->Liste();
  const bool creation = l->EstLigneCreation(row);
  const int i = creation ? LigneCreation : int(l->LigneDonnee(row)) - 1;
  if (!creation && (i < 0 || i >= liste_.NombreLignes())) return;
  const auto colonne = TColonneUtilisateurs(col);
  const Cardinal numero = creation ? 0 : liste_.Lignes()[std::size_t(i)].Numero;
  bool suite = false;
  switch (colonne) {
    case TColonneUtilisateurs::Code: {
      if (!creation && !liste_.PeutSaisir(i, colonne)) return;
      std::string texte = creation ? std::string() : liste_.Texte(i, colonne);
      if (!EditerCelluleListe(l, edtText, col, row, LongueurMaxCodeUtilisateur, true, true,
                              ValiderSurTabulationOuRetour, touche, texte))
        return;
      suite = liste_.SaisirCode(i, texte);
      break;
    }
    case TColonneUtilisateurs::Nom: {
      if (creation || !liste_.PeutSaisir(i, colonne)) return;
      std::string texte = liste_.Texte(i, colonne);
      if (!EditerCelluleListe(l, edtText, col, row, LongueurMaxNomUtilisateur, true, false,
                              ValiderSurTabulationOuRetour, touche, texte))
        return;
      suite = liste_.SaisirNom(i, texte);
      break;
    }
    case TColonneUtilisateurs::MotDePasse: {
      if (creation || !liste_.PeutSaisir(i, colonne)) return;
      // The entry starts empty: the stored password never reaches it, nor
      // its length. Escape or leaving the field changes nothing.
      std::string texte;
      if (!EditerCelluleListeMasquee(l, edtText, col, row, LongueurMaxMotDePasse, false,
                                     ValiderSurTabulationOuRetour, touche, texte) ||
          touche == tvAucune)
        return;
      suite = liste_.SaisirMotDePasse(i, texte);
      break;
    }
    case TColonneUtilisateurs::Administrateur:
      if (!creation) liste_.BasculerAdministrateur(i);
      break;
    case TColonneUtilisateurs::Verrou:
      if (!creation) liste_.BasculerVerrou(i);
      break;
  }
  Actualiser();
  // The same user's row stays the selected one after the rebuild.
  if (numero) {
    const int ligne = liste_.LigneDe(numero);
    if (ligne >= 0) {
      ListeUtilisateurs->ViderSelection();
      ListeUtilisateurs->SelectionnerLigne(ligne + 1);
    }
  }
  continuer = suite && touche != tvAucune;
}

void TFicheAffectationUtilisateurs::ListeUtilisateursSurContinuerEdition(TListCoord cellule, TListCoord& pas) {
  TOWKCustomList* l = ListeUtilisateurs->Liste();
  pas = {0, 0};
  if (l->EstLigneCreation(cellule.Y)) {
    pas = {1, 0};
    return;
  }
  const int i = int(l->LigneDonnee(cellule.Y)) - 1;
  const int suivante = liste_.LigneSuivante(i, TColonneUtilisateurs(cellule.X));
  // No user left who lacks the value: past the last row, which ends it.
  pas.Y = suivante < 0 ? l->RowCount() : suivante - i;
}

int TFicheAffectationUtilisateurs::LigneUtilisateurSelectionnee() const {
  const Integer ligne = ListeUtilisateurs->LigneSelectionnee(1);
  return ligne >= 1 && ligne <= liste_.NombreLignes() ? int(ligne) - 1 : -1;
}

void TFicheAffectationUtilisateurs::ListeUtilisateursSurSuppression() {
  const int i = LigneUtilisateurSelectionnee();
  if (i < 0) return;
  if (liste_.Supprimer(i)) ListeUtilisateurs->ViderSelection();
  Actualiser();
}

void TFicheAffectationUtilisateurs::BtnRecupererClick(bool edition2006) {
  if (!liste_.AdministrateurEstSuperviseur()) return;
  TOpenDialog dialogue(this);
  dialogue.InitialDir = DossierImportUtilisateurs();
  dialogue.FileName = NomProposeImportUtilisateurs(edition2006);
  dialogue.Filter = FiltreImportUtilisateurs;
  dialogue.Title = TraduireCle("ListeUtilisateursRestaurationDroitsUtilisateur");
  if (!dialogue.Execute()) return;
  liste_.Importer(dialogue.FileName, edition2006);
  Actualiser();
}

void TFicheAffectationUtilisateurs::ListeProfilsUtilEtUtilDeplacer(int depart, int arrivee) {
  if (depart == arrivee) {
    ListeProfilsUtilEtUtilCliquer(depart);
    return;
  }
  DeplacerAffectation(affectations_, depart, arrivee, NumeroBaseCourante);
  Actualiser();
}

void TFicheAffectationUtilisateurs::ListeProfilsUtilEtUtilCliquer(int ligne) {
  if (ligne < 0 || ligne >= int(affectations_.size()) || !affectations_[std::size_t(ligne)].EstProfil) return;
  ChoisirUtilisateursAAffecter(ListeProfilsUtilEtUtil, affectations_[std::size_t(ligne)].Numero, NumeroBaseCourante);
  Actualiser();
}

void TFicheAffectationUtilisateurs::ListeProfilsUtilEtUtilKeyDown(TObject*, Word& key, TShiftState) {
  const Integer i = ListeProfilsUtilEtUtil->ItemIndex();
  if (key != VK_DELETE || i < 0) return;
  key = 0;
  SupprimerLigneAffectation(affectations_, i, NumeroBaseCourante);
  Actualiser();
}

void TFicheAffectationUtilisateurs::ListeProfilsUtilEtUtilMouseDown(TObject*, TMouseButton, TShiftState, Integer x,
                                                                   Integer y) {
  ligneEnfoncee_ = ListeProfilsUtilEtUtil->ItemAtPos(TPoint{x, y}, true);
}

void TFicheAffectationUtilisateurs::ListeProfilsUtilEtUtilMouseUp(TObject*, TMouseButton, TShiftState, Integer x,
                                                                 Integer y) {
  const int arrivee = ListeProfilsUtilEtUtil->ItemAtPos(TPoint{x, y}, true);
  const int depart = ligneEnfoncee_;
  ligneEnfoncee_ = -1;
  if (depart >= 0 && arrivee >= 0) ListeProfilsUtilEtUtilDeplacer(depart, arrivee);
}

void OuvrirAdministrationUtilisateurs() {
  if (!DialogueConfirmerAdministrateur(NumeroBaseCourante)) return;
  fiches_simples::AvecFicheSkinee<TFicheAffectationUtilisateurs>(
      [](TFicheAffectationUtilisateurs* f) { f->ShowModal(); });
}
