/*
 * Keeps a private copy of the resources to print and works out the availability state of one grid
 * cell. CalculerDisponibilite reads the records through the shared current record
 * Indisponibilites(), under a position guard, and only adds to the cell it is given.
 */
#include "print/modele/SourcesGrillesZV.h"

#include "data/resources/SupIndisponibilites.h"

TSourcesGrillesZV::~TSourcesGrillesZV() { ressources_.Vider(); }

void TSourcesGrillesZV::DefinirRessources(const TTableauIndices& ressources) {
  ressources_.Vider();
  ressources_.Assigner(ressources);
}

// The caller owns the copy; changing it does not affect the source.
std::unique_ptr<TTableauIndices> TSourcesGrillesZV::Ressources() const {
  auto copie = std::make_unique<TTableauIndices>(16);
  copie->Assigner(ressources_);
  return copie;
}

void TSourcesGrillesZV::CalculerDisponibilite(const TOptionsImprimableGrille& options,
                                              const std::vector<Cardinal>& ressources, Integer place,
                                              const TypeDomaineHebdomadaire& domaine, TDisponibilitesImp& cellule) {
  if (ressources.empty() || !Indisponibilites()) return;
  const Byte montrees = options.RenduGrille.Disponibilites;
  TGardePosition garde(UniteIndisponibilites);
  for (Cardinal ressource : ressources) {
    bool indisponibleComplet = false;
    // The records of the resource, wishes (type 0) then unavailabilities.
    UniteIndisponibilites.ParcourirDepuis(
        IndexIndisponibilites::RessourceType,
        [ressource] {
          Indisponibilites()->Ressource = ressource;
          Indisponibilites()->Type = 0;
        },
        [ressource] { return Indisponibilites()->Ressource == ressource; },
        [&] {
          const TFicheIndisponibilite& f = *Indisponibilites();
          if (place < f.PremierePlace || place > f.DernierePlace) return false;
          // A record counts only if it shares a week with the cell. For a cell over weeks 3 to 6,
          // a record over weeks 1 to 5 makes the state present but not complete, and one over
          // weeks 1 to 10 makes it complete.
          if ((f.Semaines * domaine).EstVide()) return false;
          const bool complet = domaine.InclusDans(f.Semaines);
          if (f.Type == 1) {
            if (!(montrees & DispoIndisponibilites)) return false;
            cellule.DefinirPresent(TDisponibilitesImp::Indisponibilite, true);
            cellule.DefinirComplet(TDisponibilitesImp::Indisponibilite, complet);
            indisponibleComplet = complet;
            return complet;
          }
          if (!(montrees & DispoVoeux)) return false;
          // A complete wish is kept, since a later partial one would set its flag back to false.
          if (cellule.Complet(TDisponibilitesImp::Voeu)) return false;
          cellule.DefinirPresent(TDisponibilitesImp::Voeu, true);
          cellule.DefinirComplet(TDisponibilitesImp::Voeu, complet);
          return false;
        });
    // Once one resource is unavailable in all the weeks of the cell, the remaining resources are
    // not read, so their wishes do not show either.
    if (indisponibleComplet) break;
  }
}
