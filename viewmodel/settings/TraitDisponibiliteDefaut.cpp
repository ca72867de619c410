/*
 * A press stores a snapshot of the cells and each drag step repaints the block from it, so a
 * stroke runs Appuyer, Deplacer as often as needed, then Relacher. Without a stroke the last two
 * change nothing and answer an empty rectangle.
 */
#include "viewmodel/settings/TraitDisponibiliteDefaut.h"

#include <algorithm>
#include <utility>

#include "viewmodel/lists/GrilleDisponibilites.h"

TTraitDisponibiliteDefaut::TTraitDisponibiliteDefaut(std::vector<Cardinal> cellules, Integer jours,
                                                     Integer placesParJour)
    : cellules_(std::move(cellules)), jours_(jours), places_(placesParJour) {
  // Sized to days x places so that Index stays inside for checked coordinates; missing cells
  // become 0, extra ones are dropped.
  cellules_.resize(std::size_t(std::max<Integer>(jours_ * places_, 0)));
}

Cardinal TTraitDisponibiliteDefaut::Cellule(Integer jour, Integer place) const {
  if (jour < 0 || jour >= jours_ || place < 0 || place >= places_) return 0;
  return cellules_[std::size_t(Index(jour, place))];
}

void TTraitDisponibiliteDefaut::Appuyer(Integer jour, Integer place, Byte pinceau) {
  if (jour < 0 || jour >= jours_ || place < 0 || place >= places_) return;
  pinceau_ = pinceau;
  ancreJ_ = jour;
  ancreP_ = place;
  courant_ = RectangleEntre(jour, place, jour, place);
  peindre_ = !CelluleAvecPinceau(Cellule(jour, place), pinceau);
  instantane_ = cellules_;
  enCours_ = true;
  // Lets the first Deplacer through even when the last stroke ended on this very cell.
  premier_ = true;
  Deplacer(jour, place);
}

TRectangleCellules TTraitDisponibiliteDefaut::Deplacer(Integer jour, Integer place) {
  if (!enCours_) return {};
  jour = std::clamp<Integer>(jour, 0, jours_ - 1);
  place = std::clamp<Integer>(place, 0, places_ - 1);
  if (!premier_ && jour == dernierJ_ && place == dernierP_) return {};
  premier_ = false;
  // Keeps the old block in the answer: shrinking from days 1-3 to 1-2 still repaints day 3.
  const TRectangleCellules avant = UnionRectangles(RectangleEntre(ancreJ_, ancreP_, ancreJ_, ancreP_), courant_);
  courant_ = RectangleEntre(ancreJ_, ancreP_, jour, place);
  cellules_ = instantane_;
  for (Integer j = courant_.Gauche; j <= courant_.Droite; ++j)
    for (Integer p = courant_.Haut; p <= courant_.Bas; ++p) {
      Cardinal& c = cellules_[std::size_t(Index(j, p))];
      c = AppliquerPinceau(c, pinceau_, peindre_);
    }
  dernierJ_ = jour;
  dernierP_ = place;
  return UnionRectangles(avant, courant_);
}

TRectangleCellules TTraitDisponibiliteDefaut::Relacher() {
  if (!enCours_) return {};
  enCours_ = false;
  instantane_.clear();
  return courant_;
}
