// The occupancy printable: for each resource and period an empty timetable
// grid whose cells show, instead of courses, where the resource is
// unavailable (red), where it wishes to work (green) — the whole cell
// filled when that holds in every week of the grid, hatched otherwise —
// and where it is busy: the number of courses of a room with several
// occurrences, a bold "T" for any other busy cell. Its source is a
// TRessourcesGrillesDisponibilites, which gives the grids, their titles
// and the availability matrix with the occupation counts.
#pragma once

#include <memory>

#include "print/grids/ImprimableEmploi.h"
#include "print/modele/RessourcesGrillesDisponibilites.h"

class TImprimableOccupation : public TImprimableEmploi {
 public:
  TImprimableOccupation(TRapport* rapport, std::unique_ptr<TRessourcesGrillesDisponibilites> source)
      : TImprimableEmploi(rapport, std::move(source)) {}

  // The current grid: title, frame with its labels and marks, footer; an
  // empty grid is printed like any other. Always true.
  bool ImprimerBloc(TBlocImpression& bloc, bool premierSurPage) override;
  // No public-holiday mention over an occupancy grid.
  void ImprimerTranches(bool, TBlocImpression&, TCoordsUtilesGrille&) override {}
  // The marks of every cell, in the first pass only, so that the ruling is
  // drawn over them.
  void ImprimerDisponibilites(bool horairesEnLignes, bool premierePasse, TBlocImpression& bloc,
                              TMatriceDisponibilites* matrice) override;

  // The hatch period of cells whose reference cell has that size: an
  // eighth of its larger side, at least 1.
  static Integer PeriodeHachures(Integer largeur, Integer hauteur);
  // The stripe offset of a cell so that the stripes of neighbouring cells
  // meet: it follows the cell's horizontal offset (`decalageX`) from the
  // first grid column when the reference cell is taller than wide, else
  // its vertical offset (`decalageY`) from the first line.
  static Integer PhaseCellule(Integer periode, Integer largeur, Integer hauteur, Integer decalageX,
                              Integer decalageY);

  // The availability mark of one cell: a full unavailability alone, else
  // the unavailability and the wish, each filled or hatched.
  void ImprimerOccupationCellule(TCanvas* c, const TRect& cellule, const TDisponibilitesImp& etat, Integer phase,
                                 Integer periode);
  // The count of a shared room, else a bold "T", as large as the cell allows.
  void ImprimerNombreOccupations(TCanvas* c, const TRect& cellule, Integer nombre, bool salleMultiple);

 private:
  // Kind 0 (unavailability, red) or 1 (wish, green), the red stripes half a
  // period after the green ones.
  void ImprimerMarqueOccupation(TCanvas* c, Integer genre, const TRect& cellule, bool complet, Integer phase,
                                Integer periode);
};
