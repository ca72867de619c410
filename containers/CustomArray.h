// The abstract base of every typed array (TArrayOfInteger, TPagedArrayOfInteger,
// TFixedArrayOfInteger and the other element types). It has no data of its
// own: it gives the operations that can be asked of an array whatever its
// element type. Operations that take another array take it as TCustomArray
// and convert it, checked, to their own element type (EInvalidCast otherwise).
#pragma once

#include <cstdint>

#include "framework/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "platform/ResourceStrings.h"

// The comparison context handed to every element comparison: a pointer-sized
// value the array keeps and never interprets.
using TContexteComparaison = std::intptr_t;

Q_RESOURCESTRING(STableauTranstypageIncorrect, "Transtypage de classe incorrect");

class TCustomArray : public TObjetInterfacable {
  Q_CLASS(TCustomArray, TObjetInterfacable)
 public:
  // Allocated slots, and resizing (whole pages except for fixed arrays).
  virtual Integer GetNombreTotalElements() const = 0;
  virtual void SetNombreTotalElements(Integer n) = 0;
  // Used slots.
  virtual Integer GetNombreElements() const = 0;
  virtual bool GetTriInverse() const = 0;
  virtual void SetTriInverse(bool valeur) = 0;
  // Lexicographic comparison with an array of the same element type: -1, 0, 1.
  virtual Integer Comparer(const TCustomArray& autre) const = 0;
  virtual void Vider() = 0;
  virtual void AjouterTous(const TCustomArray& autre) = 0;
  virtual void RetirerTous(const TCustomArray& autre) = 0;

  Integer NombreTotalElements() const { return GetNombreTotalElements(); }
  Integer NombreElements() const { return GetNombreElements(); }

 protected:
  // `temporaire`: the new array is meant to be confided to the garbage
  // collector, which frees it at idle time unless its owner withdraws it.
  // Arrays are not confided yet: the flag is only recorded by the caller's
  // choice of ownership.
  explicit TCustomArray(bool temporaire = false) {}
};
