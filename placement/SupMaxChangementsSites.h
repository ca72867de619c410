// The maximum number of site changes per day of one resource. The other
// courses of the resource are registered by the places just before and just
// after them; per day, chains of changes are built once backward (the
// changes after each place) and once forward (the changes up to each place),
// and each start place of the course being placed combines the chain before
// it, the course's own site and the chain after it. A week whose count
// exceeds the maximum is refused at that place.
//
// This runs for every resource of every candidate course of a solver pass:
// change groups and chains come from pools and go back to them after each
// day, the per-place table is sized once and cleared per resource, and the
// combination of a start place is rebuilt only when one of its two chains
// differs from the previous start place's.
#pragma once

#include <memory>
#include <vector>

#include "placement/Semaines64_p.h"

namespace placement {

// One site with its weeks.
struct TSiteMasque {
  Cardinal Site;
  Masque Semaines;
};
// A set of sites, each with its weeks.
using TSitesMasques = std::vector<TSiteMasque>;

// Weeks that share a count of site changes.
struct TChangementSite {
  Masque Semaines = 0;
  Integer Nombre = 0;
};

class TContrainteMaxChangement;

// The changes of a chain of courses as groups of disjoint weeks, with the
// sites at the chain's end (for each week, the site of the last course
// added).
class TChangementsSites {
 public:
  explicit TChangementsSites(TContrainteMaxChangement* proprietaire) : proprietaire_(proprietaire) {}
  // One course more at the chain's end: a change in the weeks where one of
  // its sites differs from an end site; its sites become the end sites in
  // their weeks.
  void AjouterSites(const TSitesMasques& sites);
  // k more changes in the weeks w.
  void AjouterChangement(Masque w, Integer k);
  // The changes of another chain added group by group.
  void AjouterChaine(const TChangementsSites& autre);
  // The chain before a start place (may be none), one change where its end
  // differs from the site s, and the same for the chain after it.
  void Combiner(const TChangementsSites* avant, const TSiteMasque& s, const TChangementsSites* apres);
  // This chain becomes a copy of another (none: empty).
  void Copier(const TChangementsSites* autre);
  // Groups back to the pool, no end sites.
  void Vider();

  const std::vector<TChangementSite*>& Groupes() const { return groupes_; }
  const TSitesMasques& Fin() const { return fin_; }

 private:
  // One change where an end site of `chaine` differs from s.
  void AjouterEcart(const TChangementsSites& chaine, const TSiteMasque& s);

  std::vector<TChangementSite*> groupes_;
  TSitesMasques fin_;
  TContrainteMaxChangement* proprietaire_;
};

class TContrainteMaxChangement {
 public:
  // Where a refused place goes.
  struct Refus {
    virtual ~Refus() = default;
    virtual void Refuser(Integer place, Masque semaines) = 0;
  };

  // The grid (places per day, number of places) and the duration of the
  // course being placed.
  TContrainteMaxChangement(Integer placesParJour, Integer places, Integer duree);
  ~TContrainteMaxChangement();
  TContrainteMaxChangement(const TContrainteMaxChangement&) = delete;
  TContrainteMaxChangement& operator=(const TContrainteMaxChangement&) = delete;

  // A new resource: its maximum, no registered course.
  void Reinitialiser(Integer maximum);
  // Another course of the resource at place a, c places long, on the given
  // sites (already met with the weeks that count).
  void InscrireCours(const TSitesMasques& sites, Integer a, Integer c);
  // Every start place of the days with registered courses, for each site of
  // the course being placed (its weeks already met with the evaluated ones).
  void Appliquer(const TSitesMasques& sitesCours, Refus& refus);

  // The pools (the chains use them).
  TChangementSite* PrendreGroupe(Masque semaines, Integer nombre);
  void RendreGroupe(TChangementSite* g) { groupesLibres_.push_back(g); }

 private:
  struct TPlace {
    TSitesMasques Apres;  // sites of the courses that start just after this place
    TSitesMasques Avant;  // sites of the courses that end just before this place
    TChangementsSites* Jusque = nullptr;  // the changes up to this place
    TChangementsSites* Suite = nullptr;   // the changes after this place
  };
  TChangementsSites* PrendreChaine(const TChangementsSites* copie);
  void CalculerChaines(Integer jour);
  void RefuserJour(Integer jour, const TSiteMasque& s, Refus& refus);
  void RendreChaines(Integer jour);

  Integer p_, places_, jours_, n_;
  Integer maximum_ = 0;
  std::vector<TPlace> table_;
  std::vector<Integer> coursDuJour_;
  std::vector<std::unique_ptr<TChangementSite>> groupes_;
  std::vector<TChangementSite*> groupesLibres_;
  std::vector<std::unique_ptr<TChangementsSites>> chaines_;
  std::vector<TChangementsSites*> chainesLibres_;
  std::vector<TChangementsSites*> chainesDuJour_;
  std::unique_ptr<TChangementsSites> combinaison_;
};

}  // namespace placement
