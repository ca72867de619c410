/*
 * Builds the main window's two menus and its tool bar from tables, runs their commands and keeps
 * their states current. A click goes by handler name through Executer or ExecuterBouton, which ask
 * the state rule again before looking the handler up in the Commandes map. Updates read a context
 * and apply the states computed from it when it differs from the last one applied. Settings and
 * preference items are also tied to the display object they open. Construction order matters:
 * menus, then pictures and ties, then the tool bar, then the first update.
 */
#include "display/main/EcrMenus.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "application/Registre.h"
#include "application/SupFichiers.h"
#include "viewmodel/settings/ServicesEcran.h"
#include "viewmodel/lists/EtatListes.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/QSMultiListe.h"
#include "screens/courses/EcrCreationCours.h"
#include "screens/courses/EcrSaisieDomaine.h"
#include "screens/courses/EcrFicheCours.h"
#include "netlib/Droits.h"
#include "data/resources/SupParametres.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/courses/FicheCours.h"
#include "application/Fichier.h"
#include "display/AffichageZV.h"
#include "display/ObjetAffichage.h"
#include "display/OngletsCourants.h"
#include "data/courses/SupAffDomaine.h"
#include "display/lists/FicheAffichagePlanning.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "ui/controls/FichesGerees.h"
#include "ui/skin/QSControleOngletsEtAffichages.h"
#include "display/main/ArbreMenus.h"
#include "display/main/EcranSup.h"
#include "display/main/EditionObjetDomaine.h"
#include "display/main/ImagesMenus.h"
#include "viewmodel/main/SemainesT1Legende.h"
#include "framework/ChangementDeLangue.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "screens/settings/window/GroupesParametres.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/ServicesApplication.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSMainMenu.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/grid/DiagnosticsDeplacement.h"
#include "viewmodel/common/HotesParametres.h"

TFicheMenus* Menus = nullptr;
const char* const FichierMenuCorrection = "CorrectionViaMenuExceptionnel.ini";

// The mere presence of the file decides, whatever it contains. The constructor shows or hides the
// PopUpCorrection item by this answer.
bool MenuCorrectionDisponible(const std::string& dossierProgramme) {
  return FileExists(IncludeTrailingPathDelimiter(dossierProgramme) + FichierMenuCorrection);
}

namespace {

// The buttons are 24 high and placed 3 from the top, which leaves as much below: 3 + 24 + 3 = 30.
constexpr Integer HauteurBarreOutils = 30;

// The tool buttons: name, hint key, picture, handler, left and width (the
// reopen button is the narrow arrow beside the open button).
struct TBoutonOutil {
  const char* nom;
  const char* cleBulle;
  const char* image;
  const char* gestionnaire;
  Integer gauche, largeur;
};
// The order is shared with the array of member pointers in ConstruireBarreOutils. The lefts follow
// from the widths, with a gap of 4 after the arrow and after each later button: the arrow ends at
// 24 + 16 = 40, so the search button starts at 44 and the save button at 44 + 24 + 4 = 72.
const TBoutonOutil boutonsOutils[] = {
    {"OpenBtn", "EcrMenusOuvrir", "SystemeOuvrir", "CmdChargerBaseClick", GaucheBoutonsOutils, 24},
    {"ReouvreBtn", "EcrMenusReouvrirFichier", "SystemeRouvrir", "ReouvreBtnClick", GaucheBoutonsOutils + 24, 16},
    {"CmdRechercherBase", "SupConstRechercher1", "SystemeRechercher", "RechercherBaseClick", GaucheBoutonsOutils + 44,
     24},
    {"SaveBtn", "SupConstEnregistrer1", "SystemeEnregistrer", "CmdEnregistrerClick", GaucheBoutonsOutils + 72, 24},
    {"PrintBtn", "SupConstImprimer1", "SystemeImprimer", "CmdImpressionContexteClick", GaucheBoutonsOutils + 100, 24},
    {"MailBtn", "EcrMenusEnvoyerParEmail", "SystemeEnvoiEmail", "MailBtnClick", GaucheBoutonsOutils + 128, 24},
};

constexpr const char* kBarre = "SpeedPanel";

// The tool bar along the top of the main window: the tool buttons, then,
// right of them, the clock and the bar's hidden status controls.
const TDescriptionControle kBarreOutils[] = {
    {.Genre = kPanneauArrondi, .Nom = SansNom(Q_MEMBRE(TFicheMenus, PanelHeure)), .Parent = kBarre, .L = 60,
     .Aligne = alRight},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheMenus, LabelResolution)), .Parent = kBarre, .Texte = "1024 * 768"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheMenus, LabelEtatServeur)), .Parent = kBarre, .Texte = "Serveur"},
    {.Genre = kPanneauArrondi, .Nom = SansNom(Q_MEMBRE(TFicheMenus, Btn1024)), .Parent = kBarre, .Texte = "1024 * 768"},
    {.Genre = kPanneauArrondi, .Nom = SansNom(Q_MEMBRE(TFicheMenus, PanelDelaiAvantDeconnexion)), .Parent = kBarre,
     .Texte = ""},
    {.Genre = kPanneauArrondi, .Nom = SansNom(Q_MEMBRE(TFicheMenus, PanelModeExclusif)), .Parent = kBarre,
     .Legende = "EcrMenusPanelMode"}};

void ConstruireBarreOutils(TFicheMenus& m, TEcranPrincipal* ecran) {
  m.SpeedPanel = new TPanel(&m);
  m.SpeedPanel->SetParent(ecran);
  m.SpeedPanel->SetAlign(alTop);
  m.SpeedPanel->SetHeight(HauteurBarreOutils);
  m.SpeedPanel->SetBevelOuter(bvNone);
  TControlesNommes controles(&m);
  // The bar is created by hand, then registered under the name that the descriptions give as their
  // parent, so this comes before both calls to Construire.
  controles.Nommer(SansNom(kBarre), m.SpeedPanel);
  // A tool button a line, where its data places it.
  std::vector<TDescriptionControle> outils;
  for (const TBoutonOutil& o : boutonsOutils)
    outils.push_back({kBoutonImage, SansNom(o.nom), kBarre, o.gauche, 3, o.largeur, 24});
  controles.Construire(outils);
  // The n-th pointer receives the n-th button of boutonsOutils. A button added, removed or moved
  // there must change here too, and in Bouton, which finds it by name.
  TQSFlatBoutonImage** boutons[] = {&m.OpenBtn, &m.ReouvreBtn, &m.CmdRechercherBase, &m.SaveBtn, &m.PrintBtn, &m.MailBtn};
  for (std::size_t n = 0; n < std::size(boutonsOutils); ++n) {
    const TBoutonOutil& o = boutonsOutils[n];
    TQSFlatBoutonImage* b = nullptr;
    controles.Lier(b, o.nom);
    b->SetHint(TraduireCle(o.cleBulle));
    b->SetShowHint(true);
    b->ChargerImage(o.image);
    const std::string nom = o.nom, gestionnaire = o.gestionnaire;
    // The click goes through ExecuterBouton and not straight to the handler, so the rule is asked
    // even when the button's enabled look is an update late.
    b->OnClick = [&m, nom, gestionnaire](TObject*) { m.ExecuterBouton(nom, gestionnaire); };
    *boutons[n] = b;
  }
  for (TQSFlatBoutonImage* b : {m.PrintBtn, m.SaveBtn, m.MailBtn}) b->SetEnabled(false);
  controles.Construire(kBarreOutils);
  // MettreAJourHeure makes the same width test and leaves the caption alone when the clock is
  // hidden; the two tests must change together.
  m.PanelHeure->SetVisible(ecran->Width() != 640);
  // The literal is cut in two because a hexadecimal escape takes all the hex digits that follow
  // it: unsplit, the c of the next word would become part of the character's code.
  m.PanelDelaiAvantDeconnexion->SetHint("D\xE9lai d'inactivit\xE9 avant d\xE9" "connexion");
  for (TControl* c : std::initializer_list<TControl*>{m.LabelResolution, m.LabelEtatServeur, m.Btn1024,
                                                       m.PanelDelaiAvantDeconnexion, m.PanelModeExclusif})
    c->SetVisible(false);
  m.BtnModeFonctionnement = new TQSbsSkinButton(&m);
  m.BtnModeFonctionnement->SetParent(m.PanelModeExclusif);
  m.BtnModeFonctionnement->SetCaption("Quitter le mode \"Usage exclusif\"");
  AppliquerDonneesSkin(m.BtnModeFonctionnement, 0);
}

// Runs the opening of a settings or preferences window; what it raises is
// told through the message service.
template <typename F>
void OuvrirSansEchec(F&& ouvrir) {
  // Nothing raised gets out, so the callers' next line, which ticks the menu items again, runs
  // after a failure too. A std::exception adds its own text to the message; anything else gives
  // the general sentence alone.
  try {
    ouvrir();
  } catch (const std::exception& e) {
    MontrerMessage("", TraduireCle("EcrMenusEchecOuvertureParametres") + "\n" + e.what());
  } catch (...) {
    MontrerMessage("", TraduireCle("EcrMenusEchecOuvertureParametres"));
  }
}

}  // namespace

TFicheMenus::TFicheMenus(TEcranPrincipal* ecran) : TComponent(ecran), ecran_(ecran) {
  MenuCharge = new TQSMainMenu(this);
  MenuDebut = new TQSMainMenu(this);
  PopupReouvrir = new TQSPopupMenu(this);
  // The full menu goes first so that a plain name, without a menu suffix, designates its item when
  // both menus hold one of that name.
  Construire(MenuCharge, "MenuCharge");
  Construire(MenuDebut, "MenuDebut");
  // A shortcut acts on the commands' states of the moment: typed right
  // after a change (an entry it ended, a value just written), before the
  // idle update, it finds its item as that change leaves it.
  for (TQSMainMenu* menu : {MenuCharge, MenuDebut}) menu->AvantRaccourci = [this] { ActualiserEtatsCommandes(); };
  PoserImagesMenus();
  // Language switching only where the language file offers it.
  const bool langues = TChangementDeLangue::MenuVisible();
  for (const char* nom : {"CmdLangue", "CmdTiret"})
    if (TMenuItem* i = Item(nom)) i->Visible = langues;
  CocherLangueCourante(locale_);
  BrancherCommandesLangueEtParametres();
  InitialiserMenusParametres(GroupesParametres());
  InitialiserMenusPreferences(GroupesPreferences());
  if (TMenuItem* i = Item("CommandeInterne")) i->Enabled = false;
  if (TMenuItem* i = Item("CmdCreerRaccourci")) {
    i->Visible = false;
    i->Enabled = false;
  }
  if (TMenuItem* i = Item("CmdStatistiquesVerificationBase")) i->Visible = false;
  if (TMenuItem* i = Item("PopUpCorrection")) i->Visible = MenuCorrectionDisponible(RepertoireProgramme());

  ConstruireBarreOutils(*this, ecran);
  TimerHeure = new TTimer(this);
  // The caption shows minutes but is refreshed every second, so it lags the clock by about a
  // second at most. The direct call to MettreAJourHeure below fills it without waiting for the
  // first tick.
  TimerHeure->SetInterval(1000);
  TimerHeure->SetOnTimer([this](TObject*) { MettreAJourHeure(); });
  TimerException = new TTimer(this);
  TimerException->SetEnabled(false);
  TimerException->SetInterval(DelaiTimerException);
  TimerException->SetOnTimer([this](TObject*) { TimerExceptionTimer(); });
  BrancherObjetDomaine(ecran->ObjetDomaine);
  MettreAJourHeure();

  Commandes["ReouvreBtnClick"] = [this](TMenuItem*) {
    // True means that an edit in progress holds the command back, the same sense as in
    // SortieEditionListe.
    if (InterrompreSaisieEnPlace(false)) return;
    // Brought up to date just before the list opens, below the button's lower left corner, because
    // the remembered bases may have changed since it was last filled.
    ActualiserMenusReouverture();
    const TPoint p = OpenBtn->ClientToScreen(TPoint{0, OpenBtn->Height()});
    PopupReouvrir->Popup(p.X, p.Y);
  };
  ConstruireMenusReouverture();
  ecran->MenuCharge = MenuCharge;
  ecran->MenuDebut = MenuDebut;
  ecran->SetMenu(MenuDebut);
  ecran->PanneauOutils = SpeedPanel;
  // This first update needs both menus and the tool bar's buttons. The global pointer is set after
  // it, so code that goes through Menus finds either null or a finished object.
  ActualiserCommandes();
  Menus = this;
}

void TFicheMenus::PoserImagesMenus() {
  // The full menu's pictures and the numbers its items start with.
  MenuCharge->SetImages(CreerImagesMenus(this));
  for (const TImageInitialeMenu& i : ImagesInitialesMenus())
    if (TMenuItem* item = Item(i.Nom)) item->ImageIndex = i.Image;
  for (const TImageProprietePlacement& i : ImagesProprietesPlacement())
    if (TMenuItem* item = Item(i.Nom)) DessinerImageProprietePlacement(i, item->Bitmap());
  // Those items show their picture beside their caption (the State menu
  // changes their numbers at each update).
  TCustomImageList* images = MenuCharge->ImagesUtilisees();
  // The handler hands over the item itself at drawing time, so an ImageIndex changed later by
  // Appliquer needs no new wiring.
  auto avecImage = [images](TMenuItem* item) {
    item->OnAdvancedDrawItem = [item, images](TObject*, TCanvas* c, TRect r, TOwnerDrawState etat) {
      DessinerElementAvecImage(item, images, c, r, etat);
    };
  };
  for (const TImageInitialeMenu& i : ImagesInitialesMenus())
    if (TMenuItem* item = Item(i.Nom)) avecImage(item);
  for (const TImageProprietePlacement& i : ImagesProprietesPlacement())
    if (TMenuItem* item = Item(i.Nom)) avecImage(item);
}

void TFicheMenus::BrancherCommandesLangueEtParametres() {
  // A language item loads the module of its locale; a locale without
  // module keeps the interface and the checks as they were.
  Commandes["CmdUneLangueClick"] = [this](TMenuItem* item) {
    // ExecuterBouton passes a null item to its handlers, while this one reads the locale from the
    // item's Tag.
    if (!item) return;
    if (TChangementDeLangue::ChangerLangue(Cardinal(item->Tag)))
      CocherLangueCourante(Cardinal(item->Tag));
    else
      MontrerMessage("", TraduireCle("EcrMenusEchecChangementDeLangue"));
  };
  // A settings or preference item opens its window on the group or tab it
  // is tied to; a failure on the way is told, the main window stays as it
  // was.
  Commandes["CmdParametresClick"] = [this](TMenuItem* item) {
    std::string groupe, onglet;
    // An item tied to no display object, a null one included, makes ClesObjetElement answer false,
    // and no window opens.
    if (!ClesObjetElement(item, false, groupe, onglet) || !ServicesDialoguesParametres.AfficherParametres) return;
    OuvrirSansEchec([&] { ServicesDialoguesParametres.AfficherParametres(groupe, onglet, 0); });
    // The window may have changed the active group or tab, which the ticks mirror.
    CocherElementsParametres();
  };
  Commandes["CmdPreferenceClick"] = [this](TMenuItem* item) {
    std::string groupe, onglet;
    if (!ClesObjetElement(item, true, groupe, onglet) || !ServicesDialoguesParametres.AfficherPreferences) return;
    OuvrirSansEchec([&] { ServicesDialoguesParametres.AfficherPreferences(groupe, onglet); });
    CocherElementsParametres();
  };
  // The lists' reduction is a page of the display preferences.
  Commandes["CmdReduireContenuListesClick"] = [this](TMenuItem*) {
    if (!ServicesDialoguesParametres.AfficherPreferences) return;
    OuvrirSansEchec([] { ServicesDialoguesParametres.AfficherPreferences("GEN", "GENAFF"); });
    CocherElementsParametres();
  };
}

void TFicheMenus::BrancherObjetDomaine(TQSSkinObjetDomaine* od) {
  // The row the user starts to edit; the others' edits end with their
  // validation or cancellation, the work filter's with the timer.
  if (!od) return;
  // The edits go to the week treatments (not the legend's rows).
  od->SurPreModificationDomaine = [this, od](TObject*, Integer numero) {
    // The number alone does not tell what the row is for: its role also depends on how many rows
    // the object has at that moment, so it is worked out at each edit.
    ligneEnEdition_ = RoleLigneDomaine(numero, od->NombreDomaines());
    if (!legende_) AvantEditionObjetDomaine(od, numero);
  };
  od->SurPostModificationDomaine = [this, od](TObject*, Integer) {
    // ligneEnEdition_ still holds the row's role during this call and is reset after it, not
    // before.
    if (!legende_) ApresEditionObjetDomaine(od);
    if (ligneEnEdition_ != RLD_FiltreTravail) ligneEnEdition_ = RLD_Aucune;
  };
  od->SurSaisieValeurHorsInterval = [this, od](TObject*, Integer numero) {
    if (!legende_) ValeurHorsBornesObjetDomaine(od, numero);
  };
  const auto fin = [this](TObject*) {
    if (ligneEnEdition_ != RLD_FiltreTravail) ligneEnEdition_ = RLD_Aucune;
  };
  od->SurPostValidationDomaine = fin;
  od->SurPostAnnulationDomaine = fin;
}

TFicheMenus::~TFicheMenus() {
  if (Menus == this) Menus = nullptr;
}

void TFicheMenus::Construire(TMainMenu* menu, const char* nom) {
  // `parents` holds the open branch: index d is the last item met at depth d. For an element of
  // depth 2, cutting to two entries leaves a top item and its child, and the element goes under
  // that child. An element may be at most one level deeper than the one before it, else the resize
  // would add null parents.
  std::vector<TMenuItem*> parents;
  for (const TElementMenu& e : ElementsMenus()) {
    if (std::string(e.Menu) != nom) continue;
    auto* item = new TMenuItem(this);
    item->Caption = LibelleElementMenu(e.Libelle);
    item->ShortCut = RaccourciElementMenu(e.Raccourci);
    item->Tag = e.Tag;
    item->Visible = !(e.Etat & EmMasque);
    item->Enabled = !(e.Etat & EmInactif);
    const std::string gestionnaire = e.Gestionnaire;
    // Wired straight to the method, so neither the state rule nor the Commandes map comes into
    // play. An element with an empty handler gets no OnClick at all, which is how
    // CentrerTitresMenu recognises a title.
    if (gestionnaire == "SortieEditionListe")
      item->OnClick = [this, item](TObject*) { SortieEditionListe(item); };
    else if (!gestionnaire.empty())
      item->OnClick = [this, gestionnaire, item](TObject*) { Executer(gestionnaire, item); };
    parents.resize(e.Profondeur);
    if (parents.empty())
      menu->Items()->Add(item);
    else
      parents.back()->Add(item);
    parents.push_back(item);
    // emplace keeps an existing key. The suffixed name tells the twins of the two menus apart,
    // while the plain one stays with the first item met.
    items_.emplace(std::string(e.Nom) + "@" + nom, item);
    items_.emplace(e.Nom, item);
    noms_.emplace(item, e.Nom);
  }
  menu->Changed();
}

TMenuItem* TFicheMenus::Item(const std::string& nom) const {
  auto it = items_.find(nom);
  return it == items_.end() ? nullptr : it->second;
}

namespace {

// The items of both menus named `noms` associated in `objets` with the
// display object (a work group or one of its tabs) their keys name; an item
// whose object is gone loses its association.
void AssocierObjetsMenus(const TGroupesDeTravail* groupes, const std::vector<std::string>& noms,
                         bool (*cles)(const std::string&, std::string&, std::string&),
                         const std::function<TMenuItem*(const std::string&)>& item,
                         std::map<const TMenuItem*, TObjetAffichage*>& objets) {
  for (const std::string& nom : noms) {
    std::string groupe, onglet;
    if (!cles(nom, groupe, onglet)) continue;
    // Both menus hold some of the items (the start menu's twins).
    for (const std::string& n : {nom + "@MenuCharge", nom + "@MenuDebut"}) {
      TMenuItem* i = item(n);
      if (!i) continue;
      // Erased before the search, so that each way out below leaves the item untied rather than
      // holding the former object.
      objets.erase(i);
      TGroupeDeTravail* g = groupes ? groupes->Rechercher(groupe) : nullptr;
      if (!g) continue;
      TObjetAffichage* objet = g;
      // An empty tab key designates the group itself. A tab that the group does not have gives
      // null, and no tie is made.
      if (!onglet.empty()) objet = g->Onglets() ? g->Onglets()->Rechercher(onglet) : nullptr;
      if (objet) objets[i] = objet;
    }
  }
}

}  // namespace

// Can be called again when the groups change: the ties of these items are made anew, and null
// groups simply remove them.
void TFicheMenus::InitialiserMenusParametres(const TGroupesDeTravail* groupes) {
  AssocierObjetsMenus(groupes, ElementsMenusParametres(), ClesParametresElementMenu,
                      [this](const std::string& n) { return Item(n); }, objets_);
  CocherElementsParametres();
}

void TFicheMenus::InitialiserMenusPreferences(const TGroupesDeTravail* groupes) {
  AssocierObjetsMenus(groupes, ElementsMenusPreferences(), ClesPreferencesElementMenu,
                      [this](const std::string& n) { return Item(n); }, objets_);
  CocherElementsParametres();
}

void TFicheMenus::CocherElementsParametres() {
  auto actif = [](const TObjetAffichage* o) {
    // Active means being the current element of the collection that holds it. An item without an
    // object, or whose object has no collection, ends up unticked.
    const TCollectionAffichage* c = o ? o->CollectionAffichage() : nullptr;
    return c && c->Actif() == o;
  };
  for (const std::vector<std::string>* noms : {&ElementsMenusParametres(), &ElementsMenusPreferences()})
    for (const std::string& nom : *noms)
      for (const std::string& n : {nom + "@MenuCharge", nom + "@MenuDebut"}) {
        TMenuItem* item = Item(n);
        if (!item) continue;
        const TObjetAffichage* objet = ObjetElement(item);
        const auto* onglet = dynamic_cast<const TOnglet*>(objet);
        // A tab may be the current one of a group that is not itself active; both levels must be
        // active for the tick.
        item->Checked = actif(objet) && (!onglet || actif(onglet->GroupeDeTravail()));
      }
}

std::string TFicheMenus::NomElement(const TMenuItem* item) const {
  auto it = noms_.find(item);
  return it == noms_.end() ? std::string() : it->second;
}

TObjetAffichage* TFicheMenus::ObjetElement(const TMenuItem* item) const {
  auto it = objets_.find(item);
  return it == objets_.end() ? nullptr : it->second;
}

bool TFicheMenus::ClesObjetElement(const TMenuItem* item, bool preference, std::string& groupe,
                                   std::string& onglet) const {
  TObjetAffichage* objet = ObjetElement(item);
  if (!objet) return false;
  // A tab gives its own key and that of its group, which is worked out differently for preferences
  // and for parameters. A group gives its key and an empty tab.
  if (auto* o = dynamic_cast<TOnglet*>(objet)) {
    onglet = o->Cle();
    groupe = preference ? CleGroupeOngletPreference(o) : CleGroupeOngletParametre(o);
  } else {
    groupe = objet->Cle();
    onglet.clear();
  }
  return true;
}

void TFicheMenus::Executer(const std::string& gestionnaire, TMenuItem* item) {
  // The menus' states may be an update late: the rule is asked again.
  if (item && !CommandeOfferte(item)) return;
  // A handler name absent from the map, or present with an empty function, makes the click do
  // nothing.
  auto it = Commandes.find(gestionnaire);
  if (it != Commandes.end() && it->second) it->second(item);
}

// A button has no menu item, so a handler reached this way receives null and must accept it.
void TFicheMenus::ExecuterBouton(const std::string& bouton, const std::string& gestionnaire) {
  if (!CommandeOfferte(bouton)) return;
  auto it = Commandes.find(gestionnaire);
  if (it != Commandes.end() && it->second) it->second(nullptr);
}

TContexteCommandes TFicheMenus::Contexte() const {
  // ConstruireMenusReouverture puts the base entries first, tagged from 1, and hides those not in
  // use. When no base is to be remembered the settings entry comes first instead; it is given no
  // tag, and Tag > 0 rules it out.
  TContexteCommandes c = LireContexteCommandes();
  // A remembered base is there when the first entry of the reopen list is
  // shown.
  if (TMenuItem* liste = Item("RechargerBase"))
    c.BaseMemorisee = liste->Count() > 0 && !liste->Items(0)->IsLine() && liste->Items(0)->Visible &&
                      liste->Items(0)->Tag > 0;
  return c;
}

bool TFicheMenus::CommandeOfferte(const TMenuItem* item) const {
  // The whole chain of parents is asked, since a command under a refused menu is refused as well.
  // Items without a name, such as the entries of the reopen lists, are passed over and depend on
  // their named parents.
  for (const TMenuItem* i = item; i; i = i->Parent()) {
    auto nom = noms_.find(i);
    if (nom != noms_.end() && !CommandeOfferte(nom->second)) return false;
  }
  return true;
}

bool TFicheMenus::CommandeOfferte(const std::string& nom) const {
  // Computed from a context read now, not from the one last applied, which is what makes the check
  // before a command useful. It costs a full computation per call, hence one per named level when
  // a menu item is asked.
  const TEtatsCommandes etats = CalculerEtatsCommandes(Contexte());
  return etats.Visible(nom) && etats.Active(nom);
}

TQSFlatBoutonImage* TFicheMenus::Bouton(const std::string& nom) const {
  const std::pair<const char*, TQSFlatBoutonImage*> boutons[] = {{"OpenBtn", OpenBtn},   {"ReouvreBtn", ReouvreBtn},
                                                                 {"CmdRechercherBase", CmdRechercherBase},
                                                                 {"SaveBtn", SaveBtn},   {"PrintBtn", PrintBtn},
                                                                 {"MailBtn", MailBtn}};
  // Null for a name that is not a button's: Appliquer relies on it to tell the buttons from the
  // menu items.
  for (const auto& [n, b] : boutons)
    if (nom == n) return b;
  return nullptr;
}

void TFicheMenus::ConstruireMenusReouverture() {
  TMenuItem* listes[] = {Item("RechargerBase"), Item("RechargerBaseDebut"), PopupReouvrir->Items()};
  const Integer nombre = NombreBasesMemorisees();
  for (TMenuItem* liste : listes) {
    if (!liste) continue;
    liste->Clear();
    // With 3 bases to remember, each list gets entries 0 to 2 tagged 1 to 3, the line at 3 and the
    // settings entry at 4. The entries stay hidden until ActualiserMenusReouverture gives them a
    // caption and a visibility.
    for (Integer n = 1; n <= nombre; ++n) {
      auto* e = new TMenuItem(this);
      e->Tag = n;
      e->Visible = false;
      e->OnClick = [this, e](TObject*) { Executer("RechargerBaseNumeroClick", e); };
      liste->Add(e);
    }
    if (nombre > 0) {
      auto* ligne = new TMenuItem(this);
      ligne->Caption = "-";
      liste->Add(ligne);
    }
    auto* reglage = new TMenuItem(this);
    reglage->Caption = TraduireCle("ReouvertureBasesParametrage") + "...";
    reglage->OnClick = [this](TObject*) {
      if (DialogueNombreBases) DialogueNombreBases();
    };
    liste->Add(reglage);
  }
  ActualiserMenusReouverture();
}

void TFicheMenus::ActualiserMenusReouverture() {
  std::vector<TEntreeMenuRouvrir> entrees;
  ActualiserMenuRouvrir(entrees);
  TMenuItem* listes[] = {Item("RechargerBase"), Item("RechargerBaseDebut"), PopupReouvrir->Items()};
  for (TMenuItem* liste : listes) {
    if (!liste) continue;
    for (std::size_t n = 0; n < entrees.size() && Integer(n) < liste->Count(); ++n) {
      TMenuItem* e = liste->Items(Integer(n));
      // There may be more entries than slots: with five entries for three slots, the loop stops at
      // the line, index 3, and the line and the settings entry keep their captions.
      if (e->IsLine()) break;
      e->Visible = entrees[n].Visible;
      e->Caption = entrees[n].Libelle;
    }
  }
}

void TFicheMenus::MettreAJourHeure() {
  if (ecran_->Width() == 640) return;
  PanelHeure->SetCaption(FormatDateTime("hh:nn", Now()));
}

void TFicheMenus::SortieEditionListe(TMenuItem* item) {
  // A false answer lets the menu open as usual; what follows refuses it while the edit holds on.
  if (!InterrompreSaisieEnPlace(false)) return;
  item->Enabled = false;
  // Remembered because an update applies the states only when the context has changed: in an
  // unchanged one, nothing else would enable the item again.
  menusRefuses_.push_back(item);
  // The drop-down is already on its way when its bar item is clicked: it
  // closes itself once shown. The next update enables the menu again.
  Application->QueueCall([] { CloseActivePopupMenus(); }, this);
  Application->QueueCall([this] { ActualiserCommandes(); }, this);
}

void TFicheMenus::CocherLangueCourante(Cardinal locale) {
  locale_ = locale;
  // Appliquer translates captions at the moment it sets them. An unchanged context would otherwise
  // leave them in the former language.
  InvaliderEtats();
  if (TMenuItem* langues = Item("CmdLangue"))
    for (Integer n = 0; n < langues->Count(); ++n) langues->Items(n)->Checked = Cardinal(langues->Items(n)->Tag) == locale;
}

TContexteCommandes TFicheMenus::ActualiserEtatsCommandes() {
  if (!menusRefuses_.empty()) {
    // Enabled by hand first, because the computed states may say nothing of this item, and
    // Appliquer would then leave it disabled.
    for (TMenuItem* i : menusRefuses_) i->Enabled = true;
    menusRefuses_.clear();
    // The rule decides again whether they are enabled.
    InvaliderEtats();
  }
  const TContexteCommandes contexte = Contexte();
  // Equal contexts give equal states, so the pass over both menus is spared. This holds as long as
  // the comparison of contexts covers whatever the rule reads: a new input to the rule must enter
  // the context and its comparison.
  if (!dernierContexte_ || !(*dernierContexte_ == contexte)) {
    dernierContexte_ = contexte;
    Appliquer(CalculerEtatsCommandes(contexte));
  }
  return contexte;
}

void TFicheMenus::ActualiserCommandes() {
  LibererFichesDifferees();
  const TContexteCommandes contexte = ActualiserEtatsCommandes();
  if (contexte.BaseOuverte) DiffuserEtatsOnglets();
  if (TFicheAffichagePlanning* planning = FichePlanning())
    planning->ActualiserBoutonsCommandes(contexte.BaseOuverte && contexte.TypeListe != 0,
                                         ServicesEditeursSemaines.FicheCoursVisible());
  // A request served once. It is lowered before the work, so that a new request made during the
  // rebuild is kept for the next update; without an open base it is dropped.
  if (barrePeriode_) {
    barrePeriode_ = false;
    if (contexte.BaseOuverte) ecran_->RebatirBarrePeriode();
  }
  if (boutonNonPlaces_) {
    boutonNonPlaces_ = false;
    if (TFicheAffichageGrilleZoom* zoom = FicheAffichageGrilleZoom()) zoom->ActualiserBoutonCoursNonPlaces();
  }
  ActualiserObjetDomaine();
  // The creation dialog's week rows follow the card.
  if (TFicheCreation* creation = FicheCreationOuverte()) creation->ActualiserDomaines();
}

void TFicheMenus::Appliquer(const TEtatsCommandes& etats) {
  ++applications_;
  if (PanelModeExclusif) PanelModeExclusif->SetVisible(false);
  if (BtnModeFonctionnement) BtnModeFonctionnement->SetVisible(false);
  // The fields are optional: an absent one leaves the item as it stands. A name that belongs to a
  // button is not looked up among the menu items.
  for (const auto& [nom, etat] : etats.Items) {
    if (TQSFlatBoutonImage* b = Bouton(nom)) {
      if (etat.Visible) b->SetVisible(*etat.Visible);
      if (etat.Enabled) b->SetEnabled(*etat.Enabled);
      if (etat.Gauche) b->SetLeft(*etat.Gauche);
      continue;
    }
    TMenuItem* i = Item(nom);
    if (!i) continue;
    if (etat.Visible) i->Visible = *etat.Visible;
    if (etat.Enabled) i->Enabled = *etat.Enabled;
    if (etat.CleLibelle) i->Caption = TraduireCle(*etat.CleLibelle);
    // No value and an empty value differ: the first keeps the present shortcut, the second removes
    // it.
    if (etat.Raccourci) i->ShortCut = etat.Raccourci->empty() ? scNone : RaccourciElementMenu(*etat.Raccourci);
    if (etat.Image) i->ImageIndex = *etat.Image;
  }
  for (const auto& [nom, apres] : etats.Deplacements) {
    TMenuItem* i = Item(nom);
    TMenuItem* parent = i ? i->Parent() : nullptr;
    TMenuItem* repere = apres.empty() ? nullptr : Item(apres);
    // An empty `apres` asks for the end of the parent. The move is given up when the item has no
    // parent, when the mark is unknown or sits under another parent, or when the mark is the item
    // itself.
    if (!parent || (repere && repere->Parent() != parent) || (!apres.empty() && !repere) || repere == i) continue;
    // Removed before the mark's index is read, since the removal can shift it. To move A after C
    // in A B C D, what remains is B C D with C at 1, and inserting at 2 gives B C A D; the index
    // read before, 2, would have put A last.
    parent->Remove(i);
    parent->Insert(repere ? parent->IndexOf(repere) + 1 : parent->Count(), i);
  }
  // Done after the loops above, because the padding depends on the captions and visibilities they
  // have just set.
  if (TMenuItem* editer = etats.MenuEditer ? Item("Editer1") : nullptr) CentrerTitresMenu(editer);
  for (TMainMenu* m : {static_cast<TMainMenu*>(MenuCharge), static_cast<TMainMenu*>(MenuDebut)}) m->Changed();
}

void TFicheMenus::CentrerTitresMenu(TMenuItem* menu) {
  // The bitmap only lends a canvas on which texts are measured in the menu font; nothing is drawn
  // on it.
  TBitmap bitmap;
  TCanvas* canvas = bitmap.Canvas();
  canvas->Font()->Assign(*Screen->MenuFont());
  const auto mesure = [canvas](const std::string& texte) { return canvas->TextWidth(texte); };
  Integer largeur = 0;
  std::vector<TMenuItem*> titres;
  for (Integer n = 0; n < menu->Count(); ++n) {
    TMenuItem* i = menu->Items(n);
    // Hidden entries and lines take no part in the width, so a long caption that is not shown does
    // not push the titles aside.
    if (!i->Visible || i->IsLine()) continue;
    // A title starts again from its own caption: the one it had before it
    // was last padded, unless it was given another since.
    auto titre = titres_.find(i);
    // Without this, the padding of one pass would be measured by the next and the menu would widen
    // each time. A caption that no longer equals the padded one stored, as after a new
    // translation, is taken as the new original.
    if (titre != titres_.end() && i->Caption == titre->second.second) i->Caption = titre->second.first;
    largeur = std::max(largeur, mesure(i->Caption));
    if (!i->OnClick && i->Count() == 0) titres.push_back(i);
  }
  // A second pass, since the width is known only once the whole menu has been measured. titres_
  // keeps the bare caption, then the padded one, for the next call to compare.
  for (TMenuItem* i : titres) {
    const std::string libelle = i->Caption;
    i->Caption = CentrerTitreMenu(libelle, largeur, mesure);
    titres_[i] = {libelle, i->Caption};
  }
}

void TFicheMenus::DiffuserEtatsOnglets() {
  TGroupeDeTravail* groupe = GroupeDeTravailPrincipal();
  if (!groupe || !groupe->Onglets()) return;
  bool change = false;
  groupe->Onglets()->Diffuser(0, change);
  // `change` is set by the broadcast. When no state moved, the current display and the tab control
  // are left alone.
  if (!change) return;
  TAffichage* courant = AffichageCourant();
  // A current display that has become inaccessible gives way to another accessible one, and stays
  // when there is none. The tab control is refreshed after the switch, so that it shows the
  // display finally in place.
  if (courant && !courant->EstAccessible())
    if (TObjetAffichage* autre = courant->AutreAccessible()) ecran_->ActiverAffichageParChemin(autre->Chemin(), true, false);
  if (ecran_->ControleOnglets) ecran_->ControleOnglets->Actualiser(false);
}
