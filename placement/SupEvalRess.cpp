#include "placement/SupEvalRess.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "placement/EvaluerParClasses_p.h"
#include "placement/SupContrain.h"
#include "placement/Semaines64_p.h"

namespace {

// The slots where a day's segments begin (0 first), then the places per
// day; answers their number (at most four).
std::size_t CoupuresDeLaBase(Integer p, Integer (&c)[4]) {
  std::size_t n = 1;
  c[0] = 0;
  auto ajouter = [&c, &n](Integer x) {
    if (x > c[n - 1]) c[n++] = x;
  };
  const TParametresPauseDejeuner& d = ParametresPauseDejeuner;
  if (d.EnVigueur) {
    ajouter(d.Debut);
    ajouter(d.Fin);
  } else {
    ajouter(ParametresEtablissement.PlaceDemiJournee);
  }
  ajouter(p);
  if (c[n - 1] != p) c[n - 1] = p;  // a cut beyond the day ends it
  return n;
}
std::vector<Integer> CoupuresDeLaBase(Integer p) {
  Integer c[4];
  return std::vector<Integer>(c, c + CoupuresDeLaBase(p, c));
}

Integer Carre(Integer x) { return x * x; }

// A place's course sets, each followed by another field of the place.
using TPlace = TEvalOldRess::TPlace;
static_assert(std::is_standard_layout_v<TPlace> && offsetof(TPlace, CoursAvant) == 0 &&
              offsetof(TPlace, CoursApres) == 7 && offsetof(TPlace, Trou) == 14);
inline placement::Masque Lire(const TPlace& t, std::size_t decalage) {
  return placement::EnMasqueSuivi(reinterpret_cast<const Byte*>(&t) + decalage);
}
inline void Ajouter(TPlace& t, std::size_t decalage, placement::Masque m) {
  placement::UnirSuivi(reinterpret_cast<Byte*>(&t) + decalage, m);
}
constexpr std::size_t Avant = offsetof(TPlace, CoursAvant), Apres = offsetof(TPlace, CoursApres);

}  // namespace

TEvalOldRess::TEvalOldRess(Integer places, const Integer (&poids)[9], Integer placesParJour,
                           std::vector<Integer> coupures)
    : nombrePlaces_(std::max<Integer>(places, 0)),
      p_(placesParJour > 0 ? placesParJour : std::max<Integer>(1, PlacesParJour())) {
  std::copy(std::begin(poids), std::end(poids), poids_.begin());
  coupures_ = coupures.empty() ? CoupuresDeLaBase(p_) : std::move(coupures);
  places_.assign(std::size_t(nombrePlaces_), TPlace{});
  valeurs_.resize(std::size_t(nombrePlaces_) * 52);
  connues_.resize(std::size_t(nombrePlaces_));
  // Before the first initialisation every place reads its own (empty)
  // counters: every day differs from the template in every week.
  const Integer jours = (nombrePlaces_ + p_ - 1) / p_;
  salis_.assign(std::size_t(jours), 1);
  jourDe_.resize(std::size_t(nombrePlaces_));
  for (Integer i = 0; i < nombrePlaces_; ++i) jourDe_[std::size_t(i)] = i / p_;
  parJour_.resize(std::size_t(jours));
  joursSalis_.reserve(std::size_t(jours));
  for (Integer j = 0; j < jours; ++j) joursSalis_.push_back(j);
  const Integer jour = std::min(p_, nombrePlaces_);
  gabarit_.assign(std::size_t(jour), TPlace{});
  for (std::size_t k = 0; k + 1 < coupures_.size(); ++k) {
    const Integer a = coupures_[k], b = std::min(coupures_[k + 1], jour);
    for (Integer j = a; j < b; ++j) {
      TPlace& t = gabarit_[std::size_t(j)];
      std::memset(t.LibresAvant, Byte(std::min<Integer>(j - a, 255)), 52);
      std::memset(t.LibresApres, Byte(std::min<Integer>(b - 1 - j, 255)), 52);
    }
  }
}

void TEvalOldRess::Initialiser(Byte genreRessource) {
  initialise_ = true;
  for (std::vector<TAppel>& l : parJour_) l.clear();
  genre_ = genreRessource;
  cle_ = TCle{};
  valeursAJour_ = false;
  for (const Integer jour : joursSalis_) {
    const Integer debut = jour * p_, n = std::min(p_, nombrePlaces_ - debut);
    std::copy(gabarit_.begin(), gabarit_.begin() + n, places_.begin() + debut);
    salis_[std::size_t(jour)] = 0;
  }
  joursSalis_.clear();
}

// A registration writes only places of the days of its interval (its
// walks stop at its first day's start and its last day's end).
void TEvalOldRess::Salir(Integer premier, Integer dernier) {
  for (Integer jour = premier; jour <= dernier; ++jour) {
    Byte& s = salis_[std::size_t(jour)];
    if (s == 0) joursSalis_.push_back(jour);
    s = 1;
  }
}

void TEvalOldRess::AjouterIndisponibilite(Integer premiere, Integer derniere, const TypeDomaineHebdomadaire& semaines) {
  Appeler({false, premiere, derniere, placement::EnMasque(semaines)});
}

void TEvalOldRess::AjouterCours(Integer place, Integer duree, const TypeDomaineHebdomadaire& semaines) {
  Appeler({true, place, place + std::max<Integer>(duree, 1) - 1, placement::EnMasque(semaines)});
}

void TEvalOldRess::JoursAppel(const TAppel& a, Integer& premier, Integer& dernier) const {
  const Integer F = std::max<Integer>(a.Premiere, 0), L = std::min(a.Derniere, nombrePlaces_ - 1);
  premier = 0;
  dernier = -1;
  if (F > L || a.Semaines == 0) return;
  premier = jourDe_[std::size_t(F)];
  dernier = jourDe_[std::size_t(L)];
}

void TEvalOldRess::Appeler(const TAppel& a) {
  TJours j;
  JoursAppel(a, j.Premier, j.Dernier);
  if (j.Premier > j.Dernier) return;
  if (initialise_)
    for (Integer k = j.Premier; k <= j.Dernier; ++k) parJour_[std::size_t(k)].push_back(a);
  cle_ = TCle{};
  valeursAJour_ = false;
  Enregistrer(a.Premiere, a.Derniere, a.Semaines, a.Cours);
}

void TEvalOldRess::Dire(Byte genreRessource, std::span<const TAppel> appels) {
  if (!initialise_) {
    Initialiser(genreRessource);
    for (const TAppel& a : appels) Appeler(a);
    return;
  }
  cle_ = TCle{};
  if (genre_ != genreRessource) valeursAJour_ = false;
  genre_ = genreRessource;
  const std::size_t n = appels.size(), jours = parJour_.size();
  joursNouveaux_.resize(n);
  refaits_.assign(jours, 0);
  suivis_.assign(jours, 0);
  // One walk over the list: each registration is matched with the next of
  // those kept for each day it reaches; a day whose registrations, in their
  // order, are not its kept ones is made again.
  bool plusieurs = false;
  for (std::size_t i = 0; i < n; ++i) {
    TJours& x = joursNouveaux_[i];
    JoursAppel(appels[i], x.Premier, x.Dernier);
    plusieurs = plusieurs || x.Dernier > x.Premier;
    for (Integer j = x.Premier; j <= x.Dernier; ++j) {
      if (refaits_[std::size_t(j)]) continue;
      const std::vector<TAppel>& tenus = parJour_[std::size_t(j)];
      std::size_t& k = suivis_[std::size_t(j)];
      if (k < tenus.size() && tenus[k] == appels[i]) ++k;
      else refaits_[std::size_t(j)] = 1;
    }
  }
  for (std::size_t j = 0; j < jours; ++j)
    if (suivis_[j] != parJour_[j].size()) refaits_[j] = 1;
  // A registration over several days, one of them made again, is told
  // again: its other days are made again too.
  for (bool encore = plusieurs; encore;) {
    encore = false;
    for (const TJours& x : joursNouveaux_) {
      if (x.Dernier <= x.Premier) continue;
      bool un = false;
      for (Integer j = x.Premier; j <= x.Dernier; ++j) un = un || refaits_[std::size_t(j)];
      if (!un) continue;
      for (Integer j = x.Premier; j <= x.Dernier; ++j)
        if (!refaits_[std::size_t(j)]) refaits_[std::size_t(j)] = encore = true;
    }
  }
  bool aucun = true;
  for (std::size_t jj = 0; jj < jours; ++jj) {
    if (!refaits_[jj]) continue;
    aucun = false;
    parJour_[jj].clear();
    const Integer j = Integer(jj);
    // A value at place i reads i and the course's last place (the grid's
    // last at most): the values from the duration less one before the day's
    // start to its end are forgotten.
    if (valeursAJour_) {
      const Integer de = std::max<Integer>(j * p_ - std::max<Integer>(dureeValeurs_, 1) + 1, 0);
      const Integer a = std::min(j * p_ + p_, nombrePlaces_);
      std::fill(connues_.begin() + de, connues_.begin() + a, 0);
    }
    if (!salis_[jj]) continue;
    const Integer debut = j * p_, k = std::min(p_, nombrePlaces_ - debut);
    std::copy(gabarit_.begin(), gabarit_.begin() + k, places_.begin() + debut);
    salis_[jj] = 0;
  }
  // The days not made again keep their registrations: they are the list's.
  if (aucun) return;
  std::erase_if(joursSalis_, [this](Integer j) { return salis_[std::size_t(j)] == 0; });
  // By the closure above, a registration reaching a day made again reaches
  // only such days: its first day says.
  for (std::size_t i = 0; i < n; ++i) {
    const TJours& x = joursNouveaux_[i];
    if (x.Premier > x.Dernier || !refaits_[std::size_t(x.Premier)]) continue;
    for (Integer j = x.Premier; j <= x.Dernier; ++j) parJour_[std::size_t(j)].push_back(appels[i]);
    Enregistrer(appels[i].Premiere, appels[i].Derniere, appels[i].Semaines, appels[i].Cours);
  }
}

// Backward from the interval to its day's start, then over it, then forward
// to its last day's end: free counters, presence sets and gaps.
void TEvalOldRess::Enregistrer(Integer F, Integer L, std::uint64_t semaines, bool cours) {
  if (cours)
    Enregistrer<true>(F, L, semaines);
  else
    Enregistrer<false>(F, L, semaines);
}

// The same walks for a course or an unavailability: only the loops' bounds
// are read once and the weeks of an empty mask not walked.
template <bool cours>
void TEvalOldRess::Enregistrer(Integer F, Integer L, std::uint64_t semaines) {
  using namespace placement;
  F = std::max<Integer>(F, 0);
  L = std::min(L, nombrePlaces_ - 1);
  if (F > L || semaines == 0) return;
  const Integer jourF = jourDe_[std::size_t(F)], jourL = jourDe_[std::size_t(L)];
  const Integer d0 = jourF * p_, debutJourL = jourL * p_, d1 = debutJourL + p_ - 1;
  const Integer finJourF = d0 + p_ - 1;
  const Integer fin = std::min(d1, nombrePlaces_ - 1);
  Integer l = L - F + 1;
  if (!cours && L > finJourF) l = finJourF - F + 1;
  // Week sets as masks of all their bits (the weeks 1 to 52 are counted).
  const Masque w = semaines;
  Salir(jourF, jourL);
  TPlace* const places = places_.data();
  // A course in weeks of the year (a registration holds one week of each
  // class of weeks it meets): a week's bytes and bits are written by that
  // week's walks alone, which stop at that week's own places, so the course
  // is walked week by week, each week as a course of that week alone.
  if (cours && (w & MasqueAnnee) == w) {
    // From the place beside the interval away from it, n places, for week
    // x + 1 (bit b): the free counters on the interval's side until one is
    // none, the gap to the course until a place with a course on the near
    // side, the course set on the far side until it holds the week. Three
    // walks, one after the other: each reads and writes only its own field
    // (a set's eighth byte is read along and written back as it is), so
    // they write what one walk of the three together writes.
    const auto marcher = [places](Integer depart, Integer pas, Integer n, Byte (TPlace::*libres)[52],
                                  std::size_t proche, std::size_t loin, std::size_t x, Masque b) {
      // The distance k as a byte (255 at most): past the 256th place, 255.
      const Integer m = std::min<Integer>(n, 256);
      TPlace* u = places + depart;
      Integer k = 0;
      for (; k < m; ++k, u += pas) {
        Byte& c = (u->*libres)[x];
        if (c == 0) break;
        c = Byte(k);
      }
      if (k == m)
        for (; k < n; ++k, u += pas) {
          Byte& c = (u->*libres)[x];
          if (c == 0) break;
          c = 255;
        }
      u = places + depart;
      for (k = 0; k < m; ++k, u += pas) {
        if (Lire(*u, proche) & b) break;
        u->Trou[x] = Byte(k);
      }
      if (k == m)
        for (; k < n; ++k, u += pas) {
          if (Lire(*u, proche) & b) break;
          u->Trou[x] = 255;
        }
      u = places + depart;
      for (k = 0; k < n; ++k, u += pas) {
        if (Lire(*u, loin) & b) break;
        Ajouter(*u, loin, b);
      }
    };
    // The interval first: the walks read and write only the places beside it.
    for (Integer p = F; p <= L; ++p) {
      TPlace& t = places[p];
      for (Masque r = w; r != 0; r &= r - 1) {
        const Integer x = PremiereSemaine(r) - 1;
        t.LibresAvant[x] = t.LibresApres[x] = 0;
      }
      Ajouter(t, Avant, w);
      Ajouter(t, Apres, w);
    }
    for (Masque r = w; r != 0; r &= r - 1) {
      const Masque b = r & (~r + 1);
      const std::size_t x = std::size_t(PremiereSemaine(r) - 1);
      marcher(F - 1, -1, F - d0, &TPlace::LibresApres, Avant, Apres, x, b);
      marcher(L + 1, 1, fin - L, &TPlace::LibresAvant, Apres, Avant, x, b);
    }
    return;
  }
  // From the place beside the interval away from it, n places, all the
  // weeks at once: the free counters on the interval's side until one is
  // none (A), the gaps until a place with a course on the near side (B),
  // and for a course its set on the far side until it holds the week (M).
  // `l`: what an unavailability takes off the gaps.
  const auto marcherEnsemble = [places, w](Integer depart, Integer pas, Integer n, Byte (TPlace::*libres)[52],
                                           std::size_t proche, std::size_t loin, Integer l) {
    Masque A = w, B = w, M = cours ? w : 0;
    TPlace* u = places + depart;
    for (Integer k = 0; k < n && (A | B | M) != 0; ++k, u += pas) {
      TPlace& t = *u;
      const Byte ecart = Byte(std::min<Integer>(k, 255));
      for (Masque r = A & MasqueAnnee; r != 0; r &= r - 1) {
        const Integer s = PremiereSemaine(r);
        if ((t.*libres)[s - 1] != 0) (t.*libres)[s - 1] = ecart;
        else A &= ~(Masque(1) << s);
      }
      if (B != 0) {
        B &= ~Lire(t, proche);
        for (Masque r = B & MasqueAnnee; r != 0; r &= r - 1) {
          const Integer s = PremiereSemaine(r);
          t.Trou[s - 1] = cours ? ecart : Byte(std::max<Integer>(t.Trou[s - 1] - l, 0));
        }
      }
      if (cours && M != 0) {
        M &= ~Lire(t, loin);
        Ajouter(t, loin, M);
      }
    }
  };
  marcherEnsemble(F - 1, -1, F - d0, &TPlace::LibresApres, Avant, Apres, l);
  for (Integer p = F; p <= L; ++p) {
    TPlace& t = places[p];
    for (Masque r = w & MasqueAnnee; r != 0; r &= r - 1) {
      const Integer s = PremiereSemaine(r);
      t.LibresAvant[s - 1] = t.LibresApres[s - 1] = 0;
    }
    if (cours) {
      Ajouter(t, Avant, w);
      Ajouter(t, Apres, w);
    }
  }
  if (!cours && F < debutJourL) l = L - debutJourL + 1;
  marcherEnsemble(L + 1, 1, fin - L, &TPlace::LibresAvant, Apres, Avant, l);
}

SmallInt TEvalOldRess::valeur(Integer p, Integer w, Integer d) {
  if (p < 0 || p >= nombrePlaces_ || w < 1 || w > 52) return 0;
  const TPlace& t = places_[std::size_t(p)];
  const Integer x = w - 1;
  const bool avant = t.CoursAvant.Contient(w), apres = t.CoursApres.Contient(w);
  Integer e = Integer(t.LibresApres[x]) - d + 1;
  // The kept answer serves only when the course fits in the free places
  // after p: otherwise the value also reads the place where it ends.
  const TCle cle{p, d, avant, apres, t.Trou[x], t.LibresAvant[x], t.LibresApres[x]};
  if (e >= 0 && cle == cle_) return derniere_;
  const Integer k = genre_ == GenreProfesseur ? poids_[2] : poids_[3];
  Integer v = (p % p_) % 2 == 1 && d % 2 == 0 ? poids_[5] : 0;
  if (avant && apres) {
    v -= d * k;
  } else {
    const Integer g = t.Trou[x], r = t.LibresAvant[x];
    Integer f = 0;
    if (e < 0) {
      const Integer q = std::min(p + d - 1, nombrePlaces_ - 1);
      const TPlace& u = places_[std::size_t(q)];
      e = u.LibresApres[x];
      f = Integer(u.LibresAvant[x]) + Integer(u.LibresApres[x]) + 1;
    }
    const Integer s = Integer(t.LibresAvant[x]) + Integer(t.LibresApres[x]) + 1;
    if (avant)
      v += ((Carre(e) - Carre(s) - Carre(f)) * poids_[1]) / 100 + k * g;
    else if (apres)
      v += ((Carre(r) - Carre(s) - Carre(f)) * poids_[1]) / 100 + (g - d + 1) * k;
    else
      v += ((Carre(r) + Carre(e) - Carre(s) - Carre(f)) - 100) * poids_[1] / 100;
  }
  const SmallInt reponse = SmallInt(v > 32767 ? 32766 : v < -32767 ? -32766 : v);
  if (Integer(t.LibresApres[x]) - d + 1 >= 0) {
    cle_ = cle;
    derniere_ = reponse;
  }
  return reponse;
}

SmallInt TEvalOldRess::Valeur(Integer p, Integer w, Integer d) { return valeur(p, w, d); }

bool TEvalOldRess::EvaluerTable(TValPlaces& table, std::span<const std::uint64_t> classes, Integer duree) {
  if (!valeursAJour_ || dureeValeurs_ != duree) {
    std::fill(connues_.begin(), connues_.end(), 0);
    valeursAJour_ = true;
    dureeValeurs_ = duree;
  }
  placement::EvaluerParClasses(table, classes, duree, [this](Integer i, Integer s, Integer d) {
    if (i < 0 || i >= nombrePlaces_ || s < 1 || s > 52) return valeur(i, s, d);
    std::uint64_t& connues = connues_[std::size_t(i)];
    SmallInt& v = valeurs_[std::size_t(i) * 52 + std::size_t(s - 1)];
    if ((connues >> s) & 1) return v;
    v = valeur(i, s, d);
    connues |= std::uint64_t(1) << s;
    return v;
  });
  return true;
}

bool TEvalOldRess::DeLaBase(Integer places, const Integer (&poids)[9]) const {
  if (places != nombrePlaces_ || !std::equal(std::begin(poids), std::end(poids), poids_.begin())) return false;
  const Integer p = std::max<Integer>(1, PlacesParJour());
  Integer c[4];
  const std::size_t n = CoupuresDeLaBase(p, c);
  return p == p_ && std::equal(c, c + n, coupures_.begin(), coupures_.end());
}

std::unique_ptr<TEvalRess> CreerEvaluateurRessource(Integer places, const Integer (&poids)[9]) {
  return std::make_unique<TEvalOldRess>(places, poids);
}

namespace {
std::uint64_t FaconCommun = 0;
}  // namespace

TEvalRess& EvaluateurRessourceCommun(Integer places, const Integer (&poids)[9]) {
  static std::unique_ptr<TEvalOldRess> commun;
  if (!commun || !commun->DeLaBase(places, poids)) {
    commun = std::make_unique<TEvalOldRess>(places, poids);
    ++FaconCommun;
  }
  return *commun;
}

std::uint64_t FaconEvaluateurRessourceCommun() { return FaconCommun; }
