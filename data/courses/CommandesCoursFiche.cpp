// What the course commands do with the main course card: loading the placed
// courses of a resource or the card's selection into a card, refreshing the
// card after a command, the subjects' colour, and the change of the user's
// working weeks. The screens' part (grids, lists, dialogs) goes through
// hooks.
#include <algorithm>
#include <utility>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupAffDomaine.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupExtractionCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/SupJours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupSite.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"

// Carries out what course commands do to the current course card: courses are loaded as entries,
// counts and weeks are recomputed, and the screens are reached through this table of services. Two
// pieces of state outlive a call: a drop's request to open the card again, taken by the next
// refresh, and a selection put aside while the working weeks are empty. The refresh after a
// command follows a fixed order: card, grids and lists, day planning, then the reopening of the
// card.
TServicesFicheCommandes ServicesFicheCommandes;

namespace {
// Without user parameters the whole range 1 to 52 counts as worked, so callers need no null test
// of their own.
TypeDomaineHebdomadaire Travail() {
  return ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().DomaineTravail
                                 : TypeDomaineHebdomadaire::Intervalle(1, 52);
}
}  // namespace

void ChargerCoursPlacesDeRessourceDansFiche() {
  DonneesFicheCours* k = FicheCoursCourante();
  if (!k || !TableCours() || !Ressources()) return;
  std::vector<Cardinal> cours;
  ParcourirCoursDeRessource(
      [&cours] {
        // A place at or above PlaceIndefinie() means the course has none. The walk just gathers
        // numbers; loading waits until it is over, so it cannot disturb the position the walk
        // depends on.
        if (TableCours()->Place < PlaceIndefinie()) cours.push_back(CoursCourant());
        return false;
      },
      false, false, false, Travail());
  // Nothing here empties the card first: the courses are added to what it already holds.
  for (Cardinal c : cours) ChargerCoursDansFiche(c, true, false, {}, *k);
}

// Copies the courses of the current card into another one. The current card itself is refused as
// target, since the loop walks k->Cours while the loading fills the target.
void ChargerSelectionDansFiche(DonneesFicheCours& fiche) {
  DonneesFicheCours* k = FicheCoursCourante();
  if (!k || k == &fiche) return;
  for (Cardinal c : k->Cours) ChargerCoursDansFiche(c, false, false, {}, fiche);
  // Several subjects: none is shown.
  Integer matieres = 0;
  // Entries with resource 0 neither count nor go. With subjects 12 and 15 the count is 2 and both
  // entries leave; with 12 alone it is 1 and the entry stays.
  for (const auto& e : fiche.Entrees)
    if (e->Rubrique == RF_Matiere && e->Ressource != 0) ++matieres;
  if (matieres > 1)
    std::erase_if(fiche.Entrees, [](const auto& e) { return e->Rubrique == RF_Matiere && e->Ressource != 0; });
  // Entries may just have been erased, so the counts are redone before the weeks.
  RecompterRubriquesFicheCours(fiche);
  CalculerSemainesFicheCours(fiche);
}

// Builds on ChargerSelectionDansFiche, then replaces the groups and parts by the resource each
// part is attached to, over the weeks of that part.
void ChargerSelectionDansFicheExtraction(DonneesFicheCours& fiche) {
  ChargerSelectionDansFiche(fiche);
  // Numbers and weeks are copied out because the erasure below destroys the entries that hold
  // them.
  std::vector<std::pair<Cardinal, TypeDomaineHebdomadaire>> parties;
  for (const auto& e : fiche.Entrees)
    if (e->Rubrique == RF_PartiesTD && e->Ressource != 0) parties.emplace_back(e->Ressource, e->Semaines);
  std::erase_if(fiche.Entrees, [](const auto& e) {
    return e->Ressource != 0 && (e->Rubrique == RF_Groupes || e->Rubrique == RF_PartiesTD);
  });
  RecompterRubriquesFicheCours(fiche);
  for (const auto& [partie, semaines] : parties) {
    // A part attached to nothing answers 0 and adds no entry, though its own entry has already
    // gone.
    const Cardinal rattachement = RessourceDeRattachement(partie);
    if (rattachement != 0)
      AjouterRessourceFicheCours(rattachement, 0, 0, fiche, false, false, fiche.SemainesFiche, semaines,
                                 OrdreGenreFicheCours(GenreDeRessource(rattachement)));
  }
  CalculerSemainesFicheCours(fiche);
  CalculerValeursFicheCours(fiche);
}

namespace {
// A grid's drop asked the next refresh to open the card again.
bool FicheDemandeeParDepot = false;
}  // namespace

void DemanderFicheCoursApresDepot() { FicheDemandeeParDepot = true; }

// Reads and clears the request in one step, so one drop reopens the card for a single refresh.
bool PrendreDemandeFicheCoursApresDepot() { return std::exchange(FicheDemandeeParDepot, false); }

bool ActualiserApresModificationCours(const TypeTableIndices& cours, bool rafraichirListe) {
  // Taken before anything else: the request is used up even when the function ends without a card
  // to reopen.
  const bool depot = PrendreDemandeFicheCoursApresDepot();
  DonneesFicheCours* k = FicheCoursCourante();
  // Zero unless the card holds exactly one course; with none or several, the evaluation here and
  // the planning step further down are both skipped.
  const Cardinal seul = k && k->Cours.size() == 1 ? k->Cours.front() : 0;
  if (seul != 0) {
    CalculerSemainesFicheCours(*k);
    CalculerValeursFicheCours(*k);
    const TypeDomaineHebdomadaire modifiables =
        ParametresTraitement() ? ParametresTraitement()->DomaineModifiable(true) : Travail();
    const Byte proteges = ParametresUtilisateur() ? ParametresUtilisateur()->VerrouillageSouple(true) : Byte(0);
    ServicesFicheCommandes.EvaluerPlacesCours(seul, modifiables, proteges);
    // LireCours moves the current course; the guard puts the position back at the end of the
    // block. The state is read after EvaluerPlacesCours, so it reflects that evaluation.
    TGardeCours garde;
    if (LireCours(seul)) {
      const Byte etat = TableCours()->Etat;
      if (etat == EC_EnEchec || etat == EC_NonPlace || etat == EC_NonPlacable)
        ServicesFicheCommandes.SynchroniserSelectionListeCours(k->Cours);
    }
  }
  // A card of several courses keeps the unplaced ones the lists show
  // (extracted and visible): a command on listed courses leaves them the
  // selection.
  if (k && k->Cours.size() > 1 && !ServicesFicheCommandes.AffichageCoursDesRessourcesOuvert())
    RetirerCoursNonPlacesDeFiche(true, *k);
  ServicesFicheCommandes.ActualiserCoursSurGrilles(cours);
  ServicesFicheCommandes.RafraichirVues(cours, rafraichirListe);
  // A lone course without a place shown where it would go on the day
  // planning: the day of its best place, then the course on the grid. After
  // the views, whose refresh lays the planning's grid out again.
  if (seul != 0 && ServicesFicheCommandes.PlanningJourOuvert()) {
    TGardeCours garde;
    if (LireCours(seul) && TableCours()->Place >= PlaceIndefinie()) {
      if (ServicesFicheCommandes.AffichageActif()) {
        ServicesFicheCommandes.EvaluerCoursDansFiche(seul);
        const Integer parJour = PlacesParJour();
        // The course is read again after its evaluation, so that MeilleurePlace is up to date.
        // With 20 places a day, best place 47 gives 47 / 20 = 2, the third day counting from 0;
        // the test on parJour prevents a division by zero.
        if (parJour > 0 && LireCours(seul) && TableCours()->MeilleurePlace < PlaceIndefinie())
          ServicesFicheCommandes.SelectionnerJourPlanning(Integer(TableCours()->MeilleurePlace) / parJour);
      }
      ServicesFicheCommandes.MontrerCoursSurPlanning(seul);
    }
  }
  // Tested again because the removal of unplaced courses above can have emptied the card.
  if (!k || k->Cours.empty()) return false;
  return ServicesFicheCommandes.RouvrirFicheCours(k->Cours.front(), depot);
}

bool ChoisirCouleurMatieresSelectionnees() {
  if (!TableMatieres()) return false;
  // The dialog starts from the colour of the table's current subject, whatever the selection
  // holds.
  TColor couleur = TableMatieres()->Couleur;
  if (!ServicesFicheCommandes.ChoisirCouleur(couleur)) return false;
  TEnsembleNumeros matieres;
  ServicesFicheCommandes.MatieresSelectionnees(matieres);
  const bool fait = ModifierCouleurMatieres(matieres, couleur);
  // The signal and the refresh follow whether or not ModifierCouleurMatieres reports a change; its
  // answer is just passed on.
  SignalerModificationDonnees();
  ServicesFicheCommandes.RafraichirVues(TypeTableIndices{}, true);
  return fait;
}

// --- the user's working weeks ---------------------------------------------------------------------

namespace {
// Courses selected before the working weeks became empty; an empty vector means nothing is put
// aside.
std::vector<Cardinal> SelectionGardee;
}

bool ChangerPeriodeTravail(const TypeDomaineHebdomadaire& semaines) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  if (!p) return false;
  DonneesFicheCours* k = FicheCoursCourante();
  // The selection is read before the weeks change, and a selection already kept is not
  // overwritten. With courses 5 and 8 selected, emptying the weeks keeps {5, 8}; emptying them
  // again changes nothing; choosing weeks 3 to 6 then selects those of the two that fall in the
  // period.
  if (semaines.EstVide() || (p->Valeurs().DomaineTravail.EstVide() && k && !k->Cours.empty()))
    if (SelectionGardee.empty()) SelectionGardee = ServicesFicheCommandes.LireSelectionCours();
  p->ModifierDomaineTravail(semaines);
  {
    TAttenteTableau attente(Cardinal(TableCours() ? XiNombreFiches(TableCours()) : 0));
    RafraichirApresChangementPeriode();
  }
  if (!semaines.EstVide() && !SelectionGardee.empty()) {
    TEnsembleNumeros liste;
    for (Cardinal c : SelectionGardee) TableIndInsererTrie(c, liste);
    // Must come after ModifierDomaineTravail, since the filter evaluates the courses against the
    // user's current weeks.
    FiltrerCoursDansPeriode(liste);
    ServicesFicheCommandes.SelectionnerCours(NumerosDe(liste));
    SelectionGardee.clear();
  }
  return true;
}

// Selects the extracted courses, or with sansSeance those among them that have no session in the
// working weeks.
void SelectionnerCoursExtraits(bool sansSeance) {
  DonneesFicheCours* k = FicheCoursCourante();
  if (!k || !TableCours()) return;
  ServicesFicheCommandes.EffacerBlocsTemporairesGrilles();
  InitialiserFicheCours(Travail(), *k);
  TEnsembleNumeros liste;
  {
    TGardeCours garde;
    for (Cardinal c : ServicesFicheCommandes.LireCoursExtraits()) {
      if (!LireCours(c)) continue;
      // A parent is replaced by its children so that they are judged one by one: if one has a
      // session and the other none, the latter alone stays selected.
      if (sansSeance && TableCours()->Genre == GC_Pere) {
        for (Cardinal f : CoursFils()) TableIndInsererTrie(f, liste);
      } else {
        TableIndInsererTrie(c, liste);
      }
    }
  }
  if (sansSeance) GarderCoursSansSeanceDansPeriode(liste);
  ServicesFicheCommandes.SelectionnerCours(NumerosDe(liste));
  ServicesFicheCommandes.RafraichirListeCours();
}

void ActiverListeCoursApresExtraction() {
  const bool active = ServicesFicheCommandes.ActiverListeCours();
  DonneesFicheCours* k = FicheCoursCourante();
  // The card is trimmed even when the list could not be activated; the list's selection is cleared
  // only if the list is active and the card ended up empty.
  if (k) RetirerCoursSelonIndicateurs(true, *k);
  if (k && k->Cours.empty() && active) {
    ServicesFicheCommandes.ViderSelectionListeCours();
    ServicesFicheCommandes.RafraichirListeCours();
  }
}

// One object, built at the first call and handed out by reference, so a change made by one caller
// is seen by the next.
TValeursCreationCours& ValeursCreationCours() {
  static TValeursCreationCours valeurs;
  return valeurs;
}

void InitialiserValeursCreationCours() {
  TValeursCreationCours& v = ValeursCreationCours();
  // One hour in places of the grid.
  const Integer parHeure = NombrePlacesParHeure();
  // A duration of at least one place: 4 places an hour give 4, while 0 gives 1.
  v.Duree = Cardinal(std::max<Integer>(1, parHeure));
  v.Typologie = 0;
  v.Site = 0;
}
