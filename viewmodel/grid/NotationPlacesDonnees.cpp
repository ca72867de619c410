/*
 * Supplies what the rating of grid cells reads about the selected course. PreparerNotation gathers
 * it into a context, and the other functions take that context as read, without returning to the
 * card. An inactive context makes the per-cell functions give an empty or neutral answer, so
 * callers need not test it first. The diagnostics are read afresh for each cell, with the place
 * checked against their range.
 */
#include "viewmodel/grid/NotationPlacesDonnees.h"

#include <algorithm>
#include <vector>

#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "placement/DonneesPlacement.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/grid/ManipulationCours.h"

using Dom = TypeDomaineHebdomadaire;
using namespace notation;

TServicesNotation ServicesNotation;

namespace {

Integer Compte(const Dom& d) { return TMethodesDomaine::NombreSemaines(d); }

// A placed course counts the weeks it holds within `propres`. An unplaced one counts its potential
// weeks when its sessions are mobile, capped by its number of sessions: 10 weeks for 4 sessions
// give 4, 3 weeks give 3.
Integer SemainesAPlacerSimple(const TypeCours& c, const Dom& propres) {
  if (EtatPlace(c.Etat)) return Compte(c.Semaines * propres);
  const Dom semaines = c.SeancesMobiles ? c.SemainesPotentielles : c.Semaines;
  return std::min<Integer>(Compte(semaines * propres), Integer(c.NombreSeances));
}

}  // namespace

Integer NombreSemainesAPlacer(Cardinal cours, const Dom& propres) {
  const TypeCours c = CopieCours(cours);
  if (c.Genre != GC_Pere) return SemainesAPlacerSimple(c, propres);
  Integer n = 0;
  // A parent's own weeks and sessions are not counted, only its children's; without children the
  // result is 0.
  for (Cardinal f : CoursFilsDe(cours)) n += SemainesAPlacerSimple(CopieCours(f), propres);
  return n;
}

TContexteNotation PreparerNotation(bool modeRemplacement) {
  TContexteNotation x;
  DonneesFicheCours* fiche = FicheCoursCourante();
  // Each early return hands back a context whose Actif is still false, the flag the other
  // functions test before reading the rest.
  if (!fiche || fiche->Cours.size() != 1 || !TableCours() || !ParametresTraitement()) return x;
  const Cardinal cours = fiche->Cours.front();
  const TypeCours c = CopieCours(cours);
  if (!ExisteCours(cours)) return x;
  const Dom propres = ParametresTraitement()->DomaineModifiable(true);
  x.Actif = true;
  x.Cours = cours;
  x.Genre = c.Genre;
  x.Duree = Integer(c.Duree);
  x.SemainesFiche = fiche->SemainesCours;
  x.EnJeu = fiche->SemainesCours * propres;
  x.Modifiables = ParametresTraitement()->DomaineModifiable(false);
  x.n = NombreSemainesAPlacer(cours, propres);
  x.PlacesParJour = PlacesParJour();
  if (c.SeancesMobiles && !modeRemplacement) {
    TGardeCours garde;
    // DomainePlacement is not given the course, so it must be read first. If the read fails, the
    // weeks asked keep their default value.
    if (LireCours(cours)) x.Demandees = TManipulationCours::DomainePlacement(propres, x.Modifiables);
  } else {
    x.Demandees = propres;
  }
  // Applies to both branches: weeks outside the card's are never asked, whichever way they were
  // found.
  x.Demandees = x.Demandees * fiche->SemainesCours;
  if (c.Genre == GC_Fils)
    for (Cardinal f : CoursFilsDe(CoursPereDe(cours)))
      if (f != cours) {
        const TypeCours autre = CopieCours(f);
        // Only placed siblings take weeks; an unplaced one adds nothing.
        if (EtatPlace(autre.Etat)) x.AutresFils += autre.Semaines;
      }
  return x;
}

bool NotationSurRessource(const TContexteNotation& c, Cardinal ressource, bool descendants) {
  if (!c.Actif || ressource == 0) return false;
  if (CoursConcerneRessource(c.Cours, ressource, c.Modifiables)) return true;
  if (!descendants || !Ressources()) return false;
  std::vector<Cardinal> liees;
  {
    // The walk only collects numbers. The courses are tested after this block, once the position
    // guard has gone out of scope.
    TGardePosition garde(UniteRessources);
    if (!XiLire(Ressources(), ressource)) return false;
    PourChaqueRessourceFille(true, [&] {
      liees.push_back(XiNumeroCourant(Ressources()));
      return false;
    });
  }
  for (Cardinal r : liees)
    if (CoursConcerneRessource(c.Cours, r, c.Modifiables)) return true;
  return false;
}

notation::TSemainesNotation SemainesNotationDePlace(const TContexteNotation& c, Integer place) {
  const TDiagnostics* d = DiagnosticsPrincipaux();
  if (!c.Actif || !d || place < 0 || place >= d->Places()) return {};
  return SemainesNotation(c.EnJeu, d->PremieresSemainesDePlace(place, 3), d->DeuxiemesSemainesDePlace(place, 3),
                          d->TroisiemesSemainesDePlace(place, 3), c.n);
}

bool PlaceMarquee(Integer place) { return ServicesNotation.MarquePlace(place) != 0; }

notation::TCouleursNotation NotationHebdomadaireDePlace(const TContexteNotation& c, Integer place, const Dom& semainesJournee,
                                              TColor cellule, bool indisponible, bool indispoToutes) {
  const TDiagnostics* d = DiagnosticsPrincipaux();
  if (!c.Actif || !d || place < 0 || place >= d->Places()) return {cellule, cellule};
  // The second and third week sets are merged here, whereas SemainesNotationDePlace passes them
  // separately. Without usable diagnostics both colours are simply the cell's own.
  return CouleursNotationHebdomadaire(
      semainesJournee * c.Demandees, c.AutresFils,
      d->DeuxiemesSemainesDePlace(place, 3) + d->TroisiemesSemainesDePlace(place, 3),
      d->PremieresSemainesDePlace(place, 3), cellule, indisponible, indispoToutes);
}
