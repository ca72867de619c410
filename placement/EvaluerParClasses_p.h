// The loop of a resource evaluation over classes of weeks, shared by the
// table (asking any evaluator) and the program's evaluator (asking its own
// values without an indirect call per place and class): for every start
// place not wholly refused, each class's value (that of its first week) is
// added to the class's weeks not refused there; weeks it sinks are refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "placement/Sature16_p.h"
#include "placement/Semaines64_p.h"
#include "placement/SupValPlaces.h"

namespace placement {

static_assert(offsetof(TEntreeValPlace, Refusees) == 0, "the refused weeks first, followed by the kept ones");

// Classes share no week when they come from a resource's registrations, so
// each week of a place takes one value: the weeks of the classes that take
// the same value at a place get it in one addition (the addition is made
// week by week, so the values and refusals are those of one addition per
// class). Classes that share weeks, or more than a place's list holds, go
// one after the other.
//
// `valeur(i, k, s, d)` answers class k's value at place i (s its first week,
// d the duration). `connues(i)` may answer the values of all the classes at
// a place, in their order, when they are known beforehand (nullptr: asked
// one by one): the same values then go through the same additions (`valeur`
// answers the same values for them, and is all a single class asks).
template <class FonctionConnues, class FonctionValeur>
inline void EvaluerParClassesConnues(TValPlaces& table, std::span<const std::uint64_t> classes, Integer duree,
                                     FonctionConnues&& connues, FonctionValeur&& valeur) {
  if (table.Couches() != 2) return;
  constexpr std::size_t Distinctes = 64;
  Masque vues = 0;
  bool disjointes = classes.size() <= Distinctes;
  for (const Masque c : classes) {
    disjointes = disjointes && (c & vues & MasqueAnnee) == 0;
    vues |= c & MasqueAnnee;
  }
  // The classes' weeks and first weeks, once for all places.
  Masque dans[Distinctes];
  Integer premieres[Distinctes];
  if (disjointes)
    for (std::size_t k = 0; k < classes.size(); ++k) {
      dans[k] = classes[k] & MasqueAnnee;
      premieres[k] = PremiereSemaine(dans[k]);
    }
  const Integer places = table.Places();
  // One class: its value at each place added straight to its weeks not
  // refused there (asked where the loop below asks it: where some are not;
  // every form of the addition gives the week-by-week values and refusals).
  if (classes.size() == 1) {
    const Masque d = dans[0];
    const Integer s = premieres[0];
    for (Integer i = 0; i <= places - duree; ++i) {
      TEntreeValPlace& e = table.Entree(i);
      const Masque r = d & ~EnMasqueSuivi(reinterpret_cast<const Byte*>(&e));
      if (r == 0) continue;
      if (const Masque v = AjouterSature16(e.Valeurs, r, valeur(i, 0, s, duree)))
        UnirSuivi(reinterpret_cast<Byte*>(&e), v);
    }
    return;
  }
  SmallInt valeurs[Distinctes];
  Masque semaines[Distinctes];
  for (Integer i = 0; i <= places - duree; ++i) {
    TEntreeValPlace& e = table.Entree(i);
    const Masque refusees = EnMasqueSuivi(reinterpret_cast<const Byte*>(&e));
    if ((refusees & MasqueAnnee) == MasqueAnnee) continue;
    Masque v = 0;
    if (disjointes) {
      std::size_t n = 0;
      const auto ajouter = [&](const Masque r, const SmallInt x) {
        std::size_t k = 0;
        while (k < n && valeurs[k] != x) ++k;
        if (k == n) {
          valeurs[n] = x;
          semaines[n++] = r;
        } else {
          semaines[k] |= r;
        }
      };
      if (const SmallInt* tenues = connues(i)) {
        for (std::size_t c = 0; c < classes.size(); ++c)
          if (const Masque r = dans[c] & ~refusees; r != 0) ajouter(r, tenues[c]);
      } else {
        for (std::size_t c = 0; c < classes.size(); ++c)
          if (const Masque r = dans[c] & ~refusees; r != 0) ajouter(r, valeur(i, c, premieres[c], duree));
      }
      v = AjouterSature16(e.Valeurs, semaines, valeurs, n, 0);
    } else {
      for (std::size_t c = 0; c < classes.size(); ++c) {
        const Masque r = classes[c] & MasqueAnnee & ~refusees;
        if (r == 0) continue;
        v |= AjouterSature16(e.Valeurs, r, valeur(i, c, PremiereSemaine(classes[c] & MasqueAnnee), duree));
      }
    }
    if (v) UnirSuivi(reinterpret_cast<Byte*>(&e), v);
  }
}

template <class FonctionValeur>
inline void EvaluerParClasses(TValPlaces& table, std::span<const std::uint64_t> classes, Integer duree,
                              FonctionValeur&& valeur) {
  EvaluerParClassesConnues(
      table, classes, duree, [](Integer) -> const SmallInt* { return nullptr; },
      [&valeur](Integer i, std::size_t, Integer s, Integer d) { return valeur(i, s, d); });
}

}  // namespace placement
