// The program's resource evaluator: it weighs each place and week for one
// teacher, class or TD part by the shape of that resource's day, that is
// the gaps the course would open or fill beside the resource's other
// courses and the free stretches of half-days it would break.
//
// Each day is cut into segments (its start, the lunch break's window when
// it is in force or else the half-day place, its end). Per place and week
// the evaluator keeps the free places before and after it within its
// segment, whether the resource has a course earlier or later that day,
// and the gap to the nearest course on the side where the place lies
// outside them. Registrations update these counters in one pass over the
// day; Valeur only reads them. Every day holds the template day's counters
// (those of a day without courses) but the days registrations wrote since
// the last initialisation: an initialisation copies the template back over
// those only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "placement/SupValPlaces.h"

class TEvalOldRess final : public TEvalRess {
 public:
  // `poids` are the nine evaluation weights; `placesParJour` and the cut
  // points of each day are taken from the base when 0 / empty.
  TEvalOldRess(Integer places, const Integer (&poids)[9], Integer placesParJour = 0,
               std::vector<Integer> coupures = {});
  // Large: moved, never copied.
  TEvalOldRess(const TEvalOldRess&) = delete;
  TEvalOldRess& operator=(const TEvalOldRess&) = delete;
  TEvalOldRess(TEvalOldRess&&) = default;
  TEvalOldRess& operator=(TEvalOldRess&&) = default;

  void Initialiser(Byte genreRessource) override;
  void AjouterIndisponibilite(Integer premiere, Integer derniere, const TypeDomaineHebdomadaire& semaines) override;
  void AjouterCours(Integer place, Integer duree, const TypeDomaineHebdomadaire& semaines) override;
  SmallInt Valeur(Integer place, Integer semaine, Integer duree) override;
  bool EvaluerTable(TValPlaces& table, std::span<const std::uint64_t> classes, Integer duree) override;

  // As TEvalRess::Dire, but made again only on the days whose
  // registrations (those that reach the day, in their order) differ from
  // the ones told since the last initialisation: a day's counters come
  // from those alone, so the others hold already. The values kept for the
  // table's loop stay at the places whose course reads only such days.
  void Dire(Byte genreRessource, std::span<const TAppel> appels) override;

  // The slots where a day's segments begin (0 first), then the places per day.
  const std::vector<Integer>& Coupures() const { return coupures_; }
  // Whether it is the one the base's day would make for these places and
  // weights (its places per day and cut points taken from the base).
  bool DeLaBase(Integer places, const Integer (&poids)[9]) const;

  // What a place holds for week w (tests and the cache key).
  struct TPlace {
    TypeDomaineHebdomadaire CoursAvant, CoursApres;
    Byte Trou[52];
    Byte LibresAvant[52];
    Byte LibresApres[52];
  };
  const TPlace& Place(Integer place) const { return places_[std::size_t(place)]; }

 private:
  SmallInt valeur(Integer place, Integer semaine, Integer duree);
  // The days premier to dernier are written.
  void Salir(Integer premier, Integer dernier);
  void Enregistrer(Integer premiere, Integer derniere, std::uint64_t semaines, bool cours);
  template <bool cours>
  void Enregistrer(Integer premiere, Integer derniere, std::uint64_t semaines);
  void Appeler(const TAppel& a);
  // The days a registration writes, [premier, dernier] (none when premier > dernier).
  void JoursAppel(const TAppel& a, Integer& premier, Integer& dernier) const;
  Integer nombrePlaces_, p_;
  std::array<Integer, 9> poids_;
  std::vector<Integer> coupures_;
  std::vector<TPlace> places_;   // every place
  std::vector<TPlace> gabarit_;  // one day without courses
  // By place, its day (place / places per day, without a division).
  std::vector<Integer> jourDe_;
  // By day, whether its places may differ from the template's (all of
  // them before the first initialisation: the places are then empty), and
  // the days where they may.
  std::vector<Byte> salis_;
  std::vector<Integer> joursSalis_;
  // By day, the registrations told since the last initialisation that
  // reach it, in their order (none kept before the first one); the days of
  // each registration of the list told now, by day whether Dire makes it
  // again, and how many of the day's kept registrations the list's match.
  struct TJours {
    Integer Premier = 0, Dernier = -1;
  };
  bool initialise_ = false;
  std::vector<std::vector<TAppel>> parJour_;
  std::vector<TJours> joursNouveaux_;
  std::vector<Byte> refaits_;
  std::vector<std::size_t> suivis_;
  Byte genre_ = 0;
  // The values answered since the evaluator was last told anything, for
  // one duration: week w's at place p at [p * 52 + w - 1] when bit w of
  // the place's mask is set (a resource whose registrations are those of
  // the one before asks them again).
  std::vector<SmallInt> valeurs_;
  std::vector<std::uint64_t> connues_;
  bool valeursAJour_ = false;
  Integer dureeValeurs_ = 0;
  // The last answer and its key.
  struct TCle {
    Integer Place = -1, Duree = 0;
    bool Avant = false, Apres = false;
    Byte Trou = 0, LibresAvant = 0, LibresApres = 0;
    bool operator==(const TCle&) const = default;
  } cle_;
  SmallInt derniere_ = 0;
};

// The evaluator of one course's evaluation (always a TEvalOldRess).
std::unique_ptr<TEvalRess> CreerEvaluateurRessource(Integer places, const Integer (&poids)[9]);
// The same, kept from one evaluation to the next and made again only when
// the places, the weights or the base's day differ: Initialiser starts it
// over for each resource (every day back to the template, no counter or
// value kept for a previous resource read again), so a kept one answers as
// a new one.
TEvalRess& EvaluateurRessourceCommun(Integer places, const Integer (&poids)[9]);
// Which making of the kept evaluator answers (moves each time it is made
// again): its values for one resource are those of the same making.
std::uint64_t FaconEvaluateurRessourceCommun();
