/*
 * Stores the columns by number and keeps three separate lists of those numbers for the full,
 * display and editing orders. Moving or hiding a column touches only the lists, so a number stays
 * a valid way to reach its column until the list is emptied. Each change to the full or display
 * order also keeps the shown columns in the same relative order in both. Public positions mostly
 * count from 1, while the internal searches count from 0 and give -1 for an absent number.
 */
#include "ui/controls/ColonnesListe.h"

#include <algorithm>

std::string NomColonneCoupe(const std::string& nom) { return nom.substr(0, std::size_t(kLongueurNomColonne)); }

namespace {

Integer IndexDe(const std::vector<Integer>& v, Integer numero) {
  auto it = std::find(v.begin(), v.end(), numero);
  return it == v.end() ? -1 : Integer(it - v.begin());
}

}  // namespace

Integer TColonnesListe::Ajouter(TypeColonne c) {
  // The number, like both flags below, is set here whatever the caller put in the structure.
  c.Numero = Nombre() + 1;
  c.Nom = NomColonneCoupe(c.Nom);
  c.Titre = c.Titre.substr(0, std::size_t(kLongueurTitreColonne));
  c.Affichable = true;
  c.Editable = true;
  colonnes_.push_back(std::move(c));
  const Integer numero = Nombre();
  complet_.push_back(numero);
  affichage_.push_back(numero);
  edition_.push_back(numero);
  return numero;
}

void TColonnesListe::Vider() {
  colonnes_.clear();
  complet_.clear();
  affichage_.clear();
  edition_.clear();
}

TypeColonne* TColonnesListe::Colonne(Integer numero) {
  // The pointer leads into the vector, so a later Ajouter or Vider can invalidate it.
  return numero >= 1 && numero <= Nombre() ? &colonnes_[std::size_t(numero - 1)] : nullptr;
}

const TypeColonne* TColonnesListe::Colonne(Integer numero) const {
  return numero >= 1 && numero <= Nombre() ? &colonnes_[std::size_t(numero - 1)] : nullptr;
}

Integer TColonnesListe::NumeroColonne(const std::string& nom) const {
  const std::string cherche = NomColonneCoupe(nom);
  // With duplicate names, the column added first wins.
  for (const TypeColonne& c : colonnes_)
    if (c.Nom == cherche) return c.Numero;
  return -1;
}

std::string TColonnesListe::NomColonne(Integer numero) const {
  const TypeColonne* c = Colonne(numero);
  return c ? c->Nom : std::string();
}

Integer TColonnesListe::NumeroAffichee(Integer position) const {
  if (position == 0) position = 1;
  if (position < 1 || position > NombreAffichees()) return -1;
  return affichage_[std::size_t(position - 1)];
}

Integer TColonnesListe::NumeroOrdre(Integer position) const {
  if (position == 0) position = 1;
  if (position < 1 || position > Integer(complet_.size())) return -1;
  return complet_[std::size_t(position - 1)];
}

Integer TColonnesListe::PositionOrdre(Integer numero) const {
  Integer i = IndexDe(complet_, numero);
  return i < 0 ? -1 : i + 1;
}

// An absent number gives -1 + 1, the 0 that means hidden.
Integer TColonnesListe::PositionAffichage(Integer numero) const { return IndexDe(affichage_, numero) + 1; }

// Example: full order 1, 2, 3, 4 with 2 hidden. Deplacer(1, 3) makes the full order 2, 3, 1, 4;
// the columns passed are 2 and 3, the last shown one is 3, and the display order goes from 1, 3, 4
// to 3, 1, 4.
bool TColonnesListe::Deplacer(Integer numero, Integer position) {
  const Integer ancienne = PositionOrdre(numero);
  if (position <= 0 || ancienne < 0) return false;
  const Integer nouvelle = std::min(position, Integer(complet_.size()));
  if (nouvelle == ancienne) return false;
  complet_.erase(complet_.begin() + (ancienne - 1));
  complet_.insert(complet_.begin() + (nouvelle - 1), numero);
  if (!Affichee(numero)) return true;
  // The columns it passed now lie between its old and its new place; the
  // last one passed is the one nearest its new place.
  Integer repere = -1;
  if (nouvelle > ancienne) {
    for (Integer i = ancienne - 1; i <= nouvelle - 2; ++i)
      if (Affichee(complet_[std::size_t(i)])) repere = complet_[std::size_t(i)];
  } else {
    // Scans from the old place towards the new one, so the last assignment is the nearest: moving
    // 4 to the front of 1, 2, 3, 4 reads 3, 2, then 1.
    for (Integer i = ancienne - 1; i >= nouvelle; --i)
      if (Affichee(complet_[std::size_t(i)])) repere = complet_[std::size_t(i)];
  }
  if (repere < 0) return true;
  affichage_.erase(affichage_.begin() + IndexDe(affichage_, numero));
  // Searched after the erase, which may have shifted the reference column.
  const Integer r = IndexDe(affichage_, repere);
  affichage_.insert(affichage_.begin() + (nouvelle > ancienne ? r + 1 : r), numero);
  return true;
}

bool TColonnesListe::SetAffichee(Integer numero, bool affichee) {
  const TypeColonne* c = Colonne(numero);
  if (!c || Affichee(numero) == affichee) return false;
  if (!affichee) {
    affichage_.erase(affichage_.begin() + IndexDe(affichage_, numero));
    return true;
  }
  if (!c->Affichable) return false;
  // Just after the nearest shown column before it in the full order.
  Integer place = 0;
  // With full order 1, 2, 3 and 1, 3 shown, showing 2 finds column 1 at index 0 and inserts at 1.
  for (Integer i = IndexDe(complet_, numero) - 1; i >= 0; --i) {
    const Integer r = IndexDe(affichage_, complet_[std::size_t(i)]);
    if (r >= 0) {
      place = r + 1;
      break;
    }
  }
  affichage_.insert(affichage_.begin() + place, numero);
  return true;
}

bool TColonnesListe::SetAffichable(Integer numero, bool affichable) {
  TypeColonne* c = Colonne(numero);
  if (!c) return false;
  c->Affichable = affichable;
  // Setting the flag never shows the column again; the answer is true only when the column was
  // visible and is now hidden.
  return !affichable && SetAffichee(numero, false);
}

void TColonnesListe::SetEditable(Integer numero, bool editable) {
  if (TypeColonne* c = Colonne(numero)) c->Editable = editable && bool(c->Edition);
}

// Example: with 1, 3, 4 shown out of 1, 2, 3, 4, moving 0 to 2 gives 3, 4, 1 and the full order 2,
// 3, 4, 1. Indexes out of range change nothing.
void TColonnesListe::DeplacerAffichage(Integer de, Integer vers) {
  const Integer n = NombreAffichees();
  if (de < 0 || de >= n || vers < 0 || vers >= n || de == vers) return;
  const Integer numero = affichage_[std::size_t(de)];
  affichage_.erase(affichage_.begin() + de);
  affichage_.insert(affichage_.begin() + vers, numero);
  complet_.erase(complet_.begin() + IndexDe(complet_, numero));
  // The column is already out of the full order here, so the index found needs no correction.
  const Integer place = vers == 0 ? 0 : IndexDe(complet_, affichage_[std::size_t(vers - 1)]) + 1;
  complet_.insert(complet_.begin() + place, numero);
}

Integer TColonnesListe::ColonneDuRang(Integer rang) const {
  return rang >= 1 && rang <= NombreRangsEdition() ? edition_[std::size_t(rang - 1)] : -1;
}

bool TColonnesListe::SetOrdreEdition(Integer numero, Integer rang) {
  if (rang < 1 || edition_.empty()) return false;
  // Replaces the holder of the rank without shifting the others: from 1, 2, 3, putting column 3 at
  // rank 1 gives 3, 2, 3.
  edition_[std::size_t(std::min(rang, NombreRangsEdition()) - 1)] = numero;
  return true;
}
