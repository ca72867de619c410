/*
 * Builds and owns the two collections of tabs, settings and preferences, that their modal windows
 * show. Each Creer function makes an empty collection, then Construire fills it category by
 * category through CreerGroupe and CreerOnglet, which set labels, colour scheme, frame class name
 * and activation question. Later the collection's test pass calls the SurTest handlers, which set
 * visibility from the current user or base. The two collections are unrelated classes with
 * parallel code, sharing the rule in AutoriserActivation and the helper FixerVisible.
 */
#include "screens/settings/window/GroupesParametres.h"

#include "framework/Traduction.h"
#include "data/resources/SupParametres.h"
#include "netlib/NetHooks.h"
#include "screens/courses/EcrSelec.h"

namespace {

// Both pointers own their collection. The accessors lend them out, so a caller must not delete
// what it gets or keep it past the matching Liberer call.
TGroupesParametres* groupesParametres = nullptr;
TGroupesPreferences* groupesPreferences = nullptr;

// Sets the tab's Visible flag; `change` when it moved.
void FixerVisible(TObjetAffichage* onglet, bool visible, bool& change) {
  // Without a tab, change keeps the caller's value. Otherwise it is assigned, not combined with
  // its earlier value: a visible tab given false yields true the first time and false when the
  // same call is repeated.
  if (!onglet) return;
  change = onglet->Visible() != visible;
  onglet->SetVisible(visible);
}

}  // namespace

// The cast tells which collection the tab is in. A tab made without a category, or in a
// preferences collection, gets no question here; TOngletPreference sets its own.
TOngletParametre::TOngletParametre(TOnglets* collection, const std::string& cle) : TOnglet(collection, cle) {
  TGroupeDeTravail* groupe = GroupeDeTravail();
  if (groupe && dynamic_cast<TGroupesParametres*>(groupe->CollectionAffichage()))
    SurDemandeActivation = TGroupesParametres::AutoriserActivation;
}

TGroupesParametres::TGroupesParametres(TObject* proprietaire)
    : TGroupesDeTravail(proprietaire), jeu_(JeuCouleurs(JeuCouleursSouris)) {}

// The category takes the scheme held at this moment; SetJeuxCouleurs brings it up to date
// afterwards.
TGroupeDeTravail* TGroupesParametres::CreerGroupe(const std::string& cle, const char* cleLibelle) {
  auto* groupe = new TGroupeDeTravail(this, cle);
  groupe->SetLibelle(TraduireCle(cleLibelle));
  groupe->SetJeuxCouleurs(jeu_);
  groupe->SurDemandeActivation = AutoriserActivation;
  return groupe;
}

// The frame class is stored as text and no frame is made here, so a misspelt name still compiles
// and shows up only as a tab without a frame.
TOngletParametre* TGroupesParametres::CreerOnglet(TGroupeDeTravail* groupe, const std::string& cle,
                                                  const char* cleLibelle, const char* classeFiche, bool actif) {
  auto* onglet = new TOngletParametre(groupe->Onglets(), cle);
  onglet->SetLibelle(TraduireCle(cleLibelle));
  onglet->ClasseFiche = classeFiche;
  // Activation comes last, once the label and frame class are in place. When several tabs of a
  // category pass true, each is activated in turn, in creation order.
  if (actif) onglet->Activer(false, 0);
  return onglet;
}

void TGroupesParametres::Construire() {
  CreerGroupeGeneral();
  CreerGroupeOptionnel();
  CreerGroupeAutres();
}

void TGroupesParametres::CreerGroupeGeneral() {
  TGroupeDeTravail* g = CreerGroupe("GEN", Q_CLE_TRADUCTION("EcrMenusParamAdmin"));
  CreerOnglet(g, "HORAIRES", Q_CLE_TRADUCTION("EcrParametreEtablissementHoraires"),
              "TFicheParametreEtablissementHoraires", true);
  CreerOnglet(g, "FERIES", Q_CLE_TRADUCTION("EcrParametreEtablissementFeries"), "TFicheParametreEtablissementFeries",
              false);
  CreerOnglet(g, "MIJOURNEE", Q_CLE_TRADUCTION("SupConstPause_déjeuner3"),
              "TFicheParametreEtablissementPauseDejeuner", false);
  CreerOnglet(g, "INTERC", Q_CLE_TRADUCTION("EcrParametrePreferencePlacementEspacementMin"),
              "TFicheParametresListeIntercours", false);
  CreerOnglet(g, "PERIODES", Q_CLE_TRADUCTION("SupConstClôturer_une_période5"),
              "TFicheParametreEtablissementVerrouPeriode", false);
}

// STATUT is the tab activated here, although it is created last.
void TGroupesParametres::CreerGroupeOptionnel() {
  TGroupeDeTravail* g = CreerGroupe("OPT", Q_CLE_TRADUCTION("EcrParametreNouveauModulesOptionnels"));
  CreerOnglet(g, "SITE", Q_CLE_TRADUCTION("SupConstSites"), "TFicheParametreEtablissementSites", false);
  CreerOnglet(g, "ETUDIANT", Q_CLE_TRADUCTION("EcrParametreNouveauEtudiantsCursus"),
              "TFicheParametreEtablissementEtudiants", false);
  TOngletParametre* statuts =
      CreerOnglet(g, "STATUT", Q_CLE_TRADUCTION("SupConstCFA"), "TFicheParametreKMWAStatutsEnseignants", true);
  statuts->SurTest = TesterOngletStatuts;
}

// The first five tabs are activated one after the other, DISPO last; the two with a test handler
// are not activated.
void TGroupesParametres::CreerGroupeAutres() {
  TGroupeDeTravail* g = CreerGroupe("AUT", Q_CLE_TRADUCTION("EcrMenusParamAutres"));
  CreerOnglet(g, "POND", Q_CLE_TRADUCTION("SupConstPondérations2"), "TFicheParametresListePonderations", true);
  CreerOnglet(g, "TYPE", Q_CLE_TRADUCTION("EcrEditionTypes"), "TFicheParametresListeTypes", true);
  CreerOnglet(g, "CALENDRIER", Q_CLE_TRADUCTION("SupConstCalendriers1"), "TFicheCalendrier", true);
  CreerOnglet(g, "FAMILLE", Q_CLE_TRADUCTION("EcrFamilFamilles"), "TFicheEditeurFamilles", true);
  TOngletParametre* dispo = CreerOnglet(g, "DISPO", Q_CLE_TRADUCTION("SupConstDisponibiliteParDefaut"),
                                        "TFicheStandard", true);
  dispo->SetLibelleCourt(TraduireCle("SupConstDisponibiliteParDefautCourt"));
  TOngletParametre* sauvegarde = CreerOnglet(g, "GENSAU", Q_CLE_TRADUCTION("EcrPreferencesGeneralesSauvegarde"),
                                             "TFicheParametrePreferencesGeneralesSauvegarde", false);
  // The handler is attached after creation, so it has no effect on the tab until a test pass runs.
  sauvegarde->SurTest = TesterOngletSauvegarde;
  TOngletParametre* journal = CreerOnglet(g, "GENJOU", Q_CLE_TRADUCTION("EcrPreferencesGeneralesJournal"),
                                          "TFicheParametrePreferencesGeneralesJournal", false);
  journal->SurTest = TesterOngletJournal;
}

void TGroupesParametres::SetJeuxCouleurs(const TJeuxCouleurs& jeu) {
  // Stored before the loop so that a category created later through CreerGroupe starts with the
  // same colours.
  jeu_ = jeu;
  for (Integer i = 0; i < Nombre(); ++i)
    if (TGroupeDeTravail* g = GroupeDeTravail(i)) g->SetJeuxCouleurs(jeu);
}

// The answer is written on every call, replacing whatever autorise held. With the selection dialog
// shown, a user's click gives false while a change made by the program gives true, without the
// dialog being looked up.
void TGroupesParametres::AutoriserActivation(TObjetAffichage*, bool parUtilisateur, bool& autorise) {
  autorise = !(parUtilisateur && SelectionVisible());
}

// Shows the tab whatever the user or the pass parameter, so change is true only if something had
// hidden it.
void TGroupesParametres::TesterOngletStatuts(Integer, TObjetAffichage* onglet, bool& change) {
  FixerVisible(onglet, true, change);
}

// The administrator right is read anew on each pass, so after a change of user the tab is right
// only once Diffuser has run again.
void TGroupesParametres::TesterOngletSauvegarde(Integer, TObjetAffichage* onglet, bool& change) {
  FixerVisible(onglet, ConnecteEstAdministrateurNet(), change);
}

void TGroupesParametres::TesterOngletJournal(Integer, TObjetAffichage* onglet, bool& change) {
  FixerVisible(onglet, false, change);
}

// A missing tab and a tab outside any category both give the empty string, so callers need no null
// test of their own.
std::string CleGroupeOngletParametre(const TOnglet* onglet) {
  if (!onglet) return {};
  const TGroupeDeTravail* groupe = onglet->GroupeDeTravail();
  return groupe ? groupe->Cle() : std::string();
}

TGroupesParametres* GroupesParametres() { return groupesParametres; }

void CreerGroupesParametres() {
  if (groupesParametres) return;
  // The pointer is set before Construire, so GroupesParametres already answers while the
  // categories are being made.
  groupesParametres = new TGroupesParametres();
  groupesParametres->Construire();
}

// Deleting a null pointer does nothing, so a second call is harmless. The reset lets
// CreerGroupesParametres build a fresh collection later.
void LibererGroupesParametres() {
  delete groupesParametres;
  groupesParametres = nullptr;
}

// A selection form that exists but is hidden counts as not visible, just like no form at all.
bool SelectionVisible() {
  TFicheSelection* f = FicheSelectionExistante();
  return f && f->Visible();
}

// --- preferences ----------------------------------------------------------------------------

TOngletPreference::TOngletPreference(TOnglets* collection, const std::string& cle)
    : TOngletParametre(collection, cle) {
  // The base constructor has already run and found no TGroupesParametres, since neither collection
  // class derives from the other. This second cast is what gives a preferences tab its question.
  TGroupeDeTravail* groupe = GroupeDeTravail();
  if (groupe && dynamic_cast<TGroupesPreferences*>(groupe->CollectionAffichage()))
    SurDemandeActivation = TGroupesPreferences::AutoriserActivation;
}

TGroupesPreferences::TGroupesPreferences(TObject* proprietaire)
    : TGroupesDeTravail(proprietaire), jeu_(JeuCouleurs(JeuCouleursSouris)) {}

TGroupeDeTravail* TGroupesPreferences::CreerGroupe(const std::string& cle, const char* cleLibelle) {
  auto* groupe = new TGroupeDeTravail(this, cle);
  groupe->SetLibelle(TraduireCle(cleLibelle));
  groupe->SetJeuxCouleurs(jeu_);
  groupe->SurDemandeActivation = AutoriserActivation;
  return groupe;
}

// Makes a TOngletPreference, not the settings' tab class, because its constructor is the one that
// recognises this collection.
TOngletPreference* TGroupesPreferences::CreerOnglet(TGroupeDeTravail* groupe, const std::string& cle,
                                                    const char* cleLibelle, const char* classeFiche, bool actif) {
  auto* onglet = new TOngletPreference(groupe->Onglets(), cle);
  onglet->SetLibelle(TraduireCle(cleLibelle));
  onglet->ClasseFiche = classeFiche;
  if (actif) onglet->Activer(false, 0);
  return onglet;
}

void TGroupesPreferences::Construire() {
  CreerGroupeGeneral();
  CreerGroupePlacement();
  CreerGroupeDonnees();
}

void TGroupesPreferences::CreerGroupeGeneral() {
  TGroupeDeTravail* g = CreerGroupe("GEN", Q_CLE_TRADUCTION("SupConstGenerales"));
  CreerOnglet(g, "GENAFF", Q_CLE_TRADUCTION("EcrPreferencesGeneralesAffichage"),
              "TFicheParametrePreferencesGeneralesAffichage", true);
  CreerOnglet(g, "CCOU", Q_CLE_TRADUCTION("EcrExtMtCouleurs"), "TFramePreferenceCouleur", false);
  CreerOnglet(g, "GENIMP", Q_CLE_TRADUCTION("EcrPreferencesGeneralesImpression"),
              "TFicheParametrePreferencesGeneralesImpression", false);
}

void TGroupesPreferences::CreerGroupePlacement() {
  TGroupeDeTravail* g = CreerGroupe("PLA", Q_CLE_TRADUCTION("SupConstPlacement"));
  CreerOnglet(g, "PPLA", Q_CLE_TRADUCTION("EcrCalcuPlacementCours"), "TFichePreferencePlacement", true);
}

// All seven tabs are activated in turn, DOCOU last. DOMOD is among them before its handler has
// run, so whether it may be shown is settled by the next test pass.
void TGroupesPreferences::CreerGroupeDonnees() {
  TGroupeDeTravail* g = CreerGroupe("DON", Q_CLE_TRADUCTION("SupConstDonnees"));
  CreerOnglet(g, "DOMAT", Q_CLE_TRADUCTION("SupConstMatières2"), "TFicheParametresListeMatieres", true);
  TOngletPreference* cursus =
      CreerOnglet(g, "DOMOD", Q_CLE_TRADUCTION("SupConstModulesEtCursus"), "TFicheParametresListeCursus", true);
  cursus->SurTest = TesterOngletModulesCursus;
  CreerOnglet(g, "DOENS", Q_CLE_TRADUCTION("SupConstEnseignants1"), "TFicheParametresListeProfesseurs", true);
  CreerOnglet(g, "DODIP", Q_CLE_TRADUCTION("SupConstDiplomes2"), "TFicheParametresListeClasses", true);
  CreerOnglet(g, "DOGRO", Q_CLE_TRADUCTION("SupConstRegroupements1"), "TFicheParametresListeGroupes", true);
  CreerOnglet(g, "DOSAL", Q_CLE_TRADUCTION("SupConstSalles1"), "TFicheParametresListeSalles", true);
  CreerOnglet(g, "DOCOU", Q_CLE_TRADUCTION("SupConstCours1"), "TFicheParametresListeCours", true);
}

// The preferences window calls this at each opening, so the categories follow the scheme of the
// windows' skin data.
void TGroupesPreferences::SetJeuxCouleurs(const TJeuxCouleurs& jeu) {
  jeu_ = jeu;
  for (Integer i = 0; i < Nombre(); ++i)
    if (TGroupeDeTravail* g = GroupeDeTravail(i)) g->SetJeuxCouleurs(jeu);
}

// Delegates so that both windows refuse a tab change under exactly the same condition.
void TGroupesPreferences::AutoriserActivation(TObjetAffichage* objet, bool parUtilisateur, bool& autorise) {
  TGroupesParametres::AutoriserActivation(objet, parUtilisateur, autorise);
}

void TGroupesPreferences::TesterOngletModulesCursus(Integer, TObjetAffichage* onglet, bool& change) {
  // Without base settings the answer is false, so the tab is hidden and disabled rather than left
  // as it was.
  const bool gere = ParametresBase() && ParametresBase()->ModulesEtCursus();
  FixerVisible(onglet, gere, change);
  // Availability follows visibility but is not reported: change speaks of the Visible flag alone.
  if (onglet) onglet->SetDisponible(gere);
}

std::string CleGroupeOngletPreference(const TOnglet* onglet) { return CleGroupeOngletParametre(onglet); }

TGroupesPreferences* GroupesPreferences() { return groupesPreferences; }

// Independent of the settings collection: either one can be made or freed without the other.
void CreerGroupesPreferences() {
  if (groupesPreferences) return;
  groupesPreferences = new TGroupesPreferences();
  groupesPreferences->Construire();
}

void LibererGroupesPreferences() {
  delete groupesPreferences;
  groupesPreferences = nullptr;
}
