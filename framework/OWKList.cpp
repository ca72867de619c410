#include "framework/OWKList.h"

#include <algorithm>

#include "platform/Exceptions.h"
#include "platform/SysConst.h"
#include "platform/SysUtils.h"

TOWKList::~TOWKList() { Vider(); }

void TOWKList::Erreur(const TResourceString& format, Integer valeur) const {
  throw EListError(Format(LoadResString(format), {valeur}));
}

void TOWKList::Grow() {
  const Integer c = capacite_;
  const Integer delta = c > 64 ? c / 4 : (c >= 9 ? 16 : 4);
  // Past MaxCapacite, SetCapacite reports the value (no overflow: C <= 2^27).
  SetCapacite(c + delta);
}

Integer TOWKList::Ajouter(void* element) {
  if (nombre_ == capacite_) {
    Grow();
    // A descendant's Grow that did not grow leaves nowhere to put the item.
    if (nombre_ == capacite_) {
      Erreur(SListCapacityError, capacite_);
      return nombre_;
    }
  }
  liste_[nombre_] = element;
  return ++nombre_;
}

void* TOWKList::Element(Integer p) const {
  if (p < 1 || p > nombre_) {
    Erreur(SListIndexError, p);
    return nullptr;
  }
  return liste_[p - 1];
}

void TOWKList::Supprimer(Integer p) {
  if (p < 1 || p > nombre_) {
    Erreur(SListIndexError, p);
    return;
  }
  std::copy(liste_.get() + p, liste_.get() + nombre_, liste_.get() + p - 1);
  --nombre_;
}

void TOWKList::Compacter() {
  for (Integer p = nombre_; p >= 1; --p)
    if (!liste_[p - 1]) Supprimer(p);
}

void TOWKList::SetCapacite(Integer n) {
  if (n < nombre_ || n > MaxCapacite) {
    Erreur(SListCapacityError, n);
    return;
  }
  if (n == capacite_) return;
  std::unique_ptr<void*[]> bloc(n > 0 ? new void*[static_cast<std::size_t>(n)] : nullptr);
  if (bloc) std::copy(liste_.get(), liste_.get() + nombre_, bloc.get());  // none to copy into no block
  liste_ = std::move(bloc);
  capacite_ = n;
}

void TOWKList::SetNombre(Integer n) {
  if (n < 0 || n > MaxCapacite) {
    Erreur(SListCountError, n);
    return;
  }
  if (n > capacite_) SetCapacite(n);
  if (n > nombre_) std::fill(liste_.get() + nombre_, liste_.get() + n, nullptr);
  nombre_ = n;
}

void TOWKList::Vider() {
  SetNombre(0);
  SetCapacite(0);
}
