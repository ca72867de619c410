// A light list of untyped pointers with 1-based positions, kept in insertion
// order (the grid's course blocks and the like). It never owns its items.
//
//   TOWKList liste;
//   liste.Ajouter(bloc);                  // answers 1, the item's position
//   void* p = liste.Element(1);           // EListError outside 1..Nombre()
//
// Invariant: 0 <= Nombre() <= Capacite() <= MaxCapacite. A check that fails
// raises through Erreur (EListError with the library's list messages) before
// anything is changed.
#pragma once

#include <memory>

#include "platform/ResourceStrings.h"
#include "platform/Object.h"
#include "platform/Types.h"

class TOWKList : public TObject {
  Q_CLASS(TOWKList, TObject)
 public:
  static constexpr Integer MaxCapacite = 0x7FFFFFF;

  TOWKList() = default;
  // Vider, then the block goes.
  ~TOWKList() override;
  TOWKList(const TOWKList&) = delete;
  TOWKList& operator=(const TOWKList&) = delete;

  // Appends the item (growing the block first when it is full); answers the
  // new count, which is the item's position.
  Integer Ajouter(void* element);
  // The item at 1-based position p.
  void* Element(Integer p) const;
  // Removes the item at p; the following items move down one position.
  void Supprimer(Integer p);
  // Removes every nil item, walking from the last position to the first.
  void Compacter();
  // Resizes the block to n slots (not below the count, not above MaxCapacite).
  void SetCapacite(Integer n);
  // Sets the count (0..MaxCapacite), growing the block to exactly n slots
  // when it is smaller; new positions hold nil.
  void SetNombre(Integer n);
  // Count, then capacity, to 0.
  void Vider();
  // The slot block: position p is slot p - 1 (nil while the capacity is 0).
  void** Liste() const { return liste_.get(); }

  Integer Nombre() const { return nombre_; }
  Integer Capacite() const { return capacite_; }

 protected:
  // Capacity C becomes C + C div 4 above 64, C + 16 from 9 to 64, C + 4 below 9.
  virtual void Grow();
  // Raises EListError with `format` applied to `valeur`.
  virtual void Erreur(const TResourceString& format, Integer valeur) const;

 private:
  std::unique_ptr<void*[]> liste_;
  Integer nombre_ = 0;
  Integer capacite_ = 0;
};
