/*
 * Turns the classes and parts shown on the course card into a named group, or renames the group
 * already there. The menu versions hide the card, ask for the name and pass it on; the naming
 * methods do the work and reopen the card on every path, refusals included. The card's data is
 * both the source of the members and something to rebuild once the course has changed.
 */
#include "display/main/CommandesMenusRegroupement.h"

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/resources/CompositionGroupes.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/Composition.h"
#include "display/main/CommandesMenusEdition.h"
#include "framework/Traduction.h"
#include "grid/GrilleZoom.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/SaisirTexteSkin.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/common/HotesAffichage.h"

namespace {

// Opens on the card's first course, or on 0 when there is no card or it holds no course.
void RouvrirFiche() {
  const DonneesFicheCours* fiche = DonneesFicheCoursCourante();
  ServicesHotesAffichage.OuvrirFicheCours(fiche && !fiche->Cours.empty() ? fiche->Cours.front() : 0, 1);
}

void NomDejaPris() {
  AfficherMessage(true, TraduireCle("SupConstCe_nom_est_déjà_dans_la_liste.10"), "", GMS_Information, BMS_Ok);
}

// The card's first entry of a heading with a resource.
Cardinal PremiereRessourceFiche(Byte rubrique) {
  const DonneesFicheCours* fiche = DonneesFicheCoursCourante();
  if (!fiche) return 0;
  // Entries may be null or carry no resource; both are passed over, and 0 means that none matched.
  for (const auto& e : fiche->Entrees)
    if (e && e->Rubrique == rubrique && e->Ressource != 0) return e->Ressource;
  return 0;
}

// Without user settings, the whole range of weeks 1 to 52 applies.
TypeDomaineHebdomadaire SemainesTravail() {
  const TParametresUtilisateur* p = ParametresUtilisateur();
  return p ? p->Valeurs().DomaineTravail : TypeDomaineHebdomadaire::Intervalle(1, 52);
}

}  // namespace

bool NommerRegroupement(const std::string& nom) {
  DonneesFicheCours* fiche = DonneesFicheCoursCourante();
  if (nom.empty() || !EditionCoursPermise() || !fiche || fiche->Cours.empty() || !Ressources()) {
    RouvrirFiche();
    return false;
  }
  // A failed creation is reported as a name already in use, and nothing has been added to the
  // course yet.
  if (!CreerRessource(GenreGroupe, "", nom, 0, false, 0, "")) {
    NomDejaPris();
    RouvrirFiche();
    return false;
  }
  // The creation leaves the new group as the current resource. Its number is read at once, and the
  // extraction on the next line, which names no resource, applies to it; nothing that moves the
  // current resource may come between.
  const Cardinal groupe = XiNumeroCourant(Ressources());
  ChangerExtractionRessource(true);
  TEnsembleNumeros selection;
  LireSelectionCours(selection);
  // The course and the members are copied out of the card before any change, since the card is
  // reset further down.
  const Cardinal cours = fiche->Cours.front();
  std::vector<Cardinal> membres;
  for (const auto& e : fiche->Entrees)
    if (e && e->Ressource != 0 &&
        (e->Rubrique == RF_Classes || e->Rubrique == RF_PartiesTD || e->Rubrique == RF_PartiesOption))
      membres.push_back(e->Ressource);
  for (Cardinal m : membres) AjouterComposanteAuGroupe(m, groupe);
  AjouterRessourceACours(cours, groupe, SemainesModifiables(), false);
  SelectionnerCours(selection, false);
  // The card is emptied, then loaded again with each selected course, not just the one that
  // received the group. Weeks and values are computed after the last course is in, as they cover
  // the whole card.
  InitialiserFicheCours(SemainesTravail(), *fiche);
  for (Cardinal c : NumerosDe(selection)) ChargerCoursDansFiche(c, false, false, SemainesTravail(), *fiche);
  CalculerSemainesFicheCours(*fiche);
  CalculerValeursFicheCours(*fiche);
  RafraichirAffichageCourant(true, true, false, 0);
  RafraichirGrilles();
  RouvrirFiche();
  return true;
}

// The name is read up to 30 characters, the same limit as the entry dialog uses.
std::string NomRegroupementFiche() {
  const Cardinal groupe = PremiereRessourceFiche(RF_Groupes);
  TFicheRessource f{};
  return groupe != 0 && Ressources() && XiCopierFiche(Ressources(), groupe, &f) ? LireChaineCourte(f.Nom, 30) : "";
}

bool RenommerRegroupement(const std::string& nom) {
  const Cardinal groupe = PremiereRessourceFiche(RF_Groupes);
  bool fait = false;
  // Reading the group makes it the current resource, which ModifierNomRessource needs as it takes
  // only the name. An empty name, no group or a missing right fails silently; only a refused
  // renaming shows the message.
  if (!nom.empty() && groupe != 0 && EditionCoursPermise() && XiLire(Ressources(), groupe)) {
    fait = ModifierNomRessource(nom);
    if (fait) {
      RafraichirAffichageCourant(true, true, false, 0);
      RafraichirGrilles();
    } else {
      NomDejaPris();
    }
  }
  RouvrirFiche();
  return fait;
}

void NommerRegroupementMenu() {
  if (!EditionCoursPermise()) return;
  EffacerBlocsTemporairesGrilles();
  // The card, a window over the others, leaves the place to the name.
  ServicesHotesAffichage.MasquerFicheCours();
  std::string nom;
  // A cancelled entry becomes an empty name and the call below is still made: it creates nothing,
  // but it reopens the card hidden above.
  if (!SaisirTexteSkin(TraduireCle("SupConstAffecter"), 30, TraduireCle("EcrSSGrpSaisissezNomGroupe"), nom)) nom.clear();
  NommerRegroupement(nom);
}

void ModifierNomRegroupementMenu() {
  if (!EditionCoursPermise()) return;
  EffacerBlocsTemporairesGrilles();
  // The present name is fetched before the card is hidden and serves as the dialog's starting
  // text.
  std::string nom = NomRegroupementFiche();
  ServicesHotesAffichage.MasquerFicheCours();
  if (!SaisirTexteSkin(TraduireCle("SupConstAffecter"), 30, TraduireCle("EcrSSGrpSaisissezNomGroupe"), nom)) nom.clear();
  RenommerRegroupement(nom);
}
