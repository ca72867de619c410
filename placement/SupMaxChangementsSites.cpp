/*
 * Counts the site changes a resource would make in one day, week by week, and refuses the start
 * places where that count passes the maximum. Reinitialiser starts a resource, InscrireCours files
 * its other courses beside their neighbouring places, and Appliquer then works day by day: it
 * builds the chains, tests each start place and hands the chains back. Chains and groups are owned
 * by the constraint and recycled through free lists, so a chain works on groups of its own and
 * returns them through Vider.
 */
#include "placement/SupMaxChangementsSites.h"

#include <algorithm>

namespace placement {

namespace {

// Sites merged site by site into a set.
void Fusionner(TSitesMasques& dans, const TSitesMasques& sites) {
  // Keeps one entry per site by joining the weeks, so a site met again adds no second entry that
  // would count its changes twice.
  for (const TSiteMasque& s : sites) {
    auto it = std::find_if(dans.begin(), dans.end(), [&](const TSiteMasque& x) { return x.Site == s.Site; });
    if (it != dans.end()) it->Semaines |= s.Semaines;
    else dans.push_back(s);
  }
}

}  // namespace

// Keeps the groups disjoint by splitting them. With weeks 1 to 3 at one change, adding one in
// weeks 2 to 4 leaves week 1 at one, moves weeks 2 and 3 to two and opens a group for week 4 at
// one. The number of groups is read before the loop, as the remainders appended on the way lie
// outside w.
void TChangementsSites::AjouterChangement(Masque w, Integer k) {
  const std::size_t nombre = groupes_.size();
  for (std::size_t i = 0; i < nombre && w; ++i) {
    TChangementSite* g = groupes_[i];
    const Masque commun = g->Semaines & w;
    if (!commun) continue;
    if (const Masque reste = g->Semaines & ~w) groupes_.push_back(proprietaire_->PrendreGroupe(reste, g->Nombre));
    g->Semaines = commun;
    g->Nombre += k;
    w &= ~commun;
  }
  if (w) groupes_.push_back(proprietaire_->PrendreGroupe(w, k));
}

// The other chain must not be this one, since its groups are walked while this list grows. The end
// sites stay as they are.
void TChangementsSites::AjouterChaine(const TChangementsSites& autre) {
  for (const TChangementSite* g : autre.groupes_) AjouterChangement(g->Semaines, g->Nombre);
}

void TChangementsSites::AjouterSites(const TSitesMasques& sites) {
  Masque nouvelles = 0;
  for (const TSiteMasque& n : sites) {
    nouvelles |= n.Semaines;
    // Compares with the end sites before they are replaced below; in the opposite order the course
    // would be compared with itself.
    for (const TSiteMasque& f : fin_)
      if (f.Site != n.Site)
        if (const Masque w = f.Semaines & n.Semaines) AjouterChangement(w, 1);
  }
  // The new sites, and the previous end sites in the weeks they leave free.
  std::size_t garde = 0;
  for (TSiteMasque& f : fin_) {
    f.Semaines &= ~nouvelles;
    if (f.Semaines) fin_[garde++] = f;
  }
  fin_.resize(garde);
  Fusionner(fin_, sites);
}

void TChangementsSites::AjouterEcart(const TChangementsSites& chaine, const TSiteMasque& s) {
  for (const TSiteMasque& f : chaine.fin_)
    if (f.Site != s.Site)
      if (const Masque w = f.Semaines & s.Semaines) AjouterChangement(w, 1);
}

void TChangementsSites::Combiner(const TChangementsSites* avant, const TSiteMasque& s,
                                 const TChangementsSites* apres) {
  // The end sites of the chain after are those of its earliest course, because it is built
  // backward, so both comparisons are made at the junctions with s.
  Copier(avant);
  if (avant) AjouterEcart(*avant, s);
  if (apres) {
    AjouterChaine(*apres);
    AjouterEcart(*apres, s);
  }
}

// Takes new groups instead of sharing pointers, because AjouterChangement edits groups in place.
void TChangementsSites::Copier(const TChangementsSites* autre) {
  Vider();
  if (!autre) return;
  for (const TChangementSite* g : autre->groupes_) groupes_.push_back(proprietaire_->PrendreGroupe(g->Semaines, g->Nombre));
  fin_ = autre->fin_;
}

void TChangementsSites::Vider() {
  for (TChangementSite* g : groupes_) proprietaire_->RendreGroupe(g);
  groupes_.clear();
  fin_.clear();
}

TContrainteMaxChangement::TContrainteMaxChangement(Integer placesParJour, Integer places, Integer duree)
    : p_(std::max<Integer>(1, placesParJour)), places_(std::max<Integer>(0, places)), jours_(places_ / p_),
      n_(std::max<Integer>(1, duree)), table_(std::size_t(places_)), coursDuJour_(std::size_t(jours_), 0),
      combinaison_(std::make_unique<TChangementsSites>(this)) {}

TContrainteMaxChangement::~TContrainteMaxChangement() = default;

TChangementSite* TContrainteMaxChangement::PrendreGroupe(Masque semaines, Integer nombre) {
  TChangementSite* g;
  if (groupesLibres_.empty()) {
    groupes_.push_back(std::make_unique<TChangementSite>());
    g = groupes_.back().get();
  } else {
    g = groupesLibres_.back();
    groupesLibres_.pop_back();
  }
  g->Semaines = semaines;
  g->Nombre = nombre;
  return g;
}

TChangementsSites* TContrainteMaxChangement::PrendreChaine(const TChangementsSites* copie) {
  TChangementsSites* c;
  if (chainesLibres_.empty()) {
    chaines_.push_back(std::make_unique<TChangementsSites>(this));
    c = chaines_.back().get();
  } else {
    c = chainesLibres_.back();
    chainesLibres_.pop_back();
  }
  c->Copier(copie);
  chainesDuJour_.push_back(c);
  return c;
}

void TContrainteMaxChangement::Reinitialiser(Integer maximum) {
  maximum_ = maximum;
  for (TPlace& t : table_) {
    t.Apres.clear();
    t.Avant.clear();
    t.Jusque = t.Suite = nullptr;
  }
  std::fill(coursDuJour_.begin(), coursDuJour_.end(), 0);
  for (TChangementsSites* c : chainesDuJour_) {
    c->Vider();
    chainesLibres_.push_back(c);
  }
  chainesDuJour_.clear();
}

// With 10 places per day and a duration of 2, a course at 13 for 3 places goes to Apres of 12 and
// Avant of 16. Nothing is filed before a course that opens the day, nor after one that leaves too
// little room for the course being placed.
void TContrainteMaxChangement::InscrireCours(const TSitesMasques& sites, Integer a, Integer c) {
  if (sites.empty() || a < 0 || a / p_ >= jours_) return;
  const Integer d = a % p_;
  if (d >= 1) Fusionner(table_[std::size_t(a - 1)].Apres, sites);
  if (d + c <= p_ - n_) Fusionner(table_[std::size_t(a + c)].Avant, sites);
  ++coursDuJour_[std::size_t(a / p_)];
}

void TContrainteMaxChangement::CalculerChaines(Integer jour) {
  const Integer debut = jour * p_;
  TChangementsSites* courante = nullptr;
  for (Integer q = debut + p_ - 1; q >= debut; --q) {
    TPlace& t = table_[std::size_t(q)];
    if (!t.Apres.empty()) {
      // Copies the chain before extending it, as places already passed still point to the shorter
      // one. Places between two courses share a pointer, which RefuserJour compares.
      courante = PrendreChaine(courante);
      courante->AjouterSites(t.Apres);
    }
    t.Suite = courante;
  }
  courante = nullptr;
  for (Integer q = debut; q <= debut + p_ - n_; ++q) {
    TPlace& t = table_[std::size_t(q)];
    if (!t.Avant.empty()) {
      courante = PrendreChaine(courante);
      courante->AjouterSites(t.Avant);
    }
    t.Jusque = courante;
  }
}

void TContrainteMaxChangement::RefuserJour(Integer jour, const TSiteMasque& s, Refus& refus) {
  if (!s.Semaines) return;
  const Integer debut = jour * p_;
  const TChangementsSites *avantPrecedente = nullptr, *apresPrecedente = nullptr;
  bool combinee = false;
  for (Integer p = debut; p <= debut + p_ - n_; ++p) {
    const TChangementsSites* avant = table_[std::size_t(p)].Jusque;
    // The chain after is read at the last place covered: a course of 2 places at 4 uses Suite of
    // 5, that is the courses starting from 6 on.
    const TChangementsSites* apres = table_[std::size_t(p + n_ - 1)].Suite;
    if (!avant && !apres) continue;
    if (!combinee || avant != avantPrecedente || apres != apresPrecedente) {
      combinaison_->Combiner(avant, s, apres);
      avantPrecedente = avant;
      apresPrecedente = apres;
      combinee = true;
    }
    Masque refusees = 0;
    for (const TChangementSite* g : combinaison_->Groupes())
      if (g->Nombre > maximum_) refusees |= g->Semaines;
    // The groups also cover weeks of the neighbours in which s is absent, and these are left out.
    if ((refusees &= s.Semaines)) refus.Refuser(p, refusees);
  }
}

void TContrainteMaxChangement::RendreChaines(Integer jour) {
  const Integer debut = jour * p_;
  // Clears the pointers before the chains are recycled, so that no place keeps a chain reused for
  // another day.
  for (Integer q = debut; q < debut + p_; ++q) table_[std::size_t(q)].Jusque = table_[std::size_t(q)].Suite = nullptr;
  for (TChangementsSites* c : chainesDuJour_) {
    c->Vider();
    chainesLibres_.push_back(c);
  }
  chainesDuJour_.clear();
}

void TContrainteMaxChangement::Appliquer(const TSitesMasques& sitesCours, Refus& refus) {
  for (Integer jour = 0; jour < jours_; ++jour) {
    if (coursDuJour_[std::size_t(jour)] == 0) continue;
    CalculerChaines(jour);
    for (const TSiteMasque& s : sitesCours) RefuserJour(jour, s, refus);
    RendreChaines(jour);
  }
  combinaison_->Vider();
}

}  // namespace placement
