// The column layout of a printed grid: column 0 is the left side column
// (hour labels), 1 to N the grid's columns, N + 1 an empty column of no
// width after the last one and N + 2 the right side column.
#pragma once

#include "print/modele/ColonnesImprimable.h"

class TColonnesImprimableGrille : public TColonnesImprimable {
 public:
  Integer LargeurGauche = 0;
  Integer LargeurDroite = 0;
  Integer LargeurCol = 0;
  Integer NbColonnes = 0;

  Integer NombreColonnes() const override { return NbColonnes; }
  Integer PositionColonne(Integer colonne) const override;
  Integer LargeurColonne(Integer colonne) const override;
  // N := 1 when not positive; the column width shares what the side
  // columns leave.
  void DefinirLargeurTotale(Integer largeur) override;
  // N := the shown count, or the divider when it is 0; the column width is
  // the width left by the side columns divided by the divider, so that a
  // grid with fewer columns keeps the width of a wider one.
  void Configurer(Integer diviseur, Integer affichees);
};
