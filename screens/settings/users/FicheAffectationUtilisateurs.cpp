/*
 * Runs the users' administration window: one tab with three displays (users, profiles,
 * assignments), each a page of the same rounded panel, of which the strip's active display decides
 * the visible one. The constructor builds the controls and lists first, then FormCreate creates
 * the work group and fills everything. The lists hold no data of their own: their drawing and
 * entry routines read liste_, profils_ and affectations_ by row number. An edit, click, drag,
 * deletion or import therefore changes the data first and then goes through Actualiser, which
 * rebuilds the rows of all the lists together. Row numbers do not outlive that rebuild, so a
 * selection to be kept is remembered by user or profile number.
 */
#include "screens/settings/users/FicheAffectationUtilisateurs.h"

#include <algorithm>

#include "framework/JeuxCouleurs.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "platform/qt/Dialogs.h"
#include "screens/settings/GenresReglages.h"
#include "screens/settings/users/EcranSelec.h"
#include "screens/settings/users/PasswordDlgSkinee.h"
#include "ui/skin/dialogs/FichesSimples.h"
#include "platform/qt/Canvas.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/DispositionFormulaire.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/users/FicheUtilisateursVue.h"

namespace {

constexpr Integer LargeurClient = 824, HauteurClient = 518;
// The strip's height, the close button's band, the rounded panel's radius
// and the page each display shows inside it.
constexpr Integer HauteurOnglets = 39, HauteurBas = 31, RayonPanneau = 7;
constexpr Integer LargeurPage = TFicheAffectationUtilisateurs::LargeurPage;
constexpr Integer HauteurPage = TFicheAffectationUtilisateurs::HauteurPage;
// The class's page size has to agree with the window's: 824 - 16 - 14 gives 794 wide, and 518 - 39
// - 31 - 8 - 7 gives 433 high. Changing one of these measures alone stops the build here.
static_assert(LargeurPage == LargeurClient - 16 - 2 * RayonPanneau &&
              HauteurPage == HauteurClient - HauteurOnglets - HauteurBas - 8 - RayonPanneau);
constexpr Integer HauteurBandeauTitre = TFicheAffectationUtilisateurs::HauteurBandeauTitre;
// The line under the users list (three lines of text at most).
constexpr Integer HauteurLigneSousListe = 42;

// The users list's columns: name, width, title's key.
struct TColonneDef {
  // The column's key in the list. FormCreate's displays have keys of their own; these ones are
  // looked up by CreerListeUtilisateurs ("00") and DrapeauEnPosition ("02" and "04").
  const char* Nom;
  Integer Largeur;
  const char* Titre;
};
// The drawing and entry routines cast the column index straight to TColonneUtilisateurs, so the
// order of these rows has to follow that type's values.
constexpr TColonneDef kColonnesUtilisateurs[] = {
    {"00", 60, Q_CLE_TRADUCTION("EcrListeUtilisateursCode")},
    {"01", 160, Q_CLE_TRADUCTION("ListeUtilisateursSupConstNom")},
    {"02", 32, Q_CLE_TRADUCTION("ListeUtilisateursSupConstAdministrateurs")},
    {"03", 160, Q_CLE_TRADUCTION("EcrListeUtilisateursMotDePasse")},
    {"04", 20, Q_CLE_TRADUCTION("EcrListeUtilisateursV")},
};
// The users list as wide as its columns, its frame and its scroll bar.
constexpr Integer LargeurListeUtilisateurs = [] {
  // The five columns add up to 60 + 160 + 32 + 160 + 20 = 432; the frame on both sides, the scroll
  // bar and 4 spare pixels come on top. A changed width in the table carries through to the list
  // and to the label under it.
  Integer l = 2 * EpaisseurCadreListe + EpaisseurAscenseurListe + 4;
  for (const TColonneDef& c : kColonnesUtilisateurs) l += c.Largeur;
  return l;
}();

// The tab strip, the close button's band, then the rounded panel holding
// the three displays' pages, hidden until one is active, the users list's
// title band and the users list (its columns the code's).
const TDescriptionControle kControles[] = {
    {.Genre = kOngletsEtAffichages, .Nom = SansNom(Q_MEMBRE(TFicheAffectationUtilisateurs, ControleOnglets)),
     .Aligne = alTop},
    {.Genre = kPanneau, .Nom = SansNom("PanelBas"), .H = HauteurBas, .Option = 1, .Aligne = alBottom},
    {.Genre = kBoutonLegende, .Nom = SansNom(Q_MEMBRE(TFicheAffectationUtilisateurs, BtnFermer)), .Parent = "PanelBas",
     .X = LargeurClient - 96, .Y = 3, .L = 80, .H = 26, .Option = 2},
    {.Genre = kPanneauSkin, .Nom = SansNom(Q_MEMBRE(TFicheAffectationUtilisateurs, PanelContainer)),
     .Aligne = alClient},
    {.Genre = kPanneauArrondiSkin, .Nom = SansNom(Q_MEMBRE(TFicheAffectationUtilisateurs, SkinPanelArrondi)),
     .Parent = "PanelContainer"},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueFicheUtilisateurs, TFicheAffectationUtilisateurs, OngletListe)),
     .Parent = "SkinPanelArrondi", .X = RayonPanneau, .L = LargeurPage, .H = HauteurPage, .Option = 1},
    {.Genre = kPanneau,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueFicheUtilisateurs, TFicheAffectationUtilisateurs, OngletProfils)),
     .Parent = "SkinPanelArrondi", .X = RayonPanneau, .L = LargeurPage, .H = HauteurPage, .Option = 1},
    {.Genre = kPanneau,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueFicheUtilisateurs, TFicheAffectationUtilisateurs, OngletAffectations)),
     .Parent = "SkinPanelArrondi", .X = RayonPanneau, .L = LargeurPage, .H = HauteurPage, .Option = 1},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFicheAffectationUtilisateurs, PanelTitre)),
     .Parent = "OngletListe", .X = 8, .Y = 8, .L = LargeurPage - 16, .H = HauteurBandeauTitre},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheAffectationUtilisateurs, ListeUtilisateurs)),
     .Parent = "OngletListe", .X = 8, .Y = 8 + HauteurBandeauTitre + 4, .L = LargeurListeUtilisateurs,
     .H = HauteurPage - 16 - HauteurBandeauTitre - 8 - HauteurLigneSousListe},
};
// On a resize of the container: the rounded panel 8 inside its sides and
// bottom, each page inside the panel's radius (RayonPanneau, its radius for
// the window's life), both measured in their parent's outer size.
const TDispositionControle kDisposition[] = {
    {"SkinPanelArrondi", cote::Fixe(8), cote::Fixe(0), cote::L(-16), cote::H(-8), nullptr, 0, true},
    {"OngletListe", cote::Fixe(RayonPanneau), cote::Fixe(0), cote::L(-2 * RayonPanneau), cote::H(-RayonPanneau),
     nullptr, 0, true},
    {"OngletProfils", cote::Fixe(RayonPanneau), cote::Fixe(0), cote::L(-2 * RayonPanneau), cote::H(-RayonPanneau),
     nullptr, 0, true},
    {"OngletAffectations", cote::Fixe(RayonPanneau), cote::Fixe(0), cote::L(-2 * RayonPanneau),
     cote::H(-RayonPanneau), nullptr, 0, true},
};
// The assignments page: its list (the columns the code's), then its title
// band.
const TDescriptionControle kPageAffectations[] = {
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheAffectationUtilisateurs, ListeProfilsUtilEtUtil)),
     .Parent = "OngletAffectations", .X = 8, .Y = 8 + HauteurBandeauTitre + 5, .L = 300,
     .H = HauteurPage - 16 - HauteurBandeauTitre - 5},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFicheAffectationUtilisateurs, PanelTitreUtilisateurs)),
     .Parent = "OngletAffectations", .X = 8, .Y = 8, .L = LargeurPage - 16, .H = HauteurBandeauTitre},
};
// The import buttons beside the users list, owned by its page, their
// captions written by FormCreate; under them, the users without a profile
// (its text wrapped in its bounds, written by Actualiser).
const TDescriptionControle kBoutonsListe[] = {
    {.Genre = kBoutonLegende,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueFicheUtilisateurs, TFicheAffectationUtilisateurs, BtnRecupererPRS50)),
     .X = 572, .Y = 8 + HauteurBandeauTitre + 4, .L = 214, .H = 26, .Option = 2},
    {.Genre = kBoutonLegende,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueFicheUtilisateurs, TFicheAffectationUtilisateurs, BtnRecupererPRS40)),
     .X = 572, .Y = 42 + HauteurBandeauTitre + 4, .L = 214, .H = 26, .Option = 2},
    {.Genre = kLibelle, .Nom = Q_LIE_MEMBRE(TVueFicheUtilisateurs, TFicheAffectationUtilisateurs, LabelSansProfil),
     .X = 572, .Y = 90 + HauteurBandeauTitre, .L = 214, .H = 120},
    // Under the list, the accounts that may not change their own password
    // (its text wrapped in its bounds, written by Actualiser).
    {.Genre = kLibelle,
     .Nom = Q_LIE_MEMBRE(TVueFicheUtilisateurs, TFicheAffectationUtilisateurs, LabelSansChangementMotDePasse),
     .X = 8, .Y = HauteurPage - 8 - HauteurLigneSousListe, .L = LargeurListeUtilisateurs, .H = HauteurLigneSousListe},
};

}  // namespace

// The order matters: kControles creates the pages that the later tables and lists are placed in,
// and FormCreate comes last because it ends in Actualiser, which writes to the controls of all
// three pages.
TFicheAffectationUtilisateurs::TFicheAffectationUtilisateurs(TComponent* owner)
    : TQSSkinFormArrondie(owner), liste_(ConnecteEstSuperviseur()) {
  fiches_simples::PreparerFiche(this, LargeurClient, HauteurClient, true);
  controles_.Construire(kControles);
  ControleOnglets->SetHauteurOnglet(22);
  ControleOnglets->RayonCourbure = 7;
  ControleOnglets->MargeTexte = 6;
  ControleOnglets->Chevauchement = 0;
  ControleOnglets->CouleurNonSelectionne = clSilver;
  // The cast gives null for an object of another type, which the handler treats as no display at
  // all.
  ControleOnglets->OnAffichageActivate = [this](TObject*, IObjetAffichage* objet) {
    ControleOngletsAffichageActivate(dynamic_cast<TObjetAffichage*>(objet));
  };
  BtnFermer->ModalResult = mrCancel;
  BtnFermer->Cancel = true;
  PanelContainer->SetColor(clGray);
  SkinPanelArrondi->SetRayonCourbure(RayonPanneau);
  PanelContainer->OnResize = [this](TObject*) { PanelContainerPreResize(); };
  // No page until a display is active.
  AfficherPages("");

  AideBandeau(PanelTitre, "MFicheUtilisateurs");
  CreerListeUtilisateurs();
  // A second set of controls, owned by the users page instead of the window. Its buttons and
  // labels are not in controles_, which is why Actualiser applies the view twice.
  boutons_.emplace(OngletListe);
  boutons_->Construire(kBoutonsListe);
  LabelSansProfil->SetAutoSize(false);
  LabelSansProfil->SetWordWrap(true);
  LabelSansProfil->Font()->SetColor(TColor(0x0000A0));
  LabelSansProfil->SetVisible(false);
  LabelSansChangementMotDePasse->SetAutoSize(false);
  LabelSansChangementMotDePasse->SetWordWrap(true);
  LabelSansChangementMotDePasse->SetVisible(false);

  CreerPageProfils();
  CreerListeAffectations();
  BtnRecupererPRS50->OnClick = [this](TObject*) { BtnRecupererClick(false); };
  BtnRecupererPRS40->OnClick = [this](TObject*) { BtnRecupererClick(true); };
  FormCreate(this);
}

// Called by the constructor once the controls exist. It writes the captions, builds the work
// group, activates the first display and only then ties the group to the strip.
void TFicheAffectationUtilisateurs::FormCreate(TObject*) {
  SetCaption(TraduireCle("SupConstGestion_des_utilisateurs3"));
  PanelTitre->SetCaption(TraduireCle("SupConstUtilisateurs1"));
  BtnRecupererPRS50->SetCaption(TraduireCle("ListeUtilisateursBtnRecupererPRS50"));
  BtnRecupererPRS40->SetCaption(TraduireCle("ListeUtilisateursBtnRecupererPRS40"));
  BtnFermer->SetCaption(TraduireCle("SupConstFermer"));
  // The work group of the window: one tab, three displays, the users list
  // active.
  groupe_ = std::make_unique<TGroupeDeTravailZV>("PRNCP");
  // The skin's own colour set is used when there is a skin and its set is not empty; otherwise the
  // JeuCouleursSouris set serves.
  TQSbsSkinData* donnees = DonneesSkin(1);
  groupe_->SetJeuxCouleurs(donnees && !donnees->SkinJeuxCouleurs().EstVide() ? donnees->SkinJeuxCouleurs()
                                                                             : JeuCouleurs(JeuCouleursSouris));
  // The tab is created inside the group's collection, as the displays below are in the tab's; this
  // class keeps no pointer to them and does not delete them.
  auto* onglet = new TOnglet(groupe_->Onglets(), "UTLS");
  onglet->SetLibelle(TraduireCle("SupConstUtilisateurs1"));
  struct TDefinitionAffichage {
    const char* Cle;
    const char* Libelle;
    const char* Image;
    const char* Bulle;
  };
  // The first member is the display's key. AffichageActif and ControleOngletsAffichageActivate
  // compare the same three strings, and ReglerPagesFicheUtilisateurs receives them, so a key has
  // to change in all these places at once.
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
      // With no entry open, autoriser is left as received and the change goes ahead. With one
      // open, the cancel flag is added to DrapeauxSaisie without clearing the flags already there.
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
  // The display was activated before the strip received the group, so the handler is called
  // directly here to show the matching page.
  ControleOngletsAffichageActivate(dynamic_cast<TObjetAffichage*>(onglet->Affichages()->Actif()));
  PanelContainerPreResize();
  // The handler above refreshes only when it knows the display; this call fills the lists and
  // labels in the other case too.
  Actualiser();
}

TFicheAffectationUtilisateurs::~TFicheAffectationUtilisateurs() {
  // The strip forgets the work group before it goes.
  ControleOnglets->AffecterOnglets(nullptr);
  // The two pictures were loaded by CreerListeUtilisateurs and belong to this window. Deleting a
  // null one, when a picture did not load, does nothing.
  delete cocheVerte_;
  delete verrouRouge_;
}

// Starts from a fresh view each time, so nothing of the former page's state is carried over. An
// empty key stands for no page shown.
void TFicheAffectationUtilisateurs::AfficherPages(const std::string& affichage) {
  TVueFicheUtilisateurs vue;
  ReglerPagesFicheUtilisateurs(affichage, vue);
  controles_.Appliquer(vue);
}

// For a container of 824 by 448, the rounded panel gets 808 by 440 at left 8, then each page 794
// by 433 at left 7 inside it, the same size as LargeurPage and HauteurPage. The panel is listed
// first in kDisposition because the pages are measured from it.
void TFicheAffectationUtilisateurs::PanelContainerPreResize() { DisposerControles(controles_, kDisposition); }

// The answer comes from the visible page, not from the work group, so it tells what the user sees.
// It is empty while no page is shown.
std::string TFicheAffectationUtilisateurs::AffichageActif() const {
  if (OngletListe->Visible()) return "LST_UTIL";
  if (OngletProfils->Visible()) return "LST_PRF_UTIL";
  if (OngletAffectations->Visible()) return "AFF_UTL";
  return "";
}

// Gives false for an unknown key, and also when the change was refused, as happens during an
// in-place entry: the last line checks the page really shown, not that the request was made.
bool TFicheAffectationUtilisateurs::ActiverAffichage(const std::string& cle) {
  TOnglet* onglet = dynamic_cast<TOnglet*>(groupe_->Onglets()->Rechercher("UTLS"));
  auto* a = onglet ? dynamic_cast<TObjetAffichage*>(onglet->Affichages()->Rechercher(cle)) : nullptr;
  if (!a) return false;
  if (TQSFlatBoutonImageOptim* b = ControleOnglets->TrouverBouton(a)) {
    // Pressed as the user presses it; a refusal puts the former one down.
    b->SetEnfonce(true);
    // The click goes through the strip, which then reports the activation itself. The branch
    // below, for a display without a button, has to activate it and notify the strip by hand.
    ControleOnglets->BoutonClick(b);
  } else if (a->Activer(false, 1)) {
    ControleOnglets->NotifierAffichage(a);
  }
  return AffichageActif() == cle;
}

// A null object or an unknown key hides the three pages and leaves the data alone; a known one
// shows its page and then refreshes, so a page opens on current rows.
void TFicheAffectationUtilisateurs::ControleOngletsAffichageActivate(TObjetAffichage* objet) {
  const std::string cle = objet ? objet->Cle() : std::string();
  TPanel* active = cle == "LST_UTIL" ? OngletListe : cle == "LST_PRF_UTIL" ? OngletProfils
                   : cle == "AFF_UTL"                 ? OngletAffectations
                                                      : nullptr;
  AfficherPages(active ? cle : "");
  if (active) Actualiser();
}

// Rebuilds everything shown, whichever page is visible. liste_ is refreshed first because the row
// count, the label under the list and the view's conditions are all taken from it.
void TFicheAffectationUtilisateurs::Actualiser() {
  liste_.Actualiser();
  ListeUtilisateurs->ActualiserNombreLignes(liste_.NombreLignes(), 0, 0);
  ListeUtilisateurs->Invalidate();
  const std::string sansProfil = TexteUtilisateursSansProfil(NumeroBaseCourante);
  LabelSansProfil->SetCaption(sansProfil);
  const std::string sansChangement = liste_.TexteSansChangementMotDePasse();
  LabelSansChangementMotDePasse->SetCaption(sansChangement);
  TVueFicheUtilisateurs vue;
  // The view depends on the page shown, on whether the administrating user is the supervisor, and
  // on whether either label has text; the two texts must therefore be computed before this call.
  ReglerVueFicheUtilisateurs({.Affichage = AffichageActif(),
                              .Superviseur = liste_.AdministrateurEstSuperviseur(),
                              .SansProfil = !sansProfil.empty(),
                              .SansChangement = !sansChangement.empty()},
                             vue);
  // The same view goes to both sets: the window's controls here, the users page's buttons and
  // labels on the next line.
  controles_.Appliquer(vue);
  boutons_->Appliquer(vue);

  // The profiles page's rows (by name) and the assignments page's rows,
  // the remembered profile kept.
  const Cardinal profil = ProfilSelectionne();
  // The remembered number was read just above, before this list is emptied. profils_ is then
  // refilled with the profile rows of affectations_, in their order, leaving out the user rows.
  profils_.clear();
  affectations_ = LignesAffectations(NumeroBaseCourante);
  for (const TLigneAffectation& l : affectations_)
    if (l.EstProfil) profils_.push_back(l.Numero);
  ListeProfils->ActualiserNombreLignes(Integer(profils_.size()), 0, 0);
  ListeProfils->ViderSelection();
  // The profile is found again by number: at index 2 it becomes selected row 3. If it no longer
  // exists, no row is selected.
  for (std::size_t i = 0; i < profils_.size(); ++i)
    if (profils_[i] == profil) ListeProfils->SelectionnerLigne(Integer(i) + 1);
  ListeProfils->Invalidate();
  ListeProfilsUtilEtUtil->ActualiserNombreLignes(Integer(affectations_.size()), 0, 0);
  ListeProfilsUtilEtUtil->Invalidate();
}

// Sets up the users list once; the rows come later from Actualiser. Drawing, typing, flag clicks
// and deletion are all tied here to this window's methods.
void TFicheAffectationUtilisateurs::CreerListeUtilisateurs() {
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
  for (const TColonneDef& c : kColonnesUtilisateurs) {
    const char* titre = c.Titre;
    // The title's key is captured by value and points to text that lives as long as the program,
    // so the routine can be called long after this loop. The translation is looked up at each
    // painting.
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
  }
  // Only the code is typed on the creation line.
  ListeUtilisateurs->SetOrdreEditionColonne(ListeUtilisateurs->NumeroColonne("00"), 1);
  ListeUtilisateurs->SurContinuerEdition = [this](TObject*, TListCoord c, TypeToucheDeValidation, TListCoord& pas) {
    ListeUtilisateursSurContinuerEdition(c, pas);
  };
  ListeUtilisateurs->SurSuppression = [this](TObject*) { ListeUtilisateursSurSuppression(); };
  // The flags (administrator, lock) switch on a click, not only through
  // the list's entry (its double click).
  ListeUtilisateurs->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState sh, Integer x, Integer y) {
    // Only a plain left press arms a flag. With Shift, Ctrl or Alt, or on a double click, nothing
    // is armed, so extending a selection does not switch a flag and a double click does not switch
    // it a second time through this path.
    const bool simple = b == mbLeft && !sh.Contains(ssDouble) && !sh.Contains(ssShift) && !sh.Contains(ssCtrl) &&
                        !sh.Contains(ssAlt);
    drapeauEnfonce_ = simple ? DrapeauEnPosition(x, y) : TDrapeauEnPosition{};
  };
  ListeUtilisateurs->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
    // The armed flag is copied and cleared before anything else, so one press serves for one
    // release at most, even though the click handler rebuilds the list.
    const TDrapeauEnPosition enfonce = drapeauEnfonce_;
    drapeauEnfonce_ = {};
    // The release must land on the flag that was pressed; sliding off it cancels the click. The
    // test on Ligne is needed because a press and a release that both miss the flags would compare
    // equal.
    if (b == mbLeft && enfonce.Ligne >= 0 && DrapeauEnPosition(x, y) == enfonce)
      ListeUtilisateursCliquerDrapeau(enfonce.Ligne, enfonce.Colonne);
  };
  // The hint for a row is the user's name, or his code when the name is empty, whichever column is
  // pointed at.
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
  // The list counts data rows from 1 and liste_ from 0. A row outside the users is left undrawn.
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
      // The picture is centred in height: in a row from 40 to 59, a picture 16 high starts at (40
      // + 59 - 16) / 2 = 41. Without a picture the cell stays blank even when the flag is set.
      if (liste_.Coche(i, colonne) && image)
        c->Draw(rect.Left + (colonne == TColonneUtilisateurs::Verrou ? 2 : 7),
                (rect.Top + rect.Bottom - image->Height()) / 2, image);
      break;
    }
    // Only the font's name differs here; the text is drawn by the common case below.
    case TColonneUtilisateurs::MotDePasse:
      c->Font()->SetName("Arial");
      [[fallthrough]];
    default:
      DessinerTexteCellule(c, rect, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, liste_.Texte(i, colonne), 3);
  }
}

void TFicheAffectationUtilisateurs::EditerCelluleUtilisateur(Integer col, Integer row, bool& continuer,
                                                            TypeToucheDeValidation& touche) {
  // Set before any test, so that every early return ends the entry without moving on to another
  // cell.
  continuer = false;
  touche = tvAucune;
  TOWKCustomList* l = ListeUtilisateurs->Liste();
  const bool creation = l->EstLigneCreation(row);
  // On the creation line i is LigneCreation, a marker and not an index, so it must not reach
  // liste_.Lignes().
  const int i = creation ? LigneCreation : int(l->LigneDonnee(row)) - 1;
  if (!creation && (i < 0 || i >= liste_.NombreLignes())) return;
  const auto colonne = TColonneUtilisateurs(col);
  // The user's number is taken before the change, because a new code or name may put him on
  // another row after the rebuild. On the creation line it is 0, which leaves ActualiserEnGardant
  // nothing to select again.
  const Cardinal numero = creation ? 0 : liste_.Lignes()[std::size_t(i)].Numero;
  bool suite = false;
  switch (colonne) {
    case TColonneUtilisateurs::Code: {
      // The creation line skips this test, since it has no user yet to ask about.
      if (!creation && !liste_.PeutSaisir(i, colonne)) return;
      std::string texte = creation ? std::string() : liste_.Texte(i, colonne);
      if (!EditerCelluleListe(l, edtText, col, row, LongueurMaxCodeUtilisateur, true, true,
                              ValiderSurTabulationOuRetour, touche, texte))
        return;
      suite = liste_.SaisirCode(i, texte);
      break;
    }
    case TColonneUtilisateurs::Nom: {
      // A name needs an existing user, so the creation line is turned away, as it is for the
      // password.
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
      // Unlike the code and the name, a password accepted without a validating key (tvAucune) is
      // dropped. An empty text confirmed by such a key does go on to SaisirMotDePasse.
      if (!EditerCelluleListeMasquee(l, edtText, col, row, LongueurMaxMotDePasse, false,
                                     ValiderSurTabulationOuRetour, touche, texte) ||
          touche == tvAucune)
        return;
      suite = liste_.SaisirMotDePasse(i, texte);
      break;
    }
    case TColonneUtilisateurs::Administrateur:
      // Flags open no entry: they switch at once, and touche stays tvAucune, so continuer ends up
      // false.
      if (!creation) liste_.BasculerAdministrateur(i);
      break;
    case TColonneUtilisateurs::Verrou:
      if (!creation) liste_.BasculerVerrou(i);
      break;
  }
  // Reached after a refused value too, so the cell goes back to what liste_ really holds.
  ActualiserEnGardant(numero);
  // The entry moves on to another cell only if the value was taken and a validating key was
  // pressed.
  continuer = suite && touche != tvAucune;
}

void TFicheAffectationUtilisateurs::ActualiserEnGardant(Cardinal numero) {
  Actualiser();
  // The same user's row stays the selected one after the rebuild.
  if (numero) {
    // A negative row means the user is no longer listed, and the selection is then left as it is.
    // Otherwise index 3 selects row 4, the list counting from 1.
    const int ligne = liste_.LigneDe(numero);
    if (ligne >= 0) {
      ListeUtilisateurs->ViderSelection();
      ListeUtilisateurs->SelectionnerLigne(ligne + 1);
    }
  }
}

// Turns a mouse position into a user's index and one of the two flag columns. The titles, the
// space past the rows, the creation line and the other columns give the empty result.
TFicheAffectationUtilisateurs::TDrapeauEnPosition TFicheAffectationUtilisateurs::DrapeauEnPosition(Integer x,
                                                                                                  Integer y) const {
  const TListCoord c = ListeUtilisateurs->CelluleEnPosition(x, y, ListeUtilisateurs->CalculerDimensions());
  TOWKCustomList* l = ListeUtilisateurs->Liste();
  if (c.X < 0 || c.Y < l->FixedRows() || c.Y >= l->RowCount() || l->EstLigneCreation(c.Y)) return {};
  // The column is recognised by its key, not its place, so the test holds wherever the column is
  // displayed. The lookup counts from 1: in the initial order, the administrator column has c.X =
  // 2 and is asked for as 3, giving "02".
  const std::string nom = ListeUtilisateurs->NomColonneAffichee(c.X + 1);
  TColonneUtilisateurs colonne;
  if (nom == "02") {
    colonne = TColonneUtilisateurs::Administrateur;
  } else if (nom == "04") {
    colonne = TColonneUtilisateurs::Verrou;
  } else {
    return {};
  }
  const int i = int(l->LigneDonnee(c.Y)) - 1;
  return i >= 0 && i < liste_.NombreLignes() ? TDrapeauEnPosition{i, colonne} : TDrapeauEnPosition{};
}

void TFicheAffectationUtilisateurs::ListeUtilisateursCliquerDrapeau(int ligne, TColonneUtilisateurs colonne) {
  // The index is checked again here because it came from a mouse position and is about to be used
  // directly on the rows.
  if (ligne < 0 || ligne >= liste_.NombreLignes()) return;
  // A click while an in-place entry is open only ends it.
  if (InterrompreSaisieEnPlace(false)) return;
  // Read before the switch, as the row numbers may differ after the rebuild.
  const Cardinal numero = liste_.Lignes()[std::size_t(ligne)].Numero;
  if (colonne == TColonneUtilisateurs::Administrateur) {
    liste_.BasculerAdministrateur(ligne);
  } else {
    liste_.BasculerVerrou(ligne);
  }
  ActualiserEnGardant(numero);
}

void TFicheAffectationUtilisateurs::ListeUtilisateursSurContinuerEdition(TListCoord cellule, TListCoord& pas) {
  TOWKCustomList* l = ListeUtilisateurs->Liste();
  // The step is counted in cells from the one just entered; zero in both directions is the
  // starting value.
  pas = {0, 0};
  if (l->EstLigneCreation(cellule.Y)) {
    // After a new user's code, the entry moves one column to the right on the same line, to his
    // name.
    pas = {1, 0};
    return;
  }
  const int i = int(l->LigneDonnee(cellule.Y)) - 1;
  // Looks for the next user to fill in for the same column. From index 2 to index 5 the step is 3
  // rows down, the column unchanged.
  const int suivante = liste_.LigneSuivante(i, TColonneUtilisateurs(cellule.X));
  // No user left who lacks the value: past the last row, which ends it.
  pas.Y = suivante < 0 ? l->RowCount() : suivante - i;
}

// Gives the first selected row as an index from 0, or -1 when nothing usable is selected; callers
// must test for the negative value.
int TFicheAffectationUtilisateurs::LigneUtilisateurSelectionnee() const {
  const Integer ligne = ListeUtilisateurs->LigneSelectionnee(1);
  return ligne >= 1 && ligne <= liste_.NombreLignes() ? int(ligne) - 1 : -1;
}

void TFicheAffectationUtilisateurs::ListeUtilisateursSurSuppression() {
  const int i = LigneUtilisateurSelectionnee();
  if (i < 0) return;
  // The selection is cleared only when the user was removed, since his row number would then point
  // at someone else. After a refusal it stays, and the list is refreshed in both cases.
  if (liste_.Supprimer(i)) ListeUtilisateurs->ViderSelection();
  Actualiser();
}

void TFicheAffectationUtilisateurs::AideBandeau(TQSSkinPanelTitre* bandeau, const std::string& aide) {
  bandeau->SetBoutonAide(true);
  bandeau->SetIdentifiantAide(aide);
}

void TFicheAffectationUtilisateurs::CreerListeAffectations() {
  // These controls name OngletAffectations as their parent, so they can be built only after
  // kControles has created that page.
  controles_.Construire(kPageAffectations);
  ListeProfilsUtilEtUtil->SetDefaultRowHeight(19);
  ListeProfilsUtilEtUtil->Liste()->SupprimerColonnes();
  ListeProfilsUtilEtUtil->SetFixedCols(0);
  ListeProfilsUtilEtUtil->SetFixedRows(1);
  ListeProfilsUtilEtUtil->SetScrollBars(ssVertical);
  ListeProfilsUtilEtUtil->SetOWKOptions(TOWKOptions{AvecSuppression});
  auto titre = [](TOWKCustomList* l, Integer col, Integer, TListOWKDrawState, TRect& rect) {
    l->Canvas()->Font()->SetStyle(TFontStyles{fsBold});
    DessinerTexteCellule(l->Canvas(), rect, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                         TraduireCle(col == 0 ? "ListesAffectationUtilisateursSupConstCode"
                                              : "ListesAffectationUtilisateursSupConstNom"),
                         2);
  };
  // A profile row: one cell over both columns, the skin's add picture ("+"
  // without it) then its name in bold; a user row:
  // his code and his name, set in by five blanks.
  auto cellule = [this](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState, TRect& rect) {
    const Integer donnee = l->LigneDonnee(row);
    const std::size_t i = std::size_t(donnee - 1);
    if (donnee < 1 || i >= affectations_.size()) return;
    const TLigneAffectation& a = affectations_[i];
    TCanvas* c = l->Canvas();
    const bool choisie = l->LigneEstSelectionnee(donnee);
    // A selected row takes the selection's colour even when it is a profile; otherwise profiles
    // stand out in the line colour and users are on white.
    c->Brush()->SetColor(choisie ? l->CouleurSelection() : a.EstProfil ? CouleurLignesListe(l) : clWhite);
    c->FillRect(rect);
    c->Font()->SetColor(choisie ? clWhite : clBlack);
    // The style is set for users as well as profiles: the canvas is shared by the cells, and the
    // bold of a profile would otherwise carry over to the next rows.
    c->Font()->SetStyle(a.EstProfil ? TFontStyles{fsBold} : TFontStyles{});
    if (a.EstProfil) {
      // One cell over both columns: each column's routine draws the whole
      // row, the second (painted last) over the first.
      TRect r = rect;
      r.Left = l->RectangleCellule(0, row).Left;
      r.Right = l->RectangleCellule(1, row).Right;
      // The earlier fill covered one cell only, so the widened rectangle is filled again before
      // the text is drawn across both columns.
      c->FillRect(r);
      // The name starts 24 pixels in after the picture, or 20 after the "+" sign.
      Integer gauche = r.Left + 4;
      if (TBitmap* plus = ImageSkin("+AjoutItem", 1)) {
        c->Draw(gauche, r.Top + 4, plus);
        gauche += 20;
      } else {
        DessinerTexteCellule(c, TRect{gauche, r.Top, gauche + 16, r.Bottom}, 0, DT_LEFT | DT_VCENTER | DT_SINGLELINE, "+", 0);
        gauche += 16;
      }
      DessinerTexteCellule(c, TRect{gauche, r.Top, r.Right, r.Bottom}, 0, DT_LEFT | DT_VCENTER | DT_SINGLELINE, a.Nom, 2);
      return;
    }
    DessinerTexteCellule(c, rect, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, "     " + (col == 0 ? a.Code : a.Nom), 2);
  };
  // No entry routine is given for either column, so these rows are changed through the clicks,
  // drags and deletion tied below.
  ListeProfilsUtilEtUtil->AjouterColonne("00", 60, titre, nullptr, cellule, nullptr);
  ListeProfilsUtilEtUtil->AjouterColonne("01", 150, titre, nullptr, cellule, nullptr);
  AideBandeau(PanelTitreUtilisateurs, "MFicheAffectationUtilisateurs");
  PanelTitreUtilisateurs->SetCaption(" " + TraduireCle("ListesAffectationUtilisateursAffectationUtilisateursDansLesProfils"));
  ListeProfilsUtilEtUtil->SurSuppression = [this](TObject*) { ListeProfilsUtilEtUtilSurSuppression(); };
  ListeProfilsUtilEtUtil->SurAccederInfoFantome = [this](TObject*, Integer, Integer row) -> std::string {
    const Integer donnee = ListeProfilsUtilEtUtil->Liste()->LigneDonnee(row);
    const std::size_t i = std::size_t(donnee - 1);
    if (donnee < 1 || i >= affectations_.size()) return "";
    const TLigneAffectation& a = affectations_[i];
    // A profile gives its name; a user gives his name, or his code when the name is empty.
    return a.EstProfil || !a.Nom.empty() ? a.Nom : a.Code;
  };
  ListeProfilsUtilEtUtil->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) {
    ListeProfilsUtilEtUtilMouseDown(s, b, sh, x, y);
  };
  ListeProfilsUtilEtUtil->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) {
    ListeProfilsUtilEtUtilMouseUp(s, b, sh, x, y);
  };
}

void TFicheAffectationUtilisateurs::BtnRecupererClick(bool edition2006) {
  // The right is checked again at the click and does not rest on the button's state.
  if (!liste_.AdministrateurEstSuperviseur()) return;
  TOpenDialog dialogue(this);
  dialogue.InitialDir = DossierImportUtilisateurs();
  // edition2006 is true from BtnRecupererPRS40 and false from BtnRecupererPRS50. It chooses the
  // proposed file name here and is passed on to the import itself.
  dialogue.FileName = NomProposeImportUtilisateurs(edition2006);
  dialogue.Filter = FiltreImportUtilisateurs;
  dialogue.Title = TraduireCle("ListeUtilisateursRestaurationDroitsUtilisateur");
  if (!dialogue.Execute()) return;
  // Cancelling the file dialog has already returned, leaving the users unchanged. Past this call
  // the window is refreshed whatever the import's outcome.
  liste_.Importer(dialogue.FileName, edition2006);
  Actualiser();
}

void TFicheAffectationUtilisateurs::ListeProfilsUtilEtUtilDeplacer(int depart, int arrivee) {
  // Pressing and releasing on one row is a click, not a move, and goes to the click's handler,
  // which does its own refresh.
  if (depart == arrivee) {
    ListeProfilsUtilEtUtilCliquer(depart);
    return;
  }
  // Both indexes refer to affectations_ as it was displayed during the drag, so the move has to be
  // applied before Actualiser replaces that vector.
  DeplacerAffectation(affectations_, depart, arrivee, NumeroBaseCourante);
  Actualiser();
}

void TFicheAffectationUtilisateurs::ListeProfilsUtilEtUtilCliquer(int ligne) {
  // Only a profile row opens the selection of users; a click on a user's row, or an index outside
  // the rows, does nothing.
  if (ligne < 0 || ligne >= int(affectations_.size()) || !affectations_[std::size_t(ligne)].EstProfil) return;
  ChoisirUtilisateursAAffecter(ListeProfilsUtilEtUtil, affectations_[std::size_t(ligne)].Numero, NumeroBaseCourante);
  // The dialog's answer is not needed: the rows are rebuilt after a cancel as well.
  Actualiser();
}

void TFicheAffectationUtilisateurs::ListeProfilsUtilEtUtilSurSuppression() {
  // Nothing is removed unless exactly one row is selected.
  if (ListeProfilsUtilEtUtil->NombreLignesSelectionnees() != 1) return;
  const Integer ligne = ListeProfilsUtilEtUtil->LigneSelectionnee(1);
  SupprimerLigneAffectation(affectations_, int(ligne) - 1, NumeroBaseCourante);
  // Cleared before the refresh, because the same row number may then belong to another profile or
  // user.
  ListeProfilsUtilEtUtil->ViderSelection();
  Actualiser();
}

// Gives the data index from 0 of the row under the mouse, or -1 over the title row or below the
// last row. The column is not considered.
int TFicheAffectationUtilisateurs::LigneEnPosition(TQSSkinListe* liste, Integer x, Integer y) {
  const TListCoord c = liste->CelluleEnPosition(x, y, liste->CalculerDimensions());
  if (c.Y < liste->FixedRows() || c.Y >= liste->RowCount()) return -1;
  return int(liste->Liste()->LigneDonnee(c.Y)) - 1;
}

void TFicheAffectationUtilisateurs::ListeProfilsUtilEtUtilMouseDown(TObject*, TMouseButton, TShiftState, Integer x,
                                                                   Integer y) {
  // Remembers where a click or a drag begins; a press outside the rows stores -1, which makes the
  // release do nothing.
  ligneEnfoncee_ = LigneEnPosition(ListeProfilsUtilEtUtil, x, y);
}

void TFicheAffectationUtilisateurs::ListeProfilsUtilEtUtilMouseUp(TObject*, TMouseButton, TShiftState, Integer x,
                                                                 Integer y) {
  const int arrivee = LigneEnPosition(ListeProfilsUtilEtUtil, x, y);
  // The starting row is copied and reset before any action, so a later release without its own
  // press cannot repeat the move. Pressing on index 5 and releasing on index 2 calls
  // ListeProfilsUtilEtUtilDeplacer(5, 2).
  const int depart = ligneEnfoncee_;
  ligneEnfoncee_ = -1;
  if (depart < 0 || arrivee < 0) return;
  // A click while an in-place entry is open only ends it.
  if (depart == arrivee && InterrompreSaisieEnPlace(false)) return;
  ListeProfilsUtilEtUtilDeplacer(depart, arrivee);
}

void OuvrirAdministrationUtilisateurs() {
  // The confirmation comes before the window is created; when it is refused, nothing opens and no
  // user data is loaded for display.
  if (!DialogueConfirmerAdministrateur(NumeroBaseCourante)) return;
  fiches_simples::AvecFicheSkinee<TFicheAffectationUtilisateurs>(
      [](TFicheAffectationUtilisateurs* f) { f->ShowModal(); });
}
