// Value lists: a plain record over a growable array with a count and a
// copy-on-write flag, for cardinals (ListeCardinal) and texts (ListeString).
// Indexes are 0-based; a negative index counts from the end (-1 is the last
// value). Misuse raises the platform's range error and changes nothing.
//
// A record with all fields zero (no array, count 0, flag clear) is an empty
// list, so a default-constructed TTemplateListe needs no Initialiser.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Types.h"

namespace quillon_detail {
// Raises ERangeError with the platform's range-check message.
[[noreturn]] void ErreurEtendueListe();
}  // namespace quillon_detail

template <typename T>
struct TTemplateListe {
  // The dynamic array handed out by Valeurs: never changes under its holder.
  using TTableau = std::shared_ptr<const std::vector<T>>;

  // Storage; its length is the capacity and may exceed Nombre.
  std::shared_ptr<std::vector<T>> FValeurs;
  // Values in use: entries 0 to Nombre - 1.
  Integer Nombre = 0;
  // The array is also held by an array handed out by Valeurs and must be
  // copied before the next change.
  bool Partage = false;

  TTemplateListe() = default;
  // Copies take a private array (as Assigner): two lists never share one
  // array without the copy-on-write flag.
  TTemplateListe(const TTemplateListe& source) { Assigner(source); }
  TTemplateListe& operator=(const TTemplateListe& source) {
    if (this != &source) Assigner(source);
    return *this;
  }
  TTemplateListe(TTemplateListe&&) noexcept = default;
  TTemplateListe& operator=(TTemplateListe&&) noexcept = default;

  // The capacity (length of the storage array).
  Integer Longueur() const { return FValeurs ? static_cast<Integer>(FValeurs->size()) : 0; }

  // Count 0, array released, flag cleared.
  void Initialiser() {
    FValeurs.reset();
    Nombre = 0;
    Partage = false;
  }

  void Ajouter(const T& valeur) {
    // The value may live in the list's own array: copy it before it moves.
    T copie = valeur;
    AssurerUnicite();
    AjouterEnFin(std::move(copie));
  }

  // Appends each value in order. The values are copied first, so a list's
  // own handed-out array may be given.
  void AjouterValeurs(const std::vector<T>& valeurs) {
    std::vector<T> copie = valeurs;
    AssurerUnicite();
    for (T& v : copie) AjouterEnFin(std::move(v));
  }

  const T& Element(Integer indice) const {
    indice = Normaliser(indice);
    if (indice < 0 || indice >= Nombre) quillon_detail::ErreurEtendueListe();
    return (*FValeurs)[indice];
  }

  // The first index from `debut` (normalised) holding the value, or the
  // bitwise complement of Nombre (-Nombre - 1) when absent.
  Integer IndiceDe(const T& valeur, Integer debut = 0) const {
    debut = Normaliser(debut);
    if (debut < 0) quillon_detail::ErreurEtendueListe();
    for (Integer i = debut; i < Nombre; ++i)
      if ((*FValeurs)[i] == valeur) return i;
    return ~Nombre;
  }

  bool Contient(const T& valeur) const { return IndiceDe(valeur, 0) >= 0; }

  // Removes and answers the value at the index.
  T Supprimer(Integer indice) {
    indice = Normaliser(indice);
    if (indice < 0 || indice >= Nombre) quillon_detail::ErreurEtendueListe();
    T valeur = (*FValeurs)[indice];
    AssurerUnicite();
    Decaler(indice, -1);
    return valeur;
  }

  // Removes the first occurrence of the value and answers its index; a value
  // the list does not hold raises the range error.
  Integer Retirer(const T& valeur) {
    const Integer indice = IndiceDe(valeur, 0);
    Supprimer(indice);
    return indice;
  }

  // Hands out exactly Nombre values. When the storage has no spare entry the
  // array itself is shared and Partage set; the next change copies it first.
  void Valeurs(TTableau& sortie) {
    if (Longueur() > Nombre) {
      sortie = std::make_shared<const std::vector<T>>(FValeurs->begin(), FValeurs->begin() + Nombre);
    } else if (FValeurs) {
      sortie = FValeurs;
      Partage = true;
    } else {
      sortie = std::make_shared<const std::vector<T>>();
    }
  }

  // Replaces a shared array by a private copy of the same length.
  void AssurerUnicite() {
    if (!Partage) return;
    if (FValeurs) FValeurs = std::make_shared<std::vector<T>>(*FValeurs);
    Partage = false;
  }

  // Count from the source, a private copy of its whole array, flag cleared.
  void Assigner(const TTemplateListe& source) {
    if (this == &source) return;
    Nombre = source.Nombre;
    FValeurs = source.FValeurs ? std::make_shared<std::vector<T>>(*source.FValeurs) : nullptr;
    Partage = false;
  }

 private:
  Integer Normaliser(Integer indice) const { return indice < 0 ? indice + Nombre : indice; }

  // Growth by 20 entries while short, by 200 once the array holds 60 or more.
  void AjouterEnFin(T valeur) {
    if (Longueur() <= Nombre) {
      if (!FValeurs) FValeurs = std::make_shared<std::vector<T>>();
      FValeurs->resize(Nombre + (Longueur() < 60 ? 20 : 200));
    }
    (*FValeurs)[Nombre] = std::move(valeur);
    ++Nombre;
  }

  // Opens (d > 0) or closes (d < 0) a gap of |d| entries at index i.
  void Decaler(Integer i, Integer d) {
    if (i < 0 || i > Nombre || (i == Nombre && d < 0)) quillon_detail::ErreurEtendueListe();
    if (d > 0) {
      if (Nombre + d > Longueur()) {
        if (!FValeurs) FValeurs = std::make_shared<std::vector<T>>();
        FValeurs->resize(Longueur() + d + 20);
      }
      auto& v = *FValeurs;
      if (i < Nombre) {
        std::move_backward(v.begin() + i, v.begin() + Nombre, v.begin() + Nombre + d);
        std::fill(v.begin() + i, v.begin() + i + d, T());
      }
      Nombre += d;
    } else if (d < 0) {
      auto& v = *FValeurs;
      const Integer n = -d;
      if (i + n < Nombre) std::move(v.begin() + i + n, v.begin() + Nombre, v.begin() + i);
      // The freed entries at the end are cleared (texts released).
      std::fill(v.begin() + std::max<Integer>(i, Nombre - n), v.begin() + Nombre, T());
      Nombre -= n;
    }
  }
};

// The two instances, under their units' names.
namespace ListeCardinal {
using TEMPLATE_LISTE = TTemplateListe<Cardinal>;
}
namespace ListeString {
using TEMPLATE_LISTE = TTemplateListe<std::string>;
}
using TListeCardinal = ListeCardinal::TEMPLATE_LISTE;
using TListeString = ListeString::TEMPLATE_LISTE;
