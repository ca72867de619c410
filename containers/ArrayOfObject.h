// Typed arrays of object references. A free slot holds nil; a copy is the
// same reference (never a clone). Elements are ordered by ComparerObjets with
// the array's comparison context as its parameter (IComparable when both
// objects offer it, else their addresses); the comparison parameter is
// ignored. Stored as objects (EcrireObjet with the array's mode: class name,
// mode name or "NIL", the object's own data; "NIL" alone for no object) and
// re-created by class name when read. Traced as a block "Element" of type
// "TObject" holding the object's own trace when it is traceable.
//
// Only TArrayOfTObject releases its elements: with LibererElements set it
// frees each object it gives up (with its last copy) and clears the slot.
// The paged and fixed arrays of objects release nothing, whatever the option
// says. The three public classes are registered by name.
#pragma once

#include <string>

#include "containers/TypedArray.h"
#include "framework/Comparable.h"

class TArrayOfTObject;

struct TMethodesTObject {
  TMethodesTObject() = delete;
  using Element = TObject*;
  static constexpr const char* NomElement = "TObject";

  static TArrayOfTObject* CreerTableau(Integer elementsParPage, bool dynamique, bool libererElements,
                                       bool temporaire);
  static void Copier(TObject* const& element, TObject*& copie, TCustomParametre*) { copie = element; }
  static Integer Comparer(TObject* const& a, TObject* const& b, TContexteComparaison contexte, Integer) {
    return ComparerObjets(a, b, contexte);
  }
  static void Tracer(TObject* const& element, bool detaille, std::string& texte, TCustomTraceur* traceur);
  static void Ecrire(TObject* const& element, IFormatter* formateur, TFormatSerialisationClass mode);
  static TObject* Lire(IFormatter* formateur, TFormatSerialisationClass mode);
};

class TArrayOfTObject : public TTypedArray<TMethodesTObject> {
  Q_CLASS_NAMED(TArrayOfTObject, TTypedArray<TMethodesTObject>, "TArrayOfTObject")
 public:
  using TTypedArray<TMethodesTObject>::TTypedArray;
  TArrayOfTObject() = default;
  // An owning array frees its objects first: the base destructors no longer
  // reach the override below.
  ~TArrayOfTObject() override {
    CommencerDestruction();
    if (LibererElements()) Vider();
  }
  // Frees the object and clears the reference.
  void LibererElement(TObject*& element) override {
    delete element;
    element = nullptr;
  }
};

Q_TYPED_PAGED_ARRAY(TPagedArrayOfTObject, TMethodesTObject);
Q_TYPED_FIXED_ARRAY(TFixedArrayOfTObject, TMethodesTObject);

inline TArrayOfTObject* TMethodesTObject::CreerTableau(Integer elementsParPage, bool dynamique,
                                                       bool libererElements, bool temporaire) {
  return new TArrayOfTObject(elementsParPage, dynamique, libererElements, temporaire);
}
