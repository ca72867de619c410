/*
 * Builds the application's main tabs from a constant table and decides which of them the current
 * user sees. Creating a tab runs RemplirOnglet, which looks up the tab's row by key, translates
 * its texts, creates its displays and resolves their frame class names through ClasseFicheNommee.
 * Rows whose test is not Toujours also get a state handler, which re-reads rights, options and
 * working mode at each call and applies the answer to visibility and availability. Tabs and
 * displays with a row share one activation handler, which refuses while an in-place entry is
 * running. A key must therefore be spelled alike in the table and in CreerOngletsPrincipaux.
 */
#include "display/main/SupOnglets.h"

#include <map>

#include "data/resources/SupParametres.h"
#include "display/AffichageZV.h"
#include "display/lists/FicheListeGroupe.h"
#include "display/lists/FichelisteMatiere.h"
#include "display/lists/FicheListeEcartsT3ProfesseursCFA.h"
#include "display/lists/FicheListeProfesseursCFA.h"
#include "display/lists/FicheListeProfesseur.h"
#include "display/lists/FicheListeSalle.h"
#include "display/lists/EquipePedagogique.h"
#include "display/lists/FicheAffichagePlanning.h"
#include "display/lists/FicheGrilleDisponibilites.h"
#include "display/lists/FicheListeCours.h"
#include "display/lists/ListeEleves.h"
#include "display/lists/FicheAffichageNulle.h"
#include "display/main/FicheAffichageContraintesMatiere.h"
#include "display/main/FicheAffichageInfosProfIdent.h"
#include "display/main/FicheAffichageInfosEleve.h"
#include "display/main/FicheAffLstParties.h"
#include "display/main/FicheAffichageApportMatiere.h"
#include "framework/Traduction.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "netlib/Droits.h"
#include "screens/curricula/subdivision/FicheAffEleves.h"
#include "screens/curricula/subdivision/FicheAffichageComposantes.h"
#include "screens/curricula/subdivision/FicheAffichageLiens.h"
#include "screens/curricula/apprentices/FicheSuiviHebdomadaireCFA.h"
#include "screens/curricula/curricula/FicheAffichageCursus.h"
#include "screens/curricula/curricula/FicheAffichageModule.h"
#include "screens/curricula/curricula/FicheListeCursus.h"
#include "screens/curricula/subdivision/FicheAffichageParties.h"
#include "screens/settings/lists/FicheAffichageDomaineDePresence.h"
#include "screens/settings/lists/FicheListeClasse.h"
#include "screens/settings/occupation/FicheListeSallesTauxOccupation.h"
#include "screens/settings/occupation/FichePlanningHebdomadaire.h"
#include "screens/settings/rooms/FicheGeneration.h"
#include "screens/settings/services/FicheServices.h"
#include "screens/courses/EcrAffCoursDeRessource.h"
#include "screens/courses/EcrLibre.h"
#include "ui/controls/Saisies.h"

using T = TTestEtatOnglet;

// Takes a fresh snapshot of the settings and rights and returns it by value. Keeping these reads
// here lets EtatOngletAutorise depend on its arguments alone. The base parameters are dereferenced
// without a check, so they must be available when the state tests run. A new right needs a field
// in the structure, a line here and a case in EtatOngletAutorise; a field not filled here stays
// false and hides whatever depends on it.
TContexteEtatOnglets ContexteEtatOngletsCourant() {
  TContexteEtatOnglets c;
  c.ModulesEtCursus = ParametresBase()->ModulesEtCursus();
  c.CFA = ParametresBase()->CFA();
  c.GestionEleves = ParametresEtablissement.GestionParEleves;
  // The only field derived by comparison: every working mode other than 2 counts as not
  // consulting, which sends the two booking tests to their other branch.
  c.Consultation = ModeTravail == 2;
  c.ConsulterProfs = DroitConsulterEnseignants();
  c.ConsulterOccupationProfs = DroitConsulterOccupationEnseignants();
  c.ConsulterCours = DroitConsulterCours();
  c.ServicesMatieres = DroitServicesMatieres();
  c.ServicesProfs = DroitServicesEnseignants();
  c.ServicesDiplomes = DroitServicesDiplomes();
  c.ServicesSalles = DroitServicesSalles();
  c.VisualisationReservationSalles = DroitVisualisationReservationSalles();
  c.RechercheSalles = DroitRechercheSalles();
  c.ReservationSalles = DroitReservationSalles();
  return c;
}

// Pure function of the test and the snapshot, so the same inputs give the same answer and no
// global state is read.
bool EtatOngletAutorise(TTestEtatOnglet test, const TContexteEtatOnglets& c) {
  switch (test) {
    case T::Toujours: return true;
    case T::ModulesEtCursus: return c.ModulesEtCursus;
    case T::ConsultationProfs: return c.ConsulterProfs;
    case T::ConsultationCours: return c.ConsulterCours;
    case T::GestionEleves: return c.GestionEleves;
    case T::ServicesMatieres: return c.ServicesMatieres;
    case T::ServicesProfs: return c.ServicesProfs;
    case T::ServicesDiplomes: return c.ServicesDiplomes;
    case T::ServicesSalles: return c.ServicesSalles;
    case T::OccupationProfs: return c.ConsulterOccupationProfs;
    // Both conditions are needed. With CFA true but ConsulterOccupationProfs false the result is
    // false, so the four CFA displays of the teachers' tab disappear together with its OCCUPATION
    // display.
    case T::CFA: return c.CFA && c.ConsulterOccupationProfs;
    // The working mode picks which right counts, and the other one is ignored. In consultation
    // with VisualisationReservationSalles false and RechercheSalles true the answer is false;
    // outside consultation the same rights give true.
    case T::ReservationSallesSalles: return c.Consultation ? c.VisualisationReservationSalles : c.RechercheSalles;
    // Same choice as for the rooms tab, except that outside consultation the right to book is
    // required instead of the right to search. A user with RechercheSalles but not
    // ReservationSalles then sees RESERVATIONSALLE under SALLES and not under COURS.
    case T::ReservationSallesCours: return c.Consultation ? c.VisualisationReservationSalles : c.ReservationSalles;
  }
  // Reached only by a value outside the listed enumerators, which is then refused. With no default
  // label in the switch, compilers can warn when a new enumerator has no case.
  return false;
}

namespace {

// The displays every resource tab shares, with its own list frame.
TLigneAffichageOnglet Liste(const char* liste) {
  // The values are positional: key, caption key, hint key, picture, list class, detail class,
  // test. The first six are all const char*, so two swapped entries still compile. The row stores
  // the pointer it receives, so liste must outlive the table; the callers pass string literals.
  // The detail side is the empty frame, as this display consists of the list alone.
  return {"LISTE", "SupConstListe", "SupConstAfficherLaListe", "AffichageListe", liste, "TFicheAffichageNulle",
          T::Toujours};
}
// Shared by teachers, classes, groups, rooms and courses with the same texts, so changing a key
// here changes the display in all five tabs.
TLigneAffichageOnglet GrilleIndispo(const char* liste) {
  return {"GRILLEINDISPO", "EcrAffDonneeProfesseurHintGrilleOccProfs", "EcrMenusLaGrille",
          "AffichageContrainteRessource", liste, "TFicheAffichageDonneeGrilleOWK", T::Toujours};
}
// The list frame is the one the tab's other displays use, so only the detail side differs from one
// display to the next.
TLigneAffichageOnglet GrilleOWK(const char* liste) {
  return {"GRILLEOWK", "SupConstLemploi_du_temps3", "EcrMenusLEmploiTemps", "AffichageEmploiDuTemps", liste,
          "TFicheAffichageGrilleZoom", T::Toujours};
}
// The COURS tab does not use this helper: it writes its own PLANNINGJOUR row because its caption
// and hint keys differ, so a change here does not reach it.
TLigneAffichageOnglet PlanningJour(const char* liste) {
  return {"PLANNINGJOUR", "EcrAffPlanningSalleHintEnListe", "EcrMenusPlanningParSalle", "AFFICHAGEPLANNING", liste,
          "TFicheAffichagePlanning", T::Toujours};
}
TLigneAffichageOnglet PlanningHebdo(const char* liste) {
  return {"PLANNINGHEBDO", "EcrAffPlanningClasseHintParSemaine", "EcrMenusPlanningHebdoParClasse",
          "AffichagePlanningHebdomadaire", liste, "TFicheAffichagePlanningHebdomadaire", T::Toujours};
}
// Takes no list argument because the display brings its own list frame in place of the tab's. The
// test is fixed to Toujours, which suits CLASSES and SALLES; the teachers' tab spells out the same
// row in order to require OccupationProfs.
TLigneAffichageOnglet Occupation() {
  return {"OCCUPATION", "EcrAffDonneeSalleHintTauxOccupation", "EcrMenusTauxOccupation", "AffichageStatistiques",
          "TFicheListeSallesTauxOccupation", "TFicheAffichageNulle", T::Toujours};
}
TLigneAffichageOnglet CoursRessource(const char* liste) {
  return {"COURSRESSOURCE", "SupConstLes_cours2", "EcrMenusLesCours", "AffichageListeDesCoursDeRessource", liste,
          "TFicheAffichageCoursDeRessource", T::Toujours};
}
TLigneAffichageOnglet Presence(const char* liste) {
  return {"PRESENCE", "EcrAffDonneeProfesseurHintListeDomainesDePresence", "EcrMenusPresents",
          "AffichageSemainePresence", liste, "TFicheAffichageDomaineDePresence", T::Toujours};
}
// The empty list name resolves to nullptr in ClasseFicheNommee, so this display has a detail side
// only. The test is a parameter because each tab using it depends on a different right.
TLigneAffichageOnglet Service(TTestEtatOnglet test) {
  return {"SERVICE", "SupConstLesDecomptesHoraires", "EcrMenusDecompteHoraire", "AffichageDecompteHoraire", "",
          "TFicheAffichageServices", test};
}
TLigneAffichageOnglet Intervenant(const char* liste) {
  return {"INTERVENANT", "EcrMenusLesIntervenants", "EcrAffDonneeClasseHintListeIntervenants",
          "AFFICHAGEEQUIPEPEDAGOGIQUE", liste, "TFicheAffEquipePedagogique", T::Toujours};
}
// Guarded by its own test because the tabs that use it, CLASSES and GROUPES, are themselves shown
// whatever the student management option says.
TLigneAffichageOnglet ListeEleves(const char* liste) {
  return {"LISTEELEVES", "EcrMenusEleves", "EcrAffDonneeClasseHintEleves", "AFFICHAGEELEVE", liste, "TFicheAffEleves",
          T::GestionEleves};
}

// Builds the whole table, in which the order of rows and of displays carries meaning:
// RemplirOnglet creates displays in this order and activates the first. Display keys are unique
// only within a tab: COMPOSANTE appears under CLASSES, ETUDIANTS and GROUPES with a different
// detail frame each time. The table holds translation keys, not texts, so it does not depend on
// the language.
std::vector<TLigneOnglet> ConstruireLignesOnglets() {
  std::vector<TLigneOnglet> l;
  l.push_back({"MATIERES", "SupConstMatieres1", "", T::Toujours,
               {Liste("TFichelisteMatiere"),
                {"CONTRAINTES", "EcrAffDonneeMatiereHintContraintesMatieres", "SupongletMatieresAfficherContraintes",
                 "AffichageContrainteMatiere", "TFichelisteMatiere", "TFicheAffichageContraintesMatiere", T::Toujours},
                Service(T::ServicesMatieres)}});
  // The condition sits on the tab, so its two displays need none of their own. Each display has
  // its own list frame, unlike the tabs where one list serves nearly all displays.
  l.push_back({"MODULESCURSUS", "SupConstModulesEtCursus", "SupConstModules", T::ModulesEtCursus,
               {{"MODULES", "EcrAffDonneeModuleCursusHintModule", "EcrMenusModuleCursusHintModule", "AFFICHAGEMODULE",
                 "TFicheListeModules", "TFicheAffichageModule", T::Toujours},
                {"CURSUS", "EcrAffDonneeModuleCursusHintCursus", "EcrMenusHintCursus", "AFFICHAGECURSUS",
                 "TFicheListeCursus", "TFicheAffichageCursus", T::Toujours}}});
  const char* prof = "TFicheListeProfesseur";
  // The tab's test and the displays' tests are evaluated separately. A user who may consult
  // teachers but not their occupation keeps the tab and loses OCCUPATION and the four CFA
  // displays, while IDENTITE and the grids stay.
  l.push_back({"PROFESSEURS", "SupConstEnseignants1", "", T::ConsultationProfs,
               {Liste(prof),
                {"IDENTITE", "EcrAffDonneeProfesseurHintIdentite", "EcrMenusFicheEnseignant", "AffichageFiche", prof,
                 "TFicheAffichageInfosProfIdent", T::Toujours},
                GrilleIndispo(prof), GrilleOWK(prof), PlanningJour(prof), PlanningHebdo(prof),
                {"OCCUPATION", "EcrAffDonneeSalleHintTauxOccupation", "EcrMenusTauxOccupation", "AffichageStatistiques",
                 "TFicheListeSallesTauxOccupation", "TFicheAffichageNulle", T::OccupationProfs},
                CoursRessource(prof), Presence(prof), Service(T::ServicesProfs),
                {"CFABASESTATUTAIRE", "SupConstBase_annuelle_statutaire3", "SupConstAfficherBaseAnnuelleStatutaire",
                 "AffichageListeKMWA", "TFicheListeProfesseursCFA", "TFicheAffichageNulle", T::CFA},
                {"CFASUIVIHEBDO", "SupConstSuivi_par_semaine3", "SupConstAfficherSuiviParSemaine",
                 "AffichageRealiseParSemaine", "TFicheListeProfesseursCFA", "TFicheSuiviHebdomadaireCFA", T::CFA},
                {"CFAECARTST3", "EcrAffDonneeProfesseurHintSupervisionEcartsT3CFA", "EcrMenusAfficherEcartT3",
                 "AffichageTempsNonUtilise", "TFicheListeEcartsT3ProfesseursCFA", "TFicheAffichageNulle", T::CFA},
                {"CFARECAPANNUEL", "SupConstRécapitulatif_annuel3", "SupConstAfficherRecapitulatifAnnuel",
                 "AffichageTableau", "TFicheListeProfesseursCFA", "TFicheAffichageNulle", T::CFA}}});
  const char* classe = "TFicheListeClasse";
  // The tab is always present, so the optional displays carry their own conditions: APPMATIERE
  // follows the modules and curricula option, the student list follows student management and
  // SERVICE follows the diploma right.
  l.push_back({"CLASSES", "SupConstDiplomes2", "", T::Toujours,
               {Liste(classe), GrilleIndispo(classe), GrilleOWK(classe), PlanningJour(classe), PlanningHebdo(classe),
                Intervenant(classe),
                {"APPMATIERE", "EcrMenusApports", "SupConstLes_apports_matière4", "AFFICHAGECURSUS", classe,
                 "TFicheAffichageApportMatiere", T::ModulesEtCursus},
                {"COMPOSANTE", "EcrAffPartiesPartiesDe", "EcrAffDonneeClasseHintPartitions", "AFFICHAGEPARTIES", classe,
                 "TFicheAffichageParties", T::Toujours},
                ListeEleves(classe), CoursRessource(classe), Occupation(), Presence(classe),
                Service(T::ServicesDiplomes),
                {"LIENS", "SupConstLes_liens_entre_parties4", "EcrMenusLiens", "AffichageLienEntreParties", classe,
                 "TFicheAffichageLiens", T::Toujours}}});
  const char* eleve = "TFicheListeEtudiants";
  // Student management is tested on the tab as a whole, so the displays below it are all Toujours.
  l.push_back({"ETUDIANTS", "EcrOngletDonneeEleves", "", T::GestionEleves,
               {Liste(eleve),
                {"IDENTITE", "EcrAffDonneeEleveHintIdentite", "EcrMenusEleveIdentite", "AffichageFiche", eleve,
                 "TFicheAffichageInfosEleve", T::Toujours},
                {"COMPOSANTE", "SupConstLesPartiesEtLesRegroupements", "SupConstAfficherLesPartiesEtLesRegroupements",
                 "AffichageParties", eleve, "TFicheAffLstParties", T::Toujours},
                GrilleOWK(eleve), CoursRessource(eleve), Presence(eleve)}});
  const char* groupe = "TFicheListeGroupe";
  l.push_back({"GROUPES", "SupConstGroupes1", "SupConstRegroupCourt", T::Toujours,
               {Liste(groupe), GrilleIndispo(groupe), GrilleOWK(groupe), CoursRessource(groupe),
                {"COMPOSANTE", "SupConstLes_parties2", "SupConstLes_composantes2", "AffichageParties", groupe,
                 "TFicheAffichageComposantes", T::Toujours},
                ListeEleves(groupe)}});
  const char* salle = "TFicheListeSalle";
  // RESERVATIONSALLE opens the same detail class here and under COURS, but with a different test,
  // since outside consultation the two tabs require different rights.
  l.push_back({"SALLES", "SupConstSalles1", "", T::Toujours,
               {Liste(salle), GrilleIndispo(salle), GrilleOWK(salle), PlanningJour(salle), PlanningHebdo(salle),
                Occupation(), Intervenant(salle),
                {"GROUPESALLE", "EcrMenusGroupeSalle", "EcrAffDonneeClasseHintGroupeSalle", "AFFICHAGEGROUPE", salle,
                 "TFicheGeneration", T::Toujours},
                {"RESERVATIONSALLE", "EcrAffDonneeSalleHintRechercheSalle", "EcrMenusSalleLibre",
                 "AffichageRechercheSalle", salle, "TFicRechercheSallesLibres", T::ReservationSallesSalles},
                Service(T::ServicesSalles)}});
  const char* cours = "TFicheListeCours2";
  l.push_back({"COURS", "SupConstCours1", "", T::ConsultationCours,
               {Liste(cours), GrilleIndispo(cours), GrilleOWK(cours),
                {"PLANNINGJOUR", "EcrAffDonneeCoursPlanningGeneral", "EcrMenusAfficherPlanningGeneral",
                 "AFFICHAGEPLANNING", cours, "TFicheAffichagePlanning", T::Toujours},
                {"RESERVATIONSALLE", "EcrAffDonneeCoursHintRechercheSalle", "EcrMenusSalleLibreCours",
                 "AffichageRechercheSalle", cours, "TFicRechercheSallesLibres", T::ReservationSallesCours}}});
  return l;
}

// Linear search by key; the comparison is on contents because cle is a std::string. The pointer
// returned stays valid, as it points into the constant static table of LignesOnglets. An unknown
// key gives nullptr, which the caller must check.
const TLigneOnglet* LigneOnglet(const std::string& cle) {
  for (const TLigneOnglet& o : LignesOnglets())
    if (cle == o.Cle) return &o;
  return nullptr;
}

// The state test of an object: visible and enabled together.
TSurTestAffichage TestEtat(TTestEtatOnglet test) {
  // The test is captured by value, so the handler does not depend on the table row or on the call
  // that created it.
  return [test](Integer, TObjetAffichage* objet, bool& change) {
    // The snapshot is taken at each call and not when the handler is created, so a change of user,
    // base or working mode takes effect at the next broadcast.
    const bool autorise = EtatOngletAutorise(test, ContexteEtatOngletsCourant());
    // The comparison has to come before SetVisible, which overwrites the old state. The flag is
    // only ever raised here, never reset, so a change reported earlier through the same variable
    // is not lost when a later object is unchanged.
    if (objet->Visible() != autorise) change = true;
    objet->SetVisible(autorise);
    objet->SetDisponible(autorise);
  };
}

// Called from the tab constructors once the TOnglet base is built, because it needs the tab's key
// and its display collection. Calling it twice on one tab would create its displays twice.
void RemplirOnglet(TOnglet* onglet) {
  const TLigneOnglet* ligne = LigneOnglet(onglet->Cle());
  // A key without a row leaves the tab as the base constructor made it: no caption, handlers or
  // displays are added, and no error is raised. The constructors' default empty key also finds no
  // row.
  if (!ligne) return;
  onglet->SetLibelle(TraduireCle(ligne->CleLibelle));
  // Looks at the first character, so a row without a short caption must hold "" and never a null
  // pointer. MATIERES keeps its short caption untouched, while GROUPES receives a translated one.
  if (*ligne->CleLibelleCourt) onglet->SetLibelleCourt(TraduireCle(ligne->CleLibelleCourt));
  // A Toujours row gets no handler at all, so the state broadcast changes nothing on it through
  // this code.
  if (ligne->Test != T::Toujours) onglet->SurTest = TestEtat(ligne->Test);
  onglet->SurDemandeActivation = DemandeActivationOnglet;
  // The cast yields null when the work group is of another type or there is none; the displays are
  // then created without pictures and everything else still works.
  auto* groupe = dynamic_cast<TGroupeDeTravailZV*>(onglet->GroupeDeTravail());
  for (const TLigneAffichageOnglet& a : ligne->Affichages) {
    auto* affichage = new TListeEtAffichageZV(onglet->Affichages(), a.Cle);
    affichage->SetLibelle(TraduireCle(a.CleLibelle));
    affichage->SetHint(TraduireCle(a.CleBulle));
    if (groupe) affichage->AffecterImage(groupe->Image(a.Image));
    // The flag tells the two sides apart when a name is unknown: the list side becomes nullptr,
    // while the detail side falls back to the empty frame.
    affichage->ClasseListe = ClasseFicheNommee(a.ClasseListe, false);
    affichage->ClasseFiche = ClasseFicheNommee(a.ClasseFiche, true);
    if (a.Test != T::Toujours) affichage->SurTest = TestEtat(a.Test);
    affichage->Activer(false, 0);
    affichage->SurDemandeActivation = DemandeActivationOnglet;
  }
  if (onglet->Affichages()->Nombre() > 0) onglet->Affichages()->SetActif(onglet->Affichages()->Objet(0));
}

}  // namespace

const std::vector<TLigneOnglet>& LignesOnglets() {
  // Built on the first call and kept until the program ends, so references and pointers into it
  // remain usable. Initialisation of a local static is thread-safe in C++11 and later.
  static const std::vector<TLigneOnglet> lignes = ConstruireLignesOnglets();
  return lignes;
}

// Turns a class name from the table into its class reference. A frame newly named in the table
// also needs an entry in this map, with exactly the same spelling and case; a missing entry raises
// no error, it only triggers the fallback at the end.
TClass ClasseFicheNommee(const std::string& nom, bool detail) {
  static const std::map<std::string, TClass> classes = {
      {"TFicheListeCours2", TFicheListeCours2::StaticClass()},
      {"TFicheListeEtudiants", TFicheListeEtudiants::StaticClass()},
      {"TFicheAffichageDonneeGrilleOWK", TFicheAffichageDonneeGrilleOWK::StaticClass()},
      {"TFicheAffichagePlanning", TFicheAffichagePlanning::StaticClass()},
      {"TFicheAffEquipePedagogique", TFicheAffEquipePedagogique::StaticClass()},
      {"TFicheAffichageParties", TFicheAffichageParties::StaticClass()},
      {"TFicheListeCursus", TFicheListeCursus::StaticClass()},
      {"TFicheListeModules", TFicheListeModules::StaticClass()},
      {"TFicheListeSalle", TFicheListeSalle::StaticClass()},
      {"TFicheListeProfesseur", TFicheListeProfesseur::StaticClass()},
      {"TFicheListeEcartsT3ProfesseursCFA", TFicheListeEcartsT3ProfesseursCFA::StaticClass()},
      {"TFicheListeProfesseursCFA", TFicheListeProfesseursCFA::StaticClass()},
      {"TFicheListeGroupe", TFicheListeGroupe::StaticClass()},
      {"TFichelisteMatiere", TFichelisteMatiere::StaticClass()},
      {"TFicheAffichageModule", TFicheAffichageModule::StaticClass()},
      {"TFicheAffichageCursus", TFicheAffichageCursus::StaticClass()},
      {"TFicheAffichageLiens", TFicheAffichageLiens::StaticClass()},
      {"TFicheAffEleves", TFicheAffEleves::StaticClass()},
      {"TFicheAffichageComposantes", TFicheAffichageComposantes::StaticClass()},
      {"TFicheAffichageGrilleZoom", TFicheAffichageGrilleZoom::StaticClass()},
      {"TFicheAffichageNulle", TFicheAffichageNulle::StaticClass()},
      {"TFicheAffichageContraintesMatiere", TFicheAffichageContraintesMatiere::StaticClass()},
      {"TFicheAffichageInfosProfIdent", TFicheAffichageInfosProfIdent::StaticClass()},
      {"TFicheAffichageInfosEleve", TFicheAffichageInfosEleve::StaticClass()},
      {"TFicheAffLstParties", TFicheAffLstParties::StaticClass()},
      {"TFicheAffichageApportMatiere", TFicheAffichageApportMatiere::StaticClass()},
      {"TFicheAffichageServices", TFicheAffichageServices::StaticClass()},
      {"TFicheListeSallesTauxOccupation", TFicheListeSallesTauxOccupation::StaticClass()},
      {"TFicheAffichagePlanningHebdomadaire", TFicheAffichagePlanningHebdomadaire::StaticClass()},
      {"TFicheGeneration", TFicheGeneration::StaticClass()},
      {"TFicheSuiviHebdomadaireCFA", TFicheSuiviHebdomadaireCFA::StaticClass()},
      {"TFicheAffichageDomaineDePresence", TFicheAffichageDomaineDePresence::StaticClass()},
      {"TFicheListeClasse", TFicheListeClasse::StaticClass()},
      {"TFicheAffichageCoursDeRessource", TFicheAffichageCoursDeRessource::StaticClass()},
      {"TFicRechercheSallesLibres", TFicRechercheSallesLibres::StaticClass()},
  };
  // Tested before the lookup, so an empty name gives nullptr even when detail is true; the empty
  // frame replaces only a name that is present but unknown.
  if (nom.empty()) return nullptr;
  auto it = classes.find(nom);
  if (it != classes.end()) return it->second;
  // For an unknown name "X", detail true gives TFicheAffichageNulle and detail false gives
  // nullptr.
  return detail ? TFicheAffichageNulle::StaticClass() : nullptr;
}

// The object and the flag are ignored, so one function serves tabs and displays alike and the
// answer depends only on whether an entry is running. Both paths write autoriser, so its initial
// value does not matter.
void DemandeActivationOnglet(TObjetAffichage*, bool, bool& autoriser) {
  if (CrochetSaisieEnPlaceEnCours()) {
    // Ending the entry here is what lets the next request through: once the hook no longer reports
    // an entry, the same click is accepted.
    InterrompreSaisieEnPlace(false);
    autoriser = false;
    return;
  }
  autoriser = true;
}

// Defines the constructors of the classes that the header declares with a macro of the same name;
// that one is undefined at the end of the header, so the name is free here. A new tab needs a line
// in both lists, a table row and a creation call below.
#define QUILLON_ONGLET_PRINCIPAL(Nom) \
  Nom::Nom(TOnglets* collection, const std::string& cle) : TOnglet(collection, cle) { RemplirOnglet(this); }
QUILLON_ONGLET_PRINCIPAL(TOngletMatieres)
QUILLON_ONGLET_PRINCIPAL(TOngletModulesCursus)
QUILLON_ONGLET_PRINCIPAL(TOngletProfesseurs)
QUILLON_ONGLET_PRINCIPAL(TOngletClasses)
QUILLON_ONGLET_PRINCIPAL(TOngletEtudiants)
QUILLON_ONGLET_PRINCIPAL(TOngletGroupes)
QUILLON_ONGLET_PRINCIPAL(TOngletSalles)
QUILLON_ONGLET_PRINCIPAL(TOngletCours)
#undef QUILLON_ONGLET_PRINCIPAL

void CreerOngletsPrincipaux(TGroupeDeTravail* groupe) {
  // The tabs are created in the order of the table. The pointers are not kept here: each tab
  // receives the collection in its constructor and is reached through it afterwards.
  TOnglets* onglets = groupe->Onglets();
  // The class does not determine the content, the key does: all the constructors have the same
  // body, and the string passed selects the table row.
  new TOngletMatieres(onglets, "MATIERES");
  new TOngletModulesCursus(onglets, "MODULESCURSUS");
  new TOngletProfesseurs(onglets, "PROFESSEURS");
  new TOngletClasses(onglets, "CLASSES");
  new TOngletEtudiants(onglets, "ETUDIANTS");
  new TOngletGroupes(onglets, "GROUPES");
  new TOngletSalles(onglets, "SALLES");
  new TOngletCours(onglets, "COURS");
}
