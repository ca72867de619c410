// The fixed typed array: a set number of slots, all of them used, addressed by
// index (the weekly and monthly value tables). Its size is exactly the count
// asked for, without page rounding, and every resize marks every slot used.
#pragma once

#include "containers/TypedArrayPlain.h"

template <class M>
class TTypedFixedArray : public TTypedArray<M> {
  Q_CLASS_NAMED(TTypedFixedArray, TTypedArray<M>, (quillon_containers::NomGabarit<M, 3>()))
  using Base = TTypedArray<M>;

 public:
  using T = typename M::Element;

  TTypedFixedArray() = default;  // blank
  // `nombre` slots, all used and holding the zero value; page size 32, not
  // dynamic; NombreMaxElements records the count.
  TTypedFixedArray(Integer nombre, bool libererElements, bool temporaire)
      : Base(32, false, libererElements, temporaire) {
    SetNombreTotalElements(nombre);
    this->SetNombreMaxElements(nombre);
  }

  // 0 only zeroes the size (the block, the map and the count stay); any other
  // new size resizes the block exactly and marks every slot used.
  void SetNombreTotalElements(Integer n) override;
  // An owning array frees every slot and releases the elements; otherwise
  // every slot is reset to the zero value, size and used slots unchanged.
  void Vider() override;
  // Slot by slot: each closing resizes the array, which marks every slot used
  // again, so a fixed array keeps its holes above the first one closed.
  void Tasser() override { TCustomTypedArray<M>::Tasser(); }

 protected:
  // The size is taken exactly, one flag byte per slot.
  void VerifierTailleLue(IFormatter* formateur, Integer total) override {
    quillon_containers::VerifierPlace(formateur, total, 1, "emplacements");
  }
  // No slot is ever free at the top of a fixed array: a shift up drops the
  // value of the last slot (after Inserer's growth, the zero value just added)
  // instead of writing past the block.
  Integer FaireDeLaPlace(Integer dernier) override {
    this->FOccupation->SetBit(dernier, false);
    --this->FNombreElements;
    this->FElements[dernier] = T{};
    return dernier - 1;
  }
};

template <class M>
void TTypedFixedArray<M>::SetNombreTotalElements(Integer n) {
  if (n < 0) n = 0;
  if (n == 0) {
    this->FNombreTotalElements = 0;
    return;
  }
  if (n == this->FNombreTotalElements) return;
  this->FElements.Redimensionner(n);
  this->FNombreTotalElements = n;
  if (!this->FOccupation)
    this->FOccupation = std::make_unique<TArrayOfBit>(n);
  else
    this->FOccupation->SetTaille(n);
  this->OccuperTout(n);
  this->FNombreElements = n;
}

template <class M>
void TTypedFixedArray<M>::Vider() {
  if (this->FLibererElements) {
    TCustomTypedArray<M>::Vider();
    return;
  }
  for (Integer i = 0; i < this->FNombreTotalElements; ++i) this->FElements[i] = T{};
}
