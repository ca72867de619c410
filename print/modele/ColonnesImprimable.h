// The column layout of a block of the report engine
// (print/framework/ImpressionMecanisme.h): a block's cells are addressed by
// column, each printable gives the positions and widths of its columns.
#pragma once

#include "platform/Types.h"

// A column layout of a block.
class TColonnesImprimable {
 public:
  virtual ~TColonnesImprimable() = default;
  Integer LargeurTotale = 0;
  virtual Integer NombreColonnes() const = 0;
  // Left offset of a column from the block's left edge; the position of
  // column n + count is the right edge of a span.
  virtual Integer PositionColonne(Integer colonne) const = 0;
  virtual Integer LargeurColonne(Integer colonne) const = 0;
  virtual void DefinirLargeurTotale(Integer largeur) { LargeurTotale = largeur; }
};
