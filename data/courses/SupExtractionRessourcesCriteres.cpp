// The resource extraction dialog's criteria: the grid marks a drag paints,
// the test of the current resource and the extraction of a kind.
#include <algorithm>
#include <vector>

#include "data/courses/FicheCours.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupDisponibilites.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"

namespace {

// The marks of the grid against the resource's occupation over the weeks.
bool GrilleSatisfaite(const TCriteresRessourcesExtraction& k) {
  // Without marks the grid excludes nothing, so the occupation is not even computed.
  if (k.Marques.Occupees.empty() && k.Marques.Libres.empty()) return true;
  std::vector<Cardinal> cellules;
  CalculerOccupationRessourceFicheCours(nullptr, k.Semaines, cellules, false);
  // A place past the end of the computed cells reads as 0, which counts as neither occupied nor
  // unavailable.
  auto cellule = [&](Cardinal place) { return place < cellules.size() ? cellules[place] : Cardinal(0); };
  // Free marks are cumulative: one that is occupied or unavailable rejects the resource. Occupied
  // marks are alternatives: one occupied place among them is enough.
  for (Cardinal place : k.Marques.Libres) {
    const Cardinal c = cellule(place);
    if ((c & MasqueValeurCellule) != 0 || (c & BitIndisponible) != 0) return false;
  }
  // std::any_of answers false on an empty set, which would reject a resource that has just met its
  // free marks.
  if (k.Marques.Occupees.empty()) return true;
  return std::any_of(k.Marques.Occupees.begin(), k.Marques.Occupees.end(),
                     [&](Cardinal place) { return (cellule(place) & MasqueValeurCellule) != 0; });
}

// Tests the current resource by itself, without its parts. An empty criterion is passed over, and
// the access and site criteria concern rooms alone.
bool CriteresPropres(const TCriteresRessourcesExtraction& k) {
  const TFicheRessource& r = *Ressources();
  if (!k.Proprietaire.empty() && LireChaineCourte(r.Proprietaire, 3) != k.Proprietaire) return false;
  if (r.Genre == GenreSalle && !k.Acces.empty() && !AccesSalleAutorise(EntreeUtilisateur, k.Acces)) return false;
  if (!GrilleSatisfaite(k)) return false;
  // Subfamily 0 means that the resource has no heading in this family; SansRubrique decides for
  // it, while another value must be in Rubriques.
  if (k.Famille != 0 && (!k.Rubriques.empty() || k.SansRubrique)) {
    const Cardinal rubrique = SousFamilleDElement(k.Famille, UniteRessources.Courant());
    if (!(rubrique == 0 ? k.SansRubrique : k.Rubriques.count(rubrique) != 0)) return false;
  }
  if (r.Genre == GenreSalle && !k.Sites.empty() && !k.Sites.count(SiteDeSalle())) return false;
  return true;
}

}  // namespace

// The result depends on the arguments alone. Passing the marks held at the start of the drag at
// each move lets the rectangle shrink again without leaving traces.
TMarquesGrilleExtraction PeindreMarquesExtraction(const TMarquesGrilleExtraction& copie, Integer premiere,
                                                  Integer courante, Integer pasParJour, bool pinceauOccupe) {
  TMarquesGrilleExtraction m = copie;
  if (pasParJour <= 0 || premiere < 0 || courante < 0) return m;
  std::set<Cardinal>& active = pinceauOccupe ? m.Occupees : m.Libres;
  std::set<Cardinal>& autre = pinceauOccupe ? m.Libres : m.Occupees;
  // The first cell decides for the whole rectangle: already marked with this brush, the drag
  // erases; otherwise it adds.
  const bool ajouter = !(pinceauOccupe ? copie.Occupees : copie.Libres).count(Cardinal(premiere));
  // With 10 places a day, a drag from 23 to 41 covers rows 1 to 3 of columns 2 to 4, nine cells
  // from 21 to 43.
  const Integer l1 = std::min(premiere % pasParJour, courante % pasParJour);
  const Integer l2 = std::max(premiere % pasParJour, courante % pasParJour);
  const Integer c1 = std::min(premiere / pasParJour, courante / pasParJour);
  const Integer c2 = std::max(premiere / pasParJour, courante / pasParJour);
  for (Integer c = c1; c <= c2; ++c)
    for (Integer l = l1; l <= l2; ++l) {
      const Cardinal cellule = Cardinal(l + c * pasParJour);
      if (ajouter) {
        active.insert(cellule);
        // A place is not both free and occupied, so adding it to one set takes it out of the
        // other.
        autre.erase(cellule);
      } else {
        active.erase(cellule);
      }
    }
  return m;
}

bool RessourceCouranteSatisfaitCriteres(const TCriteresRessourcesExtraction& k) {
  if (!Ressources() || UniteRessources.Courant() == 0) return false;
  if (CriteresPropres(k)) return true;
  if (!k.AvecParties || Ressources()->Genre != GenreClasse) return false;
  bool une = false;
  TGardePosition garde(UniteRessources);
  PourChaqueRessourceFille(true, [&] {
    une = CriteresPropres(k);
    // Answering true ends the walk; une holds the last answer, so going on could overwrite a
    // match.
    return une;
  });
  return une;
}

void ExtraireRessourcesSelonCriteres(const TCriteresRessourcesExtraction& k) {
  if (!Ressources() || !RelationsRessources()) return;
  // The numbers are gathered first, so that no extraction flag changes while the walk over the
  // kind is under way.
  std::vector<Cardinal> ressources;
  {
    TGardePosition garde(UniteRessources);
    PourChaqueRessourceDeGenre(TGenreRessource(k.Genre), [&] {
      if (!EstRessourceSansNom()) ressources.push_back(UniteRessources.Courant());
      return false;
    });
  }
  TGardePosition garde(UniteRessources);
  for (Cardinal r : ressources) {
    if (!XiLire(Ressources(), r)) continue;
    const bool extraite = RessourceExtraite(r);
    // Mode 0 replaces the extraction by the test's answer, within the resources already extracted
    // when Limiter is set; mode 1 adds those that match and the default removes them. Testing
    // extraite first spares the costlier criteria.
    switch (k.Mode) {
      case 0:
        if (extraite || !k.Limiter) ChangerExtractionRessource(RessourceCouranteSatisfaitCriteres(k));
        break;
      case 1:
        if (!extraite && RessourceCouranteSatisfaitCriteres(k)) ChangerExtractionRessource(true);
        break;
      default:
        if (extraite && RessourceCouranteSatisfaitCriteres(k)) ChangerExtractionRessource(false);
        break;
    }
  }
  ServicesExtractionRessources.ActualiserListeExtraction();
  ServicesExtractionRessources.RafraichirAffichage();
  SignalerModificationDonnees();
}
