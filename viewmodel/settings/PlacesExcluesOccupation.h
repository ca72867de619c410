// The occupation settings' editing state: the working copy of the excluded
// places of the week (the closed places of data/courses/SupTauxOccupation.h)
// painted a rectangle at a time with the mouse, and the display and
// denominator choices as they were when the settings opened.
//
//   TEditionPlacesExclues e(5, 20);     // 5 days of 20 places
//   e.Appuyer(1, 2);                    // mouse down on day 1, place 2
//   e.Deplacer(3, 4);                   // the rectangle (1,2)-(3,4) painted
//   e.Relacher();
//   e.Valider();                        // into the closed places
#pragma once

#include <bitset>

#include "data/courses/SupTauxOccupation.h"
#include "platform/Types.h"

// A rectangle of cells, corners included (columns are days, rows places).
struct TRectangleCellules {
  Integer Gauche = 0, Haut = 0, Droite = -1, Bas = -1;
  bool Vide() const { return Droite < Gauche || Bas < Haut; }
  bool operator==(const TRectangleCellules&) const = default;
};
// The rectangle spanned by two cells, whatever their order.
TRectangleCellules RectangleEntre(Integer c1, Integer l1, Integer c2, Integer l2);
// The smallest rectangle holding both (one of them may be empty).
TRectangleCellules UnionRectangles(const TRectangleCellules& a, const TRectangleCellules& b);

class TEditionPlacesExclues {
 public:
  static constexpr Integer JoursMaximum = 7;
  static constexpr Integer PlacesMaximum = TaillePlacesFermees / JoursMaximum;  // 144

  // Copies the closed places. A grid larger than the stored week is cut to
  // its 7 days of 144 places: nothing past them is read or written.
  TEditionPlacesExclues(Integer jours, Integer placesParJour);

  Integer Jours() const { return jours_; }
  Integer PlacesParJour() const { return places_; }
  // Day x places per day + place; -1 outside the grid.
  Integer Place(Integer colonne, Integer ligne) const;
  bool Exclue(Integer colonne, Integer ligne) const;

  // Mouse down on a cell: a counted place starts an exclusion, an excluded
  // one a reinclusion; the set is kept as it is to paint from it.
  void Appuyer(Integer colonne, Integer ligne);
  // Mouse move while dragging: the rectangle from the anchor to this cell
  // painted from the set as it was at mouse down. Answers the cells to
  // repaint (empty when nothing is dragged or the cell is the last one).
  TRectangleCellules Deplacer(Integer colonne, Integer ligne);
  void Relacher();
  bool Glisse() const { return glisse_; }

  // The working copy into the closed places.
  void Valider() const;
  // The display and denominator choices put back as they were at opening;
  // the working copy is left (the closed places are not touched).
  void Annuler() const;

 private:
  Integer jours_, places_;
  std::bitset<TaillePlacesFermees> travail_, instantane_;
  bool glisse_ = false, premier_ = false, exclure_ = false;
  Integer derniere_ = -1;
  Integer ancreC_ = 0, ancreL_ = 0;
  TRectangleCellules courant_;
  Byte modeCalcul_, affichage_;
};
