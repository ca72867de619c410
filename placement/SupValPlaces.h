// The place-value table of the placement engine: for every place of the
// week grid, the weeks in which the course being valued is refused there,
// a saturated value per week and, once a choice is made, the weeks kept at
// that place and their sum. A two-layer table holds values; a one-layer
// table holds byte counters per week (capacities the constraints use up).
//
// The entries are one flat block, place after place, of 64 bytes per layer:
// the constraint loops reach an entry by arithmetic only, and no operation
// but creation and copy allocates.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "framework/Semaines.h"
#include "platform/Types.h"

class TDiagnostics;
class TValPlaces;

// One place of a two-layer table (128 bytes).
struct TEntreeValPlace {
  TypeDomaineHebdomadaire Refusees;  // weeks in which the course may not start here
  TypeDomaineHebdomadaire Retenues;  // weeks kept here by the last choice
  Byte Reserve1[2];
  Integer Somme;                     // saturated sum of the kept (or available) weeks
  SmallInt Valeurs[52];              // saturated value of week w at [w - 1]
  bool Suffisante;                   // the last choice found enough weeks here
  Byte Reserve2[3];
  SmallInt Valeur(Integer semaine) const { return Valeurs[semaine - 1]; }
};
static_assert(sizeof(TEntreeValPlace) == 128, "two layers of 64 bytes");

// One place of a one-layer table (64 bytes).
struct TEntreeCompteurs {
  TypeDomaineHebdomadaire Refusees;
  Byte Compteurs[52];  // counter of week w at [w - 1]
  Byte Reserve[5];
};
static_assert(sizeof(TEntreeCompteurs) == 64, "one layer of 64 bytes");

// The resource evaluator: told the shape of one resource's days (its
// other courses and its unavailabilities, week by week), it answers the
// value of starting the evaluated course at a place in a week for a
// duration (its weights are its own). SupEvalRess.h holds the program's.
class TEvalRess {
 public:
  virtual ~TEvalRess() = default;
  // Starts over for a resource of the kind: every registration forgotten.
  virtual void Initialiser(Byte /*genreRessource*/) {}
  // The places [premiere, derniere] are taken by an unavailability in the weeks.
  virtual void AjouterIndisponibilite(Integer /*premiere*/, Integer /*derniere*/, const TypeDomaineHebdomadaire&) {}
  // Another course of the resource at the place for the duration in the weeks.
  virtual void AjouterCours(Integer /*place*/, Integer /*duree*/, const TypeDomaineHebdomadaire&) {}
  virtual SmallInt Valeur(Integer place, Integer semaine, Integer duree) = 0;
  // A registration as Dire takes it: a course (true) or an unavailability
  // over the places [Premiere, Derniere] in the weeks of `Semaines` (bit w:
  // week w).
  struct TAppel {
    bool Cours = false;
    Integer Premiere = 0, Derniere = -1;
    std::uint64_t Semaines = 0;
    bool operator==(const TAppel&) const = default;
  };
  // Initialiser(genreRessource), then the registrations of `appels` in
  // their order (a course over Derniere - Premiere + 1 places). An
  // evaluator that keeps what it was told may redo only what changed.
  virtual void Dire(Byte genreRessource, std::span<const TAppel> appels);
  // Adds its values to the table as TValPlaces::EvaluerRessource does over
  // classes of weeks, with its own loop; false: it has none (the table's
  // loop then asks Valeur).
  virtual bool EvaluerTable(TValPlaces& /*table*/, std::span<const std::uint64_t> /*classes*/, Integer /*duree*/) {
    return false;
  }
};

// How places are compared when their weeks and sums tie: the slot counts
// as the distance, or, when courses are grouped around the half-day place,
// the distance of the course's ends from it.
struct TGeometrieChoix {
  Integer PlacesParJour = 1;
  bool RegroupementAutourDP = false;
  Integer PlaceDemiJournee = 0;
};
// The base's own (places per day, establishment parameters).
TGeometrieChoix GeometrieChoixDeLaBase();

class TValPlaces {
 public:
  TValPlaces(Integer places, Integer couches);
  TValPlaces(const TValPlaces&) = delete;
  TValPlaces& operator=(const TValPlaces&) = delete;
  // A new table with the same layers, places, weeks and entries.
  static std::unique_ptr<TValPlaces> CreerCopie(const TValPlaces& autre);
  // Takes the weeks and entries of a table of the same layers and places
  // (no allocation); false, nothing changed, when they differ.
  bool Recopier(const TValPlaces& autre);

  Integer Couches() const { return couches_; }
  Integer Places() const { return places_; }
  // The weeks under evaluation.
  TypeDomaineHebdomadaire Semaines;
  // Where refusals are recorded while the evaluation keeps diagnostics
  // (nullptr: none recorded). Not owned.
  TDiagnostics* Diagnostics = nullptr;

  // 0 (or any value on a one-layer table): every byte of every entry
  // becomes v. Another value: refused weeks emptied and, in a two-layer
  // table, every week value set to v; the choice fields are kept.
  void Initialiser(Byte v);
  void RepliquerPremierePlace();

  TEntreeValPlace& Entree(Integer place) {
    return reinterpret_cast<TEntreeValPlace*>(bloc_.get())[place];
  }
  const TEntreeValPlace& Entree(Integer place) const {
    return reinterpret_cast<const TEntreeValPlace*>(bloc_.get())[place];
  }
  // A one-layer entry open to writing: its refused weeks are then counted
  // anywhere in the table (see CumulerRefus).
  TEntreeCompteurs& Compteurs(Integer place) {
    refusDe_ = 0;
    refusA_ = places_ - 1;
    return compteurs(place);
  }
  const TEntreeCompteurs& Compteurs(Integer place) const {
    return reinterpret_cast<const TEntreeCompteurs*>(bloc_.get())[place];
  }

  // The table's weeks that are refused at the place.
  TypeDomaineHebdomadaire SemainesRefuseesDePlace(Integer place) const;
  TypeDomaineHebdomadaire SemainesRetenuesDePlace(Integer place) const { return Entree(place).Retenues; }
  Integer SommeDePlace(Integer place) const { return Entree(place).Somme; }
  bool PlaceSuffisante(Integer place) const { return Entree(place).Suffisante; }

  // Refuses the weeks at the place, recording them with the cause.
  void RefuserSemaines(Integer place, const TypeDomaineHebdomadaire& semaines, Cardinal ressource, Cardinal lien,
                       bool parRessource, Byte cause);
  // The same with the weeks as a mask of the set's seven bytes (bit w:
  // position w): no week set is made unless the refusal is recorded.
  void RefuserSemaines(Integer place, std::uint64_t semaines, Cardinal ressource, Cardinal lien, bool parRessource,
                       Byte cause);
  // The same at each place of [premiere, derniere] in turn (places of the
  // table).
  void RefuserSemaines(Integer premiere, Integer derniere, std::uint64_t semaines, Cardinal ressource, Cardinal lien,
                       bool parRessource, Byte cause);
  // Adds the value to every week of the set not refused at the place (one
  // layer: to the byte counters, wrapping); a week that reaches minus
  // infinity or overflows downwards becomes refused and is recorded.
  void AjouterValeurSemaines(Integer place, const TypeDomaineHebdomadaire& semaines, SmallInt valeur,
                             Cardinal ressource, Cardinal lien, bool parRessource, Byte cause);
  // The same as `fois` calls of AjouterValeurSemaines in a row, in one pass.
  void AjouterValeurSemaines(Integer place, const TypeDomaineHebdomadaire& semaines, SmallInt valeur, Integer fois,
                             Cardinal ressource, Cardinal lien, bool parRessource, Byte cause);
  // Uses up the amount in every week of the set not refused at the place;
  // answers the weeks exhausted by this call, which become refused (not
  // recorded: the caller does).
  TypeDomaineHebdomadaire ConsommerCapacite(Integer place, const TypeDomaineHebdomadaire& semaines,
                                            Integer quantite);
  // The same with the weeks as a mask of the set's seven bytes (bit w:
  // position w), answering the weeks exhausted as a mask.
  std::uint64_t ConsommerCapacite(Integer place, std::uint64_t semaines, Integer quantite);
  // Refused weeks of each place united with the other table's (of a
  // one-layer table, over the places its operations refused weeks at).
  void CumulerRefus(const TValPlaces& autre);
  // Refused weeks of the places from `premiere` on united with the masks of
  // the span in turn (bit w: week w); nothing recorded.
  void CumulerRefus(Integer premiere, std::span<const std::uint64_t> refus);
  // Adds the evaluator's value for every start place (0 to places - n) and
  // every week of the set not refused there; refuses the weeks it sinks.
  void EvaluerRessource(TEvalRess& evaluateur, const TypeDomaineHebdomadaire& semaines, Integer duree);
  // The same over weeks in classes (bit w of a mask is week w) whose weeks
  // all take the value of the class's first week.
  void EvaluerRessource(TEvalRess& evaluateur, std::span<const std::uint64_t> classes, Integer duree);

  // Picks N weeks among the available ones of an entry (preferred weeks
  // first, then the highest values, ties by filling holes, then extending
  // runs, then the earliest). `preferees` are the kept preferred weeks.
  static void ChoisirSemaines(const TEntreeValPlace& entree, const TypeDomaineHebdomadaire& disponibles,
                              const TypeDomaineHebdomadaire& preferees, Integer nombre, Integer& prefereesGardees,
                              Integer& somme, TypeDomaineHebdomadaire& choisies);

  struct TChoix {
    Integer PlacesSuffisantes = 0;  // places offering enough weeks
    Integer SecondeSomme = 0;
    Integer MeilleureSomme = 0;
    TypeDomaineHebdomadaire MeilleuresSemaines;
    Integer MeilleurePlace = 0;     // Places() when none
  };
  // The best place for N weeks of W (P the preferred weeks, n the duration;
  // `courantes` the sorted places where the course already stands).
  TChoix ChoisirMeilleurePlace(const TypeDomaineHebdomadaire& semaines, Integer nombre,
                               const TypeDomaineHebdomadaire& preferees, Integer duree,
                               std::span<const Cardinal> courantes, const TGeometrieChoix& geometrie);

 private:
  Integer places_;
  Integer couches_;
  std::size_t taille_;  // bytes of the block
  std::unique_ptr<Byte[]> bloc_;
  // One layer: the places outside [refusDe_, refusA_] refuse no week.
  Integer refusDe_ = 0, refusA_ = -1;
  void noterRefus(Integer place) {
    refusDe_ = std::min(refusDe_, place);
    refusA_ = std::max(refusA_, place);
  }
  TEntreeCompteurs& compteurs(Integer place) { return reinterpret_cast<TEntreeCompteurs*>(bloc_.get())[place]; }
  bool diagnostiquer() const { return Diagnostics != nullptr; }
  void enregistrer(Integer place, const TypeDomaineHebdomadaire& semaines, Cardinal ressource, Cardinal lien,
                   bool parRessource, Byte cause);
};
