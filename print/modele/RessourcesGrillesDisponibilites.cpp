/*
 * Adds occupation counts to the availability matrix that the base class builds. The override lets
 * the base create and fill the matrix, whose cells come from NouvelleMatrice and so have room for
 * a count. It then walks the grid once per resource of the current entry and writes the cells
 * where that resource is busy.
 */
#include "print/modele/RessourcesGrillesDisponibilites.h"

#include <vector>

#include "data/courses/FicheCours.h"
#include "data/courses/SupParco.h"
#include "data/resources/SupDisponibilites.h"
#include "data/resources/SupRessource.h"

namespace {

// The availability cells of a resource over the weeks, with the courses
// that occupy each place (for a room of several occurrences, their number).
std::vector<Cardinal> OccupationDeRessource(Cardinal ressource, const TypeDomaineHebdomadaire& semaines) {
  std::vector<Cardinal> cellules;
  TGardeRessourceCours garde;
  // If the read fails the list stays empty, and the caller's bounds test then skips every place.
  if (LireRessourceCours(ressource)) CalculerOccupationRessourceFicheCours(nullptr, semaines, cellules, false);
  return cellules;
}

}  // namespace

std::unique_ptr<TMatriceDisponibilites> TRessourcesGrillesDisponibilites::CreerMatriceDisponibilites(
    const TOptionsImprimableGrille& options, TCoordsUtilesGrille& coords) {
  std::unique_ptr<TMatriceDisponibilites> m = TRessourcesGrilles::CreerMatriceDisponibilites(options, coords);
  const TEntreeGrille* e = EntreeCourante();
  if (!m || !e || !(options.RenduGrille.Disponibilites & DispoOccupation)) return m;
  for (Cardinal ressource : e->Ressources) {
    const bool salle = GenreDeRessource(ressource) == GenreSalle;
    const bool multiple = salle && EstSalleMultipleNumero(ressource);
    // The occupation of the resource over the weeks of the column in walk.
    TypeDomaineHebdomadaire semaines;
    std::vector<Cardinal> cellules;
    bool calculee = false;
    ParcourirPlaces(options, coords, [&](Integer c, Integer l, Integer place, const TypeDomaineHebdomadaire& D) {
      // Cells are recomputed only when the weeks differ from those of the previous place: columns
      // walked with weeks A, A, B cost two computations. The flag forces the first one, whatever
      // value the fresh domain starts with.
      if (!calculee || !(D == semaines)) {
        calculee = true;
        semaines = D;
        cellules = OccupationDeRessource(ressource, D);
      }
      if (place < 0 || place >= Integer(cellules.size())) return;
      Cardinal valeur = 0;
      bool i = false, iTout = false, s = false, sTout = false;
      DecoderCelluleDisponibilite(cellules[std::size_t(place)], valeur, i, iTout, s, sTout);
      // A place where this resource is free is left alone, so it does not erase the count an
      // earlier resource wrote.
      if (valeur == 0) return;
      auto* cellule = dynamic_cast<TDisponibilitesOccupationImp*>(m->Cellule(c, l));
      if (!cellule) return;
      cellule->NombreOccupations = salle ? Integer(valeur) : 1;
      cellule->SalleMultiple = multiple;
    });
  }
  return m;
}
