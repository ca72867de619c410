/*
 * Runs the two exchange searches of a timetable grid and marks the courses found on the grids.
 * Both entry points check the grid and its resource, then hand a search to Rechercher, which lets
 * one run at a time, shows the wait window and marks the result.
 */
#include "grid/RechercheEchanges.h"

#include <set>
#include <vector>

#include "framework/Traduction.h"
#include "grid/GrilleZoom.h"
#include "ui/controls/Patience.h"
#include "viewmodel/grid/EvaluationEchanges.h"

namespace {

bool EnCours = false;

// The grid's own-courses flags for the resource's kind (teachers and rooms
// always take only their own).
bool RessourcesLiees(const TGrilleZoom* grille, Cardinal ressource) {
  // The grid's flags mean "own courses only", so they are negated: CoursPropresGroupes set gives
  // false for kind 1.
  switch (GenreRessourceNumero(ressource)) {
    case 1: return !grille->CoursPropresGroupes;
    case 2: return !grille->CoursPropresClasses;
    case 3:
    case 4: return !grille->CoursPropresParties;
    default: return false;
  }
}

void Rechercher(const std::function<std::set<Cardinal>()>& recherche) {
  if (EnCours) return;
  EnCours = true;
  std::set<Cardinal> trouves;
  try {
    FairePatienter(TraduireCle("SupConstRecherche_en_cours_...7"), [&] { trouves = recherche(); });
  } catch (...) {
    // Without this reset a search that throws would leave the flag set and block the later ones.
    EnCours = false;
    throw;
  }
  EnCours = false;
  // The set hands over sorted numbers without duplicates, and an empty result is passed on too.
  MarquerCoursSurGrilles(std::vector<Cardinal>(trouves.begin(), trouves.end()));
}

}  // namespace

bool RechercheEchangesEnCours() { return EnCours; }

void RechercherPermutations(TGrilleZoom* grille, Cardinal cours) {
  if (!grille || !CadreZoomOuvert) return;
  const Cardinal ressource = grille->Ressource();
  if (ressource == 0 || grille->GenreRessource() == GenreRessourceEleve) return;
  Rechercher([&] { return RechercherPermutationsCours(cours, ressource, RessourcesLiees(grille, ressource)); });
}

void RechercherCoursPourPlace(TGrilleZoom* grille, Integer colonne, Integer ligne) {
  if (!grille || !CadreZoomOuvert) return;
  const TInfosCellule infos = grille->InfosCellule(colonne, ligne);
  if (!infos.Journee || infos.Ressource == 0) return;
  const Cardinal ressource = infos.Ressource;
  Rechercher([&] {
    return RechercherCoursPourPlaceRessources(infos.Place, {ressource}, RessourcesLiees(grille, ressource));
  });
}
