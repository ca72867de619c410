// The menus module: the two main menus of the main window (MenuCharge while
// a base is open, MenuDebut while none is) and the pop-up menu of the
// recent bases, built from the menu tree's table (display/main/ArbreMenus.h);
// the tool bar of six buttons with the clock; the recent-base lists. Every
// item's click runs the command of its handler's name (Commandes), filled
// by InstallerEcranPrincipal and the program's other installers; a name
// without a command does nothing.
//
//   Menus->Item("CmdEnregistrer")->Enabled = false;
//   Menus->Commandes["CmdQuitterClick"] = [](TMenuItem*) { ... };
//
// The menus module builds both main menus from one table (ElementsMenus,
// display/main/ArbreMenus.h: depth, name, coded caption, handler name,
// shortcut, tag, state at creation); an item's click runs
// TFicheMenus::Commandes[handler], so a screen that lands adds its command
// there (from InstallerEcranPrincipal or its own installer). Every handler the
// table names has its command in the assembled program
// (tests/app/assemblage/CommandesMenusAssembleesTest.cpp, which checks the
// context menus' table too); the items this edition keeps hidden have commands
// that do nothing. tests/display/main/ArbreMenus.tsv is the tree transcribed
// apart, which the table and the built menus must match. The Extract, State,
// Placement and Edit commands are thin (display/main/CommandesMenusCours.h,
// CommandesMenusEdition.h): which operation a command takes is a plain function
// of the context (tested by tables), and a command that changes data checks the
// working mode and the right of its kind itself, whatever the menu's state
// said.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "viewmodel/main/SemainesT1Legende.h"
#include "display/main/SupEtatsCommandes.h"
#include "viewmodel/main/SupObjetDomaine.h"

#include "platform/qt/Components.h"

class TEcranPrincipal;
class TGroupesDeTravail;
class TMainMenu;
class TObjetAffichage;
class TMenuItem;
class TLabel;
class TPanel;
class TQSFlatBoutonImage;
class TQSMainMenu;
class TQSPanelArrondi;
class TQSPopupMenu;
class TQSbsSkinButton;
class TTimer;
class TQSSkinCustomDomaine;
class TQSSkinObjetDomaine;
struct DonneesFicheCours;

class TFicheMenus : public TComponent {
  Q_CLASS(TFicheMenus, TComponent)
 public:
  // Builds the menus and the tool bar, gives the main window the start
  // menu and the tool bar.
  explicit TFicheMenus(TEcranPrincipal* ecran);
  ~TFicheMenus() override;

  TQSMainMenu* MenuCharge = nullptr;
  TQSMainMenu* MenuDebut = nullptr;
  TQSPopupMenu* PopupReouvrir = nullptr;
  TPanel* SpeedPanel = nullptr;
  TQSFlatBoutonImage *PrintBtn = nullptr, *SaveBtn = nullptr, *MailBtn = nullptr, *CmdRechercherBase = nullptr,
                     *OpenBtn = nullptr, *ReouvreBtn = nullptr;
  TQSPanelArrondi* PanelHeure = nullptr;
  // Hidden: the main window's size, "width * height", kept as it changes.
  TLabel* LabelResolution = nullptr;
  // Hidden status controls of the bar, with no command behind them: the
  // server label, the resolution panel, the inactivity delay and the
  // exclusive-use panel with its button (hidden again at each update).
  TLabel* LabelEtatServeur = nullptr;
  TQSPanelArrondi *Btn1024 = nullptr, *PanelDelaiAvantDeconnexion = nullptr, *PanelModeExclusif = nullptr;
  TQSbsSkinButton* BtnModeFonctionnement = nullptr;
  TTimer* TimerHeure = nullptr;

  // The item of that name (nullptr when none).
  TMenuItem* Item(const std::string& nom) const;
  // The name of an item of the tree ("" for any other).
  std::string NomElement(const TMenuItem* item) const;
  // The commands by handler name; a name without a command does nothing.
  std::map<std::string, std::function<void(TMenuItem*)>> Commandes;
  // Runs the command of an item (or of a tool button, by the button's
  // name), unless the command-state rule, asked again, hides or disables
  // the item or one of the menus above it.
  void Executer(const std::string& gestionnaire, TMenuItem* item);
  void ExecuterBouton(const std::string& bouton, const std::string& gestionnaire);
  // Whether the rule offers the item of that name now (true for an item
  // the rule leaves alone), with the menus above it.
  bool CommandeOfferte(const std::string& nom) const;
  bool CommandeOfferte(const TMenuItem* item) const;

  // The three recent-base lists rebuilt (one hidden item per remembered
  // base, a separator when there is one, the count dialog's item), then
  // their captions refreshed (the bases still there shown).
  void ConstruireMenusReouverture();
  void ActualiserMenusReouverture();
  // The count dialog of the remembered bases (the program's). Default: none.
  std::function<void()> DialogueNombreBases;

  // The clock: "hh:mm", unless the main window is exactly 640 pixels wide.
  void MettreAJourHeure();
  // The opening of a top menu: an in-place entry under way is ended and the
  // menu does not drop this time (re-enabled at the next update).
  void SortieEditionListe(TMenuItem* item);
  // The language items: each checked exactly when its tag is the locale
  // (none for a locale the menu does not offer). A language item's click
  // loads the module of its locale and, when it is taken, checks it.
  void CocherLangueCourante(Cardinal locale);
  Cardinal LocaleCourante() const { return locale_; }
  // The settings and preference items tied to the work groups and tabs of
  // those collections, by key (ClesParametresElementMenu,
  // ClesPreferencesElementMenu); a group or tab the collection lacks leaves
  // its items untied (their click does nothing), the others are tied all
  // the same. Run at creation over the program's collections, again when
  // they are made later (nullptr unties every item of the kind).
  void InitialiserMenusParametres(const TGroupesDeTravail* groupes);
  void InitialiserMenusPreferences(const TGroupesDeTravail* groupes);
  // The work group or tab an item is tied to (nullptr when none).
  TObjetAffichage* ObjetElement(const TMenuItem* item) const;
  // Each tied item checked exactly when its group is the active one of its
  // collection, and for a tab when it is also the active tab of its group
  // (at creation and after the item's window closed).
  void CocherElementsParametres();
  // The idle update: the forms queued for deferred release freed, the
  // top menus a refused opening disabled enabled again, then, when the
  // context of the command-state rule changed since the last update (or
  // the states were invalidated), the rule's answer applied to the menus
  // and the tool buttons; the tabs' state tests broadcast (an inaccessible
  // current display replaced by the nearest accessible one) and the
  // zoomed grid's unplaced-courses button brought up to date when asked.
  void ActualiserCommandes();
  // Its part on the menus and the tool buttons alone (before a shortcut
  // runs its item); answers the context it read.
  TContexteCommandes ActualiserEtatsCommandes();
  // The next update applies the rule whatever the context (captions
  // rebuilt, items changed outside the update).
  void InvaliderEtats() { dernierContexte_.reset(); }
  // The zoomed grid's unplaced-courses button is brought up to date at the
  // next update.
  void DemanderActualisationBoutonNonPlaces() { boutonNonPlaces_ = true; }
  // The main window's period bar is rebuilt at the next update
  // (BarrePeriodeARebatir).
  void DemanderRebatirBarrePeriode() { barrePeriode_ = true; }
  bool BarrePeriodeARebatir() const { return barrePeriode_; }
  // The period selector of the main window brought up to date: hidden
  // without a base, left alone while the week-domain entry dialog is up;
  // the apprentice-centre legend, the enabled rows and the current one, the
  // course-period row's caption, the rows' week sets from the course card
  // and the locked weeks, the exception timer.
  void ActualiserObjetDomaine();
  // The exception timer's tick: the work-filter row gets the user's active
  // period back, the row under edit is forgotten and the timer stops.
  void TimerExceptionTimer();
  TTimer* TimerException = nullptr;
  // The row the user edits (set by the selector's edits; the timer clears
  // the work filter's).
  TRoleLigneDomaine LigneEnEdition() const { return ligneEnEdition_; }
  void SetLigneEnEdition(TRoleLigneDomaine role) { ligneEnEdition_ = role; }
  bool LegendeCFAActive() const { return legende_; }
  // The number of times the rule's answer was applied (for the tests and
  // the bench).
  Integer NombreApplications() const { return applications_; }
  // The idle update's last step: the rule's answer applied to the items
  // and the tool buttons, the items it moves moved, the Edit menu's titles
  // centred when its rule ran.
  void Appliquer(const TEtatsCommandes& etats);

 private:
  // The period selector's update in its steps (EcrMenusObjetDomaine.cpp).
  struct TLectureObjetDomaine;
  struct TLignesObjetDomaine;
  static TLignesObjetDomaine LignesObjetDomaine(TQSSkinObjetDomaine* od);
  TLectureObjetDomaine LireObjetDomaine(const TContexteObjetDomaine& c, const TSemainesT1& t1,
                                        const DonneesFicheCours* fiche, const TLignesObjetDomaine& l) const;
  bool AjusterLignesObjetDomaine(bool legende, const TLectureObjetDomaine& lecture, TLignesObjetDomaine& l);
  void AppliquerLegendeObjetDomaine(bool legende, const TLignesObjetDomaine& l);
  void AfficherLibellePeriode(const TLectureObjetDomaine& lecture, TQSSkinCustomDomaine* periode);
  void AfficherSemainesObjetDomaine(const TLectureObjetDomaine& lecture, const TLignesDomaineActives& actives,
                                    bool legende, const DonneesFicheCours* fiche, const TLignesObjetDomaine& l);
  void AfficherSemainesCoursFiche(const TLectureObjetDomaine& lecture, const DonneesFicheCours& fiche,
                                  const TLignesObjetDomaine& l);
  void AfficherSemainesSansCours(const TLectureObjetDomaine& lecture, const TLignesObjetDomaine& l);
  void Construire(TMainMenu* menu, const char* nom);
  // The constructor's steps: the full menu's pictures and the items drawn
  // with theirs; the language, settings and preference commands; the
  // period selector's edits tied to the week treatments.
  void PoserImagesMenus();
  void BrancherCommandesLangueEtParametres();
  void BrancherObjetDomaine(TQSSkinObjetDomaine* od);
  // The title items of a drop-down (shown, no handler, no sub-items, not a
  // line) centred among its items.
  void CentrerTitresMenu(TMenuItem* menu);
  void DiffuserEtatsOnglets();
  TContexteCommandes Contexte() const;
  TQSFlatBoutonImage* Bouton(const std::string& nom) const;
  // The keys of the group and tab an item is tied to (the tab's group by
  // the settings' or the preferences' rule); false for an untied item.
  bool ClesObjetElement(const TMenuItem* item, bool preference, std::string& groupe, std::string& onglet) const;
  TEcranPrincipal* ecran_;
  std::map<std::string, TMenuItem*> items_;
  std::map<const TMenuItem*, std::string> noms_;
  // Per title item: its caption before the centring and the centred one.
  std::map<const TMenuItem*, std::pair<std::string, std::string>> titres_;
  std::map<const TMenuItem*, TObjetAffichage*> objets_;
  std::optional<TContexteCommandes> dernierContexte_;
  bool boutonNonPlaces_ = false;
  bool barrePeriode_ = false;
  Integer applications_ = 0;
  TRoleLigneDomaine ligneEnEdition_ = RLD_Aucune;
  bool legende_ = false;
  // The selected teacher's T1 overrun weeks the legend shows.
  TSemainesT1Legende semainesT1_;
  std::optional<TLignesDomaineActives> lignesActives_;
  // What the period selector's last update read; an update that reads the
  // same changes nothing (its setters repaint).
  std::shared_ptr<TLectureObjetDomaine> derniereLecture_;
  Integer decalageDomaine_ = -1;
  std::vector<TMenuItem*> menusRefuses_;
  // The shipped language module is the French one.
  Cardinal locale_ = 1036;
};

// The correction menu is shown only when this file is in the program's folder.
extern const char* const FichierMenuCorrection;  // "CorrectionViaMenuExceptionnel.ini"
bool MenuCorrectionDisponible(const std::string& dossierProgramme);

// The module while it exists.
extern TFicheMenus* Menus;
