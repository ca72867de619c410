// The free-room search without widgets: for a course of a given duration,
// every place of the week (day and start slot) at which rooms are free,
// the rooms free there with their free weeks, remaining capacity and
// rating, the rooms the user ticks and the weeks they cover. The place
// tables are made on demand (at most NombreMaxPlaces); a room of k
// occurrences gives k entries. The data walk feeds it room by room
// (EvaluerPlacesSalle) from the rooms' occupation grids. Qt-free.
//
//   TRechercheSallesLibres r;
//   r.EvaluerPlacesSalle(salle, 1, grille, nullptr, 0, 0, true, semaines, parametres, accepte);
//   r.Choisir(place); r.TrierPlace(1, infos); r.Cocher(0);
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Types.h"

constexpr Integer NombreMaxPlaces = 4096;
constexpr Integer AucunePlace = 5000;
constexpr Integer NoteDeBase = 100;

// A room found free somewhere: its record in the resource table, its
// occurrence rank, whether the user ticked it and may change it, its room
// group (0: none) and the weeks ticked in its week editor.
struct TEntreeSalle {
  Cardinal Salle = 0;
  Integer Occurrence = 0;
  bool Cochee = false;
  bool Accessible = true;
  bool AccessibleUtilisateur = true;
  Cardinal Groupe = 0;
  TypeDomaineHebdomadaire SemainesCochees;
};

// One free room at one place.
struct TEnregistrementPlace {
  Cardinal CleTri = 0;
  Integer Entree = 0;  // position in the room entries
  Integer CapaciteRestante = 1;
  Integer Note = NoteDeBase;
  TypeDomaineHebdomadaire SemainesLibres;
};

// The shape of the week and the course: days, slots per day, the course's
// duration in slots; whether places are rated (off: every place keeps the
// base rating, as while the creation or an extraction dialog is open).
struct TParametresRecherche {
  Integer Jours = 0;
  Integer PlacesParJour = 0;
  Integer Duree = 1;
  bool Noter = true;
};

// What the sort of a place needs of a room.
struct TInfosSalle {
  Cardinal Position = 0;  // in the resource table's first index
  Integer Capacite = 0;
  Cardinal Proprietaire = 0;  // 0 none, else 10 x the owner's user rank (+1 for status 1)
};

// A week set added to a 52-character text of counts: a text of another
// length is first set to blanks (or "0" for the weeks of `zeros`); then
// each week of the set turns a blank into "1", a digit into the next, "9"
// into "+", and leaves "+".
void AjouterSemainesTexte(std::string& texte, const TypeDomaineHebdomadaire& semaines,
                          const TypeDomaineHebdomadaire& zeros);

// A room is kept by the capacity criterion when no capacity is required
// (0), its capacity is not known (0) or it holds the capacity required.
constexpr bool CapaciteSuffisante(Integer requise, Integer capacite) {
  return requise == 0 || capacite == 0 || capacite >= requise;
}

// The start places a course of the duration may take: every slot of each
// day from which the duration fits (a full day: slot 0 only).
std::vector<Integer> PlacesDeDepart(const TParametresRecherche& p);
// Whether the room's cells leave the course's slots from `place` free (no
// unavailability, no occupation).
bool SalleLibreA(const std::vector<Cardinal>& cellules, Integer place, Integer duree);
// For a room of a group: the group's occurrences less its busiest
// occupation over the slots; 0 when a slot is unavailable.
Integer CapaciteRestanteGroupe(const std::vector<Cardinal>& groupe, Integer occurrences, Integer place, Integer duree);
// The rating of a free place: 100, +5 when the room is already used that
// day, +10 when the slot before is taken, +10 when the slot after is
// (a shared room, `occurrences` above 1, compares occupations with the
// first candidate slot's). The base rating alone when `p.Noter` is off.
Integer NoterPlace(const std::vector<Cardinal>& cellules, Integer place, const TParametresRecherche& p,
                   Integer occurrences);

class TRechercheSallesLibres {
 public:
  TRechercheSallesLibres() = default;
  TRechercheSallesLibres(const TRechercheSallesLibres&) = delete;
  TRechercheSallesLibres& operator=(const TRechercheSallesLibres&) = delete;

  // Every list emptied (a criterion changed): no entry, no place table,
  // no chosen place, nothing found.
  void Reinitialiser();

  // A room free at a place over weeks W: the first time the room is found
  // its k entries are made; the place gets k records, or, when it holds
  // them already (another week of the same search), each adds the rating,
  // its free weeks W and takes the new remaining capacity. False for a
  // place outside the tables.
  bool EnregistrerPlaceLibre(Cardinal salle, Integer occurrences, bool accessible, Cardinal groupe, Integer place,
                             Integer capaciteRestante, Integer note, const TypeDomaineHebdomadaire& semaines);
  // One room over weeks W: each start place the course may take, accepted
  // by `accepte` (the place values and their resource causes; none: all),
  // where the room (and its group, when `groupe`) is free, is rated and
  // recorded. A shared room's free cells are those where it is not full;
  // its rating reads its counts (`occupations`, the free cells when none).
  void EvaluerPlacesSalle(Cardinal salle, Integer occurrences, const std::vector<Cardinal>& cellules, const std::vector<Cardinal>* groupe,
                          Integer occurrencesGroupe, Cardinal numeroGroupe, bool accessible,
                          const TypeDomaineHebdomadaire& semaines, const TParametresRecherche& p,
                          const std::function<bool(Integer place)>& accepte,
                          const std::vector<Cardinal>* occupations = nullptr);

  bool Trouve() const { return trouve_; }
  bool TableExiste(Integer place) const;
  Integer NombreTables() const;
  Integer NombreSallesLibres(Integer place) const;
  bool PlaceAvecSallesLibres(Integer place) const { return NombreSallesLibres(place) != 0; }
  // The count, and whether the free weeks of the place's records together
  // cover the searched weeks (always complete without `auMoinsUneSemaine`).
  Integer NombreSallesLibresCouverture(Integer place, const TypeDomaineHebdomadaire& recherchees,
                                       bool auMoinsUneSemaine, bool& complete) const;

  const std::vector<TEntreeSalle>& Entrees() const { return entrees_; }
  // The records of a place in index order (sort key, then entry); empty
  // when it has no table.
  std::vector<TEnregistrementPlace> Enregistrements(Integer place) const;

  // The chosen place (AucunePlace: none). Choosing a place unticks every
  // entry, resets its accessibility and its ticked weeks; a start from
  // which the duration does not fit in the day chooses none.
  Integer PlaceChoisie() const { return choisie_; }
  void Choisir(Integer place, const TParametresRecherche& p);
  // The sort keys of the place: 1 ticked entries first then position, 2
  // position, 3 owner, 4 capacity (largest first), 5 rating (best first).
  // Answers the number of records.
  Integer TrierPlace(Integer place, Integer cle, const std::function<TInfosSalle(Cardinal salle)>& infos);
  // The tick of the record at that rank of the chosen place reversed (an
  // entry the user may not change stays); the rooms of a group greyed
  // once its ticked entries reach the record's remaining capacity, and
  // selectable again below it. The ticked entry takes the record's free
  // weeks. Whether the tick changed.
  bool Cocher(Integer rang);
  // The weeks ticked for a ticked entry changed in its week editor: kept
  // within its free weeks at the chosen place. False for an entry not
  // ticked or not listed there.
  bool ChangerSemainesCochees(Integer entree, const TypeDomaineHebdomadaire& semaines);
  Integer NombreCochees() const;
  // The weeks the ticked entries of the chosen place cover, and the text
  // that adds them to `texteSalles` (the course's own rooms).
  TypeDomaineHebdomadaire SemainesCochees() const;
  std::string TexteCumul(const std::string& texteSalles, const TypeDomaineHebdomadaire& demandees) const;

 private:
  std::vector<TEnregistrementPlace>* Table(Integer place) const;
  std::vector<TEnregistrementPlace>& CreerTablePlace(Integer place);
  Integer PremiereEntree(Cardinal salle) const;
  void TrierIndex(std::vector<TEnregistrementPlace>& table) const;

  std::vector<TEntreeSalle> entrees_;
  std::unique_ptr<std::array<std::unique_ptr<std::vector<TEnregistrementPlace>>, NombreMaxPlaces>> places_;
  Integer choisie_ = AucunePlace;
  bool trouve_ = false;
};
