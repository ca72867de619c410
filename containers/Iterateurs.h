// Array iterators: walk the elements of one typed array in rank order, whatever
// its variant (plain, paged or fixed), without handling indices or freed slots.
//
//   std::unique_ptr<TArrayIterator<TMethodesString>> it(tableau.Iterateur());
//   while (it->Suivant()) Utiliser(it->Courant());
//
// The walk takes no snapshot: each step reads the array as it is then.
// Suivant compares with the current count, so elements added above the
// current rank are visited and removals that bring the count down end the
// walk; an insertion at or below the current rank gives the current element
// again at the next step, a removal there skips one. The iterator does not
// keep the array alive: the array must outlive it. It cannot be rewound.
#pragma once

#include "containers/TypedArrayCustom.h"

template <class M>
class TArrayIterator : public TObject {
  Q_CLASS_NAMED(TArrayIterator, TObject, (quillon_containers::NomGabarit<M, 4>()))
 public:
  using T = typename M::Element;

  // Before the first step (position -1).
  explicit TArrayIterator(const TCustomTypedArray<M>* tableau) : FTableau(tableau) {}

  // Moves to the next rank; false once past the last element (and on after).
  bool Suivant() {
    // The count is read anew at each step.
    ++FPosition;
    return FTableau && FPosition < FTableau->GetNombreElements();
  }
  // The element of the current rank; before the first step, the element
  // type's empty value (0, nil, the empty text, the all-zero record).
  T Courant() const { return FPosition < 0 ? T{} : FTableau->GetElementDuNieme(FPosition); }
  void Courant(T& valeur) const { valeur = Courant(); }
  // The current rank (-1 before the first step).
  Integer Position() const { return FPosition; }

 private:
  Integer FPosition = -1;
  const TCustomTypedArray<M>* FTableau;
};
