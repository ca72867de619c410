// Sorted sets: a plain record over a growable array holding distinct values
// in ascending order, answering membership by binary search. The program's
// one instance holds cardinals (EnsembleCardinal), compared as unsigned
// 32-bit numbers, so 4294967295 comes after 0 and 1.
//
// Two uses: gather the record numbers met during a walk, then process them in
// ascending order (InitialiserEnsemble, AjouterDansEnsemble for each record,
// ElementEnsemble for the positions 0 to Nombre - 1); or test membership
// while walking another table (EstDansEnsemble).
//
//   TEnsembleCardinal e;
//   InitialiserEnsemble(e);
//   AjouterDansEnsemble(e, 42);
//   for (Integer i = 0; i < e.Nombre; ++i) ... ElementEnsemble(e, i) ...
//
// Invariants: the first Nombre slots of Elements are the members, strictly
// ascending; 0 <= Nombre <= capacity; the slots past Nombre hold 0. The
// storage grows by a fixed step (n + 20 slots when n more are needed, so 21
// for one insertion: capacities 0, 21, 42 ...), never by a factor, and never
// shrinks; only InitialiserEnsemble releases it. Misuse raises the platform's
// range error and changes nothing.
//
// The sorted set of record numbers that the data, settings, exchange and web
// code gather during walks is containers/TemplateEnsemble.h (TEnsembleCardinal:
// binary search, growth by 21 slots).
#pragma once

#include <algorithm>
#include <vector>

#include "platform/Types.h"

namespace quillon_detail {
// Raises ERangeError with the platform's range-check message.
[[noreturn]] void ErreurEtendueEnsemble();
}  // namespace quillon_detail

template <typename T>
struct TTemplateEnsemble {
  // Storage; its length is the capacity.
  std::vector<T> Elements;
  // Number of members.
  Integer Nombre = 0;
  // The storage is also held outside the set and must be copied before the
  // next change. None of the operations hands the storage out, so it stays
  // false; DetacherEnsemble honours it all the same.
  bool Partage = false;

  // The capacity (length of the storage).
  Integer Capacite() const { return static_cast<Integer>(Elements.size()); }
};

// Count 0, storage released, flag cleared.
template <typename T>
void InitialiserEnsemble(TTemplateEnsemble<T>& e) {
  std::vector<T>().swap(e.Elements);
  e.Nombre = 0;
  e.Partage = false;
}

// Binary search: true when found. `position` is the member's position, or,
// when absent, the number of members smaller than the value (where it belongs).
template <typename T>
bool ChercherDansEnsemble(const TTemplateEnsemble<T>& e, const T& valeur, Integer& position) {
  Integer bas = 0;
  Integer haut = e.Nombre - 1;
  bool trouve = false;
  while (bas <= haut) {
    const Integer milieu = bas + (haut - bas) / 2;
    const T& m = e.Elements[static_cast<std::size_t>(milieu)];
    if (m < valeur) {
      bas = milieu + 1;
    } else {
      haut = milieu - 1;
      if (m == valeur) {
        trouve = true;
        bas = milieu;
      }
    }
  }
  position = bas;
  return trouve;
}

// The member's position, or -(Nombre + 1) (the complement of Nombre) when absent.
template <typename T>
Integer IndiceDansEnsemble(const TTemplateEnsemble<T>& e, const T& valeur) {
  Integer position = 0;
  return ChercherDansEnsemble(e, valeur, position) ? position : ~e.Nombre;
}

template <typename T>
bool EstDansEnsemble(const TTemplateEnsemble<T>& e, const T& valeur) {
  return IndiceDansEnsemble(e, valeur) >= 0;
}

// A negative index counts from the end (index + Nombre); others are unchanged.
template <typename T>
void NormaliserIndexEnsemble(const TTemplateEnsemble<T>& e, Integer& indice) {
  if (indice < 0) indice += e.Nombre;
}

// Takes a private copy of the storage when it is shared.
template <typename T>
void DetacherEnsemble(TTemplateEnsemble<T>& e) {
  if (!e.Partage) return;
  e.Elements = std::vector<T>(e.Elements);
  e.Partage = false;
}

// Opens n zeroed slots at the position (0 to Nombre), growing the storage by
// n + 20 slots when it is short.
template <typename T>
void DecalerElementsEnsemble(TTemplateEnsemble<T>& e, Integer position, Integer n) {
  if (position < 0 || position > e.Nombre) quillon_detail::ErreurEtendueEnsemble();
  if (n < 1) return;
  if (e.Nombre + n > e.Capacite()) e.Elements.resize(static_cast<std::size_t>(e.Capacite() + n + 20), T());
  auto debut = e.Elements.begin();
  if (position < e.Nombre) {
    std::move_backward(debut + position, debut + e.Nombre, debut + e.Nombre + n);
    std::fill(debut + position, debut + position + n, T());
  }
  e.Nombre += n;
}

// Stores the value at the position, the members from there on moving up one
// place. The order is not checked: AjouterDansEnsemble passes the place the
// search found.
template <typename T>
void InsererDansEnsemble(TTemplateEnsemble<T>& e, Integer position, const T& valeur) {
  NormaliserIndexEnsemble(e, position);
  DetacherEnsemble(e);
  DecalerElementsEnsemble(e, position, 1);
  e.Elements[static_cast<std::size_t>(position)] = valeur;
}

// Adds the value at its sorted place; false (nothing changed) when it is
// already a member.
template <typename T>
bool AjouterDansEnsemble(TTemplateEnsemble<T>& e, const T& valeur) {
  Integer position = 0;
  if (ChercherDansEnsemble(e, valeur, position)) return false;
  InsererDansEnsemble(e, position, valeur);
  return true;
}

// The member at the index; a negative index counts from the end (-1 is the
// largest member). Outside -Nombre .. Nombre - 1: the range error.
template <typename T>
T ElementEnsemble(const TTemplateEnsemble<T>& e, Integer indice) {
  NormaliserIndexEnsemble(e, indice);
  if (indice < 0 || indice >= e.Nombre) quillon_detail::ErreurEtendueEnsemble();
  return e.Elements[static_cast<std::size_t>(indice)];
}

// The instance, under its unit's name.
namespace EnsembleCardinal {
using TEMPLATE_ENSEMBLE = TTemplateEnsemble<Cardinal>;
}
using TEnsembleCardinal = EnsembleCardinal::TEMPLATE_ENSEMBLE;
