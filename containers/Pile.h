// Stores of untyped pointers taken out last-in first-out (stacks) or
// first-in first-out (queues). Every record table keeps a TPile of its
// current record numbers (each held in a pointer-sized entry) to save and
// restore its position around nested accesses. A store never owns what its
// pointers designate.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Object.h"

class TStockage : public TObject {
  Q_CLASS(TStockage, TObject)
 public:
  // Entries are counted in pages of this many pointers.
  static constexpr Cardinal TaillePage = 10;

  TStockage();                      // an empty stack
  explicit TStockage(bool estPile); // an empty stack (true) or queue (false)
  ~TStockage() override;            // the pointers held are not touched

  // Stores P after the last pointer held.
  void Deposer(void* p);
  // Deposits every pointer of `autre`, from its first to its last, leaving
  // `autre` unchanged; nothing when either store is nil.
  void DeposerTous(const TStockage* autre);
  bool NonVide() const { return nombreElements_ != 0; }
  // The last pointer deposited (stack) or the first (queue); nil when empty.
  // A deposited nil comes back as nil: test NonVide first when that matters.
  void* Retirer();

  Cardinal NombreElements() const { return nombreElements_; }
  // Pages the store holds: the least number of pages of 10 entries that the
  // pointers need, one more being added on the way up as soon as a page is
  // full and one being given back as soon as the pointers fit in one less.
  Cardinal NombrePages() const { return nombrePages_; }
  bool EstPile() const { return estPile_; }

 private:
  // Invariants:
  //  1. nombreElements_ <= nombrePages_ * TaillePage < nombreElements_ + TaillePage
  //     (0 pages exactly when the store is empty);
  //  2. entries_[0 .. nombreElements_-1] hold the pointers in deposit order;
  //  3. capacity_ >= nombrePages_ * TaillePage: the real block only grows.
  // A record table deposits and withdraws once per nested access, so a count
  // that swings around a page boundary must not allocate each time: the
  // logical pages above are exact, the memory underneath is kept.
  void VerifierInvariants() const;

  Cardinal nombreElements_ = 0;
  Cardinal nombrePages_ = 0;
  bool estPile_ = true;
  std::unique_ptr<void*[]> entries_;
  Cardinal capacity_ = 0;
};

// The stack the record tables instantiate.
class TPile : public TStockage {
  Q_CLASS(TPile, TStockage)
 public:
  TPile() : TStockage(true) {}
  explicit TPile(bool estPile) : TStockage(estPile) {}
};
