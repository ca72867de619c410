/*
 * Turns occupation grids into per-place tables of free rooms, then lets one place be chosen,
 * sorted and ticked. EvaluerPlacesSalle tests and rates each start place and hands the free ones
 * to EnregistrerPlaceLibre, which fills both the room entries and the table of that place. Records
 * refer to entries by position, so a tick belongs to the entry, while free weeks, rating and
 * capacity belong to the record. The order of calls is evaluation, Choisir, TrierPlace, then
 * Cocher with a rank in the sorted table.
 */
#include "viewmodel/courses/SupLibre.h"

#include <algorithm>

#include "data/resources/SupDisponibilites.h"

namespace {

Cardinal Occupation(Cardinal cellule) { return cellule & MasqueValeurCellule; }
bool Indisponible(Cardinal cellule) { return (cellule & BitIndisponible) != 0; }
// A place outside the grid reads as unavailable, so a short or empty grid never makes a room look
// free.
Cardinal Cellule(const std::vector<Cardinal>& cellules, Integer place) {
  return place >= 0 && std::size_t(place) < cellules.size() ? cellules[std::size_t(place)] : BitIndisponible;
}

}  // namespace

void AjouterSemainesTexte(std::string& texte, const TypeDomaineHebdomadaire& semaines,
                          const TypeDomaineHebdomadaire& zeros) {
  // The length tells whether the text is already in use: at the full length its counts are kept
  // and `zeros` has no effect.
  if (texte.size() != std::size_t(kDerniereSemaine)) {
    texte.assign(std::size_t(kDerniereSemaine), ' ');
    for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s)
      if (zeros.Contient(s)) texte[std::size_t(s - 1)] = '0';
  }
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s) {
    if (!semaines.Contient(s)) continue;
    // Week s sits at index s - 1; the count stops at one character, so positions keep matching
    // weeks.
    char& c = texte[std::size_t(s - 1)];
    if (c == ' ')
      c = '1';
    else if (c >= '0' && c <= '8')
      c = char(c + 1);
    else if (c == '9')
      c = '+';
  }
}

// With 5 days of 10 slots and a duration of 3, each day offers slots 0 to 7: places 0 to 7, 10 to
// 17 and so on, 40 in all. The list is ascending, and empty when the duration exceeds the day.
std::vector<Integer> PlacesDeDepart(const TParametresRecherche& p) {
  std::vector<Integer> places;
  if (p.Duree < 1) return places;
  for (Integer d = 0; d < p.Jours; ++d)
    for (Integer s = 0; s + p.Duree <= p.PlacesParJour; ++s) places.push_back(d * p.PlacesParJour + s);
  return places;
}

bool SalleLibreA(const std::vector<Cardinal>& cellules, Integer place, Integer duree) {
  for (Integer n = place; n < place + duree; ++n) {
    const Cardinal c = Cellule(cellules, n);
    if (Indisponible(c) || Occupation(c) != 0) return false;
  }
  return true;
}

// The busiest slot sets the limit, since the course needs its room in all of its slots: 4
// occurrences with occupations 1, 3 and 2 leave 1. More occupations than occurrences give 0, not a
// negative number.
Integer CapaciteRestanteGroupe(const std::vector<Cardinal>& groupe, Integer occurrences, Integer place, Integer duree) {
  Cardinal plusOccupee = 0;
  for (Integer n = place; n < place + duree; ++n) {
    const Cardinal c = Cellule(groupe, n);
    if (Indisponible(c)) return 0;
    plusOccupee = std::max(plusOccupee, Occupation(c));
  }
  return std::max<Integer>(0, occurrences - Integer(plusOccupee));
}

Integer NoterPlace(const std::vector<Cardinal>& cellules, Integer place, const TParametresRecherche& p,
                   Integer occurrences) {
  if (!p.Noter || place == AucunePlace || p.PlacesParJour <= 0) return NoteDeBase;
  Integer note = NoteDeBase;
  // Integer division finds the day: with 10 slots per day, place 23 gives a day running from 20 up
  // to, but not including, 30.
  const Integer debutJour = place / p.PlacesParJour * p.PlacesParJour;
  const Integer finJour = debutJour + p.PlacesParJour;  // exclusive
  const Integer fin = place + p.Duree;                  // exclusive
  const bool partagee = occurrences >= 2;
  // Already used that day.
  if (!partagee) {
    for (Integer n = debutJour; n < finJour; ++n)
      if (Occupation(Cellule(cellules, n)) != 0) {
        // Counted once per day, however many slots are taken.
        note += 5;
        break;
      }
  } else {
    // Ties keep the earliest slot, because only a strictly larger occupation replaces it.
    Integer plusOccupee = debutJour;
    for (Integer n = debutJour; n < finJour; ++n)
      if (Occupation(Cellule(cellules, n)) > Occupation(Cellule(cellules, plusOccupee))) plusOccupee = n;
    // A shared room earns this only when its busiest slot lies outside the candidate slots.
    if (Occupation(Cellule(cellules, plusOccupee)) != 0 && (plusOccupee < place || plusOccupee >= fin)) note += 5;
  }
  const Cardinal premiere = Occupation(Cellule(cellules, place));
  auto prise = [&](Integer n) {
    const Cardinal o = Occupation(Cellule(cellules, n));
    return partagee ? o > premiere : o != 0;
  };
  // Neighbours count only within the same day. For an unshared room with 10 slots a day, place 12
  // and duration 2, occupied slots 11 and 14 give 100 + 5 + 10 + 10 = 125.
  if (place > debutJour && prise(place - 1)) note += 10;
  if (fin < finJour && prise(fin)) note += 10;
  return note;
}

// Entries and tables must go together: a record left behind would point at a position in an
// emptied list.
void TRechercheSallesLibres::Reinitialiser() {
  entrees_.clear();
  places_.reset();
  choisie_ = AucunePlace;
  trouve_ = false;
}

// Null for a place that is out of range or has no table yet. AucunePlace (5000) lies beyond
// NombreMaxPlaces (4096), so callers can pass choisie_ without testing whether a place is chosen.
std::vector<TEnregistrementPlace>* TRechercheSallesLibres::Table(Integer place) const {
  if (!places_ || place < 0 || place >= NombreMaxPlaces) return nullptr;
  return (*places_)[std::size_t(place)].get();
}

// Does no range check of its own; the caller must have checked the place first.
std::vector<TEnregistrementPlace>& TRechercheSallesLibres::CreerTablePlace(Integer place) {
  if (!places_) places_ = std::make_unique<std::array<std::unique_ptr<std::vector<TEnregistrementPlace>>, NombreMaxPlaces>>();
  auto& table = (*places_)[std::size_t(place)];
  if (!table) table = std::make_unique<std::vector<TEnregistrementPlace>>();
  return *table;
}

bool TRechercheSallesLibres::TableExiste(Integer place) const { return Table(place) != nullptr; }

Integer TRechercheSallesLibres::NombreTables() const {
  if (!places_) return 0;
  return Integer(std::count_if(places_->begin(), places_->end(), [](const auto& t) { return t != nullptr; }));
}

// The entries of a room are made together and stay adjacent, so the first position is enough to
// find them all.
Integer TRechercheSallesLibres::PremiereEntree(Cardinal salle) const {
  for (std::size_t i = 0; i < entrees_.size(); ++i)
    if (entrees_[i].Salle == salle) return Integer(i);
  return -1;
}

// Equal keys fall back to entry order, which keeps the occurrences of a room in sequence.
void TRechercheSallesLibres::TrierIndex(std::vector<TEnregistrementPlace>& table) const {
  std::stable_sort(table.begin(), table.end(), [](const TEnregistrementPlace& a, const TEnregistrementPlace& b) {
    return a.CleTri != b.CleTri ? a.CleTri < b.CleTri : a.Entree < b.Entree;
  });
}

// Calls for the same room must pass the same number of occurrences, because its records are
// recognised by the range from premiere to premiere + k - 1.
bool TRechercheSallesLibres::EnregistrerPlaceLibre(Cardinal salle, Integer occurrences, bool accessible,
                                                   Cardinal groupe, Integer place, Integer capaciteRestante,
                                                   Integer note, const TypeDomaineHebdomadaire& semaines) {
  if (place < 0 || place >= NombreMaxPlaces) return false;
  const Integer k = std::max<Integer>(1, occurrences);
  trouve_ = true;
  Integer premiere = PremiereEntree(salle);
  if (premiere < 0) {
    premiere = Integer(entrees_.size());
    for (Integer i = 0; i < k; ++i) {
      TEntreeSalle e;
      e.Salle = salle;
      e.Occurrence = i;
      e.Accessible = e.AccessibleUtilisateur = accessible;
      e.Groupe = groupe;
      entrees_.push_back(e);
    }
  }
  std::vector<TEnregistrementPlace>& table = CreerTablePlace(place);
  bool deja = false;
  for (TEnregistrementPlace& r : table)
    if (r.Entree >= premiere && r.Entree < premiere + k) {
      // Ratings add up over the weeks of a search: 100 in one week and 115 in another make 215, so
      // a room free in more weeks tends to rank higher.
      r.Note += note;
      r.SemainesLibres += semaines;
      r.CapaciteRestante = capaciteRestante;
      deja = true;
    }
  if (!deja)
    for (Integer i = 0; i < k; ++i) {
      TEnregistrementPlace r;
      r.Entree = premiere + i;
      r.CapaciteRestante = capaciteRestante;
      r.Note = note;
      r.SemainesLibres = semaines;
      table.push_back(r);
    }
  TrierIndex(table);
  return true;
}

void TRechercheSallesLibres::EvaluerPlacesSalle(Cardinal salle, Integer occurrences, const std::vector<Cardinal>& cellules,
                                                const std::vector<Cardinal>* groupe, Integer occurrencesGroupe,
                                                Cardinal numeroGroupe, bool accessible,
                                                const TypeDomaineHebdomadaire& semaines,
                                                const TParametresRecherche& p,
                                                const std::function<bool(Integer place)>& accepte,
                                                const std::vector<Cardinal>* occupations) {
  for (Integer n : PlacesDeDepart(p)) {
    // Start places come in ascending order, so the first one beyond the tables ends the loop.
    if (n >= NombreMaxPlaces) break;
    if (accepte && !accepte(n)) continue;
    if (!SalleLibreA(cellules, n, p.Duree)) continue;
    // A room without a group counts as one remaining place; a group with nothing left rules the
    // place out even though the room itself is free.
    Integer capacite = 1;
    if (groupe) {
      capacite = CapaciteRestanteGroupe(*groupe, occurrencesGroupe, n, p.Duree);
      if (capacite <= 0) continue;
    }
    EnregistrerPlaceLibre(salle, occurrences, accessible, groupe ? numeroGroupe : 0, n, capacite,
                          NoterPlace(occupations ? *occupations : cellules, n, p, occurrences),
                          semaines);
  }
}

Integer TRechercheSallesLibres::NombreSallesLibres(Integer place) const {
  const auto* t = Table(place);
  return t ? Integer(t->size()) : 0;
}

// Coverage is judged on the union: for searched weeks 1 to 4, one room free in 1 and 2 and another
// in 3 and 4 are complete together. A place without a table answers 0 with `complete` left true,
// so read the two results together.
Integer TRechercheSallesLibres::NombreSallesLibresCouverture(Integer place, const TypeDomaineHebdomadaire& recherchees,
                                                            bool auMoinsUneSemaine, bool& complete) const {
  complete = true;
  const auto* t = Table(place);
  if (!t) return 0;
  if (auMoinsUneSemaine) {
    TypeDomaineHebdomadaire couvertes;
    for (const TEnregistrementPlace& r : *t) couvertes += r.SemainesLibres;
    complete = recherchees.InclusDans(couvertes);
  }
  return Integer(t->size());
}

std::vector<TEnregistrementPlace> TRechercheSallesLibres::Enregistrements(Integer place) const {
  const auto* t = Table(place);
  return t ? *t : std::vector<TEnregistrementPlace>{};
}

// The entries are reset before the place is tested, so a refused place also clears the ticks.
void TRechercheSallesLibres::Choisir(Integer place, const TParametresRecherche& p) {
  for (TEntreeSalle& e : entrees_) {
    e.Cochee = false;
    // Undoes the greying that Cocher applied for a full group and returns to the user's own right.
    e.Accessible = e.AccessibleUtilisateur;
    e.SemainesCochees = {};
  }
  // With 10 slots a day and a duration of 3, slot 7 fits (7 + 3 = 10) and slot 8 does not.
  const bool tient = place >= 0 && place < NombreMaxPlaces && p.PlacesParJour > 0 &&
                     place % p.PlacesParJour + p.Duree <= p.PlacesParJour;
  choisie_ = tient ? place : AucunePlace;
}

// The keys are a snapshot: later ticks do not move a record until this is called again. Without
// `infos`, the position, owner and capacity are taken as 0.
Integer TRechercheSallesLibres::TrierPlace(Integer place, Integer cle,
                                           const std::function<TInfosSalle(Cardinal salle)>& infos) {
  auto* t = Table(place);
  if (!t) return 0;
  for (TEnregistrementPlace& r : *t) {
    const TEntreeSalle& e = entrees_[std::size_t(r.Entree)];
    const TInfosSalle i = infos ? infos(e.Salle) : TInfosSalle{};
    switch (cle) {
      case 1:
        // Unticked rooms are shifted by a large constant, which puts them after the ticked ones as
        // long as positions stay below it.
        r.CleTri = (e.Cochee ? 0u : 1u) * 0x3FFFFFFFu + i.Position;
        break;
      case 2:
        r.CleTri = i.Position;
        break;
      case 3:
        r.CleTri = i.Proprietaire;
        break;
      case 4:
        // Subtracting turns the ascending sort into largest first: capacity 30 gives a smaller key
        // than 20. A negative capacity counts as 0.
        r.CleTri = Cardinal(0x7FFFFFFF - std::max<Integer>(0, i.Capacite));
        break;
      case 5:
        r.CleTri = Cardinal(0x7FFFFFFF - std::max<Integer>(0, r.Note));
        break;
      default:
        r.CleTri = 0;
        break;
    }
  }
  TrierIndex(*t);
  return Integer(t->size());
}

bool TRechercheSallesLibres::Cocher(Integer rang) {
  auto* t = Table(choisie_);
  if (!t || rang < 0 || std::size_t(rang) >= t->size()) return false;
  const TEnregistrementPlace& r = (*t)[std::size_t(rang)];
  TEntreeSalle& e = entrees_[std::size_t(r.Entree)];
  // Greying touches unticked entries only, so a ticked one can still be unticked when its group is
  // full.
  if (!e.Accessible) return false;
  e.Cochee = !e.Cochee;
  e.SemainesCochees = e.Cochee ? r.SemainesLibres : TypeDomaineHebdomadaire{};
  if (e.Groupe != 0) {
    // Ticks are counted afresh from the table, so the same code serves ticking and unticking.
    Integer cochees = 0;
    for (const TEnregistrementPlace& x : *t) {
      const TEntreeSalle& y = entrees_[std::size_t(x.Entree)];
      if (y.Groupe == e.Groupe && y.Cochee) ++cochees;
    }
    const bool plein = cochees >= r.CapaciteRestante;
    for (const TEnregistrementPlace& x : *t) {
      TEntreeSalle& y = entrees_[std::size_t(x.Entree)];
      // With a remaining capacity of 2, the second tick greys the group's other entries and
      // removing one frees them again, except those the user may not change.
      if (y.Groupe == e.Groupe && !y.Cochee) y.Accessible = !plein && y.AccessibleUtilisateur;
    }
  }
  return true;
}

// Takes the position of the entry, not the rank that Cocher takes, so a new sort does not affect
// it.
bool TRechercheSallesLibres::ChangerSemainesCochees(Integer entree, const TypeDomaineHebdomadaire& semaines) {
  const auto* t = Table(choisie_);
  if (!t || entree < 0 || std::size_t(entree) >= entrees_.size() || !entrees_[std::size_t(entree)].Cochee) return false;
  for (const TEnregistrementPlace& r : *t)
    if (r.Entree == entree) {
      entrees_[std::size_t(entree)].SemainesCochees = semaines * r.SemainesLibres;
      return true;
    }
  return false;
}

Integer TRechercheSallesLibres::NombreCochees() const {
  Integer n = 0;
  if (const auto* t = Table(choisie_))
    for (const TEnregistrementPlace& r : *t) n += entrees_[std::size_t(r.Entree)].Cochee ? 1 : 0;
  return n;
}

TypeDomaineHebdomadaire TRechercheSallesLibres::SemainesCochees() const {
  TypeDomaineHebdomadaire s;
  if (const auto* t = Table(choisie_))
    for (const TEnregistrementPlace& r : *t) {
      const TEntreeSalle& e = entrees_[std::size_t(r.Entree)];
      if (e.Cochee) s += e.SemainesCochees;
    }
  return s;
}

std::string TRechercheSallesLibres::TexteCumul(const std::string& texteSalles,
                                               const TypeDomaineHebdomadaire& demandees) const {
  std::string texte = texteSalles;
  // Builds the text even when nothing is ticked, with "0" in the requested weeks and blanks
  // elsewhere.
  if (texte.size() != std::size_t(kDerniereSemaine)) AjouterSemainesTexte(texte, {}, demandees);
  if (const auto* t = Table(choisie_))
    for (const TEnregistrementPlace& r : *t) {
      const TEntreeSalle& e = entrees_[std::size_t(r.Entree)];
      // Cut to the requested weeks, so the others keep their character. A week at "1" in the
      // course's own text with two ticked rooms covering it becomes "3".
      if (e.Cochee) AjouterSemainesTexte(texte, e.SemainesCochees * demandees, demandees);
    }
  return texte;
}
