/*
 * Finds a place for a window beside a reference rectangle, and the left edge of what follows a
 * mark. PlacerFenetrePres takes the first side that fits, testing only the monitor edge on that
 * side, and writes position only when it returns true.
 */
#include "viewmodel/settings/PlacementFenetres.h"

namespace {

bool Chevauche(const TRect& a, const TRect& b) {
  // The comparisons are strict, so a window placed edge to edge with the reference does not
  // overlap it and stays put at the next unforced call.
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

}  // namespace

bool PlacerFenetrePres(const TRect& fenetre, const TRect& reference, const TRect& moniteur, bool forcer,
                       TPoint& position) {
  if (!forcer && !Chevauche(fenetre, reference)) return false;
  const Integer l = fenetre.Right - fenetre.Left, h = fenetre.Bottom - fenetre.Top;
  if (reference.Left - l >= moniteur.Left) {
    position = {reference.Left - l, reference.Top};
    return true;
  }
  if (reference.Bottom + h <= moniteur.Bottom) {
    position = {reference.Left, reference.Bottom};
    return true;
  }
  if (reference.Top - h >= moniteur.Top) {
    position = {reference.Left, reference.Top - h};
    return true;
  }
  if (reference.Right + l <= moniteur.Right) {
    position = {reference.Right, reference.Top};
    return true;
  }
  return false;
}

Integer GaucheApres(Integer gauche, Integer largeur, TMarqueLegende marque) {
  switch (marque) {
    case ML_Image: return gauche + largeur + 7;
    case ML_Accolee: return gauche + largeur;
    default: return gauche + largeur + 2;
  }
}
