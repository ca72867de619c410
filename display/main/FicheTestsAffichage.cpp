/*
 * Drives an unattended walk through the displays of chosen bases from a window of options. The
 * start button turns the controls into options, opens an output folder, creates the walk in
 * deroulement_ and starts a timer; a timer tick then runs one step, and the step that reports the
 * end leads to Finir, which puts everything back. The walk reaches the program through a set of
 * replaceable functions, services_. For the length of a run, CrochetAfficherMessage is replaced by
 * a function that refers to this window, so it must be restored before the window goes. A non-null
 * deroulement_ is what marks a run as in progress.
 */
#include "display/main/FicheTestsAffichage.h"

#include <functional>
#include <stdexcept>

#include "application/ApplicationZV.h"
#include "application/SupFichiers.h"
#include "application/SupTests.h"
#include "application/Version.h"
#include "display/ObjetAffichage.h"
#include "display/lists/GenresAffichage.h"
#include "display/OngletsCourants.h"
#include "display/main/EcrMenus.h"
#include "display/main/EcranSup.h"
#include "display/main/FenetreTestsAffichage.h"
#include "display/main/PhotosTestsAffichage.h"
#include "display/main/SortieTestsAffichage.h"
#include "platform/Paths.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Menus.h"
#include "platform/qt/Spin.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/TreeView.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSMainMenu.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/main/VueTestsAffichage.h"

// Filled by LancerFenetreTests and cleared when the window closes or is destroyed, so a null value
// means a new window may be created.
TFicheTestsAffichage* FicheTestsAffichage = nullptr;

namespace {

constexpr Cardinal IntervalleEtape = 500;

// These names stand as Parent in the table below and must stay equal to the names of the panel
// members, since a control finds its panel by this text.
constexpr const char* kPanelTitre = "PanelTitre";
constexpr const char* kPanelChoixFichiers = "PanelChoixFichiers";

// The window's own size and caption, the options (the run, the screen
// sizes, the selections, what each step does, the walk and its loops, the
// root of the outputs) along the top, then the choice of the bases (a
// folder's tree and its bases) and, in its place while a test runs, its
// trace.
const TDescriptionControle kTestsAffichage[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 760, .H = 520, .Texte = "Tests affichages"},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheTestsAffichage, PanelTitre)), .L = 760, .H = 150,
     .Aligne = alTop},
    {.Genre = kBoutonSimple, .Nom = SansNom(Q_MEMBRE(TFicheTestsAffichage, ButtonDebutTest)), .Parent = kPanelTitre,
     .X = 8, .Y = 8, .L = 220, .H = 25, .Texte = "Tester les fichiers s\xE9lectionn\xE9s"},
    {.Genre = kCaseNative, .Nom = SansNom(Q_MEMBRE(TFicheTestsAffichage, CheckBox1024)), .Parent = kPanelTitre, .X = 8,
     .Y = 40, .L = 100, .H = 18, .Texte = "1024*768"},
    {.Genre = kCaseNative, .Nom = SansNom(Q_MEMBRE(TFicheTestsAffichage, CheckBox1280)), .Parent = kPanelTitre, .X = 8,
     .Y = 60, .L = 100, .H = 18, .Texte = "1280*1024"},
    {.Genre = kCaseNative, .Nom = SansNom(Q_MEMBRE(TFicheTestsAffichage, CheckBox1600)), .Parent = kPanelTitre, .X = 8,
     .Y = 80, .L = 100, .H = 18, .Texte = "1600*1200"},
    {.Genre = kCaseNative, .Nom = SansNom(Q_MEMBRE(TFicheTestsAffichage, CheckBoxPleinEcran)), .Parent = kPanelTitre,
     .X = 8,
     .Y = 100, .L = 100, .H = 18, .Texte = "Plein ecran"},
    {.Genre = kCaseNative, .Nom = SansNom(Q_LIE_MEMBRE(TVueTestsAffichage, TFicheTestsAffichage, CheckBoxSansSel)), .Parent = kPanelTitre,
     .X = 120,
     .Y = 40, .L = 120, .H = 18, .Texte = "Sans s\xE9lection"},
    {.Genre = kCaseNative, .Nom = SansNom(Q_LIE_MEMBRE(TVueTestsAffichage, TFicheTestsAffichage, CheckBoxMonoSelection)), .Parent = kPanelTitre,
     .X = 120,
     .Y = 60, .L = 120, .H = 18, .Texte = "Mono s\xE9lection"},
    {.Genre = kCaseNative, .Nom = SansNom(Q_LIE_MEMBRE(TVueTestsAffichage, TFicheTestsAffichage, CheckBoxMultiSelection)),
     .Parent = kPanelTitre, .X = 120,
     .Y = 80, .L = 120, .H = 18, .Texte = "Multi s\xE9lection"},
    {.Genre = kCaseNative, .Nom = SansNom(Q_MEMBRE(TFicheTestsAffichage, CheckBoxPhoto)), .Parent = kPanelTitre,
     .X = 250,
     .Y = 40, .L = 200, .H = 18, .Texte = "Prendre la photo"},
    {.Genre = kCaseNative, .Nom = SansNom(Q_MEMBRE(TFicheTestsAffichage, CheckBoxTestOUverture)), .Parent = kPanelTitre,
     .X = 250,
     .Y = 60, .L = 200, .H = 18, .Texte = "Test ouvertures"},
    {.Genre = kCaseNative, .Nom = SansNom(Q_MEMBRE(TFicheTestsAffichage, CheckBoxCopyBase)), .Parent = kPanelTitre,
     .X = 250,
     .Y = 80, .L = 220, .H = 18, .Texte = "Test ouvertures -> copier base avant"},
    {.Genre = kCaseNative, .Nom = SansNom(Q_MEMBRE(TFicheTestsAffichage, CheckBoxTraceEtatMenu)), .Parent = kPanelTitre,
     .X = 250,
     .Y = 100, .L = 200, .H = 18, .Texte = "Trace Etat menus"},
    {.Genre = kRadioSimple, .Nom = SansNom(Q_MEMBRE(TFicheTestsAffichage, RadioParcoursSimple)), .Parent = kPanelTitre,
     .X = 480, .Y = 40, .L = 180, .H = 18, .Texte = "Parcours simple"},
    {.Genre = kRadioSimple, .Nom = SansNom(Q_MEMBRE(TFicheTestsAffichage, RadioToutePermutation)),
     .Parent = kPanelTitre, .X = 480, .Y = 60, .L = 180, .H = 18, .Texte = "toutes les permutations"},
    {.Genre = kRadioSimple, .Nom = SansNom(Q_MEMBRE(TFicheTestsAffichage, RadioTestOuvertureBase)),
     .Parent = kPanelTitre, .X = 480, .Y = 80, .L = 180, .H = 18, .Texte = "OuvertureBases"},
    {.Genre = kRadioSimple, .Nom = SansNom(Q_MEMBRE(TFicheTestsAffichage, RadioBoucleAffichageCourant)),
     .Parent = kPanelTitre, .X = 480, .Y = 100, .L = 180, .H = 18, .Texte = "Boucle affichage courant"},
    {.Genre = kSaisieNumerique, .Nom = SansNom(Q_MEMBRE(TFicheTestsAffichage, SpinEditBoucle)), .Parent = kPanelTitre,
     .X = 670, .Y = 98, .L = 60, .H = 22},
    {.Genre = kSaisie, .Nom = SansNom(Q_MEMBRE(TFicheTestsAffichage, EditRacine)), .Parent = kPanelTitre, .X = 8,
     .Y = 124, .L = 360, .H = 22},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueTestsAffichage, TFicheTestsAffichage, PanelChoixFichiers)), .Y = 150, .L = 760,
     .H = 370,
     .Aligne = alClient},
    {.Genre = kSaisie, .Nom = SansNom(Q_MEMBRE(TFicheTestsAffichage, EditDossier)), .Parent = kPanelChoixFichiers,
     .X = 8, .Y = 8, .L = 560, .H = 22},
    {.Genre = kBoutonSimple, .Nom = SansNom(Q_MEMBRE(TFicheTestsAffichage, ButtonChercher)),
     .Parent = kPanelChoixFichiers, .X = 576, .Y = 6, .L = 120, .H = 25, .Texte = "Chercher"},
    {.Genre = kArbreNatif, .Nom = SansNom(Q_MEMBRE(TFicheTestsAffichage, TreeView)), .Parent = kPanelChoixFichiers,
     .X = 8, .Y = 38, .L = 300, .H = 320},
    {.Genre = kListeNative, .Nom = SansNom(Q_MEMBRE(TFicheTestsAffichage, ListeFichiers)),
     .Parent = kPanelChoixFichiers, .X = 316, .Y = 38, .L = 432, .H = 320},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueTestsAffichage, TFicheTestsAffichage, PanelTrace)), .Y = 150, .L = 760, .H = 370,
     .Aligne = alClient},
    {.Genre = kListeNative, .Nom = SansNom(Q_MEMBRE(TFicheTestsAffichage, Memo1)), .Parent = "PanelTrace", .L = 760,
     .H = 370, .Aligne = alClient}};

// The menu's items whose menus above are all shown and enabled, depth
// first, as the menu tracer writes them.
void EtatsItems(const TFicheMenus& menus, TMenuItem* parent, const std::string& chemin, const std::string& mode,
                std::vector<std::string>& lignes) {
  // A hidden item is skipped with everything under it. A disabled one still gets its own line, but
  // its children do not: a disabled menu with ten items gives one line, not eleven.
  for (Integer i = 0; i < parent->Count(); ++i) {
    TMenuItem* item = parent->Items(i);
    if (!item->Visible) continue;
    lignes.push_back(LigneEtatMenu(chemin, mode, menus.NomElement(item), item->Caption, item->Visible, item->Enabled));
    if (item->Enabled) EtatsItems(menus, item, chemin, mode, lignes);
  }
}

}  // namespace

std::string RacineTestsAffichageParDefaut() { return UserDataFolder() + "/TestsAffichage"; }

// The functions read the program's globals when they are called, not when this set is made, so the
// test window can be built before a base is open.
TServicesTestsAffichage ServicesTestsAffichageProgramme() {
  TServicesTestsAffichage s;
  s.OuvrirBase = [](const std::filesystem::path& base, std::string& erreur) {
    // The test never saves what a display changed in the former base.
    FermerBase(false);
    // The former base is already closed here, so a failure leaves the program without it. The
    // error text is set only on this path and names the file without its folder.
    if (!LireLaBase(base.string())) {
      erreur = "not opened: " + base.filename().string();
      return false;
    }
    VerifierBase(ModeVerificationRapide, false, nullptr);
    return true;
  };
  s.Chemins = [] { return CheminsAffichagesATester(GroupeDeTravailPrincipal()); };
  s.AppliquerResolution = [](Integer code) { AppliquerResolutionTest(EcranPrincipalCourant, code); };
  // This service has no result to return, so it reports a display that cannot be shown, or a main
  // window that is not there, by throwing.
  s.ActiverAffichage = [](const std::string& chemin) {
    if (!EcranPrincipalCourant || !EcranPrincipalCourant->ActiverAffichageParChemin(chemin, true, false))
      throw std::runtime_error("not shown");
    // Lets the waiting paint and size messages run, so that the display is really on screen before
    // the walk goes on. Other events run here as well, which is why Etape checks that its window
    // still exists.
    if (Application) Application->ProcessMessages();
  };
  s.EtapeListes = [](Integer mode) { EtapeListesTest(EcranPrincipalCourant, mode); };
  s.Photographier = [](const std::filesystem::path& f) { return PhotographierFenetre(EcranPrincipalCourant, f); };
  s.PhotographierTout = [](const std::filesystem::path& f) { return PhotographierFenetres(FenetresMontrees(), f); };
  // Gives no lines when no menu is loaded.
  s.EtatsMenus = [](const std::string& chemin, const std::string& mode) {
    std::vector<std::string> lignes;
    if (Menus && Menus->MenuCharge) EtatsItems(*Menus, Menus->MenuCharge->Items(), chemin, mode, lignes);
    return lignes;
  };
  return s;
}

TFicheTestsAffichage::TFicheTestsAffichage(TComponent* owner)
    : TFicheTestsAffichage(owner, ServicesTestsAffichageProgramme()) {}

TFicheTestsAffichage::TFicheTestsAffichage(TComponent* owner, TServicesTestsAffichage services)
    : TForm(owner), services_(std::move(services)) {
  CreerControles();
  // The timer is created stopped; ButtonDebutTestClick starts it once a run is ready.
  TimerEtape = new TTimer(this);
  TimerEtape->SetEnabled(false);
  TimerEtape->SetInterval(IntervalleEtape);
  TimerEtape->SetOnTimer([this](TObject*) { Etape(); });
  // The default radio button was checked before its handler was attached, so the handler is called
  // once by hand to set the selection boxes. The sender is not used, hence the null.
  RadioTestOuvertureBaseClick(nullptr);
}

TFicheTestsAffichage::~TFicheTestsAffichage() {
  // During a run the message hook holds this window's pointer. Finir puts the program's hook back,
  // without which the next message would call into a destroyed window.
  if (deroulement_) Finir();
  // Clears the global only if it still names this window; another one may have been created since
  // this one closed.
  if (FicheTestsAffichage == this) FicheTestsAffichage = nullptr;
}

void TFicheTestsAffichage::CreerControles() {
  controles_.Construire(kTestsAffichage);
  ButtonDebutTest->OnClick = [this](TObject* s) { ButtonDebutTestClick(s); };
  // A new window starts with one screen size, one selection mode and the simple walk, so a run is
  // possible without touching the options.
  CheckBox1280->SetChecked(true);
  CheckBoxSansSel->SetChecked(true);
  RadioParcoursSimple->SetChecked(true);
  for (TRadioButton* r : {RadioParcoursSimple, RadioToutePermutation, RadioTestOuvertureBase, RadioBoucleAffichageCourant})
    r->OnClick = [this](TObject* s) { RadioTestOuvertureBaseClick(s); };
  SpinEditBoucle->SetMinValue(0);
  SpinEditBoucle->SetMaxValue(100);
  SpinEditBoucle->SetValue(0);
  EditRacine->SetText(RacineTestsAffichageParDefaut());

  ButtonChercher->OnClick = [this](TObject*) { AfficherArbre(EditDossier->Text()); };
  // The chosen folder stays marked in the tree while the user picks bases in the list beside it.
  TreeView->HideSelection = false;
  // A folder's own folders are read when it opens; choosing one lists its bases.
  TreeView->OnExpanding = [this](TObject*, TTreeNode* noeud, bool&) { OuvrirNoeud(noeud); };
  // The node can be null, when nothing is selected any more; the list is then left as it is.
  TreeView->OnChange = [this](TObject*, TTreeNode* noeud) {
    if (noeud) TrouveFichiers(DossierDuNoeud(noeud).string());
  };
  ListeFichiers->MultiSelect = true;

  // Puts the window in its state without a run, with the same call that ButtonDebutTestClick makes
  // with true.
  TVueTestsAffichage vue;
  ReglerDeroulementTestsAffichage(false, vue);
  controles_.Appliquer(vue);
}

// All four radio buttons share this handler. It looks only at whether the base-opening test is
// checked, so it gives the right state whichever button was clicked.
void TFicheTestsAffichage::RadioTestOuvertureBaseClick(TObject*) {
  TVueTestsAffichage vue;
  ReglerModesTestsAffichage(RadioTestOuvertureBase->Checked(), vue);
  controles_.Appliquer(vue);
}

Integer TFicheTestsAffichage::TrouveFichiers(const std::string& dossier) {
  // Cleared before the test for an empty name, so an empty folder name leaves an empty list and
  // returns 0.
  ListeFichiers->Items()->Clear();
  if (dossier.empty()) return 0;
  for (const std::filesystem::path& f : TrouverFichiersBases(dossier)) ListeFichiers->Items()->Add(f.string());
  return ListeFichiers->Count();
}

bool TFicheTestsAffichage::AfficherArbre(const std::string& dossier) {
  TreeView->Items()->Clear();
  ListeFichiers->Items()->Clear();
  std::error_code ec;
  // The error code keeps an unreadable path from throwing; it just fails the test. As
  // symlink_status does not follow links, a symbolic link to a folder is refused too.
  if (dossier.empty() || std::filesystem::symlink_status(dossier, ec).type() != std::filesystem::file_type::directory)
    return false;
  TTreeNode* racine = TreeView->Items()->Add(nullptr, dossier);
  // The order matters: a node must be marked as having children before it can expand, expanding it
  // calls OuvrirNoeud to read its folders, and selecting it calls TrouveFichiers through OnChange
  // to list its bases.
  racine->SetHasChildren(true);
  racine->Expand(false);
  TreeView->SetSelected(racine);
  return true;
}

// Rebuilds the path from the node's texts, read from the node up to the root and joined in
// reverse. The root's text is the whole folder given to AfficherArbre: under a root "/data/bases",
// the node "zone1" inside "nord" gives "/data/bases/nord/zone1".
std::filesystem::path TFicheTestsAffichage::DossierDuNoeud(const TTreeNode* noeud) const {
  std::vector<std::string> noms;
  for (const TTreeNode* n = noeud; n; n = n->Parent()) noms.push_back(n->Text());
  std::filesystem::path dossier;
  for (auto it = noms.rbegin(); it != noms.rend(); ++it) dossier /= *it;
  return dossier;
}

// Once per node: its folders as children, each shown openable when it has
// folders of its own.
void TFicheTestsAffichage::OuvrirNoeud(TTreeNode* noeud) {
  // A node that already has children has been read, so opening it again adds no duplicates.
  if (!noeud || noeud->Count() > 0) return;
  for (const std::filesystem::path& d : SousDossiers(DossierDuNoeud(noeud))) {
    TTreeNode* fils = TreeView->Items()->AddChild(noeud, d.filename().string());
    // Looks one level further down, only to know whether the child can be opened; its own folders
    // are added when it opens.
    fils->SetHasChildren(!SousDossiers(d).empty());
  }
  // The root is marked openable without being checked, so the mark is taken off here if it turns
  // out to hold no folders.
  if (noeud->Count() == 0) noeud->SetHasChildren(false);
}

TOptionsTestsAffichage TFicheTestsAffichage::Options() const {
  TOptionsTestsAffichage o;
  o.Resolutions = ResolutionsATester(CheckBox1024->Checked(), CheckBox1280->Checked(), CheckBox1600->Checked(),
                                     CheckBoxPleinEcran->Checked());
  // In the base-opening test the three selection boxes count as unchecked, whatever they still
  // show.
  const bool selections = !RadioTestOuvertureBase->Checked();
  o.Modes = ModesSelectionATester(selections && CheckBoxSansSel->Checked(),
                                  selections && CheckBoxMonoSelection->Checked(),
                                  selections && CheckBoxMultiSelection->Checked());
  o.Permutations = RadioToutePermutation->Checked();
  o.Photo = CheckBoxPhoto->Checked();
  o.CopierBase = CheckBoxCopyBase->Checked();
  o.TraceMenus = CheckBoxTraceEtatMenu->Checked();
  o.Boucle = SpinEditBoucle->Value();
  ProcedureVersionProduit(o.Version);
  // Bases picked by hand come first. Without any, the folder selected in the tree is searched, and
  // the typed folder is used only when no node is selected: a selected folder without bases does
  // not fall back on it.
  for (Integer i = 0; i < ListeFichiers->Count(); ++i)
    if (ListeFichiers->Selected(i)) o.Fichiers.emplace_back(ListeFichiers->Items()->Strings(i));
  // None selected: the bases under the folder chosen in the tree, else
  // under the folder typed.
  if (o.Fichiers.empty() && TreeView->Selected()) o.Fichiers = TrouverFichiersBases(DossierDuNoeud(TreeView->Selected()));
  else if (o.Fichiers.empty() && !EditDossier->Text().empty()) o.Fichiers = TrouverFichiersBases(EditDossier->Text());
  return o;
}

bool TFicheTestsAffichage::ButtonDebutTestClick(TObject*) {
  // A run in progress owns the output and the message hook, so a second start is refused before
  // anything is changed.
  if (deroulement_) return false;
  TOptionsTestsAffichage options = Options();
  // A copy, because the loop mode below replaces two of the functions; services_ must stay as it
  // was for the next run.
  TServicesTestsAffichage services = services_;
  if (RadioBoucleAffichageCourant->Checked()) {
    // The loop mode walks the current display of the open base under each
    // size and mode, round after round until it is stopped: no base is
    // opened.
    const std::string courant = AffichageCourant() ? AffichageCourant()->Chemin() : std::string();
    // Checked before any state changes, so the window stays ready for another try.
    if (courant.empty()) {
      MontrerMessage(Caption(), "Aucun affichage courant.");
      return false;
    }
    // This name is not a file. It gives the walk a single entry to go through and passes the test
    // for an empty list below; the replaced OuvrirBase ignores it, and CopierBase is turned off
    // because there is nothing to copy.
    options.Fichiers = {std::filesystem::path("affichage-courant")};
    options.CopierBase = false;
    options.SansFin = true;
    services.OuvrirBase = [](const std::filesystem::path&, std::string&) { return true; };
    // The path is captured by value, as this function has returned long before the walk asks for
    // it.
    services.Chemins = [courant] { return std::vector<std::string>{courant}; };
  }
  if (options.Fichiers.empty()) {
    MontrerMessage(Caption(), "Aucune base \xE0 tester.");
    return false;
  }
  try {
    // The constructor throws when the folder cannot be made. Nothing else has been set up yet, so
    // returning is enough.
    sortie_ = std::make_unique<TSortieTestsAffichage>(EditRacine->Text());
  } catch (const std::exception& e) {
    MontrerMessage(Caption(), e.what());
    return false;
  }
  // Kept apart from sortie_, which Finir destroys, so that DossierRun still answers after the run.
  dossierRun_ = sortie_->Dossier();
  // The options and services are moved into the walk and must not be used below this line.
  deroulement_ = std::make_unique<TDeroulementTestsAffichage>(*sortie_, std::move(options), std::move(services));
  deroulement_->SurLigne = [this](const std::string& ligne) { Memo1->Items()->Add(ligne); };
  // Every message of the program goes to the trace meanwhile.
  crochetProgramme_ = CrochetAfficherMessage;
  // A separate flag, because the saved hook may itself be empty and so cannot tell whether there
  // is one to restore.
  crochetRemplace_ = true;
  // Answers OK at once, whatever buttons the message asked for, so that no dialog box stops a run
  // that nobody is watching.
  CrochetAfficherMessage = [this](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                  TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
    if (deroulement_) deroulement_->Tracer(texte);
    return RM_Ok;
  };
  // The previous run's trace stays readable until here, when a new run is sure to start.
  Memo1->Items()->Clear();
  TVueTestsAffichage vue;
  ReglerDeroulementTestsAffichage(true, vue);
  controles_.Appliquer(vue);
  Hide();
  // Started last: the first step comes one interval later and finds the walk, the hook and the
  // view in place.
  TimerEtape->SetEnabled(true);
  return true;
}

bool TFicheTestsAffichage::Etape() {
  if (!deroulement_) return false;
  // Steps never overlap: the timer waits while a display is shown.
  TimerEtape->SetEnabled(false);
  // A step handles waiting events, and one of them may destroy this window. After the step, soi
  // tells whether it still exists; if not, no member may be touched, not even the timer.
  const TComponentRef soi = Ref();
  const bool suite = deroulement_->Etape();
  if (!soi) return false;
  if (suite) {
    // The interval runs from the end of a step, not from its start: after a step of 2 seconds, the
    // next one begins 2.5 seconds after the first began.
    TimerEtape->SetEnabled(true);
    return true;
  }
  // The hook is restored before the window comes back, so messages reach the screen again from
  // then on.
  Finir();
  Show();
  return false;
}

// Only passes on the request and frees nothing, since it may be called by an event handled in the
// middle of a step. Etape cleans up once the walk reports its end.
void TFicheTestsAffichage::Arreter() {
  if (deroulement_) deroulement_->Arreter();
}

void TFicheTestsAffichage::Finir() {
  TimerEtape->SetEnabled(false);
  // A walk cut short, as when the window is destroyed, is told to stop and given one last step to
  // end by itself. The message hook is still in place, so messages from that step go to the trace.
  if (deroulement_ && !deroulement_->Termine()) {
    deroulement_->Arreter();
    deroulement_->Etape();
  }
  // The walk was built on *sortie_, so it goes first.
  deroulement_.reset();
  sortie_.reset();
  // Thanks to the flag, a second call changes nothing and cannot overwrite the program's hook with
  // an empty one.
  if (crochetRemplace_) {
    CrochetAfficherMessage = crochetProgramme_;
    crochetProgramme_ = nullptr;
    crochetRemplace_ = false;
  }
}

std::filesystem::path TFicheTestsAffichage::DossierRun() const { return dossierRun_; }

void TFicheTestsAffichage::DoClose(TCloseAction& action) {
  TForm::DoClose(action);
  // Closing destroys the window instead of hiding it, whatever the base class chose. The
  // destruction comes later, so the global is cleared at once: a LancerFenetreTests in between
  // then creates a new window rather than reusing this one.
  action = caFree;
  if (FicheTestsAffichage == this) FicheTestsAffichage = nullptr;
}

TFicheTestsAffichage* LancerFenetreTests() {
  // CreateForm stores the new window in the global passed to it, which the next line uses.
  if (!FicheTestsAffichage) Application->CreateForm(FicheTestsAffichage);
  FicheTestsAffichage->Show();
  return FicheTestsAffichage;
}

void StopperTests() {
  if (FicheTestsAffichage) FicheTestsAffichage->Arreter();
}
