/*
 * Connects the main window, the data module, the logo and the menus to code that knows them only
 * through hooks. CreerEcranPrincipal makes the objects and keeps references to them;
 * InstallerEcranPrincipal fills the hooks with functions that look the objects up again at call
 * time through Ecran, Globales, Logo or Menus. That late lookup lets the hooks be filled before
 * the window is made and stay in place after it is freed. LibererEcranPrincipal and
 * DesinstallerEcranPrincipal undo the two halves separately.
 */
#include "display/main/InstallationEcranPrincipal.h"

#include "application/ApplicationZV.h"
#include "application/ApresLecture.h"
#include "application/ArchiveBase.h"
#include "application/NouvelleBase.h"
#include "application/SauvegardeAutomatique.h"
#include "application/SupFichiers.h"
#include "application/SupTests.h"
#include "netlib/Session.h"
#include "data/courses/FicheCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupParametres.h"
#include "display/AffichageZV.h"
#include "display/Composition.h"
#include "display/ObjetAffichage.h"
#include "display/OngletsCourants.h"
#include "display/main/ActualisationLot.h"
#include "display/lists/FicheListeProfesseursCFA.h"
#include "viewmodel/lists/PlanningCalculs.h"
#include "display/lists/TypesCoursColonnes.h"
#include "display/main/CommandesMenusCours.h"
#include "display/main/CommandesMenusEdition.h"
#include "display/main/CommandesMenusFichiers.h"
#include "display/main/CommandesMenusParametres.h"
#include "display/main/CommandesMenusRessources.h"
#include "display/main/EcrGlobale.h"
#include "display/main/FicheGrilleHoraire.h"
#include "display/main/FicheEnvoiBaseAssistance.h"
#include "display/main/EcrMenus.h"
#include "display/main/EditionObjetDomaine.h"
#include "display/main/FicheAPropos.h"
#include "display/main/FicheReductionListe.h"
#include "screens/courses/EcrCalcu.h"
#include "screens/courses/EcrSelec.h"
#include "screens/courses/EcrSolut.h"
#include "screens/courses/FichesCalcul.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "viewmodel/settings/ServicesEcranPrincipal.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "application/Fichier.h"
#include "application/Registre.h"
#include "platform/SysUtils.h"
#include "platform/qt/Menus.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "viewmodel/common/HotesParametres.h"
#include "display/main/EcranSup.h"
#include "framework/Traduction.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "display/main/SupEcranPrincipal.h"
#include "screens/curricula/curricula/FicheApport.h"
#include "screens/curricula/curricula/FicheCreationCoursCursus.h"
#include "screens/curricula/curricula/FicheListeCursus.h"
#include "platform/qt/Forms.h"
#include "viewmodel/curricula/ApportsMatiereEcran.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/common/HotesAffichage.h"

namespace {

// These references decide whether the objects count as present. Ecran and Globales test them
// before handing out the global pointers, so callers get null once LibererEcranPrincipal has
// emptied them and must test the result.
TComponentRef refEcran;
TComponentRef refGlobales;
TComponentRef refLogo;

TEcranPrincipal* Ecran() { return refEcran ? EcranPrincipalCourant : nullptr; }
TFicheGlobales* Globales() { return refGlobales ? FicheGlobales : nullptr; }
TFicheLogo* Logo() { return static_cast<TFicheLogo*>(refLogo.Get()); }

// Opening requires an existing file; saving accepts a new name and asks before overwriting an old
// one.
const TOpenOptions OptionsOuverture{ofHideReadOnly, ofNoChangeDir, ofPathMustExist, ofFileMustExist};
const TOpenOptions OptionsEnregistrement{ofHideReadOnly, ofNoChangeDir, ofPathMustExist, ofCreatePrompt,
                                         ofOverwritePrompt};

// Shared by the file choosers installed below. An empty result means either that the dialog was
// not confirmed or that there is no data module, and callers cannot tell the two apart. The name
// passed in is what the dialog starts from, and the main window is handed over along with it.
std::string ChoisirFichierDialogue(bool enregistrer, const std::string& titre, const std::string& filtre,
                                   const std::string& dossier, const std::string& nom, const std::string& extension) {
  TFicheGlobales* g = Globales();
  if (!g) return {};
  std::string choisi = nom;
  if (!g->ChoisirFichier(choisi, filtre, extension, dossier, titre, "",
                         enregistrer ? OptionsEnregistrement : OptionsOuverture, enregistrer, Ecran()))
    return {};
  return choisi;
}

// Without a data module it answers false and leaves couleur as it was.
bool ChoisirCouleurPartagee(TColor& couleur) {
  TFicheGlobales* g = Globales();
  return g && g->ChoisirCouleur(couleur);
}

// The commands built so far; the others stay inert until their screens exist.
void RemplirCommandes(TFicheMenus& m) {
  // The grouped commands go in first, so an assignment further down replaces a grouped one of the
  // same name. The settings group takes the whole menu object rather than just its command table.
  RemplirCommandesMenusCours(m.Commandes);
  RemplirCommandesMenusEdition(m.Commandes);
  RemplirCommandesMenusFichiers(m.Commandes);
  RemplirCommandesMenusParametres(m);
  RemplirCommandesMenusRessources(m.Commandes);
  // The Placement menu: the calculation and solver windows, and the
  // place-and-arrange search of the block moved on the grid. Each checks
  // the right of the automatic placement and the working mode itself.
  const auto placementPermis = [] { return ModeTravail != ModeConsultation && DroitPlacementAutomatique(); };
  m.Commandes["CmdLancerCalculClick"] = [placementPermis](TMenuItem*) {
    if (placementPermis()) OuvrirFicheCalcul();
  };
  m.Commandes["CmdResoudreEchecsClick"] = [placementPermis](TMenuItem*) {
    if (placementPermis()) OuvrirSolutioneur();
  };
  m.Commandes["CmdPlacerAmenagerClick"] = [placementPermis](TMenuItem*) {
    if (placementPermis()) PlacerEtAmenager();
  };
  // With no base loaded there is nothing to write, so this command and the copy below do nothing.
  m.Commandes["CmdEnregistrerSousClick"] = [](TMenuItem*) {
    if (FichierOWK().Charge()) EnregistrerBaseSous();
  };
  m.Commandes["CmdCreerCopieBaseClick"] = [](TMenuItem*) {
    if (FichierOWK().Charge()) CreerCopieBase();
  };
  // The special reports of the courses of the user's context.
  m.Commandes["CmdImprimerSpClick"] = [](TMenuItem*) {
    // Both the hook and the definition it returns may be null; in either case the click prints
    // nothing.
    if (TDefinitionImpression* d = ServicesHotesAffichage.DefinitionImpression ? ServicesHotesAffichage.DefinitionImpression() : nullptr)
      d->ImprimerDefinition({"SPECIAL", "ETATSPARTICULIERS"}, 2, 0);
  };
  m.Commandes["AproposClick"] = [](TMenuItem*) { AfficherAPropos(); };
  m.Commandes["CmdDupliquerCursusClick"] = [](TMenuItem*) { DupliquerCursusListeCourante(); };
  m.Commandes["CmdDupliquerModuleClick"] = [](TMenuItem*) { DupliquerModulesListeCourante(); };
  // The teachers' amounts given to the selection (the tag picks which).
  m.Commandes["CmdAffecterUnApportClick"] = [](TMenuItem* item) { CommandeAffecterUnApport(item ? Integer(item->Tag) : 0); };
  m.Commandes["CmdModifierMotDePasseClick"] = [](TMenuItem*) { ServicesDialoguesParametres.ChangerMotDePasse(); };
}

}  // namespace

TEcranPrincipal* CreerEcranPrincipal() {
  // The order matters from here on: the logo and the menus are built on this window, so it must
  // exist before them.
  TEcranPrincipalMonoposte* ecran = nullptr;
  Application->CreateForm(ecran);
  refEcran = ecran->Ref();
  auto* globales = new TFicheGlobales(Application);
  refGlobales = globales->Ref();
  // Set by hand, since Globales tests the reference but returns this global pointer.
  FicheGlobales = globales;
  // The handlers ask Ecran again instead of capturing the local pointer, which would dangle if the
  // window went first.
  globales->SurChargeFichier = [](TObject* s) {
    if (TEcranPrincipal* e = Ecran()) e->FichierOWKCharge(s);
  };
  globales->SurNomFichier = [](TObject* s) {
    if (TEcranPrincipal* e = Ecran()) e->FichierOWKNomFichier(s);
  };
  // The home logo fills the window while no base is loaded; its panel moves
  // onto the window and is shown at once.
  auto* logo = new TFicheLogo(Application, ecran);
  refLogo = logo->Ref();
  // No reference is kept here for the menus; the callbacks below reach them through the global
  // Menus and test it each time.
  auto* menus = new TFicheMenus(ecran);
  RemplirCommandes(*menus);
  // The tool buttons follow the base at the next idle update.
  ecran->SurEtatBase = [](bool charge) {
    if (TFicheLogo* l = Logo()) l->PanelLogo->SetVisible(!charge);
  };
  ecran->LogoAffiche = [] {
    TFicheLogo* l = Logo();
    return l && l->PanelLogo->Visible();
  };
  // Another kind of application object fails this cast and simply gets no menu callbacks.
  if (auto* a = dynamic_cast<TApplicationClientGraphique*>(ObjetApplication())) {
    a->MenusExistent = [] { return Menus != nullptr; };
    a->CommandeMenu = [](const std::string& commande) { return Menus ? Menus->Item(commande) : nullptr; };
    a->ActualiserCommandes = [] {
      if (Menus) Menus->ActualiserCommandes();
    };
  }
  return ecran;
}

// Takes things down in the reverse direction: callbacks, logo, data module, then window. Each
// reference is emptied after its object, so a second call finds nothing to free.
void LibererEcranPrincipal() {
  // Cleared first so that the application object cannot ask for menus while the window is being
  // destroyed.
  if (auto* a = dynamic_cast<TApplicationClientGraphique*>(ObjetApplication())) {
    a->MenusExistent = nullptr;
    a->CommandeMenu = nullptr;
    a->ActualiserCommandes = nullptr;
  }
  // The logo's panel sits on the main window: freed before it.
  delete Logo();
  refLogo = {};
  if (refGlobales) delete FicheGlobales;
  refGlobales = {};
  // Needed besides the emptied reference, because the shared timer hook in InstallerEcranPrincipal
  // tests this pointer directly.
  FicheGlobales = nullptr;
  if (refEcran) {
    TEcranPrincipal* e = EcranPrincipalCourant;
    // The application must not keep a main form that is about to be deleted.
    if (Application->MainForm() == e) Application->SetMainForm(nullptr);
    delete e;
  }
  refEcran = {};
}

// May run before CreerEcranPrincipal, as none of the functions stored here captures an object. A
// hook added here needs its matching line in DesinstallerEcranPrincipal. Those that return a value
// need an answer for the time when the window or the data module is absent: null, an empty string,
// false or a default width.
void InstallerEcranPrincipal() {
  InstallerCommandesMenusCours();
  InstallerEditionObjetDomaine();
  // The backup and closing timers wait for the calculation windows' runs.
  CalculEnCoursHook = [] { return CalculEnCours(); };
  // The solver's elapsed time runs on the module's general-purpose timer.
  ServicesFicheCalcul.MinuteriePartagee = []() -> TTimer* { return FicheGlobales ? FicheGlobales->LeTimer : nullptr; };
  // The apprentice-centre list's status cell: the selection dialog's picker.
  ChoisirStatutProfesseurCFAHook = [](const TRect& place, Cardinal& statut) {
    return ChoisirStatutSelection(place, true, statut);
  };
  ServicesHotesAffichage.ActiverAffichage = [](const std::string& onglet, const std::string& affichage, bool force,
                                               bool differe) {
    if (TEcranPrincipal* e = Ecran()) e->ActiverAffichage(onglet, affichage, force, differe);
  };
  // Activates the tab and display that are already current; the forced flag is set and the
  // deferred one is not.
  ServicesCadreZoom.ReafficherAffichageCourant = [] {
    if (TEcranPrincipal* e = Ecran()) e->ActiverAffichage(CleOngletCourant(), CleAffichageCourant(), true, false);
  };
  ServicesDeplacement.RafraichirListeCourante = [] { RafraichirAffichageCourant(true, true, false, 0); };
  // The day planning sizes its grid by the main window: its width at
  // creation, its width step afterwards.
  ServicesPlanning.LargeurFenetrePrincipale = [] {
    const TEcranPrincipal* e = Ecran();
    // 1024 gives the planning a usable width before the window exists.
    return e ? e->Width() : Integer(1024);
  };
  ServicesPlanning.PasEcran = [] { return PasEcran[0]; };
  // The zoomed grid's unplaced-courses button, at the next idle update.
  ServicesDeplacement.ActualiserBoutonNonPlaces = [] {
    if (Menus) Menus->DemanderActualisationBoutonNonPlaces();
  };
  SignalerModificationHook = [] {
    if (TFicheGlobales* g = Globales()) g->SignalerModification();
  };
  RafraichirFenetrePrincipaleHook = [] {
    if (TEcranPrincipal* e = Ecran()) {
      // The calendars are set up again before the repaint is requested, so the window is drawn
      // with the new ones.
      e->InitialiserCalendriers();
      e->Invalidate();
    }
  };
  ServicesApresLecture.ArmerClotureAutomatique = [] {
    TFicheGlobales* g = Globales();
    if (!g) return;
    // The session subscription happens whether or not automatic closing is on.
    g->SAbonnerSession();
    // The setting is read anew on each call. The else branch matters when another base was open
    // before: its timer could still be armed although the new base does not want automatic
    // closing.
    if (ParametresBase()->ClotureAutomatique())
      g->ArmerClotureAutomatique();
    else
      g->ArreterClotureAutomatique();
  };
  ServicesApresLecture.InitialiserCalendriers = [] {
    if (TEcranPrincipal* e = Ecran()) e->InitialiserCalendriers();
  };
  // The courses a batch of changes recorded, refreshed at its end.
  ActualiserCoursApresLotHook = ActualiserCoursApresLot;
  ServicesBarrePeriode.PrendrePremierJour = [](TDateTime premierJour) {
    if (TEcranPrincipal* e = Ecran()) e->ObjetDomaine->SetPremierJour(premierJour);
  };
  ServicesBarrePeriode.ARebatir = [] {
    if (Menus) Menus->DemanderRebatirBarrePeriode();
  };
  ServicesBarrePeriode.FeriesSurCroixSouples = [](bool surCroixSouples) {
    TEcranPrincipal* e = Ecran();
    if (!e) return;
    // Lines are numbered from 1 to NombreDomaines inclusive, so three lines are visited as 1, 2
    // and 3. A number that yields no line is skipped.
    for (Integer i = 1; i <= e->ObjetDomaine->NombreDomaines(); ++i)
      if (TQSSkinCustomDomaine* ligne = e->ObjetDomaine->Domaine(i)) {
        // Each line holds its own copy of the flag and has to be repainted for the change to show.
        ligne->FeriesSurCroixSouples = surCroixSouples;
        ligne->Invalidate();
      }
  };
  // The conversion's open dialog and the examples folder beside the program.
  ServicesNouvelleBase.ChoisirBaseAOuvrir = [](const std::string& titre, const std::string& dossier) {
    return ChoisirFichierDialogue(false, TraduireCle(titre), TraduireCle("EcranSupBases") + " Smp (*.Smp)|*.Smp",
                                  dossier, "", "Smp");
  };
  ServicesNouvelleBase.DialogueGrilleHoraire = DialogueGrilleHoraire;
  ServicesAssistance.Dialogue = DialogueEnvoiBaseAssistance;
  // The base check runs inside the skinned wait window.
  ServicesVerification.FairePatienter = [](const std::string& texte, const std::function<void()>& routine) {
    FairePatienterHook(texte, routine);
  };
  ServicesNouvelleBase.DossierExemples = [] { return IncludeTrailingPathDelimiter(RepertoireProgramme()) + "Exemples"; };
  // The session and calendar steps are skipped independently when their object is absent;
  // ArmerSauvegarde is called in all cases and comes last.
  ServicesNouvelleBase.InitialiserNouvelleBase = [] {
    if (TFicheGlobales* g = Globales()) g->SAbonnerSession();
    if (TEcranPrincipal* e = Ecran()) e->InitialiserCalendriers();
    ArmerSauvegarde();
  };
  // The delay is in milliseconds and is handed on unchanged. Without a data module no timer is
  // armed.
  MinuterieSauvegarde.Armer = [](Int64 delaiMs) {
    if (TFicheGlobales* g = Globales()) g->ArmerSauvegarde(delaiMs);
  };
  MinuterieSauvegarde.Desactiver = [] {
    if (TFicheGlobales* g = Globales()) g->ArreterSauvegarde();
  };
  // The saving counterpart of ChoisirBaseAOuvrir: same filter and extension, but it proposes a
  // name and uses the options that ask before overwriting.
  ServicesFichiersBase.ChoisirFichier = [](const std::string& titre, const std::string& nom,
                                           const std::string& dossier) {
    return ChoisirFichierDialogue(true, TraduireCle(titre), TraduireCle("EcranSupBases") + " Smp (*.Smp)|*.Smp",
                                  dossier, nom, "Smp");
  };
  // The archive pair differs only in the first argument, false to open and true to save.
  ServicesArchive.ChoisirFichierAOuvrir = [](const std::string& titre, const std::string& filtre,
                                             const std::string& dossier, const std::string& nom) {
    return ChoisirFichierDialogue(false, titre, filtre, dossier, nom, "ZIP");
  };
  ServicesArchive.ChoisirFichierAEnregistrer = [](const std::string& titre, const std::string& filtre,
                                                  const std::string& dossier, const std::string& nom) {
    return ChoisirFichierDialogue(true, titre, filtre, dossier, nom, "ZIP");
  };
  // The dialog starts from the folder passed in, and an empty result means no choice was made. The
  // return type is spelled out because a lambda cannot deduce it from the empty braces.
  ChoisirDossierSauvegardeHook = [](const std::string& titre, const std::string& bouton,
                                    const std::string& dossier) -> std::string {
    TFicheGlobales* g = Globales();
    std::string choisi = dossier;
    if (!g || !g->ChoisirRepertoire(choisi, titre, bouton, Ecran())) return {};
    return choisi;
  };
  ServicesFicheCommandes.ChoisirCouleur = ChoisirCouleurPartagee;
  ServicesColonnesTypes.ChoisirCouleur = ChoisirCouleurPartagee;
  // The subject contributions frame's courses button.
  ServicesApportsMatiere.CreerCoursDuCursus = [](Cardinal ressource, const std::string& titre) {
    AfficherCreationCoursDuCursus(ressource, titre);
  };
  // The preferences window's display page hosts the list-reduction page;
  // when it goes, the period bar takes the week numbering (above).
  ServicesEcranPrincipalPreferences.CreerReductionListe = [](TWinControl* panneau) -> TQSSkinFrame* {
    auto* f = new TFicheReductionListe(panneau);
    f->panelbouton->SetParent(panneau);
    f->panelbouton->SetAlign(alClient);
    return f;
  };
  ServicesBarrePeriode.SemainesCalendaires = [](bool calendaires) {
    if (TEcranPrincipal* e = Ecran()) e->ObjetDomaine->SetSemainesCalendaires(calendaires);
  };
  // Reapplies the skin to the main window so that colours changed in the preferences appear there.
  ServicesEcranPrincipalPreferences.AppliquerCouleurs = [] {
    if (TEcranPrincipal* e = Ecran()) e->AppliquerSkin();
  };
}

// Empties what InstallerEcranPrincipal filled and does not touch the window or the data module.
// Most service groups are cleared field by field, because they can hold functions installed
// elsewhere: ServicesHotesAffichage.DefinitionImpression, for one, is used above but not set here.
void DesinstallerEcranPrincipal() {
  DesinstallerCommandesMenusCours();
  DesinstallerEditionObjetDomaine();
  CalculEnCoursHook = nullptr;
  ServicesFicheCalcul.MinuteriePartagee = nullptr;
  ChoisirStatutProfesseurCFAHook = nullptr;
  // This group is reset whole, so a function put into it by other code goes too.
  ServicesEcranPrincipalPreferences = {};
  ServicesHotesAffichage.ActiverAffichage = nullptr;
  ServicesCadreZoom.ReafficherAffichageCourant = nullptr;
  ServicesDeplacement.RafraichirListeCourante = nullptr;
  ServicesPlanning.LargeurFenetrePrincipale = nullptr;
  ServicesPlanning.PasEcran = nullptr;
  ServicesDeplacement.ActualiserBoutonNonPlaces = nullptr;
  SignalerModificationHook = nullptr;
  RafraichirFenetrePrincipaleHook = nullptr;
  ServicesApresLecture.ArmerClotureAutomatique = nullptr;
  ServicesApresLecture.InitialiserCalendriers = nullptr;
  ActualiserCoursApresLotHook = nullptr;
  ServicesBarrePeriode.PrendrePremierJour = nullptr;
  ServicesBarrePeriode.ARebatir = nullptr;
  ServicesBarrePeriode.FeriesSurCroixSouples = nullptr;
  ServicesBarrePeriode.SemainesCalendaires = nullptr;
  ServicesNouvelleBase.InitialiserNouvelleBase = nullptr;
  ServicesNouvelleBase.ChoisirBaseAOuvrir = nullptr;
  ServicesNouvelleBase.DossierExemples = nullptr;
  ServicesNouvelleBase.DialogueGrilleHoraire = nullptr;
  ServicesAssistance.Dialogue = nullptr;
  ServicesVerification.FairePatienter = nullptr;
  MinuterieSauvegarde.Armer = nullptr;
  MinuterieSauvegarde.Desactiver = nullptr;
  ServicesFichiersBase.ChoisirFichier = nullptr;
  ServicesArchive.ChoisirFichierAOuvrir = nullptr;
  ServicesArchive.ChoisirFichierAEnregistrer = nullptr;
  ChoisirDossierSauvegardeHook = nullptr;
  ServicesFicheCommandes.ChoisirCouleur = nullptr;
  ServicesColonnesTypes.ChoisirCouleur = nullptr;
  ServicesApportsMatiere.CreerCoursDuCursus = nullptr;
}
