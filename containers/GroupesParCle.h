// A vector ordered by a small whole key, equal keys kept in their order (as
// std::stable_sort leaves them), with where each key's entries start:
//
//   TGroupesParCle parCours = GrouperPar(liens, [](const TLien& l) { return l.Cours; });
//   auto [premier, dernier] = Groupe(liens, parCours, cours, [](const TLien& l) { return l.Cours; });
//
// A counting sort (two walks, one count per key value) when the keys lie
// within a range not much wider than their number, as record numbers and
// grid places do; the library's sort on a wider range (a damaged record),
// which answers no groups (Groupe then searches the ordered vector).
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/Types.h"

// Debuts[k] for the key Bas + k, then the vector's size; empty when the keys
// spread too wide to be counted.
struct TGroupesParCle {
  Cardinal Bas = 0;
  std::vector<std::size_t> Debuts;
};

template <class T, class Cle>
TGroupesParCle GrouperPar(std::vector<T>& v, Cle cle) {
  TGroupesParCle groupes;
  if (v.empty()) return groupes;
  Cardinal bas = cle(v.front()), haut = bas;
  for (const T& x : v) {
    bas = std::min(bas, cle(x));
    haut = std::max(haut, cle(x));
  }
  const std::size_t valeurs = std::size_t(haut - bas) + 1;
  if (valeurs > 4 * v.size() + 4096) {
    std::stable_sort(v.begin(), v.end(), [&cle](const T& a, const T& b) { return cle(a) < cle(b); });
    return groupes;
  }
  // places[k]: where the next entry of key bas + k goes.
  std::vector<std::size_t> places(valeurs + 1, 0);
  for (const T& x : v) ++places[cle(x) - bas + 1];
  for (std::size_t k = 1; k < places.size(); ++k) places[k] += places[k - 1];
  groupes.Bas = bas;
  groupes.Debuts = places;
  std::vector<T> tries(v.size());
  for (const T& x : v) tries[places[cle(x) - bas]++] = x;
  v.swap(tries);
  return groupes;
}

// The entries of `v` (ordered by GrouperPar) whose key is `cle`: from the
// groups when there are some, else by a search.
template <class T, class Cle>
std::pair<const T*, const T*> Groupe(const std::vector<T>& v, const TGroupesParCle& groupes, Cardinal cle,
                                     Cle cleDe) {
  const T* debut = v.data();
  if (!groupes.Debuts.empty()) {
    if (cle < groupes.Bas || cle - groupes.Bas >= groupes.Debuts.size() - 1) return {debut, debut};
    return {debut + groupes.Debuts[cle - groupes.Bas], debut + groupes.Debuts[cle - groupes.Bas + 1]};
  }
  const T* premier = std::partition_point(debut, debut + v.size(), [&](const T& x) { return cleDe(x) < cle; });
  return {premier, std::partition_point(premier, debut + v.size(), [&](const T& x) { return cleDe(x) <= cle; })};
}
