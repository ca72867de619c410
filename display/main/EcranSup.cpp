/*
 * Builds the main window (tab strip, display panel, period selector) and keeps it in step with the
 * loaded base. The constructor wires the controls' events to methods here, and clicks on the
 * selector mostly end in a settings dialog opened through a hook. Tab changes go through the work
 * group, whose activation calls back into this window to queue work or redraw the strip.
 * FichierOWKCharge handles both loading and unloading, and the order of its calls matters because
 * lists, tabs and displays are restored from state that other calls reset. The selector is rebuilt
 * by InitialiserObjetDomaine, also on request of the menus module, and Disposer then places it
 * beside the display panel.
 */
#include "display/main/EcranSup.h"

#include "application/ApplicationZV.h"
#include "application/Fichier.h"
#include "application/SupFichiers.h"
#include "application/Version.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupParametres.h"
#include "database/RecordStore.h"
#include "display/Composition.h"
#include "display/OngletsCourants.h"
#include "display/lists/GenresAffichage.h"
#include "display/main/EcrGlobale.h"
#include "display/main/EcrMenus.h"
#include "display/main/SupOnglets.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSControleOngletsEtAffichages.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/SkinData.h"
#include "ui/skin/dialogs/CalendriersDomaine.h"
#include "ui/skin/dialogs/QSFichePatience.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/main/RessourcesCourantes.h"
#include "database/RecordStore.h"
#include "netlib/NetHooks.h"

// Null until the constructor has finished its work and again once the destructor starts, so code
// reading it must test it.
TEcranPrincipal* EcranPrincipalCourant = nullptr;

namespace {

// A height of zero hides the strip while no base is loaded; FichierOWKCharge switches between the
// two values.
constexpr Integer HauteurOngletsSansBase = 0;
constexpr Integer HauteurOngletsAvecBase = 40;
constexpr TColor CouleurObjetDomaine = TColor(0x898989);  // RGB(137, 137, 137)

// The window, the tab strip along the top, the container filling the rest
// with the display panel and the period selector.
const TDescriptionControle kEcranPrincipal[] = {
    {.Genre = kFiche, .L = 1024, .H = 740},
    {.Genre = kOngletsEtAffichages, .Nom = SansNom(Q_MEMBRE(TEcranPrincipal, ControleOnglets)), .Aligne = alTop},
    {.Genre = kPanneauSkin, .Nom = SansNom(Q_MEMBRE(TEcranPrincipal, PanelContainer)), .Aligne = alClient},
    {.Genre = kPanneauArrondiSkin, .Nom = SansNom(Q_MEMBRE(TEcranPrincipal, SkinPanelArrondi)),
     .Parent = "PanelContainer"},
    {.Genre = kObjetDomaine, .Nom = SansNom(Q_MEMBRE(TEcranPrincipal, ObjetDomaine)), .Parent = "PanelContainer"}};

}  // namespace

// The order of the steps counts: controls first, then handlers, then the work group and its tabs,
// then the selector's rows, and the global pointers last.
TEcranPrincipal::TEcranPrincipal(TComponent* owner) : TForm(owner) {
  TControlesNommes controles(this);
  controles.Construire(kEcranPrincipal);
  ControleOnglets->SetHauteurOnglet(22);
  ControleOnglets->RayonCourbure = 7;
  ControleOnglets->MargeTexte = 6;
  ControleOnglets->Chevauchement = 0;
  ControleOnglets->CouleurNonSelectionne = clSilver;
  ControleOnglets->OnQueryPageActivate = [this](TObject*, IObjetAffichage*, bool& activer) {
    ControleOngletsQueryPageActivate(activer);
  };
  ControleOnglets->OnAffichageActivate = [this](TObject*, IObjetAffichage* objet) {
    // The cast gives null for an object that is not a TObjetAffichage, and the handler then just
    // empties the panel.
    ControleOngletsAffichageActivate(dynamic_cast<TObjetAffichage*>(objet));
  };
  PanelContainer->SetColor(clGray);
  // Resizing runs as a chain: the container's new size makes Disposer set the bounds of the
  // rounded panel, whose own resize makes the composition rearrange its displays.
  PanelContainer->OnResize = [this](TObject*) { Disposer(); };
  SkinPanelArrondi->OnResize = [](TObject*) {
    if (TCompositionAffichage* c = CompositionPrincipale()) c->Reorganiser();
  };
  ObjetDomaine->SetOptionDomaine(OdEdition);
  ObjetDomaine->SetAfficherTotal(true);
  ObjetDomaine->SetAvecCopie(true);
  ObjetDomaine->SetCellHint(true);
  // -1 selects no calendar; unloading a base comes back to this value.
  ObjetDomaine->SetItemIndexCalendriers(-1);
  // A chosen calendar gives its periods to the rows' ready-made sets and
  // becomes the user's calendar.
  ObjetDomaine->SurChangeCalendrier = [this](TObject*, Integer index) {
    if (FichierOWK().Charge()) AppliquerCalendrierAuDomaine(ObjetDomaine, index);
  };
  ObjetDomaine->SurClickEditer = [this](TObject*) { ObjetDomaineSurClickEditer(); };
  ObjetDomaine->SurClickBoutonCalendrier2 = [this](TObject*) { ObjetDomaineSurClickBoutonCalendrier2(); };
  ObjetDomaine->SetSurClickBoutonCloturer([this](TObject*, Integer) { ObjetDomaineSurClickBoutonCloturer(); });
  ObjetDomaine->SetSurClickInfoDomaine([this](TObject*, Integer) { ObjetDomaineSurClickInfoDomaine(); });

  // Creation, in order.
  ControleOnglets->SetHeight(HauteurOngletsSansBase);
  FenetreAttente = TQSSkinPatience::CreerAvecTexte(this, DonneesSkin(1), TQSPatienceOptions{QSPOInfinie},
                                                    TraduireCle("EcrParamConnexionAuControleurEnCours"));
  // The window owns this group through a plain pointer and deletes it in the destructor. It must
  // exist before it is published as the main group and before the tabs are created in it.
  groupe_ = new TGroupeDeTravailClientGraphiqueZV(TApplicationClientGraphique::GroupePrincipal);
  if (TQSbsSkinData* d = DonneesSkin(0)) groupe_->SetJeuxCouleurs(d->SkinJeuxCouleurs());
  SetGroupeDeTravailPrincipal(groupe_);
  CreerOngletsPrincipaux(groupe_);
  Hide();
  AppliquerDonneesSkin(ObjetDomaine, 2);
  ObjetDomaine->SetColor(CouleurObjetDomaine);
  ActualiserTitre();
  // Three rows, the weeks of the course-period row editable, its value not.
  InitialiserObjetDomaine(false, true, false);
  OnCloseQuery = [this](TObject* s, bool& fermer) { FormCloseQuery(s, fermer); };
  OnShow = [this](TObject* s) { FormShow(s); };
  // Attached after the Hide() call above, which therefore does not reach FormHide.
  OnHide = [this](TObject* s) { FormHide(s); };
  // Published last, so nobody finds the window through these globals while it is still being
  // built.
  SetEcranPrincipal(this);
  EcranPrincipalCourant = this;
}

// Everything that points to the work group lets go of it before it is deleted: the composition is
// emptied, the strip loses its tabs, the main group is cleared. Each global is cleared only if it
// still designates this window or its group, so that a replacement set meanwhile survives.
TEcranPrincipal::~TEcranPrincipal() {
  if (EcranPrincipalCourant == this) EcranPrincipalCourant = nullptr;
  if (EcranPrincipal() == this) SetEcranPrincipal(nullptr);
  if (TCompositionAffichage* c = CompositionPrincipale()) c->Vider();
  ControleOnglets->AffecterOnglets(nullptr);
  if (GroupeDeTravailPrincipal() == groupe_) SetGroupeDeTravailPrincipal(nullptr);
  delete groupe_;
}

// The callbacks handed to the group's activation functions. A deferred activation is queued and
// later re-enters ActiverObjetAffichage, which builds a fresh set of callbacks; after an
// activation the strip is refreshed, provided it has tabs.
TActivationAffichage TEcranPrincipal::Activation() {
  TActivationAffichage a;
  a.Differer = [this](TObjetAffichage* cible) {
    // The target lives as long as the work group, which the window owns.
    Application->QueueCall([this, cible] { ActiverObjetAffichage(cible); }, this);
    Invalidate();
  };
  a.ApresActivation = [this](TObjetAffichage*) {
    if (ControleOnglets->Collection()) ControleOnglets->Actualiser(false);
  };
  return a;
}

bool TEcranPrincipal::ActiverAffichage(const std::string& cleOnglet, const std::string& cleAffichage, bool force,
                                       bool differe) {
  // Without tabs on the strip the request fails with false. AppliquerSkin assigns them, hence its
  // place before ActiverAffichage when a base loads.
  if (!ControleOnglets->Collection()) return false;
  return ActiverAffichageGroupe(groupe_, cleOnglet, cleAffichage, force, differe, Activation());
}

bool TEcranPrincipal::ActiverAffichageParChemin(const std::string& chemin, bool force, bool differe) {
  if (!ControleOnglets->Collection()) return false;
  return ActiverAffichageParCheminGroupe(groupe_, chemin, force, differe, Activation());
}

bool TEcranPrincipal::ActiverObjetAffichage(TObjetAffichage* objet) {
  // The leading :: is required: without it the name would resolve to this one-argument member and
  // the call would not compile.
  return ::ActiverObjetAffichage(objet, Activation());
}

void TEcranPrincipal::ControleOngletsQueryPageActivate(bool& activer) {
  // While the logo is shown, the method leaves activer as the caller set it and does not touch any
  // entry in progress.
  if (LogoAffiche && LogoAffiche()) return;
  // The entry ends as when its field is left, what was typed kept (a
  // list's creation line makes its record); the tab changes at the next click.
  if (CrochetSaisieEnPlaceEnCours()) {
    InterrompreSaisieEnPlace(false);
    activer = false;
  }
}

// The previous display is removed first in every case, so a null display leaves the panel empty.
void TEcranPrincipal::ControleOngletsAffichageActivate(TObjetAffichage* affichage) {
  TCompositionAffichage* c = CompositionPrincipale();
  if (!c) return;
  c->Vider();
  if (affichage) c->Afficher(affichage, SkinPanelArrondi);
}

void TEcranPrincipal::Resize() {
  TForm::Resize();
  // The menus module may not exist yet when the window is resized. A window of 1024 by 740 gives
  // the caption "1024 * 740".
  if (Menus && Menus->LabelResolution)
    Menus->LabelResolution->SetCaption(IntToStr(Width()) + " * " + IntToStr(Height()));
}

void TEcranPrincipal::ParametrerCalendriers() {
  if (ServicesDialoguesParametres.AfficherParametres)
    ServicesDialoguesParametres.AfficherParametres("AUT", "CALENDRIER", 0);
  // Runs after the settings hook returns, so the selector takes up the calendars as they now
  // stand; it also runs when no hook is set.
  InitialiserCalendriers();
}

void TEcranPrincipal::ObjetDomaineSurClickEditer() {
  // A true result from the interruption drops the click. Being tested first, the interruption is
  // attempted even when no base is loaded.
  if (InterrompreSaisieEnPlace(false) || !FichierOWK().Charge()) return;
  ParametrerCalendriers();
}

void TEcranPrincipal::ObjetDomaineSurClickBoutonCalendrier2() {
  if (InterrompreSaisieEnPlace(false)) return;
  ParametrerCalendriers();
}

void TEcranPrincipal::ObjetDomaineSurClickBoutonCloturer() {
  if (InterrompreSaisieEnPlace(false) || !ServicesDialoguesParametres.AfficherParametres) return;
  ServicesDialoguesParametres.AfficherParametres("GEN", "PERIODES", 0);
}

void TEcranPrincipal::ObjetDomaineSurClickInfoDomaine() {
  if (InterrompreSaisieEnPlace(false)) return;
  // The apprentice-centre legend while the menus module shows it, else the
  // selector's own.
  const bool cfa = Menus && Menus->LegendeCFAActive();
  MontrerMessage(TraduireCle("EcranSupTitreLegende"),
                 TraduireCle(cfa ? "MFicheCFALegendeObjetDomaine" : "MFicheLegendeObjetDomaine"));
}

// The selector's height is an input here and is kept as it is, only its position and width being
// set. Code that changes that height must call this method afterwards, as InitialiserObjetDomaine
// does.
void TEcranPrincipal::Disposer() {
  const TDispositionEcranPrincipal d =
      CalculerDispositionEcranPrincipal(PanelContainer->Width(), PanelContainer->Height(), ObjetDomaine->Height());
  SkinPanelArrondi->SetBounds(d.PanneauGauche, d.PanneauHaut, d.PanneauLargeur, d.PanneauHauteur);
  ObjetDomaine->SetBounds(d.DomaineGauche, d.DomaineHaut, d.DomaineLargeur, ObjetDomaine->Height());
}

// Rebuilds the rows, with or without the potential one, hidden meanwhile and then put back to its
// former visibility. Row pointers obtained earlier should be fetched again afterwards, as the
// menus module does.
void TEcranPrincipal::InitialiserObjetDomaine(bool potentiel, bool editionDomaine, bool editionValeur) {
  const bool visible = ObjetDomaine->Visible();
  ObjetDomaine->SetVisible(false);
  // The selector's rows go from the bottom up: the resource row first, the
  // work filter last (at the top).
  std::string libelleRessource;
  // This is a reference to the selector's own captions, so the resource caption is copied out
  // before the calls below change them. Keeping it preserves a caption the menus module may have
  // put there; the default serves when there is none.
  const std::vector<std::string>& anciens = ObjetDomaine->LibelleDomaines();
  if (!anciens.empty()) libelleRessource = anciens.front();
  if (libelleRessource.empty()) libelleRessource = TraduireCle("SupConstRessource...4");
  ObjetDomaine->SetNombreDomaines(potentiel ? 4 : 3);
  ObjetDomaine->SetInfosMois(true);
  std::vector<std::string> libelles{libelleRessource, TraduireCle("SupConstPériode_cours3")};
  if (potentiel) libelles.push_back(TraduireCle("SupConstPotentiel1"));
  libelles.push_back(TraduireCle("EcranSupFiltreTravail"));
  ObjetDomaine->SetLibelleDomaines(libelles);
  // Selection colours: resource RGB(252, 250, 133), course period
  // RGB(144, 251, 144), potential RGB(147, 183, 255), the work filter the
  // user's colour of the active period.
  std::vector<TColor> couleurs{TColor(0x85FAFC), TColor(0x90FB90)};
  // TColor holds red in the low byte: 0xFFB793 reads as red 0x93 (147), green 0xB7 (183), blue
  // 0xFF (255).
  if (potentiel) couleurs.push_back(TColor(0xFFB793));
  couleurs.push_back(ParametresUtilisateur()->Valeurs().CouleurPeriodes);
  // Colours follow the order of the captions, from the bottom up. Row 3 therefore takes the user's
  // colour when there are three rows, but the potential colour when there are four, the user's
  // going to row 4.
  for (Integer i = 0; i < ObjetDomaine->NombreDomaines() && i < Integer(couleurs.size()); ++i) {
    if (TQSSkinCustomDomaine* ligne = ObjetDomaine->Domaine(i + 1)) {  // rows count from 1
      ligne->SetAlignementLibelle(taLeftJustify);
      ligne->SetCouleurSelection(couleurs[std::size_t(i)]);
      // The course-period row is second from the bottom with three rows as with four, so this
      // index holds in both cases.
      if (i == 1) {
        ligne->SetEditionDomaine(editionDomaine);
        ligne->SetEditionValeur(editionValeur);
      }
    }
  }
  // The height must be set before Disposer, which reads it to share out the container.
  ObjetDomaine->SetHeight(potentiel ? HauteurDomaineAvecPotentiel : HauteurDomaineSansPotentiel);
  Disposer();
  ObjetDomaine->SetPremierJour(ParametresBase()->PremiereDate());
  ObjetDomaine->SetSur1Chiffre(false);
  ObjetDomaine->SetVisible(visible);
}

// Puts the base's first day and locked weeks back on the existing rows without rebuilding them;
// does nothing while there are no base parameters.
void TEcranPrincipal::RebatirBarrePeriode() {
  TParametresBase* p = ParametresBase();
  if (!p) return;
  ObjetDomaine->SetPremierJour(p->PremiereDate());
  for (Integer i = 1; i <= ObjetDomaine->NombreDomaines(); ++i)
    if (TQSSkinCustomDomaine* ligne = ObjetDomaine->Domaine(i)) ligne->SetSemainesMarquees(p->DomaineVerrouillage());
  ObjetDomaine->Invalidate();
}

void TEcranPrincipal::InitialiserCalendriers() {
  ObjetDomaine->SetNombreCalendriers(FichierOWK().Charge() ? NombreCalendriers() : 0);
  if (FichierOWK().Charge()) NommerCalendriersDomaine(ObjetDomaine);
  Integer item = 0;
  const Cardinal calendrier = ParametresUtilisateur()->Valeurs().CalendrierUtilisateur;
  // The position counts from 1 and the index from 0: position 3 gives index 2. Position 0 gives
  // -1, which the last line turns into 0, the first calendar.
  if (calendrier != 0 && FichierOWK().Charge())
    item = Integer(XiPositionDeFiche(Calendriers(), calendrier, IndexCalendriers::Nom)) - 1;
  // With no calendars the index is left untouched, which is why the unloading branch of
  // FichierOWKCharge sets -1 itself afterwards.
  if (ObjetDomaine->NombreCalendriers() > 0) ObjetDomaine->SetItemIndexCalendriers(item < 0 ? 0 : item);
}

void TEcranPrincipal::ActualiserTitre() {
  const TFichier& f = FichierOWK();
  // The name stays empty without a loaded base, and both titles below are built from it.
  const std::string base = f.Charge() ? FileNameToAnsi(ExtractFileName(f.NomFichier())) : std::string();
  SetCaption(TitreFenetrePrincipale(ConstruireTitreApplication(VersionCourante, 3, false, 0, true),
                                    UtilisateurConnecte ? CodeUtilisateurConnecte : std::string(), ModeTravail == 2,
                                    base, f.Modifie()));
  Application->Title = TitreApplicationPourBase(
      base, ConstruireTitreApplication(VersionCourante, 0, true, 1, true));
}

void TEcranPrincipal::AppliquerSkin() {
  // Without skin data the colours stay as they are, but the panel's skin and the strip's tabs are
  // still assigned below.
  if (TQSbsSkinData* d = DonneesSkin(0)) {
    groupe_->SetJeuxCouleurs(d->SkinJeuxCouleurs());
    PanelContainer->SetColor(TColor(d->SkinJeuxCouleurs().Couleurs[3]));
  }
  AppliquerDonneesSkin(SkinPanelArrondi, 0);
  ControleOnglets->AffecterOnglets(groupe_->Onglets());
  ControleOnglets->Invalidate();
}

void TEcranPrincipal::FichierOWKCharge(TObject*) {
  if (FichierOWK().Charge()) {
    // The reset comes before the resources are restored; the other way round it could wipe out
    // what had just been put back.
    ReinitialiserEtatListes();
    // The lists start on the resources the user was on.
    RetablirRessourcesCourantes();
    AppliquerSkin();
    RestaurerLargeursListes(*groupe_);
    RebatirBarrePeriode();
    if (MenuCharge) SetMenu(MenuCharge);
    if (SurEtatBase) SurEtatBase(true);
    const TValeursParametresUtilisateur& p = ParametresUtilisateur()->Valeurs();
    ActiverAffichage(p.OngletPrincipal, p.AffichagePrincipal, false, false);
    bool change = false;
    // The broadcast reports through change whether the tabs must be looked at again. If the
    // current display is then no longer accessible, the window moves to the alternative it
    // proposes; with no current display, nothing is activated and only the strip is refreshed.
    groupe_->Onglets()->Diffuser(0, change);
    if (change) {
      TAffichage* courant = AffichageCourant();
      if (!courant || !courant->EstAccessible()) {
        TObjetAffichage* autre = courant ? courant->AutreAccessible() : nullptr;
        if (autre) ActiverAffichageParChemin(autre->Chemin(), false, false);
      }
      ControleOnglets->Actualiser(false);
    }
    InitialiserCalendriers();
    ControleOnglets->SetHeight(HauteurOngletsAvecBase);
    ActualiserTitre();
  } else {
    ControleOnglets->SetHeight(HauteurOngletsSansBase);
    InitialiserCalendriers();
    ObjetDomaine->SetItemIndexCalendriers(-1);
    if (MenuDebut) SetMenu(MenuDebut);
    if (SurEtatBase) SurEtatBase(false);
    // The user's settings, written after the base is unloaded, keep the
    // display and the resources the lists were on.
    NoterAffichageCourant();
    // The mirror of loading: the display is noted before the composition is emptied, and the
    // resources before the list states are reset, since each second step discards what the first
    // one reads.
    if (TCompositionAffichage* c = CompositionPrincipale()) c->Vider();
    NoterRessourcesCourantes();
    ReinitialiserEtatListes();
    ActualiserTitre();
  }
}

void TEcranPrincipal::FichierOWKNomFichier(TObject*) { ActualiserTitre(); }

void TEcranPrincipal::FormShow(TObject*) {
  // The pseudo-base under which this edition keeps the profile assignments:
  // when it cannot be found, no base is current and the rights are those of
  // a user without profile (never an administrator's).
  XiEmpilerPosition(ProfilsServeurs);
  // The number is read while the record found is still the current one, because the next line
  // restores the position saved before the search.
  NumeroBaseCourante = ChercherProfilServeurParNom(NomProfilServeurMonoposte) ? ProfilsServeurs->Numero : 0;
  XiDepilerPosition(ProfilsServeurs);
}

// Zero means no current base, the same value FormShow sets when the profile is not found.
void TEcranPrincipal::FormHide(TObject*) { NumeroBaseCourante = 0; }

void TEcranPrincipal::FormCloseQuery(TObject*, bool& fermer) {
  // An entry in progress refuses the closing and is left as it is, unlike a tab change, which ends
  // the entry.
  if (CrochetSaisieEnPlaceEnCours()) {
    fermer = false;
    return;
  }
  const TFichier& f = FichierOWK();
  // A modified base, outside consultation mode and not merely consulted, goes straight to the
  // closing question, whose answer decides; there is no separate confirmation to quit.
  if (FicheGlobales && FicheGlobales->BaseModifiee() && ModeTravail != 2 && !f.Consulte()) {
    fermer = FermerBaseAvecQuestion(true);
  } else if (f.Charge()) {
    // Otherwise a loaded base asks for confirmation first. Any answer but yes stops the test
    // there, so the base stays open and so does the window.
    fermer = AfficherMessage(3, TraduireCle("SupConstVoulez-vous_vraiment_quitter_?6"), "", MB_Oui | MB_Non) == ID_Oui &&
             FermerBaseAvecQuestion(true);
  } else {
    fermer = true;
  }
}

Integer TEcranPrincipal::LargeurClient() const { return ClientWidth(); }
Integer TEcranPrincipal::HauteurClient() const { return ClientHeight(); }
// A hidden or absent tool panel counts for zero, whereas the selector's height below is given even
// while it is hidden.
Integer TEcranPrincipal::HauteurPanneauOutils() const {
  return PanneauOutils && PanneauOutils->Visible() ? PanneauOutils->Height() : 0;
}
Integer TEcranPrincipal::HauteurObjetDomaine() const { return ObjetDomaine ? ObjetDomaine->Height() : 0; }
