/*
 * Walks a batch of course numbers, making each the current course with LireCours, since the steps
 * that follow act on the current one. The caller's current course is pushed before the walk and
 * popped as the very last step, after the card and the list are refreshed.
 */
#include "display/main/ActualisationLot.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "containers/TableIndices.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupAffDomaine.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/courses/TypeCours.h"
#include "display/Composition.h"
#include "grid/GrilleZoom.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/TriCours.h"

namespace {

bool Contient(const std::vector<Cardinal>& liste, Cardinal numero) {
  return std::find(liste.begin(), liste.end(), numero) != liste.end();
}

}  // namespace

void ActualiserCoursApresLot(const std::vector<Cardinal>& cours) {
  if (cours.empty() || !TableCours()) return;
  DonneesFicheCours* fiche = DonneesFicheCoursCourante();
  // Copied before anything moves, because the card is closed and opened again further down and its
  // courses are needed to rebuild the selection.
  const std::vector<Cardinal> surLaFiche = fiche ? fiche->Cours : std::vector<Cardinal>{};
  bool ficheConcernee = false;
  EmpilerCoursCourant();
  for (const Cardinal numero : cours) {
    if (LireCours(numero)) {
      ActualiserCoursSurGrillesOuvertes(numero, true);
      // A child whose parent is in the batch too takes its flags from it.
      const bool fils = TableCours()->Genre == GC_Fils;
      if (!fils || !Contient(cours, CoursPere()))
        ChangerExtractionCours(ParcourirCoursFils(CoursVisibleEtExtrait, true), false);
      RecalculerCoursDansPeriodeFamille();
      // Read again because the family steps above may leave another course current, or this one
      // gone.
      if (LireCours(numero)) {
        RetrierListesCours();
        (void)ModifierCoursCourant();
      }
    }
    ficheConcernee = ficheConcernee || Contient(surLaFiche, numero);
  }
  // Done once after the whole batch, however many of the card's courses were in it.
  if (ficheConcernee) {
    MasquerFicheCours();
    TEnsembleNumeros selection;
    for (const Cardinal c : surLaFiche) TableIndInsererTrie(c, selection);
    SelectionnerCours(selection, true);
    OuvrirFicheCours(DonneesFicheCoursCourante(), true);
  }
  if (TypeListeCourante == TypeListeCours) RafraichirAffichageCourant(true, true, false, 0);
  DepilerCoursCourant();
}
