// The abstract base of every typed array (TArrayOfInteger, TPagedArrayOfInteger,
// TFixedArrayOfInteger and the other element types). It has no data of its
// own: it gives the operations that can be asked of an array whatever its
// element type, saving and loading included (ISerializable; the layout is
// described in containers/TypedArraySave.h). Arrays are temporary objects: one created as temporary is
// confided to the garbage collector, and every array withdraws itself from
// the collector when it is destroyed. Operations that take another array take it as TCustomArray
// and convert it, checked, to their own element type (EInvalidCast otherwise).
#pragma once

#include <cstdint>
#include <string>

#include "framework/ISerializable.h"
#include "framework/RamasseMiettes.h"
#include "platform/Exceptions.h"
#include "platform/ResourceStrings.h"

// The comparison context handed to every element comparison: a pointer-sized
// value the array keeps and never interprets.
using TContexteComparaison = std::intptr_t;

Q_RESOURCESTRING(STableauTranstypageIncorrect, "Transtypage de classe incorrect");

class TCustomArray : public TObjetTemporaire, public ISerializable {
  Q_CLASS(TCustomArray, TObjetTemporaire)
 public:
  Q_INTERFACED(TObjetTemporaire)
  bool GetInterface(const TGUID& iid, void** obj) override {
    return InterfaceEntry<ISerializable>(this, iid, obj) || TObjetTemporaire::GetInterface(iid, obj);
  }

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
  // ISerializable: `mode` is handed unchanged to every element's stored form.
  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override = 0;
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override = 0;

  // The whole trace of the array on the default tracer when `complet`, else "".
  virtual std::string TexteTrace(bool complet) = 0;

  Integer NombreTotalElements() const { return GetNombreTotalElements(); }
  Integer NombreElements() const { return GetNombreElements(); }

 protected:
  // `temporaire`: the new array is confided to the garbage collector, which
  // frees it at the next idle pass unless its owner withdraws it first.
  explicit TCustomArray(bool temporaire = false) : TObjetTemporaire(temporaire) {}
};

// An array's TexteTrace(complet), and "NULL" for no array.
inline std::string TexteTrace(TCustomArray* tableau, bool complet) {
  return tableau ? tableau->TexteTrace(complet) : std::string("NULL");
}
