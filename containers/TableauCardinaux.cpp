/*
 * Holds the count, the capacity and the vector's length in step: the length equals `capacite_`,
 * and `nombre_` stays at or below it. SetNombre raises the capacity by itself when the count needs
 * it. Lowering the count keeps the capacity, so the old entries stay in the vector until they are
 * zeroed on regrowth.
 */
#include "containers/TableauCardinaux.h"

#include "platform/SysConst.h"
#include "platform/SysUtils.h"

TTableauCardinaux::~TTableauCardinaux() { Vider(); }

void TTableauCardinaux::Vider() {
  // The count goes first: SetCapacite refuses a capacity below the count.
  SetNombre(0);
  SetCapacite(0);
}

void TTableauCardinaux::VerifierIndice(Integer indice) const {
  if (indice < 1 || indice > nombre_) Erreur(SListIndexError, indice);
}

Cardinal TTableauCardinaux::Element(Integer indice) const {
  VerifierIndice(indice);
  return liste_[indice - 1];
}

void TTableauCardinaux::SetElement(Integer indice, Cardinal valeur) {
  VerifierIndice(indice);
  liste_[indice - 1] = valeur;
}

Integer TTableauCardinaux::IndiceDe(Cardinal valeur) const {
  for (Integer i = 0; i < nombre_; ++i)
    if (liste_[i] == valeur) return i + 1;
  return -1;
}

void TTableauCardinaux::SetCapacite(Integer capacite) {
  if (capacite < nombre_ || capacite > MaxNombre) Erreur(SListCapacityError, capacite);
  if (capacite == capacite_) return;
  liste_.resize(capacite);
  liste_.shrink_to_fit();
  capacite_ = capacite;
}

void TTableauCardinaux::SetNombre(Integer nombre) {
  if (nombre < 0 || nombre > MaxNombre) Erreur(SListCountError, nombre);
  if (nombre > capacite_) SetCapacite(nombre);
  // Entries beyond the old count may hold values of an earlier, larger count.
  for (Integer i = nombre_; i < nombre; ++i) liste_[i] = 0;
  nombre_ = nombre;
}

void TTableauCardinaux::Agrandir() {
  Integer delta = 4;
  if (capacite_ > 64)
    delta = capacite_ / 4;
  else if (capacite_ > 8)
    delta = 16;
  // From an empty array, repeated calls give 4, 8, 12, 28, 44, 60, 76, then 95 (76 / 4 = 19 more).
  SetCapacite(capacite_ + delta);
}

void TTableauCardinaux::Erreur(const TResourceString& message, Integer valeur) const {
  throw ETableauCardinauxError(Format(LoadResString(message), {valeur}));
}
