// The owner of a record-number set: a `TypeTableIndices` that releases its
// block when it goes, so that no caller frees a set by hand.
//
//   TEnsembleNumeros cours;                 // empty, no block yet
//   EnsembleCoursDe(ressource, cours);       // any routine taking TypeTableIndices&
//   ... cours.Elements[0] ...
//   // released here, on every path out of the scope
//
// It is the record itself (it derives from it), so the free routines of
// containers/TableIndices.h take it as they stand. It is not copied (a plain
// copy would share the block; TableIndCopier makes an independent one); it is
// moved, which leaves the source empty. TableIndLiberer on it is harmless and
// empties it early.
#pragma once

#include <vector>

#include "containers/TableIndices.h"

class TEnsembleNumeros : public TypeTableIndices {
 public:
  TEnsembleNumeros() = default;
  // Holds the given numbers in their order (appended, not sorted).
  explicit TEnsembleNumeros(const std::vector<Cardinal>& numeros) {
    for (Cardinal n : numeros) TableIndAjouter(n, *this);
  }
  ~TEnsembleNumeros() { TableIndLiberer(*this); }
  TEnsembleNumeros(const TEnsembleNumeros&) = delete;
  TEnsembleNumeros& operator=(const TEnsembleNumeros&) = delete;
  TEnsembleNumeros(TEnsembleNumeros&& autre) noexcept : TypeTableIndices(autre) { autre.Abandonner(); }
  TEnsembleNumeros& operator=(TEnsembleNumeros&& autre) noexcept {
    if (this != &autre) {
      TableIndLiberer(*this);
      TypeTableIndices::operator=(autre);
      autre.Abandonner();
    }
    return *this;
  }

 private:
  // Forgets the block without releasing it (its new owner has it).
  void Abandonner() { static_cast<TypeTableIndices&>(*this) = TypeTableIndices{}; }
};

// The numbers a set holds, in their order: the copy a walk that changes the
// set goes over.
inline std::vector<Cardinal> NumerosDe(const TypeTableIndices& t) {
  return t.Elements ? std::vector<Cardinal>(t.Elements, t.Elements + t.NombreElements) : std::vector<Cardinal>{};
}
