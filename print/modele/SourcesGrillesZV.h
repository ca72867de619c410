// The product base of the grid sources: the resources to print, the two
// flags the product's grid tables set while walking their grids (a new
// resource starts, no grid is left), and the availability state of a grid
// cell computed from the resources' unavailability and wish records.
#pragma once

#include <memory>

#include "containers/TableauIndices.h"
#include "framework/Semaines.h"
#include "print/options/ContenuGrille.h"

// The availability state of one cell: for the unavailabilities (kind 0)
// and the wishes (kind 1), whether one meets the cell and whether one
// covers every week of the cell.
class TDisponibilitesImp : public TCelluleDisponibilites {
 public:
  enum : Integer { Indisponibilite = 0, Voeu = 1 };
  bool Present(Integer genre) const { return genre == Voeu ? voeu_ : indisponible_; }
  bool Complet(Integer genre) const { return genre == Voeu ? voeuComplet_ : indisponibleComplet_; }
  void DefinirPresent(Integer genre, bool v) { (genre == Voeu ? voeu_ : indisponible_) = v; }
  void DefinirComplet(Integer genre, bool v) { (genre == Voeu ? voeuComplet_ : indisponibleComplet_) = v; }

 private:
  bool indisponible_ = false, indisponibleComplet_ = false, voeu_ = false, voeuComplet_ = false;
};

class TMatriceDisponibilitesZV : public TMatriceDisponibilites {
 protected:
  std::unique_ptr<TCelluleDisponibilites> CreerCellule() override { return std::make_unique<TDisponibilitesImp>(); }
};

class TSourcesGrillesZV : public TSourcesGrilles {
 public:
  ~TSourcesGrillesZV() override;
  bool ChangementRessource() override { return nouvelleRessource_ != 0; }
  bool FinGrilles() override { return fin_ != 0; }
  // The week domain of the current grid.
  virtual void DomaineCourant(TypeDomaineHebdomadaire& domaine) = 0;

  // The resources to print become a copy of the list.
  void DefinirRessources(const TTableauIndices& ressources);
  // A copy of the resources to print.
  std::unique_ptr<TTableauIndices> Ressources() const;
  const TTableauIndices& RessourcesAImprimer() const { return ressources_; }

  // The state of the cell at a place of the week over a week domain, for
  // the resources the grid shows (record numbers), from their records:
  // unavailabilities when the grid shows them, then wishes.
  static void CalculerDisponibilite(const TOptionsImprimableGrille& options, const std::vector<Cardinal>& ressources,
                                    Integer place, const TypeDomaineHebdomadaire& domaine,
                                    TDisponibilitesImp& cellule);

 protected:
  Byte nouvelleRessource_ = 1;
  Byte fin_ = 1;

 private:
  TTableauIndices ressources_{16};
};
