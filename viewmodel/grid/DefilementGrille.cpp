/*
 * Compares cell numbers by integer division, so a move inside one cell scrolls nothing; a step of
 * zero or less turns snapping off.
 */
#include "viewmodel/grid/DefilementGrille.h"

TChangementBarre ChangementBarreGrille(Integer ancienne, Integer position, Integer pas) {
  TChangementBarre r;
  if (pas <= 0) {
    r.Defiler = position != ancienne;
    return r;
  }
  if (ancienne / pas == position / pas) return r;
  r.Defiler = true;
  const Integer cale = FinDeplacementBarre(position, pas);
  r.Corrigee = cale == position ? -1 : cale;
  return r;
}

Integer FinDeplacementBarre(Integer position, Integer pas) { return pas <= 0 ? position : pas * (position / pas); }
