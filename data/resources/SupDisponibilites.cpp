/*
 * Packs the state of a resource at each place of the week into 32-bit cells, and merges or
 * accumulates them by grid or by whole availability. Grids take their length from
 * PlacesSemaineGrilles, so DimensionnerGrillesDisponibilite has to run before they are allocated.
 * CalculerDisponibiliteRessource works on one shared availability: it clears or reallocates it,
 * marks the records, then passes control to the given routine or to CompterCoursHook. That object
 * is owned here and may be replaced by a later computation, so its pointer should not be kept.
 */
#include "data/resources/SupDisponibilites.h"

#include <algorithm>

Integer PlacesSemaineGrilles = 0;
THook<void(TDisponibilite&)> CompterCoursHook;

Cardinal CoderCelluleDisponibilite(bool indisponible, bool toutesSemaines, bool souhait, bool souhaitToutesSemaines,
                                   Cardinal valeur) {
  // The value is cut to its 26 bits so that it cannot spill into the flags. An all-weeks flag
  // without its main flag is dropped: (false, true, true, false, 5) gives 0x10000005.
  Cardinal c = valeur & MasqueValeurCellule;
  if (indisponible) c |= BitIndisponible | (toutesSemaines ? BitIndispoToutesSemaines : 0);
  if (souhait) c |= BitSouhait | (souhaitToutesSemaines ? BitSouhaitToutesSemaines : 0);
  return c;
}

bool DecoderCelluleDisponibilite(Cardinal cellule, Cardinal& valeur, bool& indisponible, bool& toutesSemaines,
                                 bool& souhait, bool& souhaitToutesSemaines) {
  valeur = cellule & MasqueValeurCellule;
  indisponible = (cellule & BitIndisponible) != 0;
  // An all-weeks bit counts only with its main bit: 0x20000007 decodes to value 7 with every flag
  // false.
  toutesSemaines = indisponible && (cellule & BitIndispoToutesSemaines) != 0;
  souhait = (cellule & BitSouhait) != 0;
  souhaitToutesSemaines = souhait && (cellule & BitSouhaitToutesSemaines) != 0;
  return souhaitToutesSemaines;
}

// Existing grids keep their length; the shared availability is reallocated at its next
// computation.
void DimensionnerGrillesDisponibilite(Integer placesSemaine) { PlacesSemaineGrilles = std::max<Integer>(0, placesSemaine); }

TGrilleDisponibilite AllouerGrilleDisponibilite() { return AllouerGrilleDisponibilite(PlacesSemaineGrilles); }

TGrilleDisponibilite AllouerGrilleDisponibilite(Integer nombre) {
  // A negative count is brought to 0 first, as its conversion to size_t would ask for a huge grid.
  return TGrilleDisponibilite(std::size_t(std::max<Integer>(0, nombre)), 0);
}

void ViderGrilleDisponibilite(TGrilleDisponibilite& grille) { std::fill(grille.begin(), grille.end(), 0); }

void CopierGrilleDisponibilite(const TGrilleDisponibilite& source, TGrilleDisponibilite& cible) { cible = source; }

void EffacerValeursGrille(TGrilleDisponibilite& grille) {
  for (Cardinal& c : grille) c &= ~MasqueValeurCellule;
}

namespace {

// The four flags of a cell, with its value discarded.
struct Drapeaux {
  bool Indispo, IndispoToutes, Souhait, SouhaitToutes;
  explicit Drapeaux(Cardinal c) {
    Cardinal v;
    DecoderCelluleDisponibilite(c, v, Indispo, IndispoToutes, Souhait, SouhaitToutes);
  }
};

}  // namespace

void FusionnerGrillesDisponibilite(const TGrilleDisponibilite& source, TGrilleDisponibilite& cible, bool forcer) {
  // Only the places both grids have are merged; further target cells keep their content, value
  // included.
  const std::size_t n = std::min(source.size(), cible.size());
  for (std::size_t i = 0; i < n; ++i) {
    const Drapeaux a(source[i]), b(cible[i]);
    // If the source is unavailable in all weeks and the target is free, the result is 0x40000000
    // unforced and 0x60000000 forced.
    const bool indispoToutes = forcer ? (a.IndispoToutes || b.IndispoToutes) : (a.IndispoToutes && b.IndispoToutes);
    const bool souhaitToutes = forcer ? (a.SouhaitToutes || b.SouhaitToutes) : (a.SouhaitToutes && b.SouhaitToutes);
    cible[i] = CoderCelluleDisponibilite(a.Indispo || b.Indispo, indispoToutes, a.Souhait || b.Souhait,
                                         souhaitToutes, 0);
  }
}

void CumulerGrilleDisponibilite(const TGrilleDisponibilite& source, TGrilleDisponibilite& cible, Integer nombre) {
  const std::size_t n = std::min({source.size(), cible.size(), std::size_t(std::max<Integer>(0, nombre))});
  for (std::size_t i = 0; i < n; ++i) {
    const Cardinal vs = source[i] & MasqueValeurCellule;
    Cardinal vc = cible[i] & MasqueValeurCellule;
    // Values 0 and 12 give 12, 12 and 12 stay 12, and 12 and 15 give ValeurCoursMultiples, which
    // no later source can lower.
    if (vc == 0) vc = vs;
    else if (vs != 0 && vs != vc) vc = ValeurCoursMultiples;
    // Flags are or-ed as raw bits, so an all-weeks flag held by either side survives, unlike in an
    // unforced merge.
    cible[i] = ((cible[i] | source[i]) & ~MasqueValeurCellule) | vc;
  }
}

std::unique_ptr<TDisponibilite> CreerDisponibilite(const TypeDomaineHebdomadaire& semaines) {
  auto d = std::make_unique<TDisponibilite>();
  d->Semaines = semaines;
  for (TGrilleDisponibilite& g : d->Grilles) g = AllouerGrilleDisponibilite();
  return d;
}

void ViderDisponibilite(TDisponibilite& d) {
  // Lengths and the week set stay as they are.
  for (TGrilleDisponibilite& g : d.Grilles) ViderGrilleDisponibilite(g);
}

void CopierDisponibilites(const TDisponibilite& source, TDisponibilite& cible) { cible = source; }

void FusionnerDisponibilites(const TDisponibilite& source, TDisponibilite& cible) {
  for (std::size_t i = 0; i < cible.Grilles.size(); ++i) {
    // The target's week set is not touched, and the merged cells lose their course values.
    FusionnerGrillesDisponibilite(source.Grilles[i], cible.Grilles[i], false);
  }
}

TEnsemblePlaces AllouerEnsemblePlaces() {
  // The extra word covers the remainder: 70 places give 3 words, and 0 places still give one.
  return TEnsemblePlaces(std::size_t(std::max<Integer>(0, PlacesSemaineGrilles) / 32 + 1), 0);
}

void ViderEnsemblePlaces(TEnsemblePlaces& e) { std::fill(e.begin(), e.end(), 0); }
void CopierEnsemblePlaces(const TEnsemblePlaces& source, TEnsemblePlaces& cible) { cible = source; }

void InclurePlace(TEnsemblePlaces& e, Integer place) {
  if (place < 0) return;
  const std::size_t mot = std::size_t(place) / 32;
  // The set grows on demand. Place 37 is bit 5 of word 1; a negative place is ignored.
  if (mot >= e.size()) e.resize(mot + 1, 0);
  e[mot] |= 1u << (place % 32);
}

bool ContientPlace(const TEnsemblePlaces& e, Integer place) {
  if (place < 0 || std::size_t(place) / 32 >= e.size()) return false;
  return (e[std::size_t(place) / 32] >> (place % 32)) & 1;
}

namespace {
// Sole owner of the shared availability, null until the first computation and after a release.
TDisponibilite* Calculee = nullptr;
}

TDisponibilite* DisponibiliteCalculee() { return Calculee; }

void LibererDisponibiliteCalculee() {
  delete Calculee;
  Calculee = nullptr;
}

void CalculerDisponibiliteRessource(const std::vector<TRectangleIndisponibilite>& enregistrements, bool marquer,
                                    bool salleMultiple, const TypeDomaineHebdomadaire& semaines,
                                    const std::function<void()>& routine) {
  // Testing grid 0 is enough, since CreerDisponibilite gives all 53 grids the same length.
  if (!Calculee || Calculee->Grilles[0].size() != std::size_t(PlacesSemaineGrilles)) {
    LibererDisponibiliteCalculee();
    Calculee = CreerDisponibilite(semaines).release();
  } else {
    ViderDisponibilite(*Calculee);
  }
  // Needed when the object is reused, as clearing leaves the former weeks in place.
  Calculee->Semaines = semaines;
  if (marquer) {
    // Unavailabilities first, then wishes, as the records are walked.
    for (Byte type : {Byte(1), Byte(0)}) {
      for (const TRectangleIndisponibilite& r : enregistrements) {
        if (r.Type != type) continue;
        const TypeDomaineHebdomadaire communes = semaines * r.Semaines;
        if (communes.EstVide()) continue;
        // For weeks {5,6}, a record on week 5 alone marks only that week, without the all-weeks
        // flag; a record on weeks 1 to 10 marks both with it.
        const bool toutes = semaines.InclusDans(r.Semaines);
        // The range is clipped to the grid: with 40 places, a record from 35 to 60 marks 35 to 39.
        // With 0 places the loop does not run.
        const Integer fin = std::min<Integer>(r.DernierePlace, PlacesSemaineGrilles - 1);
        for (Integer place = std::max<Integer>(r.PremierePlace, 0); place <= fin; ++place) {
          for (Integer w = kPremiereSemaine; w <= kDerniereSemaine; ++w) {
            if (!communes.Contient(w)) continue;
            Cardinal& c = Calculee->Grilles[std::size_t(w)][std::size_t(place)];
            c |= BitIndisponible | (toutes ? BitIndispoToutesSemaines : 0);
          }
          // For other resources this marking leaves the summary grid at zero.
          if (salleMultiple) {
            Cardinal& s = Calculee->Grilles[0][std::size_t(place)];
            if (type == 1) s |= BitIndisponible | (toutes ? BitIndispoToutesSemaines : 0);
            else s |= BitSouhait | (toutes ? BitSouhaitToutesSemaines : 0);
          }
        }
      }
    }
  }
  // Called even when nothing was marked, so the receiver then finds cleared grids.
  if (routine) routine();
  else CompterCoursHook(*Calculee);
}
