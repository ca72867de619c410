#include "containers/Pile.h"

#include <algorithm>
#include <cassert>
#include <cstring>

TStockage::TStockage() : TStockage(true) {}

TStockage::TStockage(bool estPile) : estPile_(estPile) {}

TStockage::~TStockage() = default;

void TStockage::VerifierInvariants() const {
#ifndef NDEBUG
  assert(nombreElements_ <= nombrePages_ * TaillePage);
  assert(nombrePages_ * TaillePage < nombreElements_ + TaillePage);
  assert(capacity_ >= nombrePages_ * TaillePage);
#endif
}

void TStockage::Deposer(void* p) {
  ++nombreElements_;
  if (nombrePages_ * TaillePage < nombreElements_) {
    ++nombrePages_;
    const Cardinal besoin = nombrePages_ * TaillePage;
    if (capacity_ < besoin) {
      // Geometric growth of the real block keeps long runs of deposits linear.
      const Cardinal nouvelle = std::max(besoin, capacity_ * 2);
      auto bloc = std::make_unique<void*[]>(nouvelle);  // zero-filled
      if (capacity_) std::memcpy(bloc.get(), entries_.get(), capacity_ * sizeof(void*));
      entries_ = std::move(bloc);
      capacity_ = nouvelle;
    }
  }
  entries_[nombreElements_ - 1] = p;
  VerifierInvariants();
}

void TStockage::DeposerTous(const TStockage* autre) {
  if (!autre) return;
  // `autre` may be this very store: take the count first so that the walk
  // covers the pointers held before the first deposit only.
  const Cardinal n = autre->nombreElements_;
  for (Cardinal i = 0; i < n; ++i) Deposer(autre->entries_[i]);
}

void* TStockage::Retirer() {
  if (nombreElements_ == 0) return nullptr;
  void* p;
  if (estPile_) {
    p = entries_[nombreElements_ - 1];
    --nombreElements_;
  } else {
    p = entries_[0];
    --nombreElements_;
    std::memmove(entries_.get(), entries_.get() + 1, nombreElements_ * sizeof(void*));
  }
  // The entry left behind is cleared, as a page given back and later added
  // again would start zero-filled.
  entries_[nombreElements_] = nullptr;
  if ((nombrePages_ - 1) * TaillePage >= nombreElements_) --nombrePages_;
  VerifierInvariants();
  return p;
}
