// The row table of a list print screen: one row per printed line, numbered
// from 1 in filling order, each holding its cells already formatted as
// texts cut to their capacity, with a current-row cursor the cell routines
// read. Made at the start of a print and freed at its end.
//
//   struct TLigneMatiere { std::string Code, Libelle; TColor Couleur; };
//   TTableLignes<TLigneMatiere> lignes;
//   TLigneMatiere& l = lignes.Ajouter();
//   l.Code = CelluleTexte(code, 16);
//   ...
//   lignes.Aller(n);                       // OnLire
//   lignes.Courante().Code                 // in a cell routine
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Types.h"

// A cell's text: trimmed of blanks at both ends and cut to `capacite`
// characters.
std::string CelluleTexte(const std::string& texte, std::size_t capacite);

template <class Ligne>
class TTableLignes {
 public:
  Cardinal Nombre() const { return Cardinal(lignes_.size()); }
  // A new last row (numbered Nombre() afterwards), made current.
  Ligne& Ajouter() {
    lignes_.emplace_back();
    courante_ = Nombre();
    return lignes_.back();
  }
  // Row n (from 1) becomes current; false, nothing changed, outside.
  bool Aller(Cardinal n) {
    if (n < 1 || n > Nombre()) return false;
    courante_ = n;
    return true;
  }
  Cardinal NumeroCourant() const { return courante_; }
  // The current row; a blank row when there is none.
  const Ligne& Courante() const { return courante_ ? lignes_[courante_ - 1] : vide_; }
  const Ligne& operator[](Cardinal n) const { return lignes_[n - 1]; }
  // Row n (from 1), to change (it must exist).
  Ligne& Modifier(Cardinal n) { return lignes_[n - 1]; }
  // The last row, to change (there must be one).
  Ligne& Derniere() { return lignes_.back(); }
  void Vider() {
    lignes_.clear();
    courante_ = 0;
  }
  // Pages of `parPage` rows (0: one page without end): whether the next
  // row starts a page, and blank rows up to that start.
  bool DebutDePage(Cardinal parPage) const { return parPage == 0 || Nombre() % parPage == 0; }
  void FinirPage(Cardinal parPage) {
    while (!DebutDePage(parPage)) Ajouter();
  }

 private:
  std::vector<Ligne> lignes_;
  Cardinal courante_ = 0;
  Ligne vide_{};
};
