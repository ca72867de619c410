// A brush stroke on the default availability grid, without widgets: the
// working cells (one per place of the week, day x places of a day +
// place), the stroke's direction taken from the anchor cell (it sets the
// brush where the anchor lacks it, else clears it), and the painted block
// always the rectangle between the anchor and the mouse over the cells as
// they were before the stroke, so that moving back shrinks it. The brushes
// are exclusive when painting: an unavailability removes a wish, a wish is
// not set over an unavailable cell (the cell stays unavailable only).
// Qt-free.
//
//   TTraitDisponibiliteDefaut t(cellules, 5, 20);   // 5 days of 20 places
//   t.Appuyer(1, 2, PinceauIndispo);
//   t.Deplacer(3, 4);                               // days 1-3, places 2-4
//   t.Relacher();                                   // t.Cellules() to write
#pragma once

#include <vector>

#include "platform/Types.h"
#include "viewmodel/settings/PlacesExcluesOccupation.h"

class TTraitDisponibiliteDefaut {
 public:
  TTraitDisponibiliteDefaut(std::vector<Cardinal> cellules, Integer jours, Integer placesParJour);

  const std::vector<Cardinal>& Cellules() const { return cellules_; }
  Cardinal Cellule(Integer jour, Integer place) const;
  Integer Jours() const { return jours_; }
  Integer PlacesParJour() const { return places_; }

  // Press on (jour, place): the anchor, the direction, the anchor painted.
  void Appuyer(Integer jour, Integer place, Byte pinceau);
  // The rectangle anchor .. (jour, place) painted over the cells before the
  // stroke; answers the cells to repaint (empty when not tracking or on
  // the same cell as last time).
  TRectangleCellules Deplacer(Integer jour, Integer place);
  // Ends the stroke; answers the rectangle painted (empty without stroke).
  TRectangleCellules Relacher();
  bool EnCours() const { return enCours_; }
  bool Peindre() const { return peindre_; }
  Byte Pinceau() const { return pinceau_; }

 private:
  Integer Index(Integer jour, Integer place) const { return jour * places_ + place; }
  std::vector<Cardinal> cellules_, instantane_;
  Integer jours_, places_;
  Byte pinceau_ = 1;
  bool enCours_ = false, premier_ = false, peindre_ = true;
  Integer ancreJ_ = 0, ancreP_ = 0, dernierJ_ = -1, dernierP_ = -1;
  TRectangleCellules courant_;
};
