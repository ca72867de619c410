// The data of one row of the zoomed grid.
#include "data/courses/SupJourneeRessource.h"

#include <algorithm>

#include "data/courses/SupCours.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupDisponibilites.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementsRessources.h"

namespace {

using Dom = TypeDomaineHebdomadaire;
// In a row of this genre, ressource_ is a record number of Eleves() and not of Ressources().
constexpr Byte GenreLigneEleve = 6;

// CoursDeLaPlace answers by reference, so it needs a lasting empty list for places outside the
// row.
const std::vector<Cardinal> aucunCours;

// b must be sorted for the binary search; InsererCours and Unir keep the lists that way.
bool Partage(const std::vector<Cardinal>& a, const std::vector<Cardinal>& b) {
  for (Cardinal c : a)
    if (std::binary_search(b.begin(), b.end(), c)) return true;
  return false;
}
// Inserts at the sorted position without duplicates: {2, 5} joined with {3, 5} gives {2, 3, 5}.
void Unir(std::vector<Cardinal>& cible, const std::vector<Cardinal>& source) {
  for (Cardinal c : source) {
    auto it = std::lower_bound(cible.begin(), cible.end(), c);
    if (it == cible.end() || *it != c) cible.insert(it, c);
  }
}

// The availability cells of the current resource (of its class for a part)
// over the weeks, one per place of the week: unavailable or wished in at
// least one week, and in all of them.
std::vector<Cardinal> GrilleVoeuxIndispo(const Dom& semaines) {
  const Integer places = PlacesParJour() * NombreJoursOuvresGlobal;
  std::vector<Cardinal> grille(std::size_t(std::max<Integer>(0, places)), 0);
  TGardePosition garde(UniteRessources);
  const Byte genre = Ressources()->Genre;
  // A part reads the availabilities of its class; the guard brings the part back as the current
  // resource.
  if (genre == GenrePartieTD || genre == GenrePartieOption) AllerRessourceDeRattachement();
  for (Byte type : {Byte(1), Byte(0)}) {
    // The weeks are united per place before the test, because several records may cover the
    // request together: 1-5 and 6-10 fill 1-10, though neither does alone.
    std::vector<Dom> unions(grille.size());
    PourChaqueDisponibiliteRessource(
        [&] {
          const TFicheIndisponibilite f = *Indisponibilites();
          for (Integer p = std::max<Integer>(0, f.PremierePlace); p <= f.DernierePlace && p < places; ++p)
            unions[std::size_t(p)] += f.Semaines;
          return false;
        },
        type, semaines, false);
    for (std::size_t p = 0; p < grille.size(); ++p) {
      if ((unions[p] * semaines).EstVide()) continue;
      const bool toutes = semaines.InclusDans(unions[p]);
      if (type == 1)
        grille[p] |= BitIndisponible | (toutes ? BitIndispoToutesSemaines : 0);
      else
        grille[p] |= BitSouhait | (toutes ? BitSouhaitToutesSemaines : 0);
    }
  }
  return grille;
}

}  // namespace

// --- TVoeuxIndispo ---------------------------------------------------------------------------

void TVoeuxIndispo::Dimensionner(Integer jours, Integer largeur) {
  largeur_ = std::max<Integer>(0, largeur);
  lignes_.assign(std::size_t(std::max<Integer>(0, jours)), std::vector<Cardinal>(std::size_t(largeur_), 0));
}

void TVoeuxIndispo::Vider() {
  for (auto& l : lignes_) std::fill(l.begin(), l.end(), 0);
}

Cardinal TVoeuxIndispo::Cellule(Integer ligne, Integer place) const {
  // Outside the table the cell reads as 0, so callers need not check their bounds.
  if (ligne < 0 || ligne >= NombreLignes() || place < 0 || place >= largeur_) return 0;
  return lignes_[std::size_t(ligne)][std::size_t(place)];
}

void TVoeuxIndispo::Fusionner(const std::vector<Cardinal>& semaine, Integer placesParJour) {
  for (Integer j = 0; j < NombreLignes(); ++j) {
    for (Integer p = 0; p < largeur_; ++p) {
      // The offset is the row's first place in the week: with offset 20 and 10 places a day, day 1
      // and place 3 read cell 33. Cells outside the week are skipped.
      const Integer source = decalage_ + j * placesParJour + p;
      if (source < 0 || source >= Integer(semaine.size())) continue;
      Cardinal& cellule = lignes_[std::size_t(j)][std::size_t(p)];
      const Cardinal tranche = semaine[std::size_t(source)];
      const Cardinal v = cellule & MasqueValeurCellule, w = tranche & MasqueValeurCellule;
      Cardinal valeur = v;
      // A cell without a value takes the other one, equal values stay, and two different values
      // become ValeurCoursMultiples.
      if (v == 0)
        valeur = w;
      else if (w != 0 && w != v)
        valeur = ValeurCoursMultiples;
      // The flag bits add up, while the value part is replaced by the one just chosen.
      cellule = ((cellule | tranche) & ~MasqueValeurCellule) | valeur;
    }
  }
}

// --- TDonneesJourneeRessource --------------------------------------------------------------------

TDonneesJourneeRessource::TDonneesJourneeRessource(TGrilleJourneesRessources* grille, bool voile, Integer jours,
                                           Integer placesParJour, Integer premierJour)
    : grille_(grille), jours_(std::max<Integer>(0, jours)), premierJour_(premierJour),
      placesParJour_(std::max<Integer>(0, placesParJour)), voile_(voile && grille != nullptr) {
  Redimensionner();
}

void TDonneesJourneeRessource::Redimensionner() {
  listes_.assign(std::size_t(NombrePlacesJourneeRessource()), {});
  voeux_.Dimensionner(jours_, placesParJour_);
  blocs_.clear();
}

const std::vector<Cardinal>& TDonneesJourneeRessource::CoursDeLaPlace(Integer place) const {
  if (place < 0 || place >= Integer(listes_.size())) return aucunCours;
  return listes_[std::size_t(place)];
}

void TDonneesJourneeRessource::ModifierGenreLigne(Byte genre) {
  if (genre == genreLigne_) return;
  genreLigne_ = genre;
  // The number belongs to the table of the previous genre, so it is dropped and the rebuilt row
  // stays empty until a resource is given.
  ressource_ = 0;
  ReconstruireJourneeRessource();
}

void TDonneesJourneeRessource::ModifierRessource(Cardinal ressource) {
  if (ressource == ressource_) return;
  ressource_ = ressource;
  ReconstruireJourneeRessource();
}

void TDonneesJourneeRessource::ModifierPremierJour(Integer jour) {
  if (jour == premierJour_) return;
  premierJour_ = jour;
  ReconstruireJourneeRessource();
}

void TDonneesJourneeRessource::ModifierJours(Integer jours) {
  if (jours == jours_) return;
  jours_ = std::max<Integer>(0, jours);
  // Resizing empties the lists without filling them again: the courses come back at the next
  // ReconstruireJourneeRessource.
  Redimensionner();
}

void TDonneesJourneeRessource::ModifierPlacesParJour(Integer places) {
  if (places == placesParJour_) return;
  placesParJour_ = std::max<Integer>(0, places);
  Redimensionner();
}

void TDonneesJourneeRessource::ModifierSemaines(const Dom& semaines) {
  // The weeks are stored without a rebuild; they take effect the next time the row is rebuilt.
  if (!(semaines == semaines_)) semaines_ = semaines;
}

void TDonneesJourneeRessource::ModifierActif(bool actif) {
  if (actif == actif_) return;
  actif_ = actif;
  Redimensionner();
  ReconstruireJourneeRessource();
}

void TDonneesJourneeRessource::InsererCours(Cardinal cours, Integer place, Integer duree) {
  for (Integer p = place; p < place + duree; ++p) {
    // Places outside the row are cut off: in a 10-place row starting at 20, a course at 28 lasting
    // 4 fills indices 8 and 9.
    const Integer i = p - premierePlace_;
    if (i < 0 || i >= Integer(listes_.size())) continue;
    auto& l = listes_[std::size_t(i)];
    auto it = std::lower_bound(l.begin(), l.end(), cours);
    if (it == l.end() || *it != cours) l.insert(it, cours);
  }
}

// The placed courses of the current resource over the row's weeks, then
// its wish and unavailability cells.
void TDonneesJourneeRessource::RemplirDepuisRessourceCourante() {
  const Integer fin = premierePlace_ + NombrePlacesJourneeRessource();
  ParcourirCoursDeRessourceEnPlace(
      [&] {
        const TypeCours& c = *TableCours();
        // A parent is skipped because its children carry the places.
        if (c.Genre == GC_Pere || !EtatPlace(c.Etat) || c.Transitoire == 1) return false;
        // The course, its link to the resource and the row must share a week; a resource linked
        // for other weeks does not show the course.
        if ((c.Semaines * TableRelationsCours()->Semaines * semaines_).EstVide()) return false;
        if (Integer(c.Place) < premierePlace_ || Integer(c.Place) >= fin) return false;
        InsererCours(UniteCours.Courant(), Integer(c.Place), Integer(c.Duree));
        return false;
      },
      false, semaines_);
  voeux_.Fusionner(GrilleVoeuxIndispo(semaines_), placesParJour_);
}

void TDonneesJourneeRessource::ReconstruireJourneeRessource() {
  ++reconstructions_;
  // The first place must be set before filling, because InsererCours and the cell merge both count
  // from it.
  premierePlace_ = premierJour_ * placesParJour_;
  voeux_.ModifierDecalage(premierePlace_);
  for (auto& l : listes_) l.clear();
  voeux_.Vider();
  blocs_.clear();
  // The whole row must fit in the worked week: with 10 places a day and 5 days, a one-day row on
  // day 4 ends at 50 and fits, a two-day row ends at 60 and stays empty.
  const bool dansLaSemaine = premierJour_ >= 0 && premierJour_ <= 6 &&
                             premierePlace_ + NombrePlacesJourneeRessource() <= PlacesParJour() * NombreJoursOuvresGlobal;
  if (actif_ && ressource_ != 0 && dansLaSemaine && Ressources()) {
    if (genreLigne_ == GenreLigneEleve) {
      TGardePosition gardeEleve(UniteEleves);
      TGardePosition gardeRessource(UniteRessources);
      if (Eleves() && XiLire(Eleves(), ressource_)) {
        // The student's row gathers the courses of each of the student's resources; one met twice
        // is inserted once.
        PourChaqueRessourceDeLEleveCourant([&] {
          RemplirDepuisRessourceCourante();
          return false;
        });
      }
    } else {
      TGardePosition garde(UniteRessources);
      if (XiLire(Ressources(), ressource_)) {
        const Byte genre = Ressources()->Genre;
        // The grid's settings can limit a class, a part or a group to its own courses; otherwise
        // the resources reached through its genre are added.
        const bool seule = grille_ && ((genre == GenreClasse && grille_->CoursPropresClasses) ||
                                       ((genre == GenrePartieTD || genre == GenrePartieOption) &&
                                        grille_->CoursPropresParties) ||
                                       (genre == GenreGroupe && grille_->CoursPropresGroupes));
        if (seule) {
          RemplirDepuisRessourceCourante();
        } else {
          TraiterRessourceSelonGenreMethode(true, true, nullptr, [&](void*) {
            RemplirDepuisRessourceCourante();
            return false;
          });
        }
      }
    }
    ConstruireBlocs();
  }
  // The redraw is requested even for an empty row, so that its former content disappears from the
  // screen.
  if (grille_ && grille_->RedessinerLigne) grille_->RedessinerLigne(*this);
}

void TDonneesJourneeRessource::ConstruireBlocs() {
  blocs_.clear();
  for (Integer p = 0; p < Integer(listes_.size());) {
    if (listes_[std::size_t(p)].empty()) {
      ++p;
      continue;
    }
    TBlocJournee b;
    EtendreCoursDuBloc(p, b.Cours, b.PremierePlace, b.Longueur);
    blocs_.push_back(b);
    // Resumes after the block; the minimum of 1 guarantees that the loop advances.
    p = b.PremierePlace + std::max<Integer>(1, b.Longueur);
  }
}

// Extends the place both ways within its day while a neighbour shares a course with the set
// gathered so far. With {1}, {1, 2}, {2}, place 0 gives one block of length 3, though its ends
// have no course in common.
void TDonneesJourneeRessource::EtendreCoursDuBloc(Integer place, std::vector<Cardinal>& cours, Integer& premiere,
                                              Integer& longueur) const {
  cours = CoursDeLaPlace(place);
  premiere = place;
  longueur = 0;
  if (cours.empty()) return;
  while (premiere > 0 && MemeJour(premiere - 1, premiere) && Partage(CoursDeLaPlace(premiere - 1), cours)) {
    --premiere;
    Unir(cours, CoursDeLaPlace(premiere));
  }
  // The forward pass starts again from the first place found, so the length also counts the places
  // gained backwards.
  Integer p = premiere;
  longueur = 1;
  while (p + 1 < Integer(listes_.size()) && MemeJour(p, p + 1) && Partage(CoursDeLaPlace(p + 1), cours)) {
    ++p;
    ++longueur;
    Unir(cours, CoursDeLaPlace(p));
  }
}

bool TDonneesJourneeRessource::CoursDansLaLigne(Cardinal cours) const {
  if (genreLigne_ == GenreLigneEleve) {
    bool lie = false;
    TGardePosition gardeEleve(UniteEleves);
    TGardePosition gardeRessource(UniteRessources);
    if (Eleves() && XiLire(Eleves(), ressource_)) {
      PourChaqueRessourceDeLEleveCourant([&] {
        lie = RessourceLieeAuCours(UniteRessources.Courant(), cours, Dom::Intervalle(1, 52), false);
        return lie;
      });
    }
    return lie;
  }
  // The direct link is tested first, which spares the walk over the related resources.
  if (RessourceLieeAuCours(ressource_, cours, semaines_, false)) return true;
  const Byte genre = GenreDeRessource(ressource_);
  const bool seule = !grille_ || (genre == GenreClasse && grille_->CoursPropresClasses) ||
                     ((genre == GenrePartieTD || genre == GenrePartieOption) && grille_->CoursPropresParties) ||
                     (genre == GenreGroupe && grille_->CoursPropresGroupes);
  if (seule) return false;
  bool lie = false;
  TGardePosition garde(UniteRessources);
  // The walk starts from the current resource, so the row's own must be read first.
  if (!XiLire(Ressources(), ressource_)) return false;
  TraiterRessourceSelonGenreMethode(true, true, nullptr, [&](void*) {
    lie = RessourceLieeAuCours(UniteRessources.Courant(), cours, semaines_, false);
    return lie;
  });
  return lie;
}

void TDonneesJourneeRessource::AjouterCoursJourneeRessource(Cardinal cours) {
  if (!actif_ || ressource_ == 0 || !TableCours()) return;
  // Working on a copy leaves the current course unchanged for the caller.
  TypeCours c;
  if (!XiCopierFiche(TableCours(), cours, &c)) return;
  if (c.Genre == GC_Pere || !EtatPlace(c.Etat)) return;
  const Integer fin = premierePlace_ + NombrePlacesJourneeRessource();
  if (Integer(c.Place) < premierePlace_ || Integer(c.Place) >= fin) return;
  if (!CoursDansLaLigne(cours)) return;
  InsererCours(cours, Integer(c.Place), Integer(c.Duree));
  ConstruireBlocs();
}

void TDonneesJourneeRessource::RetirerCoursJourneeRessource(Cardinal cours) {
  bool retire = false;
  for (auto& l : listes_) {
    auto it = std::lower_bound(l.begin(), l.end(), cours);
    if (it != l.end() && *it == cours) {
      l.erase(it);
      retire = true;
    }
  }
  // The blocks are rebuilt when something was removed, since the course taken out may have been
  // the one joining two others.
  if (retire) ConstruireBlocs();
}
