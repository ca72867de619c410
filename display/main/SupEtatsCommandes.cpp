/*
 * Works out, for each menu command and tool button, whether it shows, whether it is enabled and,
 * for some, its picture, shortcut, caption or position. LireContexteCommandes first copies the
 * application's state (globals, lists, course card, user rights) into a TContexteCommandes.
 * CalculerEtatsCommandes then runs TRegles over that copy and returns a new set of answers,
 * without touching any control. Some rules read answers given by earlier ones, so the order of the
 * calls in TRegles matters. ModeTravail 2 is the consultation mode, which has its own file rules
 * and hides the state, placement and web menus.
 */
#include "display/main/SupEtatsCommandes.h"

#include <initializer_list>

#include "application/Fichier.h"
#include "application/SupFichiers.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/ObjetAffichage.h"
#include "display/main/EcrGlobale.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/SupSite.h"
#include "data/resources/SupVisibilite.h"
#include "platform/qt/Clipbrd.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/curricula/apprentices/FicheSuiviHebdomadaireCFA.h"
#include "ui/skin/QSMultiListe.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "ui/controls/Saisies.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/settings/ServicesEcran.h"

TServicesEtatsCommandes ServicesEtatsCommandes;

// Whole cycles in 52 weeks: a cycle of 3 gives 17, one longer than the year gives 0. The test also
// keeps a zero setting from dividing.
Integer NombreCyclesT1Professeur() {
  constexpr Integer semainesAnnee = 52;
  const Integer cycle = ParametresEtablissement.CycleT1Professeur;
  return cycle >= 1 ? semainesAnnee / cycle : 0;
}
// Copied into SelectionSurGrille by LireContexteCommandes; on a grid it is one of the conditions
// for adding the selection to the extraction.
bool ModeSelectionSurGrille = false;

// Tells three cases apart: shown, hidden, and not decided. The condition tests whether a value was
// set, not the value itself, so defaut answers both for an unknown name and for a command whose
// visibility no rule settled.
bool TEtatsCommandes::Visible(const std::string& nom, bool defaut) const {
  auto it = Items.find(nom);
  return it != Items.end() && it->second.Visible ? *it->second.Visible : defaut;
}

// Works like Visible, on its own value: a command that was only shown or hidden still answers
// defaut here.
bool TEtatsCommandes::Active(const std::string& nom, bool defaut) const {
  auto it = Items.find(nom);
  return it != Items.end() && it->second.Enabled ? *it->second.Enabled : defaut;
}

namespace {

// The rule's answer under construction.
class TRegles {
 public:
  // Keeps references only, so the context and the answers must outlive the object.
  TRegles(const TContexteCommandes& c, TEtatsCommandes& e) : c_(c), e_(e) {}

  void Montrer(std::initializer_list<const char*> noms, bool visible) {
    // Creates the entry when the name is new and leaves its enabled state alone. A later call for
    // the same name replaces the earlier answer, which lets a rule set a default first and change
    // it afterwards.
    for (const char* n : noms) e_.Items[n].Visible = visible;
  }
  void Activer(std::initializer_list<const char*> noms, bool actif) {
    for (const char* n : noms) e_.Items[n].Enabled = actif;
  }
  void Les2(std::initializer_list<const char*> noms, bool visible, bool actif) {
    Montrer(noms, visible);
    Activer(noms, actif);
  }
  // Inside the rules, a command not yet decided counts as hidden, so a rule that reads this must
  // run after the one that sets it.
  bool Visible(const char* nom) const { return e_.Visible(nom, false); }
  TEtatCommande& Item(const char* nom) { return e_.Items[nom]; }

  void Calculer();

 private:
  void Contexte();
  void Fichier();
  void FichierConsultation();
  void Utilitaires();
  void Extraire();
  void Etat();
  void Placement();
  void Web();
  void BoutonsOutils();

  // A course display: the course list, or a grid, planning, weekly
  // planning or courses-of-a-resource display, or the services display.
  bool AffichageCours() const {
    // Reads ListeCoursCourante, which Contexte fills, so it means nothing before that call.
    return e_.ListeCoursCourante || c_.AffichageGrille || c_.AffichagePlanning || c_.AffichagePlanningHebdomadaire ||
           c_.AffichageCoursDeRessource || c_.AffichageServices;
  }
  bool ListeCourante() const { return c_.BaseOuverte && c_.TypeListe != 0; }
  bool PlanningSansListe() const { return c_.AffichagePlanning && c_.TypeListe == 0; }
  // The list types used here: 1 subjects, 2 modules, 3 teachers, 4 classes, 5 students, 6 groups,
  // 7 rooms, 8 courses, 9 curricula, 0 no list. Students are left out because they have their own
  // flag, ListeEtudiantsCourante.
  bool ListeRessourceEnType() const {
    return !c_.AffichageServices && (c_.TypeListe == 3 || c_.TypeListe == 4 || c_.TypeListe == 6 || c_.TypeListe == 7);
  }
  Integer EtatsDe(TCompteurEtatFiche compteur) const { return c_.Etats[std::size_t(compteur)]; }

  const TContexteCommandes& c_;
  TEtatsCommandes& e_;
};

// Must run first: it fills the list flags and the selection cells that the other rules read.
// Without an open base, those set inside the test keep their initial values.
void TRegles::Contexte() {
  e_.AdministrationPossible = c_.BaseOuverte && c_.Administrateur && c_.ModeTravail != 2;
  std::array<bool, 10>& s = e_.SelectionsNonVides;
  if (c_.BaseOuverte) {
    // The day planning shown without a list counts as a course list, and so gets the same
    // commands.
    e_.ListeCoursCourante = c_.TypeListe == 8 || (c_.TypeListe == 0 && c_.CleAffichage == "PLANNINGJOUR");
    e_.ListeRessourceCourante = ListeRessourceEnType();
    e_.ListeEtudiantsCourante = !c_.AffichageServices && c_.TypeListe == 5;
    // Counts the courses of the course card, not the selected rows of a list; cell 9 holds the
    // rows of the current list.
    s[2] = c_.CoursFiche > 0;
    s[3] = c_.SelectionModules > 0;
    s[4] = c_.SelectionCursus > 0;
    s[5] = c_.SelectionMatieres > 0;
    s[6] = c_.SelectionEtudiants > 0;
    s[9] = c_.SelectionListe > 0;
    // Every selected course is placed (locked, placed or locked always placed).
    s[7] = c_.CoursFiche > 0 && EtatsDe(CE_NonPlace) == 0;
  }
  // Cell 0 belongs to the period selector's update; cell 8: the classes
  // selected in the class list may be duplicated.
  s[8] = c_.TypeListe != 4 || c_.ClasseSelectionnee;
}

// The file commands outside consultation mode. Commands a user cannot use are either hidden, as
// those kept for administrators, or shown disabled, as loading a base before anyone is connected.
void TRegles::Fichier() {
  const bool admin = c_.Administrateur, connecte = c_.UtilisateurConnecte;
  Montrer({"NouvelleBaseDebut", "CmdNouvelleBase", "ConvertirUneBaseDebut", "CmdConvertirunebase", "Trait1Fichier"},
          admin);
  Les2({"ChargerBaseDebut", "CmdChargerBase", "RechercherBase", "RechercherBase2"}, true, connecte);
  Les2({"RechargerBase", "RechargerBaseDebut"}, c_.BaseMemorisee, connecte);
  Les2({"CmdVerifierBase"}, admin, admin);
  Les2({"CmdRecupererBase", "CmdArchiverCompacterBase", "CmdRecupererBaseDebut", "CmdArchiverCompacterBaseDebut"},
       true, connecte);
  Les2({"CmdFusionnerAvec"}, false, false);
  Montrer({"CmdChargerUneBaseOWK", "CmdChargerUnAutrePlanning", "cmdModeFonctionnement"}, false);
  Activer({"CmdChargerUnAutrePlanning"}, false);
  // Stays visible and is enabled only while an open base holds changes.
  Les2({"CmdEnregistrer"}, true, c_.BaseOuverte && c_.BaseModifiee);
  Les2({"CmdEnregistrerSous"}, true, true);
  Les2({"CmdCreerCopieBase"}, admin, admin);
  Les2({"CmdImporterASCII"}, true, !c_.AffichageServices);
  Les2({"CmdExporterASCII", "CmdExporterAutoVersVelbrik"}, true, true);
  Les2({"CmdExporterVersVelbrik"}, true, c_.DroitUsageExclusif);
  Montrer({"CmdExportICAL"}, (c_.TypeListe == 3 || c_.TypeListe == 5 || c_.TypeListe == 7) && admin);
  // Asks the list type directly rather than through ListeRessourceCourante, so that this answer
  // does not depend on a base being open.
  const bool imprimerSp = ListeRessourceEnType() || c_.TypeListe == 8 || c_.AffichagePlanning;
  Les2({"CmdImprimerSp"}, imprimerSp,
       imprimerSp && (c_.TypeListe == 8 || c_.AffichageGrille) && c_.CoursFiche > 0);
  Les2({"CmdModifierMotDePasseDebut", "CmdModifierMotDePasse"}, c_.MotDePasseModifiable, c_.MotDePasseModifiable);
  Les2({"cmdAdminUtilisateursDebut", "cmdAdminUtilisateurs"}, admin, admin);
  Activer({"CmdChangerDeConnectionDebut", "CmdChangerDeConnexion"}, true);
  // A separator shows when at least one command of its group does, so it must come after the
  // answers it reads.
  Montrer({"Trait3Fichier"},
          Visible("CmdEnregistrer") || Visible("CmdEnregistrerSous") || Visible("CmdCreerCopieBase"));
  Utilitaires();
}

// Shared by both sets of file rules and called at the end of each, because it reads the visibility
// they have just set.
void TRegles::Utilitaires() {
  Montrer({"Utilitaire1"}, Visible("CmdConvertirunebase") || Visible("CmdVerifierBase") || Visible("RechercherBase") ||
                               Visible("CmdModifierMotDePasse"));
}

// Decides the same commands as Fichier, for the consultation mode. Each one needs an explicit
// answer, since a name left out would take the default of whoever asks.
void TRegles::FichierConsultation() {
  const bool connecte = c_.UtilisateurConnecte;
  Montrer({"NouvelleBaseDebut", "CmdNouvelleBase", "ConvertirUneBaseDebut", "CmdConvertirunebase", "CmdFusionnerAvec",
           "CmdVerifierBase", "Trait1Fichier", "CmdEnregistrerSous", "CmdCreerCopieBase", "Trait3Fichier",
           "CmdImporterASCII", "CmdChargerUneBaseOWK", "CmdChargerUnAutrePlanning", "cmdModeFonctionnement"},
          false);
  Les2({"CmdEnregistrer", "CmdExporterASCII", "CmdExporterVersVelbrik", "CmdExporterAutoVersVelbrik", "CmdExportICAL",
        "CmdImprimerSp"},
       false, false);
  // Kept in view but disabled, unlike the recovery commands below, which a connected user can
  // still run.
  Les2({"CmdArchiverCompacterBase", "CmdArchiverCompacterBaseDebut"}, true, false);
  Les2({"ChargerBaseDebut", "CmdChargerBase", "RechercherBase", "RechercherBase2", "CmdRecupererBase",
        "CmdRecupererBaseDebut"},
       true, connecte);
  Les2({"RechargerBase", "RechargerBaseDebut"}, c_.BaseMemorisee, connecte);
  Les2({"CmdModifierMotDePasseDebut", "CmdModifierMotDePasse"}, c_.MotDePasseModifiable, c_.MotDePasseModifiable);
  Les2({"cmdAdminUtilisateursDebut", "cmdAdminUtilisateurs"}, c_.Administrateur, c_.Administrateur);
  Activer({"CmdChangerDeConnectionDebut", "CmdChangerDeConnexion"}, true);
  Utilitaires();
}

void TRegles::Extraire() {
  const TContexteCommandes& c = c_;
  const std::array<bool, 10>& s = e_.SelectionsNonVides;
  // Short names for the three flags set by Contexte: L for the course list, R for a resource list,
  // E for the student list. No two are true at once, as each stands for different list types.
  const bool L = e_.ListeCoursCourante, R = e_.ListeRessourceCourante, E = e_.ListeEtudiantsCourante;
  Activer({"Extraire1"}, true);
  Montrer({"N2"}, !c.AffichageServices && c.TypeListe != 2 && c.TypeListe != 9);
  // Extraction criteria do not apply to students, modules, curricula or a planning without a list;
  // the command is then both hidden and disabled.
  const bool definir = !(E || c.TypeListe == 2 || c.TypeListe == 9 || PlanningSansListe());
  Les2({"CmdDefinirExtraction"}, definir, definir);
  Les2({"CmdToutExtraire"}, !PlanningSansListe(), !PlanningSansListe());

  const bool liste = ListeCourante();
  // Each kind of list looks at its own selection cell, so rows selected in another list do not
  // enable the commands. With an empty selection they stay visible but disabled.
  const bool avecSelection = (L && s[2]) || (R && s[9]) || (E && s[6]) || (c.TypeListe == 2 && s[3]) ||
                             (c.TypeListe == 9 && s[4]) || (c.TypeListe == 1 && s[5]);
  Les2({"CmdExtraireSelection", "CmdEnleverSelection"}, liste, avecSelection);
  // The shortcut is given up while a cell is being edited, which leaves Ctrl+X to the text being
  // typed.
  Item("CmdExtraireSelection").Raccourci = c.SaisieEnPlace ? "" : "Ctrl+X";
  // Needs four things together: the course list, a grid, its selection mode and at least one
  // course on the card.
  Les2({"CmdAjouterSelection"}, liste && L, c.AffichageGrille && c.SelectionSurGrille && s[2]);

  const bool presentes = (c.TypeListe == 3 || c.TypeListe == 4) && !c.AffichageServices;
  Les2({"CmdExtraireRessourcesPresentes", "CmdExtraireRessourcesALadateDuJour"}, presentes, presentes);
  // The caption is set even when the command is hidden; types other than 4 take the teachers'
  // wording.
  Item("CmdExtraireRessourcesPresentes").CleLibelle =
      c.TypeListe == 4 ? "EcrMenusExtraireDiplomesPresentes" : "EcrMenusExtraireEnseignantsPresents";
  Item("CmdExtraireRessourcesALadateDuJour").CleLibelle =
      c.TypeListe == 4 ? "EcrMenusExtraireDiplomesALaDateDuJour" : "EcrMenusExtraireEnseignantsALaDateDuJour";
  Les2({"CmdExtraireSallesOccupees"}, c.TypeListe == 7, c.TypeListe == 7);
  const bool occupees = (c.TypeListe == 3 || c.TypeListe == 4 || c.TypeListe == 7) && c.AffichageTauxOccupation;
  Les2({"CmdExtraireRessourcesOccupeesPlusDe100"}, occupees, occupees);
  Item("CmdExtraireRessourcesOccupeesPlusDe100").CleLibelle =
      c.TypeListe == 3   ? "EcrMenusExtraireProfsOccupes100"
      : c.TypeListe == 4 ? "EcrMenusExtraireClassesOccupes100"
                         : "EcrMenusExtraireSallesOccupes100";
  // R already implies an open base and excludes the services display, so the type and the option
  // complete the test.
  const bool maxT1 = c.OptionCFA && R && c.TypeListe == 3;
  Les2({"CmdExtraireEnseignantsMaxT1", "CmdExtraireEnseignantsMaxT1Hebdomadaire"}, maxT1, maxT1);
  // Shown with the two commands above, but enabled only when the year holds at least one cycle.
  Les2({"CmdExtraireEnseignantsMaxT1ParCycle"}, maxT1, maxT1 && c.NombreCycles > 0);

  const bool coursDe = R || c.TypeListe == 1 || E || c.AffichageServices;
  const bool selectionRessources = (R && s[9]) || (E && s[6]) || (c.TypeListe == 1 && s[5]);
  // A selected row of the services display is enough here, but not for adding courses to the
  // extraction just below. Both need the right to consult courses.
  Les2({"CmdExtraireCoursDeSelection", "CmdEnleverCoursDeSelection"}, coursDe,
       (selectionRessources || (c.AffichageServices && c.LigneServicesSelectionnee)) && c.DroitConsulterCours);
  Les2({"CmdAjouterCoursDeSelection"}, coursDe, selectionRessources && c.DroitConsulterCours);
  // Ctrl+U serves two commands. A course list gives it to the extraction of resources, the other
  // lists to the extraction of courses; on the services display, where both show, only the latter
  // keeps it.
  Item("CmdExtraireCoursDeSelection").Raccourci = coursDe ? "Ctrl+U" : "";
  const bool ressourcesDe = L || c.AffichageServices;
  Les2({"CmdExtraireRessourcesDeSelection"}, ressourcesDe,
       (L && s[2]) || (c.AffichageServices && c.LigneServicesSelectionnee));
  Item("CmdExtraireRessourcesDeSelection").Raccourci = ressourcesDe && !c.AffichageServices ? "Ctrl+U" : "";
  Montrer({"Nommerlextraction1", "Choisirlextraction1"}, L);
  // Hidden in consultation mode as well, where no course can be unplaced.
  Montrer({"CmdChoisirCrsDepositionner"}, L && c.ModeTravail != 2);
  Les2({"CmdExtraireCoursPartages"}, false, false);
  // Always visible; enabled only with the right to consult and at least one course in the base.
  Les2({"CmdExtrairelescoursdujour"}, true, c.DroitConsulterCours && c.CoursDansTable);
  Les2({"CmdExtraireCoursSurFeries", "CmdExtraireCoursAvecPbCapacite", "CmdExtraireCoursSansRessource",
        "CmdExtraireSeanceSansRessource", "CmdExtraireCoursComplexes"},
       true, c.DroitConsulterCours);
  Montrer({"N5"}, true);
}

// Works from the number of selected courses in each state. The commands come in two families:
// those of the course list, and the "Res" ones for the other course displays, so that only one
// family shows at a time.
void TRegles::Etat() {
  const bool L = e_.ListeCoursCourante, S = e_.SelectionsNonVides[2], affichage = AffichageCours();
  const Integer places = EtatsDe(CE_Place), verrouilles = EtatsDe(CE_Verrouille),
                toujoursPlaces = EtatsDe(CE_VerrouilleSouple), nonPlaces = EtatsDe(CE_NonPlace),
                nonPlacables = EtatsDe(CE_NonPlacable), echecs = EtatsDe(CE_EnEchec);
  Les2({"MenuEtat"}, true, c_.DroitModifierCours && affichage);
  Les2({"TitreVerrouillage", "TitreVerrouillageSouple", "CmdDepositionner", "CmdVerrouiller", "CmdDeverrouiller",
        "CmdVerrouillerSouple", "CmdDeverrouillerSouple"},
       L, L);
  // On the course list the title and its commands are enabled even without a selection; on the
  // other displays at least one course must be selected.
  Les2({"TitreNonPlacable", "CmdRendreNonPlacable", "CmdRendrePlacable"}, affichage, L || (affichage && S));
  // The soft-locking set of a single selection when exactly one course of
  // that state is selected, else of a multiple one.
  const Byte ensembleVerrouilles = verrouilles == 1 ? c_.VerrouillageSoupleMono : c_.VerrouillageSoupleMulti;
  // One always-placed course takes the single-selection set; three of them, or none, take the
  // multiple one.
  const Byte ensembleToujours = toujoursPlaces == 1 ? c_.VerrouillageSoupleMono : c_.VerrouillageSoupleMulti;
  // Placed or failed courses are enough to enable this. Otherwise one absent bit will do: 0x02 in
  // the set chosen for locked courses, or 0x20 in the one for always-placed courses.
  Activer({"CmdDepositionnerSelection"}, L && S &&
                                             (places > 0 || echecs > 0 || !(ensembleVerrouilles & 0x02) ||
                                              !(ensembleToujours & 0x20)));
  // Always-placed courses can also be locked, whereas the soft lock just below starts from placed
  // ones only.
  Activer({"CmdVerrouillerSelection"}, L && S && (places > 0 || toujoursPlaces > 0));
  Activer({"CmdVerrouillerSoupleSelection"}, L && S && places > 0);
  Activer({"CmdDeverrouillerSelection"}, L && S && verrouilles > 0);
  Activer({"CmdDeverrouillerSoupleSelection"}, L && S && toujoursPlaces > 0);
  Activer({"CmdNonPlacableSelection"}, affichage && S && nonPlaces > 0);
  Activer({"CmdPlacableSelection"}, affichage && S && nonPlacables > 0);
  // Visible on the course list alone, unlike the two selection commands above, which also serve
  // the other course displays.
  Les2({"CmdNonPlacableExtraits"}, L, L && S && nonPlaces > 0);
  Les2({"CmdPlacableExtraits"}, L, L && S && nonPlacables > 0);
  const bool res = affichage && !L;
  Montrer({"TitreResVerrouillage", "TitreResVerrouillageSouple", "CmdDepositionnerResPlanning",
           "CmdVerrouillerResPlanning", "CmdDeverrouillerResPlanning", "CmdVerrouillerSoupleResPlanning",
           "CmdDeverrouillerSoupleResPlanning"},
          res);
  // These depend on the selection alone and are set even while the family is hidden; visibility
  // was settled just above.
  Activer({"CmdDepositionnerResPlanning"}, S && places > 0);
  Activer({"CmdVerrouillerResPlanning"}, S && (places > 0 || toujoursPlaces > 0));
  Activer({"CmdDeverrouillerResPlanning"}, S && verrouilles > 0);
  // Unlike its course list counterpart, this one also accepts locked courses, not only placed
  // ones.
  Activer({"CmdVerrouillerSoupleResPlanning"}, S && (places > 0 || verrouilles > 0));
  Activer({"CmdDeverrouillerSoupleResPlanning"}, S && toujoursPlaces > 0);
  // Each picture while enabled, the empty one while not.
  const struct {
    const char* nom;
    Integer image;
  } images[] = {{"CmdDepositionner", 0},
                {"CmdVerrouiller", 1},
                {"CmdDeverrouiller", 17},
                {"CmdVerrouillerSouple", 6},
                {"CmdDeverrouillerSouple", 18},
                {"CmdRendreNonPlacable", 3},
                {"CmdRendrePlacable", 0},
                {"CmdDepositionnerResPlanning", 0},
                {"CmdVerrouillerResPlanning", 1},
                {"CmdDeverrouillerResPlanning", 17},
                {"CmdVerrouillerSoupleResPlanning", 6},
                {"CmdDeverrouillerSoupleResPlanning", 18}};
  // Runs after every enabling above, since it reads those answers. A disabled command gets
  // ImageEtatVide: with no locked course selected, CmdDeverrouillerResPlanning shows it instead of
  // picture 17.
  for (const auto& i : images) Item(i.nom).Image = e_.Active(i.nom) ? i.image : ImageEtatVide;
}

// Starts by setting everything to off, then turns on what the right to automatic placement allows;
// the early return leaves the off answers in place. The three CmdChercherDepositionner commands
// stay disabled in both cases.
void TRegles::Placement() {
  const bool actif = c_.ModeTravail != 2 && c_.CoursDansTable;
  Les2({"MenuPlacement"}, true, actif);
  Montrer({"CmdTrouverUneSolution", "CmdOptimiserOWK", "N1", "CmdLancerMultiCalcul", "CmdResultats"}, false);
  Activer({"CmdChercherDepositionner1", "CmdChercherDepositionner2", "CmdChercherDepositionner3",
           "CmdLancerUnCalcul", "CmdResoudreCoursEnEchec"},
          false);
  Les2({"CmdPlacerAmenager", "N4"}, false, false);
  if (!c_.DroitPlacementAutomatique) return;
  Activer({"CmdLancerUnCalcul", "CmdResoudreCoursEnEchec"}, true);
  Montrer({"CmdPlacerAmenager", "N4"}, true);
  // Needs a card with exactly one course, which is not a parent, and a placement block that was
  // changed. With two courses selected it is visible but disabled.
  Activer({"CmdPlacerAmenager"}, c_.CoursFiche == 1 && c_.CoursSeulPlacable && c_.BlocDeplacementModifie);
}

void TRegles::Web() {
  Les2({"MenuWebDebut"}, true, c_.Administrateur);
  Montrer({"MenuWeb", "CmdPublicationHTML1"}, true);
  Activer({"CmdMessagerieElectronique"}, c_.DroitEnvoiMails);
  // Page commands serve the lists of teachers, classes and rooms only, whatever the user's rights.
  const bool pages = c_.TypeListe == 3 || c_.TypeListe == 4 || c_.TypeListe == 7;
  Activer({"CmdCreationHTML2", "CmdGestionHTML2"}, pages);
  Activer({"CmdRepertoireDestination"}, true);
  // Sending mail is enough to keep the menu open, even when publication is disabled.
  Activer({"MenuWeb"}, e_.Active("CmdPublicationHTML1") || c_.DroitEnvoiMails);
}

void TRegles::BoutonsOutils() {
  // Read from the file rules, so this must run after them in both modes; it is true when a base to
  // reopen is remembered.
  const bool rouvrir = Visible("RechargerBase");
  Les2({"OpenBtn", "CmdRechercherBase"}, true, true);
  Les2({"ReouvreBtn"}, true, rouvrir);
  Les2({"SaveBtn"}, true, c_.BaseOuverte && c_.BaseModifiee);
  Les2({"PrintBtn"}, true, c_.BaseOuverte && c_.ImpressionPossible);
  // The menu command copies the print button, so the two cannot disagree.
  Activer({"CmdImprimer1"}, e_.Active("PrintBtn"));
  // Without the right to send, the button disappears; with it, the button stays and is enabled
  // only when the current display can be sent.
  Les2({"MailBtn"}, c_.DroitEnvoiMails, c_.DroitEnvoiMails && c_.EnvoiParMailPossible);
  // From the left of the open button: the open and reopen pair, then the
  // search, save and print buttons, the mail button after the print one.
  Integer x = GaucheBoutonsOutils;
  // Counted from GaucheBoutonsOutils, the places are 0 for open, 44 for search, 72 for save, 100
  // for print and 128 for mail. They are set even for a hidden button, so showing the mail button
  // moves none of the others.
  Item("OpenBtn").Gauche = x;
  x += 44;  // the open button and the narrow reopen button beside it
  Item("CmdRechercherBase").Gauche = x;
  x += 28;
  Item("SaveBtn").Gauche = x;
  x += 28;
  Item("PrintBtn").Gauche = x;
  Item("MailBtn").Gauche = x + 28;
}

void TRegles::Calculer() {
  // First, since the rules below rely on the flags it sets.
  Contexte();
  if (c_.ModeTravail == 2) {
    FichierConsultation();
    // Hiding and disabling the three menus replaces their rules, which do not run in this mode;
    // the commands inside get no answer from them.
    Les2({"MenuEtat", "MenuPlacement", "MenuWeb"}, false, false);
  } else {
    Fichier();
    Etat();
    Placement();
    Web();
  }
  Activer({"FichierDebut", "MenuAssistance", "MenuAssistanceDebut"}, true);
  Montrer({"CmdPrefDonneeModuleCursus"}, c_.OptionModulesCursus);
  Extraire();
  BoutonsOutils();
  // Last, with both the context and the answers already given in hand.
  CalculerEtatsEdition(c_, e_);
}

}  // namespace

TEtatsCommandes CalculerEtatsCommandes(const TContexteCommandes& contexte) {
  // Starts from an empty set each time, so nothing remains from an earlier calculation.
  TEtatsCommandes etats;
  TRegles(contexte, etats).Calculer();
  return etats;
}

// --- the context ----------------------------------------------------------------------------------

namespace {

// The type is used as an index without a test, so a caller with a variable type checks it against
// NombreTypesListe first.
Integer NombreSelectionnes(Byte typeListe) { return Integer(InfosListes[typeListe].Selection.NombreElements); }

// Some selected class of the class list is a class itself, not a part.
bool ClasseParmiSelection() {
  if (!RelationsRessources() || !Ressources()) return false;
  // The loop moves the current record of both tables, so the two guards are held until the
  // function returns.
  TGardePosition relations(UniteRelationsRessources), ressources(UniteRessources);
  const TypeTableIndices& selection = InfosListes[4].Selection;
  // Counts from 1 and reads at n - 1, so an empty selection runs no turn and there is no unsigned
  // NombreElements - 1 to wrap around.
  for (Cardinal n = 1; n <= selection.NombreElements; ++n)
    if (AllerRessourceDeRelation(selection.Elements[n - 1]) && Ressources()->Genre == GenreClasse) return true;
  return false;
}

// The one course of the card exists and is not a parent.
bool CoursSeulPlacable(const DonneesFicheCours& fiche) {
  // The size is tested before front(), which needs an element. The kind is read after LireCours,
  // since it comes from the course that call makes current.
  if (fiche.Cours.size() != 1 || !TableCours()) return false;
  TGardeCours garde;
  return LireCours(fiche.Cours.front()) && TableCours()->Genre != GC_Pere;
}

// What the Edit menu reads of the lists, the card and the base.
void LireContexteEdition(TContexteCommandes& c) {
  TContexteEdition& d = c.Edition;
  // Rights are read even without an open base; what follows needs one and keeps its initial values
  // otherwise.
  d.DroitModifierMatiere = DroitModifierMatiere();
  d.DroitSupprimerMatiere = DroitSupprimerMatiere();
  d.DroitModifierProf = DroitModifierProf();
  d.DroitSupprimerProf = DroitSupprimerProf();
  d.DroitModifierDiplome = DroitModifierDiplome();
  d.DroitSupprimerDiplome = DroitSupprimerDiplome();
  d.DroitModifierTD = DroitModifierTD();
  d.DroitSupprimerTD = DroitSupprimerTD();
  d.DroitModifierEleve = DroitModifierEleve();
  d.DroitSupprimerEleve = DroitSupprimerEleve();
  d.DroitModifierSalle = DroitModifierSalle();
  d.DroitSupprimerSalle = DroitSupprimerSalle();
  d.DroitCreerCours = DroitCreerCours();
  d.DroitSupprimerCours = DroitSupprimerCours();
  d.DroitCreerCursus = DroitCreerCursus();
  d.DroitSupprimerCursus = DroitSupprimerCursus();
  d.DroitModifierCursus = DroitModifierCursus();
  if (!c.BaseOuverte) return;
  d.PressePapierTexte = Clipboard()->HasFormat(CF_TEXT);
  // The links between parts follow the management by students.
  d.GestionLiens = ParametresEtablissement.GestionParEleves;
  d.ApportsAnnuels = ParametresEtablissement.ApportProfesseurAnnuel;
  d.AvecSites = NombreDeSites() > 0;
  if (c.TypeListe == 6 && c.SelectionListe > 0 && RelationsRessources()) {
    TGardePosition relations(UniteRelationsRessources);
    // Only the rows that are groups, not their members: what the headcount
    // command changes.
    TEnsembleNumeros groupes;
    // Works on a copy, because the filter removes entries and the list's own selection must stay
    // as the user made it.
    TableIndCopier(InfosListes[6].Selection, groupes);
    FiltrerRelationsParGenre(GenreGroupe, groupes);
    TEnsembleNumeros rattachees;
    AjouterRessourcesRattachees(groupes, rattachees);
    d.RessourcesRattacheesGroupes = rattachees.NombreElements > 0;
  }
  d.SaisieQuotiteActive = SaisieQuotiteActive;
  // The follow-up window is asked for only while quotas are being entered, and may be missing even
  // then; the count then keeps its initial value.
  if (TFicheSuiviHebdomadaireCFA* suivi = d.SaisieQuotiteActive ? FicheSuivi() : nullptr)
    d.LignesSuiviSelectionnees = Integer(suivi->SemainesDesLignesSelectionnees().size());
  d.ReductionListe = FiltrageVisibiliteActif();
  d.SelectionAvecMasques = SelectionComporteMasque();
  d.SelectionAvecVisibles = SelectionComporteVisible();
  d.ExisteElementMasque = ExisteElementInvisible();
  // The type is checked before it is used as an index, then the list and its control, either of
  // which may be missing. Fixed rows do not count: 12 rows with 2 fixed are fully selected at 10,
  // and a list without data rows also counts as fully selected.
  if (c.TypeListe < NombreTypesListe && InfosListes[c.TypeListe].Liste)
    if (TQSSkinListe* liste = InfosListes[c.TypeListe].Liste->Liste())
      d.ListeToutSelectionnee = liste->NombreLignesSelectionnees() >= liste->RowCount() - liste->FixedRows();
  d.FicheCoursVisible = FicheCoursVisible();
  // The window can exist before its lists do, so both are tested.
  if (TFicheCours* fenetre = FicheCoursFenetre(); fenetre && fenetre->MultiListes)
    d.EntreesSelectionneesFiche = fenetre->MultiListes->NombreLignesSelectionnees();
  if (const DonneesFicheCours* fiche = FicheCoursCourante()) {
    // The context's array sets the bound, so the card must hold at least as many headings.
    for (std::size_t r = 0; r < d.EntreesParRubrique.size(); ++r) d.EntreesParRubrique[r] = fiche->NombreRubriques[r];
    d.CoursPeres = fiche->Compteurs[CF_Peres];
    d.CoursFils = fiche->Compteurs[CF_Fils];
  }
}

}  // namespace

// Reads everything at one moment, so that all rules judge the same state. The open base, the list
// type and the display flags come first because later lines depend on them.
TContexteCommandes LireContexteCommandes() {
  TContexteCommandes c;
  c.BaseOuverte = FichierOWK().Charge();
  c.UtilisateurConnecte = UtilisateurConnecte;
  c.Administrateur = ConnecteEstAdministrateur();
  c.MotDePasseModifiable = MotDePasseModifiableConnecte != 0;
  // With no global window, the base counts as unchanged.
  c.BaseModifiee = FicheGlobales && FicheGlobales->BaseModifiee();
  c.ModeTravail = ModeTravail;
  c.TypeListe = TypeListeCourante;
  c.CleAffichage = ServicesHotesAffichage.CleAffichageCourant();
  c.AffichageGrille = AffichageGrilleActif;
  c.AffichagePlanning = AffichagePlanningActif;
  c.AffichagePlanningHebdomadaire = AffichagePlanningHebdomadaireActif;
  c.AffichageCoursDeRessource = AffichageCoursDeRessourceActif;
  c.AffichageServices = AffichageServicesActif;
  c.AffichageTauxOccupation = AffichageTauxOccupationActif;
  // Rows still recorded as selected are ignored once the services display is left.
  c.LigneServicesSelectionnee = c.AffichageServices && !LignesServicesSelectionnees.empty();
  // A type outside the table leaves the count at its initial value instead of reading past the
  // end.
  if (c.TypeListe < NombreTypesListe) c.SelectionListe = NombreSelectionnes(c.TypeListe);
  // These four are taken whatever list is showing; the rules decide which one matters.
  c.SelectionMatieres = NombreSelectionnes(1);
  c.SelectionModules = NombreSelectionnes(TypeListeModules);
  c.SelectionCursus = NombreSelectionnes(TypeListeCursus);
  c.SelectionEtudiants = NombreSelectionnes(TypeListeEtudiants);
  // Looks through the selected relations, so it is done for the class list only.
  if (c.BaseOuverte && c.TypeListe == 4) c.ClasseSelectionnee = ClasseParmiSelection();
  c.DroitUsageExclusif = DroitUsageExclusif();
  c.DroitConsulterCours = DroitConsulterCours();
  c.DroitModifierCours = DroitModifierCours();
  c.DroitPlacementAutomatique = DroitPlacementAutomatique();
  c.DroitEnvoiMails = DroitEnvoiMails();
  // Without an open base no parameters are read, and both options keep their initial values.
  if (TParametresBase* p = c.BaseOuverte ? ParametresBase() : nullptr) {
    c.OptionCFA = p->CFA();
    c.OptionModulesCursus = p->ModulesEtCursus();
  }
  c.NombreCycles = ServicesEtatsCommandes.NombreCycles();
  if (c.BaseOuverte)
    if (TDefinitionImpression* d = ServicesHotesAffichage.DefinitionImpression()) c.ImpressionPossible = d->ImpressionPossible();
  // The display is asked only when the user has the right to send.
  c.EnvoiParMailPossible = c.DroitEnvoiMails && ServicesEtatsCommandes.AffichageEnvoyableParMail();
  c.CoursDansTable = TableCours() && XiNombreFiches(TableCours()) > 0;
  c.SelectionSurGrille = ModeSelectionSurGrille;
  c.SaisieEnPlace = SaisieEnPlaceEnCours();
  // The card is ignored while no base is open, so its counters and states stay at their initial
  // values.
  if (const DonneesFicheCours* fiche = c.BaseOuverte ? FicheCoursCourante() : nullptr) {
    c.CoursFiche = Integer(fiche->Cours.size());
    for (std::size_t i = 0; i < c.Etats.size(); ++i) c.Etats[i] = fiche->Etats[i];
    c.CoursSeulPlacable = CoursSeulPlacable(*fiche);
    // Asked only for a single course that can be placed, the one case where CmdPlacerAmenager uses
    // it.
    if (c.CoursSeulPlacable) c.BlocDeplacementModifie = ServicesEtatsCommandes.BlocDeplacementModifie();
  }
  if (TParametresUtilisateur* u = ParametresUtilisateur()) {
    // One set for a single selected course, the other for several; TRegles::Etat chooses between
    // them by the number of courses in each state.
    c.VerrouillageSoupleMono = u->VerrouillageSouple(true);
    c.VerrouillageSoupleMulti = u->VerrouillageSouple(false);
  }
  // Comes last because it reads BaseOuverte, TypeListe and SelectionListe from the context.
  LireContexteEdition(c);
  return c;
}
