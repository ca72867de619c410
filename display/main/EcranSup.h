// The program's main window: the tab strip of the main work group along its
// top, the current display (a list frame and a detail frame composed by the
// display composition) inside a rounded panel, and the period selector in
// the bottom band. It owns the activation of displays (at once or deferred
// until the caller's event handling is over), follows the loading and
// unloading of a base, keeps its caption and the application's title
// current, and decides whether the program may close.
//
// Two states follow the base file component: no base (strip height 0, the
// start menu, no calendar selected) and a base loaded (strip height 40, the
// user's last tab and display activated, the displays his rights hide
// replaced by another).
//
//   EcranPrincipal->ActiverAffichage("PROFESSEURS", "GRILLEOWK", false, true);
//
// The main window owns the main work group and fills
// ServicesHotesAffichage.ActiverAffichage (force, deferred: a deferred
// activation is a queued call guarded by the window) through
// InstallerEcranPrincipal (display/main/InstallationEcranPrincipal.h), which
// the single-seat interface calls with the program's other installers. The
// tabs' displays are one table (LignesOnglets, display/main/SupOnglets.h)
// naming their frame classes; ClasseFicheNommee resolves them: a list frame not
// built yet leaves the display without a list, a detail frame not built yet is
// the empty TFicheAffichageNulle. A screen that lands adds its class there.
// Every frame the table names is built now (SupOngletsTest checks that each
// resolves to itself); TFicheAffichageNulle stays the detail frame of the
// displays that show a list alone ("LISTE", "OCCUPATION" and three of the
// apprentice-centre teachers' displays).
//
// The main window's placement is written once a move or resize has settled
// (unchanged for half a second at an idle pass), never during a drag.
#pragma once

#include <functional>
#include <string>

#include "display/main/SupEcranPrincipal.h"
#include "platform/qt/Forms.h"
#include "ui/skin/EcrTaill.h"

class TGroupeDeTravailClientGraphiqueZV;
class TMainMenu;
class TObjetAffichage;
class TQSControleOngletsEtAffichages;
class TQSSkinObjetDomaine;
class TQSSkinPanel;
class TQSSkinPanelArrondi;
class TQSSkinPatience;

class TEcranPrincipal : public TForm, public IEcranPrincipal {
  Q_CLASS(TEcranPrincipal, TForm)
 public:
  explicit TEcranPrincipal(TComponent* owner = nullptr);
  ~TEcranPrincipal() override;

  // Activates the display `cleAffichage` of the tab `cleOnglet` (the tab
  // when empty); true only when it was activated at once (see
  // ActiverAffichageGroupe).
  bool ActiverAffichage(const std::string& cleOnglet, const std::string& cleAffichage, bool force, bool differe);
  bool ActiverAffichageParChemin(const std::string& chemin, bool force, bool differe);
  bool ActiverObjetAffichage(TObjetAffichage* objet);
  // Rebuilds the rows of the period selector (potential row or not).
  void InitialiserObjetDomaine(bool potentiel, bool editionDomaine, bool editionValeur);
  // The period selector again from the base: the first day of the year, and
  // the locked weeks marked (with their lock picture) on every row.
  void RebatirBarrePeriode();
  // As many calendars as the calendars table holds, the user's selected.
  void InitialiserCalendriers();
  void ActualiserTitre();
  void AppliquerSkin();
  // The base file component's events (forwarded by the global data module).
  void FichierOWKCharge(TObject* sender);
  void FichierOWKNomFichier(TObject* sender);
  // The period selector's buttons: the calendars' settings (edit button,
  // only with a base, and second calendar button), the locked periods'
  // settings (closing button) and the legend; each ends an in-place entry
  // under way instead of acting.
  void ObjetDomaineSurClickEditer();
  void ObjetDomaineSurClickBoutonCalendrier2();
  void ObjetDomaineSurClickBoutonCloturer();
  void ObjetDomaineSurClickInfoDomaine();
  // The menus the two states show (the menus module gives them; nullptr:
  // none).
  TMainMenu* MenuCharge = nullptr;
  TMainMenu* MenuDebut = nullptr;
  // Told of each change of base state (true: a base is loaded): the menus
  // module's print and save buttons.
  std::function<void(bool charge)> SurEtatBase;
  // Whether the home logo is shown (nullptr: no logo). While it is, the tab
  // strip's activation check leaves its answer as it stands.
  std::function<bool()> LogoAffiche;
  // The main work group ("PRINCIPAL"), owned by the window.
  TGroupeDeTravailClientGraphiqueZV* Groupe() const { return groupe_; }

  // IEcranPrincipal (the size steps).
  Integer LargeurClient() const override;
  Integer HauteurClient() const override;
  Integer HauteurObjetDomaine() const override;
  Integer HauteurPanneauOutils() const override;

  TQSControleOngletsEtAffichages* ControleOnglets = nullptr;
  TQSSkinPanel* PanelContainer = nullptr;
  TQSSkinPanelArrondi* SkinPanelArrondi = nullptr;
  TQSSkinObjetDomaine* ObjetDomaine = nullptr;
  TQSSkinPatience* FenetreAttente = nullptr;
  // The menus module's tool bar (nullptr before it exists).
  TControl* PanneauOutils = nullptr;

 protected:
  void FormCloseQuery(TObject* sender, bool& fermer);
  void FormShow(TObject* sender);
  void FormHide(TObject* sender);
  void Disposer();
  void ControleOngletsQueryPageActivate(bool& activer);
  void ControleOngletsAffichageActivate(TObjetAffichage* affichage);
  // The size written as "width * height" into the menus module's
  // resolution label, when the module exists.
  void Resize() override;

 private:
  TActivationAffichage Activation();
  // The calendars' settings, then the selector's calendars read again.
  void ParametrerCalendriers();
  TGroupeDeTravailClientGraphiqueZV* groupe_ = nullptr;
};

// The single-seat edition's main window: its class name is the one a second
// copy of the program looks for.
class TEcranPrincipalMonoposte : public TEcranPrincipal {
  Q_CLASS(TEcranPrincipalMonoposte, TEcranPrincipal)
 public:
  using TEcranPrincipal::TEcranPrincipal;
};

// The main window while it exists.
extern TEcranPrincipal* EcranPrincipalCourant;
