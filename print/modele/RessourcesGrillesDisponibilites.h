// The grid source of the occupancy grids: the timetable grid source whose
// availability matrix also counts, per cell, how busy the grid's resources
// are there (the number of courses of a room with several occurrences,
// else 1 for any course).
#pragma once

#include <memory>

#include "print/modele/RessourcesGrilles.h"

// An availability cell with the occupation of its place.
class TDisponibilitesOccupationImp : public TDisponibilitesImp {
 public:
  Integer NombreOccupations = 0;
  bool SalleMultiple = false;
};

class TMatriceDisponibilitesOccupationZV : public TMatriceDisponibilitesZV {
 protected:
  std::unique_ptr<TCelluleDisponibilites> CreerCellule() override {
    return std::make_unique<TDisponibilitesOccupationImp>();
  }
};

class TRessourcesGrillesDisponibilites : public TRessourcesGrilles {
 public:
  using TRessourcesGrilles::TRessourcesGrilles;
  // The availability matrix of the current grid; with the occupation shown,
  // each resource of the grid, in order, writes the cells where it is busy
  // (a later resource overwrites an earlier one).
  std::unique_ptr<TMatriceDisponibilites> CreerMatriceDisponibilites(const TOptionsImprimableGrille& options,
                                                                     TCoordsUtilesGrille& coords) override;

 protected:
  std::unique_ptr<TMatriceDisponibilitesZV> NouvelleMatrice() const override {
    return std::make_unique<TMatriceDisponibilitesOccupationZV>();
  }
};
