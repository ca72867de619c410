// The plain typed array: one block of slots and one used-slot bit map.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "containers/TypedArrayCustom.h"
#include "framework/EnsemblesBits.h"

namespace quillon_containers {

// The growable element block of a plain array. Its length is the array's
// observable size; the memory underneath grows geometrically and is given back
// only when the length falls well below it, so that adding one page at a time
// stays linear. Slots at and beyond the length always hold the zero value.
template <class T>
class TBlocElements {
 public:
  Integer Longueur() const { return longueur_; }
  T* Donnees() { return donnees_.get(); }
  const T* Donnees() const { return donnees_.get(); }
  T& operator[](Integer i) { return donnees_[i]; }
  const T& operator[](Integer i) const { return donnees_[i]; }

  void Redimensionner(Integer n) {
    if (n < longueur_) {
      std::fill(donnees_.get() + n, donnees_.get() + longueur_, T{});
      longueur_ = n;
      if (capacite_ > 64 && n < capacite_ / 4) Reallouer(n);
    } else if (n > longueur_) {
      if (n > capacite_) Reallouer(std::max<std::int64_t>(n, std::int64_t(capacite_) * 2));
      longueur_ = n;
    }
  }

 private:
  void Reallouer(std::int64_t capacite) {
    Integer c = Integer(std::min<std::int64_t>(capacite, 0x7FFFFFFF));
    std::unique_ptr<T[]> nouveau(c > 0 ? new T[c]() : nullptr);
    std::move(donnees_.get(), donnees_.get() + std::min(longueur_, c), nouveau.get());
    donnees_ = std::move(nouveau);
    capacite_ = c;
  }

  std::unique_ptr<T[]> donnees_;
  Integer longueur_ = 0;
  Integer capacite_ = 0;
};

}  // namespace quillon_containers

template <class M>
class TTypedArray : public TCustomTypedArray<M> {
  Q_CLASS_NAMED(TTypedArray, TCustomTypedArray<M>, (quillon_containers::NomGabarit<M, 1>()))
  using Base = TCustomTypedArray<M>;

 public:
  using T = typename M::Element;

  TTypedArray() = default;  // blank
  // An empty array without storage; AvecDoublons on, the other options off.
  TTypedArray(Integer elementsParPage, bool dynamique, bool libererElements, bool temporaire)
      : Base(elementsParPage, dynamique, libererElements, temporaire) {}
  // An owning array releases its elements first (see LibererElement).
  ~TTypedArray() override {
    this->CommencerDestruction();
    if (this->FLibererElements) this->Vider();
  }

  Integer GetNombreTotalElements() const override { return this->FNombreTotalElements; }
  void SetNombreTotalElements(Integer n) override;
  Integer GetNombreElements() const override { return FNombreElements; }

  Integer IndiceDuNieme(Integer rang) const override;
  Integer RangDeIndice(Integer indice) const override;
  void AjusterTaille() override {
    SetNombreTotalElements(FOccupation ? FOccupation->DernierBit() + 1 : 0);
  }
  void LibererIndice(Integer indice) override;
  bool EstLibre(Integer indice) const override {
    return indice < 0 || indice >= this->FNombreTotalElements || !FOccupation ||
           !FOccupation->GetBit(indice);
  }
  Integer PremierIndiceLibre() const override {
    return FOccupation ? FOccupation->PremierBitLibre() : FNombreElements;
  }
  Integer IndiceLibreSuivant(Integer indice) const override;
  T GetElement(Integer indice) const override { return ElementRef(indice); }
  void SetElement(T valeur, Integer indice) override;
  bool DecalerVersLeBas(Integer depuis) override;
  bool DecalerVersLeHaut(Integer indice) override;
  void Tasser() override;

  // The used-slot map (nullptr until the first allocation).
  const TArrayOfBit* Occupation() const { return FOccupation.get(); }

  // The header, the used count, one flag per slot, then (index, element) for
  // each used slot (containers/TypedArraySave.h).
  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;

 protected:
  void VerifierTailleLue(IFormatter* formateur, Integer total) override;
  template <class>
  friend class TTypedPagedArray;  // reaches its pages' slots without copies

  const T& ElementRef(Integer indice) const override {
    static const T vide{};
    return indice >= 0 && indice < this->FNombreTotalElements ? FElements[indice] : vide;
  }
  T* BlocContigu() override {
    Integer n = FNombreElements;
    return n > 0 && n <= this->FNombreTotalElements && FOccupation->PremierBitLibre() >= n
               ? FElements.Donnees()
               : nullptr;
  }
  // Room for a shift up when the last used slot `dernier` is the last slot:
  // the plain array grows by a page. Answers the last used slot afterwards.
  virtual Integer FaireDeLaPlace(Integer dernier) {
    SetNombreTotalElements(dernier + 2);
    return dernier;
  }
  // Marks every slot below n used (fixed arrays).
  void OccuperTout(Integer n);

  // Invariants (plain array):
  //  1. FNombreTotalElements == FElements.Longueur() == FOccupation->Taille(),
  //     a whole number of pages (a fixed array: exactly the count asked);
  //  2. FNombreElements == the number of set bits of FOccupation;
  //  3. a free slot holds the zero value (or M::ValeurVide());
  //  4. while ToujoursTrie, the used slots are 0 .. FNombreElements - 1 in order
  //     after Ajouter, the option setters and the removals (direct writes
  //     excepted);
  //  5. while not AvecDoublons, no two elements compare equal (direct writes
  //     excepted).
  // A fixed array sized to 0 keeps its block and map (1 does not hold then).
  Integer FNombreElements = 0;
  std::unique_ptr<TArrayOfBit> FOccupation;
  quillon_containers::TBlocElements<T> FElements;
};

template <class M>
void TTypedArray<M>::SetNombreTotalElements(Integer n) {
  if (n == this->FNombreTotalElements) return;
  // Whole pages.
  std::int64_t page = this->PageEffective();
  std::int64_t pages = n <= 0 ? 0 : (std::int64_t(n) + page - 1) / page;
  Integer arrondi = Integer(std::min<std::int64_t>(pages * page, 0x7FFFFFFF));
  if (arrondi == this->FNombreTotalElements) return;
  FElements.Redimensionner(arrondi);
  this->FNombreTotalElements = arrondi;
  if (!FOccupation)
    FOccupation = std::make_unique<TArrayOfBit>(arrondi);
  else
    FOccupation->SetTaille(arrondi);
  FNombreElements = FOccupation->NombreBits();
}

template <class M>
Integer TTypedArray<M>::IndiceDuNieme(Integer rang) const {
  if (FNombreElements == 0 || !FOccupation) return -1;
  if (rang == 0x7FFFFFFF) return FOccupation->Taille();
  return FOccupation->PositionNiemeBit(rang + 1);
}

template <class M>
Integer TTypedArray<M>::RangDeIndice(Integer indice) const {
  if (!FOccupation || indice < 0) return -1;
  return FOccupation->NombreBits(0, indice) - 1;
}

template <class M>
void TTypedArray<M>::LibererIndice(Integer indice) {
  if (EstLibre(indice)) return;
  --FNombreElements;
  FOccupation->SetBit(indice, false);
  FElements[indice] = quillon_containers::ValeurVideDe<M>();
}

template <class M>
Integer TTypedArray<M>::IndiceLibreSuivant(Integer indice) const {
  if (!FOccupation) return this->FNombreTotalElements;
  Integer r = FOccupation->NiemeBitLibreApres(1, indice);
  return r < 0 ? this->FNombreTotalElements : r;
}

template <class M>
void TTypedArray<M>::SetElement(T valeur, Integer indice) {
  if (indice < 0) return;  // no slot there (a rank of an empty array)
  if (indice >= this->FNombreTotalElements) {
    if (indice == 0x7FFFFFFF) return;
    SetNombreTotalElements(indice + 1);
  }
  if (FOccupation->GetBit(indice)) {
    // Writing the same element again releases nothing.
    if (this->FLibererElements) {
      T ancien = FElements[indice];
      if (M::Comparer(valeur, ancien, this->FContexteComparaison, this->FParametreComparaison) != 0)
        this->LibererElement(ancien);
    }
  } else {
    ++FNombreElements;
    FOccupation->SetBit(indice, true);
  }
  FElements[indice] = std::move(valeur);
  // A direct write does not sort: one that leaves a hole below the count
  // means the array is no longer kept sorted.
  if (this->FToujoursTrie && PremierIndiceLibre() < FNombreElements) this->SetToujoursTrie(false);
}

template <class M>
bool TTypedArray<M>::DecalerVersLeBas(Integer depuis) {
  Integer i = depuis - 1;
  if (i < 0 || i >= this->FNombreTotalElements) return false;
  Integer dernier = IndiceDuNieme(FNombreElements - 1);
  if (dernier < i) return false;
  bool utilise = !EstLibre(i);
  if (dernier > i) {
    // The element that was in slot i is not released.
    T* bloc = FElements.Donnees();
    std::move(bloc + i + 1, bloc + dernier + 1, bloc + i);
    bloc[dernier] = T{};
    FOccupation->SupprimerBit(i);
    if (utilise) --FNombreElements;
    AjusterTaille();
  } else {
    this->Liberer(i, true);
  }
  return utilise;
}

template <class M>
bool TTypedArray<M>::DecalerVersLeHaut(Integer indice) {
  if (indice < 0 || indice >= this->FNombreTotalElements) return false;
  Integer dernier = IndiceDuNieme(FNombreElements - 1);
  if (dernier >= indice) {
    // Callers make room first (the last slot free); when there is none the
    // variant decides, rather than writing past the storage.
    if (dernier + 1 >= this->FNombreTotalElements) dernier = FaireDeLaPlace(dernier);
    if (dernier >= indice) {
      T* bloc = FElements.Donnees();
      std::move_backward(bloc + indice, bloc + dernier + 1, bloc + dernier + 2);
      bloc[indice] = T{};
      FOccupation->InsererBit(indice);
    }
  }
  return true;
}

template <class M>
void TTypedArray<M>::Tasser() {
  // One pass has the effect of closing each hole below the last element in
  // turn: the elements keep their order at 0 .. count - 1, then the storage is
  // trimmed. Nothing happens when there is no such hole.
  Integer dernier = IndiceDuNieme(FNombreElements - 1);
  if (dernier < 0 || dernier >= this->FNombreTotalElements || dernier + 1 == FNombreElements)
    return;
  T* bloc = FElements.Donnees();
  Integer k = 0;
  for (Integer i = 0; i <= dernier; ++i) {
    if (!FOccupation->GetBit(i)) continue;
    if (k != i) {
      bloc[k] = std::move(bloc[i]);
      FOccupation->SetBit(k, true);
      FOccupation->SetBit(i, false);
    }
    ++k;
  }
  std::fill(bloc + k, bloc + dernier + 1, T{});
  AjusterTaille();
}

template <class M>
void TTypedArray<M>::OccuperTout(Integer n) {
  for (Integer i = 0; i < n; ++i) FOccupation->SetBit(i, true);
}

#include "containers/TypedArraySave.h"
