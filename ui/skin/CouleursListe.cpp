/*
 * Turns the gap between a reference level and a row's level into a scheme colour, white when none
 * fits.
 */
#include "ui/skin/CouleursListe.h"

TColor CouleurNiveauJeu(const TJeuxCouleurs& jeu, Integer niveau, Integer reference) {
  switch (reference - niveau) {
    case -1:
    case 0: return jeu.Couleurs[0];
    case 1: return jeu.Couleurs[2];
    case 2: return jeu.Couleurs[4];
    case 3: return jeu.Couleurs[5];
    case 4: return jeu.Couleurs[6];
    default: return TColor(0xFFFFFF);
  }
}
