#include "screens/settings/window/GroupesParametres.h"

#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "screens/courses/EcrSelec.h"

namespace {

TGroupesParametres* groupesParametres = nullptr;

// Sets the tab's Visible flag; `change` when it moved.
void FixerVisible(TObjetAffichage* onglet, bool visible, bool& change) {
  if (!onglet) return;
  change = onglet->Visible() != visible;
  onglet->SetVisible(visible);
}

}  // namespace

TOngletParametre::TOngletParametre(TOnglets* collection, const std::string& cle) : TOnglet(collection, cle) {
  TGroupeDeTravail* groupe = GroupeDeTravail();
  if (groupe && dynamic_cast<TGroupesParametres*>(groupe->CollectionAffichage()))
    SurDemandeActivation = TGroupesParametres::AutoriserActivation;
}

TGroupesParametres::TGroupesParametres(TObject* proprietaire)
    : TGroupesDeTravail(proprietaire), jeu_(JeuCouleurs(JeuCouleursSouris)) {}

TGroupeDeTravail* TGroupesParametres::CreerGroupe(const std::string& cle, const char* cleLibelle) {
  auto* groupe = new TGroupeDeTravail(this, cle);
  groupe->SetLibelle(TraduireCle(cleLibelle));
  groupe->SetJeuxCouleurs(jeu_);
  groupe->SurDemandeActivation = AutoriserActivation;
  return groupe;
}

TOngletParametre* TGroupesParametres::CreerOnglet(TGroupeDeTravail* groupe, const std::string& cle,
                                                  const char* cleLibelle, const char* classeFiche, bool actif) {
  auto* onglet = new TOngletParametre(groupe->Onglets(), cle);
  onglet->SetLibelle(TraduireCle(cleLibelle));
  onglet->ClasseFiche = classeFiche;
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

void TGroupesParametres::CreerGroupeOptionnel() {
  TGroupeDeTravail* g = CreerGroupe("OPT", Q_CLE_TRADUCTION("EcrParametreNouveauModulesOptionnels"));
  CreerOnglet(g, "SITE", Q_CLE_TRADUCTION("SupConstSites"), "TFicheParametreEtablissementSites", false);
  CreerOnglet(g, "ETUDIANT", Q_CLE_TRADUCTION("EcrParametreNouveauEtudiantsCursus"),
              "TFicheParametreEtablissementEtudiants", false);
  TOngletParametre* statuts =
      CreerOnglet(g, "STATUT", Q_CLE_TRADUCTION("SupConstCFA"), "TFicheParametreKMWAStatutsEnseignants", true);
  statuts->SurTest = TesterOngletStatuts;
}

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
  sauvegarde->SurTest = TesterOngletSauvegarde;
  TOngletParametre* journal = CreerOnglet(g, "GENJOU", Q_CLE_TRADUCTION("EcrPreferencesGeneralesJournal"),
                                          "TFicheParametrePreferencesGeneralesJournal", false);
  journal->SurTest = TesterOngletJournal;
}

void TGroupesParametres::SetJeuxCouleurs(const TJeuxCouleurs& jeu) {
  jeu_ = jeu;
  for (Integer i = 0; i < Nombre(); ++i)
    if (TGroupeDeTravail* g = GroupeDeTravail(i)) g->SetJeuxCouleurs(jeu);
}

void TGroupesParametres::AutoriserActivation(TObjetAffichage*, bool parUtilisateur, bool& autorise) {
  autorise = !(parUtilisateur && SelectionVisible());
}

void TGroupesParametres::TesterOngletStatuts(Integer, TObjetAffichage* onglet, bool& change) {
  FixerVisible(onglet, true, change);
}

void TGroupesParametres::TesterOngletSauvegarde(Integer, TObjetAffichage* onglet, bool& change) {
  FixerVisible(onglet, ConnecteEstAdministrateurNet(), change);
}

void TGroupesParametres::TesterOngletJournal(Integer, TObjetAffichage* onglet, bool& change) {
  FixerVisible(onglet, false, change);
}

std::string CleGroupeOngletParametre(const TOnglet* onglet) {
  if (!onglet) return {};
  const TGroupeDeTravail* groupe = onglet->GroupeDeTravail();
  return groupe ? groupe->Cle() : std::string();
}

TGroupesParametres* GroupesParametres() { return groupesParametres; }

void CreerGroupesParametres() {
  if (groupesParametres) return;
  groupesParametres = new TGroupesParametres();
  groupesParametres->Construire();
}

void LibererGroupesParametres() {
  delete groupesParametres;
  groupesParametres = nullptr;
}

bool SelectionVisible() {
  TFicheSelection* f = FicheSelectionExistante();
  return f && f->Visible();
}
