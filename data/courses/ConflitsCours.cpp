// The grid's occupation by the placed courses, read once for the check of
// every course after a base is read.
#include "data/courses/ConflitsCours.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "containers/GroupesParCle.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/TypeCours.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "database/RecordStoreLectures.h"

namespace {

// The longest span of an occupant; a longer one (a damaged record) is
// compared whole.
constexpr Cardinal EtendueMaximale = 4096;

std::uint64_t Masque(const TypeDomaineHebdomadaire& semaines) {
  std::uint64_t m = 0;
  std::memcpy(&m, semaines.Octets, sizeof semaines.Octets);
  return m;
}

std::uint64_t Cle(Cardinal ressource, Cardinal place) { return (std::uint64_t(ressource) << 32) | place; }

bool Placee(const TypeCours& c) { return EtatPlace(c.Etat) && c.Place < PlaceIndefinie(); }

Cardinal CoursDe(const TOccupationGrilleCours::TLien& l) { return l.Cours; }
Cardinal RessourceDe(const TOccupationGrilleCours::TOccupant& o) { return Cardinal(o.Cle >> 32); }

struct TPlacement {
  Cardinal Place;
  Cardinal Duree;
  std::uint64_t Semaines;
};

}  // namespace

TOccupationGrilleCours::TOccupationGrilleCours() {
  if (!TableCours() || !TableRelationsCours()) return;
  // By course number (record numbers, dense); an unplaced course holds no
  // week, which the links' test below tells as it told a missing course.
  std::vector<TPlacement> places;
  // Both tables' rows read in place, in number order as index 0 walks them
  // (no record made current).
  XiPourChaqueLigne(TableCours(), [&places](Cardinal numero, const Byte* ligne) {
    TypeCours c;
    std::memcpy(&c, ligne, sizeof c);
    if (!Placee(c)) return;
    if (numero >= places.size()) places.resize(std::max<std::size_t>(numero + 1, 2 * places.size()));
    places[numero] = {c.Place, c.Duree, Masque(c.Semaines)};
  });
  std::unordered_map<Cardinal, bool> multiples;
  auto multiple = [&multiples](Cardinal ressource) {
    auto [it, nouvelle] = multiples.try_emplace(ressource, false);
    if (nouvelle) it->second = EstSalleMultipleNumero(ressource);
    return it->second;
  };
  const TypeRelationCours* t = TableRelationsCours();
  liens_.reserve(XiNombreFiches(TableRelationsCours()));
  occupants_.reserve(XiNombreFiches(TableRelationsCours()));
  XiPourChaqueLigne(TableRelationsCours(), [&](Cardinal, const Byte* ligne) {
    const Cardinal cours = XiChampDeLigne(ligne, t, t->Cours);
    const Cardinal ressource = XiChampDeLigne(ligne, t, t->Ressource);
    if (multiple(ressource)) return;
    const std::uint64_t semainesLien = Masque(XiChampDeLigne(ligne, t, t->Semaines));
    liens_.push_back({cours, ressource, semainesLien});
    if (cours >= places.size()) return;
    const TPlacement& c = places[cours];
    if ((semainesLien & c.Semaines) == 0) return;
    if (c.Duree == 0 || c.Duree > EtendueMaximale || c.Place + c.Duree < c.Place) {
      etendues_.push_back({ressource, cours, semainesLien});
      return;
    }
    occupants_.push_back({Cle(ressource, c.Place), cours, c.Duree, semainesLien});
    dureeMaximale_ = std::max(dureeMaximale_, c.Duree);
  });
  // By key: by first place, then by resource, each pass keeping the order
  // of the one before (where sorting the 64-bit keys compared each pair).
  GrouperPar(occupants_, [](const TOccupant& o) { return Cardinal(o.Cle); });
  parRessource_ = GrouperPar(occupants_, RessourceDe);
  GrouperPar(etendues_, [](const TEtendue& e) { return e.Ressource; });
  parCours_ = GrouperPar(liens_, CoursDe);
}

// Whether `autre`, as it stands now, holds a place of [place, fin) in one of
// `semaines` through a link of weeks `semainesLien`.
bool TOccupationGrilleCours::Occupe(Cardinal cours, Cardinal autre, std::uint64_t semainesLien,
                                    std::uint64_t semaines, Cardinal place, Cardinal fin) const {
  if (autre == cours) return false;
  TypeCours a{};
  if (!XiCopierFiche(TableCours(), autre, &a) || !Placee(a)) return false;
  if ((semainesLien & Masque(a.Semaines) & semaines) == 0) return false;
  return a.Place < fin && place < a.Place + a.Duree;
}

bool TOccupationGrilleCours::EnConflit(Cardinal cours) const {
  TypeCours c{};
  if (!TableCours() || !XiCopierFiche(TableCours(), cours, &c) || !Placee(c)) return false;
  const Cardinal fin = c.Place + c.Duree;
  const std::uint64_t semainesCours = Masque(c.Semaines);
  const auto [premier, dernier] = Groupe(liens_, parCours_, cours, CoursDe);
  for (const TLien* lien = premier; lien != dernier; ++lien) {
    const std::uint64_t semaines = lien->Semaines & semainesCours;
    if (semaines == 0) continue;
    // The occupants of the resource that start within the course's span
    // or up to the longest duration before it (the whole resource when the
    // span runs past the last place).
    const bool borne = fin > c.Place;
    const Cardinal depuis = borne && c.Place >= dureeMaximale_ ? c.Place - dureeMaximale_ + 1 : 0;
    const std::uint64_t bas = Cle(lien->Ressource, borne ? depuis : 0);
    const std::uint64_t haut = Cle(lien->Ressource, borne ? fin - 1 : ~Cardinal(0));
    // Within the resource's occupants, a few where every occupant was searched.
    const auto [occupants, finOccupants] = Groupe(occupants_, parRessource_, lien->Ressource, RessourceDe);
    const TOccupant* it = std::lower_bound(occupants, finOccupants, bas,
                                           [](const TOccupant& a, std::uint64_t k) { return a.Cle < k; });
    for (; it != finOccupants && it->Cle <= haut; ++it) {
      const Cardinal debut = Cardinal(it->Cle);
      if ((it->Semaines & semaines) != 0 && (!borne || debut + it->Duree > c.Place) &&
          Occupe(cours, it->Cours, it->Semaines, semaines, c.Place, fin))
        return true;
    }
    auto [e, f] = std::equal_range(etendues_.begin(), etendues_.end(), TEtendue{lien->Ressource, 0, 0},
                                   [](const TEtendue& a, const TEtendue& b) { return a.Ressource < b.Ressource; });
    for (; e != f; ++e)
      if ((e->Semaines & semaines) != 0 && Occupe(cours, e->Cours, e->Semaines, semaines, c.Place, fin)) return true;
  }
  return false;
}
