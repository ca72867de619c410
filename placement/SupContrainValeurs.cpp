// The resource values of the valuation of a course: the resource
// evaluator told of each resource's registrations (its other courses and
// unavailabilities) by classes of weeks, and the values each course met
// for its first resources, kept from one valuation to the next.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "placement/EvaluerParClasses_p.h"
#include "placement/SupContrainEtat_p.h"
#include "placement/SupEvalRess.h"

namespace placement::contraintes {

namespace {

// The resource evaluator over the resource's registrations. Its values in
// a week depend only on that week's registrations: the weeks of the
// resource are split into classes that every registration takes whole or
// not at all, the evaluator is told of each registration in the first week
// of each class it takes, and a class's first week answers for all its
// weeks. A resource whose kind, weeks and registrations are those the
// evaluator was told last finds it, and the classes, as they are.
//
// The values a course met for each of its first resources are kept with
// what they came from (the evaluator's making, the kind, the weeks valued,
// the duration and the registrations): the next evaluation of that course
// whose resource has the same adds the same values from them, in the same
// order and to the same weeks (the table's loop is the one the evaluator
// runs), and tells the evaluator only when it asks a value not kept. The
// values are a function of those inputs alone (the evaluator's weights,
// places and day are fixed for one making), so the table is the one a new
// valuation would make. A resource of a course changed since then has
// other registrations (its other courses' places and weeks are among
// them) and is valued again.
//
// The invariant of the kept values of a resource once made (Facon not 0):
// Valeurs and Connues hold one value and one bit per place and class, and
// the classes split the weeks valued (Tout) into disjoint, non-empty sets;
// a value is read only when its bit is set. They are forgotten with the
// course's entry (OublierValeursRessourcesGardees), and made again when the
// evaluator's making, the kind or the duration differ.
struct TValeursGardees {
  Cardinal Ressource = 0;
  std::uint64_t Facon = 0;
  Byte Genre = 0;
  Masque Tout = 0;
  Integer Duree = 0;
  std::vector<TEvaluation::TEnregistrement> Enregistrements;
  std::vector<Masque> Classes;
  std::vector<SmallInt> Valeurs;       // place i, class k at [i * classes + k]
  std::vector<std::uint64_t> Connues;  // the same index, one bit each
  // Class k's value at place i, known from now on.
  SmallInt Noter(Integer i, std::size_t k, SmallInt v) {
    const std::size_t j = std::size_t(i) * Classes.size() + k;
    Connues[j / 64] |= std::uint64_t(1) << (j % 64);
    return Valeurs[j] = v;
  }
  bool Connue(Integer i, std::size_t k) const {
    const std::size_t j = std::size_t(i) * Classes.size() + k;
    return (Connues[j / 64] >> (j % 64)) & 1;
  }
  // The known bits of place i's classes (bit k: class k; at most 52 classes).
  std::uint64_t ConnuesPlace(Integer i) const { return BitsPlace(Connues, std::size_t(i), Classes.size()); }
  static std::uint64_t BitsPlace(const std::vector<std::uint64_t>& bits, std::size_t i, std::size_t n) {
    if (n == 0) return 0;
    const std::size_t b = i * n, o = b % 64;
    std::uint64_t x = bits[b / 64] >> o;
    if (o + n > 64) x |= bits[b / 64 + 1] << (64 - o);
    return x & ((std::uint64_t(1) << n) - 1);
  }
  static void PoserBitsPlace(std::vector<std::uint64_t>& bits, std::size_t i, std::size_t n, std::uint64_t x) {
    if (n == 0 || x == 0) return;
    const std::size_t b = i * n, o = b % 64;
    bits[b / 64] |= x << o;
    if (o + n > 64) bits[b / 64 + 1] |= x >> (64 - o);
  }
  static void OterBitsPlace(std::vector<std::uint64_t>& bits, std::size_t i, std::size_t n) {
    if (n == 0) return;
    const std::uint64_t x = (std::uint64_t(1) << n) - 1;
    const std::size_t b = i * n, o = b % 64;
    bits[b / 64] &= ~(x << o);
    if (o + n > 64) bits[b / 64 + 1] &= ~(x >> (64 - o));
  }
  void VerifierInvariants([[maybe_unused]] std::size_t places) const {
#ifndef NDEBUG
    if (Facon == 0) return;
    assert(Valeurs.size() == places * Classes.size() && Connues.size() == (Valeurs.size() + 63) / 64);
    Masque semaines = 0;
    for (Masque c : Classes) {
      assert(c != 0 && (semaines & c) == 0);
      semaines |= c;
    }
    assert(semaines == Tout);
#endif
  }
  // The values of all its classes at place i when every one is known.
  const SmallInt* Tenues(Integer i) const {
    const std::size_t n = Classes.size();
    return ConnuesPlace(i) == (std::uint64_t(1) << n) - 1 ? Valeurs.data() + std::size_t(i) * n : nullptr;
  }
};
// By course, its first resources in the order of their evaluation, with
// their numbers side by side: a resource not kept is known as such from one
// short array, not from the kept values of each (on a large base those are
// seldom still in the processor's caches when the course comes again).
constexpr std::size_t RessourcesGardees = 8;
struct TGardeesCours {
  Cardinal Ressources[RessourcesGardees] = {};  // Ressources[k]: Valeurs[k]'s
  std::vector<TValeursGardees> Valeurs;
};
std::unordered_map<Cardinal, TGardeesCours> ValeursGardees;
// Those of the course evaluated last, looked up once for all its resources
// (the map's elements stay where they are until it is emptied).
Cardinal CoursGardees = 0;
TGardeesCours* GardeesCours = nullptr;

// The evaluator told of the registrations (those in the weeks valued, each
// with the first week of every class of weeks it meets), and left as told
// for the next resource.
//
// The evaluator is told them at once: the program's makes again only the days
// whose registrations differ from those it was told last (the parts of one
// partition that a course links share most of theirs), which gives the
// counters a new telling would.
std::vector<TEvalRess::TAppel> Appels;
void DireEnregistrements(const std::vector<Masque>& classes) {
  E.EvaluateurTenu = true;
  E.GenreTenu = E.Genre;
  E.SemainesTenues = EnMasque(E.Wr) & MasqueAnnee;
  E.EnregistrementsTenus = E.Enregistrements;
  Appels.clear();
  // The first weeks of the classes a registration meets depend on its weeks
  // alone: those of the last few weeks met are kept (the registrations of a
  // resource share a few week sets).
  constexpr std::size_t Vus = 4;
  Masque vues[Vus] = {}, premieresVues[Vus] = {};
  std::size_t nombreVus = 0, prochain = 0;
  for (const auto& r : E.Enregistrements) {
    std::size_t v = 0;
    while (v < nombreVus && vues[v] != r.Semaines) ++v;
    if (v == nombreVus) {
      Masque p = 0;
      for (Masque c : classes)
        if (c & r.Semaines) p |= c & (~c + 1);
      if (nombreVus < Vus) ++nombreVus;
      v = prochain;
      prochain = (prochain + 1) % Vus;
      vues[v] = r.Semaines;
      premieresVues[v] = p;
    }
    const Masque premieres = premieresVues[v];
    if (premieres == 0) continue;  // nothing in the weeks valued
    Appels.push_back({r.Cours, r.A, r.Derniere(), premieres});
  }
  E.Evaluateur->Dire(E.Genre, Appels);
}

// The kept values of a course's resource added to the table: those not
// kept yet are asked of the evaluator, told of all the registrations first.
//
// Told of all of them, not only of those reaching the days of the places
// whose values are not kept: the values asked read the counters of those
// days, which are those of the whole telling either way, and the evaluator
// is left as told for this resource, so that a next resource with the same
// kind, weeks and registrations adds its values at once (those places'
// days were nearly all the days anyway).
void AjouterValeursGardees(TValeursGardees& g, std::vector<Masque>& classes) {
  bool dit = false;
  EvaluerParClassesConnues(
      *E.Table, g.Classes, E.N, [&g](Integer i) { return g.Tenues(i); },
      [&](Integer i, std::size_t k, Integer s, Integer d) {
        if (g.Connue(i, k)) return g.Valeurs[std::size_t(i) * g.Classes.size() + k];
        if (!dit) {
          classes = g.Classes;
          DireEnregistrements(g.Classes);
          dit = true;
        }
        return g.Noter(i, k, E.Evaluateur->Valeur(i, s, d));
      });
}

// The values kept for a resource whose weeks or registrations changed (the
// evaluator's making, the kind and the duration the same) that still hold.
// The evaluator's counters of a day come from the registrations that reach
// that day alone, in their order, each week by the registrations that take
// it; a start place's value reads the days the course spans. A week's value
// is its class's (the registrations take a class whole), so a new class's
// value at a place is that of the kept class holding its first week when
// the registrations reaching the course's days are the kept ones.
struct TReprise {
  std::vector<SmallInt> Valeurs;
  std::vector<std::uint64_t> Connues;
  std::vector<Byte> Jours;
} Reprise;
void ReprendreValeursGardees(TValeursGardees& g, const std::vector<Masque>& classes) {
  using R = TEvaluation::TEnregistrement;
  const Integer places = std::max(E.Table->Places(), 0), p = std::max<Integer>(E.P, 1);
  const Integer jours = (places + p - 1) / p;
  const std::size_t n = classes.size(), anciennes = g.Classes.size(), taille = std::size_t(places) * n;
  const auto atteint = [](const R& r, Integer debut, Integer fin) {
    const Integer premiere = r.A, derniere = r.Derniere();
    return premiere <= fin && derniere >= debut;
  };
  // The registrations alike at the head and at the tail of both lists: a
  // day that none of the others (those between) reaches reads the same
  // registrations in the same order on both sides. Only the days those
  // others reach are compared.
  const std::vector<R>& A = g.Enregistrements;
  const std::vector<R>& B = E.Enregistrements;
  std::size_t tete = 0, queue = 0;
  while (tete < A.size() && tete < B.size() && A[tete] == B[tete]) ++tete;
  while (queue < A.size() - tete && queue < B.size() - tete && A[A.size() - 1 - queue] == B[B.size() - 1 - queue])
    ++queue;
  Reprise.Jours.assign(std::size_t(jours), 1);
  const auto marquer = [&](const std::vector<R>& liste) {
    for (std::size_t k = tete; k < liste.size() - queue; ++k) {
      const R& r = liste[k];
      const Integer premiere = r.A, derniere = r.Derniere();
      if (derniere < 0 || premiere > jours * p - 1) continue;
      for (Integer j = std::max<Integer>(premiere, 0) / p; j <= std::min(derniere / p, jours - 1); ++j)
        Reprise.Jours[std::size_t(j)] = 0;  // to compare
    }
  };
  marquer(A);
  marquer(B);
  for (Integer j = 0; j < jours; ++j) {
    if (Reprise.Jours[std::size_t(j)]) continue;
    const Integer debut = j * p, fin = debut + p - 1;
    auto a = g.Enregistrements.begin(), b = E.Enregistrements.begin();
    const auto finA = g.Enregistrements.end(), finB = E.Enregistrements.end();
    bool memes = true;
    for (;;) {
      while (a != finA && !atteint(*a, debut, fin)) ++a;
      while (b != finB && !atteint(*b, debut, fin)) ++b;
      if (a == finA || b == finB) {
        memes = a == finA && b == finB;
        break;
      }
      if (!(*a == *b)) {
        memes = false;
        break;
      }
      ++a;
      ++b;
    }
    Reprise.Jours[std::size_t(j)] = memes;
  }
  // A place keeps its values when the registrations reaching the days the
  // course spans from there are the kept ones (a course running into the
  // next days reads them too).
  const auto tenue = [&](Integer i) {
    if (i > places - E.N) return false;
    for (Integer j = i / p; j <= std::min(i + E.N - 1, places - 1) / p; ++j)
      if (!Reprise.Jours[std::size_t(j)]) return false;
    return true;
  };
  // The same classes: the values stay where they are, and the places that
  // do not keep theirs lose their known bits (the values and known bits of
  // the others are those a copy would keep; a value not known is never read).
  if (classes == g.Classes) {
    for (Integer i = 0; i < places; ++i)
      if (!tenue(i)) TValeursGardees::OterBitsPlace(g.Connues, std::size_t(i), n);
    return;
  }
  // The kept class of each new class's first week.
  constexpr Byte Pas = 0xFF;  // no kept class
  Byte semaine[64];
  std::fill(std::begin(semaine), std::end(semaine), Pas);
  for (std::size_t k = 0; k < anciennes; ++k)
    for (Masque m = g.Classes[k] & MasqueAnnee; m != 0; m &= m - 1)
      semaine[PremiereSemaine(m)] = Byte(k);
  Byte ancienne[64];
  for (std::size_t k = 0; k < n; ++k) {
    const Masque c = classes[k] & MasqueAnnee;
    ancienne[k] = c == 0 ? Pas : semaine[PremiereSemaine(c)];
  }
  Reprise.Valeurs.assign(taille, 0);
  Reprise.Connues.assign((taille + 63) / 64, 0);
  for (Integer i = 0; i < places; ++i) {
    if (!tenue(i)) continue;
    const std::uint64_t connues = g.ConnuesPlace(i);
    std::uint64_t nouvelles = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const Byte a = ancienne[k];
      if (a == Pas || !((connues >> a) & 1)) continue;
      Reprise.Valeurs[std::size_t(i) * n + k] = g.Valeurs[std::size_t(i) * anciennes + a];
      nouvelles |= std::uint64_t(1) << k;
    }
    TValeursGardees::PoserBitsPlace(Reprise.Connues, std::size_t(i), n, nouvelles);
  }
  g.Valeurs.swap(Reprise.Valeurs);
  g.Connues.swap(Reprise.Connues);
}


}  // namespace

void EvaluerRessourceParClasses() {
  std::vector<Masque>& classes = E.Classes;
  const Masque tout = EnMasque(E.Wr) & MasqueAnnee;
  if (E.EvaluateurTenu && E.GenreTenu == E.Genre && E.SemainesTenues == tout &&
      E.EnregistrementsTenus == E.Enregistrements) {
    E.Table->EvaluerRessource(*E.Evaluateur, classes, E.N);
    return;
  }
  // The kept values of this course and resource.
  const std::uint64_t facon = FaconEvaluateurRessourceCommun();
  if (!GardeesCours || CoursGardees != E.Cours) {
    GardeesCours = &ValeursGardees[E.Cours];
    CoursGardees = E.Cours;
  }
  TGardeesCours& gardees = *GardeesCours;
  TValeursGardees* g = nullptr;
  for (std::size_t k = 0; k < gardees.Valeurs.size(); ++k)
    if (gardees.Ressources[k] == E.Ressource) g = &gardees.Valeurs[k];
  if (!g && gardees.Valeurs.size() < RessourcesGardees) {
    gardees.Ressources[gardees.Valeurs.size()] = E.Ressource;
    gardees.Valeurs.emplace_back();
    g = &gardees.Valeurs.back();
    g->Ressource = E.Ressource;
    g->Facon = 0;  // nothing kept yet
  }
  const bool memes = g && g->Facon == facon && facon != 0 && g->Genre == E.Genre && g->Tout == tout &&
                     g->Duree == E.N && g->Enregistrements == E.Enregistrements;
  if (memes) {
    g->VerifierInvariants(std::size_t(std::max(E.Table->Places(), 0)));
    AjouterValeursGardees(*g, classes);
    return;
  }
  // The classes of weeks, each registration's weeks splitting those that
  // hold weeks in and out of them. Weeks taking none or all of the weeks
  // valued split nothing, nor do those that split them before: every class
  // since lies wholly in or out of them (splitting only makes smaller ones),
  // so the classes and their order are those of every split made.
  classes.clear();
  if (tout != 0) classes.push_back(tout);
  Masque fendues[16];
  std::size_t nFendues = 0;
  for (const auto& r : E.Enregistrements) {
    const Masque m = r.Semaines & tout;
    if (m == 0 || m == tout || std::find(fendues, fendues + nFendues, m) != fendues + nFendues) continue;
    if (nFendues < std::size(fendues)) fendues[nFendues++] = m;
    const std::size_t n = classes.size();
    for (std::size_t k = 0; k < n; ++k) {
      const Masque dedans = classes[k] & r.Semaines, dehors = classes[k] & ~r.Semaines;
      if (dedans == 0 || dehors == 0) continue;
      classes[k] = dedans;
      classes.push_back(dehors);
    }
  }
  const std::size_t places = std::size_t(std::max(E.Table->Places(), 0)), taille = places * classes.size();
  const bool reprise = g && facon != 0 && g->Facon == facon && g->Genre == E.Genre && g->Duree == E.N &&
                       g->Valeurs.size() == places * g->Classes.size() && g->Connues.size() == (places * g->Classes.size() + 63) / 64;
  if (reprise) {
    ReprendreValeursGardees(*g, classes);
  } else {
    DireEnregistrements(classes);
    if (!g || facon == 0) {
      E.Table->EvaluerRessource(*E.Evaluateur, classes, E.N);
      return;
    }
    g->Valeurs.assign(taille, 0);
    g->Connues.assign((taille + 63) / 64, 0);
  }
  g->Facon = facon;
  g->Genre = E.Genre;
  g->Tout = tout;
  g->Duree = E.N;
  g->Enregistrements = E.Enregistrements;
  g->Classes = classes;
  g->VerifierInvariants(places);
  AjouterValeursGardees(*g, classes);
}


}  // namespace placement::contraintes

void OublierValeursRessourcesGardees() {
  using namespace placement::contraintes;
  ValeursGardees.clear();
  GardeesCours = nullptr;
  CoursGardees = 0;
}
