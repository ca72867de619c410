// Definitions of TCustomTypedArray (included by containers/TypedArrayCustom.h).
#pragma once

#include <algorithm>
#include <memory>

#include "containers/TypedArrayCustom.h"

template <class M>
const TCustomTypedArray<M>& TCustomTypedArray<M>::Convertir(const TCustomArray& autre) {
  auto* t = dynamic_cast<const TCustomTypedArray*>(&autre);
  if (!t) throw EInvalidCast(LoadResString(STableauTranstypageIncorrect));
  return *t;
}

// ---------------------------------------------------------------------------
// Generic shifts, slot by slot through the storage operations (the plain array
// has faster ones).

template <class M>
bool TCustomTypedArray<M>::DecalerVersLeBas(Integer depuis) {
  Integer i = depuis - 1;
  if (i < 0 || i >= GetNombreTotalElements()) return false;
  Integer dernier = IndiceDuNieme(GetNombreElements() - 1);
  if (dernier < i) return false;
  bool utilise = !EstLibre(i);
  for (Integer j = i; j < dernier; ++j) {
    if (EstLibre(j + 1))
      Liberer(j, true);
    else
      SetElement(GetElement(j + 1), j);
  }
  Liberer(dernier, true);
  return utilise;
}

template <class M>
bool TCustomTypedArray<M>::DecalerVersLeHaut(Integer indice) {
  if (indice < 0 || indice >= GetNombreTotalElements()) return false;
  // Only the run of used slots up to the next free slot moves; slot `indice`
  // keeps its value until the caller overwrites it.
  Integer libre = IndiceLibreSuivant(indice - 1);
  for (Integer j = libre - 1; j >= indice; --j) SetElement(GetElement(j), j + 1);
  return true;
}

// ---------------------------------------------------------------------------
// Emptying and copying

template <class M>
void TCustomTypedArray<M>::Vider() {
  if (FLibererElements) {
    // The size is taken once: a dynamic array shrinks meanwhile, and the slots
    // beyond its storage then count as free.
    Integer total = GetNombreTotalElements();
    for (Integer i = 0; i < total; ++i)
      if (!EstLibre(i)) Liberer(i, true);
  }
  SetNombreTotalElements(0);
}

template <class M>
void TCustomTypedArray<M>::Assigner(const TCustomArray& source, TCustomParametre* contexte) {
  Vider();
  const TCustomTypedArray& src = Convertir(source);
  FLibererElements = src.FLibererElements;
  FElementsParPage = src.FElementsParPage;
  FContexteComparaison = src.FContexteComparaison;
  FParametreComparaison = src.FParametreComparaison;
  FAvecDoublons = src.FAvecDoublons;
  FToujoursTrie = src.FToujoursTrie;
  FTriInverse = src.FTriInverse;
  FDynamique = src.FDynamique;
  Integer total = src.GetNombreTotalElements();
  SetNombreTotalElements(total);
  // Indices, holes included, are kept.
  for (Integer i = 0; i < total; ++i) {
    if (src.EstLibre(i)) continue;
    T copie{};
    // The context learns which index it is copying (its Reserve field).
    if (contexte) quillon_containers::IndiquerIndiceCopie(contexte, i);
    M::Copier(src.ElementRef(i), copie, contexte);
    SetElement(std::move(copie), i);
  }
}

// ---------------------------------------------------------------------------
// Options

template <class M>
void TCustomTypedArray<M>::SetAvecDoublons(bool valeur) {
  if (valeur == FAvecDoublons) return;
  // Refusing duplicates is ignored while two elements compare equal.
  FAvecDoublons = valeur || ContientDoublons();
}

template <class M>
void TCustomTypedArray<M>::SetToujoursTrie(bool valeur) {
  if (valeur == FToujoursTrie) return;
  FToujoursTrie = valeur;
  if (valeur && GetNombreElements() > 0) {
    Tasser();
    Trier();
  }
}

template <class M>
void TCustomTypedArray<M>::SetTriInverse(bool valeur) {
  if (valeur == FTriInverse) return;
  FTriInverse = valeur;
  if (FToujoursTrie) Trier();
}

template <class M>
void TCustomTypedArray<M>::SetContexteComparaison(TContexteComparaison valeur) {
  if (valeur == FContexteComparaison) return;
  FContexteComparaison = valeur;
  if (FToujoursTrie) Trier();
}

template <class M>
void TCustomTypedArray<M>::SetParametreComparaison(Integer valeur) {
  if (valeur == FParametreComparaison) return;
  FParametreComparaison = valeur;
  if (FToujoursTrie) Trier();
}

// ---------------------------------------------------------------------------
// Searching

template <class M>
Integer TCustomTypedArray<M>::ComparerValeur(const T& valeur, Integer position,
                                             bool parIndice) const {
  if (parIndice) {
    if (EstLibre(position)) return -2;
    return ComparerOrdonne(valeur, ElementRef(position));
  }
  return ComparerOrdonne(valeur, ElementRef(IndiceDuNieme(position)));
}

template <class M>
bool TCustomTypedArray<M>::Chercher(const T& valeur, Integer& rang, Integer depart) const {
  rang = -1;
  Integer n = GetNombreElements();
  if (FToujoursTrie) {
    // lo and hi bound the place of the value in ranks counted from 1; an
    // equal element ends the loop with lo = hi at its probe.
    const T* bloc = BlocContigu();
    Integer lo = 0, hi = n + 1, c = -1;
    while (lo + 1 < hi) {
      Integer mid = lo + (hi - lo) / 2;
      c = bloc ? ComparerOrdonne(valeur, bloc[mid - 1]) : ComparerValeur(valeur, mid - 1, false);
      if (c <= 0) hi = mid;
      if (c >= 0) lo = mid;
    }
    rang = hi - 1;
    return c == 0;
  }
  const T* bloc = BlocContigu();
  for (Integer r = std::max(depart + 1, 0); r < n; ++r) {
    Integer c = bloc ? ComparerOrdonne(valeur, bloc[r]) : ComparerValeur(valeur, r, false);
    if (c == 0) {
      rang = r;
      return true;
    }
  }
  return false;
}

template <class M>
bool TCustomTypedArray<M>::ChercherDernier(const T& valeur, Integer& rang, Integer depart) const {
  if (FToujoursTrie) return Chercher(valeur, rang, -1);
  rang = -1;
  Integer n = GetNombreElements();
  Integer debut = (depart == -1 ? n : std::min(depart, n)) - 1;
  const T* bloc = BlocContigu();
  for (Integer r = debut; r >= 0; --r) {
    Integer c = bloc ? ComparerOrdonne(valeur, bloc[r]) : ComparerValeur(valeur, r, false);
    if (c == 0) {
      rang = r;
      return true;
    }
  }
  return false;
}

template <class M>
bool TCustomTypedArray<M>::Contient(const T& valeur) const {
  Integer rang;
  return Chercher(valeur, rang, -1);
}

template <class M>
Integer TCustomTypedArray<M>::PositionInsertion(const T& valeur) const {
  // Unsorted: a free slot is reused before the storage grows. Sorted: rank and
  // index coincide.
  if (!FToujoursTrie) return PremierIndiceLibre();
  if (GetNombreElements() == 0) return 0;
  Integer rang;
  Chercher(valeur, rang, -1);
  return rang;
}

// ---------------------------------------------------------------------------
// Adding

template <class M>
Integer TCustomTypedArray<M>::Ajouter(T valeur) {
  Integer position;
  if (!FAvecDoublons) {
    Integer rang;
    if (Chercher(valeur, rang, -1)) return -1;
    // A sorted array's place is the rank that search just answered.
    position = FToujoursTrie ? (GetNombreElements() == 0 ? 0 : rang) : PositionInsertion(valeur);
  } else {
    position = PositionInsertion(valeur);
  }
  if (EstLibre(position))
    SetElement(std::move(valeur), position);
  else
    Inserer(std::move(valeur), position, true);
  return position;
}

template <class M>
void TCustomTypedArray<M>::Inserer(T valeur, Integer position, bool parIndice) {
  if (!parIndice) {
    Integer indice = IndiceDuNieme(position);
    if (indice < 0)
      Ajouter(std::move(valeur));
    else
      Inserer(std::move(valeur), indice, true);
    return;
  }
  // One page more when the last slot is used (or nothing is allocated).
  Integer total = GetNombreTotalElements();
  if (IndiceDuNieme(GetNombreElements() - 1) == total - 1) SetNombreTotalElements(total + 1);
  DecalerVersLeHaut(position);
  SetElement(std::move(valeur), position);
}

// ---------------------------------------------------------------------------
// Removing

template <class M>
bool TCustomTypedArray<M>::Supprimer(Integer position, bool parIndice) {
  if (parIndice) return DecalerVersLeBas(position + 1);
  Integer indice = IndiceDuNieme(position);
  if (indice < 0) return false;
  return Supprimer(indice, true);
}

template <class M>
void TCustomTypedArray<M>::Liberer(Integer position, bool parIndice) {
  if (!parIndice) {
    Integer indice = IndiceDuNieme(position);
    if (indice < 0) return;
    if (FToujoursTrie && FDynamique)
      Supprimer(indice, true);  // the sorted array stays packed
    else
      Liberer(indice, true);
    return;
  }
  T valeur = GetElement(position);
  LibererIndice(position);
  // An element held in two slots is released only with its last copy.
  if (FLibererElements && !Contient(valeur)) LibererElement(valeur);
  if (FDynamique) AjusterTaille();
}

template <class M>
bool TCustomTypedArray<M>::Retirer(const T& valeur) {
  Integer rang;
  if (!Chercher(valeur, rang, -1)) return false;
  Liberer(rang, false);
  return true;
}

// ---------------------------------------------------------------------------
// Swapping and moving

template <class M>
void TCustomTypedArray<M>::Echanger(Integer position1, Integer position2, bool parIndice) {
  if (!parIndice) {
    Echanger(IndiceDuNieme(position1), IndiceDuNieme(position2), true);
    return;
  }
  SansLiberation garde(*this);
  T valeur1 = GetElement(position1);
  bool utilise1 = !EstLibre(position1);
  if (!EstLibre(position2))
    SetElement(GetElement(position2), position1);
  else
    LibererIndice(position1);
  if (utilise1)
    SetElement(std::move(valeur1), position2);
  else
    LibererIndice(position2);
}

template <class M>
void TCustomTypedArray<M>::Deplacer(Integer de, Integer vers, bool parIndice) {
  if (de == vers) return;
  if (!parIndice) {
    Deplacer(IndiceDuNieme(de), IndiceDuNieme(vers), true);
    return;
  }
  SansLiberation garde(*this);
  T valeur = GetElement(de);
  bool utilise = !EstLibre(de);
  Supprimer(de, true);
  if (vers > de) --vers;
  Inserer(std::move(valeur), vers, true);
  if (!utilise) Liberer(vers, true);
}

template <class M>
void TCustomTypedArray<M>::Tasser() {
  Integer i = IndiceDuNieme(GetNombreElements() - 1);
  while (i >= 0) {
    if (i < GetNombreTotalElements() && EstLibre(i)) {
      Supprimer(i, true);
      Integer dernier = IndiceDuNieme(GetNombreElements() - 1);
      i = i > dernier ? dernier : i - 1;
    } else {
      --i;
    }
  }
}

// ---------------------------------------------------------------------------
// Sorting

template <class M>
void TCustomTypedArray<M>::Trier() {
  Integer n = GetNombreElements();
  if (n <= 1) return;
  auto cmp = [this](const T& a, const T& b) { return ComparerOrdonne(a, b); };
  if (T* bloc = BlocContigu()) {
    quillon_containers::TriRapide(bloc, 0, n - 1, cmp);
    return;
  }
  // Otherwise the values are sorted apart in rank order and written back into
  // the same slots, through SetElement as the swaps of the sort do (so a
  // sorted plain array with a hole below its count turns ToujoursTrie off).
  // (A plain block rather than a std::vector, which cannot hold Booleans as
  // an array.)
  std::vector<Integer> indices;
  indices.reserve(n);
  for (Integer i = 0, total = GetNombreTotalElements(); i < total && Integer(indices.size()) < n; ++i)
    if (!EstLibre(i)) indices.push_back(i);
  n = Integer(indices.size());
  if (n <= 1) return;
  std::unique_ptr<T[]> valeurs(new T[n]);
  for (Integer r = 0; r < n; ++r) valeurs[r] = ElementRef(indices[r]);
  quillon_containers::TriRapide(valeurs.get(), 0, n - 1, cmp);
  SansLiberation garde(*this);
  for (Integer r = 0; r < n; ++r) SetElement(std::move(valeurs[r]), indices[r]);
}

template <class M>
bool TCustomTypedArray<M>::ContientDoublons() const {
  Integer n = GetNombreElements();
  for (Integer i = 0; i + 1 < n; ++i) {
    T valeur = GetElement(IndiceDuNieme(i));
    // Equal elements are neighbours in a sorted array.
    Integer fin = FToujoursTrie ? i + 2 : n;
    for (Integer j = i + 1; j < fin; ++j)
      if (ComparerValeur(valeur, j, false) == 0) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Whole arrays

template <class M>
Integer TCustomTypedArray<M>::Comparer(const TCustomArray& autre) const {
  const TCustomTypedArray& a = Convertir(autre);
  Integer n1 = GetNombreElements(), n2 = a.GetNombreElements();
  Integer m = std::min(n1, n2);
  // Elements are compared in plain order, lengths in this array's own order.
  for (Integer i = 0; i < m; ++i) {
    Integer r = a.ComparerValeur(ElementRef(IndiceDuNieme(i)), i, false);
    if (a.FTriInverse) r = -r;
    if (r != 0) return r;
  }
  Integer r = n1 > n2 ? 1 : n1 < n2 ? -1 : 0;
  return FTriInverse ? -r : r;
}

template <class M>
void TCustomTypedArray<M>::AjouterTous(const TCustomArray& autre) {
  const TCustomTypedArray& a = Convertir(autre);
  Integer n = a.GetNombreElements();
  for (Integer r = 0; r < n; ++r) Ajouter(a.GetElementDuNieme(r));
}

template <class M>
void TCustomTypedArray<M>::RetirerTous(const TCustomArray& autre) {
  const TCustomTypedArray& a = Convertir(autre);
  Integer n = a.GetNombreElements();
  for (Integer r = 0; r < n; ++r) Retirer(a.GetElementDuNieme(r));
}

template <class M>
TArrayIterator<M>* TCustomTypedArray<M>::Iterateur() const {
  return new TArrayIterator<M>(this);
}
